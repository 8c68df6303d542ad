// SPDX-License-Identifier: MIT
// The answer's text: exact values as JSON numbers, the fields present with and without
// proposals, positions in the photo's own pixels.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "photo/PhotoReasons.h"
#include "photo/ReadingJson.h"

namespace {

// A value is a pair of digits and a power of ten: {47, -2} is 47 × 10⁻² = 0.47. The raw text is
// compared, not a parsed number, so that 1 × 10¹¹ has to be written out in full and not with an
// exponent.
TEST(ReadingJson, ValuesAreExactNumbers) {
    const struct {
        model::Ohms value;
        const char* text;
    } cases[] = {
        {{47, -2}, "0.47"},  {{47, 2}, "4700"},      {{1, 11}, "100000000000"},
        {{102, -2}, "1.02"}, {{499, 5}, "49900000"},
    };
    for (const auto& [value, text] : cases) {
        photo::PhotoReading reading;
        reading.proposals.push_back({{4, 3, 3, 2}, value, "5%", 0.5, {}});
        const QByteArray json = photo::ReadingJson(QStringLiteral("a.jpg"), 1, 1, reading, 1);
        EXPECT_TRUE(json.contains(QByteArray("\"value_ohms\":") + text)) << json.toStdString();
    }
}

// The last argument, 2, is the scale from the reading's coordinates to the photo's, so every
// expected position is twice the one put in: the corner (50, 10) comes out as (100, 20) and the
// mark (45, 15) as (90, 30). Colours go in as numbers counted from 1 and come out as names, here 2
// gold, 3 black, 4 brown and 5 red.
TEST(ReadingJson, ProposalsWithWhereTheBandsLie) {
    photo::PhotoReading reading;
    // The third mark alone has a list of colours it might be; the others leave theirs empty.
    const std::vector<photo::BandMark> marks{
        {{15, 15}, 4, {}}, {{25, 15}, 3, {}}, {{35, 15}, 5, {5, 4}}, {{45, 15}, 2, {}}};
    reading.proposals.push_back({{4, 3, 5, 2}, {10, 2}, "5%", 0.8125, marks});
    reading.proposals.push_back({{5, 5, 2},
                                 {22, -1},
                                 "20%",
                                 0.1,
                                 {{{45, 15}, 5, {}}, {{35, 15}, 5, {}}, {{25, 15}, 2, {}}}});
    reading.body = {{{10, 10}, {50, 10}, {50, 20}, {10, 20}}};
    reading.bands = marks;
    reading.confidence = 0.8625;
    reading.sure = true;
    const QJsonObject answer =
        QJsonDocument::fromJson(
            photo::ReadingJson(QStringLiteral("фото 1.jpg"), 640, 480, reading, 2))
            .object();
    EXPECT_EQ(answer[QStringLiteral("file")].toString(), QStringLiteral("фото 1.jpg"));
    EXPECT_EQ(answer[QStringLiteral("width")].toInt(), 640);
    EXPECT_EQ(answer[QStringLiteral("height")].toInt(), 480);
    EXPECT_FALSE(answer.contains(QStringLiteral("reason")));
    const QJsonArray proposals = answer[QStringLiteral("proposals")].toArray();
    ASSERT_EQ(proposals.size(), 2);
    const QJsonObject first = proposals[0].toObject();
    EXPECT_EQ(first[QStringLiteral("bands")].toArray(),
              QJsonArray({QStringLiteral("brown"), QStringLiteral("black"), QStringLiteral("red"),
                          QStringLiteral("gold")}));
    EXPECT_EQ(first[QStringLiteral("value_ohms")].toDouble(), 1000);
    EXPECT_EQ(first[QStringLiteral("tolerance")].toString(), QStringLiteral("5%"));
    // Scores and confidences are rounded to three decimals: 0.8125 becomes 0.813, and 0.8625 below
    // becomes 0.863.
    EXPECT_EQ(first[QStringLiteral("score")].toDouble(), 0.813);
    EXPECT_EQ(proposals[1].toObject()[QStringLiteral("tolerance")].toString(),
              QStringLiteral("20%"));
    EXPECT_EQ(answer[QStringLiteral("body")].toArray()[1].toArray(), QJsonArray({100, 20}));
    const QJsonObject mark = answer[QStringLiteral("band_marks")].toArray()[3].toObject();
    EXPECT_EQ(mark[QStringLiteral("at")].toArray(), QJsonArray({90, 30}));
    EXPECT_EQ(mark[QStringLiteral("colour")].toString(), QStringLiteral("gold"));
    // The field is left out, not written as an empty array, when a mark has no alternatives. The
    // third mark has it, with the colours in the order given: 5 and 4 become red and brown.
    EXPECT_FALSE(mark.contains(QStringLiteral("unsure")));
    EXPECT_EQ(answer[QStringLiteral("band_marks")].toArray(),
              first[QStringLiteral("band_marks")].toArray());
    EXPECT_EQ(first[QStringLiteral("band_marks")].toArray()[2].toObject()[QStringLiteral("unsure")],
              QJsonArray({QStringLiteral("red"), QStringLiteral("brown")}));
    // The second proposal reads the resistor from the other end with three bands, so its marks
    // must keep their own order, beginning at the right, and not follow the marks of the reading.
    const QJsonArray second = proposals[1].toObject()[QStringLiteral("band_marks")].toArray();
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0].toObject()[QStringLiteral("at")].toArray(), QJsonArray({90, 30}));
    EXPECT_EQ(answer[QStringLiteral("confidence")].toDouble(), 0.863);
    EXPECT_TRUE(answer[QStringLiteral("sure")].toBool());
}

// With no proposal the answer carries the reason twice, as a code for programs and as the sentence
// for users, which must be the one UserSentence gives for the same reason. The body was never set,
// so its field has to be absent.
TEST(ReadingJson, AReasonWhenThereIsNoProposal) {
    photo::PhotoReading reading;
    reading.reason = "no-resistor";
    const QJsonObject answer =
        QJsonDocument::fromJson(photo::ReadingJson(QStringLiteral("a.png"), 3, 2, reading, 1))
            .object();
    EXPECT_TRUE(answer[QStringLiteral("proposals")].toArray().isEmpty());
    EXPECT_EQ(answer[QStringLiteral("reason")].toString(), QStringLiteral("no-resistor"));
    EXPECT_EQ(answer[QStringLiteral("reason_text")].toString(),
              photo::UserSentence(photo::Reason::NoResistor));
    EXPECT_FALSE(answer.contains(QStringLiteral("body")));
}

}  // namespace
