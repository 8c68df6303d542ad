// SPDX-License-Identifier: MIT
#include "ui/widgets/Fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Builds fonts from a list of families that Qt tries in order, so the designed faces must come
// before their substitutes. Sizes are set in pixels, not points, so the screen's dpi does not
// change them.
QFont FontOf(const QStringList& families, int pixelHeight) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

QFont SansFont(int pixelHeight, bool bold) {
    QFont font =
        FontOf({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s}, pixelHeight);
    font.setBold(bold);
    return font;
}

QFont SerifFont(int pixelHeight) {
    return FontOf({u"Times New Roman"_s, u"Liberation Serif"_s}, pixelHeight);
}

}  // namespace ui
