#pragma once
#include <string>

namespace quizdown {

// A notification request; a plain value, copied when passed.
struct Toast {
  enum class ToastType { QUEST = 0, SHOP = 1, MISC = 2 };

  ToastType toastType = ToastType::MISC;
  std::string title;
  std::string body;
};

}  // namespace quizdown
