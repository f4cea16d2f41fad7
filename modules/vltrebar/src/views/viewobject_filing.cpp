// The view block every view record begins with: the polyline part, the one
// version word of the record, the common members and the closing marker.
#include "classes/leafcast.h"
#include "vltrebar/viewobject.h"

#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/sbview.h"
#include "vltrebar/vltrebar.h"

#include <cfloat>
#include <cmath>

namespace {

// Additions lists hold fewer ids than this.
constexpr Adesk::Int32 kMostAdditions = 100000;

VLT_CNBEnums::KindOfBlock kindFromStored(Adesk::Int32 stored) {
  return stored == 0 ? VLT_CNBEnums::kNoBlock : VLT_CNBEnums::kStdBlock;
}

// Null ids leave a read additions list.
void dropNullIds(AcArray<AcDbObjectId>& ids) {
  for (int i = ids.length() - 1; i >= 0; --i)
    if (ids[i].isNull()) ids.removeAt(i);
}

}  // namespace

bool VLT_CViewObject::filesEndMarker() const {
  return vlt::rebar::leafCast<VLT_CRcBMView>(this) != nullptr || vlt::rebar::leafCast<VLT_CRcSBView>(this) != nullptr;
}

Acad::ErrorStatus VLT_CViewObject::dwgOutFieldsVO(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  VLT_ASSERT_STATUS(filer->writePoint3d(m_ptInsert));
  writeDouble(filer, m_Angle);
  writeDouble(filer, m_AnglePoly);
  writeInt32(filer, m_ViewType);
  writeDouble(filer, m_nmCorrection);
  VLT_ASSERT_STATUS(m_TextBlockVecs.dwgOutFields(filer, this));
  writeInt32(filer, m_AdditionsIdList.length());
  for (const AcDbObjectId& id : m_AdditionsIdList) VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  if (filer->filerType() == AcDb::kCopyFiler) {
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(objectId()));
  }
  if (filer->filerType() != AcDb::kDeepCloneFiler) writeInt32(filer, m_KindOfBlock);
  if (filesEndMarker()) {
    VLT_ASSERT_STATUS(m_EndMarker.dwgOutFields(filer));
  }
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ReservedByte, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CViewObject::dwgInFieldsVO(AcDbDwgFiler* filer, long& version) {
  using namespace vlt::rebar::dwg;
  const AcDb::FilerType type = filer->filerType();
  AcDbPolyline::dwgInFields(filer);
  Adesk::Int32 stored = 0;
  if (!readInt32(filer, stored)) return filer->filerStatus();
  version = stored;
  if (version > kVersion) return Acad::eMakeMeProxy;
  if (version < 700) {
    for (unsigned int i = 0; i < numVerts(); ++i) {
      AcGePoint3d p;
      if (AcDbPolyline::getPointAt(i, p) != Acad::eOk) continue;
      if (std::fabs(p.x) > FLT_MAX || std::fabs(p.y) > FLT_MAX || std::fabs(p.z) > FLT_MAX)
        setPointAt(i, AcGePoint2d(0.0, 0.0));
    }
  }
  vlt_warnOnNewVersion(static_cast<int>(version), kVersion, vlt::rebar::kRecordAppName);
  AcGePoint3d insert;
  if (filer->readPoint3d(&insert) == Acad::eOk) m_ptInsert = insert;
  readDouble(filer, m_Angle);
  readDouble(filer, m_AnglePoly);
  if (version <= 199) {
    AcDbSoftPointerId barMark;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&barMark));
    takeOldBarMarkId(barMark);
  }
  readInt32Into(filer, m_ViewType);
  readDouble(filer, m_nmCorrection);
  if (version >= 800) {
    VLT_ASSERT_STATUS(m_TextBlockVecs.dwgInFields(filer, version));
  } else {
    m_TextBlockVecs.clear();
    VLT_CTextBlockVecs layout;
    layout.dwgInFields(filer, version);
    m_TextBlockVecs.getById(AcDbObjectId::kNull) = layout;
  }
  if (version <= 199) {
    AcDbHardPointerId style;
    VLT_ASSERT_STATUS(filer->readHardPointerId(&style));
    takeOldRcStyleId(style);
  }
  Adesk::Int32 count = 0;
  if (!readInt32(filer, count)) return filer->filerStatus();
  if (count < 0 || count >= kMostAdditions) return vlt::rebar::vpdep::malformed(filer);
  AcArray<AcDbObjectId> additions(0, 8);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&id));
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    additions.append(id);
  }
  dropNullIds(additions);
  m_AdditionsIdList = additions;
  if (type == AcDb::kCopyFiler) {
    AcDbSoftPointerId orig;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&orig));
    m_OrigId = orig;
  }
  if (type != AcDb::kDeepCloneFiler && version >= 800) {
    Adesk::Int32 kind = 0;
    if (readInt32(filer, kind)) m_KindOfBlock = kindFromStored(kind);
  }
  if (filesEndMarker() && version >= 900) {
    VLT_ASSERT_STATUS(m_EndMarker.dwgInFields(filer, version));
  }
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ReservedByte, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  afterViewRead(type, filer->database());
  return filer->filerStatus();
}

void VLT_CViewObject::afterViewRead(AcDb::FilerType type, AcDbDatabase* filerDb) {
  setThickness(0.0);
  if (type == AcDb::kFileFiler && visibility() == AcDb::kInvisible)
    VLT_CBarMark::setFadedOutObjtsExist(true, filerDb != nullptr ? filerDb : database());
}

Acad::ErrorStatus VLT_CViewObject::dxfOutFieldsVO(AcDbDxfFiler* filer, const wchar_t* subclassMarker) const {
  VLT_ASSERT_STATUS(AcDbPolyline::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, subclassMarker));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_ptInsert));
  VLT_ASSERT_STATUS(filer->writeDouble(50, m_Angle));
  VLT_ASSERT_STATUS(filer->writeDouble(50, m_AnglePoly));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ViewType));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_nmCorrection));
  VLT_ASSERT_STATUS(m_TextBlockVecs.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_AdditionsIdList.length()));
  for (const AcDbObjectId& id : m_AdditionsIdList) VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  if (filer->filerType() == AcDb::kCopyFiler) {
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_OrigId));
  }
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_KindOfBlock)));
  if (filesEndMarker()) {
    VLT_ASSERT_STATUS(m_EndMarker.dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ReservedByte, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CViewObject::dxfInFieldsVO(AcDbDxfFiler* filer, const wchar_t* subclassMarker,
                                                 long& version) {
  const AcDb::FilerType type = filer->filerType();
  AcDbPolyline::dxfInFields(filer);
  if (!filer->atSubclassData(subclassMarker)) return Acad::eBadDxfSequence;
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 stored = 0;
  if (!in.int32(stored)) return in.status();
  version = stored;
  if (version < 200 || version > kVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(static_cast<int>(version), kVersion, vlt::rebar::kRecordAppName);
  in.point(m_ptInsert);
  in.real(m_Angle);
  in.real(m_AnglePoly);
  Adesk::Int32 viewType = m_ViewType;
  if (in.int32(viewType)) m_ViewType = static_cast<ViewType>(viewType);
  in.real(m_nmCorrection);
  if (!in.ok()) return in.status();
  if (version >= 800) {
    m_TextBlockVecs.dxfInFields(filer, version);
  } else {
    m_TextBlockVecs.clear();
    VLT_CTextBlockVecs layout;
    layout.dxfInFields(filer, version);
    if (filer->filerStatus() == Acad::eOk) m_TextBlockVecs.getById(AcDbObjectId::kNull) = layout;
  }
  Adesk::Int32 count = 0;
  if (!in.int32(count)) return in.status();
  if (count < 0 || count >= kMostAdditions) return vlt::rebar::vpdep::malformed(filer);
  AcArray<AcDbObjectId> additions(0, 8);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbObjectId id;
    if (!in.id(id)) return in.status();
    additions.append(id);
  }
  dropNullIds(additions);
  m_AdditionsIdList = additions;
  if (type == AcDb::kCopyFiler) in.id(m_OrigId);
  if (version >= 800) {
    Adesk::Int16 kind = 0;
    if (in.int16(kind)) m_KindOfBlock = kindFromStored(kind);
  }
  if (filesEndMarker() && version >= 900 && in.ok()) m_EndMarker.dxfInFields(filer, version);
  in.chunk(m_ReservedByte);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  afterViewRead(type, filer->database());
  return in.status();
}
