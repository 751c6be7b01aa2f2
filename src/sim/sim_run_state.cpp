#include "sim/sim_run_state.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/time.h"
#include "questions/asked_questions.h"
#include "sim/event_hash.h"

namespace quizdown {

namespace {

// Slack for the rounding of the clocks' sums.
constexpr double kClockSlack = 1e-6;

// A file of the run's own folder, never a path that leads out of it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string Shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v);
  return text;
}

}  // namespace

std::optional<SimRunState> SimRunState::Load(const std::string& path, std::string* error) {
  const std::optional<std::string> text = platform::ReadWholeFile(path, error);
  if (!text) return std::nullopt;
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
  if (seed == root.end() || !seed->is_number_unsigned() || seed->get<std::uint64_t>() == 0)
    return fail("\"seed\" is not a whole number above 0");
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
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return fail("\"hash\" is not 16 hex digits");
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  state.hash = value;
  if (const auto asked = root.find("askedQuestions"); asked != root.end()) {
    if (!asked->is_string() || !AskedQuestions().Decode(asked->get<std::string>()))
      return fail("\"askedQuestions\" is not a list of questions asked");
    state.askedQuestions = asked->get<std::string>();
  }
  if (const auto repeat = root.find("firstRepeatMatch"); repeat != root.end()) {
    if (!repeat->is_number_integer() || repeat->get<std::int64_t>() < 0 || repeat->get<std::int64_t>() > state.matchesPlayed)
      return fail("\"firstRepeatMatch\" is not a match of the run, or 0");
    state.firstRepeatMatch = static_cast<int>(repeat->get<std::int64_t>());
  }
  const auto clock = root.find("clock");
  if (clock == root.end() || !clock->is_object()) return fail("\"clock\" is not an object");
  // Each clock within what a run could have reached: past it a frame could step for ever (a fixed step
  // lost in the rounding of a huge time, a huge scale, a physics clock far behind) or a count overflow.
  struct Range {
    const char* name;
    double* into;
    double most;
  };
  for (const Range& r : {Range{"time", &state.time, kLongestClock}, Range{"unscaledTime", &state.unscaledTime, kLongestClock},
                         Range{"fixedTime", &state.fixedTime, kLongestClock}, Range{"timeScale", &state.timeScale, kLargestTimeScale}}) {
    const auto field = clock->find(r.name);
    if (field == clock->end() || !field->is_number() || !(field->get<double>() >= 0 && field->get<double>() <= r.most))
      return fail(std::string("\"clock\".\"") + r.name + "\" is not a number from 0 to " + Shown(r.most));
    *r.into = field->get<double>();
  }
  // The physics clock trails game time by less than one fixed step.
  if (state.fixedTime > state.time + kClockSlack || state.time - state.fixedTime > platform::Time::kFixedDeltaTime + kClockSlack)
    return fail("\"clock\".\"fixedTime\" is not within a fixed step before \"time\"");
  const auto frames = clock->find("frameCount");
  if (frames == clock->end() || !frames->is_number_integer() || frames->get<std::int64_t>() < 0 ||
      frames->get<std::int64_t>() > kMostFrames)
    return fail("\"clock\".\"frameCount\" is not a whole number from 0 to " + std::to_string(kMostFrames));
  state.frameCount = static_cast<long>(frames->get<std::int64_t>());
  // A state saved before the saved game was kept with it has neither: it resumes as it always did.
  if (const auto saved = root.find("savedGame"); saved != root.end()) {
    if (!saved->is_object()) return fail("\"savedGame\" is not an object");
    for (const auto& [name, contents] : saved->items()) {
      if (!IsPlainName(name) || !(contents.is_string() || contents.is_null()))
        return fail("\"savedGame\" holds something other than file names with their text");
      state.savedFiles[name] = contents.is_null() ? std::nullopt : std::optional<std::string>(contents.get<std::string>());
    }
  }
  if (const auto appended = root.find("appended"); appended != root.end()) {
    if (!appended->is_object()) return fail("\"appended\" is not an object");
    for (const auto& [name, length] : appended->items()) {
      if (!IsPlainName(name) || !length.is_number_unsigned())
        return fail("\"appended\" holds something other than file names with their lengths");
      state.appendedLengths[name] = length.get<std::uint64_t>();
    }
  }
  return state;
}

void SimRunState::TakeSavedGame(const std::string& folder, const std::vector<std::string>& whole,
                                const std::vector<std::string>& appended) {
  savedFiles.clear();
  appendedLengths.clear();
  for (const std::string& name : whole) {
    platform::FileRead read = platform::ReadFile(folder + "/" + name);
    savedFiles[name] = read.status == platform::FileRead::Status::Read ? std::optional<std::string>(std::move(read.text)) : std::nullopt;
  }
  for (const std::string& name : appended) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder + "/" + name, ec);
    appendedLengths[name] = ec ? 0 : size;
  }
}

bool SimRunState::RestoreSavedGame(const std::string& folder, std::string* error) const {
  for (const auto& [name, text] : savedFiles) {
    const std::string path = folder + "/" + name;
    if (text) {
      if (!platform::WriteWholeFileAtomic(path, *text, error)) return false;
    } else {
      std::error_code ec;
      std::filesystem::remove(path, ec);
    }
  }
  // What was appended after the last match counted is taken off again.
  for (const auto& [name, length] : appendedLengths) {
    const std::string path = folder + "/" + name;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > length) std::filesystem::resize_file(path, length, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      if (error) *error = "cannot put back " + path + ": " + ec.message();
      return false;
    }
  }
  return true;
}

bool SimRunState::Save(const std::string& path, std::string* error) const {
  nlohmann::json saved = nlohmann::json::object(), appended = nlohmann::json::object();
  for (const auto& [name, text] : savedFiles) saved[name] = text ? nlohmann::json(*text) : nlohmann::json(nullptr);
  for (const auto& [name, length] : appendedLengths) appended[name] = length;
  const nlohmann::json root = {{"seed", seed},
                               {"savedGame", saved},
                               {"appended", appended},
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
