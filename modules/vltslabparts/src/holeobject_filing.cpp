// The hole's record after the area object's: version 3, the offset, the
// offset outline as stored, its linetype, the two flags.
#include "db/dbsymtb.h"
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/holeobject.h"

// Lists the hole's fields once, for the binary and DXF filers that the macro below defines on top
// of the area object's. The order of the steps is the order in the record, so moving one changes
// the format.
void VLT_CHoleObject::describe(vlt::kit::Record<VLT_CHoleObject>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CHoleObject")
      .listsBase<VLT_CAreaObject>();
  r.field(L"offset", &VLT_CHoleObject::m_dOffset, Item::Double, 40);
  r.object(L"offset outline", &VLT_CHoleObject::m_offsetPoly, vlt::slabparts::polylineText);
  r.field(L"offset linetype", static_cast<AcDbObjectId VLT_CHoleObject::*>(&VLT_CHoleObject::m_idOffsetLinetype),
          Item::HardPointer, 340)
      .takes<AcDbLinetypeTableRecord>();
  r.field(L"active upper", &VLT_CHoleObject::m_bActiveUpper, Item::Boolean, {290, Item::Bool});
  // Both flags use group 290, so in DXF their order alone tells upper from lower.
  r.field(L"active lower", &VLT_CHoleObject::m_bActiveLower, Item::Boolean, {290, Item::Bool});
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CHoleObject, VLT_CAreaObject);

