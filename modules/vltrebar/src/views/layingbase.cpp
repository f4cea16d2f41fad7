// The laying family: the tree of parent and children, bar data from the bar
// mark or the set list, bar counts, the per-document sets, the view
// extension's operations, the listing and the check.
#include "classes/leafcast.h"
#include "vltrebar/layingbase.h"

#include "core/recentslots.h"
#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "db/dbunits.h"
#include "views/regioninputs.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltbase/secscale.h"
#include "vltbase/sscale.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/walk.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/soclist.h"
#include "vltrebar/spiraldata.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using vlt::kit::kCaughtException;

bool g_layingCheckRunning = false;

VLT_CDocData<std::set<VLT_CViewObject*>>& layingbaseEraseLists() {
  static VLT_CDocData<std::set<VLT_CViewObject*>> sets;
  return sets;
}
VLT_CDocData<std::set<VLT_CDblStr>>& missingPairs() {
  static VLT_CDocData<std::set<VLT_CDblStr>> sets;
  return sets;
}

AcDbDatabase* walkDatabase(const AcDbObject& view, const AcDbObjectId& id) {
  return view.database() != nullptr ? view.database() : id.database();
}

// A region multiplier the lookup answered. Its answer is a function of the
// point it takes (the point given, through the drawing's coordinate system
// and the draw scale), of the entity's drawing and block, of the drawing's
// list of multiplied areas and of the drawing's objects: it is kept while
// each of them stands, to the bit. The point is told by what it is made
// of, so that a kept answer is found without making it.
struct KeptMultiplier {
  vlt::rebar::KeptRegionInputs inputs;
  AcDbObjectId block;
  AcGePoint3d world;
  long multiplier = 1;
};

std::size_t& regionLookups() {
  thread_local std::size_t lookups = 0;
  return lookups;
}


// The multiplier of the secondary-scale region at a point of the world.
long regionMultiplier(const AcGePoint3d& world, const AcDbEntity* entity) {
  AcDbDatabase* db = entity->database();
  const auto lookedUp = [&] {
    ++regionLookups();
    AcGePoint3d p = acdbWcs2Ucs(world, db);
    p.transformBy(VLT_CDrawScaler::getScaleMatrix());
    const double xyz[3] = {p.x, p.y, p.z};
    return PvmuChkEnt(xyz, entity);
  };
  AcGeMatrix3d ucs;
  if (db == nullptr || !acdbUcsMatrix(ucs, db)) return lookedUp();
  const vlt::rebar::RegionInputsNow now = vlt::rebar::regionInputsNow(db, ucs);
  const AcDbObjectId block = entity->blockId();
  thread_local vlt::host::RecentSlots<KeptMultiplier, 8> kept;
  const auto fits = [&](const KeptMultiplier& k) {
    return k.block == block && std::memcmp(&k.world, &world, sizeof world) == 0 && k.inputs.fits(now);
  };
  if (const KeptMultiplier* known = kept.find(fits)) return known->multiplier;
  const long multiplier = lookedUp();
  // A lookup while an object is open for write (each look a change) keeps nothing.
  if (vlt::db::databaseChangeCount(db) != now.changes) return multiplier;
  KeptMultiplier& made = kept.replace();
  made.inputs.keep(now);
  made.block = block;
  made.world = world;
  made.multiplier = multiplier;
  return multiplier;
}

bool layingbaseIsLinear(VLT_CRcEnums::LayingType type) {
  return type == VLT_CRcEnums::kLT_BV1 || type == VLT_CRcEnums::kLT_BV2 || type == VLT_CRcEnums::kLT_Harp ||
         type == VLT_CRcEnums::kCutLin;
}

}  // namespace

VLT_CLayingBase::VLT_CLayingBase(VLT_CBarMark* barMark, VLT_CNBEnums::KindOfBlock kindOfBlock, ViewType type,
                                 const AcGePoint3d& insert, double angle, double anglePoly)
    : VLT_CViewObject(nullptr, type, insert, angle, anglePoly, kindOfBlock), m_pBarMark(barMark) {}

VLT_CLayingBase::~VLT_CLayingBase() = default;

// Tree.

const VLT_CLayingBase* VLT_CLayingBase::getParent() const {
  if (m_ParentId.isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(walkDatabase(*this, m_ParentId));
    return vltGetObject<VLT_CLayingBase>(manager, m_ParentId, AcDb::kForRead, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const VLT_CLayingBase* VLT_CLayingBase::getChildNr(int i) const {
  if (i < 0 || i >= m_ChildIdList.length() || m_ChildIdList[i].isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(walkDatabase(*this, m_ChildIdList[i]));
    return vltGetObject<VLT_CLayingBase>(manager, m_ChildIdList[i], AcDb::kForRead, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

int VLT_CLayingBase::getChildIndex() const {
  const VLT_CLayingBase* parent = getParent();
  if (parent == nullptr || objectId().isNull()) return -1;
  int at = -1;
  return parent->getChildIds().find(objectId(), at) ? at : -1;
}

VLT_CSpiralData* VLT_CLayingBase::getSpiralDataNc() {
  const VLT_CSpiralData* data = getSpiralData();
  if (data == nullptr) return nullptr;
  try {
    if (const VLT_CBarMark* owner = data->getOwner(); owner != nullptr && owner->database() != nullptr) {
      VLT_DOZTransactionManager manager(owner->database());
      AcDbObject* writable = nullptr;
      VLT_ASSERT_STATUS(manager.getObject(writable, owner->objectId(), AcDb::kForWrite, false));
      if (writable != nullptr) writable->assertWriteEnabled(true, true);
      (void)writable;
    }
  } catch (const std::runtime_error&) {
    // The owner stays as it is.
  }
  return const_cast<VLT_CSpiralData*>(data);
}

// Bar data.

CString VLT_CLayingBase::getLabel() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getLabel();
  if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList != this) return setList->getLabel();
  return CString();
}

CString VLT_CLayingBase::getAddLabelText() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getAddLabelText();
  if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList != this)
    return setList->getAddLabelText();
  return CString();
}

double VLT_CLayingBase::getDiameter() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getDiameter();
  if (const VLT_CRcSLView* setList = getRcSLView()) return setList->getDiameterNV();
  return 0.0;
}

double VLT_CLayingBase::getRealDiameter() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getRealDiameter();
  if (const VLT_CRcSLView* setList = getRcSLView()) return getRealBarDiameter(setList->getDiameterNV());
  return 0.0;
}

CString VLT_CLayingBase::getMaterial() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getMaterial();
  if (const VLT_CRcSLView* setList = getRcSLView()) return setList->getMaterialNV();
  return CString();
}

VLT_CNBEnums::ShapeForm VLT_CLayingBase::getShape() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getShape();
  return static_cast<VLT_CNBEnums::ShapeForm>(10);
}

CString VLT_CLayingBase::getShapeAsStr() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getShapeAsStr();
  return CString(L"-");
}

VLT_CRcEnums::LayingType VLT_CLayingBase::getLayingType() const {
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return VLT_CRcEnums::kUndefined;
  return setList->m_LayingType;
}

bool VLT_CLayingBase::isLinearLaying() const { return layingbaseIsLinear(getLayingType()); }

VLT_CViewObject::BendingSymbol VLT_CLayingBase::getBendingSymbol(int end) const {
  VLT_ASSERT(end == 0 || end == 1);
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return kNoSymbol;
  return setList->getSLBendingSymbol(end);
}

void VLT_CLayingBase::setBendingSymbol(BendingSymbol symbol, int end) {
  VLT_ASSERT(end == 0 || end == 1);
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setSLBendingSymbol(symbol, end);
}

// Counting.

long VLT_CLayingBase::getMulti() const {
  AcGePoint3d at = m_ptInsert;
  if (const VLT_CRcSLView* setList = getRcSLView()) {
    const VLT_CViewObject* first = setList->getChildNrView(0);
    if (vlt::rebar::leafCast<VLT_CRcSoBView>(first) != nullptr) {
      at = first->getPtInsert();
    } else {
      const void* pRcSoBView = nullptr;
      VLT_ASSERT(pRcSoBView);
    }
  }
  return regionMultiplier(at, this);
}

namespace {

// A laying's bar count as its walk through the children found it, to count
// again without the walk: what the drawing's objects gave is kept, what
// comes from outside them (the secondary-scale regions, the stages'
// multipliers) is asked again at each count.
struct BarCountNode {
  bool sum = false;     // false: `value` is the count
  double value = 0.0;   // a single bar's bundles, or 0 of a laying that counts none
  long long ones = 0;   // children that count one bar each (no id, no laying)
  std::vector<BarCountNode> children;
  bool multiplied = false;  // a set list: its multiplier, when `second`
  long multiplier = 1;
  // A set of bars: its region's and stage's multipliers, when `first`.
  const VLT_CLayingBase* setOfBars = nullptr;
  AcGePoint3d at;
  int stage = 0;
};

// The counts kept, each for one laying and one pair of the count's flags,
// while no object of the laying's drawing changes.
struct KeptBarCount {
  std::uint64_t changes = 0;
  const VLT_CLayingBase* laying = nullptr;
  BarCountNode root;
  // Every laying the walk went to (entered or not): a walk within another
  // counts the same only while none of them is on the outer walk.
  std::vector<const VLT_CLayingBase*> tried;
};

struct BarCountKey {
  std::uint64_t database;
  const void* id;
  int first, second;
  bool operator==(const BarCountKey&) const = default;
};

struct BarCountKeyHash {
  std::size_t operator()(const BarCountKey& k) const {
    return std::hash<const void*>()(k.id) ^ (std::hash<std::uint64_t>()(k.database) << 1) ^
           static_cast<std::size_t>((k.first != 0 ? 2 : 0) + (k.second != 0 ? 1 : 0));
  }
};

// Bounded: one count for each laying of a large drawing; past that, those
// kept stay and the others are counted at each ask.
constexpr std::size_t kKeptBarCounts = std::size_t{1} << 14;

using KeptBarCounts = std::unordered_map<BarCountKey, KeptBarCount, BarCountKeyHash>;

KeptBarCounts& keptBarCounts() {
  thread_local KeptBarCounts kept;
  return kept;
}

// Room for one more count at the bound: the counts no ask can take any
// more go (those of the drawing `database` made before its `changes`, its
// counts only rising, and those of other drawings), looked through once
// per state of the drawing. False when no room is left.
bool roomForBarCount(KeptBarCounts& kept, std::uint64_t database, std::uint64_t changes) {
  thread_local std::pair<std::uint64_t, std::uint64_t> searched{0, 0};
  if (searched == std::make_pair(database, changes)) return false;
  searched = {database, changes};
  std::erase_if(kept, [&](const auto& count) {
    return count.first.database != database || count.second.changes != changes;
  });
  return kept.size() < kKeptBarCounts;
}

std::size_t& barCountWalks() {
  thread_local std::size_t walks = 0;
  return walks;
}

// The walk's own key and how deep in it the thread is: counts are kept and
// used only for walks that start afresh (a view met again on a walk counts
// no bars, so a count begun inside another may differ).
const char kBarsWalk = 0;
thread_local int barsWalkDepth = 0;
// The layings the walk is on, and where the walk notes those it goes to.
thread_local std::vector<const VLT_CLayingBase*> barsWalkOn;
thread_local std::vector<const VLT_CLayingBase*>* barsWalkTried = nullptr;

double countBars(const VLT_CLayingBase& laying, int first, int second, BarCountNode* node, bool& keepable);
double countAgain(const BarCountNode& node, int first, int second);

// While it lives, the walk notes the layings it goes to in `tried`; after,
// the outer notes (if any) get them too.
class NoteTried {
 public:
  explicit NoteTried(std::vector<const VLT_CLayingBase*>& tried) : m_tried(tried), m_outer(barsWalkTried) {
    barsWalkTried = &m_tried;
  }
  ~NoteTried() {
    barsWalkTried = m_outer;
    if (m_outer != nullptr) m_outer->insert(m_outer->end(), m_tried.begin(), m_tried.end());
  }
  NoteTried(const NoteTried&) = delete;
  NoteTried& operator=(const NoteTried&) = delete;

 private:
  std::vector<const VLT_CLayingBase*>& m_tried;
  std::vector<const VLT_CLayingBase*>* m_outer;
};

// One step of the walk: nothing for a laying already on it.
double walkBars(const VLT_CLayingBase& laying, int first, int second, BarCountNode* node, bool& keepable) {
  if (barsWalkTried != nullptr) barsWalkTried->push_back(&laying);
  const vlt::kit::WalkStep step(&kBarsWalk, &laying);
  if (!step.entered()) return 0.0;
  ++barsWalkDepth;
  barsWalkOn.push_back(&laying);
  struct Leave {
    ~Leave() {
      --barsWalkDepth;
      barsWalkOn.pop_back();
    }
  } leave;
  return countBars(laying, first, second, node, keepable);
}

// Whether a walk that went to `tried` counts on the walk the thread is on
// as it counts on its own: none of them is on it.
bool offTheWalk(const std::vector<const VLT_CLayingBase*>& tried) {
  for (const VLT_CLayingBase* laying : tried)
    if (std::find(barsWalkOn.begin(), barsWalkOn.end(), laying) != barsWalkOn.end()) return false;
  return true;
}

BarCountKey barCountKey(const VLT_CLayingBase& laying, int first, int second) {
  return BarCountKey{vlt::db::databaseSerial(laying.database()),
                     static_cast<const void*>(static_cast<AcDbStub*>(laying.objectId())), first != 0 ? 1 : 0,
                     second != 0 ? 1 : 0};
}

// Keeps `made` for its laying unless the bound leaves no room.
void keepBarCount(const BarCountKey& key, KeptBarCount made) {
  auto& kept = keptBarCounts();
  if (kept.size() >= kKeptBarCounts && kept.find(key) == kept.end() &&
      !roomForBarCount(kept, key.database, made.changes))
    return;
  kept.insert_or_assign(key, std::move(made));
}

// The walk from `laying` within another walk (a child of a set list or of
// a set of bars), its count noted in `node`: the count kept for the laying
// when no laying its walk went to is on this walk, else walked (and kept
// when it counts as on its own). A set of bars of several set lists, or
// one counted for its own text block first, is then walked once.
double walkChild(const VLT_CLayingBase& laying, int first, int second, BarCountNode& node, bool& keepable) {
  AcDbDatabase* db = laying.database();
  if (db == nullptr || laying.objectId().isNull()) return walkBars(laying, first, second, &node, keepable);
  const BarCountKey key = barCountKey(laying, first, second);
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  auto& kept = keptBarCounts();
  if (auto it = kept.find(key); it != kept.end() && it->second.changes == changes && it->second.laying == &laying &&
                                offTheWalk(it->second.tried)) {
    if (barsWalkTried != nullptr)
      barsWalkTried->insert(barsWalkTried->end(), it->second.tried.begin(), it->second.tried.end());
    node = it->second.root;
    return countAgain(node, first, second);
  }
  KeptBarCount made;
  bool own = true;
  double count = 0.0;
  {
    const NoteTried noted(made.tried);
    count = walkBars(laying, first, second, &node, own);
  }
  if (!own) {
    keepable = false;
    return count;
  }
  if (vlt::db::databaseChangeCount(db) != changes || !offTheWalk(made.tried)) return count;
  made.changes = changes;
  made.laying = &laying;
  made.root = node;
  keepBarCount(key, std::move(made));
  return count;
}

// The stage's multiplier of a set of bars.
double stageMultiplier(const VLT_CLayingBase& setOfBars, int stage) {
  if (const VLT_CRcParam* param = VLT_CRcParam::instance(setOfBars.database())) {
    if (const VLT_CSoCList* stages = param->getSoCList()) return static_cast<double>(stages->getMultiplier(stage));
  }
  return 1.0;
}

// The count, as kept in `node` when it is given (keepable turns false where
// the count takes what no kept node holds).
double countBars(const VLT_CLayingBase& laying, int first, int second, BarCountNode* node, bool& keepable) {
  ++barCountWalks();
  const auto* setList = vlt::rebar::leafCast<VLT_CRcSLView>(&laying);
  const auto* setOfBars = vlt::rebar::leafCast<VLT_CRcSoBView>(&laying);
  const VLT_CRcEnums::LayingType type = laying.getLayingType();
  if (setList != nullptr && type == VLT_CRcEnums::kLT_Spiral) return 0.0;
  if (setOfBars != nullptr) {
    if ((type == VLT_CRcEnums::kLT_S1 || type == VLT_CRcEnums::kLT_BV3) && setOfBars->getDrawBaseLine() == 0)
      return 0.0;
    if (type == VLT_CRcEnums::kLT_BV3) {
      // From the frames of the open documents.
      keepable = false;
      return static_cast<double>(setOfBars->getNrOfChildren4CPRM(nullptr));
    }
  }
  if (node != nullptr) node->sum = true;
  long long result = 0;
  long long ones = 0;
  try {
    VLT_DOZTransactionManager manager(laying.database());
    for (const AcDbObjectId& id : laying.getChildIds()) {
      if (id.isNull()) {
        ++result;
        ++ones;
        continue;
      }
      const auto* child = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, true);
      if (child == nullptr) {
        ++result;
        ++ones;
        continue;
      }
      if (const auto* childList = vlt::rebar::leafCast<VLT_CRcSLView>(child);
          childList != nullptr && childList->getDrawTextBlock() == 0)
        continue;
      if (node == nullptr) {
        result += static_cast<long long>(child->getRealNumberOfBars(first, second, CString(), 0));
        continue;
      }
      // Set lists and sets of bars count through this walk, a single bar
      // gives its bundles; any other class has a count of its own.
      BarCountNode part;
      const AcRxClass* kind = child->isA();
      double count = 0.0;
      if (kind == VLT_CRcSLView::desc() || kind == VLT_CRcSoBView::desc()) {
        count = walkChild(*child, first, second, part, keepable);
      } else {
        count = child->getRealNumberOfBars(first, second, CString(), 0);
        part.value = count;
        if (kind != VLT_CRcSBView::desc()) keepable = false;
      }
      result += static_cast<long long>(count);
      node->children.push_back(std::move(part));
    }
  } catch (const std::runtime_error&) {
    // Without access to the drawing every child counts one bar.
    result = laying.getChildIds().length();
    keepable = false;
  }
  if (node != nullptr) node->ones = ones;
  double count = static_cast<double>(result);
  if (setList != nullptr) {
    if (node != nullptr) {
      node->multiplied = true;
      node->multiplier = setList->getMultiplier();
    }
    if (count != 0.0 && second != 0) count *= static_cast<double>(setList->getMultiplier());
  }
  if (first != 0 && setOfBars != nullptr && count != 0.0) {
    if (node != nullptr) {
      node->setOfBars = &laying;
      node->at = laying.getPtInsert();
      node->stage = laying.getSoCId();
    }
    count *= static_cast<double>(regionMultiplier(laying.getPtInsert(), &laying));
    count *= stageMultiplier(laying, laying.getSoCId());
  }
  return count;
}

// The count again from what a walk kept: the same sums and products in the
// same order, the multipliers from outside the drawing's objects asked anew.
double countAgain(const BarCountNode& node, int first, int second) {
  if (!node.sum) return node.value;
  long long result = node.ones;
  for (const BarCountNode& part : node.children) result += static_cast<long long>(countAgain(part, first, second));
  double count = static_cast<double>(result);
  if (node.multiplied && count != 0.0 && second != 0) count *= static_cast<double>(node.multiplier);
  if (first != 0 && node.setOfBars != nullptr && count != 0.0) {
    count *= static_cast<double>(regionMultiplier(node.at, node.setOfBars));
    count *= stageMultiplier(*node.setOfBars, node.stage);
  }
  return count;
}

}  // namespace

std::size_t VLT_CLayingBase::barCountWalksForTests() { return barCountWalks(); }

std::size_t VLT_CLayingBase::regionLookupsForTests() { return regionLookups(); }

double VLT_CLayingBase::getRealNumberOfBars(int first, int second, const CString&, int) const {
  bool keepable = true;
  AcDbDatabase* db = database();
  if (barsWalkDepth != 0 || db == nullptr) return walkBars(*this, first, second, nullptr, keepable);
  // A walk that starts afresh: kept while none of the drawing's objects
  // changes (the laying's children, their parents' set lists, ...).
  const BarCountKey key = barCountKey(*this, first, second);
  const std::uint64_t changes = vlt::db::databaseChangeCount(db);
  auto& kept = keptBarCounts();
  if (auto it = kept.find(key); it != kept.end() && it->second.changes == changes && it->second.laying == this)
    return countAgain(it->second.root, first, second);
  KeptBarCount made;
  double count = 0.0;
  {
    const NoteTried noted(made.tried);
    count = walkBars(*this, first, second, &made.root, keepable);
  }
  // A change meanwhile (a class that writes while it counts) keeps nothing.
  if (!keepable || vlt::db::databaseChangeCount(db) != changes) return count;
  made.changes = changes;
  made.laying = this;
  keepBarCount(key, std::move(made));
  return count;
}

bool VLT_CLayingBase::isToDelete() const {
  const auto* setOfBars = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  const VLT_CRcEnums::LayingType type = setOfBars != nullptr ? getLayingType() : VLT_CRcEnums::kUndefined;
  const bool pointer = setOfBars != nullptr && type == VLT_CRcEnums::kLT_BV3;
  bool result = m_ChildIdList.isEmpty() && !isErased() && !pointer;
  if (!result && setOfBars != nullptr && layingbaseIsLinear(type) && !isErased()) {
    bool allNull = true;
    for (const AcDbObjectId& id : m_ChildIdList)
      if (!id.isNull()) allNull = false;
    result = allNull;
  }
  return result;
}

// Walks.

void VLT_CLayingBase::barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const {
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return;
  for (const AcDbObjectId& id : m_ChildIdList) {
    if (id.isNull()) return;
    try {
      VLT_DOZTransactionManager manager(walkDatabase(*this, id));
      if (const auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, false))
        laying->barsInExtents(views, extents);
    } catch (const std::runtime_error&) {
      return;
    }
  }
}

void VLT_CLayingBase::getAllBV1SB(std::set<const VLT_CViewObject*>& views) const {
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return;
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ChildIdList) {
      if (id.isNull()) continue;
      if (const auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, true))
        laying->getAllBV1SB(views);
    }
  } catch (const std::runtime_error&) {
    // Nothing to walk without the drawing.
  }
}

void VLT_CLayingBase::upDateArrowToBM() const {
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return;
  const VLT_CRcParam* param = VLT_CRcParam::instance(database());
  if (param == nullptr || param->getArrowUpdate() == 0) return;
  if (vlt::rebar::leafCast<VLT_CRcSoBView>(this) != nullptr) return;
  if (vlt::rebar::leafCast<VLT_CRcSLView>(this) != nullptr && m_ChildIdList.length() > 1) return;
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ChildIdList) {
      if (id.isNull()) return;
      if (const auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, false))
        laying->upDateArrowToBM();
    }
  } catch (const std::runtime_error&) {
    // Nothing to walk without the drawing.
  }
}

void VLT_CLayingBase::saveAsAllLaying(AcGiWorldDraw* draw, AcDb::SaveType type) {
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return;
  if (vlt_getSaveProxy() == 0) return;
  saveAs(draw, type);
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ChildIdList) {
      if (id.isNull()) continue;
      if (auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForWrite, false))
        laying->saveAsAllLaying(draw, type);
    }
  } catch (const std::runtime_error&) {
    // Nothing to walk without the drawing.
  }
}

void VLT_CLayingBase::redrawParent() {
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return;
  if (objectId().isNull() || m_ParentId.isNull()) return;
  try {
    VLT_DOZTransactionManager manager(database());
    AcDbObject* parent = nullptr;
    if (manager.getObject(parent, m_ParentId, AcDb::kForWrite, true) != Acad::eOk || parent == nullptr) return;
    if (auto* laying = dynamic_cast<VLT_CLayingBase*>(parent)) {
      laying->m_NoChildRedraw = TRUE;
      laying->recordGraphicsModified();
      laying->redrawParent();
    } else if (auto* mark = dynamic_cast<VLT_CRcBase*>(parent)) {
      mark->setNoChildRedraw(TRUE);
      mark->recordGraphicsModified();
    }
  } catch (const std::runtime_error&) {
    // Nothing to tell without the drawing.
  }
}

Acad::ErrorStatus VLT_CLayingBase::getGeomExtentsOnlyTextBlock(AcDbExtents&, double, const AcGePoint3d&, int) const {
  return Acad::eOk;
}

// The view extension.

int VLT_CLayingBase::infoEditMultiEnabled(const AcDbObjectIdArray& ids) const {
  return vlt::kit::shielded(0, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->infoEditMultiEnabledLaying(this, ids) : 0;
  });
}

int VLT_CLayingBase::veltExplodeEnabled() const {
  return vlt::kit::shielded(0, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->explodeEnabledLaying(this) : 0;
  });
}

Acad::ErrorStatus VLT_CLayingBase::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->eraseLaying(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CLayingBase::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(Acad::eCannotExplodeEntity, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->explodeLaying(this, entitySet) : Acad::eCannotExplodeEntity;
  });
}

void VLT_CLayingBase::subList() const {
  vlt::kit::shieldedVoid([&] {
    CString label;
    vlt_loadResString(label, 515, L"Einf\u00fcgepunkt");
    vltBeep << L"\n" << label << L":               " << m_ptInsert << endl;
  });
}

// Per-document sets.

std::set<VLT_CViewObject*>* VLT_CLayingBase::getEraseList() { return &layingbaseEraseLists().get(); }

bool VLT_CLayingBase::containEraseList(const VLT_CViewObject* view) {
  std::set<VLT_CViewObject*>* list = layingbaseEraseLists().find();
  return list != nullptr && list->count(const_cast<VLT_CViewObject*>(view)) != 0;
}

void VLT_CLayingBase::addToEraseList(VLT_CViewObject* view) {
  if (view != nullptr) layingbaseEraseLists().get().insert(view);
}

void VLT_CLayingBase::clearEraseList() { layingbaseEraseLists().get().clear(); }

void VLT_CLayingBase::leaveEraseLists(const VLT_CViewObject* view) {
  layingbaseEraseLists().forEach(
      [view](std::set<VLT_CViewObject*>& list) { list.erase(const_cast<VLT_CViewObject*>(view)); });
}

std::set<VLT_CDblStr>& VLT_CLayingBase::getMissingDBR(AcDbDatabase* db) { return missingPairs().get(db); }
void VLT_CLayingBase::addMissingDBR(const VLT_CDblStr& pair, AcDbDatabase* db) { missingPairs().get(db).insert(pair); }

// Check.

void VLT_CLayingBase::check() const {
  vlt::rebar::CheckScope scope(g_layingCheckRunning);
  if (!scope.run()) return;
  VLT_CViewObject::check();
  VLT_ASSERT(m_NoChildRedraw ==TRUE || m_NoChildRedraw ==FALSE);
  VLT_ASSERT(m_TransformChildren==TRUE || m_TransformChildren==FALSE);
  VLT_ASSERT(m_ChildIdList.length() >= 0);
  VLT_ASSERT(m_ChildIdList.length() < 100000);
  if (database() == nullptr) return;
  const auto* setOfBars = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  const VLT_CRcEnums::LayingType type = setOfBars != nullptr ? getLayingType() : VLT_CRcEnums::kUndefined;
  try {
    VLT_DOZTransactionManager manager(database());
    const VLT_CLayingBase* pRc1stChild = nullptr;
    for (int i = 0; i < m_ChildIdList.length(); ++i) {
      const AcDbObjectId& id = m_ChildIdList[i];
      if (id.isNull() || id.database() == nullptr) continue;
      try {
        int foundAt = -1;
        VLT_ASSERT(m_ChildIdList.find ( m_ChildIdList[i], foundAt ));
        VLT_ASSERT(foundAt == i);
        if (setOfBars != nullptr && type == VLT_CRcEnums::kLT_BV3) continue;
        if (setOfBars != nullptr && type == VLT_CRcEnums::kUndefined) break;
        if (id.database() != database()) continue;
        AcDbObject* object = nullptr;
        const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForRead, true);
        if (es == Acad::ePermanentlyErased) continue;
        VLT_ASSERT_STATUS(es);
        if (object == nullptr) continue;
        const auto* pRcChild = dynamic_cast<VLT_CLayingBase*>(object);
        const auto* pRcBMView = dynamic_cast<const VLT_CViewObject*>(object);
        if (pRcChild != nullptr) {
          if (i == 0 || pRc1stChild == nullptr) {
            pRc1stChild = pRcChild;
          } else {
            VLT_ASSERT(!pRc1stChild || !pRcChild || pRcChild->objectId() != pRc1stChild->objectId());
          }
          pRcChild->check();
        } else {
          VLT_ASSERT(pRcChild || pRcBMView);
        }
      } catch (const std::exception&) {
        // The next entry is checked.
      }
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: the members alone are checked.
  }
}
