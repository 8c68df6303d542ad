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
    QString reason;                  // why there are none, in the window's language
    QPolygonF body;                  // the resistor's outline; empty when not given
};

// Empty for text that is no JSON object with a list of proposals. The reason's code is worded
// by PhotoReaderWords. Proposals whose bands the
// window cannot show (an unknown colour, a band count without a layout, no digit colour in a
// digit band) are left out. Positions are optional: "body" at the top is the outline,
// [[x, y], ...]; "band_marks" at the top are the bands found, [{"at": [x, y], "colour":
// "brown"}, ...], and a proposal's own "band_marks" take their place for it. A list with any
// entry that does not read is left out whole.
std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator);

}  // namespace ui
