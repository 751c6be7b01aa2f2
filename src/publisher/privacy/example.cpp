/*
 * Fills the tracking prompt's text and identifier list on waking, and on request writes the
 * answer's name to a label, if one is set.
 */
#include "publisher/privacy/example.h"

#include "platform/services/log.h"
#include "platform/ui/text.h"
#include "publisher/privacy/idfa.h"

namespace quizdown {

void Example::Awake() {
  IDFA::idfaDesc() = "This identifier will be used to deliver personalized ads to you.";
  for (const char* id : {"n38lu8286q.skadnetwork", "v9wttpbfk9.skadnetwork", "cstr6suwn9.skadnetwork"}) IDFA::sdkAdIds().push_back(id);
}

void Example::ShowPopup() {
  // The callback is kept in static storage and may outlive this component, hence the checked Ref.
  platform::Ref<Example> self(this);
  IDFA::RequestPopup([self](IDFA::Status status) {
    platform::Log::Info(std::string("Tracking authorisation: ") + IDFA::StatusName(status));
    if (self && self->attStatus) self->attStatus->SetPlainText(IDFA::StatusName(status));
  });
}

}  // namespace quizdown
