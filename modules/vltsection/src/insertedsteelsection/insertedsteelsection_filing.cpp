// The inserted steel section's record: the segmented curve, the record list
// (its size, then its bytes), the transformation, the sub-element index,
// the stages of birth and death, the type and the title; then the layout
// marker: 123456789 ends a record of the older layout (no rotation or
// insertion point: the object keeps them), 123456788 is followed by the
// version (110; a newer one stays a proxy), the rotation and the insertion
// point. Another marker is reported and refused (301); a failing read ends
// the record with its status. DXF holds the same fields after the curve's
// groups.
#include "vltmodulekit/filing.h"
#include "vltmodulekit/geometryvalue.h"
#include "vltsection/insertedsteelsection.h"

void VLT_CKinsertedSteelSection::describe(vlt::kit::Record<VLT_CKinsertedSteelSection>& r) {
  using vlt::kit::Item;
  using T = VLT_CKinsertedSteelSection;
  r.subclass(L"VLT_CKinsertedSteelSection");
  r.block(L"record", &T::m_ckBlob, {Item::UInt32, {90, Item::UInt32}});
  r.custom(L"transformation", vlt::kit::geometryValue<T, AcGeMatrix3d>(&T::m_matTransformation, vlt::kit::matrixText));
  r.field(L"sub-element index", &T::m_nSubElemIndex, Item::Int32, 91);
  r.field(L"construction stage of birth", &T::m_nConstructionStageBirth, Item::Int32, 92);
  r.field(L"construction stage of death", &T::m_nConstructionStageDeath, Item::Int32, 93);
  r.field(L"steel section type", &T::m_strSteelSectionType, Item::String, 300);
  r.field(L"steel section title", &T::m_strSteelSectionTitle, Item::String, 301);
  r.layoutMarker(kEndWord, 123456788, 95);
  r.version(Item::Int32, kVersion, {96, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  r.field(L"rotation", &T::m_dRotation, Item::Double, 40);
  r.field(L"insertion point", &T::m_ptInsertionPoint, Item::Point3d, 10);
}

VLT_KIT_DEFINE_FILERS(VLT_CKinsertedSteelSection, VLT_SegmentedCurve);
