// A log-linear choice among candidates, fitted to what a player chose: each
// candidate has a base share (how often it comes up with no habit at all)
// and a few features; its share is its base times exp(coefficients .
// features), normalised. The coefficients maximise the likelihood of the
// choices seen less half the sum of each coefficient's ridge times its
// square, so a short history leaves them near 0, every candidate at its base
// share. The hard computer fits the places of ships and the spacing of whole
// fleets so.
#pragma once

#include <vector>

// A feature a candidate has, by its number, and its value.
struct Feature {
    int index;
    double value;
};

struct Candidate {
    double base;                   // above 0
    std::vector<Feature> features; // the others are 0
};

// What the player chose: how many choices, and their features summed.
struct Chosen {
    double count = 0.0;
    std::vector<double> featureSums;
};

// The coefficients, one per feature; ridges holds one for each feature, as
// many as the sums.
std::vector<double> FitChoice(const std::vector<Candidate>& candidates, const Chosen& chosen,
                              const std::vector<double>& ridges);
