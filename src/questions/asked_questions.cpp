/*
 * Keeps a bounded record of question ids, each stamped from a rising counter, and turns it into
 * text and back. Encode sorts by stamp and writes only the ids, so their order is all that
 * survives of the stamps. Decode replays the ids through Remember, which stamps them afresh from 0
 * in that order.
 */
#include "questions/asked_questions.h"

#include <algorithm>
#include <string_view>

namespace quizdown {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int DigitOf(char c) {
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::uint32_t AskedQuestions::IdOf(const std::string& questionText) {
  std::uint32_t hash = 2166136261u;
  for (const char c : questionText) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give another hash there.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

bool AskedQuestions::Decode(const std::string& encoded) {
  Clear();
  // The length cap keeps a replay within capacity, so Remember evicts nothing while decoding.
  if (encoded.size() % charsPerId != 0 || encoded.size() > maxEncodedLength) return false;
  for (size_t at = 0; at < encoded.size(); at += charsPerId) {
    std::uint64_t id = 0;
    for (size_t i = 0; i < charsPerId; ++i) {
      const int digit = DigitOf(encoded[at + i]);
      if (digit < 0) {
        Clear();
        return false;
      }
      id = id * 64 + static_cast<std::uint64_t>(digit);
    }
    // Six base-64 digits carry 36 bits; checking before the cast stops a larger value wrapping
    // onto another id.
    if (id > UINT32_MAX || WasAsked(static_cast<std::uint32_t>(id))) {
      Clear();
      return false;
    }
    Remember(static_cast<std::uint32_t>(id));
  }
  return true;
}

std::string AskedQuestions::Encode() const {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> byAge;
  byAge.reserve(lastAsked_.size());
  for (const auto& [id, stamp] : lastAsked_) byAge.emplace_back(stamp, id);
  std::sort(byAge.begin(), byAge.end());
  std::string out(byAge.size() * charsPerId, kAlphabet[0]);
  for (size_t n = 0; n < byAge.size(); ++n) {
    std::uint64_t id = byAge[n].second;
    // Fills from the last digit back, so the most significant comes first, as Decode reads it: 65
    // becomes "AAAABB".
    for (size_t i = charsPerId; i-- > 0; id /= 64) out[n * charsPerId + i] = kAlphabet[id % 64];
  }
  return out;
}

void AskedQuestions::Remember(std::uint32_t id) {
  lastAsked_[id] = nextStamp_++;
  if (lastAsked_.size() <= capacity) return;
  const auto oldest = std::min_element(lastAsked_.begin(), lastAsked_.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
  lastAsked_.erase(oldest);
}

std::uint64_t AskedQuestions::AskedAt(std::uint32_t id) const {
  const auto it = lastAsked_.find(id);
  return it == lastAsked_.end() ? 0 : it->second;
}

void AskedQuestions::Clear() {
  lastAsked_.clear();
  nextStamp_ = 0;
}

}  // namespace quizdown
