// The set-list view's record: the current form (1200) in DWG and DXF, the
// readers of every older version with their conversions (old laying types,
// the one text-block angle, stage names), the per-viewport block angle and
// the follow-up work a file read enters (first-bar distances, diameter and
// steel-grade pairs, childless views).
#include "vltrebar/slview.h"
#include "views/layingfiling.h"

#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"
#include "views/stagenames.h"

#include <stdexcept>

using namespace vlt::rebar::dwg;

namespace {

using vlt::rebar::laying::kMostEntries;
using vlt::rebar::laying::malformed;
using vlt::rebar::laying::perViewport;

void writeBool290(AcDbDxfFiler* filer, int value) { VLT_ASSERT_STATUS(filer->writeBool(290, value != 0)); }

}  // namespace

// The per-viewport block angle.

void VLT_CSLSoBData::check() const {
  static bool running = false;
  vlt::rebar::CheckScope scope(running);
  if (!scope.run()) return;
  VLT_ASSERT(m_Angle4Block >= 0.0 && m_Angle4Block <= 2.0 * 3.14159265358979323846 + 1.0e-10)(m_Angle4Block);
}

Acad::ErrorStatus VLT_CSLSoBData::dwgOutFields(AcDbDwgFiler* filer) const {
  writeDouble(filer, m_Angle4Block);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dwgInFields(AcDbDwgFiler* filer, long) {
  double angle = 0.0;
  if (readDouble(filer, angle)) m_Angle4Block = vlt_wmod(angle);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Angle4Block));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.real(m_Angle4Block);
  return in.status();
}

// Conversions.

void VLT_CRcSLView::takeOldBlockAngle(double angle) {
  m_SLSoBData.clear();
  m_SLSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
}

void VLT_CRcSLView::convertOldLayingType(long version) {
  if (version >= 400) return;
  switch (static_cast<int>(m_LayingType)) {
    case 4:
      m_LayingType = VLT_CRcEnums::kLT_BV1;
      m_bDoubleShearStillUndefined = 1;
      break;
    case 6:
      m_LayingType = VLT_CRcEnums::kLT_S1;
      m_ConvertS2Pending = true;
      break;
    case 8:
      m_LayingType = VLT_CRcEnums::kLT_S1S;
      m_ConvertS2Pending = true;
      break;
    default:
      break;
  }
}

void VLT_CRcSLView::afterRead(AcDbDatabase* db, bool fileFiler) {
  if (m_ConvertS2Pending) ms_ConvertS2ToS1.get(db).insert(this);
  m_ConvertS2Pending = false;
  if (!fileFiler) return;
  if (m_LayingType == VLT_CRcEnums::kLT_Harp) ms_CalcDistTo1stBar.get(db).insert(this);
  VLT_CDblStr pair;
  pair.m_Double = getDiameter();
  pair.m_String = m_Material;
  addMissingDBR(pair, db);
}

// DWG.

Acad::ErrorStatus VLT_CRcSLView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(dwgOutFieldsRc(filer));
    writeInt32(filer, static_cast<Adesk::Int32>(m_LLOffset.size()));
    for (const AcGeVector3d& v : m_LLOffset) writeVector3d(filer, v);
    VLT_ASSERT_STATUS(m_SLSoBData.dwgOutFields(filer, this));
    writeDouble(filer, m_Diameter);
    writeInt32(filer, static_cast<Adesk::Int32>(m_Multiplier));
    writeString(filer, m_Material);
    writeString(filer, m_Label);
    writeString(filer, m_AddLabelText);
    writeString(filer, m_Text);
    writeInt32(filer, m_LayingType);
    writeFlag(filer, m_DrawTextBlock);
    writeFlag(filer, m_DrawAsExtract);
    writeInt32(filer, m_DrawAsExtractType);
    writeVector3d(filer, m_ExInFwViewDir);
    writeFlag(filer, m_AsSingleBarLay);
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_ConnectedTo));
    VLT_ASSERT_STATUS(filer->writeHardPointerId(m_RcStyleId));
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_FrameWorkId));
    writeDouble(filer, m_LapLength);
    writeFlag(filer, m_Alignment);
    writeString(filer, vlt::rebar::stageNameOf(vlt::rebar::recordDatabase(*this, nullptr), m_SoCId));
    writeDouble(filer, m_DistTo1stBar);
    writeFlag(filer, m_HarpLong);
    writeInt16(filer, m_BendingSymbol[0]);
    writeInt16(filer, m_BendingSymbol[1]);
    writeFlag(filer, m_bDoubleShear);
    writeFlag(filer, m_bDrawPartLenDim);
    writeFlag(filer, m_bDrawGroupLine);
    writeFlag(filer, m_bDrawNrOfBars);
    writeFlag(filer, m_bDrawLenOfBM);
    writeInt16(filer, m_LenFromVertex);
    writeInt32(filer, m_LenFromVertexMode);
    writeInt32(filer, m_CreateVersion);
    writeInt32(filer, m_StVarAlign);
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ExtData, filer));
    if (filer->filerType() == AcDb::kCopyFiler) {
      writeInt32(filer, static_cast<Adesk::Int32>(m_CopyPts.size()));
      for (const AcGePoint3d& p : m_CopyPts) VLT_ASSERT_STATUS(filer->writePoint3d(p));
    }
    writeInt32(filer, kEndMarker);
    if (filer->filerType() == AcDb::kPurgeFiler) dwgOutFieldsPurge(filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcSLView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dwgInFieldsRc(filer, version);
    if (base == Acad::eMakeMeProxy) return base;
    VLT_ASSERT_STATUS(base);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus own = readOwnDwg(filer, version);
    AcDbDatabase* db = vlt::rebar::recordDatabase(*this, filer->database());
    if (own == Acad::eOk) afterRead(db, filer->filerType() == AcDb::kFileFiler);
    m_ConvertS2Pending = false;
    if (own != Acad::eOk) return own;
    if (getProtExt() != nullptr && filer->filerType() == AcDb::kFileFiler && version >= 200 &&
        (m_ChildIdList.isEmpty() || m_ChildIdList[0].isNull())) {
      try {
        VLT_DOZTransactionManager manager(db);
        const Acad::ErrorStatus es = erase(Adesk::kTrue);
        VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es)).warning("a set list without sets of bars stays");
      } catch (const std::runtime_error&) {
        VLT_ASSERT(!"no transaction to erase a set list without sets of bars");
      }
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcSLView::readOwnDwg(AcDbDwgFiler* filer, long version) {
  Adesk::Int32 n = 0;
  if (!readInt32(filer, n)) return filer->filerStatus();
  if (n < 0 || n >= kMostEntries) return malformed(filer);
  std::vector<AcGeVector3d> offsets;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcGeVector3d v;
    if (!readVector3d(filer, v)) return malformed(filer);
    offsets.push_back(v);
  }
  m_LLOffset = std::move(offsets);
  if (version >= 800) {
    VLT_ASSERT_STATUS(m_SLSoBData.dwgInFields(filer, version));
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  } else {
    double angle = 0.0;
    if (!readDouble(filer, angle)) angle = 0.0;
    takeOldBlockAngle(angle);
  }
  if (version >= 200) {
    readDouble(filer, m_Diameter);
    readInt32Into(filer, m_Multiplier);
    readString(filer, m_Material);
    readString(filer, m_Label);
    if ((version >= 500 && version < 1100) || version >= 1104) readString(filer, m_AddLabelText);
    readString(filer, m_Text);
    readInt32Into(filer, m_LayingType);
    convertOldLayingType(version);
    readFlagInto(filer, m_DrawTextBlock);
    if (version >= 300) readFlagInto(filer, m_DrawAsExtract);
    if (version >= 1200) readInt32Into(filer, m_DrawAsExtractType);
    if (version >= 300) readVector3d(filer, m_ExInFwViewDir);
    if (version >= 400) readFlagInto(filer, m_AsSingleBarLay);
    AcDbSoftPointerId connected;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&connected));
    m_ConnectedTo = connected;
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_RcStyleId = style;
  }
  if (version >= 300) {
    AcDbSoftPointerId frameWork;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&frameWork));
    m_FrameWorkId = frameWork;
    readDouble(filer, m_LapLength);
    readFlagInto(filer, m_Alignment);
    CString stage;
    if (readString(filer, stage))
      m_SoCId = vlt::rebar::stageIdFor(vlt::rebar::recordDatabase(*this, filer->database()), stage);
  }
  if (version >= 301) readDouble(filer, m_DistTo1stBar);
  if (version >= 400) {
    readFlagInto(filer, m_HarpLong);
    readInt16Into(filer, m_BendingSymbol[0]);
    readInt16Into(filer, m_BendingSymbol[1]);
    readFlagInto(filer, m_bDoubleShear);
  }
  if (version >= 701) {
    readFlagInto(filer, m_bDrawPartLenDim);
    readFlagInto(filer, m_bDrawGroupLine);
  }
  if (version >= 802) readFlagInto(filer, m_bDrawNrOfBars);
  if (version >= 900) readFlagInto(filer, m_bDrawLenOfBM);
  if (version >= 600) readInt16Into(filer, m_LenFromVertex);
  if (version >= 1104)
    readInt32Into(filer, m_LenFromVertexMode);
  else
    m_LenFromVertexMode = m_LenFromVertex >= 0 ? 2 : 0;
  if (version >= 700)
    readInt32Into(filer, m_CreateVersion);
  else
    m_CreateVersion = static_cast<int>(version);
  if (version >= 900) readInt32Into(filer, m_StVarAlign);
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ExtData, filer));
  if (version < 900) m_StVarAlign = static_cast<STVARALIGN>(m_ExtData.value().m_StVarMidFw);
  m_CopyPts.clear();
  if (filer->filerType() == AcDb::kCopyFiler && version >= 400) {
    Adesk::Int32 count = 0;
    if (!readInt32(filer, count)) return filer->filerStatus();
    if (count < 0 || count >= kMostEntries) return malformed(filer);
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcGePoint3d p;
      if (filer->readPoint3d(&p) != Acad::eOk || filer->filerStatus() != Acad::eOk) return malformed(filer);
      m_CopyPts.push_back(p);
    }
  }
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  return filer->filerStatus();
}

// DXF.

Acad::ErrorStatus VLT_CRcSLView::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
    assertReadEnabled();
    using vlt::rebar::dxf::writeInteger;
    using vlt::rebar::dxf::writeText;
    VLT_ASSERT_STATUS(dxfOutFieldsRc(filer, L"VLT_CRcSLView"));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_LLOffset.size())));
    for (const AcGeVector3d& v : m_LLOffset) VLT_ASSERT_STATUS(filer->writeVector3d(10, v));
    VLT_ASSERT_STATUS(m_SLSoBData.dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_Diameter));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_Multiplier)));
    writeText(filer, m_Material);
    writeText(filer, m_Label);
    writeText(filer, m_AddLabelText);
    writeText(filer, m_Text);
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_LayingType));
    writeInteger(filer, 70, m_DrawTextBlock);
    writeInteger(filer, 70, m_DrawAsExtract);
    writeInteger(filer, 70, m_DrawAsExtractType);
    VLT_ASSERT_STATUS(filer->writeVector3d(10, m_ExInFwViewDir));
    writeInteger(filer, 70, m_AsSingleBarLay);
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_ConnectedTo));
    VLT_ASSERT_STATUS(filer->writeObjectId(340, m_RcStyleId));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_FrameWorkId));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_LapLength));
    writeInteger(filer, 70, m_Alignment);
    writeText(filer, vlt::rebar::stageNameOf(vlt::rebar::recordDatabase(*this, nullptr), m_SoCId));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_DistTo1stBar));
    writeInteger(filer, 70, m_HarpLong);
    writeInteger(filer, 70, m_BendingSymbol[0]);
    writeInteger(filer, 70, m_BendingSymbol[1]);
    writeInteger(filer, 70, m_bDoubleShear);
    writeBool290(filer, m_bDrawPartLenDim);
    writeBool290(filer, m_bDrawGroupLine);
    writeBool290(filer, m_bDrawNrOfBars);
    writeBool290(filer, m_bDrawLenOfBM);
    writeInteger(filer, 70, m_LenFromVertex);
    writeInteger(filer, 70, m_LenFromVertexMode);
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_CreateVersion));
    writeInteger(filer, 70, m_StVarAlign);
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ExtData, filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcSLView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dxfInFieldsRc(filer, L"VLT_CRcSLView", version);
    if (base == Acad::eMakeMeProxy || base == Acad::eBadDxfSequence) return base;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus own = readOwnDxf(filer, version);
    if (own == Acad::eOk)
      afterRead(vlt::rebar::recordDatabase(*this, filer->database()), filer->filerType() == AcDb::kFileFiler);
    m_ConvertS2Pending = false;
    return own;
  });
}

Acad::ErrorStatus VLT_CRcSLView::readOwnDxf(AcDbDxfFiler* filer, long version) {
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 n = 0;
  if (!in.int32(n)) return in.status();
  if (n < 0 || n >= kMostEntries) return malformed(filer);
  std::vector<AcGeVector3d> offsets;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcGeVector3d v;
    if (!in.vector(v)) return in.status();
    offsets.push_back(v);
  }
  m_LLOffset = std::move(offsets);
  if (version >= 800) {
    m_SLSoBData.dxfInFields(filer, version);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  } else {
    double angle = 0.0;
    if (!in.real(angle)) return in.status();
    takeOldBlockAngle(angle);
  }
  in.real(m_Diameter);
  Adesk::Int32 multiplier = 0;
  if (in.int32(multiplier)) m_Multiplier = multiplier;
  in.text(m_Material);
  in.text(m_Label);
  if ((version >= 500 && version < 1100) || version >= 1104) in.text(m_AddLabelText);
  in.text(m_Text);
  Adesk::Int32 type = 0;
  if (in.int32(type)) m_LayingType = static_cast<VLT_CRcEnums::LayingType>(type);
  convertOldLayingType(version);
  in.int16Into(m_DrawTextBlock);
  if (version >= 300) in.int16Into(m_DrawAsExtract);
  if (version >= 1200) in.int16Into(m_DrawAsExtractType);
  if (version >= 300) in.vector(m_ExInFwViewDir);
  if (version >= 400) in.int16Into(m_AsSingleBarLay);
  in.id(m_ConnectedTo);
  in.id(m_RcStyleId);
  if (version >= 300) {
    in.id(m_FrameWorkId);
    in.real(m_LapLength);
    in.int16Into(m_Alignment);
    CString stage;
    if (in.text(stage))
      m_SoCId = vlt::rebar::stageIdFor(vlt::rebar::recordDatabase(*this, filer->database()), stage);
  }
  if (version >= 301) in.real(m_DistTo1stBar);
  if (version >= 400) {
    in.int16Into(m_HarpLong);
    in.int16Into(m_BendingSymbol[0]);
    in.int16Into(m_BendingSymbol[1]);
    in.int16Into(m_bDoubleShear);
  }
  if (version >= 701) {
    in.int16Into(m_bDrawPartLenDim);
    in.int16Into(m_bDrawGroupLine);
  }
  if (version >= 802) in.int16Into(m_bDrawNrOfBars);
  if (version >= 900) in.int16Into(m_bDrawLenOfBM);
  if (version >= 600) in.int16Into(m_LenFromVertex);
  if (version >= 1104)
    in.int16Into(m_LenFromVertexMode);
  else
    m_LenFromVertexMode = m_LenFromVertex >= 0 ? 2 : 0;
  if (version >= 700) {
    Adesk::Int32 created = 0;
    if (in.int32(created)) m_CreateVersion = created;
  } else {
    m_CreateVersion = static_cast<int>(version);
  }
  if (version >= 900) in.int16Into(m_StVarAlign);
  in.chunk(m_ExtData);
  if (version < 900) m_StVarAlign = static_cast<STVARALIGN>(m_ExtData.value().m_StVarMidFw);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  return in.status();
}
