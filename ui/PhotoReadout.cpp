// SPDX-License-Identifier: MIT
#include "ui/PhotoReadout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "model/Nominal.h"
#include "ui/ModelWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The dialog shows five; the reader proposes no more.
constexpr qsizetype kMostProposals = 5;

// The colour number of a reader's colour name; 0 for any other value.
int ColourNamed(const QJsonValue& name) {
    const QString text = name.toString();
    for (std::size_t index = 0; index < model::kColourNames.size(); ++index) {
        const std::string_view known = model::kColourNames[index];
        if (text == QLatin1StringView(known.data(), static_cast<qsizetype>(known.size()))) {
            // Colour numbers start at 1, since 0 stands for no colour: the first name in the table
            // gives 1. The comparison is exact, capitals included.
            return static_cast<int>(index) + 1;
        }
    }
    return model::kNoColour;
}

// [120, 45.5] gives the point (120, 45.5); [120] and [120, "45"] give none. A value that is no
// array reads as an empty one and fails the size test.
std::optional<QPointF> PointOf(const QJsonValue& value) {
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) return std::nullopt;
    return QPointF(pair[0].toDouble(), pair[1].toDouble());
}

// An outline of three points or more; empty where any point is not one.
QPolygonF PolygonOf(const QJsonValue& value) {
    QPolygonF polygon;
    // A missing or wrongly typed outline reads as an empty array, so it ends as an empty polygon,
    // the same as an outline of two points.
    for (const QJsonValue& corner : value.toArray()) {
        const auto point = PointOf(corner);
        if (!point) return {};
        polygon << *point;
    }
    return polygon.size() >= 3 ? polygon : QPolygonF();
}

// None unless every entry has a point and a colour.
QList<BandMark> MarksOf(const QJsonArray& entries) {
    QList<BandMark> marks;
    for (const QJsonValue& entry : entries) {
        // An entry that is no object, or lacks the key, yields an undefined value here, which
        // PointOf refuses.
        const auto point = PointOf(entry["at"_L1]);
        const int colour = ColourNamed(entry["colour"_L1]);
        if (!point || colour == model::kNoColour) return {};
        marks.append({*point, colour});
    }
    return marks;
}

// «Коричневый, черный, красный, золотой — 1кОм 5%».
QString ProposalText(const PhotoProposal& proposal, const model::Nominal& nominal) {
    QStringList names;
    for (int place = 0; place < proposal.bandCount; ++place) {
        const QString name =
            ModelWord(model::Colour(proposal.bands[static_cast<std::size_t>(place)]).caption);
        // Only the first name keeps its capital, so that the list reads as one sentence.
        names << (place == 0 ? name : name.toLower());
    }
    QString text = names.join(u", "_s) + u" — "_s + ValueText(nominal.result);
    // Without a tolerance the text ends with the value.
    if (nominal.tolerance) text += u' ' + QString::fromStdString(*nominal.tolerance);
    return text;
}

// Turns one entry into a proposal the window can show, or into nothing. foundMarks are the marks
// of the whole photo, used when the entry brings none of its own.
std::optional<PhotoProposal> ProposalOf(const QJsonObject& entry, const QList<BandMark>& foundMarks,
                                        std::string_view decimalSeparator) {
    const QJsonArray names = entry["bands"_L1].toArray();
    PhotoProposal proposal;
    proposal.bandCount = static_cast<int>(names.size());
    // Asked before any colour is stored, so a count without a layout never reaches the loop, which
    // writes to the five places of bands by index.
    if (!model::BandLayoutOf(proposal.bandCount)) return std::nullopt;
    for (int place = 0; place < proposal.bandCount; ++place) {
        const int colour = ColourNamed(names[place]);
        if (colour == model::kNoColour) return std::nullopt;
        proposal.bands[static_cast<std::size_t>(place)] = colour;
    }
    const auto& bands = proposal.bands;
    try {
        // CalcNominal takes all five places whatever the count; those beyond it are still 0. With
        // four bands, bands[4] is passed as 0.
        proposal.text = ProposalText(
            proposal, model::CalcNominal(bands[0], bands[1], bands[2], bands[3], bands[4],
                                         proposal.bandCount, decimalSeparator));
    } catch (const model::NoDigitsError&) {
        // Caught here so that a reading with no digit costs only this proposal and not the whole
        // readout.
        return std::nullopt;
    }
    const QJsonValue own = entry["band_marks"_L1];
    // An array of its own counts even when it is empty or does not read: the proposal then has no
    // marks, and the shared ones do not step in.
    proposal.marks = own.isArray() ? MarksOf(own.toArray()) : foundMarks;
    return proposal;
}

}  // namespace

std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject top = document.object();
    // A missing list means this is no answer at all; an empty list is a valid answer that found
    // nothing.
    if (!top["proposals"_L1].isArray()) return std::nullopt;

    PhotoReadout readout;
    // A missing number reads as 0, which makes the size empty; PhotoView then takes the photo's
    // own.
    readout.size = QSize(top["width"_L1].toInt(), top["height"_L1].toInt());
    // Kept as the reader wrote it; PhotoDialog passes it through PhotoReaderWords when it shows
    // it.
    readout.reason = top["reason"_L1].toString();
    readout.body = PolygonOf(top["body"_L1]);
    const QList<BandMark> foundMarks = MarksOf(top["band_marks"_L1].toArray());
    for (const QJsonValue& entry : top["proposals"_L1].toArray()) {
        // The limit counts the proposals kept, not the entries read: if the first of six entries
        // is left out, the sixth still gets in. The reader's order is kept, so the first remains
        // the best.
        if (readout.proposals.size() == kMostProposals) break;
        if (auto proposal = ProposalOf(entry.toObject(), foundMarks, decimalSeparator)) {
            readout.proposals.append(std::move(*proposal));
        }
    }
    return readout;
}

}  // namespace ui
