// SPDX-License-Identifier: MIT
#include "ui/LocaleEncoding.h"

#include <langinfo.h>

#include <cstring>

namespace ui {

// The null test comes first because strcmp needs a string; a name Qt does not know gives an
// invalid encoder, which UTF-8 then replaces.
QStringEncoder EncoderForCodeset(const char* codeset) {
    if (codeset == nullptr || std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
        return QStringEncoder(QStringConverter::Utf8);
    }
    QStringEncoder encoder(codeset);
    return encoder.isValid() ? std::move(encoder) : QStringEncoder(QStringConverter::Utf8);
}

// The code set is asked for on each call, so a locale set later counts.
QStringEncoder LocaleEncoder() { return EncoderForCodeset(nl_langinfo(CODESET)); }

}  // namespace ui
