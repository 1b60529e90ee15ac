#pragma once

#include <QFile>
#include <QString>

namespace kinora::qt {

/// The temporary ".part" file that a download writes. It stays locked while it is open, so that a
/// cache opening the same folder (in this process or another) tells a download in progress from
/// one that a killed process left behind.
class PartFile {
public:
    static constexpr auto kSuffix = QLatin1String(".part");

    explicit PartFile(QString path);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    /// Creates (or empties) the file and locks it; false when it cannot be written.
    bool open();
    QFile& file() { return file_; }
    QString path() const { return file_.fileName(); }
    /// Closes and deletes the file.
    void remove();

private:
    QFile file_;
};

/// Deletes the ".part" files in `directory` that no open PartFile holds. Where files cannot be
/// locked, only those untouched for an hour go. Touches nothing but the folder, so it may run on
/// any thread.
void removeOrphanParts(const QString& directory);

}  // namespace kinora::qt
