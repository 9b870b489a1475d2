#include "shipprior.h"

#include <algorithm>
#include <cmath>

namespace {

// Weights within this ratio of one another make one level.
constexpr double FLAT_RATIO = 1.01;

template <typename Visit> void ForEachPlace(Visit visit) {
    const ShipShapes& shapes = ShipShapes::Get();
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        for (const Lie lie : {Lie::Lying, Lie::Upright}) {
            shapes.Anchors(length, lie).ForEach([&](int anchor) { visit(length, lie, anchor); });
        }
    }
}

} // namespace

const ShipPrior& ShipPrior::Uniform() {
    static const ShipPrior uniform = FromWeights([](int, Lie, int) { return 1.0; });
    return uniform;
}

// The levels split the range of the logarithms of the weights evenly; each
// level weighs the geometric middle of its part.
ShipPrior ShipPrior::FromWeights(const std::function<double(int, Lie, int)>& weightOf) {
    double lowest = 0.0;
    double highest = 0.0;
    bool first = true;
    ForEachPlace([&](int length, Lie lie, int anchor) {
        const double weight = std::log(weightOf(length, lie, anchor));
        lowest = first ? weight : std::min(lowest, weight);
        highest = first ? weight : std::max(highest, weight);
        first = false;
    });
    ShipPrior prior;
    prior.m_levels = highest - lowest < std::log(FLAT_RATIO) ? 1 : MOST_LEVELS;
    const double span = (highest - lowest) / prior.m_levels;
    for (int level = 0; level < prior.m_levels; ++level) {
        prior.m_levelWeight[static_cast<std::size_t>(level)] =
            std::exp(lowest + span * (level + 0.5));
    }
    ForEachPlace([&](int length, Lie lie, int anchor) {
        int level = 0;
        if (prior.m_levels > 1) {
            const double position = (std::log(weightOf(length, lie, anchor)) - lowest) / span;
            level = std::clamp(static_cast<int>(position), 0, prior.m_levels - 1);
        }
        const auto l = static_cast<std::size_t>(length);
        const auto i = static_cast<std::size_t>(lie);
        prior.m_anchors[l][i][static_cast<std::size_t>(level)].Add(anchor);
        prior.m_levelOf[l][i][static_cast<std::size_t>(anchor)] = static_cast<std::uint8_t>(level);
    });
    return prior;
}
