// SPDX-License-Identifier: MIT
#pragma once

// The codes printed on chip resistors: three digits («472»), four digits («4701»), R as the
// decimal mark («4R7», «R047»), the EIA-96 code of two digits and a multiplier letter
// («01C»), and the zero-ohm link («0»). Read into a value, and written for a value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/Tolerance.h"

namespace model {

enum class SmdKind { Jumper, ThreeDigit, FourDigit, Eia96 };

struct SmdValue {
    // The value is significand · 10^exponent ohms (any representation).
    std::int64_t significand = 0;
    int exponent = 0;
};

struct SmdReading {
    SmdKind kind = SmdKind::ThreeDigit;
    SmdValue value;
    std::string tolerance;  // "1%" for an EIA-96 code; empty where the code says none
    // The EIA-96 reading of a code that reads both ways, when it differs.
    std::optional<SmdValue> otherReading;
};

// The tolerance EIA-96 codes stand for.
inline constexpr Tolerance kEia96Tolerance{100};

// Spaces around the code are ignored, letters read in either case, and the Cyrillic letters
// that look like Latin ones (А В С Е Н Р Х) as those. Two digits and R («10R») read with R as
// the decimal mark; their EIA-96 value is `otherReading` where it differs. A code whose value
// is 0 reads as a jumper. Error texts are Russian, one line, and say what is wrong.
std::variant<SmdReading, std::string> ReadSmdCode(std::string_view text);

// Why a text reads as no code, as data: ReadSmdCode words it in Russian, the window in its
// language.
struct SmdRefusal {
    enum class Reason {
        kEmpty,              // nothing but spaces
        kForeignSign,        // a printable ASCII sign that is no digit or letter: `text`
        kOtherCharacter,     // any other character that is no digit or letter
        kLength,             // `count` signs, neither three nor four, and not a jumper
        kEia96Letter,        // `text`, after two digits, is no multiplier letter of EIA-96
        kEia96Number,        // `text`, two digits, is no number of EIA-96 (01..96)
        kLetterInDigitCode,  // `text`, a letter other than R, in a three- or four-digit code
        kSeveralR,           // more than one R
    };
    Reason reason = Reason::kEmpty;
    std::string text;
    std::size_t count = 0;
    friend bool operator==(const SmdRefusal&, const SmdRefusal&) = default;
};
// The code's reading or why it reads as none: the one way the program reads a code; ReadSmdCode
// is the contract's wording of it.
std::variant<SmdReading, SmdRefusal> ReadSmdCodeOrRefusal(std::string_view text);

// The tolerance the code gives (EIA-96's 1 %); empty where it gives none.
std::optional<Tolerance> ToleranceOf(const SmdReading& reading);

// ReadSmdCode's Russian text of a refusal.
std::string SmdRefusalText(const SmdRefusal& refusal);

// The multiplier letters of EIA-96 in the order the refusals name them: "ZYRXSABHCDEF".
std::string Eia96MultiplierLetters();

struct SmdMarkings {
    // Each empty where the value has no such code.
    std::optional<std::string> threeDigit, fourDigit, eia96;
};

// The codes makers print for a value: every one reads back through ReadSmdCode to it. The
// EIA-96 code takes the first letter of each pair (Y, not R, for ×0,01). Zero has «000» and
// «0000»; a negative value has none.
SmdMarkings MarkingsOf(const SmdValue& value);

}  // namespace model
