/*
 * Finds the media plug-in on demand and gives out player factories that put off loading it until a
 * player is asked for. On its first request a lazy factory goes through mediaAdapters(), which
 * returns the adapters already in use or searches the candidate paths, and it keeps the real
 * factory it gets for later players. All of this rests on one shared state: the adapters in use
 * and whether the plug-in was tried. The sink functions read that state directly, so attaching or
 * detaching a sink does not start a load.
 */
#include "platform/qt/media_adapters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

#include <dlfcn.h>

#include <exception>
#include <stdexcept>
#include <utility>

namespace kinora::qt {

namespace {

constexpr const char* kPluginFile = "libkinora-media.so";

struct Adapters {
    MediaAdapters* inUse = nullptr;
    // Stays true after a failed attempt, which is what keeps the search and its warning from being
    // repeated.
    bool pluginTried = false;
};

// The state is built at the first call, so it is ready even for a caller that runs during static
// initialisation.
Adapters& adapters() {
    static Adapters state;
    return state;
}

// An object of this library, to ask the loader which file holds the module's code.
const char kAnchor = 0;

// Lists paths in order of preference: the folder of the file holding this code, then the
// program's. With a library in /opt/app and an install folder of "lib", the first two are
// /opt/app/kinora/libkinora-media.so and /opt/lib/kinora/libkinora-media.so.
QStringList pluginCandidates() {
    QStringList folders;
    Dl_info info{};
    if (dladdr(&kAnchor, &info) != 0 && info.dli_fname != nullptr) {
        // A program (rather than a library) may be named as it was started, without a folder.
        const QString file = QString::fromLocal8Bit(info.dli_fname);
        if (QDir::isAbsolutePath(file)) {
            folders << QFileInfo(file).absolutePath();
        }
    }
    // Without an application object Qt returns an empty folder, which would turn the candidates
    // into paths under the root.
    if (QCoreApplication::instance() != nullptr) {
        folders << QCoreApplication::applicationDirPath();
    }
    QStringList candidates;
    for (const QString& folder : std::as_const(folders)) {
        for (const QString& path : {folder + QStringLiteral("/kinora/"),
                                    folder + QStringLiteral("/../" KINORA_INSTALL_LIBDIR "/kinora/")}) {
            const QString file = QDir::cleanPath(path + QLatin1String(kPluginFile));
            // Both folders are the same when the module is linked into the program; cleaned paths
            // compare equal, so each file is tried once.
            if (!candidates.contains(file)) {
                candidates << file;
            }
        }
    }
    return candidates;
}

// A candidate that exists but does not load does not end the search. Its reason is kept and logged
// only if no later candidate loads.
MediaAdapters* loadPlugin() {
    QStringList problems;
    const QStringList candidates = pluginCandidates();
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        try {
            return &loadMediaPlugin(QFile::encodeName(path).toStdString());
        } catch (const std::exception& error) {
            problems << path + QStringLiteral(": ") + QString::fromLocal8Bit(error.what());
        }
    }
    // With no problems collected, no candidate existed, so the message lists the paths searched
    // instead.
    qWarning("kinora: sound and video are unavailable: %s",
             qPrintable(problems.isEmpty() ? QStringLiteral("no %1 in %2").arg(QLatin1String(kPluginFile),
                                                                              candidates.join(QStringLiteral(", ")))
                                           : problems.join(QStringLiteral("; "))));
    return nullptr;
}

const char* const kNoPlugin = "the media plug-in cannot be loaded";

/// Stands in for every audio player when there are no adapters: each clip fails to load.
class UnavailableAudioPlayer final : public AudioPlayer {
public:
    FromCallback<std::optional<std::chrono::milliseconds>> load(std::string) override {
        return FromCallback<std::optional<std::chrono::milliseconds>>(
            [](Completion<std::optional<std::chrono::milliseconds>> done) {
                done.reject(std::make_exception_ptr(AudioPlayerError(kNoPlugin)));
                // The result is already settled, so there is nothing to cancel.
                return FromCallback<std::optional<std::chrono::milliseconds>>::Canceller{};
            });
    }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void seek(std::chrono::milliseconds) override {}
    bool isPlaying() const override { return false; }
    void release() override {}
    void setListener(AudioClipListener) override {}
};

class LazyAudioPlayers final : public AudioPlayerFactory {
public:
    explicit LazyAudioPlayers(std::shared_ptr<FileCache> cache) : cache_(std::move(cache)) {}

    std::shared_ptr<AudioPlayer> create() override {
        // After a failure this stays null, so each later call asks again and picks up adapters
        // handed over in the meantime.
        if (players_ == nullptr) {
            if (MediaAdapters* media = mediaAdapters()) {
                players_ = media->audioPlayers(cache_);
            }
        }
        return players_ != nullptr ? players_->create() : std::make_shared<UnavailableAudioPlayer>();
    }

private:
    std::shared_ptr<FileCache> cache_;
    std::shared_ptr<AudioPlayerFactory> players_;
};

class LazyVideoPlayers final : public VideoPlayerFactory {
public:
    std::shared_ptr<VideoPlayer> filePlayer(const std::string& path, const VideoPlayerOptions& options) override {
        return players().filePlayer(path, options);
    }

private:
    VideoPlayerFactory& players() {
        if (players_ == nullptr) {
            MediaAdapters* media = mediaAdapters();
            if (media == nullptr) {
                // Thrown before players_ is set, so the next request asks for the adapters again.
                throw VideoPlayerError(kNoPlugin);
            }
            players_ = media->videoPlayers();
        }
        return *players_;
    }

    std::shared_ptr<VideoPlayerFactory> players_;
};

}  // namespace

void useMediaAdapters(MediaAdapters& media) { adapters().inUse = &media; }

MediaAdapters* mediaAdapters() {
    Adapters& state = adapters();
    // The flag is set only when no adapters are in use, and before loading starts; after a
    // failure, later calls return null at once.
    if (state.inUse == nullptr && !std::exchange(state.pluginTried, true)) {
        state.inUse = loadPlugin();
    }
    return state.inUse;
}

MediaAdapters& loadMediaPlugin(const std::string& path) {
    // Never closed: the players and their classes live in it until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the library's functions while it is opened, so a missing one is reported
    // here rather than at its first use.
    if (library == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(reason != nullptr ? reason : "cannot be opened");
    }
    auto entry = reinterpret_cast<MediaPluginEntry>(dlsym(library, kMediaPluginEntry));
    MediaAdapters* media = entry != nullptr ? entry() : nullptr;
    // A missing entry point and one that returns null end in the same error.
    if (media == nullptr) {
        throw std::runtime_error(std::string("no ") + kMediaPluginEntry + " in it");
    }
    return *media;
}

std::shared_ptr<AudioPlayerFactory> lazyAudioPlayers(std::shared_ptr<FileCache> cache) {
    return std::make_shared<LazyAudioPlayers>(std::move(cache));
}

std::shared_ptr<VideoPlayerFactory> lazyVideoPlayers() { return std::make_shared<LazyVideoPlayers>(); }

void attachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) {
    if (player != nullptr && sink != nullptr && adapters().inUse != nullptr) {
        adapters().inUse->attachVideoSink(player, sink);
    }
}

void detachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) {
    if (player != nullptr && sink != nullptr && adapters().inUse != nullptr) {
        adapters().inUse->detachVideoSink(player, sink);
    }
}

}  // namespace kinora::qt
