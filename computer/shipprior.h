// How likely a ship of each length is to stand in each place, as a weight
// relative to a uniform fleet: 1 everywhere for a player the computer knows
// nothing of, learnt from past fleets otherwise. The weights of each length
// are kept in a few levels, each level a set of anchors, so that a fleet
// search can weigh all the places open to a ship with a handful of bit
// counts; a level weighs the geometric mean of the weights put in it.
#pragma once

#include "shipshapes.h"

#include <array>
#include <cstdint>
#include <functional>

class ShipPrior {
public:
    static constexpr int MOST_LEVELS = 16;

    // Every place weighs 1.
    static const ShipPrior& Uniform();
    // From a weight, above 0, for each place by length, lie and anchor.
    static ShipPrior FromWeights(const std::function<double(int, Lie, int)>& weightOf);

    int Levels(int length) const { return m_levels[static_cast<std::size_t>(length)]; }
    double LevelWeight(int length, int level) const {
        return m_levelWeight[static_cast<std::size_t>(length)][static_cast<std::size_t>(level)];
    }
    CellSet AnchorsOfLevel(int length, Lie lie, int level) const {
        return m_anchors[static_cast<std::size_t>(length)][static_cast<std::size_t>(lie)]
                        [static_cast<std::size_t>(level)];
    }
    double Weight(int length, Lie lie, int anchor) const {
        return LevelWeight(
            length, m_levelOf[static_cast<std::size_t>(length)][static_cast<std::size_t>(lie)]
                             [static_cast<std::size_t>(anchor)]);
    }

private:
    ShipPrior() = default;

    static constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;
    std::array<int, LONGEST_SHIP + 1> m_levels{};
    std::array<std::array<double, MOST_LEVELS>, LONGEST_SHIP + 1> m_levelWeight{};
    std::array<std::array<std::array<CellSet, MOST_LEVELS>, 2>, LONGEST_SHIP + 1> m_anchors{};
    std::array<std::array<std::array<std::uint8_t, CELLS>, 2>, LONGEST_SHIP + 1> m_levelOf{};
};
