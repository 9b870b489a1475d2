#include "fleethabits.h"

#include "choicefit.h"
#include "fleetlayouts.h"
#include "fleetsampler.h"
#include "uniformfleet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The features of a ship's place: the share of its decks in each row, in
// each column, and whether it stands, keeps along the border, ends on it,
// holds a corner.
constexpr int ROW_FEATURE = 0;
constexpr int COLUMN_FEATURE = BOARD_SIZE;
constexpr int UPRIGHT_FEATURE = 2 * BOARD_SIZE;
constexpr int ALONG_BORDER_FEATURE = UPRIGHT_FEATURE + 1;
constexpr int ENDS_ON_BORDER_FEATURE = ALONG_BORDER_FEATURE + 1;
constexpr int CORNER_FEATURE = ENDS_ON_BORDER_FEATURE + 1;
constexpr int PLACE_FEATURES = CORNER_FEATURE + 1;

// How strongly the fits hold to no habit at all: about the ships (of one
// length) or the fleets of history it takes for a habit to count half. The
// rows and columns, twenty features each seen by a tenth of the ships, are
// held much harder than the few features every ship shows, so that the
// noise of a short history of a player of no habit teaches next to nothing.
constexpr double WHERE_RIDGE = 12.0;
constexpr double HOW_RIDGE = 2.0;
constexpr double SPACING_RIDGE = 6.0;
// The lowest weight of a place against the highest, so that no place is
// ever quite ruled out by what was learnt.
constexpr double LOWEST_WEIGHT = 1.0 / 400.0;
// Fleets drawn by the learnt places to see how close their ships keep.
constexpr int SPACING_DRAWS = 3000;
constexpr std::uint64_t SPACING_SEED = 29;
// A spacing weight is kept within this, so that one odd history cannot make
// the fleets drawn weigh wildly apart.
constexpr double MOST_SPACING_WEIGHT = 1.5;

bool OnBorder(int cell) {
    const int col = cell % BOARD_SIZE;
    const int row = cell / BOARD_SIZE;
    return col == 0 || row == 0 || col == BOARD_SIZE - 1 || row == BOARD_SIZE - 1;
}

bool IsCorner(int cell) {
    const int col = cell % BOARD_SIZE;
    const int row = cell / BOARD_SIZE;
    return (col == 0 || col == BOARD_SIZE - 1) && (row == 0 || row == BOARD_SIZE - 1);
}

std::vector<Feature> PlaceFeatures(int length, Lie lie, int anchor) {
    const CellSet decks = ShipShapes::Get().At(length, lie, anchor).decks;
    const double share = 1.0 / length;
    std::vector<Feature> features;
    int onBorder = 0;
    bool corner = false;
    decks.ForEach([&](int cell) {
        features.push_back({ROW_FEATURE + cell / BOARD_SIZE, share});
        features.push_back({COLUMN_FEATURE + cell % BOARD_SIZE, share});
        onBorder += OnBorder(cell) ? 1 : 0;
        corner = corner || IsCorner(cell);
    });
    if (length > 1 && lie == Lie::Upright) {
        features.push_back({UPRIGHT_FEATURE, 1.0});
    }
    if (onBorder == length) {
        features.push_back({ALONG_BORDER_FEATURE, 1.0});
    } else if (onBorder > 0) {
        features.push_back({ENDS_ON_BORDER_FEATURE, 1.0});
    }
    if (corner) {
        features.push_back({CORNER_FEATURE, 1.0});
    }
    return features;
}

template <typename Visit> void ForEachPlace(int length, Visit visit) {
    const ShipShapes& shapes = ShipShapes::Get();
    for (const Lie lie : {Lie::Lying, Lie::Upright}) {
        shapes.Anchors(length, lie).ForEach([&](int anchor) { visit(lie, anchor); });
    }
}

using Coefficients = std::array<std::vector<double>, LONGEST_SHIP + 1>;

// Per length, the coefficients of the places' features.
Coefficients FitPlaces(const std::vector<std::vector<ShipOnBoard>>& fleets) {
    std::vector<double> ridges(PLACE_FEATURES, HOW_RIDGE);
    std::fill(ridges.begin(), ridges.begin() + UPRIGHT_FEATURE, WHERE_RIDGE);
    Coefficients coefficients;
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        std::vector<Candidate> candidates;
        ForEachPlace(length, [&](Lie lie, int anchor) {
            candidates.push_back(
                {UniformPlaceShare(length, lie, anchor), PlaceFeatures(length, lie, anchor)});
        });
        Chosen chosen{0.0, std::vector<double>(PLACE_FEATURES, 0.0)};
        for (const std::vector<ShipOnBoard>& fleet : fleets) {
            for (const ShipOnBoard& ship : fleet) {
                if (ship.length != length) {
                    continue;
                }
                chosen.count += 1.0;
                for (const Feature& feature : PlaceFeatures(length, ship.lie, ship.anchor)) {
                    chosen.featureSums[static_cast<std::size_t>(feature.index)] += feature.value;
                }
            }
        }
        coefficients[static_cast<std::size_t>(length)] = FitChoice(candidates, chosen, ridges);
    }
    return coefficients;
}

ShipPrior PriorOf(const Coefficients& coefficients) {
    std::array<double, LONGEST_SHIP + 1> highest{};
    const auto score = [&](int length, Lie lie, int anchor) {
        const std::vector<double>& of = coefficients[static_cast<std::size_t>(length)];
        double sum = 0.0;
        for (const Feature& feature : PlaceFeatures(length, lie, anchor)) {
            sum += of[static_cast<std::size_t>(feature.index)] * feature.value;
        }
        return sum;
    };
    for (int length = 1; length <= LONGEST_SHIP; ++length) {
        double top = -INFINITY;
        ForEachPlace(length,
                     [&](Lie lie, int anchor) { top = std::max(top, score(length, lie, anchor)); });
        highest[static_cast<std::size_t>(length)] = top;
    }
    // Each length's weights from 1 down, never below the lowest.
    return ShipPrior::FromWeights([&](int length, Lie lie, int anchor) {
        return std::max(LOWEST_WEIGHT, std::exp(score(length, lie, anchor) -
                                                highest[static_cast<std::size_t>(length)]));
    });
}

std::vector<Feature> SpacingFeatures(std::span<const ShipOnBoard> ships) {
    const FleetCloseness closeness = ClosenessOf(ships);
    return {{0, static_cast<double>(closeness.closePairs)},
            {1, static_cast<double>(closeness.huddled)}};
}

// The spacing of the history's fleets against that of fleets drawn by the
// learnt places.
SpacingHabit FitSpacing(const std::vector<std::vector<ShipOnBoard>>& fleets,
                        const ShipPrior& places) {
    std::vector<Candidate> drawn;
    SeenSea open;
    open.afloat = FLEET_SHIPS_OF_LENGTH;
    FastRandom random(SPACING_SEED);
    DrawFleets(open, {places, {}}, SPACING_DRAWS, random, [&](const DrawnFleet& fleet) {
        drawn.push_back(
            {fleet.weight, SpacingFeatures(std::span(fleet.ships.data(),
                                                     static_cast<std::size_t>(fleet.shipCount)))});
    });
    Chosen chosen{0.0, {0.0, 0.0}};
    for (const std::vector<ShipOnBoard>& fleet : fleets) {
        chosen.count += 1.0;
        for (const Feature& feature : SpacingFeatures(fleet)) {
            chosen.featureSums[static_cast<std::size_t>(feature.index)] += feature.value;
        }
    }
    const std::vector<double> fitted = FitChoice(drawn, chosen, {SPACING_RIDGE, SPACING_RIDGE});
    return {std::clamp(fitted[0], -MOST_SPACING_WEIGHT, MOST_SPACING_WEIGHT),
            std::clamp(fitted[1], -MOST_SPACING_WEIGHT, MOST_SPACING_WEIGHT)};
}

} // namespace

std::optional<FleetHabits> LearnFleetHabits(const FleetHistory& history) {
    if (history.fleets.empty()) {
        return std::nullopt;
    }
    std::vector<std::vector<ShipOnBoard>> fleets;
    for (const CellSet& fleet : history.fleets) {
        fleets.push_back(ShipsOf(fleet));
    }
    ShipPrior places = PriorOf(FitPlaces(fleets));
    const SpacingHabit spacing = FitSpacing(fleets, places);
    return FleetHabits{places, spacing};
}
