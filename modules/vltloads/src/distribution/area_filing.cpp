// The load distribution area's records, version 1, after the face's own
// part: group, number, thickness, the affected groups with their count and
// the reserved chunk, without end marker. Read lists get at least three
// entries (-1 fills them up). A number read into an area of a drawing goes
// through the extension's numbering, except when undo restores the area.
#include "filing/loadfiling.h"
#include "vlt_assert/status_check.h"
#include "vltloads/loaddistributionarea.h"
#include "vltmodulekit/guard.h"

using namespace vlt::loads;
using vlt::kit::kCaughtException;
using vlt::kit::shielded;

namespace {

void padAffectedGroups(std::vector<Adesk::Int32>& groups) {
  while (groups.size() < 3) groups.push_back(-1);
}

}  // namespace

Acad::ErrorStatus VLT_CPLLoadDistributionArea::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbFace::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeUInt16(kFILER_VERSION_NUMBER));
    VLT_ASSERT_STATUS(filer->writeInt32(m_lGroup));
    VLT_ASSERT_STATUS(filer->writeInt32(m_lNumber));
    VLT_ASSERT_STATUS(filer->writeDouble(m_dThickness));
    VLT_ASSERT_STATUS(filer->writeInt32(static_cast<Adesk::Int32>(m_vecAffectedGroups.size())));
    for (Adesk::Int32 group : m_vecAffectedGroups) VLT_ASSERT_STATUS(filer->writeInt32(group));
    vlt_dwgOutBinaryChunk(m_reserve, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbFace::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    VLT_ASSERT_STATUS(filer->readUInt16(&version));
    if (version > kFILER_VERSION_NUMBER) return kNewerRecord;
    warnOnVersion(version, kFILER_VERSION_NUMBER);
    Adesk::Int32 number = 0;
    if (version >= 1) {
      readInt32(*filer, m_lGroup);
      readInt32(*filer, number);
      readDouble(*filer, m_dThickness);
      Adesk::Int32 n = 0;
      readInt32(*filer, n);
      if (n < 0 || !fitsInData(*filer, static_cast<std::uint64_t>(n), sizeof(Adesk::Int32))) {
        VLT_ASSERT(false && "affected-group count beyond the data left")(n);
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
      }
      m_vecAffectedGroups.clear();
      for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int32 group = -1;
        readInt32(*filer, group);
        m_vecAffectedGroups.push_back(group);
      }
      padAffectedGroups(m_vecAffectedGroups);
    }
    // Undo restores the area as it was: the extension's numbering (which
    // refuses during undo) is left out then.
    const bool numbered = ms_pProtocolExtension != nullptr && !objectId().isNull() && !isNewObject() &&
                          filer->filerType() != AcDb::kUndoFiler;
    if (numbered) {
      setNumber(number);
    } else {
      m_lNumber = number;
    }
    vlt_dwgInBinaryChunk(m_reserve, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbFace::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(filer->writeString(100, kDXFNAME));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kFILER_VERSION_NUMBER));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_lGroup));
    VLT_ASSERT_STATUS(filer->writeInt32(90, m_lNumber));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_dThickness));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_vecAffectedGroups.size())));
    for (Adesk::Int32 group : m_vecAffectedGroups) VLT_ASSERT_STATUS(filer->writeInt32(90, group));
    vlt_dxfOutBinaryChunk(m_reserve, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbFace::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kDXFNAME)) return kNoSubclass;
    DxfItems items(*filer);
    Adesk::Int32 version = 0;
    if (!items.int32(version)) return items.status();
    if (static_cast<Adesk::UInt32>(version) > kFILER_VERSION_NUMBER) return kNewerRecord;
    warnOnVersion(version, kFILER_VERSION_NUMBER);
    if (version != 0) {
      items.int32(m_lGroup);
      items.int32(m_lNumber);
      items.real(m_dThickness);
      Adesk::Int32 n = 0;
      if (items.int32(n)) {
        // Each entry is an item of its own: a count beyond the items there
        // ends the record at the first missing one.
        m_vecAffectedGroups.clear();
        for (Adesk::Int32 i = 0; i < n; ++i) {
          Adesk::Int32 group = -1;
          if (!items.int32(group)) break;
          m_vecAffectedGroups.push_back(group);
        }
        padAffectedGroups(m_vecAffectedGroups);
      }
    }
    items.chunk(m_reserve);
    return items.status();
  });
}
