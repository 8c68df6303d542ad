// SPDX-License-Identifier: MIT
// Any text reads as a chip-resistor code or gives a one-line reason, never throwing; spaces
// around change nothing, and every marking of a reading's value reads back to that value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "fuzz/FuzzSupport.h"
#include "model/Ohms.h"
#include "model/SmdCode.h"

namespace {

using fuzz::Require;

// Reads the input as a chip-resistor code twice, bare and padded with blanks, and requires the
// same outcome. A refusal ends the run once its reason is checked. A reading goes on to the rules
// that tie kind, value and tolerance together; then its value is turned into markings, and each
// marking is read again and must give the value it came from. A second reading gets the same round
// trip.
bool Same(const model::SmdValue& a, const model::SmdValue& b) {
    return model::SameValue({a.significand, a.exponent}, {b.significand, b.exponent});
}

bool SameReading(const std::variant<model::SmdReading, std::string>& a,
                 const std::variant<model::SmdReading, std::string>& b) {
    // Past this test both hold the same alternative, so std::get on b cannot throw once the
    // alternative of a is known.
    if (a.index() != b.index()) return false;
    if (const auto* reason = std::get_if<std::string>(&a)) return *reason == std::get<1>(b);
    const auto& x = std::get<model::SmdReading>(a);
    const auto& y = std::get<model::SmdReading>(b);
    // Presence is compared before the values, so *y.otherReading is reached only when both
    // optionals hold one.
    return x.kind == y.kind && Same(x.value, y.value) && x.tolerance == y.tolerance &&
           x.otherReading.has_value() == y.otherReading.has_value() &&
           (!x.otherReading || Same(*x.otherReading, *y.otherReading));
}

// An absent marking passes here; RequireMarkings separately demands the one for the reading's own
// kind. Only the main value read back counts, not its otherReading.
void RequireReadsBack(const std::optional<std::string>& marking, const model::SmdValue& value) {
    if (!marking) return;
    const auto back = model::ReadSmdCode(*marking);
    const auto* reading = std::get_if<model::SmdReading>(&back);
    Require(reading != nullptr && Same(reading->value, value),
            "a marking of the value reads back to it");
}

// Every marking reads back, and the value has a marking of the kind it was read as.
void RequireMarkings(const model::SmdValue& value, model::SmdKind kind) {
    const model::SmdMarkings markings = model::MarkingsOf(value);
    RequireReadsBack(markings.threeDigit, value);
    RequireReadsBack(markings.fourDigit, value);
    RequireReadsBack(markings.eia96, value);
    // A jumper falls to the last case and must be marked exactly "000"; an empty optional compares
    // unequal to that.
    const bool hasOwnKind = kind == model::SmdKind::ThreeDigit  ? markings.threeDigit.has_value()
                            : kind == model::SmdKind::FourDigit ? markings.fourDigit.has_value()
                            : kind == model::SmdKind::Eia96     ? markings.eia96.has_value()
                                                                : markings.threeDigit == "000";
    Require(hasOwnKind, "the value has a marking of the kind it was read as");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto result = model::ReadSmdCode(text);
    Require(SameReading(model::ReadSmdCode(" \t" + text + " "), result),
            "spaces around change nothing");
    if (const auto* reason = std::get_if<std::string>(&result)) {
        Require(!reason->empty() && reason->find('\n') == std::string::npos,
                "a reason is one line");
        return 0;
    }
    const auto& reading = std::get<model::SmdReading>(result);
    Require((reading.kind == model::SmdKind::Jumper) == (reading.value.significand == 0),
            "a jumper, and only a jumper, reads as 0");
    Require(reading.tolerance == (reading.kind == model::SmdKind::Eia96 ? "1%" : ""),
            "an EIA-96 code, and only that, gives 1%");
    Require(!reading.otherReading || reading.kind == model::SmdKind::ThreeDigit,
            "only a three-character code reads both ways");
    RequireMarkings(reading.value, reading.kind);
    if (reading.otherReading) {
        Require(!Same(*reading.otherReading, reading.value), "the other reading differs");
        // The second reading is held to the EIA-96 system, so its value must have an eia96
        // marking, although the text itself was read as ThreeDigit.
        RequireMarkings(*reading.otherReading, model::SmdKind::Eia96);
    }
    return 0;
}
