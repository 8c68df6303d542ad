// SPDX-License-Identifier: MIT
#include "ui/window/ControlNumbers.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {
// Makes control names from numbers and reads the number back out of a label's name, so both
// directions share this prefix.
const QString kStaticTextPrefix = u"StaticText"_s;
}

QString StaticTextName(int number) { return kStaticTextPrefix + QString::number(number); }

std::optional<int> StaticTextNumber(const QString& objectName) {
    if (!objectName.startsWith(kStaticTextPrefix)) return std::nullopt;
    bool isNumber = false;
    const int number = objectName.sliced(kStaticTextPrefix.size()).toInt(&isNumber);
    // "StaticText12" gives 12, while "StaticText" alone or "StaticTextA" gives nothing.
    if (!isNumber) return std::nullopt;
    return number;
}

QString ImageName(int number) { return u"Image"_s + QString::number(number); }

}  // namespace ui
