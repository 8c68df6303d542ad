// SPDX-License-Identifier: MIT
// Any text reads as a value entry or as a refusal that names a part of it, never throwing, and
// the bands found for an entry give back its value through the result text the window shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/FuzzSupport.h"
#include "model/Nominal.h"
#include "model/ValueBands.h"

// Checks that ParseValue and ReadValue accept and refuse the same texts, then sends each accepted
// entry through a round trip: BandsFor finds colour bands, CalcNominal turns them into a result
// text, and ParseValue must read that text as the same value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entry = model::ParseValue(text);
    Require(model::ParseValue(" " + text + "\u00A0") == entry, "spaces around change nothing");
    const auto read = model::ReadValue(text);
    if (const auto* refused = std::get_if<model::ValueRefused>(&read)) {
        Require(!entry, "ReadValue refuses what ParseValue does not read");
        Require(refused->text.empty() || text.find(refused->text) != std::string::npos,
                "a refusal names a part of the entry");
        return 0;
    }
    Require(entry && std::get<model::ValueEntry>(read) == *entry,
            "ReadValue reads what ParseValue reads");
    // Without trailing zeros a value has one form, so mantissa and exponent can be compared
    // directly below: a mantissa of 470 has to be held as 47 with the exponent one higher.
    Require(entry->mantissa > 0 && entry->mantissa % 10 != 0,
            "the mantissa is positive, without trailing zeros");
    Require(entry->tolerance.empty() || entry->tolerance.back() == '%',
            "a tolerance ends in a per cent sign");

    for (const int bandCount : {3, 4, 5}) {
        const auto found = model::BandsFor(*entry, bandCount);
        const auto* bands = std::get_if<model::BandsForValue>(&found);
        // A band count for which BandsFor gives no bands is passed over, not counted as a failure.
        if (!bands) continue;
        const std::array<int, 5>& b = bands->bands;
        const model::Nominal nominal =
            model::CalcNominal(b[0], b[1], b[2], b[3], b[4], bandCount, ",");
        const auto back = model::ParseValue(nominal.result);
        Require(back && back->mantissa == entry->mantissa && back->exponent == entry->exponent,
                "the result text of the bands reads back as the value");
        // For an entry typed without a tolerance, the one the bands carry is left unchecked.
        if (!entry->tolerance.empty()) {
            Require(nominal.tolerance == entry->tolerance, "the bands carry the typed tolerance");
        }
    }
    return 0;
}
