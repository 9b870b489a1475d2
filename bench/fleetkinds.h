// The kinds of fleet the computer benchmark shoots at, each a deterministic
// list of fleets for a seed.
#pragma once

#include "cellset.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class FleetKind {
    Uniform,  // uniformly among all fleets, by rejection
    Fill,     // the player's random fill of the own board
    Computer, // the normal computer's own random placement
    Edge,     // long ships along the edges, one-deckers inside
    Central,  // the least likely of twenty uniform fleets under the uniform prior
    Hard,     // the hard computer's own placement
    Flat,     // every ship lying
    TopHalf,  // every ship in the top five rows
    Corners,  // the four-decker and the three-deckers each from a corner, the rest anywhere
    EdgeLong, // ships of two decks and more touching the border, one-deckers anywhere
    Spread,   // the one of twenty uniform fleets whose ships keep furthest apart
    Huddle,   // one-deckers each close beside a ship laid before it
};

inline constexpr FleetKind FLEET_KINDS[] = {
    FleetKind::Uniform, FleetKind::Fill,     FleetKind::Computer, FleetKind::Edge,
    FleetKind::Central, FleetKind::Hard,     FleetKind::Flat,     FleetKind::TopHalf,
    FleetKind::Corners, FleetKind::EdgeLong, FleetKind::Spread,   FleetKind::Huddle};

// The kinds that stand for a player's habit, learnt from 30 games of history;
// uniform shows what learning costs a player of no habit.
inline constexpr FleetKind HABIT_KINDS[] = {
    FleetKind::Uniform,  FleetKind::Edge,    FleetKind::Central,
    FleetKind::Flat,     FleetKind::TopHalf, FleetKind::Corners,
    FleetKind::EdgeLong, FleetKind::Spread,  FleetKind::Huddle};

std::string_view KindName(FleetKind kind);

// A seed of its own for each game of each use of a run.
std::uint64_t GameSeed(std::uint64_t runSeed, int use, int game);

std::vector<CellSet> MakeFleets(FleetKind kind, int count, std::uint64_t seed);
