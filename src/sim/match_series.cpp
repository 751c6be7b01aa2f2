#include "sim/match_series.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/save_failure_notice.h"
#include "platform/world.h"
#include "questions/asked_questions.h"
#include "questions/question_manager.h"
#include "sim/match_watch.h"
#include "sim/player_bot.h"
#include "sim/sim_run_state.h"
#include "sim/sim_runner.h"

namespace quizdown {

namespace {

// One in this many matches of a random-skill run has the bot guess.
constexpr int kGuessOneIn = 8;

// Every step can be undone, so two different inputs never give the same output, and neighbouring
// inputs come out far apart.
std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::string SkillText(const SeriesOptions& options) {
  if (options.randomSkill) return "random";
  // The shortest text that reads back as the same number: 0.7, not 0.69999999999999996.
  char text[32];
  // Seventeen significant digits are enough to read any double back exactly, so the last pass
  // settles it if no shorter one does.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, options.skill);
    if (std::strtod(text, nullptr) == options.skill) break;
  }
  return text;
}

// The command plays from match 1 up to the broken one, since earlier matches leave stored state
// behind that a lone match would lack.
std::string RerunCommand(const SeriesOptions& options, int matchNumber) {
  std::string command = "quizdown sim --matches " + std::to_string(matchNumber) + " --seed " + std::to_string(options.seed) +
                        " --bot-skill " + SkillText(options);
  if (options.guess) command += " --bot-guess";
  // A random-skill run turns the checks on by itself, so the flag would add nothing.
  if (options.check && !options.randomSkill) command += " --check";
  return command + " --data-dir <an empty folder>";
}

// Routes the log to the watch while a match runs, and on to whoever listened before.
class LogTap {
 public:
  // The sink holds this object's address, so the tap must stay where it is, which is why copying
  // is ruled out. The destructor puts the earlier sink back.
  explicit LogTap(MatchWatch& watch) : watch_(watch) {
    previous_ = platform::Log::SetSink([this](platform::LogLevel level, const std::string& message) {
      if (active) watch_.OnLog(level, message);
      if (previous_) previous_(level, message);
    });
  }
  ~LogTap() { platform::Log::SetSink(std::move(previous_)); }
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;
  bool active = false;

 private:
  MatchWatch& watch_;
  platform::Log::Sink previous_;
};

}  // namespace

// Depends on nothing but the run seed and the number, so match 6 gets the same seed whether the
// run was resumed before it or not.
std::uint64_t MatchSeed(std::uint64_t runSeed, int number) {
  const std::uint64_t seed = SplitMix64(runSeed ^ SplitMix64(static_cast<std::uint64_t>(number)));
  return seed != 0 ? seed : 1;  // 0 would mean "from the clock" wherever a seed is read back
}

int PlayMatchSeries(platform::World& world, const SeriesOptions& given, std::FILE* out, std::FILE* err) {
  SeriesOptions options = given;
  options.check = options.check || options.randomSkill;
  const std::string statePath = options.stateDir.empty() ? "" : options.stateDir + "/" + SimRunState::kFileName;
  SimRunState state;
  state.seed = options.seed;
  state.botSkill = SkillText(options);
  state.botGuess = options.guess;
  state.hash = EventHash::kEmpty;
  if (options.resume) {
    std::string error;
    const std::optional<SimRunState> saved = statePath.empty() ? std::nullopt : SimRunState::Load(statePath, &error);
    if (!saved) {
      std::fprintf(err, "quizdown: nothing to resume: %s\n", statePath.empty() ? "no --data-dir given" : error.c_str());
      return 2;
    }
    if (saved->botSkill != state.botSkill || saved->botGuess != state.botGuess) {
      std::fprintf(err, "quizdown: the saved run played with --bot-skill %s%s; resume it the same way\n",
                   saved->botSkill.c_str(), saved->botGuess ? " --bot-guess" : "");
      return 2;
    }
    state = *saved;
    options.seed = state.seed;
  }

  std::string traceError;
  std::FILE* trace = options.hashTrace.empty() ? nullptr : platform::OpenOutputFile(options.hashTrace, &traceError);
  if (!options.hashTrace.empty() && !trace) {
    std::fprintf(err, "quizdown: no hash trace: %s\n", traceError.c_str());
    return 2;
  }
  EventHash::SetTrace(trace);
  SimRunner runner(world, {options.skill, options.guess});
  MatchWatch watch(world);
  LogTap tap(watch);
  // A broken invariant ends the match at once: what follows it could only mislead.
  const auto stopAsked = [&] { return options.stop && *options.stop; };
  runner.onFrame = [&] {
    watch.OnFrame();
    if ((options.check && watch.broken()) || stopAsked()) runner.stop = true;
  };
  runner.onRound = [&](const RoundResult& round) {
    watch.OnRound(round);
    if (options.check && watch.broken()) runner.stop = true;
  };

  int code = 0;
  // Where the run stands, with the saved game as it is now; written as a fresh run begins too, so a run
  // killed in its first match is resumed from the saved game it began with.
  const auto saveState = [&] {
    if (statePath.empty()) return;
    const platform::Time& clock = world.time();
    state.time = clock.time;
    state.unscaledTime = clock.unscaledTime;
    state.fixedTime = clock.fixedTime;
    state.frameCount = clock.frameCount;
    state.timeScale = clock.timeScale;
    // The saved game as a restart would find it: what the bank asked and the frame's preferences on disk.
    if (QuestionManager::Instance) QuestionManager::Instance->SaveAskedNow();
    world.prefs().Save();
    world.diskWriter().Flush();
    state.TakeSavedGame(options.stateDir, options.savedGameFiles, options.appendedFiles);
    std::string error;
    if (state.Save(statePath, &error)) {
      platform::SaveFailureNotice::Saved(statePath);
      return;
    }
    if (platform::SaveFailureNotice::IsNew(statePath, error))
      platform::Log::Warning("The run's state was not saved: " + error + platform::kToldOnce);
    if (code == 0) code = 1;
  };
  if (!options.resume) saveState();

  // One frame of the menu before the first match: the long-lived managers start (the question bank fills,
  // the quests recheck what they had stored), as they do once in every process. Outside the record, so a
  // run that goes on from a saved state records the same as one that never stopped.
  world.random().Seed(options.seed);  // as the run's first process had it, resumed or not
  world.LoadSceneNow(options.menuScene);
  runner.bot().matchesToStart = 0;
  world.Step(SimRunner::kFrame);
  // Before the first match a resumed run stands where a fresh one does: its clocks are the fresh ones.
  if (options.resume && state.matchesPlayed > 0) {
    platform::Time& clock = world.time();
    clock.time = state.time;
    clock.unscaledTime = state.unscaledTime;
    clock.fixedTime = state.fixedTime;
    clock.frameCount = state.frameCount;
    clock.timeScale = static_cast<float>(state.timeScale);
  }

  AskedQuestions runAsked;  // what the run's earlier matches asked the player
  runAsked.Decode(state.askedQuestions);
  const auto wallStart = std::chrono::steady_clock::now();
  const double gameStart = world.time().time;
  int won = 0, rounds = 0, qualified = 0, played = 0;
  for (int i = 0; i < options.matches && !stopAsked(); ++i) {
    const int number = state.matchesPlayed + 1;
    const std::uint64_t seed = MatchSeed(options.seed, number);
    if (options.randomSkill) {
      platform::Random draw(seed ^ 0x5ca1ab1eULL);
      runner.bot().choices.skill = static_cast<double>(draw.Range(0, 101)) / 100.0;
      runner.bot().choices.guess = draw.Range(0, kGuessOneIn) == 0;
    }
    world.random().Seed(seed);
    world.LoadSceneNow(options.menuScene);
    watch.BeginMatch();
    tap.active = true;
    const MatchResult match = runner.PlayMatch(options.menuScene);
    watch.EndMatch(match.finished, match.won, static_cast<int>(match.rounds.size()));
    tap.active = false;
    if (stopAsked()) {
      std::fprintf(err, "quizdown: stopped in match %d, which is not counted (a resume plays it again)\n", number);
      break;
    }
    ++played;
    won += match.won ? 1 : 0;
    rounds += static_cast<int>(match.rounds.size());
    qualified += match.qualifiedRounds();
    if (options.hash)
      for (const MatchWatch::RoundHash& round : watch.roundHashes())
        std::fprintf(out, "hash match=%d round=%d scene=\"%s\" %s\n", number, round.round, round.scene.c_str(),
                     EventHash::Hex(round.hash).c_str());
    std::string played_as;
    if (options.randomSkill)
      played_as = " skill=" + std::to_string(runner.bot().choices.skill).substr(0, 4) +
                  (runner.bot().choices.guess ? " guess" : "");
    std::fprintf(out, "match %d: %s rounds=%zu qualified=%d game_s=%.2f frames=%ld%s%s\n", number,
                 !match.finished ? "unfinished" : (match.won ? "won" : "lost"), match.rounds.size(),
                 match.qualifiedRounds(), match.gameSeconds, match.frames, played_as.c_str(),
                 options.hash ? (" hash=" + EventHash::Hex(watch.matchHash())).c_str() : "");
    std::fflush(out);
    state.hash = EventHash::Chain(state.hash, watch.matchHash());
    state.matchesPlayed = number;
    if (const QuestionManager* bank = QuestionManager::Instance.Get()) {
      for (const std::uint32_t id : bank->askedThisMatch())
        if (state.firstRepeatMatch == 0 && runAsked.WasAsked(id)) state.firstRepeatMatch = number;
      for (const std::uint32_t id : bank->askedThisMatch()) runAsked.Remember(id);
      state.askedQuestions = runAsked.Encode();
    }
    if (options.check && watch.broken()) {
      const std::string where =
          watch.brokenRound() > 0 ? "round " + std::to_string(watch.brokenRound()) : std::string("its menu");
      std::fprintf(err, "quizdown: invariant broken in match %d, %s (run seed %llu, match seed %llu): %s\n", number,
                   where.c_str(), static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(seed),
                   watch.broken()->c_str());
      std::fprintf(err, "quizdown: to play it again: %s\n", RerunCommand(options, number).c_str());
      code = 3;
      break;
    }
    if (!match.finished) code = 1;
    saveState();
  }
  EventHash::SetTrace(nullptr);
  if (trace && !platform::CloseOutputFile(trace, options.hashTrace, &traceError)) {
    std::fprintf(err, "quizdown: the hash trace is not whole: %s\n", traceError.c_str());
    if (code == 0) code = 1;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (options.hash) std::fprintf(out, "hash: %s\n", EventHash::Hex(state.hash).c_str());
  const std::string firstRepeat = state.firstRepeatMatch > 0 ? std::to_string(state.firstRepeatMatch) : "none";
  std::fprintf(out, "summary: matches=%d won=%d rounds=%d qualified=%d speed=%.1f seed=%llu first_repeat_match=%s\n",
               played, won, rounds, qualified, wall > 0 ? (world.time().time - gameStart) / wall : 0.0,
               static_cast<unsigned long long>(options.seed), firstRepeat.c_str());
  return code;
}

}  // namespace quizdown
