#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace quizdown {

// The questions a player has been asked, by an id worked out from each question's text, and the order in
// which each was last asked. Kept compactly as text (six characters an id, oldest first) and bounded:
// past `capacity` ids the one asked longest ago is forgotten.
class AskedQuestions {
 public:
  static constexpr size_t capacity = 4096;
  static constexpr size_t charsPerId = 6;
  static constexpr size_t maxEncodedLength = capacity * charsPerId;

  // The same for the same text in every build and on every machine (FNV-1a over its bytes).
  static std::uint32_t IdOf(const std::string& questionText);

  // Replaces what is remembered with `encoded`; false, remembering nothing, when it is not what Encode
  // writes (a length that is no multiple of six, a character outside the alphabet, an id twice).
  bool Decode(const std::string& encoded);
  std::string Encode() const;

  void Remember(std::uint32_t id);
  bool WasAsked(std::uint32_t id) const { return lastAsked_.count(id) > 0; }
  // Smaller for a question asked longer ago; meaningful only for one that was asked.
  std::uint64_t AskedAt(std::uint32_t id) const;
  size_t size() const { return lastAsked_.size(); }
  void Clear();

 private:
  std::unordered_map<std::uint32_t, std::uint64_t> lastAsked_;  // id -> when, counted in questions asked
  std::uint64_t nextStamp_ = 0;
};

}  // namespace quizdown
