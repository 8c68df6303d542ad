// SPDX-License-Identifier: MIT
#include "ui/WriteFailureText.h"

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

struct SystemReason {
    int error;
    const char16_t* text;
};

constexpr SystemReason kSystemReasons[] = {
    {ENOSPC, u"на диске нет места"},
    {EDQUOT, u"исчерпана дисковая квота"},
    {EACCES, u"нет прав на запись"},
    {EPERM, u"нет прав на запись"},
    {EROFS, u"диск доступен только для чтения"},
    {ENOENT, u"папка не существует"},
    {ENOTDIR, u"часть пути не является папкой"},
    {ELOOP, u"символические ссылки образуют петлю"},
    {ENAMETOOLONG, u"слишком длинное имя"},
    {EIO, u"ошибка ввода-вывода"},
};

// The system's reason; in English where no Russian text stands for it.
QString SystemReasonText(int error) {
    for (const SystemReason& reason : kSystemReasons) {
        if (reason.error == error) return QString::fromUtf16(reason.text);
    }
    return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace

QString WriteFailureText(const settings::WriteResult& result) {
    switch (result.fault()) {
        case settings::WriteFault::None:
            return {};
        case settings::WriteFault::ForeignLink:
            return u"это символическая ссылка другого пользователя, запись по ней не ведётся"_s;
        case settings::WriteFault::NotAFile:
            return result.error() == 0 ? u"это не обычный файл"_s
                                       : SystemReasonText(result.error());
        case settings::WriteFault::NoTemporary:
            return u"в этой папке нельзя создать новый файл, чтобы безопасно заменить прежний (%1)"_s
                .arg(SystemReasonText(result.error()));
        case settings::WriteFault::Write:
        case settings::WriteFault::Replace:
            break;
    }
    return SystemReasonText(result.error());
}

}  // namespace ui
