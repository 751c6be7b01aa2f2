/*
 * Holds the scene's coin count, shows it in short form and writes each reward to the store.
 * AddCoins loads the balance first if Start has not, then adds, refreshes the texts and saves.
 * AddStoredCoins does the same sum on the store alone, for callers that find no Instance.
 */
#include "progression/currency_manager.h"

#include <limits>

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "state/sound_cues.h"

namespace quizdown {

platform::Ref<CurrencyManager> CurrencyManager::Instance;

namespace {

// Grouped thousands with a comma, exact for every 64-bit value.
std::string Grouped(std::int64_t num) {
  const bool negative = num < 0;
  // Negated as unsigned, since the lowest 64-bit value has no positive signed counterpart.
  std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(num) + 1 : static_cast<std::uint64_t>(num);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 1234, before the 2.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

}  // namespace

void CurrencyManager::Start() {
  LoadCoins();
  SetTexts();
}

void CurrencyManager::LoadCoins() {
  loaded_ = true;
  coins = ReadPref(world().prefs(), ppCoins, startingCoins);
}

void CurrencyManager::AddCoins(int n) {
  // A reward paid before the first frame must add to the stored balance, not to an unread zero.
  if (!loaded_) LoadCoins();
  coins = SaturatingAdd(coins, n);  // a huge reward stops at the largest balance
  if (n > 0) world().sound().Play(cue::kCoin);
  SetTexts();
  WritePref(world().prefs(), ppCoins, coins);
}

// With nothing stored the sum starts from startingCoins, as in LoadCoins: a reward of 100 leaves
// 200.
void CurrencyManager::AddStoredCoins(platform::PreferenceStore& store, int n) {
  WritePref(store, ppCoins, SaturatingAdd(ReadPref(store, ppCoins, startingCoins), n));
}

void CurrencyManager::SetTexts() {
  const std::string shown = GetSuffix(coins);
  for (auto& text : coinsTexts)
    if (text) text->SetRichText(shown);
}

void CurrencyManager::OpenCoinShop() {
  if (coinShop) coinShop->SetActive(true);
}

std::string CurrencyManager::GetSuffix(std::int64_t num) {
  // Negative counts leave here too, so the digits cut below never start with a minus sign.
  if (num <= 9999) return Grouped(num);
  const std::string digits = std::to_string(num);
  const size_t length = digits.size();
  static const char* const suffixes[] = {"", "K", "M", "B", "T", "Qa", "Qi", "S"};
  const size_t group = (length - 1) / 3;
  const std::string suffix = group < std::size(suffixes) ? suffixes[group] : "";
  // The remainder tells where the point goes: 12345 has five digits, so 12.3K; 123456 has six, so
  // 123K without a point.
  switch (length % 3) {
    case 0:
      return digits.substr(0, 3) + suffix;
    case 2:
      return digits.substr(0, 2) + "." + digits.substr(2, 1) + suffix;
    default:
      return digits.substr(0, 1) + "." + digits.substr(1, 2) + suffix;
  }
}

}  // namespace quizdown
