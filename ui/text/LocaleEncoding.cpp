// SPDX-License-Identifier: MIT
#include "ui/text/LocaleEncoding.h"

#include <langinfo.h>

#include <QSet>
#include <cstring>

namespace ui {
namespace {

// The encoder or decoder for the code set, with the same choice of UTF-8 in place of ASCII and
// of unknown names.
template <typename Converter>
Converter ConverterForCodeset(const char* codeset) {
    // Null is ruled out first, since strcmp must not be given it.
    if (codeset == nullptr || std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
        return Converter(QStringConverter::Utf8);
    }
    Converter converter(codeset);
    // The converters cannot be copied, and a local inside a conditional expression is not moved by
    // itself.
    return converter.isValid() ? std::move(converter) : Converter(QStringConverter::Utf8);
}

bool ComesBack(const QString& text, const char* codeset) {
    // Fresh converters for each call, so no state is carried from one text to the next.
    auto encoder = ConverterForCodeset<QStringEncoder>(codeset);
    auto decoder = ConverterForCodeset<QStringDecoder>(codeset);
    const QByteArray bytes = encoder.encode(text);
    return QString(decoder.decode(bytes)) == text;
}

}  // namespace

QStringEncoder EncoderForCodeset(const char* codeset) {
    return ConverterForCodeset<QStringEncoder>(codeset);
}

QString CharactersOutsideCodeset(const QString& text, const char* codeset) {
    // A text that survives whole needs no search character by character.
    if (ComesBack(text, codeset)) return {};
    QString outside;
    QSet<char32_t> seen;
    // Whole code points: a character outside the BMP would otherwise be split into two surrogates,
    // and neither half could come back alone.
    for (const char32_t character : text.toUcs4()) {
        if (seen.contains(character)) continue;
        seen.insert(character);
        const QString alone = QString::fromUcs4(&character, 1);
        if (!ComesBack(alone, codeset)) outside += alone;
    }
    return outside;
}

const char* LocaleCodeset() { return nl_langinfo(CODESET); }

}  // namespace ui
