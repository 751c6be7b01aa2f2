#pragma once

namespace platform {

struct EmbeddedFile {
  const char* path;
  const unsigned char* data;
  unsigned long size;
};
// Generated at build time; ends with an entry whose path is null.
extern const EmbeddedFile kEmbeddedFiles[];

}  // namespace platform
