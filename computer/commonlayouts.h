// The layouts many players keep to, which the hard computer weighs in every
// game beside the player's own way: the edge layout (long ships along the
// border, one-deckers in the open sea), every ship lying, every ship
// standing, the long ships each from a corner, one half of the board kept
// empty. Each is a rule that a ship's place keeps or breaks. Beside them,
// a player who hides the fleet from a hunter leans away from where such a
// hunter looks first.
#pragma once

#include "shipshapes.h"

#include <array>

enum class CommonLayout {
    Edge,
    AllLying,
    AllUpright,
    LongFromCorners,
    TopHalf,
    BottomHalf,
    LeftHalf,
    RightHalf,
};

inline constexpr std::array<CommonLayout, 8> COMMON_LAYOUTS{
    CommonLayout::Edge,       CommonLayout::AllLying,
    CommonLayout::AllUpright, CommonLayout::LongFromCorners,
    CommonLayout::TopHalf,    CommonLayout::BottomHalf,
    CommonLayout::LeftHalf,   CommonLayout::RightHalf};

bool KeepsLayout(CommonLayout layout, int length, Lie lie, int anchor);
// Every ship of the fleet keeps to the layout.
bool KeepsLayout(CommonLayout layout, CellSet fleet);

// The weight of a place for a player who hides the fleet from a hunter that
// takes every fleet alike: the less often a uniform fleet's decks stand on
// its cells, the more it weighs, so the second ring in from the border
// weighs most and the border least. A lean, not a rule: above 0 everywhere.
double HiddenFromTheHuntWeight(int length, Lie lie, int anchor);
