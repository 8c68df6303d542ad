// SPDX-License-Identifier: MIT
#include "model/ReadingCheck.h"

#include "model/BandLayout.h"
#include "model/ColourNumbers.h"

namespace model {

namespace {

// Filled in place, as it is returned: copying the texts costs more than writing them.
void Word(ReadingCheck& check, const ValueCheck& typed, std::string_view decimalSeparator) {
    check.series = typed.series;
    check.standard = typed.standard;
    // The nominal's neighbours are written for a value outside the series alone; for a standard
    // one both texts stay empty, and a reader of the struct must expect that.
    if (!typed.series.empty()) {
        check.lowest = ResultText(typed.lowest, decimalSeparator);
        check.highest = ResultText(typed.highest, decimalSeparator);
        if (!typed.standard) {
            check.below = ResultText(typed.below, decimalSeparator);
            check.above = ResultText(typed.above, decimalSeparator);
        }
    }
    check.memberOf.reserve(typed.memberOf.count);
    check.memberOf.assign(typed.memberOf.begin(), typed.memberOf.end());
    // The result here is written by the same ResultText as the range above, so both ends of a part
    // read alike.
    if (typed.otherEnd) {
        check.otherEnd =
            OtherEnd{ResultText(typed.otherEnd->value, decimalSeparator),
                     ToleranceText(typed.otherEnd->tolerance), typed.otherEnd->standard};
    }
}

}  // namespace

// The band count picks a layout, the five numbers become colours, and CheckBands judges them; this
// function adds the texts.
std::optional<ReadingCheck> CheckReading(int band1, int band2, int band3, int band4, int band5,
                                         int bandCount, std::string_view decimalSeparator) {
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return std::nullopt;
    std::optional<ReadingCheck> check;
    const auto typed = CheckBands(ColoursOfNumbers({band1, band2, band3, band4, band5}), *layout);
    // emplace makes an empty ReadingCheck inside the optional and Word fills that one, so no
    // finished check is copied in afterwards.
    if (typed) Word(check.emplace(), *typed, decimalSeparator);
    return check;
}

std::optional<ReadingCheck> CheckValue(Ohms value, std::string_view tolerance,
                                       std::string_view decimalSeparator) {
    std::optional<ReadingCheck> check;
    // ToleranceNamed's answer goes on as it is, even when it is empty: an unknown tolerance text
    // does not end the check here, CheckOhms decides.
    const auto typed = CheckOhms(value, ToleranceNamed(tolerance));
    if (typed) Word(check.emplace(), *typed, decimalSeparator);
    return check;
}

Plausibility ReadingPlausibility(int band1, int band2, int band3, int band4, int band5,
                                 int bandCount) {
    const auto layout = BandLayoutOf(bandCount);
    // Unlike CheckReading there is no empty optional: a band count without a layout gives a
    // default Plausibility.
    if (!layout) return {};
    return PlausibilityOf(ColoursOfNumbers({band1, band2, band3, band4, band5}), *layout);
}

}  // namespace model
