// SPDX-License-Identifier: MIT
// Long results and checks stay readable: the value keeps clear of the tolerance label over its
// right end, and the check line shows within its label, whole in its tool tip.

#include <QFontMetrics>

#include "ReadingWindowTest.h"

namespace {

// Where a label draws its text, in the window's coordinates: a plain word-wrapped text in its
// contents, as the label aligns it.
QRect DrawnText(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect drawn =
        QFontMetrics(label.font())
            .boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text());
    return drawn.translated(label.pos());
}

}  // namespace

class LabelFitTest : public ReadingWindowTest {};

TEST_F(LabelFitTest, ALongValueKeepsClearOfTheToleranceLabel) {
    openWithoutAutoAdd();
    read("5", {12, 12, 12, 12, 4});
    show();
    ASSERT_EQ(result(), "999000МОм");
    ASSERT_EQ(tolerance(), "1%");
    ui::StaticText* value = staticText(69);
    EXPECT_LT(DrawnText(*value).right(), staticText(82)->geometry().left());
    EXPECT_GE(DrawnText(*value).left(), value->geometry().left());
    // A short one keeps the designed size.
    read("5", {4, 3, 3, 4, 5});
    show();
    ASSERT_EQ(result(), "1кОм");
    EXPECT_EQ(value->font().pixelSize(), 32);
    EXPECT_LT(DrawnText(*value).right(), staticText(82)->geometry().left());
}

TEST_F(LabelFitTest, TheCheckLineShowsWithinItsLabelAndWholeInItsToolTip) {
    openWithoutAutoAdd();
    read("5", {12, 12, 12, 12, 4});
    show();
    ui::StaticText* line = check();
    ASSERT_FALSE(line->text().isEmpty());
    const QRect room = line->contentsRect().translated(line->pos());
    EXPECT_TRUE(room.contains(DrawnText(*line))) << line->text().toStdString();
    const QString whole = "989010МОм … 1008990МОм  ✗ нет в E96: 976000МОм, 1000000МОм";
    if (line->text() != whole) {
        EXPECT_TRUE(line->toolTip().startsWith(whole + "\n")) << line->toolTip().toStdString();
        EXPECT_TRUE(line->text().endsWith(u'…'));
    }
    EXPECT_EQ(line->accessibleDescription(), line->toolTip());
}
