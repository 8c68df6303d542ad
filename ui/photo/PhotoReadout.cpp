// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoReadout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "model/BandLayout.h"
#include "model/BandReading.h"
#include "model/ColourTable.h"
#include "ui/text/ModelWording.h"
#include "ui/text/PhotoReaderWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The dialog shows five; the reader proposes no more.
constexpr qsizetype kMostProposals = 5;

// The colour number of a reader's colour name; 0 for any other value.
int ColourNamed(const QJsonValue& name) {
    // Anything but a JSON string turns into empty text here, so numbers, nulls and missing keys
    // need no check of their own.
    const QString text = name.toString();
    for (std::size_t index = 0; index < model::kColourNames.size(); ++index) {
        const std::string_view known = model::kColourNames[index];
        if (text == QLatin1StringView(known.data(), static_cast<qsizetype>(known.size()))) {
            // Colour numbers start at 1, so the name at index 0 is colour 1 and 0 stays free to
            // mean no colour.
            return static_cast<int>(index) + 1;
        }
    }
    return model::kNoColour;
}

std::optional<QPointF> PointOf(const QJsonValue& value) {
    // A value that is no array yields an empty one and fails the size check. Both parts must be
    // numbers: [3, 4] reads, ["3", 4] does not.
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) return std::nullopt;
    return QPointF(pair[0].toDouble(), pair[1].toDouble());
}

// An outline of three points or more; empty where any point is not one.
QPolygonF PolygonOf(const QJsonValue& value) {
    QPolygonF polygon;
    for (const QJsonValue& corner : value.toArray()) {
        const auto point = PointOf(corner);
        // One bad corner drops the whole outline, as leaving out just that corner would draw a
        // different shape.
        if (!point) return {};
        polygon << *point;
    }
    return polygon.size() >= 3 ? polygon : QPolygonF();
}

// The known colours of a doubt; none unless two are left.
QList<int> DoubtOf(const QJsonValue& value) {
    QList<int> colours;
    for (const QJsonValue& name : value.toArray()) {
        // Unknown names are skipped rather than failing the list, so three names with one unknown
        // still make a doubt of two.
        if (const int colour = ColourNamed(name); colour != model::kNoColour) colours << colour;
    }
    return colours.size() >= 2 ? colours : QList<int>();
}

// None unless there is one entry per band and every entry has a point and a colour.
QList<BandMark> MarksOf(const QJsonArray& entries, int bandCount) {
    // A missing list arrives as an empty one and ends here too, since a band count with a layout
    // is not zero.
    if (entries.size() != bandCount) return {};
    QList<BandMark> marks;
    for (const QJsonValue& entry : entries) {
        const auto point = PointOf(entry["at"_L1]);
        const int colour = ColourNamed(entry["colour"_L1]);
        // Marks are matched to bands by their index, so skipping a single entry would renumber the
        // ones after it.
        if (!point || colour == model::kNoColour) return {};
        marks.append({*point, colour, DoubtOf(entry["unsure"_L1])});
    }
    return marks;
}

// `foundMarks` stand in for a proposal without its own.
std::optional<PhotoProposal> ProposalOf(const QJsonObject& entry, const QJsonValue& foundMarks,
                                        std::string_view decimalSeparator) {
    const QJsonArray names = entry["bands"_L1].toArray();
    PhotoProposal proposal;
    proposal.bandCount = static_cast<int>(names.size());
    // Must come before the loop: bands has five slots, and this check is all that keeps the place
    // within them.
    if (!model::BandLayoutOf(proposal.bandCount)) return std::nullopt;
    for (int place = 0; place < proposal.bandCount; ++place) {
        const int colour = ColourNamed(names[place]);
        if (colour == model::kNoColour) return std::nullopt;
        proposal.bands[static_cast<std::size_t>(place)] = colour;
    }
    auto text = ProposalText(proposal.bandCount, proposal.bands, decimalSeparator);
    if (!text) return std::nullopt;
    proposal.text = std::move(*text);
    const QJsonValue own = entry["band_marks"_L1];
    // A proposal's own array wins even if it is empty or does not read, and the proposal then has
    // no marks. The found ones are used only where the key is missing or holds something other
    // than an array.
    proposal.marks = MarksOf((own.isArray() ? own : foundMarks).toArray(), proposal.bandCount);
    return proposal;
}

}  // namespace

std::optional<QString> ProposalText(int bandCount, const std::array<int, 5>& bands,
                                    std::string_view decimalSeparator) {
    // Checks the count itself as well, since it is also callable from outside with bands that
    // ProposalOf has not checked.
    const auto layout = model::BandLayoutOf(bandCount);
    if (!layout) return std::nullopt;
    const auto reading = model::ReadBands(bands, *layout);
    if (!reading) return std::nullopt;
    QStringList names;
    for (int place = 0; place < bandCount; ++place) {
        const QString name =
            ColourWord(*model::ColourOfNumber(bands[static_cast<std::size_t>(place)]));
        // Only the first name keeps its capital, so the row reads as one phrase.
        names << (place == 0 ? name : name.toLower());
    }
    QString text = names.join(u", "_s) + u" — "_s + ValueText(reading->Value(), decimalSeparator);
    // A reading without a tolerance ends the text at the value.
    if (reading->tolerance) text += u' ' + ToleranceWords(*reading->tolerance);
    return text;
}

std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Empty means the output could not be understood. An object with an empty list passes and
    // gives a readout without proposals, whose reason may say why.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject top = document.object();
    if (!top["proposals"_L1].isArray()) return std::nullopt;

    PhotoReadout readout;
    // Missing or non-numeric sizes become 0, which makes the size empty.
    readout.size = QSize(top["width"_L1].toInt(), top["height"_L1].toInt());
    readout.reason = PhotoReaderWords(top, "reason"_L1);
    readout.body = PolygonOf(top["body"_L1]);
    // Left unset when the key is missing, so that silence is not taken for a reader that distrusts
    // its proposal.
    if (top["sure"_L1].isBool()) readout.sure = top["sure"_L1].toBool();
    const QJsonArray entries = top["proposals"_L1].toArray();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        // Counts the proposals kept, not the entries seen: of seven entries with two unusable
        // ones, the other five are all shown.
        if (readout.proposals.size() == kMostProposals) break;
        // The marks at the top are the first proposal's.
        const QJsonValue found = index == 0 ? top["band_marks"_L1] : QJsonValue();
        // An entry that can't be shown is passed over and the order of the rest is kept. If it is
        // the first, the marks at the top go with it and are not handed to the next.
        if (auto proposal = ProposalOf(entries[index].toObject(), found, decimalSeparator)) {
            readout.proposals.append(std::move(*proposal));
        }
    }
    return readout;
}

}  // namespace ui
