// The multiplier of a variable-length table's rows: what the bar mark's
// laying views multiply their bars by, summed. Every drawing of the table
// asks for it; it is kept between asks while nothing it comes from changes.
#include "vltrebar/bmstvar.h"

#include "core/recentslots.h"
#include "db/dbchanges.h"
#include "db/dbunits.h"
#include "ge/matrix3d.h"
#include "vltbase/drawscaler.h"
#include "vltbase/secscale.h"
#include "vltrebar/barmark.h"
#include "vltrebar/slview.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One multiplier counted, with what it came from: the drawing's objects (the
// bar mark, its layings and whatever their counts and region lookups read,
// all within the change count of the bar mark's drawing) and what the
// region lookups take from outside them (the drawing's coordinate system,
// the draw scale, the drawing's list of multiplied areas).
struct KeptRowMultiplier {
  std::uint64_t serial = 0;  // none: kept for no drawing
  std::uint64_t changes = 0;
  AcDbObjectId mark;
  int stage = 0;
  AcGeMatrix3d ucs;
  AcGeMatrix3d scale;
  std::vector<AcDbObjectId> areas;
  int multiplier = 0;
};

bool sameBits(const AcGeMatrix3d& a, const AcGeMatrix3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameAreaIds(const std::vector<AcDbObjectId>& kept, const AcDbObjectIdArray& areas) {
  return kept.size() == static_cast<std::size_t>(areas.length()) &&
         std::equal(kept.begin(), kept.end(), areas.asArrayPtr());
}

std::size_t& rowMultiplierCounts() {
  thread_local std::size_t counts = 0;
  return counts;
}

// The count, and whether it may be kept: not when it went to a laying of
// another drawing, whose changes the bar mark's drawing does not count.
struct CountedRowMultiplier {
  int multiplier = 0;
  bool keepable = true;
};

CountedRowMultiplier countRowMultiplier(const VLT_CRcBMStVar& table, int socId, const AcDbDatabase* db) {
  ++rowMultiplierCounts();
  CountedRowMultiplier counted;
  const VLT_CBarMark* mark = table.getBarMark();
  if (mark == nullptr) return counted;
  for (int i = 0; i < mark->getNrOfChildren(); ++i) {
    const VLT_CRcSLView* laying = mark->getChildNr(i);
    if (laying == nullptr || laying->getDrawTextBlock() == 0 || laying->getDrawNrOfBars() <= 0) continue;
    if (socId != -1 && laying->getSoCId() != socId) continue;
    if (static_cast<int>(laying->getRealNumberOfBars(0, 0, CString(), 0)) <= 0) continue;
    if (laying->database() != db) counted.keepable = false;
    counted.multiplier += static_cast<int>(laying->getMultiplier()) * static_cast<int>(laying->getRealMulti(-1, 0));
  }
  return counted;
}

}  // namespace

std::size_t VLT_CRcBMStVar::rowMultiplierCountsForTests() { return rowMultiplierCounts(); }

int VLT_CRcBMStVar::getWdMulti(int socId) const {
  AcDbDatabase* db = m_BarMarkId.database();
  if (db == nullptr) return countRowMultiplier(*this, socId, db).multiplier;
  const std::uint64_t serial = vlt::db::databaseSerial(db);
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  AcGeMatrix3d ucs;
  acdbUcsMatrix(ucs, db);
  const AcGeMatrix3d& scale = VLT_CDrawScaler::getScaleMatrix();
  const AcDbObjectIdArray& areas = get_MultiplList(db);
  thread_local vlt::host::RecentSlots<KeptRowMultiplier, 8> kept;
  const auto fits = [&](const KeptRowMultiplier& k) {
    return k.serial == serial && k.changes == changes && k.mark == m_BarMarkId && k.stage == socId &&
           sameBits(k.ucs, ucs) && sameBits(k.scale, scale) && sameAreaIds(k.areas, areas);
  };
  if (const KeptRowMultiplier* known = kept.find(fits)) return known->multiplier;
  const CountedRowMultiplier counted = countRowMultiplier(*this, socId, db);
  const int multiplier = counted.multiplier;
  // A count while an object is open for write (each look a change) keeps nothing.
  if (!counted.keepable || vlt::db::databaseChangeCount(db) != changes) return multiplier;
  KeptRowMultiplier& made = kept.replace();
  made.serial = serial;
  made.changes = changes;
  made.mark = m_BarMarkId;
  made.stage = socId;
  made.ucs = ucs;
  made.scale = scale;
  made.areas.assign(areas.asArrayPtr(), areas.asArrayPtr() + areas.length());
  made.multiplier = multiplier;
  return multiplier;
}

