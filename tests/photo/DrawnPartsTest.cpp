// SPDX-License-Identifier: MIT
// Parts the rig has none of, drawn: five bands with 1 % tolerance, silver and gold
// multipliers, three bands, beige and light blue bodies, on white, dark and coloured
// backgrounds, at several angles and under a warm light. The first proposal must be the drawn
// bands on a beige body; on a light blue one, whose colour tells less about the light, one of
// the first two.

#include <gtest/gtest.h>

#include <string>

#include "DrawnResistor.h"
#include "model/ColourTable.h"
#include "photo/PhotoReader.h"

namespace {

// The ranks (from 0) at which the proposals carry the bands; past the end when none does.
std::size_t RankOf(const photo::PhotoReading& reading, const std::vector<int>& colours) {
    std::size_t rank = 0;
    while (rank < reading.proposals.size() && reading.proposals[rank].colours != colours) ++rank;
    return rank;
}

std::string Names(const std::vector<int>& colours) {
    std::string names;
    for (const int colour : colours) {
        if (!names.empty()) names += ' ';
        names += model::kColourNames[static_cast<std::size_t>(colour - 1)];
    }
    return names;
}

TEST(DrawnParts, ReadsTheDrawnBands) {
    enum : int {
        kSilver = 1,
        kGold,
        kBlack,
        kBrown,
        kRed,
        kOrange,
        kYellow,
        kGreen,
        kBlue,
        kViolet,
        kGrey,
        kWhite
    };
    const std::vector<std::vector<int>> parts{
        {kYellow, kViolet, kSilver, kGold},           // 0,47 Ом 5%
        {kBlue, kGrey, kRed, kGold},                  // 6,8 кОм 5%
        {kWhite, kBlack, kOrange, kSilver},           // 90 кОм 10%
        {kBrown, kBlack, kBlack, kBrown, kBrown},     // 1 кОм 1%
        {kRed, kRed, kBlack, kBlack, kBrown},         // 220 Ом 1%
        {kOrange, kOrange, kBlack, kSilver, kBrown},  // 3,3 Ом 1%
        {kGreen, kBrown, kRed, kRed, kGreen},         // 51,2 кОм 0,5%
        {kRed, kRed, kOrange},                        // 22 кОм 20%
    };
    const struct {
        const char* name;
        cv::Scalar background, light;
    } scenes[] = {
        {"white table", {235, 235, 235}, {1, 1, 1}},
        {"black mat", {35, 35, 35}, {1, 1, 1}},
        {"green mat", {110, 150, 100}, {1, 1, 1}},
        {"white table, warm light", {235, 235, 235}, {0.75, 0.95, 1.15}},
    };
    for (const auto& [scene, background, light] : scenes) {
        for (const std::vector<int>& part : parts) {
            for (const auto& [body, lowestRank] :
                 {std::pair(kBeigeBody, 0U), std::pair(kLightBlueBody, 1U)}) {
                for (const double degrees : {0.0, 37.0, 90.0}) {
                    cv::Mat photo;
                    cv::multiply(DrawnResistor(part, degrees, background, body), light, photo);
                    const photo::PhotoReading reading = photo::ReadPhoto(photo);
                    ASSERT_FALSE(reading.proposals.empty()) << scene << ": " << reading.reason;
                    EXPECT_LE(RankOf(reading, part), lowestRank)
                        << Names(part) << " read as " << Names(reading.proposals.front().colours)
                        << ": " << scene << ", body " << body << ", " << degrees << "°";
                }
            }
        }
    }
}

}  // namespace
