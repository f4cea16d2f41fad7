#include "core/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace vlt::host {
namespace {

struct Overrides {
  std::mutex mutex;
  std::map<std::string, std::optional<std::string>, std::less<>> values;
};

Overrides& overrides() {
  static Overrides instance;
  return instance;
}

std::atomic<std::uint64_t> generation{1};

}  // namespace

std::optional<std::string> setting(std::string_view name) {
  {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    if (auto it = o.values.find(name); it != o.values.end()) return it->second;
  }
  const std::string var = "VLT_" + std::string(name);
  if (const char* v = std::getenv(var.c_str()); v != nullptr) return std::string(v);
  return std::nullopt;
}

void setSetting(std::string_view name, std::optional<std::string> value) {
  auto& o = overrides();
  std::lock_guard lock(o.mutex);
  if (value)
    o.values.insert_or_assign(std::string(name), std::move(value));
  else
    o.values.erase(std::string(name));
  ++generation;
}

void environmentChanged() { ++generation; }

std::uint64_t settingsGeneration() { return generation.load(); }

std::filesystem::path homeDir() {
  if (auto home = setting("HOME"); home && !home->empty()) return *home;
  // The configuration names the modules the host loads, so it never comes
  // from the current folder: relative folders in the environment are passed
  // over, and without a home the user's entry in the password database
  // gives it.
  const auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); absolute(xdg)) return std::filesystem::path(xdg) / "vlt";
  if (const char* h = std::getenv("HOME"); absolute(h)) return std::filesystem::path(h) / ".config" / "vlt";
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      absolute(found->pw_dir))
    return std::filesystem::path(found->pw_dir) / ".config" / "vlt";
  // No home at all: a folder that does not exist, so nothing is read and
  // every write names its failure.
  return std::filesystem::path("/nonexistent/.config/vlt");
}

}  // namespace vlt::host
