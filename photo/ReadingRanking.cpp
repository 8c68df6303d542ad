// SPDX-License-Identifier: MIT
#include "photo/ReadingRanking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

#include "model/BandLayout.h"
#include "model/BandReading.h"
#include "model/ColourNumbers.h"
#include "model/Tolerance.h"
#include "model/ValueCheck.h"
#include "photo/ColourModel.h"

namespace photo {
namespace {

constexpr std::size_t kPool = 6;          // the clearest bands considered at all
constexpr std::size_t kColoursTried = 3;  // per band, the likeliest colours
constexpr double kCertain = 0.5;          // of the clearest band's prominence: surely a band
constexpr double kLeftOutCost = 1.0 / 8;  // nats per ΔE of prominence of a band left out
constexpr double kRareMultiplier = -4.0;  // 100 MΩ and more: violet, grey and white multipliers
constexpr double kHighValue = -2.0;       // above 10 MΩ
constexpr double kWideGap = 1.25;         // the gap before the tolerance band is wider
constexpr double kGapSlope = 5;           // nats per log of the end gaps' ratio
constexpr double kGapEvidence = 1.1;      // nats at most for the gaps at the ends

// The three shares add up to 1. The default stands for five bands, as BandChoices lets through
// only 3 to 5.
double BandCountPrior(int count) {
    switch (count) {
        case 3:
            return std::log(0.15);
        case 4:
            return std::log(0.55);
        default:
            return std::log(0.30);
    }
}

// Parts above 10 MΩ are rare, of 100 MΩ and more rarer still: a reading that needs one, read
// the other way, is mostly an ordinary value read from the wrong end.
double ValuePrior(const std::array<int, 5>& colours, const model::BandLayout& layout) {
    const model::Ohms value = model::ReadBands(colours, layout)->Value();
    const double ohms = static_cast<double>(value.mantissa) * std::pow(10.0, value.exponent);
    if (ohms >= 1e8) return kRareMultiplier;
    return ohms > 1e7 ? kHighValue : 0;
}

// Four-band parts are mostly 5% or 10% (carbon film), five-band parts mostly 1% or 2% (metal
// film); finer tolerances are rarer still.
double TolerancePrior(int colour, int bandCount) {
    constexpr int kSilver = 1, kGold = 2, kBrown = 4, kRed = 5;
    const bool wide = colour == kSilver || colour == kGold;
    const bool precise = colour == kBrown || colour == kRed;
    // The expected tolerances cost nothing and the others are weighed against them: brown on four
    // bands adds log 0.25, about -1.39, and gold on five adds log 0.4, about -0.92.
    if (bandCount == 4) return wide ? 0 : std::log(precise ? 0.25 : 0.1);
    return precise ? 0 : std::log(wide ? 0.4 : 0.3);
}

// Positive when the widest gap lies before the last band, negative when after the first. On
// five bands the gaps are narrow and nearly even: there a slightly wider last gap counts too,
// graded, and capped as a missed band widens a gap as well.
double GapEvidence(const std::vector<double>& positions) {
    if (positions.size() < 4) return 0;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        gaps.push_back(std::abs(positions[i] - positions[i - 1]));
    }
    const double first = gaps.front(), last = gaps.back();
    const double inner = *std::max_element(gaps.begin() + 1, gaps.end() - 1);
    if (last > kWideGap * std::max(first, inner)) return kGapEvidence;
    if (first > kWideGap * std::max(last, inner)) return -kGapEvidence;
    if (positions.size() < 5 || first <= 0 || last <= 0) return 0;
    return std::clamp(kGapSlope * std::log(last / first), -kGapEvidence, kGapEvidence);
}

struct Choice {
    std::vector<std::size_t> bands;  // reading order
    double logOdds;                  // of the choice of bands and their order
};

// Every set of 3..5 pool bands holding all certain ones, in both orders.
std::vector<Choice> BandChoices(const BandSearch& search) {
    std::vector<std::size_t> order(search.bands.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return search.bands[a].prominence > search.bands[b].prominence;
    });
    if (order.size() > kPool) order.resize(kPool);
    // Needs at least one band, which RankReadings ensures by returning early below three.
    const double clearest = search.bands[order.front()].prominence;

    std::vector<Choice> choices;
    // Bit i of subset stands for order[i]. A full pool of six gives 64 subsets, which keeps the
    // exhaustive search small.
    const unsigned subsets = 1U << order.size();
    for (unsigned subset = 1; subset < subsets; ++subset) {
        std::vector<std::size_t> chosen;
        double leftOut = 0;
        bool certainLeftOut = false;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double prominence = search.bands[order[i]].prominence;
            if ((subset >> i) & 1U) {
                chosen.push_back(order[i]);
            } else {
                // Only pool bands are charged; those cut by kPool add the same nothing to every
                // subset.
                leftOut += prominence;
                // With a clearest prominence of 20, a subset missing any pool band of 10 or more
                // is dropped.
                certainLeftOut = certainLeftOut || prominence >= kCertain * clearest;
            }
        }
        if (certainLeftOut || chosen.size() < 3 || chosen.size() > 5) continue;
        // The pool is ordered by prominence. Sorting the indices restores the order of
        // search.bands, which the gaps and both reading directions take as the order along the
        // body.
        std::sort(chosen.begin(), chosen.end());
        std::vector<double> positions;
        for (std::size_t band : chosen) positions.push_back(search.bands[band].position);
        const double base =
            BandCountPrior(static_cast<int>(chosen.size())) - kLeftOutCost * leftOut;
        const double gaps = GapEvidence(positions);
        choices.push_back({chosen, base + gaps});
        std::reverse(chosen.begin(), chosen.end());
        // Reversing the bands moves a wide last gap to the front, so the evidence changes sign. A
        // clear gap thus sets the two directions 2.2 nats apart, a factor of about 9.
        choices.push_back({chosen, base - gaps});
    }
    return choices;
}

// Colour slots past the number of bands stay 0. The log odds are not normalised and mean something
// only against other candidates of the same search.
struct Candidate {
    std::array<int, 5> colours{};
    std::vector<std::size_t> bands;
    double logOdds;
};

// Bands read as one colour should look alike, bands read as paints far apart should differ.
double PairEvidence(const std::vector<std::size_t>& bands, const std::array<int, 5>& colours,
                    const std::vector<cv::Vec3f>& looks, const ReaderTuning& tuning) {
    constexpr double kDifferentShare = 0.35;  // of the paints' difference, the least expected
    double evidence = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const double seen = LookDifference(looks[bands[i]], looks[bands[j]], tuning);
            const double expected =
                colours[i] == colours[j]
                    ? 0
                    : kDifferentShare * PaintDifference(colours[i], colours[j], tuning);
            const double miss = colours[i] == colours[j] ? seen : std::max(0.0, expected - seen);
            evidence -=
                0.5 * tuning.pairWeight * (miss / tuning.pairSpread) * (miss / tuning.pairSpread);
        }
    }
    return evidence;
}

double LogSumExp(const std::vector<double>& values) {
    const double top = *std::max_element(values.begin(), values.end());
    double sum = 0;
    for (const double value : values) sum += std::exp(value - top);
    return top + std::log(sum);
}

// The likeliest colours of each band, under any of the guesses, tried in every combination a
// part could carry; each combination weighed under all guesses together.
void AddReadings(const Choice& choice, const std::vector<CameraGuess>& guesses,
                 const ReaderTuning& tuning, std::vector<Candidate>& out) {
    const std::size_t count = choice.bands.size();
    const int bandCount = static_cast<int>(count);
    const model::BandLayout layout = *model::BandLayoutOf(bandCount);
    std::vector<std::array<int, kColoursTried>> tried(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::array<double, model::kColourCount> best;
        best.fill(-1e300);
        for (const CameraGuess& guess : guesses) {
            for (std::size_t c = 0; c < best.size(); ++c) {
                best[c] = std::max(best[c], guess.bands[choice.bands[i]][c]);
            }
        }
        std::array<int, model::kColourCount> colours;
        std::iota(colours.begin(), colours.end(), 1);
        std::partial_sort(colours.begin(), colours.begin() + kColoursTried, colours.end(),
                          [&](int a, int b) {
                              return best[static_cast<std::size_t>(a - 1)] >
                                     best[static_cast<std::size_t>(b - 1)];
                          });
        std::copy_n(colours.begin(), kColoursTried, tried[i].begin());
    }
    // Under each guess, the bands left out are some colour or other.
    std::vector<double> base;
    for (const CameraGuess& guess : guesses) {
        double logOdds = guess.logPrior;
        for (std::size_t band = 0; band < guess.bands.size(); ++band) {
            if (std::find(choice.bands.begin(), choice.bands.end(), band) == choice.bands.end()) {
                logOdds += guess.anyColour[band];
            }
        }
        base.push_back(logOdds);
    }
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < count; ++i) combinations *= kColoursTried;
    std::vector<double> underGuess(guesses.size());
    for (std::size_t combination = 0; combination < combinations; ++combination) {
        std::array<int, 5> colours{};
        std::size_t rest = combination;
        for (std::size_t i = 0; i < count; ++i) {
            colours[i] = tried[i][rest % kColoursTried];
            rest /= kColoursTried;
        }
        const model::Plausibility plausibility =
            model::PlausibilityOf(model::ColoursOfNumbers(colours), layout);
        if (!plausibility.readable) continue;
        double logOdds = choice.logOdds;
        if (!plausibility.standard) logOdds += tuning.nonStandard;
        logOdds += ValuePrior(colours, layout);
        if (layout.toleranceBand) {
            logOdds += TolerancePrior(colours[static_cast<std::size_t>(*layout.toleranceBand - 1)],
                                      bandCount);
        }
        for (std::size_t g = 0; g < guesses.size(); ++g) {
            underGuess[g] = base[g];
            for (std::size_t i = 0; i < count; ++i) {
                underGuess[g] +=
                    guesses[g].bands[choice.bands[i]][static_cast<std::size_t>(colours[i] - 1)];
            }
        }
        logOdds += LogSumExp(underGuess) +
                   PairEvidence(choice.bands, colours, guesses.front().balanced, tuning);
        out.push_back({colours, choice.bands, logOdds});
    }
}

Proposal ProposalOf(const Candidate& candidate, std::size_t count, double score) {
    const auto& c = candidate.colours;
    const int bandCount = static_cast<int>(count);
    Proposal proposal;
    proposal.colours.assign(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(count));
    // Every band of a candidate holds a colour, so its reading has digits and a tolerance.
    const model::BandReading reading = *model::ReadBands(c, *model::BandLayoutOf(bandCount));
    proposal.value = reading.Value();
    proposal.tolerance =
        model::ToleranceText(reading.tolerance.value_or(model::kUnmarkedTolerance));
    proposal.score = score;
    return proposal;
}

// Per band of the candidate: empty when its colour holds most of the odds of the readings of
// the same bands, else that colour and its likeliest rival.
std::vector<std::vector<int>> Unsure(const Candidate& candidate,
                                     const std::vector<Candidate>& candidates, double best,
                                     double unsureShare) {
    const std::size_t count = candidate.bands.size();
    std::vector<std::array<double, model::kColourCount>> odds(count);
    for (const Candidate& other : candidates) {
        if (other.bands != candidate.bands) continue;
        const double weight = std::exp(other.logOdds - best);
        for (std::size_t i = 0; i < count; ++i) {
            odds[i][static_cast<std::size_t>(other.colours[i] - 1)] += weight;
        }
    }
    std::vector<std::vector<int>> unsure(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto own = static_cast<std::size_t>(candidate.colours[i] - 1);
        double total = 0, rival = -1;
        std::size_t rivalColour = own;
        for (std::size_t c = 0; c < odds[i].size(); ++c) {
            total += odds[i][c];
            if (c != own && odds[i][c] > rival) rival = odds[i][c], rivalColour = c;
        }
        if (rivalColour != own && odds[i][own] < unsureShare * total) {
            unsure[i] = {candidate.colours[i], static_cast<int>(rivalColour + 1)};
        }
    }
    return unsure;
}

}  // namespace

Ranking RankReadings(const BandSearch& search, const std::vector<CameraGuess>& guesses,
                     const ReaderTuning& tuning) {
    if (search.bands.size() < 3 || guesses.empty()) return {};
    std::vector<Candidate> candidates;
    for (const Choice& choice : BandChoices(search)) {
        AddReadings(choice, guesses, tuning, candidates);
    }
    if (candidates.empty()) return {};
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.logOdds > b.logOdds; });
    const double best = candidates.front().logOdds;
    double total = 0;
    for (const Candidate& candidate : candidates) total += std::exp(candidate.logOdds - best);

    Ranking ranking;
    std::vector<std::vector<int>> seen;
    for (const Candidate& candidate : candidates) {
        const std::size_t count = candidate.bands.size();
        Proposal proposal =
            ProposalOf(candidate, count, std::exp(candidate.logOdds - best) / total);
        if (!ranking.readings.empty() &&
            model::SameValue(proposal.value, ranking.readings.front().proposal.value)) {
            ranking.confidence += proposal.score;
        }
        if (ranking.readings.empty()) ranking.confidence = proposal.score;
        if (ranking.readings.size() == kMaxProposals) continue;
        if (std::find(seen.begin(), seen.end(), proposal.colours) != seen.end()) continue;
        seen.push_back(proposal.colours);
        ranking.readings.push_back({std::move(proposal), candidate.bands,
                                    Unsure(candidate, candidates, best, tuning.unsureShare)});
    }
    return ranking;
}

}  // namespace photo
