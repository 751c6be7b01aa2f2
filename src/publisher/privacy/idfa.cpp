/*
 * Keeps the prompt's text, identifier list and answer callback in static state, reached through
 * the registered holder once one has woken.
 */
#include "publisher/privacy/idfa.h"

namespace quizdown {

platform::Ref<IDFA> IDFA::instance;
std::string IDFA::__idfaDesc = "This identifier will be used to deliver personalized ads to you.";
std::vector<std::string> IDFA::__sdkAdIds;
std::function<void(IDFA::Status)> IDFA::OnIDFAStatus;

const char* IDFA::StatusName(Status status) {
  switch (status) {
    case Status::DENIED: return "DENIED";
    case Status::AUTHORIZED: return "AUTHORIZED";
    case Status::NOT_DETERMINED: return "NOT_DETERMINED";
    case Status::RESTRICTED: return "RESTRICTED";
  }
  return "UNKNOWN";
}

// The text is copied, so later edits through the holder leave the default unchanged; the list is
// shared by pointer.
IDFA::IDFA() : _idfaDesc(__idfaDesc), _sdkAdIds(&__sdkAdIds) {}

void IDFA::Awake() { instance = this; }

std::string& IDFA::idfaDesc() { return instance ? instance->_idfaDesc : __idfaDesc; }

std::vector<std::string>& IDFA::sdkAdIds() { return instance ? *instance->_sdkAdIds : __sdkAdIds; }

void IDFA::RequestPopup(std::function<void(Status)> callback) { OnIDFAStatus = std::move(callback); }

}  // namespace quizdown
