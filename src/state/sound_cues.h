#pragma once

namespace quizdown {

// The names of the sounds the game asks for; each is a recipe of the content's sound book
// (audio/sounds.json), and the content check refuses a book that lacks one.
namespace cue {
inline constexpr const char* kTap = "tap";
inline constexpr const char* kDoorRight = "door-right";
inline constexpr const char* kDoorWrong = "door-wrong";
inline constexpr const char* kSpeedPad = "speed-pad";
inline constexpr const char* kJump = "jump";
inline constexpr const char* kLand = "land";
inline constexpr const char* kTypedRight = "typed-right";
inline constexpr const char* kTrapDoorsFall = "trapdoor-fall";
inline constexpr const char* kDialTick = "dial-tick";
inline constexpr const char* kTakeOff = "take-off";
// Answers on a board (the wind-up's dial, the final's buttons).
inline constexpr const char* kAnswerRight = "answer-right";
inline constexpr const char* kAnswerWrong = "answer-wrong";
inline constexpr const char* kRise = "rise";
inline constexpr const char* kClockTick = "clock-tick";
inline constexpr const char* kQualified = "qualified";
inline constexpr const char* kEliminated = "eliminated";
inline constexpr const char* kCrown = "crown";
inline constexpr const char* kMatchWon = "match-won";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kChestOpen = "chest-open";
inline constexpr const char* kQuestDone = "quest-done";

// Every effect above, for the content check.
inline constexpr const char* kEffects[] = {
    kTap,        kDoorRight, kDoorWrong, kSpeedPad,  kJump,       kLand,  kTypedRight, kTrapDoorsFall, kDialTick, kTakeOff, kAnswerRight,
    kAnswerWrong, kRise,     kClockTick, kQualified, kEliminated, kCrown, kMatchWon,   kCoin,          kChestOpen, kQuestDone,
};

inline constexpr const char* kMenuMusic = "menu";
// A loop per level kind, in the order of the kinds' fixed numbers (dash, trap door, gap jump, wind-up,
// the final).
inline constexpr const char* kLevelMusic[] = {"dash", "trapdoor", "gapjump", "windup", "rapidfire"};
}  // namespace cue

}  // namespace quizdown
