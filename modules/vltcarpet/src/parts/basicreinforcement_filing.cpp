// The basic layer's record after the layer's: slot count, provided steel
// area, no-bars flag, layout rule, segment lengths, blocking tolerance and
// segment overlap, each from the version that holds it.
#include "vltcarpet/basicreinforcement.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/handitems.h"

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

template <class Items>
void VLT_CROLMAT_BasicReinforcement::readFields(Items& in, int version) {
  in.int32(90, m_slots);
  if (version >= 1) {
    in.real(140, m_vorhAs);
  } else {
    m_vorhAs = erfAs();
  }
  if (version >= 24) {
    in.byteFlag(290, m_noBars);
  } else {
    m_noBars = false;
  }
  if (version >= 31) {
    in.uint32(90, m_layoutRule);
  } else {
    m_layoutRule = 0;
  }
  if (version >= 33) {
    in.real(140, m_maxSegmentedBarLen);
    in.real(140, m_minSegmentedBarLen);
    in.real(140, m_blockingTolerance);
  } else {
    m_maxSegmentedBarLen = 0.0;
    m_minSegmentedBarLen = 0.0;
    m_blockingTolerance = 0.0;
  }
  if (version >= 34) {
    in.real(140, m_segmentOverlap);
  } else {
    m_segmentOverlap = 0.5;
  }
}

template <class Out>
void VLT_CROLMAT_BasicReinforcement::writeFields(Out& out) const {
  out.int32(90, m_slots);
  out.real(140, m_vorhAs);
  out.byteFlag(290, m_noBars);
  out.uint32(90, m_layoutRule);
  out.real(140, m_maxSegmentedBarLen);
  out.real(140, m_minSegmentedBarLen);
  out.real(140, m_blockingTolerance);
  out.real(140, m_segmentOverlap);
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dwgInFields(AcDbDwgFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dwgInFields(filer, version);
  DwgIn in(*filer);
  readFields(in, version);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dxfInFields(AcDbDxfFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dxfInFields(filer, version);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  DxfIn in(*filer);
  readFields(in, version);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dwgOutFields(filer);
  DwgOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_BasicReinforcement::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dxfOutFields(filer);
  DxfOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}
