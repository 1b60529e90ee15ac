#include "platform/qt/media/freed_memory.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kinora::qt {

namespace {

constexpr int kTrimThresholdBytes = 128 * 1024;

bool trimPending = false;

void trimSoon() {
#if defined(__GLIBC__)
    if (trimPending || QCoreApplication::instance() == nullptr) {
        return;  // pipelines released in one turn make one trim
    }
    trimPending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        trimPending = false;
        // A trim walks every arena's free lists (1-30 ms measured): off the GUI thread.
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
    });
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
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (allocatorThresholdsUnset(std::getenv("MALLOC_TRIM_THRESHOLD_"), std::getenv("MALLOC_MMAP_THRESHOLD_"),
                                 tunables != nullptr ? tunables : "")) {
        mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    }
#endif
}

void returnFreedMemoryAfter(QObject* pipeline) { new TrimOnDestruction(pipeline); }

}  // namespace kinora::qt
