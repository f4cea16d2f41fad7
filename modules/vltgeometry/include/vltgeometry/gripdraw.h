#pragma once
// Grip icons: the colour tables of their faces and outlines per draw state,
// the two predefined tables, the default icon and the two ready-made icons
// that entities pass as icon drawers.
#include "db/dbgrip.h"

#include <map>

namespace vlt {

class VectorIconDraw;

class GripColors {
 public:
  std::map<AcDbGripOperations::DrawType, unsigned short> fill;
  std::map<AcDbGripOperations::DrawType, unsigned short> border;

  // The colour of the state as the icon's colour index; a state without an
  // entry leaves the current colour.
  void setFillColor(VectorIconDraw& draw, AcDbGripOperations::DrawType type) const;
  void setBorderColor(VectorIconDraw& draw, AcDbGripOperations::DrawType type) const;
};

// Button icons of editable custom grips: warm face 4, outline 8.
const GripColors& getCustomGripPointColors();
// The default icon and reference-geometry grips: warm 150 / 254, hot 1 / 254.
const GripColors& getReferenceGeometryGripPointColors();

// The filled and outlined unit square in the reference-geometry colours.
void drawDefaultGripIcon(VectorIconDraw& draw, AcDbGripOperations::DrawType type);
// The button icon: a square in the table's colours under the icon background.
void drawGripPointIcon_GripButton(VectorIconDraw& draw, AcDbGripOperations::DrawType type, const GripColors& colors);
// The menu icon: a grey bar with a triangle above it.
void drawGripPointIcon_Menu(VectorIconDraw& draw, AcDbGripOperations::DrawType type);

}  // namespace vlt
