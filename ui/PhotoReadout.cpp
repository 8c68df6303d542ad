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

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The reader's colour names, by colour number − 1.
constexpr std::array<QLatin1StringView, model::kColourCount> kReaderColourNames{
    "silver"_L1, "gold"_L1,  "black"_L1, "brown"_L1,  "red"_L1,  "orange"_L1,
    "yellow"_L1, "green"_L1, "blue"_L1,  "violet"_L1, "grey"_L1, "white"_L1,
};

// The colour number of a reader's colour name; 0 for any other value.
int ColourNamed(const QJsonValue& name) {
    const QString text = name.toString();
    for (std::size_t index = 0; index < kReaderColourNames.size(); ++index) {
        if (text == kReaderColourNames[index]) return static_cast<int>(index) + 1;
    }
    return model::kNoColour;
}

std::optional<QPointF> PointOf(const QJsonValue& value) {
    if (value.isArray()) {
        const QJsonArray pair = value.toArray();
        if (pair.size() == 2 && pair[0].isDouble() && pair[1].isDouble()) {
            return QPointF(pair[0].toDouble(), pair[1].toDouble());
        }
    } else if (value.isObject()) {
        const QJsonObject point = value.toObject();
        if (point["x"_L1].isDouble() && point["y"_L1].isDouble()) {
            return QPointF(point["x"_L1].toDouble(), point["y"_L1].toDouble());
        }
    }
    return std::nullopt;
}

// An outline of three points or more; empty where any point is not one.
QPolygonF PolygonOf(const QJsonValue& value) {
    QPolygonF polygon;
    for (const QJsonValue& corner : value.toArray()) {
        const auto point = PointOf(corner);
        if (!point) return {};
        polygon << *point;
    }
    return polygon.size() >= 3 ? polygon : QPolygonF();
}

// The band marks of a proposal: one per band in reading order, each with its own colour where
// the point names one, else the proposal's band of that place. None unless every point reads.
QList<BandMark> MarksOf(const QJsonArray& points, const PhotoProposal& proposal) {
    QList<BandMark> marks;
    for (qsizetype place = 0; place < points.size(); ++place) {
        const auto point = PointOf(points[place]);
        if (!point) return {};
        int colour = ColourNamed(points[place].toObject()["colour"_L1]);
        if (colour == model::kNoColour && place < proposal.bandCount) {
            colour = proposal.bands[static_cast<std::size_t>(place)];
        }
        if (colour == model::kNoColour) return {};
        marks.append({*point, colour});
    }
    return marks;
}

// «Коричневый, черный, красный, золотой — 1кОм 5%».
QString ProposalText(const PhotoProposal& proposal, const model::Nominal& nominal) {
    QStringList names;
    for (int place = 0; place < proposal.bandCount; ++place) {
        const std::string_view caption =
            model::Colour(proposal.bands[static_cast<std::size_t>(place)]).caption;
        const QString name = QString::fromUtf8(caption.data(), std::ssize(caption));
        names << (place == 0 ? name : name.toLower());
    }
    QString text = names.join(u", "_s) + u" — "_s + QString::fromStdString(nominal.result);
    if (nominal.tolerance) text += u' ' + QString::fromStdString(*nominal.tolerance);
    return text;
}

std::optional<PhotoProposal> ProposalOf(const QJsonObject& entry, const QJsonArray& sharedMarks,
                                        std::string_view decimalSeparator) {
    const QJsonArray names = entry["bands"_L1].toArray();
    PhotoProposal proposal;
    proposal.bandCount = static_cast<int>(names.size());
    if (!model::BandLayoutOf(proposal.bandCount)) return std::nullopt;
    for (int place = 0; place < proposal.bandCount; ++place) {
        const int colour = ColourNamed(names[place]);
        if (colour == model::kNoColour) return std::nullopt;
        proposal.bands[static_cast<std::size_t>(place)] = colour;
    }
    const auto& bands = proposal.bands;
    try {
        proposal.text = ProposalText(
            proposal, model::CalcNominal(bands[0], bands[1], bands[2], bands[3], bands[4],
                                         proposal.bandCount, decimalSeparator));
    } catch (const model::NoDigitsError&) {
        return std::nullopt;
    }
    const QJsonValue own = entry["bands_at"_L1];
    proposal.marks = MarksOf(own.isArray() ? own.toArray() : sharedMarks, proposal);
    return proposal;
}

}  // namespace

std::optional<PhotoReadout> ReadPhotoReadout(const QByteArray& json,
                                             std::string_view decimalSeparator) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject top = document.object();
    if (!top["proposals"_L1].isArray()) return std::nullopt;

    PhotoReadout readout;
    readout.size = QSize(top["width"_L1].toInt(), top["height"_L1].toInt());
    readout.reason = top["reason"_L1].toString();
    readout.body = PolygonOf(top["body"_L1]);
    const QJsonArray sharedMarks = top["bands_at"_L1].toArray();
    for (const QJsonValue& entry : top["proposals"_L1].toArray()) {
        if (auto proposal = ProposalOf(entry.toObject(), sharedMarks, decimalSeparator)) {
            readout.proposals.append(std::move(*proposal));
        }
    }
    return readout;
}

}  // namespace ui
