// The steel bar's record: both points, the diameter, the descriptor, the
// flags from the versions that hold them; the segmented bar's strategy
// after them. A reader reconnects the bar to its realised bar.
#include "vltcarpet/steelbar.h"

#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"
#include "classes/recordsteps.h"
#include "vltmodulekit/filing.h"

// Reads and writes a steel bar's fields through one description per class, which serves both DWG
// and DXF. Reading has a fixed order: the common fields, then the reconnection to the realised bar
// by the descriptor just read, then the segmented bar's strategy. Whether the realisation took the
// bar comes back in a separate flag, apart from the filer's status, and the layer's reader empties
// the entry of a bar that was not taken.
void VLT_CROLMAT_Steelbar::reconnect(bool& reconnected) {
  reconnected = false;
  if (!isOwned()) return;
  // The layer puts the bar into its own list before reading its fields, so this local pointer is
  // not the only one to hold it.
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> self(this);
  reconnected = carpetRealisation().reconnectBar(m_descriptor, self);
}

void VLT_CROLMAT_Steelbar::describe(vlt::kit::Fields<VLT_CROLMAT_Steelbar>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_Steelbar;
  // The points as the geometry library files them (binary: each coordinate a real of its own).
  auto point = [](const AcGePoint2d& p) { return vlt::kit::listingTextOf(p); };
  // The order here is the order of the record, so moving a line changes the format.
  f.custom(L"start", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_start, point));
  f.custom(L"end", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_end, point));
  f.field(L"diameter", &T::m_diameter, Item::Double, 140);
  f.field(L"descriptor", &T::m_descriptor, Item::UInt32, 90);
  // The four flags share code 290, so their order is what tells them apart. A record of version 18
  // holds both staggered flags but neither of the two below.
  f.field(L"staggered 1", &T::m_staggered1, Item::Boolean, 290).since(17, false);
  f.field(L"staggered 2", &T::m_staggered2, Item::Boolean, 290).since(17, false);
  f.field(L"contains anchorage", &T::m_containsAnchorage, Item::Boolean, 290).since(20, false);
  f.field(L"capped", &T::m_capped, Item::Boolean, 290).since(20, false);
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected) {
  vlt::kit::readPartDwg(*this, *filer, version);
  // Reconnecting needs the descriptor, so it has to follow the reading of the fields.
  reconnect(reconnected);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected) {
  vlt::kit::readPartDxf(*this, *filer, version);
  reconnect(reconnected);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

// Describes only what the segmented bar adds; the common fields come from the base class, whose
// methods run first in each direction.
void VLT_CROLMAT_SegmentedSteelbar::describe(vlt::kit::Fields<VLT_CROLMAT_SegmentedSteelbar>& f) {
  using vlt::kit::Item;
  f.field(L"strategy", &VLT_CROLMAT_SegmentedSteelbar::m_strategy, Item::UInt32, 90);
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected) {
  VLT_CROLMAT_Steelbar::dwgInFields(filer, version, reconnected);
  // The strategy is read even if the bar was not reconnected; otherwise the next bar's type would
  // be read from the wrong place.
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected) {
  VLT_CROLMAT_Steelbar::dxfInFields(filer, version, reconnected);
  return vlt::kit::readPartDxf(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dwgOutFields(AcDbDwgFiler* filer) const {
  // The base part goes first, matching the order in which dwgInFields reads.
  VLT_CROLMAT_Steelbar::dwgOutFields(filer);
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_CROLMAT_Steelbar::dxfOutFields(filer);
  return vlt::kit::writePartDxf(*this, *filer);
}
