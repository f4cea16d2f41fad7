#pragma once
// The editor's current colour settings (Windows colour values: red in the
// low byte, then green, then blue).
#include "core/wintypes.h"

struct AcColorSettings {
  DWORD dwGfxModelBkColor;      // model space background
  DWORD dwGfxLayoutBkColor;     // layout background
  DWORD dwParallelBkColor;      // parallel view background
  DWORD dwBEditBkColor;         // block editor background
  DWORD dwCmdLineBkColor;       // command line background
  DWORD dwCmdLineTextColor;     // command line text
  DWORD dwPlotPrevBkColor;      // plot preview background
  DWORD dwModelCrossHairColor;  // model space crosshairs
  DWORD dwLayoutCrossHairColor; // layout crosshairs
};

extern "C" {
// Copies the current settings; false for a null argument.
bool acedGetCurrentColors(AcColorSettings* settings);
// Replaces the current settings; false for a null argument.
bool acedSetCurrentColors(const AcColorSettings* settings);
}

namespace vlt::host {

// The settings of a fresh session: black model background, white layout.
AcColorSettings defaultColorSettings();
void resetCurrentColors();

}  // namespace vlt::host
