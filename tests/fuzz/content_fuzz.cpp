/*
 * Writes one input as one content file into a scratch folder and runs the matching loader on it.
 * The first byte chooses the file, and the choice is used twice: as an index into kFiles for the
 * path and as the case of the switch that picks the loader.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "content/country_loader.h"
#include "content/names_loader.h"
#include "content/publisher_loader.h"
#include "content/quest_loader.h"
#include "content/question_loader.h"
#include "content/shop_loader.h"
#include "fuzz_files.h"
#include "platform/services/content_store.h"
#include "platform/services/log.h"

namespace {

// The first byte picks the file the rest of the input stands in for.
const char* const kFiles[] = {quizdown::kCountriesFile,
                              quizdown::kNamesFile,
                              quizdown::kQuestsFile,
                              quizdown::kShopItemsFile,
                              "questions/multi_choice/fuzz.json",
                              "questions/free_entry/fuzz.json",
                              quizdown::kGameInfosFile};
constexpr std::size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

}  // namespace

// Any bytes as one content file: loaded or reported, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no first byte to choose with.
  if (size == 0) return 0;
  static const bool quiet = [] {
    platform::Log::SetSink([](platform::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string folder = fuzzing::ScratchFolder() + "/content";
  // Clears the file of the previous input, which may have been of another kind.
  std::filesystem::remove_all(folder);
  const std::size_t which = data[0] % kFileCount;
  fuzzing::WriteScratchFile(std::string("content/") + kFiles[which], data + 1, size - 1);
  const auto content = platform::ContentStore::FromDirectory(folder);
  // The cases follow the order of kFiles, so the two must change together: byte 9 gives 9 % 7 = 2,
  // the quests file. Indexes 4 and 5, the two question files, share the default.
  switch (which) {
    case 0: (void)quizdown::LoadCountries(content); break;
    case 1: (void)quizdown::LoadNames(content); break;
    case 2: (void)quizdown::LoadQuests(content); break;
    case 3: (void)quizdown::LoadShopItems(content); break;
    case 6: (void)quizdown::LoadGameInfos(content); break;
    default: (void)quizdown::LoadQuestions(content); break;
  }
  return 0;
}
