#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace quizdown {

// The holder for the platform's tracking-authorisation prompt: the explanation it shows, the ad-network
// identifiers the app declares, and the callback for the answer. Where the platform has no such prompt
// (the desktop, the browser) nothing ever answers.
class IDFA : public platform::Component {
 public:
  enum class Status { DENIED = 0, AUTHORIZED = 1, NOT_DETERMINED = 2, RESTRICTED = 3 };
  static const char* StatusName(Status status);

  static platform::Ref<IDFA> instance;
  static std::string __idfaDesc;
  static std::vector<std::string> __sdkAdIds;
  static std::function<void(Status)> OnIDFAStatus;

  IDFA();
  void Awake() override;

  // The registered holder's values when there is one, the defaults otherwise.
  static std::string& idfaDesc();
  static std::vector<std::string>& sdkAdIds();
  // The answer, when the platform gives one, goes to this callback (the last one asked for).
  static void RequestPopup(std::function<void(Status)> callback);

  std::string _idfaDesc;
  std::vector<std::string>* _sdkAdIds;  // the defaults' own list, shared as it starts
};

}  // namespace quizdown
