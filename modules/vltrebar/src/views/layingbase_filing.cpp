// The laying block: parent, ordered children, reserved byte and marker,
// filed after the view block.
#include "vltrebar/layingbase.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/slview.h"

namespace {

// A stored child list: n entries, of which the first m ids were written.
// A count below 0 or of kMostChildren or more fails; ids beyond n are read
// over and dropped.
bool countsFit(Adesk::Int32 n, Adesk::Int32 m) {
  // The upper bound also limits how many ids a damaged record can make the readers take in.
  return n >= 0 && m >= 0 && n < VLT_CLayingBase::kMostChildren && m < VLT_CLayingBase::kMostChildren;
}

}  // namespace

// The order here is the format: dwgInFieldsRc reads the same items in the same sequence, so a
// change to one needs the same change in the other.
Acad::ErrorStatus VLT_CLayingBase::dwgOutFieldsRc(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  VLT_ASSERT_STATUS(dwgOutFieldsVO(filer));
  VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_ParentId));
  // Only this kind of filer carries the extra id. The reader tests the same filer type; otherwise
  // each later item would be read one place off.
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    const VLT_CRcSLView* setList = getRcSLView();
    VLT_ASSERT_STATUS(filer->writeHardPointerId(setList != nullptr ? setList->getRcStyleId() : AcDbObjectId::kNull));
  }
  // Every child id is written, a null one as a null id.
  writeInt32(filer, m_ChildIdList.length());
  // The count goes out twice, as the reader's n and m. Three children are filed as 3, 3 and three
  // ids.
  writeInt32(filer, m_ChildIdList.length());
  for (const AcDbObjectId& id : m_ChildIdList) VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ReservedLaying, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLayingBase::dwgInFieldsRc(AcDbDwgFiler* filer, long& version) {
  using namespace vlt::rebar::dwg;
  const Acad::ErrorStatus base = dwgInFieldsVO(filer, version);
  if (base == Acad::eMakeMeProxy) return base;
  // Records below version 200 end here, with the parent and the children left as they were.
  if (version < 200) return filer->filerStatus();
  AcDbSoftPointerId parent;
  VLT_ASSERT_STATUS(filer->readSoftPointerId(&parent));
  m_ParentId = parent;
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId style;
    // The style id is read only to move past it; it is not kept.
    VLT_ASSERT_STATUS(filer->readHardPointerId(&style));
  }
  Adesk::Int32 n = 0;
  Adesk::Int32 m = 0;
  if (!readInt32(filer, n) || !readInt32(filer, m)) return filer->filerStatus();
  if (!countsFit(n, m)) return vlt::rebar::vpdep::malformed(filer);
  // The ids are gathered in a local list, so a failure part way leaves the member's children
  // unchanged, though the parent is already replaced.
  AcArray<AcDbObjectId> children(0, 8);
  for (Adesk::Int32 i = 0; i < m; ++i) {
    AcDbSoftPointerId id;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&id));
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // With n = 2 and m = 3 the third id is read and dropped; with n = 3 and m = 2 a null id fills
    // the last place.
    if (i < n) children.append(id);
  }
  while (children.length() < n) children.append(AcDbObjectId::kNull);
  m_ChildIdList = children;
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ReservedLaying, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  return filer->filerStatus();
}

// Unlike the DWG form, this one has no style id for any filer. The group codes 330 and 90 repeat,
// so items are told apart by their order alone.
Acad::ErrorStatus VLT_CLayingBase::dxfOutFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclassMarker) const {
  VLT_ASSERT_STATUS(dxfOutFieldsVO(filer, subclassMarker));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_ParentId));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ChildIdList.length()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ChildIdList.length()));
  for (const AcDbObjectId& id : m_ChildIdList) VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ReservedLaying, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLayingBase::dxfInFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclassMarker, long& version) {
  const Acad::ErrorStatus base = dxfInFieldsVO(filer, subclassMarker, version);
  if (base == Acad::eMakeMeProxy || base == Acad::eBadDxfSequence) return base;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Reading goes on from where the view block stopped, so that block must have taken exactly its
  // own groups.
  vlt::rebar::DxfPositionalReader in(filer);
  in.id(m_ParentId);
  Adesk::Int32 n = 0;
  Adesk::Int32 m = 0;
  if (!in.int32(n) || !in.int32(m)) return in.status();
  if (!countsFit(n, m)) return vlt::rebar::vpdep::malformed(filer);
  AcArray<AcDbObjectId> children(0, 8);
  for (Adesk::Int32 i = 0; i < m; ++i) {
    AcDbObjectId id;
    // Returning here keeps the old child list, as in the DWG reader.
    if (!in.id(id)) return in.status();
    if (i < n) children.append(id);
  }
  while (children.length() < n) children.append(AcDbObjectId::kNull);
  m_ChildIdList = children;
  in.chunk(m_ReservedLaying);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  return in.status();
}
