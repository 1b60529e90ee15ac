#include "platform/qt/media/freed_memory.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kinora::qt {

namespace {

constexpr int kTrimThresholdBytes = 128 * 1024;

void trimSoon() {
#if defined(__GLIBC__)
    auto* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    static QPointer<QTimer> timer;
    if (timer == nullptr) {
        timer = new QTimer(application);
        timer->setSingleShot(true);
        timer->setInterval(0);  // pipelines released in one turn make one trim
        // A trim walks every arena's free lists (1-30 ms measured): off the GUI thread.
        QObject::connect(timer, &QTimer::timeout, timer,
                         [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
    }
    timer->start();
#endif
}

/// Deleted with the pipeline's other children, after the pipeline's own destructor has ended its
/// threads. (The pipeline's `destroyed` signal is no use: QMediaPlayer drops its connections first.)
class TrimOnDestruction final : public QObject {
public:
    explicit TrimOnDestruction(QObject* parent) : QObject(parent) {}
    ~TrimOnDestruction() override { trimSoon(); }
};

}  // namespace

bool allocatorThresholdsUnset(const char* trimThreshold, const char* mmapThreshold, std::string_view tunables) {
    return trimThreshold == nullptr && mmapThreshold == nullptr &&
           tunables.find("glibc.malloc.trim_threshold") == std::string_view::npos &&
           tunables.find("glibc.malloc.mmap_threshold") == std::string_view::npos;
}

void fixAllocatorTrimThreshold() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        const char* tunables = std::getenv("GLIBC_TUNABLES");
        if (allocatorThresholdsUnset(std::getenv("MALLOC_TRIM_THRESHOLD_"), std::getenv("MALLOC_MMAP_THRESHOLD_"),
                                     tunables != nullptr ? tunables : "")) {
            mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
        }
    });
#endif
}

void returnFreedMemoryAfter(QObject* pipeline) { new TrimOnDestruction(pipeline); }

}  // namespace kinora::qt
