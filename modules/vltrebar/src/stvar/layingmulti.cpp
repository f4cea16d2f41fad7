// The multiplier of a variable-length table's rows: what the bar mark's
// laying views multiply their bars by, summed. Every drawing of the table
// asks for it; it is kept between asks while nothing it comes from changes.
#include "vltrebar/bmstvar.h"

#include "core/recentslots.h"
#include "db/dbunits.h"
#include "views/regioninputs.h"
#include "vltrebar/barmark.h"
#include "vltrebar/slview.h"

namespace {

// One multiplier counted, with what it came from: the drawing's objects (the
// bar mark, its layings and whatever their counts and region lookups read,
// all within the change count of the bar mark's drawing) and what the
// region lookups take from outside them (the drawing's coordinate system,
// the draw scale, the drawing's list of multiplied areas).
struct KeptRowMultiplier {
  vlt::rebar::KeptRegionInputs inputs;
  AcDbObjectId mark;
  int stage = 0;
  int multiplier = 0;
};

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
  AcGeMatrix3d ucs;
  acdbUcsMatrix(ucs, db);
  const vlt::rebar::RegionInputsNow now = vlt::rebar::regionInputsNow(db, ucs);
  thread_local vlt::host::RecentSlots<KeptRowMultiplier, 8> kept;
  const auto fits = [&](const KeptRowMultiplier& k) {
    return k.mark == m_BarMarkId && k.stage == socId && k.inputs.fits(now);
  };
  if (const KeptRowMultiplier* known = kept.find(fits)) return known->multiplier;
  const CountedRowMultiplier counted = countRowMultiplier(*this, socId, db);
  const int multiplier = counted.multiplier;
  // A count while an object is open for write (each look a change) keeps nothing.
  if (!counted.keepable || vlt::db::databaseChangeCount(db) != now.changes) return multiplier;
  KeptRowMultiplier& made = kept.replace();
  made.inputs.keep(now);
  made.mark = m_BarMarkId;
  made.stage = socId;
  made.multiplier = multiplier;
  return multiplier;
}

