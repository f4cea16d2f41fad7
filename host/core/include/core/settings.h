#pragma once
// Settings of the stand-in host. A setting NAME is read from an override set
// by the program (tests, command-line options) and else from the environment
// variable VLT_NAME. Paths default to folders under the host home folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vlt::host {

// The value of setting `name` ("HOME", "REGISTRY_FILE", "LANG", ...).
std::optional<std::string> setting(std::string_view name);

// Overrides setting `name` for this process; nullopt removes the override.
void setSetting(std::string_view name, std::optional<std::string> value);

// The program changed its environment (SetEnvironmentVariable, or a test's
// setenv): what was worked out from settings or the environment is worked
// out again.
void environmentChanged();

// Counts the overrides set and the environment changes: what is worked out
// from settings holds while this stays the same.
std::uint64_t settingsGeneration();

// The host's configuration folder: VLT_HOME, else $XDG_CONFIG_HOME/vlt,
// else ~/.config/vlt ($HOME, else the user's home in the password database);
// relative XDG_CONFIG_HOME and HOME are passed over, never the current folder.
std::filesystem::path homeDir();

}  // namespace vlt::host
