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
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    // The label draws a plain text so: aligned and wrapped at words within its contents.
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    const auto fits = [&](const QString& shown) {
        return room.contains(metrics.boundingRect(room, flags, shown));
    };
    if (fits(text)) return text;
    const QList<qsizetype> starts = LineStarts(text, label.font(), room.width());
    for (qsizetype kept = starts.size() - 1; kept > 0; --kept) {
        const qsizetype cut = starts[kept];
        const QString shown = text.first(cut).trimmed() + u'\n' +
                              metrics.elidedText(text.sliced(cut), Qt::ElideRight, room.width());
        if (fits(shown)) return shown;
    }
    return metrics.elidedText(text, Qt::ElideRight, room.width());
}

QFont FontFitting(QFont font, const QString& text, int width, int smallestPixels) {
    while (font.pixelSize() > smallestPixels &&
           QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace ui
