// The constraint list of older drawings: its entries, their records of
// every version, their key/value export and their symbols.
#include "vltstructelem/plugins/constraintdata.h"

#include "element/display.h"
#include "plugins/linkaccess.h"
#include "symbols/linkfans.h"
#include "symbols/symboldrawing.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/vltczeichne.h"
#include "vltmodulekit/fields/itemoptional.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/constraints/specialconstraint.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <memory>
#include <stdexcept>

namespace vlt::be::deprecated {
namespace {

using Info = ConstraintInfo;

// The single entry of versions 1 to 3 as they stored it: a custom
// direction unless its flag says none, and a reference kind (1 a point).
struct SingleEntry {
  std::uint32_t group = 0;
  std::uint32_t unused1 = 0;
  std::uint32_t unused2 = 0;
  bool noCustomDirection = true;
  AcGeVector3d direction;
  std::uint32_t type = 0;
  std::uint32_t referenceKind = 0;
  AcDbObjectId elemId;
  boost::optional<AcGePoint3d> refPoint;

  // The order here is the stored order. The two unused words must stay in the list, or every item
  // after them would be read from the wrong place.
  static void describe(vlt::kit::Fields<SingleEntry>& f) {
    using vlt::kit::Item;
    f.field(L"group", &SingleEntry::group, Item::UInt32);
    f.field(L"unused", &SingleEntry::unused1, Item::UInt32);
    f.field(L"unused", &SingleEntry::unused2, Item::UInt32);
    f.field(L"no custom direction", &SingleEntry::noCustomDirection, Item::Bool);
    f.field(L"direction", &SingleEntry::direction, Item::Vector3d);
    f.field(L"type", &SingleEntry::type, Item::UInt32);
    f.field(L"reference kind", &SingleEntry::referenceKind, Item::UInt32);
    f.field(L"element", &SingleEntry::elemId, Item::SoftPointer);
    f.custom(L"reference point", vlt::kit::itemOptional(&SingleEntry::refPoint, Item::Point3d)).since(3);
  }

  // Turns the stored form into a current entry. The unused words are dropped and elemType keeps
  // its default; the reference kind is not carried over either, so SingleConstraintRecord looks at
  // it before the stored form goes away.
  Info entry() const {
    Info e;
    e.group = group;
    // The stored flag is negative: the vector is taken over only when the flag is false, otherwise
    // the entry has no direction at all rather than a zero one.
    if (!noCustomDirection) e.direction = direction;
    e.type = type;
    e.elemId = elemId;
    e.refPoint = refPoint;
    return e;
  }
};

// True only when every member is at its empty value. A lone group number or reference point is
// enough to keep the entry.
bool holdsNothing(const Info& e) {
  return e.type == 0 && e.type2 == 0 && e.group == 0 && e.elemType == 0 && e.elemId.isNull() && !e.direction &&
         !e.refPoint;
}

const AcDbObject* hostOf(const BEPlugin_ConstraintData& p) {
  const vlt::elem::ElementBase* owner = p.owner();
  return owner != nullptr ? &owner->owner() : nullptr;
}
// Accepts classes derived from VLT_BECurve as well, through cast(), while onPoint() compares the
// exact class. A class derived from VLT_BEPoint therefore does not count as a point there.
bool onLine(const BEPlugin_ConstraintData& p) {
  const AcDbObject* host = hostOf(p);
  return host != nullptr && VLT_BECurve::cast(host) != nullptr;
}
bool onPoint(const BEPlugin_ConstraintData& p) {
  const AcDbObject* host = hostOf(p);
  return host != nullptr && host->isA() == VLT_BEPoint::desc();
}

// Older records of a point held constraint kinds 1 to 6 to a point where
// the current ones hold 500 to 505.
void toPointKind(Info& e) {
  // Kind 1 becomes 500 and 6 becomes 505; 0 and anything above 6 stay. A converted kind lies
  // outside the range, so a second pass changes nothing.
  if (e.type >= 1 && e.type <= 6) e.type += 499;
}

}  // namespace

// The list from version 4: the count, each entry appended once read whole.
// Each entry holds one id: a count beyond the ids stored is no list.
struct ConstraintListRecord {
  void itemOut(const BEPlugin_ConstraintData& p, vlt::kit::ItemWriter& out) const {
    out.write(static_cast<unsigned int>(p.m_constraints.size()));
    for (const Info& e : p.m_constraints) vlt::kit::partOf<Info>().writeItems(e, out);
  }
  bool itemIn(BEPlugin_ConstraintData& p, vlt::kit::ItemReader& in, int version) const {
    p.m_constraints.clear();
    unsigned int count = 0;
    in.read(count);
    if (in.status() != Acad::eOk) return false;
    // Tested before the loop, so a damaged count, say 4000000000, ends the read here instead of
    // driving the loop.
    if (count > in.idsLeft(vlt::kit::Item::SoftPointer)) return false;
    for (unsigned int i = 0; i < count; ++i) {
      Info e;
      // A failing entry is not appended, but the ones read before it stay in the list, so after a
      // false return the list may be partly filled.
      if (!vlt::kit::partOf<Info>().readItems(e, in, version) || in.status() != Acad::eOk) return false;
      p.m_constraints.push_back(e);
    }
    return true;
  }
};

// The single entry before version 4: one that holds nothing is no entry.
struct SingleConstraintRecord {
  // Leaves the list with one entry or none, whatever it held before.
  bool itemIn(BEPlugin_ConstraintData& p, vlt::kit::ItemReader& in, int version) const {
    p.m_constraints.clear();
    SingleEntry stored;
    if (!vlt::kit::partOf<SingleEntry>().readItems(stored, in, version) || in.status() != Acad::eOk) return false;
    Info e = stored.entry();
    // An empty entry is a valid record of no constraint, so the read succeeds with an empty list.
    if (holdsNothing(e)) return true;
    // Must run on the stored form's reference kind, which the entry lacks. Kind 3 with reference
    // kind 1 on a point becomes 502; on a line it stays 3.
    if (stored.referenceKind == 1 && onPoint(p)) toPointKind(e);
    p.m_constraints.push_back(e);
    return true;
  }
};

// Lists of version 4 on a line held its special constraint in `type`.
struct LineConstraintKinds {
  // Takes no items from the reader; it rewrites the list that ConstraintListRecord has just filled
  // and so has to be registered after it.
  bool itemIn(BEPlugin_ConstraintData& p, vlt::kit::ItemReader&, int) const {
    if (!onLine(p)) return true;
    for (Info& e : p.m_constraints) {
      e.type2 = static_cast<std::uint32_t>(vlt::SE::toADB_SLN(static_cast<vlt::SE::SpecialConstraint>(e.type)));
      // Cleared only after type2 has been derived from it, since the value now has its place
      // there.
      e.type = 0;
    }
    return true;
  }
};

// Lists of versions 4 and 5 on a point: the older kinds of entries to a point.
struct PointConstraintKinds {
  bool itemIn(BEPlugin_ConstraintData& p, vlt::kit::ItemReader&, int) const {
    if (!onPoint(p)) return true;
    for (Info& e : p.m_constraints) {
      // Entries that refer to something other than a point keep their kind, even when it lies
      // between 1 and 6.
      if (e.elemType == vlt::SE::CRET_SPT) toPointKind(e);
    }
    return true;
  }
};

// The end word from version 2: another one is reported and the read goes on.
struct ConstraintListEnd {
  void itemOut(const BEPlugin_ConstraintData&, vlt::kit::ItemWriter& out) const { out.write(BEPlugin_ConstraintData::kMagic); }
  bool itemIn(BEPlugin_ConstraintData&, vlt::kit::ItemReader& in, int) const {
    unsigned int magic = 0;
    in.read(magic);
    const unsigned int kMagic = BEPlugin_ConstraintData::kMagic;
    if (in.status() == Acad::eOk && magic != kMagic) {
      VLT_ASSERT(magic == kMagic)(magic)(kMagic);
    }
    // A wrong word still returns true; only a word that could not be read makes the load fail.
    return in.status() == Acad::eOk;
  }
};

BEPlugin_ConstraintData::BEPlugin_ConstraintData() = default;
BEPlugin_ConstraintData::~BEPlugin_ConstraintData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ConstraintData::createPlugin() {
  return std::make_shared<BEPlugin_ConstraintData>();
}

const std::string& BEPlugin_ConstraintData::static_pluginId() {
  static const std::string id = "vlt.se.constraints.1";
  return id;
}

const std::string& BEPlugin_ConstraintData::pluginId() const { return static_pluginId(); }

// Items are handled in this order, filtered by the stored version. Version 3 reads the single
// entry and the end word; version 4 the list, both conversions and the end word; version 5 the
// list, the point conversion and the end word; from version 6 only the list and the end word
// remain. The conversions must follow the list they change.
void BEPlugin_ConstraintData::describe(vlt::kit::PluginRecord<BEPlugin_ConstraintData>& r) {
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.custom(L"constraints", ConstraintListRecord{}).since(4);
  r.custom(L"single constraint", SingleConstraintRecord{}).before(4);
  r.custom(L"line constraint kinds", LineConstraintKinds{}).since(4).before(5);
  r.custom(L"point constraint kinds", PointConstraintKinds{}).since(4).before(6);
  r.custom(L"end word", ConstraintListEnd{}, 2);
}

// Shared guard of the indexed methods. In an empty list every index throws, 0 included.
void BEPlugin_ConstraintData::checkIndex(unsigned i) const {
  if (i >= m_constraints.size()) throw std::out_of_range("invalid deque<T> subscript");
}

unsigned BEPlugin_ConstraintData::size() const {
  assertReadEnabled();
  return static_cast<unsigned>(m_constraints.size());
}

// The reference leads into the list itself. Copy the entry before calling setAt, removeAt or
// clear, which may overwrite or destroy it.
const ConstraintInfo& BEPlugin_ConstraintData::at(unsigned i) const {
  assertReadEnabled();
  checkIndex(i);
  return m_constraints[i];
}

void BEPlugin_ConstraintData::setAt(unsigned i, const ConstraintInfo& info) {
  assertWriteEnabled();
  checkIndex(i);
  m_constraints[i] = info;
}

void BEPlugin_ConstraintData::add(const ConstraintInfo& info) {
  assertWriteEnabled();
  m_constraints.push_back(info);
}

void BEPlugin_ConstraintData::removeAt(unsigned i) {
  assertWriteEnabled();
  checkIndex(i);
  // Fills the gap with the last entry instead of shifting, so order is not kept: removing index 1
  // from A, B, C, D leaves A, D, C. Loops that remove while counting up must look at the same
  // index again.
  m_constraints[i] = m_constraints.back();
  m_constraints.pop_back();
}

void BEPlugin_ConstraintData::clear() {
  assertWriteEnabled();
  m_constraints.clear();
}

// Finds the far end of a constraint to a point. An element id takes precedence over the stored
// point, and if that element cannot be opened the result is empty, without falling back on
// refPoint.
boost::optional<AcGePoint3d> BEPlugin_ConstraintData::targetPoint(const ConstraintInfo& info) const {
  if (!info.elemId.isNull()) {
    AcDbDatabase* db = owner() != nullptr ? owner()->owner().database() : nullptr;
    if (db == nullptr) return boost::none;
    VLT_DOZTransactionManager tm(db, false);
    const VLT_BEPoint* targetSPT = links::openAs<VLT_BEPoint>(tm, info.elemId);
    if (targetSPT == nullptr) {
      VLT_ASSERT(targetSPT);
      return boost::none;
    }
    // The position is copied into the result, so it stays valid after the transaction ends.
    return targetSPT->getPosition();
  }
  const boost::optional<AcGePoint3d>& refPoint = info.refPoint;
  if (!refPoint) {
    VLT_ASSERT_MSG(refPoint, "SPT constraint to SPT needs reference element id or position!");
  }
  return refPoint;
}

// Gives the vector from the host point to the target: from (1,0,0) to (4,2,0) it is (3,2,0). Only
// an element id serves as target here; a stored reference point is not consulted.
boost::optional<AcGeVector3d> BEPlugin_ConstraintData::calculateDistance(unsigned i) const {
  assertReadEnabled();
  checkIndex(i);
  const ConstraintInfo& constraint = m_constraints[i];
  if (constraint.elemType != vlt::SE::CRET_SPT) {
    VLT_ASSERT(constraint.elemType == SE::CRET_SPT)(constraint.elemType);
  }
  const VLT_BEPoint* from = owner() != nullptr ? VLT_BEPoint::cast(&owner()->owner()) : nullptr;
  if (from == nullptr) {
    VLT_ASSERT(from);
    return boost::none;
  }
  if (constraint.elemId.isNull() || constraint.elemId.isErased()) {
    VLT_ASSERT(!constraint.elemId.isNull() && !constraint.elemId.isErased());
    return boost::none;
  }
  // Declared outside the block so that the report below covers both ways to fail: no database, and
  // a target that does not open as a point.
  const VLT_BEPoint* to = nullptr;
  if (from->database() != nullptr) {
    VLT_DOZTransactionManager tm(from->database(), false);
    to = links::openAs<VLT_BEPoint>(tm, constraint.elemId);
    if (to != nullptr) return to->getPosition() - from->getPosition();
  }
  VLT_ASSERT(to);
  return boost::none;
}

// Draws every entry as chain symbols: one chain from a point to a point, a fan from a line to a
// point, a ladder from a line to a line. Other pairings draw nothing.
void BEPlugin_ConstraintData::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  const vlt::settings::Settings& settings = system.visSettings();
  if (!settings.isOn(display::kShowConstraints) || !isEnabled() || m_constraints.empty() || owner() == nullptr) return;
  const double size = settings.getSize(display::kSymbolSize);
  const double step = system.converter().fromAdb(0.5);
  const AcDbObject& host = owner()->owner();
  const VLT_BEPoint* ownerPoint = VLT_BEPoint::cast(&host);
  const VLT_BECurve* ownerLine = VLT_BECurve::cast(&host);
  for (const ConstraintInfo& e : m_constraints) {
    // An entry with neither an element nor a point has no far end to draw to and is skipped
    // without a report.
    if (e.elemId.isNull() && !e.refPoint) continue;
    CVltZeichne back(&draw.wd());
    tagFeder symbol;
    resetFederRecord(&symbol);
    symbol.type = tagFeder::kChain;
    symbol.length = symbol.diameter = static_cast<float>(size);
    // Sets the ends of the current symbol and draws it. It captures by reference and is used only
    // within this pass of the loop, where symbol and back live.
    auto between = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
      symbol.pointA = toFloats(a);
      symbol.pointB = toFloats(b);
      drawFederSymbol(symbol, back);
    };
    if (e.elemType == vlt::SE::CRET_SPT && (ownerPoint != nullptr || ownerLine != nullptr)) {
      const boost::optional<AcGePoint3d> to = targetPoint(e);
      // An unresolved target ends the drawing of the whole list, not just of this entry.
      if (!to) {
        VLT_ASSERT(to);
        return;
      }
      if (ownerPoint != nullptr) {
        between(ownerPoint->getPosition(), *to);
      } else {
        fans::forEachFanStation(*ownerLine, step, [&](const AcGePoint3d& at) { between(at, *to); });
      }
    } else if (e.elemType == vlt::SE::CRET_SLN && ownerLine != nullptr) {
      // The transaction has to stay open until the ladder is drawn, because the rungs are computed
      // from the opened target line.
      VLT_DOZTransactionManager tm(host.database(), false);
      const VLT_BECurve* targetSLN = host.database() != nullptr ? links::openAs<VLT_BECurve>(tm, e.elemId) : nullptr;
      if (targetSLN == nullptr) {
        VLT_ASSERT(targetSLN);
        return;
      }
      fans::forEachLadderRung(*ownerLine, *targetSLN, step, between);
    }
  }
}

bool BEPlugin_ConstraintData::onSave(vlt::serialization::IOutArchive& archive) const {
  return saveRecord(*this, archive);
}

bool BEPlugin_ConstraintData::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  // The base part comes first in the archive. If it fails, the constraint items are not touched.
  if (!BEDataPlugin_Base::onLoad(archive, version)) return false;
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && vlt::kit::pluginRecordOf<BEPlugin_ConstraintData>().load(*this, *items);
}

// Exports under a prefix that names the host: the first entry of a point goes below
// spt/constraint/0/, that of a line below sln/constraint/0/. Without a line or point as host the
// prefix is empty.
bool BEPlugin_ConstraintData::onSave(vlt::KeyValueStorage& storage) const {
  std::string p;
  if (owner() != nullptr) {
    if (VLT_BECurve::cast(&owner()->owner()) != nullptr) {
      p = "sln/";
    } else if (VLT_BEPoint::cast(&owner()->owner()) != nullptr) {
      p = "spt/";
    }
  }
  // This key tells whether there are entries at all, not whether the plug-in is enabled.
  storage.set(p + "constraint/enabled", !m_constraints.empty());
  storage.set(p + "constraint/size", static_cast<int>(m_constraints.size()));
  for (std::size_t i = 0; i < m_constraints.size(); ++i)
    saveConstraintKeys(m_constraints[i], p + "constraint/" + std::to_string(i) + "/", storage);
  return true;
}

}  // namespace vlt::be::deprecated
