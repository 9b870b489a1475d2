#include "fleetstyles.h"

#include "fleetlayouts.h"

#include <optional>
#include <vector>

namespace {

// The chance that a player of no history keeps to the edge layout, and the
// games of history it weighs as much as. Small: hunting the border first
// costs shots against any other player, and a few sunk ships are enough to
// tell the edge layout apart.
constexpr double EDGE_LAYOUT_ODDS = 0.05;
constexpr double ODDS_GAMES = 4.0;
// How much a place off the edge layout weighs in it: a player who keeps to
// it but for a ship is still taken for one who keeps to it.
constexpr double OFF_LAYOUT_WEIGHT = 0.05;
// Fleets drawn on an unknown board to measure a prior's mass.
constexpr int MASS_DRAWS = 10000;
constexpr std::uint64_t MASS_SEED = 23;

double MassOf(const ShipPrior& prior) {
    SeenSea unknown;
    unknown.afloat = FLEET_SHIPS_OF_LENGTH;
    FastRandom random(MASS_SEED);
    return EstimateDeckDensity(unknown, prior, MASS_DRAWS, random).total / MASS_DRAWS;
}

const ShipPrior& EdgeLayoutPrior() {
    static const ShipPrior prior = ShipPrior::FromWeights([](int length, Lie lie, int anchor) {
        return KeepsEdgeLayout(length, lie, ShipShapes::Get().At(length, lie, anchor))
                   ? 1.0
                   : OFF_LAYOUT_WEIGHT;
    });
    return prior;
}

double EdgeLayoutMass() {
    static const double mass = MassOf(EdgeLayoutPrior());
    return mass;
}

double UniformMass() {
    static const double mass = MassOf(ShipPrior::Uniform());
    return mass;
}

bool KeepsEdgeLayout(CellSet fleet) {
    for (const ShipOnBoard& ship : ShipsOf(fleet)) {
        if (!KeepsEdgeLayout(ship.length, ship.lie,
                             ShipShapes::Get().At(ship.length, ship.lie, ship.anchor))) {
            return false;
        }
    }
    return true;
}

double EdgeLayoutOdds(const FleetHistory& history) {
    double kept = 0.0;
    for (const CellSet& fleet : history.fleets) {
        kept += KeepsEdgeLayout(fleet) ? 1.0 : 0.0;
    }
    return (kept + EDGE_LAYOUT_ODDS * ODDS_GAMES) /
           (static_cast<double>(history.fleets.size()) + ODDS_GAMES);
}

} // namespace

FleetStyles::FleetStyles(const FleetHistory& history)
    : FleetStyles(history, EdgeLayoutOdds(history)) {}

FleetStyles::FleetStyles(const FleetHistory& history, double edgeOdds)
    : m_styles{OwnStyle(history, 1.0 - edgeOdds),
               Style{EdgeLayoutPrior(), edgeOdds, EdgeLayoutMass()}} {}

FleetStyles::Style FleetStyles::OwnStyle(const FleetHistory& history, double odds) {
    if (const std::optional<ShipPrior> learnt = PriorFromHistory(history)) {
        return {*learnt, odds, MassOf(*learnt)};
    }
    return {ShipPrior::Uniform(), odds, UniformMass()};
}

// A way's weight is its odds times the chance it gave the sea seen: the
// weight of the sunk ships' places times the mean weight of the agreeing
// fleets drawn for the ships afloat, against its mass.
CellWeights FleetStyles::DeckChances(const SeenSea& sea, int draws, FastRandom& random) const {
    const std::vector<ShipOnBoard> sunk = ShipsOf(sea.sunk);
    const int share = draws / static_cast<int>(STYLES);
    std::array<DeckDensity, STYLES> densities;
    std::array<double, STYLES> belief{};
    double beliefs = 0.0;
    for (std::size_t i = 0; i < STYLES; ++i) {
        const Style& style = m_styles[i];
        densities[i] = EstimateDeckDensity(sea, style.prior, share, random);
        belief[i] = style.odds * densities[i].total / share / style.mass;
        for (const ShipOnBoard& ship : sunk) {
            belief[i] *= style.prior.Weight(ship.length, ship.lie, ship.anchor);
        }
        beliefs += belief[i];
    }
    CellWeights chances{};
    for (std::size_t i = 0; i < STYLES; ++i) {
        if (belief[i] <= 0.0) {
            continue;
        }
        const double scale = belief[i] / beliefs / densities[i].total;
        for (std::size_t cell = 0; cell < chances.size(); ++cell) {
            chances[cell] += scale * densities[i].weight[cell];
        }
    }
    return chances;
}
