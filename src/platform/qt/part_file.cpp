#include "platform/qt/part_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kinora::qt {

namespace {

#ifdef Q_OS_UNIX
/// `flock` that goes on when a signal interrupts it.
bool lock(int descriptor, int operation) {
    int result = 0;
    do {
        result = ::flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

/// True when `path` still names the file open as `descriptor`.
bool namesFile(const char* path, int descriptor) {
    struct stat named {};
    struct stat held {};
    return ::stat(path, &named) == 0 && ::fstat(descriptor, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}
#endif

}  // namespace

PartFile::PartFile(QString path) : file_(std::move(path)) {}

PartFile::~PartFile() { file_.close(); }

bool PartFile::open() {
    // A cleaner may lock the new file before this does: it holds its lock only to delete the
    // file, so this waits for it rather than failing. Then the lock may hold a file without a
    // name, and another try makes a new one.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
#ifdef Q_OS_UNIX
        struct stat status {};
        if (!lock(file_.handle(), LOCK_EX) || ::fstat(file_.handle(), &status) != 0) {
            file_.close();
            return false;
        }
        if (status.st_nlink > 0) {
            return true;
        }
        file_.close();
#else
        return true;
#endif
    }
    return false;
}

void PartFile::remove() {
    file_.close();
    QFile::remove(file_.fileName());
}

void removeOrphanParts(const QString& directory) {
    const QDir dir(directory);
    const QFileInfoList parts =
        dir.entryInfoList({QStringLiteral("*") + PartFile::kSuffix}, QDir::Files | QDir::Hidden);
#ifdef Q_OS_UNIX
    for (const QFileInfo& part : parts) {
        const QByteArray path = QFile::encodeName(part.filePath());
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            continue;  // renamed or removed meanwhile
        }
        // A shared lock: cleaners of other caches of the folder do not turn this one away, while
        // an open PartFile does. The name may meanwhile be that of a new file, which stays.
        if (lock(descriptor, LOCK_SH | LOCK_NB) && namesFile(path.constData(), descriptor)) {
            ::unlink(path.constData());
        }
        ::close(descriptor);
    }
#else
    constexpr qint64 kStaleSeconds = 3600;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& part : parts) {
        if (part.lastModified().secsTo(now) > kStaleSeconds) {
            QFile::remove(part.filePath());
        }
    }
#endif
}

}  // namespace kinora::qt
