#include "core/settings.h"

#include <cstdlib>
#include <map>
#include <mutex>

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
}

std::filesystem::path homeDir() {
  if (auto home = setting("HOME"); home && !home->empty()) return *home;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
    return std::filesystem::path(xdg) / "vlt";
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
    return std::filesystem::path(h) / ".config" / "vlt";
  return std::filesystem::path(".vlt");
}

}  // namespace vlt::host
