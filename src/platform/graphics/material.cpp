/*
 * Reads a parameter without inserting it, so floats() lists just those set.
 */
#include "platform/graphics/material.h"

namespace platform {

float Material::GetFloat(const std::string& parameter, float fallback) const {
  const auto it = floats_.find(parameter);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace platform
