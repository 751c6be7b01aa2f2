/*
 * Checks the rules a match must keep: each check gives nothing when its rule holds, or a text
 * saying what broke. One weighs a round's place, final flag and player count, one compares the
 * preferences file with the values in memory, and one remembers the questions drawn. Only the last
 * keeps state between calls, so its set must start each match empty.
 */
#include "sim/match_invariants.h"

#include <map>

#include "match/level_manager.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/preferences_document.h"

namespace quizdown {

std::optional<std::string> CheckPlayersLeft(int roundIndex, int roundsPerMatch, bool finalRound, int playersLeft) {
  const bool lastRound = roundIndex == roundsPerMatch - 1;
  if (roundIndex < 0 || roundIndex >= roundsPerMatch)
    return "round index " + std::to_string(roundIndex) + " outside a match of " + std::to_string(roundsPerMatch) + " rounds";
  // A one-round match has no final: its only round is won outright.
  if (finalRound != (lastRound && roundsPerMatch > 1))
    return std::string("round ") + std::to_string(roundIndex + 1) + " of " + std::to_string(roundsPerMatch) +
           (finalRound ? " is marked the final" : " is the last but not marked the final");
  if (finalRound) {
    if (playersLeft != LevelManager::finalPlayers)
      return "players left in the final is " + std::to_string(playersLeft) + ", not " +
             std::to_string(LevelManager::finalPlayers);
    return std::nullopt;
  }
  // One knock-out precedes each later round: at index 2, two have happened.
  const int knockOuts = roundIndex;
  // Both maxima count as exclusive, so the fewest players left means the smallest start less
  // knockOutPlayersMax - 1 each time, and the range widens with every round.
  const int low = LevelManager::startingPlayersMin - knockOuts * (LevelManager::knockOutPlayersMax - 1);
  const int high = LevelManager::startingPlayersMax - 1 - knockOuts * LevelManager::knockOutPlayersMin;
  if (playersLeft < low || playersLeft > high)
    return "players left in round " + std::to_string(roundIndex + 1) + " is " + std::to_string(playersLeft) +
           ", outside " + std::to_string(low) + " to " + std::to_string(high);
  return std::nullopt;
}

std::optional<std::string> CheckPrefsFileLoads(platform::PreferenceStore& store) {
  auto* file = dynamic_cast<platform::FilePreferenceStore*>(&store);
  // A store of another kind has no file to compare and passes.
  if (!file) return std::nullopt;
  // Without this wait, writes still pending would show up as false differences.
  file->WaitForWrites();
  std::string error;
  const std::optional<std::string> text = platform::ReadWholeFile(file->path(), &error);
  if (!text) return "the preferences file " + file->path() + " does not read: " + error;
  std::map<std::string, platform::PreferenceValue> loaded;
  if (const std::string why = platform::PreferencesDocument::Parse(*text, loaded); !why.empty())
    return "the preferences file " + file->path() + " does not load: " + why;
  if (loaded != file->values()) {
    for (const auto& [key, value] : file->values()) {
      const auto at = loaded.find(key);
      if (at == loaded.end()) return "the preferences file lacks \"" + key + "\"";
      if (at->second != value) return "the preferences file holds another value for \"" + key + "\"";
    }
    // Every key in memory was found with an equal value, so only extra keys in the file can make
    // the maps differ.
    return "the preferences file holds keys the game does not";
  }
  return std::nullopt;
}

std::optional<std::string> QuestionLedger::Drawn(const std::string& question) {
  // insert reports false in second when the text is already in the set.
  if (!asked_.insert(question).second) return "question asked twice in the match: \"" + question.substr(0, 80) + "\"";
  return std::nullopt;
}

}  // namespace quizdown
