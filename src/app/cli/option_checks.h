#pragma once
#include <CLI/CLI.hpp>

namespace app {

// Checks of option values, on their text before it is converted, so that nothing odd slips through as a
// wrapped, clamped or not-a-number value. Each refusal names what is expected and the real bounds.

// A number, finite, from min to max inclusive.
CLI::Validator FiniteIn(double min, double max);
// The same, or the one word `word`.
CLI::Validator FiniteInOr(double min, double max, const std::string& word);
// A seed: decimal digits only, at most 18446744073709551615 (0 seeds from the clock).
CLI::Validator Seed();
// Any text but none.
CLI::Validator NotEmpty();
// WIDTHxHEIGHT in window units, each side from the smallest to the largest window the game opens.
CLI::Validator WindowSize();
inline constexpr int kSmallestWindowSide = 120;
inline constexpr int kLargestWindowSide = 7680;

}  // namespace app
