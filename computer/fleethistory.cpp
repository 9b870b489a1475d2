#include "fleethistory.h"

#include "fleetlayouts.h"
#include "shipshapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view HEADER = "kelvora fleets 1\n";
constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;
// Fleets drawn once to know where a uniform fleet's decks stand.
constexpr int UNIFORM_DRAWS = 60000;
constexpr std::uint64_t UNIFORM_SEED = 19;
// The games of history that weigh as much as the uniform fleet in the blend.
constexpr double PRIOR_GAMES = 6.0;
// How strongly a fleet's weight follows the blend; each of its decks is a
// factor, and the decks of one fleet are far from independent.
constexpr double PRIOR_STRENGTH = 0.5;

} // namespace

std::optional<CellSet> DecodeFleetLine(std::string_view line) {
    if (line.size() != CELLS) {
        return std::nullopt;
    }
    CellSet decks;
    for (int cell = 0; cell < CELLS; ++cell) {
        const char digit = line[static_cast<std::size_t>(cell)];
        if (digit == '1') {
            decks.Add(cell);
        } else if (digit != '0') {
            return std::nullopt;
        }
    }
    if (!IsWholeFleet(decks)) {
        return std::nullopt;
    }
    return decks;
}

std::string EncodeFleetLine(CellSet decks) {
    std::string line;
    line.reserve(CELLS);
    for (int cell = 0; cell < CELLS; ++cell) {
        line += decks.Has(cell) ? '1' : '0';
    }
    return line;
}

std::string EncodeFleetHistory(const FleetHistory& history) {
    std::string bytes(HEADER);
    for (const CellSet& fleet : history.fleets) {
        bytes += EncodeFleetLine(fleet);
        bytes += '\n';
    }
    return bytes;
}

std::optional<FleetHistory> ReadFleetHistory(std::string_view bytes) {
    if (bytes.size() > HISTORY_FILE_MOST_BYTES || !bytes.starts_with(HEADER)) {
        return std::nullopt;
    }
    FleetHistory history;
    for (std::string_view rest = bytes.substr(HEADER.size()); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<CellSet> fleet = DecodeFleetLine(rest.substr(0, end));
        if (!fleet) {
            return std::nullopt;
        }
        history.fleets.push_back(*fleet);
        rest.remove_prefix(end + 1);
    }
    if (history.fleets.size() > HISTORY_FLEETS) {
        return std::nullopt;
    }
    return history;
}

FleetHistory DecodeFleetHistory(std::string_view bytes) {
    return ReadFleetHistory(bytes).value_or(FleetHistory{});
}

void RememberFleet(FleetHistory& history, CellSet decks) {
    if (!IsWholeFleet(decks)) {
        return;
    }
    history.fleets.push_back(decks);
    if (history.fleets.size() > HISTORY_FLEETS) {
        history.fleets.erase(history.fleets.begin(),
                             history.fleets.end() - static_cast<std::ptrdiff_t>(HISTORY_FLEETS));
    }
}

const std::array<CellWeights, LONGEST_SHIP + 1>& UniformShipDensity() {
    static const std::array<CellWeights, LONGEST_SHIP + 1> density = [] {
        FastRandom random(UNIFORM_SEED);
        SeenSea open;
        open.afloat = FLEET_SHIPS_OF_LENGTH;
        const DeckDensity drawn =
            EstimateDeckDensity(open, ShipPrior::Uniform(), UNIFORM_DRAWS, random);
        std::array<CellWeights, LONGEST_SHIP + 1> share{};
        for (int length = 1; length <= LONGEST_SHIP; ++length) {
            const CellWeights& weights = drawn.byLength[static_cast<std::size_t>(length)];
            double total = 0.0;
            for (const double weight : weights) {
                total += weight;
            }
            const double decks = length * FLEET_SHIPS_OF_LENGTH[static_cast<std::size_t>(length)];
            for (int cell = 0; cell < CELLS; ++cell) {
                share[static_cast<std::size_t>(length)][static_cast<std::size_t>(cell)] =
                    weights[static_cast<std::size_t>(cell)] * decks / total;
            }
        }
        return share;
    }();
    return density;
}

CellWeights UniformDeckDensity() {
    CellWeights all{};
    for (const CellWeights& ofLength : UniformShipDensity()) {
        for (int cell = 0; cell < CELLS; ++cell) {
            all[static_cast<std::size_t>(cell)] += ofLength[static_cast<std::size_t>(cell)];
        }
    }
    return all;
}

// Per length and cell: (the player's decks there + PRIOR_GAMES uniform
// fleets' decks) / (as many uniform fleets' decks); a place weighs the
// geometric mean of its cells' ratios, raised to PRIOR_STRENGTH.
std::optional<ShipPrior> PriorFromHistory(const FleetHistory& history) {
    if (history.fleets.empty()) {
        return std::nullopt;
    }
    std::array<CellWeights, LONGEST_SHIP + 1> decks{};
    for (const CellSet& fleet : history.fleets) {
        for (const ShipOnBoard& ship : ShipsOf(fleet)) {
            const ShipPlace& place = ShipShapes::Get().At(ship.length, ship.lie, ship.anchor);
            place.decks.ForEach([&](int cell) {
                decks[static_cast<std::size_t>(ship.length)][static_cast<std::size_t>(cell)] += 1.0;
            });
        }
    }
    const auto& uniform = UniformShipDensity();
    const auto games = static_cast<double>(history.fleets.size());
    std::array<CellWeights, LONGEST_SHIP + 1> logRatio{};
    for (std::size_t length = 1; length <= LONGEST_SHIP; ++length) {
        for (std::size_t cell = 0; cell < CELLS; ++cell) {
            const double base = uniform[length][cell];
            logRatio[length][cell] = std::log((decks[length][cell] + PRIOR_GAMES * base) /
                                              ((games + PRIOR_GAMES) * base));
        }
    }
    return ShipPrior::FromWeights([&](int length, Lie lie, int anchor) {
        double sum = 0.0;
        ShipShapes::Get().At(length, lie, anchor).decks.ForEach([&](int cell) {
            sum += logRatio[static_cast<std::size_t>(length)][static_cast<std::size_t>(cell)];
        });
        return std::exp(PRIOR_STRENGTH * sum / length);
    });
}
