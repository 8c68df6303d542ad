// SPDX-License-Identifier: MIT
#pragma once

// The other direction of the colour code: the band colours that carry a typed value under a
// band count.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Colour.h"
#include "model/Tolerance.h"
// Reading the typed value is reached through this header too.
#include "model/ValueParse.h"  // IWYU pragma: export

namespace model {

// The bands for an entry under a band count (3, 4 or 5): digit bands, multiplier, tolerance band,
// as colour numbers (ColourNumbers.h). Index = band − 1; unused bands 0. A tolerance band of 0
// means "none typed: keep the current one". Error texts are Russian, one line, and say what to
// change. The contract's wording of ColoursFor, which the program uses.
struct BandsForValue {
    std::array<int, 5> bands{};
};
std::variant<BandsForValue, std::string> BandsFor(const ValueEntry& entry, int bandCount);

// Why a band count cannot carry an entry, as data: BandsRefusalText words it in Russian, the
// window in its language.
struct BandsRefusal {
    enum class Reason {
        kNoSuchBandCount,         // the band count is not 3, 4 or 5
        kTooManyDigits,           // more significant digits than the digit bands carry
        kOutOfRange,              // a value under or over what the bands carry
        kNoToleranceBand,         // a tolerance other than 20% where no band carries one
        kToleranceWithoutColour,  // a tolerance that no colour carries
    };
    Reason reason = Reason::kNoSuchBandCount;
    int bandCount = 0;
    int digitBands = 0;     // of the band count
    int digitCount = 0;     // the entry's significant digits
    std::string tolerance;  // the entry's
    friend bool operator==(const BandsRefusal&, const BandsRefusal&) = default;
};

// The bands that carry an entry under a band count, or why it cannot carry it. A band left
// empty past the layout's bands; the tolerance band empty where none was typed: keep the
// current one.
std::variant<BandColours, BandsRefusal> ColoursFor(const ValueEntry& entry, int bandCount);

// ColoursFor with the bands as colour numbers, as BandsFor gives them, for the contract's callers.
std::variant<BandsForValue, BandsRefusal> BandsOrRefusal(const ValueEntry& entry, int bandCount);

// BandsFor's Russian text of a refusal.
std::string BandsRefusalText(const BandsRefusal& refusal);

// Every tolerance a colour carries, in the colour table's order: 10 %, 5 %, … 0,05 %.
std::vector<Tolerance> TolerancesOfColours();
// The same as the contract writes them: "10%", "5%", … "0,05%".
std::vector<std::string_view> ColourTolerances();

// The band count nearest to bandCount, other than it, whose bands carry the entry; a tie goes
// to the larger count (from 4: 5 before 3). Empty when no other band count carries it.
std::optional<int> NearestBandCountFor(const ValueEntry& entry, int bandCount);

// A band count as the reasons name it: "3 полосы", "4 полосы", "5 полос".
std::string BandCountText(int bandCount);

}  // namespace model
