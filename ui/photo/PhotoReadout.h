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
    // The colours the reader hesitates between, its own first; empty when it is sure.
    QList<int> unsure;
};

struct PhotoProposal {
    int bandCount = 0;
    std::array<int, 5> bands{};  // colour numbers by column, 0 beyond the band count
    // The colours in Russian, the value and the tolerance as «Показать!» writes them:
    // «Коричневый, черный, красный, золотой — 1кОм 5%».
    QString text;
    QList<BandMark> marks;  // one per band in reading order; empty when not given
};

struct PhotoReadout {
    QSize size;                      // the photo as the reader saw it; empty when not given
    QList<PhotoProposal> proposals;  // best first, the ones the window can show
    QString reason;                  // why there are none, in the window's language
    QPolygonF body;                  // the resistor's outline; empty when not given
    std::optional<bool> sure;        // whether the reader trusts its first proposal
};

// The row text of a reading, «Коричневый, черный, красный, золотой — 1кОм 5%»; empty where no
// digit band holds a digit.
std::optional<QString> ProposalText(int bandCount, const std::array<int, 5>& bands,
                                    std::string_view decimalSeparator);

// Empty for text that is no JSON object with a list of proposals. The reason's code is worded
// by PhotoReaderWords. Proposals whose bands the
// window cannot show (an unknown colour, a band count without a layout, no digit colour in a
// digit band) are left out. Positions are optional: "body" at the top is the outline,
// [[x, y], ...]; a proposal's "band_marks" are its bands, [{"at": [x, y], "colour": "brown",
// "unsure": ["brown", "red"]}, ...], "unsure" only where the reader hesitates; the first
// proposal without its own takes the "band_marks" at the top. A list with any entry that does
// not read, or with another count than the bands, is left out whole; so are unknown colours in
// "unsure", and a doubt with fewer than two colours left. "sure" at the top is optional.
std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator);

}  // namespace ui
