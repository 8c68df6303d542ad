// SPDX-License-Identifier: MIT
// A typed value under a locale's number conventions: where the comma groups thousands, a comma
// before three digits could mean either and is refused; elsewhere it is the decimal mark.

#include <gtest/gtest.h>

#include "ui/text/TypedValue.h"

using namespace Qt::StringLiterals;

namespace {

using Read = std::variant<model::ValueEntry, QString>;

const QString kAmbiguous = u"1,000 — это тысяча или единица? Пишите 1000 или 1.0"_s;

model::ValueEntry Ohms(std::int64_t mantissa, int exponent) { return {mantissa, exponent, {}}; }

TEST(TypedValueTest, ACommaBeforeThreeDigitsIsRefusedWhereItGroupsThousands) {
    const struct {
        const char* locale;
        const char* typed;
        Read read;
    } cases[] = {
        // English groups thousands with a comma, so does the C locale.
        {"en_US", "1,000", kAmbiguous},
        {"en_US", "2,200", kAmbiguous},
        {"en_US", "10,000k", kAmbiguous},
        {"en_US", "4,7к 1,000%", kAmbiguous},
        {"C", "1,000", kAmbiguous},
        {"en_US", "1,5", Ohms(15, -1)},
        {"en_US", "4,7k", Ohms(47, 2)},
        {"en_US", "1,0000", Ohms(1, 0)},
        {"en_US", "1000", Ohms(1, 3)},
        {"en_US", "1.0", Ohms(1, 0)},
        {"en_US", "2.200", Ohms(22, -1)},
        // Where the comma is the decimal mark it keeps its meaning.
        {"ru_RU", "1,000", Ohms(1, 0)},
        {"ru_RU", "2,200", Ohms(22, -1)},
        {"de_DE", "1,000", Ohms(1, 0)},
        {"de_DE", "2,200", Ohms(22, -1)},
        {"de_DE", "10,000k", Ohms(1, 4)},
        {"de_DE", "4,7k", Ohms(47, 2)},
    };
    for (const auto& [locale, typed, read] : cases) {
        EXPECT_EQ(ui::ReadTypedValue(QString::fromUtf8(typed), QLocale(locale)), read)
            << locale << " " << typed;
    }
    // Other refusals keep their own reasons.
    const Read second = ui::ReadTypedValue(u"4,7,1"_s, QLocale("en_US"));
    ASSERT_TRUE(std::holds_alternative<QString>(second));
    EXPECT_TRUE(std::get<QString>(second).startsWith(u"Второй десятичный знак"_s));
}

}  // namespace
