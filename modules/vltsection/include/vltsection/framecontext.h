#pragma once
// VLT_CKframeContext: the drawing context of a section element, built on the
// stack from the main frame the editor application names current: the
// annotation's size unit, the section plane's normal, the transformation
// (the identity) and whether the section may be edited. Without a current
// main frame it keeps its defaults.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/vector3d.h"

class AcDbEntity;

struct VLT_CKframeContext {
  explicit VLT_CKframeContext(const AcDbEntity* element);

  double scale = 1.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeMatrix3d transform;
  bool editable = false;
  // The current main frame named by the editor application (null: none).
  AcDbObjectId frameId;
  // Whether that main frame opened (the values above are its own).
  bool frameOpened = false;
};
