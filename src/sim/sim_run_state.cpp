/*
 * Keeps where a run stands as a JSON document, so a later process can go on from it. Save writes
 * the fields and Load reads them back under the same keys, checking type and range before use, so
 * a change to one needs the same change in the other. The asked questions and the first repeat may
 * be absent and then keep their defaults; any other field missing fails the load.
 */
#include "sim/sim_run_state.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "questions/asked_questions.h"
#include "sim/event_hash.h"

namespace quizdown {

// Fills a local state that is returned only once everything has passed, so a caller never gets a
// half-read one.
std::optional<SimRunState> SimRunState::Load(const std::string& path, std::string* error) {
  const std::optional<std::string> text = platform::ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which the check below turns into
  // a failure.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  auto fail = [&](const std::string& why) -> std::optional<SimRunState> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  SimRunState state;
  const auto seed = root.find("seed");
  const auto played = root.find("matchesPlayed");
  const auto skill = root.find("botSkill");
  const auto guess = root.find("botGuess");
  const auto hash = root.find("hash");
  // The type is tested before get, which throws on a wrong one. A negative or fractional seed is
  // not unsigned and fails here.
  if (seed == root.end() || !seed->is_number_unsigned() || seed->get<std::uint64_t>() == 0)
    return fail("\"seed\" is not a whole number above 0");
  // The upper bound keeps the cast to int below from overflowing. An unsigned value too large for
  // int64 turns negative in the conversion and is refused too.
  if (played == root.end() || !played->is_number_integer() || played->get<std::int64_t>() < 0 ||
      played->get<std::int64_t>() > 100000000)
    return fail("\"matchesPlayed\" is not a whole number from 0");
  if (skill == root.end() || !skill->is_string()) return fail("\"botSkill\" is not a text");
  if (guess == root.end() || !guess->is_boolean()) return fail("\"botGuess\" is not true or false");
  if (hash == root.end() || !hash->is_string() || hash->get<std::string>().size() != 16) return fail("\"hash\" is not 16 hex digits");
  state.seed = seed->get<std::uint64_t>();
  state.matchesPlayed = static_cast<int>(played->get<std::int64_t>());
  state.botSkill = skill->get<std::string>();
  state.botGuess = guess->get<bool>();
  std::uint64_t value = 0;
  for (const char c : hash->get<std::string>()) {
    // Stays -1 for anything but 0-9 and a-f, so capitals are refused. Each digit shifts in 4 bits:
    // "1f" gives 1, then 1 * 16 + 15 = 31, and 16 digits fill the 64 bits.
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return fail("\"hash\" is not 16 hex digits");
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  state.hash = value;
  // Decoded into a temporary just to test it; the state keeps the text.
  if (const auto asked = root.find("askedQuestions"); asked != root.end()) {
    if (!asked->is_string() || !AskedQuestions().Decode(asked->get<std::string>()))
      return fail("\"askedQuestions\" is not a list of questions asked");
    state.askedQuestions = asked->get<std::string>();
  }
  if (const auto repeat = root.find("firstRepeatMatch"); repeat != root.end()) {
    // Compared with matchesPlayed, which must therefore be read first.
    if (!repeat->is_number_integer() || repeat->get<std::int64_t>() < 0 || repeat->get<std::int64_t>() > state.matchesPlayed)
      return fail("\"firstRepeatMatch\" is not a match of the run, or 0");
    state.firstRepeatMatch = static_cast<int>(repeat->get<std::int64_t>());
  }
  const auto clock = root.find("clock");
  if (clock == root.end() || !clock->is_object()) return fail("\"clock\" is not an object");
  for (auto [name, into] : {std::pair{"time", &state.time}, {"unscaledTime", &state.unscaledTime}, {"fixedTime", &state.fixedTime},
                             {"timeScale", &state.timeScale}}) {
    const auto field = clock->find(name);
    if (field == clock->end() || !field->is_number() || !std::isfinite(field->get<double>()) || field->get<double>() < 0)
      return fail(std::string("\"clock\".\"") + name + "\" is not a number from 0");
    *into = field->get<double>();
  }
  const auto frames = clock->find("frameCount");
  if (frames == clock->end() || !frames->is_number_integer() || frames->get<std::int64_t>() < 0)
    return fail("\"clock\".\"frameCount\" is not a whole number from 0");
  state.frameCount = static_cast<long>(frames->get<std::int64_t>());
  return state;
}

bool SimRunState::Save(const std::string& path, std::string* error) const {
  // The library makes an object of a list whose items are pairs starting with a string. Doubles
  // are written to read back exactly; one that is not finite becomes null, which Load refuses.
  const nlohmann::json root = {{"seed", seed},
                               {"matchesPlayed", matchesPlayed},
                               {"botSkill", botSkill},
                               {"botGuess", botGuess},
                               {"hash", EventHash::Hex(hash)},
                               {"askedQuestions", askedQuestions},
                               {"firstRepeatMatch", firstRepeatMatch},
                               {"clock", {{"time", time}, {"unscaledTime", unscaledTime}, {"fixedTime", fixedTime},
                                          {"timeScale", timeScale}, {"frameCount", frameCount}}}};
  return platform::WriteWholeFileAtomic(path, root.dump(2) + "\n", error);
}

}  // namespace quizdown
