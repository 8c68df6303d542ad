// SPDX-License-Identifier: MIT
#include "photo/PhotoReasons.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <algorithm>

namespace photo {
namespace {

// Holds the code and the sentences of each reason, and builds from them what a refusal says. The
// table is indexed by the enum's value, so its order must follow the enum, which is checked at
// compile time. SizeRefusal stores numbers under field names, the table lists the same names, and
// FilledIn looks them up to fill the sentence; a name changed in one place must change in the
// other. RefusalOf puts the sentence and the facts together for both output streams.
constexpr ReasonText kTexts[] = {
    {Reason::TooSmall,
     "too-small",
     QT_TRANSLATE_NOOP("PhotoReasons", "Снимок слишком мал, чтобы различить резистор"),
     "The photo is too small to make out a resistor",
     {}},
    {Reason::NoResistor,
     "no-resistor",
     QT_TRANSLATE_NOOP("PhotoReasons", "На снимке нет ничего похожего на резистор"),
     "Nothing in the photo looks like a resistor",
     {}},
    {Reason::NoBands,
     "no-bands",
     QT_TRANSLATE_NOOP("PhotoReasons",
                       "Полосы резистора не различить: снимок размыт, засвечен или слишком мал"),
     "The resistor's bands cannot be made out: the photo is blurred, overexposed or too small",
     {}},
    {Reason::NoColour,
     "no-colour",
     QT_TRANSLATE_NOOP("PhotoReasons", "На снимке нет цвета"),
     "The photo has no colour",
     {}},
    {Reason::NoSuchFile,
     "no-such-file",
     QT_TRANSLATE_NOOP("PhotoReasons", "нет такого файла"),
     "there is no such file",
     {}},
    {Reason::Folder,
     "folder",
     QT_TRANSLATE_NOOP("PhotoReasons", "это папка, а не файл изображения"),
     "it is a folder, not a picture file",
     {}},
    {Reason::NotAFile,
     "not-a-file",
     QT_TRANSLATE_NOOP("PhotoReasons", "это не обычный файл"),
     "it is not a regular file",
     {}},
    {Reason::Unreadable,
     "unreadable",
     QT_TRANSLATE_NOOP("PhotoReasons", "файл не читается"),
     "the file cannot be read",
     {}},
    {Reason::Empty,
     "empty",
     QT_TRANSLATE_NOOP("PhotoReasons", "файл пуст"),
     "the file is empty",
     {}},
    {Reason::FileTooLarge,
     "file-too-large",
     QT_TRANSLATE_NOOP("PhotoReasons", "файл %1 МБ, больше %2 МБ"),
     "the file is %1 MB, more than %2 MB",
     {"megabytes", "limit_megabytes"}},
    {Reason::NotAnImage,
     "not-an-image",
     QT_TRANSLATE_NOOP("PhotoReasons", "это не изображение или его формат не поддерживается"),
     "it is not a picture, or its format is not supported",
     {}},
    {Reason::CutOff,
     "cut-off",
     QT_TRANSLATE_NOOP("PhotoReasons", "файл обрезан: в нём только часть изображения"),
     "the file is cut off: it holds only part of the picture",
     {}},
    {Reason::TooManyPixels,
     "too-many-pixels",
     QT_TRANSLATE_NOOP("PhotoReasons", "изображение %1 Мп, больше %2 Мп"),
     "the picture is %1 MP, more than %2 MP",
     {"megapixels", "limit_megapixels"}},
    {Reason::Damaged,
     "damaged",
     QT_TRANSLATE_NOOP("PhotoReasons", "изображение повреждено"),
     "the picture is damaged",
     {}},
    {Reason::TooMuchMemory,
     "too-much-memory",
     QT_TRANSLATE_NOOP("PhotoReasons", "не хватило памяти, чтобы прочитать фото"),
     "there was not enough memory to read the photo",
     {}},
    {Reason::Timeout,
     "timeout",
     QT_TRANSLATE_NOOP("PhotoReasons", "чтение фото заняло слишком много времени"),
     "reading the photo took too long",
     {}},
    {Reason::Failed,
     "failed",
     QT_TRANSLATE_NOOP("PhotoReasons", "фото не удалось прочитать"),
     "the photo could not be read",
     {}},
    {Reason::NoReader,
     "no-reader",
     QT_TRANSLATE_NOOP("PhotoReasons", "программа чтения фото rezistika-photo не установлена"),
     "the photo reader rezistika-photo is not installed",
     {}},
    {Reason::ReaderNotStarted,
     "reader-not-started",
     QT_TRANSLATE_NOOP("PhotoReasons", "программа чтения фото %1 не запускается"),
     "the photo reader %1 does not start",
     {"program"}},
};

// Compares each row's reason with its index, which is what lets TextOf find a row without
// searching.
constexpr bool InTheEnumsOrder() {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (kTexts[i].reason != static_cast<Reason>(i)) return false;
    }
    return true;
}
// The order check alone would pass a table that lacks its last rows, so the count is checked too.
// It is taken from the last enumerator: a reason added after ReaderNotStarted must be named here
// in its place.
static_assert(InTheEnumsOrder() && std::size(kTexts) == std::size_t(Reason::ReaderNotStarted) + 1);

// Walks the languages in order of preference and stops at the first that is Russian or English;
// others are passed over. German, English, Russian gives true; German alone gives false, and so
// the Russian sentences.
bool UserReadsEnglish() {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian) return false;
        if (language == QLocale::English) return true;
    }
    return false;
}

}  // namespace

// Opposite rounding keeps the shown amount above the shown limit whenever the real one is:
// 104,857,601 bytes against 104,857,600, in units of 1,048,576, give 101 and 100, where rounding
// both down would give 100 and 100. This holds for a positive unit and amounts that are not
// negative.
PhotoRefusal SizeRefusal(Reason reason, const char* field, long long amount, long long limit,
                         long long unit) {
    const QLatin1StringView name(field);
    return {reason,
            {{name, (amount + unit - 1) / unit}, {QStringLiteral("limit_") + name, limit / unit}}};
}

std::span<const ReasonText> ReasonTexts() { return kTexts; }

const ReasonText& TextOf(Reason reason) { return kTexts[static_cast<std::size_t>(reason)]; }

// Comparing with a string_view compares the characters, not the pointers, so a code taken from
// parsed text is found. The result points into the static table and stays valid for the whole run.
const ReasonText* ReasonCoded(std::string_view code) {
    const auto* found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                     [code](const ReasonText& text) { return text.code == code; });
    return found == std::end(kTexts) ? nullptr : found;
}

QString FilledIn(QString pattern, const ReasonText& text, const QJsonObject& answer) {
    // Each arg call replaces the lowest-numbered marker left, so the order of the fields decides
    // which value goes where: megabytes fills %1, then limit_megabytes fills %2.
    for (const char* field : text.fields) {
        if (field == nullptr) break;
        // Goes through QVariant because QJsonValue's own toString gives an empty string for a
        // number. A field the answer lacks fills its marker with nothing.
        pattern = pattern.arg(answer[QLatin1StringView(field)].toVariant().toString());
    }
    return pattern;
}

QString UserSentence(Reason reason, const QJsonObject& answer) {
    // Worked out at the first call and kept for the process, so a later change of the system's
    // languages has no effect on the sentences.
    static const bool english = UserReadsEnglish();
    const ReasonText& text = TextOf(reason);
    return FilledIn(QString::fromUtf8(english ? text.english : text.russian), text, answer);
}

// The sentence is built from the facts as given, before the three common fields join them. Those
// fields replace facts of the same name, so a fact must not be called file, refusal or
// refusal_text.
RefusalOutput RefusalOf(const std::string& file, Reason reason, QJsonObject facts) {
    const QString sentence = UserSentence(reason, facts);
    facts.insert(QStringLiteral("file"), QString::fromUtf8(file));
    facts.insert(QStringLiteral("refusal"), QLatin1StringView(TextOf(reason).code));
    facts.insert(QStringLiteral("refusal_text"), sentence);
    // Compact JSON has no line breaks of its own, so each answer is exactly one line. The error
    // line takes the file's name as raw bytes, since the conversion to QString above replaces
    // those that are not valid UTF-8.
    return {QJsonDocument(facts).toJson(QJsonDocument::Compact) + '\n',
            "rezistika: " + QByteArray::fromStdString(file) + ": " + sentence.toUtf8() + '\n'};
}

}  // namespace photo
