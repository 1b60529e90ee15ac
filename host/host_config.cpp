/*
 * Turns the command line into the HostOptions that the rest of the host runs on. The arguments go
 * through a Qt parser first, which also answers help, version and unknown flags. The configuration
 * is then built in layers: the JSON file is the base, and each flag that was given writes its own
 * key over it. The remaining flags fill the plain fields, which otherwise keep their defaults from
 * HostOptions. Bad input ends the process instead of returning, so a caller receives either
 * complete options or nothing.
 */
#include "host/host_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "core/json/json_parse.h"
#include "persistence/models/module_keys_message.h"

namespace kinora::host {

namespace {

using Json = nlohmann::ordered_json;

// Exits with status 2 without unwinding the stack, so destructors of the callers' locals do not
// run. The noreturn mark lets callers go on as if the bad case were gone, and lets parseJsonOption
// end in its catch block without returning a value.
[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "kinora-demo-host: %s\n", qPrintable(message));
    std::exit(2);
}

// The size limit applies to each text by itself, counted in UTF-8 bytes, not to the configuration
// that is put together from them. The name is used only in the error message, which is how the
// contents of the config file are reported under --config too.
Json parseJsonOption(const QString& name, const QString& text) {
    try {
        return parseJson(text.toStdString(), {.maxBytes = kMaxModuleKeysMessageBytes});
    } catch (const JsonParseError& error) {
        // Both values go into one arg call, so a %1 or %2 that happens to occur in the parser's
        // message is not taken for a placeholder.
        fail(QStringLiteral("--%1 is not valid JSON: %2").arg(name, QString::fromUtf8(error.what())));
    }
}

Json readConfigFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(path));
    }
    // Bytes that are not valid UTF-8 turn into replacement characters here, before the JSON parser
    // sees the text.
    Json config = parseJsonOption(QStringLiteral("config"), QString::fromUtf8(file.readAll()));
    // Flags are later written into this value by string key, which a JSON array or number does not
    // support. A file holding [1] is valid JSON but stops here.
    if (!config.is_object()) {
        fail(QStringLiteral("%1 must hold a JSON object").arg(path));
    }
    return config;
}

}  // namespace

HostOptions parseHostOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A host application that embeds the Kinora Module in a phone-sized window, sends it the "
        "\"getResult\" configuration and prints every \"receiveResult\" JSON on standard output."));
    // Kept because the help flag is looked up by this object further down, before process would
    // handle it.
    const QCommandLineOption help = parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("JSON file with the configuration (flags override it)."),
                                    QStringLiteral("file"));
    const QCommandLineOption apiKey(QStringLiteral("api-key"), QStringLiteral("Backend API key."), QStringLiteral("key"));
    const QCommandLineOption userId(QStringLiteral("user-id"), QStringLiteral("The user's id."), QStringLiteral("id"));
    const QCommandLineOption baseUrl(QStringLiteral("base-url"), QStringLiteral("Backend base URL."), QStringLiteral("url"));
    const QCommandLineOption startPage(QStringLiteral("start-page"),
                                       QStringLiteral("directory, assessments, assessment, prescriptions, workout, minis or movement-health-dashboard."),
                                       QStringLiteral("page"));
    const QCommandLineOption assessmentId(QStringLiteral("assessment-id"), QStringLiteral("Assessment to open with --start-page assessment."), QStringLiteral("id"));
    const QCommandLineOption primaryColor(QStringLiteral("primary-color"), QStringLiteral("Primary colour, e.g. #3E66B9."), QStringLiteral("hex"));
    const QCommandLineOption transparent(QStringLiteral("transparent-app-bar"), QStringLiteral("Transparent top bars."));
    const QCommandLineOption fontFamily(QStringLiteral("font-family"), QStringLiteral("Font family of the top bar title."), QStringLiteral("family"));
    const QCommandLineOption colors(QStringLiteral("colors"), QStringLiteral("JSON object of theme colours, e.g. {\"assessments\":\"#000000\"}."), QStringLiteral("json"));
    const QCommandLineOption textStyles(QStringLiteral("text-styles"), QStringLiteral("JSON object of theme text styles."), QStringLiteral("json"));
    const QCommandLineOption locale(QStringLiteral("locale"),
                                    QStringLiteral("Language of the module's texts: en_US, or pseudo for the pseudo-locale."),
                                    QStringLiteral("locale"));
    const QCommandLineOption categories(QStringLiteral("categories"), QStringLiteral("JSON array of workout categories."), QStringLiteral("json"));
    const QCommandLineOption stdio(QStringLiteral("stdio"),
                                   QStringLiteral("Relay the module's channel over standard input/output (see docs/HOST_CHANNEL.md) instead of sending the configuration itself."));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"), QStringLiteral("Write a PNG of what the window shows, whenever it changes, into this folder."), QStringLiteral("dir"));
    const QCommandLineOption exitAfter(QStringLiteral("exit-after"), QStringLiteral("Quit after this many seconds."), QStringLiteral("seconds"));
    const QCommandLineOption firstFrame(QStringLiteral("exit-on-first-frame"), QStringLiteral("Quit as soon as the first frame is drawn (start-up timing)."));
    const QCommandLineOption shownFrame(QStringLiteral("exit-on-frame-showing"),
                                        QStringLiteral("Quit as soon as a frame shows the target (as in --tour), e.g. assessment-item-label: start-up timing up to the first data."),
                                        QStringLiteral("target"));
    const QCommandLineOption whenSettled(
        QStringLiteral("show-when-settled"),
        QStringLiteral("Show the window only once the module has settled (its start page's calls answered), however "
                       "long that takes, instead of after 150 ms at most: the same start on a fast or a slow machine "
                       "(instruction counts, bench/start_instructions.sh)."));
    const QCommandLineOption tour(QStringLiteral("tour"),
                                  QStringLiteral("Scripted steps, comma-separated: tap:<target> (waits until it shows), touch:<target> (the same with a finger), see:<target>, wait:<ms>, shot:<name> (PNG into the --screenshots folder), fling:<target> (a quick upward drag; the frame intervals of 2 s from when the list moves go to frame-times.txt in that folder, a blank line after each fling), swipe:<target> (the same drag with a finger), hear:<text> (waits until the module asks to play a source containing text; needs --log-audio), inspect:<name> (writes what the window shows, its texts, greyed controls and whether a modal popup is open, to <name>.json in the --screenshots folder and waits up to 2 minutes for <name>.done there), mark:<name> (prints the CPU time and memory used so far on standard error), quit. A target is <objectName>[=<text>], or ~<Label>: the visible, enabled item whose accessible name or shown text is Label (trimmed, any letter case), e.g. tap:~Input score. A step that finds nothing within 15 s ends the tour with exit code 2."),
                                  QStringLiteral("steps"));
    const QCommandLineOption logAudio(QStringLiteral("log-audio"),
                                      QStringLiteral("Print every audio request of the module (load, play, pause, stop, seek with the source and the module's clock in seconds) on standard error."));
    const QCommandLineOption allowCleartext(
        QStringLiteral("allow-cleartext"),
        QStringLiteral("Let the module send its calls, API key included, over plain http:// to another machine "
                       "(without it only https and http to this device are used)."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, default 390x844."), QStringLiteral("WxH"));
    // An option must be in this list to be recognised; declaring it above is not enough, and the
    // parser would refuse it as unknown.
    parser.addOptions({config, apiKey, userId, baseUrl, startPage, assessmentId, primaryColor, transparent,
                       fontFamily, colors, textStyles, locale, categories, stdio, allowCleartext, screenshots, exitAfter, firstFrame, shownFrame, whenSettled, tour, logAudio, size});
    // Qt's own QML debugger option, which qmlprofiler passes, is Qt's to read, not the host's.
    QStringList ownArguments = arguments;
    // Works on a copy, since the caller's list is const. Left in, the argument would be refused as
    // an unknown option.
    ownArguments.removeIf([](const QString& argument) { return argument.startsWith(QStringLiteral("-qmljsdebugger")); });
    // Without an application object Qt's help text calls the program "<executable_name>".
    if (parser.parse(ownArguments) && parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QCoreApplication::applicationName())),
                   stdout);
        std::exit(0);
    }
    // Parses again, this time acting on the result: it prints the version and exits, or reports a
    // bad flag and exits with status 1, where fail uses 2. Past this line the arguments are known
    // to be well formed, though their values are still unchecked.
    parser.process(ownArguments);

    HostOptions options;
    // A reference, so every write below lands in the options that are returned.
    Json& configuration = options.configuration;
    // Has to come before the flags, because the assignment replaces the whole object. With a file
    // of {"locale":"en_US","userId":"7"} and --locale pseudo, the result keeps userId 7 and has
    // locale pseudo.
    if (parser.isSet(config)) {
        configuration = readConfigFile(parser.value(config));
    }
    // Stores the value as a JSON string, unchecked: --user-id 42 becomes "42", not a number. An
    // absent flag leaves the file's key alone, and of a repeated flag the last value counts.
    const auto setText = [&](const QCommandLineOption& option, const char* key) {
        if (parser.isSet(option)) {
            configuration[key] = parser.value(option).toStdString();
        }
    };
    setText(apiKey, "apiKey");
    setText(userId, "userId");
    setText(baseUrl, "apiBaseUrl");
    setText(startPage, "startingPage");
    setText(primaryColor, "primaryColor");
    setText(fontFamily, "fontFamily");
    setText(locale, "locale");
    if (parser.isSet(assessmentId)) {
        bool ok = false;
        // The flag is false for text such as 12a and for numbers beyond 64 bits, while a negative
        // number passes. The id is stored as a JSON integer, unlike the text options.
        const qlonglong id = parser.value(assessmentId).toLongLong(&ok);
        if (!ok) {
            fail(QStringLiteral("--assessment-id must be an integer"));
        }
        configuration["assessmentId"] = id;
    }
    // The flag can only switch this on; without it, a value from the file stays.
    if (parser.isSet(transparent)) {
        configuration["isAppBarTransparent"] = true;
    }
    if (parser.isSet(colors)) {
        // Indexing creates the theme object if the file had none, and replaces only its colors, so
        // text_styles from the file survive.
        configuration["theme"]["colors"] = parseJsonOption(QStringLiteral("colors"), parser.value(colors));
    }
    if (parser.isSet(textStyles)) {
        configuration["theme"]["text_styles"] = parseJsonOption(QStringLiteral("text-styles"), parser.value(textStyles));
    }
    if (parser.isSet(categories)) {
        configuration["workout_categories"] = parseJsonOption(QStringLiteral("categories"), parser.value(categories));
    }
    options.stdioRelay = parser.isSet(stdio);
    options.allowCleartext = parser.isSet(allowCleartext);
    if (parser.isSet(firstFrame)) {
        // An empty string inside the optional means any first frame, which differs from an
        // optional without a value, where the host does not quit on a frame.
        options.exitOnFrameShowing = QString();
    }
    // Comes second, so a named target wins when both frame flags are given.
    if (parser.isSet(shownFrame)) {
        options.exitOnFrameShowing = parser.value(shownFrame);
    }
    options.showWhenSettled = parser.isSet(whenSettled);
    options.logAudio = parser.isSet(logAudio);
    if (parser.isSet(tour)) {
        // Empty steps are dropped, so "tap:a,,quit" gives two steps. Every comma separates, so a
        // step cannot contain one, and spaces around steps are kept.
        options.tour = parser.value(tour).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    if (parser.isSet(screenshots)) {
        options.screenshotDir = parser.value(screenshots).toStdString();
    }
    if (parser.isSet(exitAfter)) {
        bool ok = false;
        // Fractions are allowed: 2.5 is kept as it is, and main turns it into 2500 ms.
        options.exitAfterSeconds = parser.value(exitAfter).toDouble(&ok);
        if (!ok) {
            fail(QStringLiteral("--exit-after must be a number"));
        }
    }
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        // toInt gives 0 for text that is not a number, so the test for positive values catches
        // that as well: "390x" splits into 390 and an empty part, which counts as 0. "390x844x2"
        // fails on the number of parts.
        if (parts.size() != 2 || parts[0].toInt() <= 0 || parts[1].toInt() <= 0) {
            fail(QStringLiteral("--size must look like 390x844"));
        }
        options.width = parts[0].toInt();
        options.height = parts[1].toInt();
    }
    return options;
}

}  // namespace kinora::host
