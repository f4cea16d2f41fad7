// The truss load: its kind, the strains of older records, its colour, and
// its record, version 3 (16-bit version word; a 90 group in DXF, read by
// position), after the FE load's whole record: the reserved chunk.
#include "vltfemodel/trussload.h"

#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "loads/chunkloadrecord.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFETrussLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLFETRUSSLOAD", L"VLT_OE_LOADER_191");
VLT_CPLFELoadARX* VLT_CPLFETrussLoad::ms_pProtocolExtension = nullptr;

VLT_CPLFETrussLoad::VLT_CPLFETrussLoad() : VLT_CPLFELoad(kTruss, 0.0, 1.0) {}
VLT_CPLFETrussLoad::~VLT_CPLFETrussLoad() = default;

vlt::ColourRGBA VLT_CPLFETrussLoad::get_vis_color(vlt::UseSystem& system) const {
  return system ? system->visSettings().getColour(53) : vlt::Colours::Yellow;
}

Acad::ErrorStatus VLT_CPLFETrussLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getTrussLoadClassID(clsid);
}

void VLT_CPLFETrussLoad::describe(vlt::kit::Record<VLT_CPLFETrussLoad>& r) {
  using T = VLT_CPLFETrussLoad;
  vlt::fe::detail::describeChunkLoad(r, kDXFNAME, kCurrentVersion, &T::m_reserved);
  // Strains of a whole record of version 2 or before were kept in thousandths.
  r.older(3, [](T& t, int) {
    if (t.loadType() == kStrainX) t.takeValuesRead(t.startValue() / 1000.0, t.endValue() / 1000.0);
  });
  r.afterRead([](T& t, Acad::ErrorStatus) { t.setElementKind(kTruss, 3); });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFETrussLoad, VLT_CPLFELoad);
