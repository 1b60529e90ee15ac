#include "platform/qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <system_error>

namespace kinora::qt {

bool sessionBusWouldLaunch(std::optional<std::string_view> address, bool runtimeSocketExists) {
    if (address) {
        return address->find("autolaunch:") != std::string_view::npos;
    }
    return !runtimeSocketExists;
}

bool sessionBusWouldLaunch() {
    // Qt's own environment functions, which stay safe while other threads read it. libdbus takes
    // an empty address for none.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    const bool runtimeSocket =
        !runtimeDir.isEmpty() &&
        std::filesystem::is_socket(std::filesystem::path(runtimeDir.toStdString()) / "bus", error);
    return sessionBusWouldLaunch(
        !address.isEmpty() ? std::optional<std::string_view>(std::string_view(address.constData(), address.size()))
                   : std::nullopt,
        runtimeSocket);
}

}  // namespace kinora::qt
