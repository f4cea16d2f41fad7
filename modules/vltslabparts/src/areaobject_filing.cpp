// The area object's record: version 3 after the entity part, the border,
// the client names and the flag; records of the older layout end after the
// border.
#include "borderrecord.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/areaobject.h"

void VLT_CAreaObject::describe(vlt::kit::Record<VLT_CAreaObject>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CAreaObject");
  describeBorder(r, ms_rEvezOdade, true);
}

VLT_KIT_DEFINE_FILERS(VLT_CAreaObject, AcDbCurve);

