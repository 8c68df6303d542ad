// SPDX-License-Identifier: MIT
#include "ui/text/TypedValue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "ui/text/ValueRefusalText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Reads typed text into a value entry or a worded refusal. The comma check comes first because the
// parser is not given the locale, so it could not tell a grouping comma from a decimal one. Text
// that passes is parsed as UTF-8, and RefusalText words what the parser refuses.
bool CommaMayGroupThousands(const QString& text, const QLocale& locale) {
    if (locale.groupSeparator() != u","_s || locale.decimalPoint() == u","_s) return false;
    // The lookahead rules out a fourth digit: "1,000" matches, "1,0000" and "1,50" do not.
    static const QRegularExpression kGroupedThousands(u"\\d,\\d{3}(?!\\d)"_s);
    return text.contains(kGroupedThousands);
}

}  // namespace

std::variant<model::ValueEntry, QString> ReadTypedValue(const QString& text,
                                                        const QLocale& locale) {
    if (CommaMayGroupThousands(text, locale)) {
        return QCoreApplication::translate("TypedValue",
                                           "1,000 — это тысяча или единица? Пишите 1000 или 1.0");
    }
    const QByteArray utf8 = text.toUtf8();
    auto read = model::ReadValue({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    if (const auto* refused = std::get_if<model::ValueRefused>(&read)) {
        return RefusalText(*refused);
    }
    return std::get<model::ValueEntry>(read);
}

}  // namespace ui
