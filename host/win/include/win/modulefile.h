#pragma once
// Which file a module name with a folder names, under the module loader's
// file-name rule (win/libloaderapi.h).
#include <filesystem>
#include <optional>

namespace vlt::host {

// The existing file that "D/X.<ext>" names: D/X.<ext> as written, D/X.so or
// D/libX.so, without case; nullopt when there is none or the path has no
// folder part.
std::optional<std::filesystem::path> moduleFileIn(const std::filesystem::path& file);

}  // namespace vlt::host
