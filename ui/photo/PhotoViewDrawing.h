// SPDX-License-Identifier: MIT
#pragma once

// What the photo views draw over a resistor: band numbers in their reading order and an arrow
// that shows that order, both legible on any photo.

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui {

// The band's number in a disc of the band's colour, centred on `centre`.
void DrawBandNumber(QPainter& painter, QPointF centre, int number, int colour);

// An arrow from `from` to `to`, a light line on a dark one.
void DrawReadingArrow(QPainter& painter, QPointF from, QPointF to);

// The disc DrawBandNumber fills around `centre` in the painter's font.
QRectF BandNumberDisc(const QPainter& painter, QPointF centre);

}  // namespace ui
