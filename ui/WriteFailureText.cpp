// SPDX-License-Identifier: MIT
#include "ui/WriteFailureText.h"

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

using files::WriteFault;

// The program's own words for a fault; the system's reason follows in brackets where there is
// one. Without words of its own, the system's reason alone.
struct FaultText {
    WriteFault fault;
    const char16_t* text;
};

constexpr FaultText kFaultTexts[] = {
    {WriteFault::ForeignLink,
     u"это символическая ссылка другого пользователя, запись по ней не ведётся"},
    {WriteFault::NotAFile, u"это не обычный файл"},
    {WriteFault::NoTemporary,
     u"в этой папке нельзя создать новый файл, чтобы безопасно заменить прежний"},
    {WriteFault::Locked,
     u"папку файла держит заблокированной другая программа; запись отменена, чтобы не затереть её "
     u"изменения"},
    {WriteFault::Unlockable,
     u"ни папку файла, ни сам файл нельзя заблокировать от других копий программы; запись "
     u"отменена, чтобы не затереть их изменения"},
    {WriteFault::TooLarge,
     u"он больше 1 МиБ, слишком велик для файла настроек этой программы, и оставлен как есть"},
    {WriteFault::ForeignEncoding,
     u"он в кодировке UTF-16 или UTF-32, которую эта программа не правит, и оставлен как есть"},
};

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
    {ENOLCK, u"файловая система не даёт блокировок"},
};

// The system's reason; in English where no Russian text stands for it.
QString SystemReasonText(int error, bool reading) {
    if (reading && (error == EACCES || error == EPERM)) return u"нет прав на чтение"_s;
    for (const SystemReason& reason : kSystemReasons) {
        if (reason.error == error) return QString::fromUtf16(reason.text);
    }
    return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace

QString WriteFailureText(const files::WriteResult& result) {
    QString own;
    for (const FaultText& text : kFaultTexts) {
        if (text.fault == result.fault()) own = QString::fromUtf16(text.text);
    }
    if (result.error() == 0) return own;
    const QString system =
        SystemReasonText(result.error(), result.fault() == WriteFault::Unreadable);
    return own.isEmpty() ? system : u"%1 (%2)"_s.arg(own, system);
}

QString SettingsProblemText(const settings::FileProblem& problem) {
    const QString reason = WriteFailureText(problem.result);
    // "%1" stays for the path: the reason goes in first, so that a "%" in it is not taken for
    // a place.
    return (problem.reading ? u"Не удалось прочитать настройки из файла %2: %1"_s
                            : u"Не удалось сохранить настройки в файл %2: %1"_s)
        .arg(reason, u"%1"_s);
}

}  // namespace ui
