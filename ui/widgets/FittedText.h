// SPDX-License-Identifier: MIT
#pragma once

// Texts and fonts fitted to the room a label has, so that a long text neither runs out of its
// label nor under a neighbour.

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace ui {

// The text as the word-wrapped label can show it whole within its contents; where it needs
// more lines than fit, the lines that fit, the last of them cut short with "…".
QString FittedText(const QLabel& label, const QString& text);
// The same for a text drawn in `font`, wrapped at words and aligned by `alignment`, within
// `room`.
QString FittedText(const QString& text, const QFont& font, QSize room,
                   Qt::Alignment alignment = Qt::AlignLeft);

// The font made smaller, a pixel at a time, until one line of `text` is at most `width` wide,
// but not below `smallestPixels`.
QFont FontFitting(QFont font, const QString& text, int width, int smallestPixels);

}  // namespace ui
