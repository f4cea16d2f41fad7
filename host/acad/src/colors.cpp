#include "acad/colors.h"

#include <mutex>

namespace vlt::host {
namespace {

struct Current {
  std::mutex mutex;
  AcColorSettings settings = defaultColorSettings();
};

Current& current() {
  static Current instance;
  return instance;
}

}  // namespace

AcColorSettings defaultColorSettings() {
  AcColorSettings s{};
  s.dwGfxModelBkColor = 0x000000;
  s.dwGfxLayoutBkColor = 0xFFFFFF;
  s.dwParallelBkColor = 0x000000;
  s.dwBEditBkColor = 0x000000;
  s.dwCmdLineBkColor = 0xFFFFFF;
  s.dwCmdLineTextColor = 0x000000;
  s.dwPlotPrevBkColor = 0xFFFFFF;
  s.dwModelCrossHairColor = 0xFFFFFF;
  s.dwLayoutCrossHairColor = 0x000000;
  return s;
}

void resetCurrentColors() {
  auto& c = current();
  std::lock_guard lock(c.mutex);
  c.settings = defaultColorSettings();
}

}  // namespace vlt::host

bool acedGetCurrentColors(AcColorSettings* settings) {
  if (!settings) return false;
  auto& c = vlt::host::current();
  std::lock_guard lock(c.mutex);
  *settings = c.settings;
  return true;
}

bool acedSetCurrentColors(const AcColorSettings* settings) {
  if (!settings) return false;
  auto& c = vlt::host::current();
  std::lock_guard lock(c.mutex);
  c.settings = *settings;
  return true;
}
