#include <cstddef>
#include <cstdint>
#include <string>

#include "publisher/buildutil/gradle_modifier.h"

// Any bytes as a build file: parsed without fault, and what it prints reads back to the same print.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string printed = quizdown::GradleModifier::FromText(text).Print();
  if (quizdown::GradleModifier::FromText(printed).Print() != printed) __builtin_trap();
  return 0;
}
