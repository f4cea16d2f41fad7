// The free-load base's records, version 8: hand filers, since the reader
// branches on the stored version, converts older load types and takes the
// DXF items by position, which the kit's record description does not
// express; the kit's `shielded` gives them the filer boundary.
#include "filing/loadfiling.h"
#include "vlt_assert/status_check.h"
#include "vltloads/freeload.h"
#include "vltmodulekit/guard.h"

namespace {

using namespace vlt::loads;

constexpr const wchar_t* kSubclass = L"VLT_CFreeLoad";

// Below version 5 the load type 13 was what 10 is now: the type becomes 10
// and the keyword's second character "G" (a text too short keeps its text).
void convertOldGravityLoad(Adesk::Int32& type, CString& text) {
  if (type != 13) return;
  type = 10;
  if (text.GetLength() >= 2) text.SetAt(1, L'G');
}

}  // namespace

Acad::ErrorStatus VLT_CFreeLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeInt32(kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(m_iLoadcase));
    VLT_ASSERT_STATUS(filer->writeInt32(m_iGroupNb));
    VLT_ASSERT_STATUS(filer->writeInt32(m_iLoadType));
    writeString(*filer, m_strLayer);
    writeString(*filer, m_strLoadType);
    writeString(*filer, m_strLoadName);
    VLT_ASSERT_STATUS(filer->writeDouble(m_dArrowSize));
    VLT_ASSERT_STATUS(filer->writeInt32(m_iRefType));
    VLT_ASSERT_STATUS(filer->writeBoolean(m_bSimpleRep ? 1 : 0));
    VLT_ASSERT_STATUS(filer->writeDouble(m_dWidth));
    VLT_ASSERT_STATUS(filer->writeBoolean(m_bIsFreeLoad));
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(AcDbSoftPointerId(m_idOwnerEl)));
    vlt_dwgOutBinaryChunk(m_binChunk, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    Adesk::Int32 version = 0;
    readInt32(*filer, version);
    if (version > kCurrentVersion) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    readInt32(*filer, m_iLoadcase);
    readInt32(*filer, m_iGroupNb);
    readInt32(*filer, m_iLoadType);
    readString(*filer, m_strLayer);
    readString(*filer, m_strLoadType);
    if (version >= 2) readString(*filer, m_strLoadName);
    if (version >= 3) readDouble(*filer, m_dArrowSize);
    if (version >= 4) readInt32(*filer, m_iRefType);
    if (version < 5) convertOldGravityLoad(m_iLoadType, m_strLoadType);
    if (version >= 6) readFlag(*filer, m_bSimpleRep);
    if (version >= 7) readDouble(*filer, m_dWidth);
    if (version >= 8) {
      readFlag(*filer, m_bIsFreeLoad);
      readSoftId(*filer, m_idOwnerEl);
    }
    vlt_dwgInBinaryChunk(m_binChunk, filer);
    Adesk::Int32 marker = 0;
    readInt32(*filer, marker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kCurrentVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_iLoadcase));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_iGroupNb));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_iLoadType));
    VLT_ASSERT_STATUS(filer->writeString(1, static_cast<const wchar_t*>(m_strLayer)));
    VLT_ASSERT_STATUS(filer->writeString(1, static_cast<const wchar_t*>(m_strLoadType)));
    VLT_ASSERT_STATUS(filer->writeString(1, static_cast<const wchar_t*>(m_strLoadName)));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_dArrowSize));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_iRefType));
    VLT_ASSERT_STATUS(filer->writeBool(290, m_bSimpleRep));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_dWidth));
    VLT_ASSERT_STATUS(filer->writeBool(290, m_bIsFreeLoad != 0));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_idOwnerEl));
    vlt_dxfOutBinaryChunk(m_binChunk, filer);
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CFreeLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    VLT_ASSERT_STATUS(AcDbEntity::dxfInFields(filer));
    if (!filer->atSubclassData(kSubclass)) return kNoSubclass;
    DxfItems items(*filer);
    Adesk::Int32 version = 0;
    if (!items.int32(version)) return items.status();
    if (static_cast<Adesk::UInt32>(version) > static_cast<Adesk::UInt32>(kCurrentVersion)) return kNewerRecord;
    warnOnVersion(version, kCurrentVersion);
    items.int32(m_iLoadcase);
    items.int32(m_iGroupNb);
    items.int32(m_iLoadType);
    items.text(m_strLayer);
    items.text(m_strLoadType);
    if (version >= 2) items.text(m_strLoadName);
    if (version >= 3) items.real(m_dArrowSize);
    if (version >= 4) items.int32(m_iRefType);
    if (version < 5 && items.ok()) convertOldGravityLoad(m_iLoadType, m_strLoadType);
    if (version >= 6) items.flag(m_bSimpleRep);
    if (version >= 7) items.real(m_dWidth);
    if (version >= 8) {
      items.flag(m_bIsFreeLoad);
      items.objectId(m_idOwnerEl);
    }
    items.chunk(m_binChunk);
    items.skip();
    return items.status();
  });
}
