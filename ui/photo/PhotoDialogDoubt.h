// SPDX-License-Identifier: MIT
#pragma once

// What the photo dialog asks about the bands the reader is unsure of.

#include <QList>
#include <QString>

#include "ui/photo/PhotoReadout.h"

namespace ui {

// «Не уверен: полоса 2 — красный или коричневый?», one clause per unsure band, numbered in
// reading order; empty when no band is unsure.
QString DoubtQuestion(const QList<BandMark>& marks);

}  // namespace ui
