/*
 * Routes spring and support records to the drawer in force, or to the global FE functions when
 * none is set. The drawer pointer is a single static behind current(), shared by every caller and
 * not owned here. supportRecord only fills a record; drawing it is a separate call.
 */
#include "symbols/symboldrawing.h"

#include "vltdocument/system.h"

namespace vlt::be {
namespace {

SymbolDrawer*& current() {
  static SymbolDrawer* drawer = nullptr;
  return drawer;
}

}  // namespace

SymbolDrawer* setSymbolDrawer(SymbolDrawer* drawer) {
  SymbolDrawer* before = current();
  current() = drawer;
  // Handing back the previous drawer lets a caller put it in force again afterwards.
  return before;
}

int drawFederSymbol(tagFeder& record, CVltBaseDraw& back) {
  if (SymbolDrawer* drawer = current()) return drawer->spring(record, back);
  return ::drawSpringSymbol(&record, &back);
}

int drawSupportRecord(tagLager& record, CVltBaseDraw& back) {
  if (SymbolDrawer* drawer = current()) return drawer->support(record, back);
  return ::drawSupportSymbol(&record, &back);
}

tagLager supportRecord(unsigned int mask, const vlt::System& system, const AcGeVector3d& gx, const AcGeVector3d& gy,
                       const AcGeVector3d& gz, double size) {
  tagLager support;
  // The reset comes first because the option flags below are or-ed onto what it leaves.
  resetSupportRecord(&support);
  support.options |= kSupportShadedSolids | kSupportCallerTraits;
  const int type = static_cast<int>(system.get_type());
  if (type == 1) support.options |= kSupportPlaneSystem;
  if (type == 3) support.options |= kSupportPlateSystem;
  // Bits above the thirteenth are cut off: 0x2001 becomes 0x0001.
  support.mask = static_cast<std::int32_t>(mask & 0x1FFFu);
  support.gravityAxis = static_cast<std::int32_t>(system.gravityDirection());
  support.axes1[0] = toFloats(gx);
  support.axes1[1] = toFloats(gy);
  support.axes1[2] = toFloats(gz);
  support.size = static_cast<float>(size);
  support.kind = 0;
  return support;
}

}  // namespace vlt::be
