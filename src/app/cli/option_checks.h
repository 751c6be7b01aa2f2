#pragma once
#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <string>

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
// TOP,BOTTOM,LEFT,RIGHT in canvas units: four numbers from 0 to 9999, each with at most six decimals and
// blanks around it allowed. Read in one pass over the text, whatever its length.
std::optional<std::array<float, 4>> ParseSafeArea(const std::string& text);
CLI::Validator SafeArea();

// Every named option of `app` and its commands reads its value without the blanks around it, so " 1" and
// "1 " both mean 1 (positional values, like a build file's line, are kept as given).
void TrimOptionValues(CLI::App& app);

inline constexpr int kSmallestWindowSide = 120;
inline constexpr int kLargestWindowSide = 7680;

}  // namespace app
