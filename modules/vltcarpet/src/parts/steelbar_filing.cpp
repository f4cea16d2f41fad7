// The steel bar's record: both points, the diameter, the descriptor (the
// bar reconnects to its realised bar right after it), the flags from the
// versions that hold them; the segmented bar's strategy after them.
#include "vltcarpet/steelbar.h"

#include "vltmodulekit/handitems.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

void VLT_CROLMAT_Steelbar::reconnect(bool& reconnected) {
  reconnected = false;
  if (!isOwned()) return;
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> self(this);
  reconnected = carpetRealisation().reconnectBar(m_descriptor, self);
}

template <class Items>
void VLT_CROLMAT_Steelbar::readFields(Items& in, int version, bool& reconnected) {
  in.point(m_start);
  in.point(m_end);
  in.real(140, m_diameter);
  in.uint32(90, m_descriptor);
  reconnect(reconnected);
  auto flag = [&](int since, bool& member) {
    if (version >= since) {
      in.boolean(290, member);
    } else {
      member = false;
    }
  };
  flag(17, m_staggered1);
  flag(17, m_staggered2);
  flag(20, m_containsAnchorage);
  flag(20, m_capped);
}

template <class Out>
void VLT_CROLMAT_Steelbar::writeFields(Out& out) const {
  out.point(m_start);
  out.point(m_end);
  out.real(140, m_diameter);
  out.uint32(90, m_descriptor);
  out.boolean(290, m_staggered1);
  out.boolean(290, m_staggered2);
  out.boolean(290, m_containsAnchorage);
  out.boolean(290, m_capped);
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected) {
  DwgIn in(*filer);
  readFields(in, version, reconnected);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected) {
  DxfIn in(*filer);
  readFields(in, version, reconnected);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dwgOutFields(AcDbDwgFiler* filer) const {
  DwgOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Steelbar::dxfOutFields(AcDbDxfFiler* filer) const {
  DxfOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected) {
  DwgIn in(*filer);
  readFields(in, version, reconnected);
  std::uint32_t strategy = m_strategy;
  if (in.uint32(90, strategy)) m_strategy = static_cast<SegmentationType>(strategy);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected) {
  DxfIn in(*filer);
  readFields(in, version, reconnected);
  std::uint32_t strategy = m_strategy;
  if (in.uint32(90, strategy)) m_strategy = static_cast<SegmentationType>(strategy);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dwgOutFields(AcDbDwgFiler* filer) const {
  DwgOut out(*filer);
  writeFields(out);
  out.uint32(90, m_strategy);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_SegmentedSteelbar::dxfOutFields(AcDbDxfFiler* filer) const {
  DxfOut out(*filer);
  writeFields(out);
  out.uint32(90, m_strategy);
  return filer->filerStatus();
}
