/*
 * Fits the coefficients by Newton's method. Each round turns the current coefficients into the
 * candidates' shares, gathers the features' means and covariance under those shares, and has Solve
 * find the step that would level the slope. The step is shortened if too long, then added; a tiny
 * step or the last round ends the loop. Nothing is kept between calls.
 */
#include "choicefit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Newton's steps: the fit is concave, so a handful reach the top.
constexpr int MOST_STEPS = 25;
constexpr double SHORTEST_STEP = 1e-6;
// A step longer than this is cut down to it, so a far start cannot overshoot.
constexpr double LONGEST_STEP = 3.0;

using Matrix = std::vector<std::vector<double>>;

// Solves matrix * x = right for a symmetric positive definite matrix, of
// which only the lower half is read, by Cholesky's factors.
std::vector<double> Solve(Matrix matrix, std::vector<double> right) {
    const std::size_t n = right.size();
    // Column by column the lower half becomes the factor L; column j needs the columns left of it
    // finished. A lower half of 4, then 2 and 5, becomes 2, then 1 and 2: the root of 4, 2 / 2,
    // the root of 5 - 1.
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < j; ++k) {
            matrix[j][j] -= matrix[j][k] * matrix[j][k];
        }
        matrix[j][j] = std::sqrt(matrix[j][j]);
        for (std::size_t i = j + 1; i < n; ++i) {
            for (std::size_t k = 0; k < j; ++k) {
                matrix[i][j] -= matrix[i][k] * matrix[j][k];
            }
            matrix[i][j] /= matrix[j][j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            right[i] -= matrix[i][k] * right[k];
        }
        right[i] /= matrix[i][i];
    }
    // Back through L's transpose, hence matrix[k][i]. The test comes before the decrement, so the
    // unsigned i ends at 0 without wrapping inside the loop.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k) {
            right[i] -= matrix[k][i] * right[k];
        }
        right[i] /= matrix[i][i];
    }
    return right;
}

} // namespace

// Feature indices must lie below the size of featureSums. Ridges above 0 keep the curvature
// positive definite, which Solve's square roots need. With no choices and sums of 0 the first step
// is 0 and so are the coefficients.
std::vector<double> FitChoice(const std::vector<Candidate>& candidates, const Chosen& chosen,
                              const std::vector<double>& ridges) {
    const std::size_t features = chosen.featureSums.size();
    std::vector<double> coefficients(features, 0.0);
    std::vector<double> share(candidates.size());
    for (int step = 0; step < MOST_STEPS; ++step) {
        double highest = -INFINITY;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            double score = 0.0;
            for (const Feature& feature : candidates[c].features) {
                score += coefficients[static_cast<std::size_t>(feature.index)] * feature.value;
            }
            share[c] = score;
            highest = std::max(highest, score);
        }
        double total = 0.0;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            // Taking off the highest score keeps exp at 1 or less, so it cannot overflow; the
            // factor cancels in the division by total. Scores 1000 and 999 give 1 and about 0.37.
            share[c] = candidates[c].base * std::exp(share[c] - highest);
            total += share[c];
        }
        // The slope of the fit and its curvature: the chosen count times the
        // features' covariance under the current shares, plus the ridges.
        std::vector<double> mean(features, 0.0);
        Matrix curvature(features, std::vector<double>(features, 0.0));
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            share[c] /= total;
            for (const Feature& a : candidates[c].features) {
                mean[static_cast<std::size_t>(a.index)] += share[c] * a.value;
                const double weighted = chosen.count * share[c] * a.value;
                for (const Feature& b : candidates[c].features) {
                    // A feature listed twice still counts as its sum: 0.5 and 0.5 on one index add
                    // four products of 0.25, which is 1 squared.
                    if (b.index <= a.index) {
                        curvature[static_cast<std::size_t>(a.index)]
                                 [static_cast<std::size_t>(b.index)] += weighted * b.value;
                    }
                }
            }
        }
        std::vector<double> slope(features);
        for (std::size_t f = 0; f < features; ++f) {
            slope[f] = chosen.featureSums[f] - chosen.count * mean[f] - ridges[f] * coefficients[f];
            for (std::size_t g = 0; g <= f; ++g) {
                // Turns the summed products into a covariance, so it has to wait until the means
                // are complete.
                curvature[f][g] -= chosen.count * mean[f] * mean[g];
            }
            curvature[f][f] += ridges[f];
        }
        const std::vector<double> move = Solve(curvature, slope);
        double length = 0.0;
        for (const double m : move) {
            length += m * m;
        }
        length = std::sqrt(length);
        const double cut = length > LONGEST_STEP ? LONGEST_STEP / length : 1.0;
        for (std::size_t f = 0; f < features; ++f) {
            coefficients[f] += cut * move[f];
        }
        // The length is the uncut one, so a shortened step never ends the fit.
        if (length < SHORTEST_STEP) {
            break;
        }
    }
    return coefficients;
}
