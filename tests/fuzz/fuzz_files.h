#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// A folder of this process's own under the system's temporary folder, made on first use and removed when
// the process exits; folders of earlier runs that were killed are removed then too.
const std::string& ScratchFolder();
// Writes the bytes to `relativePath` under the scratch folder (making folders) and returns the full path.
std::string WriteScratchFile(const std::string& relativePath, const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
