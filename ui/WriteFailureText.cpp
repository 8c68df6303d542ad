// SPDX-License-Identifier: MIT
#include "ui/WriteFailureText.h"

#include <QCoreApplication>
#include <cerrno>
#include <system_error>

namespace ui {
namespace {

struct SystemReason {
    int error;
    const char* text;
};

constexpr SystemReason kSystemReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("WriteFailureText", "на диске нет места")},
    {EDQUOT, QT_TRANSLATE_NOOP("WriteFailureText", "исчерпана дисковая квота")},
    {EACCES, QT_TRANSLATE_NOOP("WriteFailureText", "нет прав на запись")},
    {EPERM, QT_TRANSLATE_NOOP("WriteFailureText", "нет прав на запись")},
    {EROFS, QT_TRANSLATE_NOOP("WriteFailureText", "диск доступен только для чтения")},
    {ENOENT, QT_TRANSLATE_NOOP("WriteFailureText", "папка не существует")},
    {ENOTDIR, QT_TRANSLATE_NOOP("WriteFailureText", "часть пути не является папкой")},
    {ELOOP, QT_TRANSLATE_NOOP("WriteFailureText", "символические ссылки образуют петлю")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("WriteFailureText", "слишком длинное имя")},
    {EIO, QT_TRANSLATE_NOOP("WriteFailureText", "ошибка ввода-вывода")},
};

// The system's reason in the window's language; in English where the table has no text for it.
QString SystemReasonText(int error) {
    for (const SystemReason& reason : kSystemReasons) {
        if (reason.error == error) {
            return QCoreApplication::translate("WriteFailureText", reason.text);
        }
    }
    return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace

QString WriteFailureText(const settings::WriteResult& result) {
    switch (result.fault()) {
        case settings::WriteFault::None:
            return {};
        case settings::WriteFault::ForeignLink:
            return QCoreApplication::translate(
                "WriteFailureText",
                "это символическая ссылка другого пользователя, запись по ней не ведётся");
        case settings::WriteFault::NotAFile:
            return result.error() == 0
                       ? QCoreApplication::translate("WriteFailureText", "это не обычный файл")
                       : SystemReasonText(result.error());
        case settings::WriteFault::NoTemporary:
            return QCoreApplication::translate("WriteFailureText",
                                               "в этой папке нельзя создать новый файл, чтобы "
                                               "безопасно заменить прежний (%1)")
                .arg(SystemReasonText(result.error()));
        case settings::WriteFault::Write:
        case settings::WriteFault::Replace:
            break;
    }
    return SystemReasonText(result.error());
}

}  // namespace ui
