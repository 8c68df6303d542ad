// SPDX-License-Identifier: MIT
#include "ui/widgets/FittedText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QTextLayout>
#include <QTextOption>

namespace ui {

namespace {

// Where each line of the text starts when it is wrapped at words to `width`.
QList<qsizetype> LineStarts(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    QList<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

}  // namespace

QString FittedText(const QLabel& label, const QString& text) {
    // The label draws a plain text so: aligned and wrapped at words within its contents.
    return FittedText(text, label.font(), label.contentsRect().size(), label.alignment());
}

QString FittedText(const QString& text, const QFont& font, QSize size, Qt::Alignment alignment) {
    const QRect room(QPoint(0, 0), size);
    const QFontMetrics metrics(font);
    const int flags = static_cast<int>(alignment) | Qt::TextWordWrap;
    const auto fits = [&](const QString& shown) {
        return room.contains(metrics.boundingRect(room, flags, shown));
    };
    if (fits(text)) return text;
    const QList<qsizetype> starts = LineStarts(text, font, room.width());
    // The lines kept whole, then the rest cut short on one line: the more lines, the taller,
    // so the most that fit are found by halving.
    const auto keeping = [&](qsizetype kept) {
        const qsizetype cut = starts[kept];
        return text.first(cut).trimmed() + u'\n' +
               metrics.elidedText(text.sliced(cut), Qt::ElideRight, room.width());
    };
    qsizetype fitting = 0, tooMany = starts.size();
    while (tooMany - fitting > 1) {
        const qsizetype kept = (fitting + tooMany) / 2;
        (fits(keeping(kept)) ? fitting : tooMany) = kept;
    }
    return fitting > 0 ? keeping(fitting) : metrics.elidedText(text, Qt::ElideRight, room.width());
}

QFont FontFitting(QFont font, const QString& text, int width, int smallestPixels) {
    while (font.pixelSize() > smallestPixels &&
           QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace ui
