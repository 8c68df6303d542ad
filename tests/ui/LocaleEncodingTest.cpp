// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ui/text/LocaleEncoding.h"

TEST(LocaleEncoding, SavesInTheLocaleCodePageAndUtf8WhereThereIsNone) {
    const struct {
        const char* codeset;
        QByteArray bytes;
    } cases[] = {
        {"CP1251", "\xea\xce\xec"},
        {"UTF-8", "\xd0\xba\xd0\x9e\xd0\xbc"},
        {"ANSI_X3.4-1968", "\xd0\xba\xd0\x9e\xd0\xbc"},
        {"no-such-codeset", "\xd0\xba\xd0\x9e\xd0\xbc"},
    };
    for (const auto& [codeset, bytes] : cases) {
        QStringEncoder encoder = ui::EncoderForCodeset(codeset);
        EXPECT_EQ(QByteArray(encoder.encode(QStringLiteral("кОм"))), bytes) << codeset;
    }
}

// Qt's ICU code pages put a substitute byte in place of a character they lack and report no
// error; the characters are found by decoding the bytes back.
TEST(LocaleEncoding, FindsEachCharacterTheCodePageLacksOnce) {
    const struct {
        const char* codeset;
        QString text;
        QString outside;
    } cases[] = {
        {"CP1251", QStringLiteral("4,7 кОм €"), QString()},
        {"CP1251", QStringLiteral("ä кОм 😀 ä 中"), QStringLiteral("ä😀中")},
        {"KOI8-R", QStringLiteral("€ кОм"), QStringLiteral("€")},
        {"UTF-8", QStringLiteral("ä кОм 😀 中"), QString()},
        {"ANSI_X3.4-1968", QStringLiteral("ä кОм"), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::CharactersOutsideCodeset(c.text, c.codeset), c.outside)
            << c.codeset << " " << c.text.toStdString();
    }
}
