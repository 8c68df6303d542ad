// SPDX-License-Identifier: MIT
#pragma once

// The photo reader's answer, read from the JSON object it prints: the photo's size, the
// readings it proposes, best first, why it proposes none, and where the resistor and its
// bands lie in the photo when it says so.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace ui {

// A band the reader found: its centre in the photo's pixels and its colour number.
struct BandMark {
    QPointF at;
    int colour = 0;
};

struct PhotoProposal {
    int bandCount = 0;
    std::array<int, 5> bands{};  // colour numbers by column, 0 beyond the band count
    // The colours in Russian, the value and the tolerance as «Показать!» writes them:
    // «Коричневый, черный, красный, золотой — 1кОм 5%».
    QString text;
    QList<BandMark> marks;  // empty when the reader gives no band positions
};

struct PhotoReadout {
    QSize size;                      // the photo as the reader saw it; empty when not given
    QList<PhotoProposal> proposals;  // best first, the ones the window can show
    QString reason;                  // why there are none
    QPolygonF body;                  // the resistor's outline; empty when not given
};

// Empty for text that is no JSON object with a list of proposals. Proposals whose bands the
// window cannot show (an unknown colour, a band count without a layout, no digit colour in a
// digit band) are left out. Positions are read from "body" ([[x, y], ...] at the top) and
// "bands_at" (one point per band in reading order, on a proposal or, for every proposal, at
// the top; a point is [x, y] or {"x": x, "y": y}, optionally with the band's "colour").
std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator);

}  // namespace ui
