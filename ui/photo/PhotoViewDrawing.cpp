// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoViewDrawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include "model/ColourTable.h"
#include "ui/widgets/PlatformColour.h"

namespace ui {

// Paints numbered discs and a two-tone arrow with the caller's painter, whose pen and brush stay
// changed afterwards. The disc's size comes from the painter's current font, so the font has to be
// set before BandNumberDisc is asked for the space and kept until DrawBandNumber has run, or the
// two discs differ.
QRectF BandNumberDisc(const QPainter& painter, QPointF centre) {
    const qreal radius = QFontMetricsF(painter.font()).height() * 0.6 + 1;
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void DrawBandNumber(QPainter& painter, QPointF centre, int number, int colour) {
    // Dereferenced without a test: `colour` must be a number that ColourOfNumber knows.
    const model::ColourCode& info = model::CodeOf(*model::ColourOfNumber(colour));
    const QRectF disc = BandNumberDisc(painter, centre);
    painter.setPen(QPen(ToQColor(ContrastingColour(info.background)), 1.5));
    painter.setBrush(ToQColor(info.background));
    painter.drawEllipse(disc);
    painter.setPen(ToQColor(info.font));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number));
}

void DrawReadingArrow(QPainter& painter, QPointF from, QPointF to) {
    const QLineF line(from, to);
    // A zero length has no direction to take a unit vector from.
    if (line.length() < 1) return;
    const QLineF back = QLineF(to, from).unitVector();
    const qreal head = 9;
    const QPointF along = (back.p2() - back.p1()) * head;
    // `along` turned a quarter and halved: an arrow to the right has along (-9, 0) and across (0,
    // -4.5), so the tip is 9 long and 9 wide.
    const QPointF across(-along.y() / 2, along.x() / 2);
    const QPolygonF tip({to, to + along + across, to + along - across});
    for (const auto& [colour, width] : {std::pair{Qt::black, 4.0}, std::pair{Qt::white, 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        // The shaft stops inside the head, so its round cap does not blunt the point.
        painter.drawLine(QLineF(from, to + along * 0.5));
        painter.drawPolygon(tip);
    }
}

}  // namespace ui
