#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kinora::host {

/// What the demo host was asked to do on its command line.
struct HostOptions {
    nlohmann::ordered_json configuration = nlohmann::ordered_json::object();
    bool stdioRelay = false;
    /// Let the module call a backend on another machine over plain HTTP.
    bool allowCleartext = false;
    /// Print every audio request of the module on standard error.
    bool logAudio = false;
    std::optional<std::string> screenshotDir;
    std::optional<double> exitAfterSeconds;
    /// Quit on the first frame that shows this target (see topmostShown); empty: the first frame.
    std::optional<QString> exitOnFrameShowing;
    /// Hold the window back until the module has settled, however long that takes, instead of at
    /// most kSettleLimit: start-up then takes the same path whatever the machine's speed.
    bool showWhenSettled = false;
    /// Scripted steps run in order once the window shows (see Tour).
    QStringList tour;
    int width = 390;
    int height = 844;
};

/// Reads the command line; exits the process with the usage text on --help or a bad flag.
HostOptions parseHostOptions(const QStringList& arguments);

}  // namespace kinora::host
