#include "platform/qt/part_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kinora::qt {

namespace {

#ifdef Q_OS_UNIX
bool lockExclusively(int descriptor) { return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0; }
#endif

}  // namespace

PartFile::PartFile(QString path) : file_(std::move(path)) {}

PartFile::~PartFile() { file_.close(); }

bool PartFile::open() {
    // A cleaner that opened the new file before it was locked may have deleted it: then the
    // lock holds a file without a name, and a second try makes a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
#ifdef Q_OS_UNIX
        struct stat status {};
        if (!lockExclusively(file_.handle()) || ::fstat(file_.handle(), &status) != 0) {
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
        if (lockExclusively(descriptor)) {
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
