// SPDX-License-Identifier: MIT
#include "photo/ReadingJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <string>
#include <string_view>

#include "model/ColourTable.h"
#include "photo/PhotoReasons.h"

namespace photo {
namespace {

// Colour numbers start at 1 and the table at index 0, so colour must be at least 1; 0, a
// BandMark's default, would index far outside. The result points into the table's characters
// without copying them.
QLatin1StringView NameOf(int colour) {
    const std::string_view name = model::kColourNames[static_cast<std::size_t>(colour - 1)];
    return {name.data(), static_cast<qsizetype>(name.size())};
}

// Scales before rounding, so that the error stays within half a pixel of the photo: 10.3 at scale
// 2 gives 21, where rounding first would give 20.
QJsonArray PointJson(const Point& point, double scale) {
    return {std::round(point.x * scale), std::round(point.y * scale)};
}

QJsonObject MarkJson(const BandMark& mark, double scale) {
    QJsonObject json{{QStringLiteral("at"), PointJson(mark.centre, scale)},
                     {QStringLiteral("colour"), NameOf(mark.colour)}};
    // The key is left out when the reader does not hesitate, so its presence alone marks a band as
    // unsure.
    if (!mark.unsure.empty()) {
        QJsonArray unsure;
        for (const int colour : mark.unsure) unsure.append(NameOf(colour));
        json.insert(QStringLiteral("unsure"), unsure);
    }
    return json;
}

QJsonArray MarksJson(const std::vector<BandMark>& marks, double scale) {
    QJsonArray json;
    for (const BandMark& mark : marks) json.append(MarkJson(mark, scale));
    return json;
}

QJsonObject ProposalJson(const Proposal& proposal, double scale) {
    QJsonArray bands;
    for (const int colour : proposal.colours) {
        bands.append(NameOf(colour));
    }
    // Scores closer than the three decimals kept come out equal: 0.8764 and 0.8761 are both 0.876.
    return {{QStringLiteral("bands"), bands},
            {QStringLiteral("value_ohms"), OhmsNumber(proposal.value)},
            {QStringLiteral("tolerance"), QString::fromStdString(proposal.tolerance)},
            // Rounding keeps the order: a score never rises down the list.
            {QStringLiteral("score"), std::round(proposal.score * 1000) / 1000},
            {QStringLiteral("band_marks"), MarksJson(proposal.marks, scale)}};
}

}  // namespace

// Mantissa 47 with exponent -2 becomes "47e-2" and is rounded once, to 0.47; multiplying by a
// power of ten could round twice.
double OhmsNumber(model::Ohms value) {
    // Through the decimal text, so that the number is the one nearest the exact value.
    return std::stod(std::to_string(value.mantissa) + 'e' + std::to_string(value.exponent));
}

QByteArray ReadingJson(const QString& file, int width, int height, const PhotoReading& reading,
                       double scale) {
    QJsonObject answer{{QStringLiteral("file"), file},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height}};
    QJsonArray proposals;
    for (const Proposal& proposal : reading.proposals)
        proposals.append(ProposalJson(proposal, scale));
    answer.insert(QStringLiteral("proposals"), proposals);
    // Without proposals the answer ends here: it has a reason but no body, confidence, sure or
    // band_marks. The proposals key is there either way, as an empty array in this case.
    if (reading.proposals.empty()) {
        answer.insert(QStringLiteral("reason"), QString::fromStdString(reading.reason));
        // A code that ReasonCoded does not find is still written, just without its sentence.
        if (const ReasonText* text = ReasonCoded(reading.reason)) {
            answer.insert(QStringLiteral("reason_text"), UserSentence(text->reason));
        }
        return QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }
    QJsonArray body;
    for (const Point& corner : reading.body) body.append(PointJson(corner, scale));
    answer.insert(QStringLiteral("body"), body);
    answer.insert(QStringLiteral("confidence"), std::round(reading.confidence * 1000) / 1000);
    answer.insert(QStringLiteral("sure"), reading.sure);
    answer.insert(QStringLiteral("band_marks"), MarksJson(reading.bands, scale));
    // Compact output is a single line with no newline at its end; QJsonObject sorts its keys, so
    // the order of the inserts does not show.
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

}  // namespace photo
