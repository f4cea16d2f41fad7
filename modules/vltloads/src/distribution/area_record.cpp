// The load distribution area as the analysis database's record
// tagADB_GLAR_0: group, the first three affected groups, thickness and the
// four corners in analysis coordinates.
#include "vltdocument/system.h"
#include "vltloads/loaddistributionarea.h"

#include <algorithm>

// The record has room for three groups, so any further ones are not carried over. Resetting it
// first keeps values of an earlier use out of the entries a shorter list does not fill.
void VLT_CPLLoadDistributionArea::createADBTag(const vlt::Converter& converter, tagADB_GLAR_0& record) const {
  assertReadEnabled();
  record = tagADB_GLAR_0{};
  record.iGroup = m_lGroup;
  const std::size_t groups = std::min<std::size_t>(m_vecAffectedGroups.size(), 3);
  for (std::size_t i = 0; i < groups; ++i) record.iAffectedGroups[i] = m_vecAffectedGroups[i];
  const bool triangle = isTriangle();
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d corner;
    // A triangle fills the fourth corner by reading vertex 2 again, so the record still has four
    // corners.
    getVertexAt(triangle && i == 3 ? 2 : i, corner);
    const AcGePoint3d adb = converter.toAdb(corner);
    record.fCorners[i][0] = static_cast<float>(adb.x);
    record.fCorners[i][1] = static_cast<float>(adb.y);
    record.fCorners[i][2] = static_cast<float>(adb.z);
  }
  record.fThickness = static_cast<float>(m_dThickness);
}

// Leaves exactly three affected groups, whatever the list held before. Any negative group becomes
// -1, so -5 is read as -1. Corners and thickness come back in the single precision of the record.
void VLT_CPLLoadDistributionArea::fromAdbTag(const vlt::Converter& converter, const tagADB_GLAR_0& record) {
  assertWriteEnabled();
  m_vecAffectedGroups.assign(3, 0);
  m_lGroup = record.iGroup;
  for (std::size_t i = 0; i < 3; ++i) m_vecAffectedGroups[i] = record.iAffectedGroups[i] < 0 ? -1 : record.iAffectedGroups[i];
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    const AcGePoint3d adb(record.fCorners[i][0], record.fCorners[i][1], record.fCorners[i][2]);
    setVertexAt(i, converter.fromAdb(adb));
  }
  m_dThickness = record.fThickness;
}
