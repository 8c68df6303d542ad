// SPDX-License-Identifier: MIT
#pragma once

// Why the photo reader gives no reading or refuses a file: a stable code in its answer, the
// sentence a user reads, and the answer's fields that fill the sentence's numbers. The
// Russian sentences are the window's source texts, worded by its catalogue; the reader, which
// has no catalogue, and `rezistika --read-photo` speak the English ones where the user's
// languages put English before Russian.

#include <QJsonObject>
#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace photo {

enum class Reason {
    // No reading: the photo was read, and there is nothing to propose.
    TooSmall,
    NoResistor,
    NoBands,
    NoColour,
    // Refusals: the file is not read.
    NoSuchFile,
    Folder,
    NotAFile,
    Unreadable,
    Empty,
    FileTooLarge,
    NotAnImage,
    CutOff,
    TooManyPixels,
    Damaged,
    TooMuchMemory,
    Timeout,
    Failed,
    NoReader,
    ReaderNotStarted,
};

// The translation context of the sentences.
inline constexpr char kReasonContext[] = "PhotoReasons";

struct ReasonText {
    Reason reason;
    const char* code;
    const char* russian;
    const char* english;
    // The fields of the answer whose values stand for %1 and %2; null beyond the sentence's.
    std::array<const char*, 2> fields;
};

// A file the reader does not read, and the numbers its reason's sentence needs, by the
// answer's fields.
struct PhotoRefusal {
    Reason reason;
    QJsonObject facts;
};

// A refusal of an amount over a limit, both in units: the amount rounded up, the limit down,
// under the fields FIELD and limit_FIELD.
PhotoRefusal SizeRefusal(Reason reason, const char* field, long long amount, long long limit,
                         long long unit);

// Every reason, in the order of the enum.
std::span<const ReasonText> ReasonTexts();
const ReasonText& TextOf(Reason reason);
// Null for a code no reason has.
const ReasonText* ReasonCoded(std::string_view code);

// pattern with its %1 and %2 filled in from the answer's fields the reason names.
QString FilledIn(QString pattern, const ReasonText& text, const QJsonObject& answer);
// The sentence in the user's language, as the reader and the command line write it: English
// when the first of the user's UI languages that is Russian or English is English.
QString UserSentence(Reason reason, const QJsonObject& answer = {});

// What the reader and the command line print for a refusal: the answer for standard output,
// {"file": ..., "refusal": CODE, "refusal_text": SENTENCE, facts...} and its newline, and the
// line for standard error, "rezistika: FILE: SENTENCE" with FILE's bytes as given.
struct RefusalOutput {
    QByteArray answer;
    QByteArray line;
};
RefusalOutput RefusalOf(const std::string& file, Reason reason, QJsonObject facts = {});

}  // namespace photo
