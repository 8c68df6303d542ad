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

bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    QSaveFile out(FileName(file));
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Uncommitted, the temporary file is dropped. The flush comes first because commit()
    // ignores a failure of its own final flush and would put an incomplete file in place.
    if (out.write(bytes.data(), size) != size || !out.flush()) return false;
    return out.commit();
}

}  // namespace settings
