#pragma once
// The symbols of supports, springs and hinges the plug-ins draw: records of
// the FE module's symbol drawing (compiled into this module) handed to it
// with a back end on the world draw of the element. A test may put a drawer
// of its own in the FE drawing's place and see each record as it is handed
// over.
#include "vltfemodel/springsymbol.h"
#include "vltfemodel/supportsymbol.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace vlt {
class System;
}

namespace vlt::be {

class SymbolDrawer {
 public:
  SymbolDrawer() = default;
  SymbolDrawer(const SymbolDrawer&) = delete;
  SymbolDrawer& operator=(const SymbolDrawer&) = delete;
  virtual ~SymbolDrawer() = default;
  virtual int spring(tagFeder& record, CVltBaseDraw& back) = 0;
  virtual int support(tagLager& record, CVltBaseDraw& back) = 0;
};

// Puts `drawer` in force (null: the FE drawing again); answers the one in
// force before (null for the FE drawing).
SymbolDrawer* setSymbolDrawer(SymbolDrawer* drawer);

// The record through the drawer in force: the answer of the FE drawing
// (0 drawn, -1 for a kind it does not know).
int drawFederSymbol(tagFeder& record, CVltBaseDraw& back);
int drawSupportRecord(tagLager& record, CVltBaseDraw& back);

// A support record of the mask (its 13 bits) in the system: solids shaded,
// in the caller's traits, plane (type 1) and plate (type 3) systems
// flagged, the system's gravity, the global axes X, Y, Z as the first
// group and the size; shape 0. Position and local axes are the caller's.
tagLager supportRecord(unsigned int mask, const vlt::System& system, const AcGeVector3d& gx, const AcGeVector3d& gy,
                       const AcGeVector3d& gz, double size);

// Points and vectors as the records keep them, in single precision.
inline VLT_Point3d toFloats(const AcGePoint3d& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}
inline VLT_Point3d toFloats(const AcGeVector3d& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

}  // namespace vlt::be
