// SPDX-License-Identifier: MIT
#include "settings/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace settings {
namespace {

QString FileName(const std::filesystem::path& file) {
    return QString::fromStdU16String(file.u16string());
}

// An existing file that this process may change in a directory where it may not create the
// temporary file of an atomic replacement. Links are followed, as the replacement follows them.
bool WritableInClosedDirectory(const QString& name) {
    const QFileInfo file(name);
    if (!file.exists() || !file.isWritable()) return false;
    return !QFileInfo(QFileInfo(file.canonicalFilePath()).absolutePath()).isWritable();
}

// Writes the bytes from the start of the open file and cuts it to their length.
bool WriteFromStart(QFile& file, std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.seek(0) && file.write(bytes.data(), size) == size && file.resize(size);
}

// The file is not truncated first: where the new bytes do not fit (a full disk cannot grow the
// file), the old ones are put back into the room they had. Unbuffered, so that no bytes left
// over from the failed write stand in the way of putting them back.
std::optional<std::string> OverwriteInPlace(const QString& name, std::string_view bytes) {
    QFile file(name);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    const QByteArray old = file.readAll();
    if (WriteFromStart(file, bytes)) return std::nullopt;
    const std::string failure = file.errorString().toStdString();
    WriteFromStart(file, std::string_view(old.constData(), static_cast<std::size_t>(old.size())));
    return failure;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    // Only a regular file (or a link to one) has an end to read to: opening a FIFO would wait
    // for a writer, and a device such as /dev/zero never ends.
    if (!QFileInfo(FileName(file)).isFile()) return std::nullopt;
    QFile in(FileName(file));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> ReplaceFileBytes(const std::filesystem::path& file,
                                            std::string_view bytes) {
    const QString name = FileName(file);
    if (WritableInClosedDirectory(name)) return OverwriteInPlace(name, bytes);
    QSaveFile out(name);
    const auto size = static_cast<qint64>(bytes.size());
    // commit() ignores a failure of its own final flush, so the flush is checked first.
    // Uncommitted, the temporary file is dropped.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes.data(), size) == size && out.flush() &&
        out.commit()) {
        return std::nullopt;
    }
    return out.errorString().toStdString();
}

}  // namespace settings
