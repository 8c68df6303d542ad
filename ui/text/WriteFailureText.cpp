// SPDX-License-Identifier: MIT
#include "ui/text/WriteFailureText.h"

#include <QCoreApplication>
#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

using files::WriteFault;

// The program's own words for a fault; the system's reason follows in brackets where there is
// one. Without words of its own, the system's reason alone.
struct FaultText {
    // Compared with the result's fault to pick the row.
    WriteFault fault;
    // The untranslated source text, which is also the key for the catalogue lookup.
    const char* text;
};

// Faults with words of their own; one that is not listed, such as Unreadable, is told by the
// system's reason alone. The table is a compile-time constant, so QT_TRANSLATE_NOOP only marks the
// texts for extraction, and WriteFailureText translates them when it is called. The context name
// must be the same in both places or the lookup finds nothing.
constexpr FaultText kFaultTexts[] = {
    {WriteFault::ForeignLink,
     QT_TRANSLATE_NOOP("WriteFailureText",
                       "это символическая ссылка другого пользователя, запись по ней не ведётся")},
    {WriteFault::NotAFile, QT_TRANSLATE_NOOP("WriteFailureText", "это не обычный файл")},
    {WriteFault::NoTemporary,
     QT_TRANSLATE_NOOP("WriteFailureText",
                       "в этой папке нельзя создать новый файл, чтобы безопасно заменить прежний")},
    {WriteFault::Locked, QT_TRANSLATE_NOOP("WriteFailureText",
                                           "папку файла держит заблокированной другая программа; "
                                           "запись отменена, чтобы не затереть её изменения")},
    {WriteFault::Unlockable,
     QT_TRANSLATE_NOOP("WriteFailureText",
                       "ни папку файла, ни сам файл нельзя заблокировать от других копий "
                       "программы; запись отменена, чтобы не затереть их изменения")},
    {WriteFault::TooLarge,
     QT_TRANSLATE_NOOP(
         "WriteFailureText",
         "он больше 1 МиБ, слишком велик для файла настроек этой программы, и оставлен как есть")},
    {WriteFault::ForeignEncoding,
     QT_TRANSLATE_NOOP(
         "WriteFailureText",
         "он в кодировке UTF-16 или UTF-32, которую эта программа не правит, и оставлен как есть")},
};

// Pairs an errno value with its wording, marked for translation in the same way as the fault
// texts.
struct SystemReason {
    int error;
    const char* text;
};

// EACCES and EPERM are worded for writing here; SystemReasonText answers for them itself when the
// failure was in reading.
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
    {ENOLCK, QT_TRANSLATE_NOOP("WriteFailureText", "файловая система не даёт блокировок")},
};

// The system's reason in the window's language; in English where the table has no text for it.
QString SystemReasonText(int error, bool reading) {
    // This must come before the table lookup, which would tell of missing write permission for a
    // file that could not be read.
    if (reading && (error == EACCES || error == EPERM)) {
        return QCoreApplication::translate("WriteFailureText", "нет прав на чтение");
    }
    for (const SystemReason& reason : kSystemReasons) {
        if (reason.error == error) {
            return QCoreApplication::translate("WriteFailureText", reason.text);
        }
    }
    // The generic category describes POSIX errno values, which are what the table is keyed by.
    return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace

// Joins up to two parts: NotAFile with error 0 gives "это не обычный файл", a fault without its
// own words and ENOSPC give "на диске нет места", and where both parts exist the second goes in
// brackets. With neither, the result is empty.
QString WriteFailureText(const files::WriteResult& result) {
    QString own;
    for (const FaultText& text : kFaultTexts) {
        if (text.fault == result.fault()) {
            // The loop runs on after a match, which changes nothing while each fault has one row;
            // with two rows the later would win.
            own = QCoreApplication::translate("WriteFailureText", text.text);
        }
    }
    // Error 0 means there is no system reason. Going on would put the system's message for "no
    // error" in the brackets.
    if (result.error() == 0) return own;
    // Of the faults, only Unreadable selects the wording for reading.
    const QString system =
        SystemReasonText(result.error(), result.fault() == WriteFault::Unreadable);
    return own.isEmpty() ? system : u"%1 (%2)"_s.arg(own, system);
}

// One arg() call fills both places in a single pass, so the "%1" put in for %2 is not itself
// replaced by the reason: "в файл %2: %1" with "на диске нет места" becomes "в файл %1: на диске
// нет места". The caller still has to fill in the path.
QString SettingsProblemText(const settings::FileProblem& problem) {
    const QString reason = WriteFailureText(problem.result);
    // "%1" stays for the path: the reason goes in first, so that a "%" in it is not taken for
    // a place.
    return (problem.reading
                ? QCoreApplication::translate("WriteFailureText",
                                              "Не удалось прочитать настройки из файла %2: %1")
                : QCoreApplication::translate("WriteFailureText",
                                              "Не удалось сохранить настройки в файл %2: %1"))
        .arg(reason, u"%1"_s);
}

}  // namespace ui
