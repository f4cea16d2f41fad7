// The bar-mark view's record: the current form (1200) in DWG and DXF, the
// readers of every older version, and the conversions after reading (old
// dimensions, hooks kept in the polyline, the block angle).
#include "vltrebar/bmview.h"

#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/dwgarchive.h"
#include "vltbase/dxfarchive.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barhelpers.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/soclist.h"

#include <algorithm>
#include <cmath>

using namespace vlt::rebar::dwg;

namespace {

constexpr double kZero = 2.220446e-10;

bool perViewport() {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  return param != nullptr && param->getTbPerVp();
}

// The drawing a record is read from or written for.
AcDbDatabase* recordDatabase(const AcDbObject& view, AcDbDatabase* filerDb) {
  if (filerDb != nullptr) return filerDb;
  if (view.database() != nullptr) return view.database();
  return acdbHostApplicationServices()->workingDatabase();
}

// A reader's failed count: the record is malformed.
Acad::ErrorStatus malformedRecord(AcDbDwgFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}
Acad::ErrorStatus malformedRecord(AcDbDxfFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}

// The views waiting for their old dimensions, per drawing.
VLT_CDocData<std::vector<VLT_CRcBMView*>>& waitingViews() {
  static VLT_CDocData<std::vector<VLT_CRcBMView*>> lists;
  return lists;
}

}  // namespace

// The list of views waiting for their old dimensions.

std::vector<VLT_CRcBMView*>& VLT_CRcBMView::getStaticBMViewsCorrDim() { return waitingViews().get(); }

int VLT_CRcBMView::bmCorrDimLength() {
  const std::vector<VLT_CRcBMView*>* list = waitingViews().find();
  return list != nullptr ? static_cast<int>(list->size()) : 0;
}

void VLT_CRcBMView::bmCorrDim() {
  std::vector<VLT_CRcBMView*>& list = getStaticBMViewsCorrDim();
  const std::vector<VLT_CRcBMView*> views = list;
  std::vector<VLT_CBarMark*> marks;
  for (VLT_CRcBMView* view : views) {
    // The bar mark is opened through the view's own drawing; a view
    // without one has nothing to correct.
    VLT_CBarMark* mark = view->getBarMarkNc();
    if (mark == nullptr) continue;
    const std::vector<VLT_CDimValues>& old = mark->getDimData().getVecDimValues();
    std::vector<VLT_CDimValues>& own = view->m_VecDimValues;
    if (own.empty()) {
      own = old;
    } else {
      for (std::size_t i = 0; i < own.size() && i < old.size(); ++i) own[i].m_PosLegDim += old[i].m_PosLegDim;
    }
    vltCorrOldDim(view, view->getNmCorrect(), mark->getShape(), own);
    if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  }
  for (VLT_CBarMark* mark : marks)
    for (VLT_CDimValues& value : mark->getDimDataNc().getVecDimValuesNc()) value.m_PosLegDim = AcGeVector3d(0, 0, 0);
  list.clear();
}

void VLT_CRcBMView::leaveWaitingLists() {
  waitingViews().forEach([this](std::vector<VLT_CRcBMView*>& list) { std::erase(list, this); });
}

void VLT_CRcBMView::waitForOldDims(AcDbDatabase* db) {
  std::vector<VLT_CRcBMView*>& list = waitingViews().get(db);
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Stage names.

CString VLT_CRcBMView::stageName(AcDbDatabase* db) const {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  if (params == nullptr || params->getSoCList() == nullptr || m_SoCId < 0) return CString();
  return params->getSoCList()->getName(m_SoCId);
}

void VLT_CRcBMView::takeStageName(AcDbDatabase* db, const CString& name) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db);
  if (params == nullptr || params->getSoCListNc() == nullptr) return;
  VLT_CSoCList& stages = *params->getSoCListNc();
  m_SoCId = stages.doesNameExist(name) ? stages.getId(name) : stages.add(name, 1);
}

VLT_CBMViewData& VLT_CRcBMView::currentEntry() {
  return m_BMViewData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull);
}

// DWG.

Acad::ErrorStatus VLT_CRcBMView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(dwgOutFieldsVO(filer));
    VLT_ASSERT_STATUS(m_BMViewData.dwgOutFields(filer, this));
    writeInt32(filer, static_cast<Adesk::Int32>(m_VecDimValues.size()));
    for (const VLT_CDimValues& dim : m_VecDimValues) writeVector3d(filer, dim.m_PosLegDim);
    for (const VLT_CDimValues& dim : m_VecDimValues) writeFlag(filer, dim.m_ShowDim);
    writeFlag(filer, m_IsMirrored);
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_BarMarkId));
    VLT_ASSERT_STATUS(filer->writeHardPointerId(m_RcStyleId));
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_SetOfBarId));
    writeDouble(filer, m_rScaleFactor);
    writeInt16(filer, m_BendingSymbol[0]);
    writeInt16(filer, m_BendingSymbol[1]);
    writeDouble(filer, m_Capped[0]);
    writeDouble(filer, m_Capped[1]);
    writeFlag(filer, m_bE1ViewToggled);
    writeInt32(filer, m_SMMBView);
    VLT_ASSERT_STATUS(AcGeDwgIO::outFields(filer, m_3DBar));
    writeFlag(filer, m_bShowAddition);
    writeString(filer, stageName(recordDatabase(*this, nullptr)));
    writeInt16(filer, m_SoCAddNumber);
    writeInt32(filer, m_CreateVersion);
    VLT_ASSERT_STATUS(m_BarEndDef.dwgOutFields(filer));
    {
      vlt::serialization::AcadDWGIOutArchive archive(*filer);
      m_BarEndDimSpec.writeData(archive);
      VLT_ASSERT_STATUS(archive.status());
    }
    // The coupler blocks stay referenced by the view.
    const VLT_CBarEndDefAcad& effective = barEndDefConst();
    VLT_ASSERT_STATUS(filer->writeHardPointerId(effective.getStart().blockId()));
    VLT_ASSERT_STATUS(filer->writeHardPointerId(effective.getEnd().blockId()));
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ExInFwReestablish, filer));
    if (filer->filerType() == AcDb::kCopyFiler) {
      for (int value : {m_WdNoBlock, m_WdOutLine, m_WdNoOutLine, m_WasOnceABMOrig}) writeInt32(filer, value);
    }
    writeInt32(filer, kEndMarker);
    if (filer->filerType() == AcDb::kPurgeFiler) dwgOutFieldsPurge(filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcBMView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dwgInFieldsVO(filer, version);
    if (base == Acad::eMakeMeProxy) return base;
    VLT_ASSERT_STATUS(base);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    AcDbDatabase* db = recordDatabase(*this, filer->database());
    if (version >= 800) {
      VLT_ASSERT_STATUS(m_BMViewData.dwgInFields(filer, version));
    } else {
      m_BMViewData.clear();
      AcGeVector3d vector(0.0, 0.0, 0.0);
      readVector3d(filer, vector);
      currentEntry().m_VecToBlock = vector;
    }
    Adesk::Int32 n = 0;
    if (!readInt32(filer, n)) return filer->filerStatus();
    if (n < 0) return malformedRecord(filer);
    std::vector<VLT_CDimValues> dims;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      VLT_CDimValues dim;
      if (!readVector3d(filer, dim.m_PosLegDim)) return malformedRecord(filer);
      dims.push_back(dim);
    }
    if (version > 118)
      for (VLT_CDimValues& dim : dims) readFlagInto(filer, dim.m_ShowDim);
    m_VecDimValues = std::move(dims);
    if (version >= 102) readFlagInto(filer, m_IsMirrored);
    if (version >= 102 && version <= 105) {
      AcGeVector3d obsolete;
      readVector3d(filer, obsolete);
    }
    if (version >= 200) {
      AcDbSoftPointerId barMark;
      VLT_ASSERT_STATUS(filer->readSoftPointerId(&barMark));
      m_BarMarkId = barMark;
      AcDbHardPointerId style;
      VLT_ASSERT_STATUS(filer->readHardPointerId(&style));
      m_RcStyleId = style;
    }
    if (version >= 300) {
      AcDbSoftPointerId setOfBars;
      VLT_ASSERT_STATUS(filer->readSoftPointerId(&setOfBars));
      m_SetOfBarId = setOfBars;
    }
    if (version >= 400) {
      readDouble(filer, m_rScaleFactor);
      if (version < 900) {
        VLT_ASSERT_STATUS(m_EndMarker.dwgInFields(filer, version));
      }
      readInt16Into(filer, m_BendingSymbol[0]);
      readInt16Into(filer, m_BendingSymbol[1]);
      readDouble(filer, m_Capped[0]);
      readDouble(filer, m_Capped[1]);
      readFlagInto(filer, m_bE1ViewToggled);
    }
    if (version >= 700) {
      readInt32Into(filer, m_SMMBView);
      AcGePolyline3d bar;
      VLT_ASSERT_STATUS(AcGeDwgIO::inFields(filer, bar));
      m_3DBar = bar;
      m_Is3DBar = m_3DBar.numKnots() > 0;
    }
    if (version >= 703) readFlagInto(filer, m_bShowAddition);
    if (version >= 900) {
      CString stage;
      if (readString(filer, stage)) takeStageName(db, stage);
      readInt16(filer, m_SoCAddNumber);
      readInt32Into(filer, m_CreateVersion);
    } else {
      m_CreateVersion = 0;
    }
    if (version >= 1102) {
      VLT_ASSERT_STATUS(m_BarEndDef.dwgInFields(filer, static_cast<int>(version)));
    }
    if (version >= 1105) {
      vlt::serialization::AcadDWGIInArchive archive(*filer);
      m_BarEndDimSpec.readData(archive, static_cast<int>(version));
      VLT_ASSERT_STATUS(archive.status());
    }
    if (version >= 1200) {
      AcDbHardPointerId scratch;
      VLT_ASSERT_STATUS(filer->readHardPointerId(&scratch));
      VLT_ASSERT_STATUS(filer->readHardPointerId(&scratch));
    }
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ExInFwReestablish, filer));
    if (filer->filerType() == AcDb::kCopyFiler) {
      for (int* value : {&m_WdNoBlock, &m_WdOutLine, &m_WdNoOutLine, &m_WasOnceABMOrig}) {
        Adesk::Int32 stored = 0;
        readInt32(filer, stored);
        *value = stored != 0 ? 1 : 0;
      }
    }
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    convertAfterReading(version, filer->filerType(), db);
    return filer->filerStatus();
  });
}

// DXF.

Acad::ErrorStatus VLT_CRcBMView::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
    assertReadEnabled();
    VLT_ASSERT_STATUS(dxfOutFieldsVO(filer, L"VLT_CRcBMView"));
    VLT_ASSERT_STATUS(m_BMViewData.dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_VecDimValues.size())));
    for (const VLT_CDimValues& dim : m_VecDimValues) VLT_ASSERT_STATUS(filer->writeVector3d(210, dim.m_PosLegDim));
    for (const VLT_CDimValues& dim : m_VecDimValues)
      VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(dim.m_ShowDim)));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_IsMirrored));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_BarMarkId));
    VLT_ASSERT_STATUS(filer->writeObjectId(340, m_RcStyleId));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_SetOfBarId));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_rScaleFactor));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_BendingSymbol[0])));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_BendingSymbol[1])));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_Capped[0]));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_Capped[1]));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_bE1ViewToggled)));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_SMMBView));
    VLT_ASSERT_STATUS(AcGeDxfIO::outFields(filer, m_3DBar));
    VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(m_bShowAddition)));
    VLT_ASSERT_STATUS(filer->writeString(1, stageName(recordDatabase(*this, nullptr))));
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_SoCAddNumber));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_CreateVersion));
    VLT_ASSERT_STATUS(m_BarEndDef.dxfOutFields(filer));
    {
      vlt::serialization::AcadDXFIOutArchive archive(*filer);
      m_BarEndDimSpec.writeData(archive);
      VLT_ASSERT_STATUS(archive.status());
    }
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ExInFwReestablish, filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcBMView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    if (app != nullptr && app->getCommandState(L"VLTCMDACTIVE") != 0 && getExInFwReestablish() != 0 &&
        getBarMark() != nullptr) {
      CString text;
      vlt_loadResString(text, 10708, L"Dieser Auszug kann so nicht ver\u00e4ndert werden");
      vltBeep << text << kVltHint;
      return Acad::eNotApplicable;
    }
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dxfInFieldsVO(filer, L"VLT_CRcBMView", version);
    if (base != Acad::eOk) return base;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    AcDbDatabase* db = recordDatabase(*this, filer->database());
    vlt::rebar::DxfPositionalReader in(filer);
    if (version >= 800) {
      m_BMViewData.dxfInFields(filer, version);
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    } else {
      m_BMViewData.clear();
      AcGeVector3d vector(0.0, 0.0, 0.0);
      in.vector(vector);
      currentEntry().m_VecToBlock = vector;
    }
    Adesk::Int32 n = 0;
    if (!in.int32(n)) return in.status();
    if (n < 0) return malformedRecord(filer);
    std::vector<VLT_CDimValues> dims;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      VLT_CDimValues dim;
      if (!in.vector(dim.m_PosLegDim)) return malformedRecord(filer);
      dims.push_back(dim);
    }
    for (VLT_CDimValues& dim : dims) in.int16Into(dim.m_ShowDim);
    if (!in.ok()) return in.status();
    m_VecDimValues = std::move(dims);
    in.int32(m_IsMirrored);
    in.id(m_BarMarkId);
    in.id(m_RcStyleId);
    in.id(m_SetOfBarId);
    in.real(m_rScaleFactor);
    if (version < 900 && in.ok()) m_EndMarker.dxfInFields(filer, version);
    in.int16Into(m_BendingSymbol[0]);
    in.int16Into(m_BendingSymbol[1]);
    in.real(m_Capped[0]);
    in.real(m_Capped[1]);
    in.int16Into(m_bE1ViewToggled);
    Adesk::Int32 mbView = m_SMMBView;
    if (in.int32(mbView)) m_SMMBView = static_cast<VLT_CNBEnums::MBView>(mbView);
    if (!in.ok()) return in.status();
    if (version >= 700) {
      AcGePolyline3d bar;
      if (AcGeDxfIO::inFields(filer, bar) != Acad::eOk || filer->filerStatus() != Acad::eOk)
        return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eInvalidDxfCode;
      m_3DBar = bar;
      m_Is3DBar = m_3DBar.numKnots() > 0;
    }
    if (version >= 703) in.int16Into(m_bShowAddition);
    if (version >= 900) {
      CString stage;
      if (in.text(stage)) takeStageName(db, stage);
      in.int16(m_SoCAddNumber);
      in.int32(m_CreateVersion);
    } else {
      m_CreateVersion = 0;
    }
    if (!in.ok()) return in.status();
    if (version >= 1102) {
      VLT_ASSERT_STATUS(m_BarEndDef.dxfInFields(filer, static_cast<int>(version)));
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    }
    if (version >= 1105) {
      vlt::serialization::AcadDXFIInArchive archive(*filer);
      m_BarEndDimSpec.readData(archive, static_cast<int>(version));
      if (archive.status() != Acad::eOk) return archive.status();
    }
    in.chunk(m_ExInFwReestablish);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    if (!in.ok()) return in.status();
    AcGePoint3d start;
    if (getStartPoint(start) == Acad::eOk) m_ptInsert = start;
    convertAfterReading(version, filer->filerType(), db);
    return in.status();
  });
}

// Conversions after reading.

void VLT_CRcBMView::convertAfterReading(long version, AcDb::FilerType type, AcDbDatabase* db) {
  if (version < 113 && (m_ViewType == kOrig_BM || m_ViewType == kCopy_BM)) waitForOldDims(db);
  if (version < 1102 && getExInFwReestablish() != 0 && type == AcDb::kFileFiler) {
    if (const VLT_CBarMark* mark = getBarMark()) {
      correctDimValuesForHooks(*mark);
      if (numVerts() > 2) {
        const VLT_CHookValues& hooks = mark->getHookValues();
        if (hooks.m_StartType != 0) removeVertexAt(0);
        if (hooks.m_EndType != 0) removeVertexAt(numVerts() - 1);
      }
    }
  }
  if (m_BMViewData.size() == 1 && m_BMViewData.contains(AcDbObjectId::kNull) && !perViewport()) {
    VLT_CBMViewData& entry = m_BMViewData.getById(AcDbObjectId::kNull);
    if (std::fabs(entry.m_Angle4Block) > kZero) {
      m_Angle = vlt_wmod(m_Angle + entry.m_Angle4Block);
      entry.m_Angle4Block = 0.0;
    }
  }
}

void VLT_CRcBMView::correctDimValuesForHooks(const VLT_CBarMark& mark) {
  const VLT_CBarEndDefAcad& def = getExInFwReestablish() != 0 ? mark.barEndDef() : m_BarEndDef;
  std::vector<VLT_CDimValues>& v = m_VecDimValues;
  VLT_CDimSpecStartEnd& spec = m_BarEndDimSpec;
  if (v.empty()) {
    spec.showStart(false);
    spec.showEnd(false);
    return;
  }
  const VLT_CNBEnums::ShapeForm shape = mark.getShape();
  if (shape == VLT_CNBEnums::kB1) {
    if (v.size() == 3) {
      spec.showStart(m_bE1ViewToggled == 1);
      v.pop_back();
    } else {
      spec.showStart(false);
    }
    spec.showEnd(false);
    return;
  }
  if (shape == VLT_CNBEnums::kB3) {
    spec.showStart(false);
    spec.showEnd(false);
    return;
  }
  if (def.getStart().isHook()) {
    spec.showStart(v[0].m_ShowDim == 1);
    spec.dimSpecStart().move(AcGeVector2d(-v[0].m_PosLegDim.x, -v[0].m_PosLegDim.y));
    v.erase(v.begin());
  }
  if (shape == VLT_CNBEnums::kB2) {
    spec.showEnd(false);
  } else if (shape == VLT_CNBEnums::kB4) {
    // A B4 record with fewer than two values has no end dimension to take.
    if (v.size() < 2) {
      spec.showEnd(false);
      return;
    }
    const std::size_t i = v.size() - 2;
    spec.showEnd(v[i].m_ShowDim == 1);
    spec.dimSpecEnd().move(AcGeVector2d(v[i].m_PosLegDim.x, -v[i].m_PosLegDim.y));
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
  } else if (def.getEnd().isHook() && !v.empty()) {
    const VLT_CDimValues& last = v.back();
    spec.showEnd(last.m_ShowDim == 1);
    spec.dimSpecEnd().move(AcGeVector2d(last.m_PosLegDim.x, -last.m_PosLegDim.y));
    v.pop_back();
  }
}
