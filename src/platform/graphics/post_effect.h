#pragma once
#include "platform/component.h"
#include "platform/graphics/material.h"

namespace platform {

// A full-screen pass over what the camera on this object rendered, before the interface is drawn. The
// material names the pass (its shader, "ripple" for instance) and carries its float parameters.
// Several on one camera run in the order added.
class PostEffect : public Component {
 public:
  MaterialRef material;
};

}  // namespace platform
