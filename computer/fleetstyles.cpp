#include "fleetstyles.h"

#include "commonlayouts.h"
#include "fleetlayouts.h"

#include <algorithm>
#include <cmath>

namespace {

// A common layout's chance for a player whose past fleets never kept to it,
// and the games of history it weighs as much as. Small: hunting by a layout
// first costs shots against any other player (all eight at 0.02 or more
// cost a third of a shot a game on fleets laid anywhere), and the misses and
// sunk ships of a fleet that keeps to it raise it soon. The edge layout, the
// most common, and the lies, whose sunk ships tell them apart only slowly,
// start higher; so does hiding from the hunt, which only this game can tell.
constexpr double EDGE_LAYOUT_ODDS = 0.05;
constexpr double LIE_LAYOUT_ODDS = 0.02;
constexpr double OTHER_LAYOUT_ODDS = 0.005;
constexpr double HIDING_ODDS = 0.05;
constexpr double ODDS_GAMES = 4.0;
// The player's own way, which holds all the history shows, is never
// outweighed by the common layouts it may keep to.
constexpr double OWN_LEAST_ODDS = 0.5;
// Every fleet alike, for a player with a history who may break a habit.
constexpr double UNIFORM_ODDS = 0.1;
// How much a place off a layout weighs in it: a player who keeps to it but
// for a ship is still taken for one who keeps to it.
constexpr double OFF_LAYOUT_WEIGHT = 0.05;
// A way is given up when its weight falls below this share, or below this
// part of its odds; while kept, it draws at least so many fleets.
constexpr double GIVE_UP_SHARE = 2e-3;
constexpr double GIVE_UP_FALL = 0.1;
constexpr int FEWEST_DRAWS = 100;

struct LayoutPrior {
    ShipPrior places;
    double mass;
};

// Per common layout, in the order of COMMON_LAYOUTS.
const std::vector<LayoutPrior>& LayoutPriors() {
    static const std::vector<LayoutPrior> priors = [] {
        std::vector<LayoutPrior> made;
        for (const CommonLayout layout : COMMON_LAYOUTS) {
            ShipPrior places = ShipPrior::FromWeights([&](int length, Lie lie, int anchor) {
                return KeepsLayout(layout, length, lie, anchor) ? 1.0 : OFF_LAYOUT_WEIGHT;
            });
            const double mass = PriorMass({places, {}});
            made.push_back({places, mass});
        }
        return made;
    }();
    return priors;
}

const LayoutPrior& HidingPrior() {
    static const LayoutPrior prior = [] {
        ShipPrior places = ShipPrior::FromWeights(HiddenFromTheHuntWeight);
        const double mass = PriorMass({places, {}});
        return LayoutPrior{places, mass};
    }();
    return prior;
}

double StartingOdds(CommonLayout layout) {
    switch (layout) {
    case CommonLayout::Edge:
        return EDGE_LAYOUT_ODDS;
    case CommonLayout::AllLying:
    case CommonLayout::AllUpright:
        return LIE_LAYOUT_ODDS;
    default:
        return OTHER_LAYOUT_ODDS;
    }
}

double UniformMass() {
    static const double mass = PriorMass({ShipPrior::Uniform(), {}});
    return mass;
}

// The layout's odds grow with the share of past fleets that kept to it, but
// never fall below those of a player of no history: a player who never kept
// to it may still take it up for a game.
double LayoutOdds(CommonLayout layout, const FleetHistory& history) {
    double kept = 0.0;
    for (const CellSet& fleet : history.fleets) {
        kept += KeepsLayout(layout, fleet) ? 1.0 : 0.0;
    }
    const double odds = StartingOdds(layout);
    return std::max(odds, (kept + odds * ODDS_GAMES) /
                              (static_cast<double>(history.fleets.size()) + ODDS_GAMES));
}

} // namespace

FleetStyles::FleetStyles(const FleetHistory& history) {
    double layouts = 0.0;
    const auto& priors = LayoutPriors();
    for (std::size_t i = 0; i < COMMON_LAYOUTS.size(); ++i) {
        const double odds = LayoutOdds(COMMON_LAYOUTS[i], history);
        m_styles.push_back({&priors[i].places, {}, odds, priors[i].mass, odds});
        layouts += odds;
    }
    const LayoutPrior& hiding = HidingPrior();
    m_styles.push_back({&hiding.places, {}, HIDING_ODDS, hiding.mass, HIDING_ODDS});
    layouts += HIDING_ODDS;
    if (std::optional<FleetHabits> learnt = LearnFleetHabits(history)) {
        m_learnt = std::make_unique<const FleetHabits>(*learnt);
        m_styles.push_back({&ShipPrior::Uniform(), {}, UNIFORM_ODDS, UniformMass(), UNIFORM_ODDS});
        const double own = std::max(OWN_LEAST_ODDS, 1.0 - layouts - UNIFORM_ODDS);
        m_styles.push_back({&m_learnt->places, m_learnt->spacing, own,
                            PriorMass({m_learnt->places, m_learnt->spacing}), own});
    } else {
        const double odds = std::max(OWN_LEAST_ODDS, 1.0 - layouts);
        m_styles.push_back({&ShipPrior::Uniform(), {}, odds, UniformMass(), odds});
    }
    double total = 0.0;
    for (const Style& style : m_styles) {
        total += style.odds;
    }
    for (Style& style : m_styles) {
        style.odds /= total;
        style.weight = style.odds;
    }
}

// A way's weight is its odds times the chance it gave the sea seen: the
// weight of the sunk ships' places times the mean weight of the agreeing
// fleets drawn for the ships afloat, against its mass.
CellWeights FleetStyles::DeckChances(const SeenSea& sea, int draws, FastRandom& random) {
    const std::vector<ShipOnBoard> sunk = ShipsOf(sea.sunk);
    std::vector<DeckDensity> densities(m_styles.size());
    std::vector<double> weights(m_styles.size(), 0.0);
    double total = 0.0;
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const Style& style = m_styles[i];
        if (style.weight < std::min(GIVE_UP_SHARE, style.odds * GIVE_UP_FALL)) {
            continue;
        }
        const int share = std::max(FEWEST_DRAWS, static_cast<int>(draws * style.weight));
        densities[i] = EstimateDeckDensity(sea, {*style.places, style.spacing}, share, random);
        weights[i] = style.odds * densities[i].total / share / style.mass;
        for (const ShipOnBoard& ship : sunk) {
            weights[i] *= style.places->Weight(ship.length, ship.lie, ship.anchor);
        }
        total += weights[i];
    }
    CellWeights chances{};
    // No agreeing fleet was drawn: the ways keep their weights.
    if (total <= 0.0) {
        return chances;
    }
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        m_styles[i].weight = weights[i] / total;
        if (weights[i] <= 0.0) {
            continue;
        }
        const double scale = m_styles[i].weight / densities[i].total;
        for (std::size_t cell = 0; cell < chances.size(); ++cell) {
            chances[cell] += scale * densities[i].weight[cell];
        }
    }
    return chances;
}
