// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ui/LocaleEncoding.h"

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
