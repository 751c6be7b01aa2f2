#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/dip.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class GameObject;
class PreferenceStore;
class Text;
}  // namespace platform

namespace quizdown {

// The coin balance of the scene that shows or changes it.
class CurrencyManager : public platform::Component {
 public:
  static platform::Ref<CurrencyManager> Instance;  // the one created last
  static constexpr IntPrefKey ppCoins = PrefKeys::ppCoins;
  static constexpr int startingCoins = 100;

  int coins = 0;
  std::vector<platform::Ref<platform::Text>> coinsTexts;  // scene data
  platform::Ref<platform::GameObject> coinShop;           // scene data

  void Awake() override { Instance = this; }
  void Start() override;

  void AddCoins(int n);
  void SetTexts();
  void OpenCoinShop();

  // Short form of a count: grouped digits up to 9,999, then three significant digits cut (not rounded)
  // with a suffix: 12.3K, 1.23M, 2.14B.
  static std::string GetSuffix(std::int64_t num);
  // For a reward paid while no currency component is in the scene: the balance in the store still grows.
  static void AddStoredCoins(platform::PreferenceStore& store, int n);

 private:
  void LoadCoins();
  bool loaded_ = false;
};

}  // namespace quizdown
