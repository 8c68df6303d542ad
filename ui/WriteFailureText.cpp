#include "ui/WriteFailureText.h"

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// The system's reason; in English where no Russian text stands for it.
QString SystemReason(int error) {
    switch (error) {
        case ENOSPC:
            return u"на диске нет места"_s;
        case EDQUOT:
            return u"исчерпана дисковая квота"_s;
        case EACCES:
        case EPERM:
            return u"нет прав на запись"_s;
        case EROFS:
            return u"диск доступен только для чтения"_s;
        case ENOENT:
            return u"папка не существует"_s;
        case ENOTDIR:
            return u"часть пути не является папкой"_s;
        case ELOOP:
            return u"символические ссылки образуют петлю"_s;
        case ENAMETOOLONG:
            return u"слишком длинное имя"_s;
        case EIO:
            return u"ошибка ввода-вывода"_s;
        default:
            return QString::fromStdString(std::generic_category().message(error));
    }
}

}  // namespace

QString WriteFailureText(const settings::WriteResult& result) {
    switch (result.fault()) {
        case settings::WriteFault::None:
            return {};
        case settings::WriteFault::ForeignLink:
            return u"это символическая ссылка другого пользователя, запись по ней не ведётся"_s;
        case settings::WriteFault::NotAFile:
            return result.error() == 0 ? u"это не обычный файл"_s : SystemReason(result.error());
        case settings::WriteFault::NoTemporary:
            return u"в этой папке нельзя создать новый файл, чтобы безопасно заменить прежний (%1)"_s
                .arg(SystemReason(result.error()));
        case settings::WriteFault::Write:
        case settings::WriteFault::Replace:
            break;
    }
    return SystemReason(result.error());
}

}  // namespace ui
