// SPDX-License-Identifier: MIT
// The photo reader's JSON as the window reads it: what it shows, what it leaves out, and the
// optional positions of the resistor and its bands.

#include <gtest/gtest.h>

#include "ui/photo/PhotoReadout.h"

namespace {

// The tests hand JSON text straight to the parser and check what comes out, with no window, dialog
// or reader process involved. Read passes a comma as the decimal separator, so expected values
// such as 0,1% do not depend on the machine's locale. It returns an optional: without a value the
// text was no answer, and with one the unusable parts have been dropped one by one. Tests
// therefore assert the optional first and then look at proposals, marks, body and reason. Colours
// appear there as numbers: black is 3 and white 12, a digit plus 3.
std::optional<ui::PhotoReadout> Read(const char* json) { return ui::ReadPhotoReadout(json, ","); }

}  // namespace

TEST(PhotoReadoutTest, OnlyAnObjectWithAListOfProposalsIsAnAnswer) {
    // From the top: no text, no JSON, a list at the top level, an object without proposals,
    // proposals that are an object, and an object cut off before its closing brace.
    for (const char* json :
         {"", "not json", "[]", "{}", R"({"proposals": {}})", R"({"proposals": [] )"}) {
        EXPECT_FALSE(Read(json)) << json;
    }
    // An empty list is still an answer. It means that the reader worked and found nothing, which
    // must stay apart from output that cannot be understood.
    const auto none = Read(R"({"width": 64, "height": 48, "proposals": [], "reason": "no-colour",
                               "reason_text": "no colour"})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size, QSize(64, 48));
    EXPECT_TRUE(none->proposals.isEmpty());
    // A code the window knows takes the window's own wording; the reason_text sent along with it
    // is passed over.
    EXPECT_EQ(none->reason, "На снимке нет цвета");
}

// The dialog writes «Резистор не найден.» before the reason the reader found no reading for:
// each reason is a sentence of its own that does not say the same again.
TEST(PhotoReadoutTest, AReasonForNoReadingIsASentenceAfterResistorNotFound) {
    for (const char* code : {"too-small", "no-resistor", "no-bands", "no-colour"}) {
        // The code is put in for %1, so the four answers differ in nothing but the reason.
        const auto readout = Read(
            QStringLiteral(R"({"proposals": [], "reason": "%1"})").arg(code).toUtf8().constData());
        ASSERT_TRUE(readout) << code;
        ASSERT_FALSE(readout->reason.isEmpty()) << code;
        EXPECT_TRUE(readout->reason.front().isUpper()) << code;
        EXPECT_FALSE(readout->reason.contains(u"не найден")) << readout->reason.toStdString();
    }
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
    // An unknown code falls back to reason_text, and without that to an empty reason. The answer
    // itself still counts in each case.
    for (const auto& [json, reason] : cases) {
        const auto readout = Read(json);
        ASSERT_TRUE(readout) << json;
        EXPECT_EQ(readout->reason, reason) << json;
    }
}

TEST(PhotoReadoutTest, ProposalsTheWindowCannotShowAreLeftOut) {
    // Left out in turn are a capitalised name, two bands, six bands, a gold first digit and a
    // string in place of a list. The three good proposals keep their order.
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
    // Brown, black, red is 10 x 100 = 1000 Ohm. Three whites are 99 x 10^9 Ohm, and having no
    // tolerance band reads as 20%. Grey, blue, green, violet is 865 x 10^7 Ohm, thus 8650 MOhm.
    EXPECT_EQ(texts,
              (QStringList{"Коричневый, черный, красный, золотой — 1кОм 5%",
                           "Белый, белый, белый — 99000МОм 20%",
                           "Серый, голубой, зеленый, фиолетовый, фиолетовый — 8650МОм 0,1%"}));
    EXPECT_EQ(readout->proposals[2].bandCount, 5);
    // Digits 8, 6, 5, 7, 7 plus 3 each.
    EXPECT_EQ(readout->proposals[2].bands, (std::array<int, 5>{11, 9, 8, 10, 10}));
}

TEST(PhotoReadoutTest, PositionsAreOptionalAndTakenOnlyWhenWhole) {
    const auto readout = Read(R"({"body": [[0, 0], [10, 0], [10, 4], [0, 4]],
        "band_marks": [{"at": [1, 2], "colour": "red"}, {"at": [3, 2], "colour": "black"},
                       {"at": [5, 2], "colour": "red"}],
        "proposals": [
          {"bands": ["red", "black", "red"]},
          {"bands": ["brown", "black", "red"],
           "band_marks": [{"at": [2, 2], "colour": "brown"}, {"at": [4.5, 2], "colour": "black"},
                          {"at": [6, 2], "colour": "red"}]},
          {"bands": ["orange", "black", "red"]},
          {"bands": ["yellow", "black", "red"],
           "band_marks": [{"at": [2, 2], "colour": "yellow"}, {"at": [4, 2], "colour": "pink"},
                          {"at": [6, 2], "colour": "red"}]},
          {"bands": ["green", "black", "red"],
           "band_marks": [{"at": [2, "2"], "colour": "green"}, {"at": [4, 2], "colour": "black"},
                          {"at": [6, 2], "colour": "red"}]}]})");
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->body, QPolygonF({{0, 0}, {10, 0}, {10, 4}, {0, 4}}));
    // Bad marks cost a proposal its marks and not its place: all five are still listed, so the
    // indexes below match the JSON.
    ASSERT_EQ(readout->proposals.size(), 5);
    using Marks = std::vector<std::pair<QPointF, int>>;
    // Turns marks into plain pairs, which can be compared with a literal list in one go.
    const auto marks = [&](qsizetype proposal) {
        Marks found;
        for (const ui::BandMark& mark : readout->proposals[proposal].marks) {
            found.emplace_back(mark.at, mark.colour);
        }
        return found;
    };
    EXPECT_EQ(marks(0), (Marks{{{1, 2}, 5}, {{3, 2}, 3}, {{5, 2}, 5}}))
        << "the first proposal takes the ones at the top";
    EXPECT_EQ(marks(1), (Marks{{{2, 2}, 4}, {{4.5, 2}, 3}, {{6, 2}, 5}})) << "its own";
    EXPECT_TRUE(marks(2).empty()) << "the ones at the top are the first proposal's alone";
    EXPECT_TRUE(marks(3).empty()) << "an unknown colour drops them all";
    EXPECT_TRUE(marks(4).empty()) << "so does a point that is no pair of numbers";
    // The window reads five proposals at most, so this one comes alone.
    const auto fewer = Read(R"({"proposals": [{"bands": ["blue", "black", "red"],
        "band_marks": [{"at": [2, 2], "colour": "blue"}, {"at": [4, 2], "colour": "black"}]}]})");
    ASSERT_TRUE(fewer);
    // Two marks for three bands cannot be matched up, so none is kept.
    EXPECT_TRUE(fewer->proposals[0].marks.isEmpty()) << "and a count other than the bands'";

    const auto bare =
        Read(R"({"body": [[0, 0], [10, 0]], "proposals": [{"bands": ["brown", "black", "red"]}]})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->body.isEmpty()) << "two points outline nothing";
    EXPECT_TRUE(bare->proposals[0].marks.isEmpty());
    // Without width and height in the JSON the size stays empty, and the answer is accepted all
    // the same.
    EXPECT_TRUE(bare->size.isEmpty());
}

TEST(PhotoReadoutTest, DoubtsAndSurenessAreReadWhereGiven) {
    const auto readout = Read(R"({"sure": false, "confidence": 0.4, "proposals": [
        {"bands": ["brown", "red", "red"], "band_marks": [
          {"at": [1, 2], "colour": "brown", "unsure": ["brown", "red", "orange"]},
          {"at": [3, 2], "colour": "red", "unsure": ["red", "pink"]},
          {"at": [5, 2], "colour": "red", "unsure": "brown"}]}]})");
    ASSERT_TRUE(readout);
    ASSERT_EQ(readout->proposals.size(), 1);
    const QList<ui::BandMark>& marks = readout->proposals[0].marks;
    ASSERT_EQ(marks.size(), 3);
    // Brown, red and orange are 4, 5 and 6.
    EXPECT_EQ(marks[0].unsure, (QList<int>{4, 5, 6})) << "its own first, as given";
    // Pink is unknown and drops out, which leaves red alone, and a doubt needs two colours to
    // choose between.
    EXPECT_TRUE(marks[1].unsure.isEmpty()) << "one known colour is no doubt";
    EXPECT_TRUE(marks[2].unsure.isEmpty());
    EXPECT_EQ(readout->sure, false);

    // Sureness has three states: true, false and not given. A value that is no boolean counts as
    // not given, not as false.
    for (const auto& [json, sure] :
         {std::pair{R"({"sure": true, "proposals": []})", std::optional<bool>(true)},
          std::pair{R"({"sure": "yes", "proposals": []})", std::optional<bool>()},
          std::pair{R"({"proposals": []})", std::optional<bool>()}}) {
        EXPECT_EQ(Read(json)->sure, sure) << json;
    }
}
