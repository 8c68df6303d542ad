// SPDX-License-Identifier: MIT
// The photo reader's JSON as the window reads it: what it shows, what it leaves out, and the
// optional positions of the resistor and its bands.

#include <gtest/gtest.h>

#include "ui/PhotoReadout.h"

namespace {

std::optional<ui::PhotoReadout> Read(const char* json) { return ui::ReadPhotoReadout(json, ","); }

}  // namespace

TEST(PhotoReadoutTest, OnlyAnObjectWithAListOfProposalsIsAnAnswer) {
    for (const char* json :
         {"", "not json", "[]", "{}", R"({"proposals": {}})", R"({"proposals": [] )"}) {
        EXPECT_FALSE(Read(json)) << json;
    }
    const auto none = Read(R"({"width": 64, "height": 48, "proposals": [], "reason": "no-colour",
                               "reason_text": "no colour"})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size, QSize(64, 48));
    EXPECT_TRUE(none->proposals.isEmpty());
    EXPECT_EQ(none->reason, "на снимке нет цвета");
}

TEST(PhotoReadoutTest, AReasonTheWindowDoesNotKnowIsTheReadersOwnSentence) {
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"proposals": [], "reason": "new-code", "reason_text": "Размыто"})", "Размыто"},
        {R"({"proposals": [], "reason": "new-code"})", ""},
        {R"({"proposals": []})", ""},
    };
    for (const auto& [json, reason] : cases) {
        const auto readout = Read(json);
        ASSERT_TRUE(readout) << json;
        EXPECT_EQ(readout->reason, reason) << json;
    }
}

TEST(PhotoReadoutTest, ProposalsTheWindowCannotShowAreLeftOut) {
    const auto readout = Read(R"({"proposals": [
        {"bands": ["brown", "black", "red", "gold"]},
        {"bands": ["Brown", "black", "red", "gold"]},
        {"bands": ["brown", "black"]},
        {"bands": ["brown", "black", "red", "gold", "brown", "brown"]},
        {"bands": ["gold", "silver", "red", "gold"]},
        {"bands": "brown black red"},
        {"bands": ["white", "white", "white"]},
        {"bands": ["grey", "blue", "green", "violet", "violet"]}]})");
    ASSERT_TRUE(readout);
    QStringList texts;
    for (const ui::PhotoProposal& proposal : readout->proposals) texts << proposal.text;
    EXPECT_EQ(texts,
              (QStringList{"Коричневый, черный, красный, золотой — 1кОм 5%",
                           "Белый, белый, белый — 99000МОм 20%",
                           "Серый, голубой, зеленый, фиолетовый, фиолетовый — 8650МОм 0,1%"}));
    EXPECT_EQ(readout->proposals[2].bandCount, 5);
    EXPECT_EQ(readout->proposals[2].bands, (std::array<int, 5>{11, 9, 8, 10, 10}));
}

TEST(PhotoReadoutTest, PositionsAreOptionalAndTakenOnlyWhenWhole) {
    const auto readout = Read(R"({"body": [[0, 0], [10, 0], [10, 4], [0, 4]],
        "band_marks": [{"at": [1, 2], "colour": "red"}, {"at": [3, 2], "colour": "black"}],
        "proposals": [
          {"bands": ["brown", "black", "red"],
           "band_marks": [{"at": [2, 2], "colour": "brown"}, {"at": [4.5, 2], "colour": "black"}]},
          {"bands": ["orange", "black", "red"]},
          {"bands": ["yellow", "black", "red"],
           "band_marks": [{"at": [2, 2], "colour": "yellow"}, {"at": [4, 2], "colour": "pink"}]},
          {"bands": ["green", "black", "red"], "band_marks": [{"at": [2, "2"], "colour": "green"}]}]})");
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->body, QPolygonF({{0, 0}, {10, 0}, {10, 4}, {0, 4}}));
    ASSERT_EQ(readout->proposals.size(), 4);
    using Marks = std::vector<std::pair<QPointF, int>>;
    const auto marks = [&](qsizetype proposal) {
        Marks found;
        for (const ui::BandMark& mark : readout->proposals[proposal].marks) {
            found.emplace_back(mark.at, mark.colour);
        }
        return found;
    };
    EXPECT_EQ(marks(0), (Marks{{{2, 2}, 4}, {{4.5, 2}, 3}})) << "its own";
    EXPECT_EQ(marks(1), (Marks{{{1, 2}, 5}, {{3, 2}, 3}})) << "the ones found for all";
    EXPECT_TRUE(marks(2).empty()) << "an unknown colour drops them all";
    EXPECT_TRUE(marks(3).empty()) << "so does a point that is no pair of numbers";

    const auto bare =
        Read(R"({"body": [[0, 0], [10, 0]], "proposals": [{"bands": ["brown", "black", "red"]}]})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->body.isEmpty()) << "two points outline nothing";
    EXPECT_TRUE(bare->proposals[0].marks.isEmpty());
    EXPECT_TRUE(bare->size.isEmpty());
}
