// SPDX-License-Identifier: MIT
#include "ui/PhotoReaderWording.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Recognises a Russian reason from the photo reader and returns its translation.
// PhotoReaderWords() goes through the table in order, PatternOf() makes each entry a pattern, and
// the first match decides which translation is looked up. An entry is thus both the test and the
// translation key: rewording it cuts it off from the reader's text and from its translation.
// kContext has to equal the context spelled out in the QT_TRANSLATE_NOOP lines, because the lookup
// goes by context and source text together.
constexpr char kContext[] = "PhotoReaderWording";

// Every reason the reader gives (photo/, ReadPhotoCommand.cpp), without the "rezistika: FILE: "
// in front; %1 and %2 stand for what the reader fills in.
constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("PhotoReaderWording", "нет такого файла"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "это папка, а не файл изображения"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "файл пуст"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "файл больше 100 МБ"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "файл не читается"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "это не изображение или его формат не поддерживается"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "изображение больше 50 мегапикселей"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "файл JPEG обрезан"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "изображение повреждено или не читается"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "Снимок слишком мал, чтобы различить резистор"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "Резистор на фото не найден"),
    QT_TRANSLATE_NOOP("PhotoReaderWording",
                      "Полосы резистора не различить: снимок размыт, засвечен или слишком мал"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "чтение фото заняло слишком много времени"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "не хватило памяти, чтобы прочитать фото"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "фото не удалось прочитать"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "программа чтения фото rezistika-photo не установлена"),
    QT_TRANSLATE_NOOP("PhotoReaderWording", "программа чтения фото %1 не запускается: %2"),
};

// The reason's text as a pattern: %1 and %2 match anything.
QRegularExpression PatternOf(const QString& reason) {
    QString pattern = QRegularExpression::escape(reason);
    pattern.replace(u"%1"_s, u"(.+)"_s).replace(u"%2"_s, u"(.+)"_s);
    // Anchored at both ends, so the whole reason has to match: "файл пуст" is recognised, but a
    // longer sentence that merely contains it is not.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

}  // namespace

// Serves both ways a reason arrives: the refusal on standard error and the "reason" of a readout
// without proposals. The comparison is case-sensitive, so the capital letters of the table count.
QString PhotoReaderWords(const QString& reason) {
    for (const char* known : kReasons) {
        // The match is made against the Russian source text; the translation is looked up only
        // after a hit.
        const QRegularExpressionMatch match = PatternOf(QString::fromUtf8(known)).match(reason);
        if (!match.hasMatch()) continue;
        const QString worded = QCoreApplication::translate(kContext, known);
        switch (match.lastCapturedIndex()) {
            case 0:
                // An entry without captures has nothing to fill in and is returned as translated.
                return worded;
            case 1:
                return worded.arg(match.captured(1));
            default:
                return worded.arg(match.captured(1), match.captured(2));
        }
    }
    // An unknown reason is still shown, untranslated, so the user learns the cause even when the
    // table lags behind the reader.
    return reason;
}

}  // namespace ui
