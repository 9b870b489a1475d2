/*
 * Groups the places of each ship length into levels by the logarithm of their weight. A first pass
 * over the anchors finds the range, a second puts each anchor in its level and sums the
 * logarithms, and their mean then gives the level its weight. The weight function is called twice
 * for each place, so it must answer the same both times.
 */
#include "shipprior.h"

#include <algorithm>
#include <cmath>

namespace {

// Weights within this ratio of one another make one level.
constexpr double FLAT_RATIO = 1.01;

template <typename Visit> void ForEachPlace(int length, Visit visit) {
    const ShipShapes& shapes = ShipShapes::Get();
    for (const Lie lie : {Lie::Lying, Lie::Upright}) {
        shapes.Anchors(length, lie).ForEach([&](int anchor) { visit(lie, anchor); });
    }
}

} // namespace

const ShipPrior& ShipPrior::Uniform() {
    // Equal weights make a single level, whose weight is exp(0), that is 1.
    static const ShipPrior uniform = FromWeights([](int, Lie, int) { return 1.0; });
    return uniform;
}

// Per length, the levels split the range of the logarithms of the weights
// evenly.
ShipPrior ShipPrior::FromWeights(const std::function<double(int, Lie, int)>& weightOf) {
    ShipPrior prior;
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        const auto l = static_cast<std::size_t>(length);
        double lowest = INFINITY;
        double highest = -INFINITY;
        ForEachPlace(length, [&](Lie lie, int anchor) {
            const double weight = std::log(weightOf(length, lie, anchor));
            lowest = std::min(lowest, weight);
            highest = std::max(highest, weight);
        });
        // Weights from 1 to 16 make 16 levels, each ln 16 / 16 or about 0.173 wide; a weight of 5
        // has the logarithm 1.609 and falls in level 9. A single level skips the division by span,
        // which may be zero.
        const int levels = highest - lowest < std::log(FLAT_RATIO) ? 1 : MOST_LEVELS;
        const double span = (highest - lowest) / levels;
        std::array<double, MOST_LEVELS> logSum{};
        std::array<int, MOST_LEVELS> members{};
        ForEachPlace(length, [&](Lie lie, int anchor) {
            const double weight = std::log(weightOf(length, lie, anchor));
            // The highest weight divides out to about levels itself, one past the end, and the
            // clamp puts it in the last level.
            const int level =
                levels == 1 ? 0
                            : std::clamp(static_cast<int>((weight - lowest) / span), 0, levels - 1);
            const auto at = static_cast<std::size_t>(level);
            logSum[at] += weight;
            ++members[at];
            prior.m_anchors[l][static_cast<std::size_t>(lie)][at].Add(anchor);
            // Anchors not visited here keep level 0, so Weight means something only for an anchor
            // in Anchors(length, lie).
            prior.m_levelOf[l][static_cast<std::size_t>(lie)][static_cast<std::size_t>(anchor)] =
                static_cast<std::uint8_t>(level);
        });
        prior.m_levels[l] = levels;
        for (std::size_t level = 0; level < MOST_LEVELS; ++level) {
            prior.m_levelWeight[l][level] =
                members[level] > 0 ? std::exp(logSum[level] / members[level]) : 0.0;
        }
    }
    return prior;
}
