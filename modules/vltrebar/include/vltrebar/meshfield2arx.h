#pragma once
// The mesh-field protocol extension: the editor application implements it
// and registers one instance for the process (VLT_CAcMeshField::setProtExt).
// Through it the application fills the steel-list tables; while it is
// registered the bar helpers take diameters and bar numbers from those
// tables.
class VLT_CStliTab;

class VLT_CMeshField2ARX {
 public:
  virtual ~VLT_CMeshField2ARX() = default;

  // Fills the table and sets its load mark above 0.
  virtual void fillStliTab(VLT_CStliTab* table) = 0;
  // 1 switches the text wipe-outs of bar-mark styles off.
  virtual int getWipeOutOff() = 0;
};
