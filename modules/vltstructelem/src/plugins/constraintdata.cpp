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
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/constraints/specialconstraint.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <memory>
#include <stdexcept>

namespace vlt::be::deprecated {
namespace {

using Info = ConstraintInfo;


template <class V>
void readOptional(vlt::kit::ItemReader& in, boost::optional<V>& value) {
  bool present = false;
  in.read(present);
  if (!present) return;
  V v;
  in.read(v);
  value = v;
}

template <class V>
void writeOptional(vlt::kit::ItemWriter& out, const boost::optional<V>& value) {
  out.write(value.has_value());
  if (value) out.write(*value);
}

AcDbObjectId readId(vlt::kit::ItemReader& in) {
  AcDbSoftPointerId id;
  in.read(id);
  return id;
}

// An entry of versions 4 to 6 (type2 from 5).
Info readEntry(vlt::kit::ItemReader& in, int version) {
  Info e;
  in.read(e.type);
  if (version >= 5) in.read(e.type2);
  in.read(e.group);
  in.read(e.elemType);
  e.elemId = readId(in);
  readOptional(in, e.direction);
  readOptional(in, e.refPoint);
  return e;
}

// The single entry of versions 1 to 3; `toPoint` tells whether its
// reference kind names a point.
Info readSingleEntry(vlt::kit::ItemReader& in, int version, bool& toPoint) {
  Info e;
  unsigned int unused = 0;
  in.read(e.group);
  in.read(unused);
  in.read(unused);
  bool noCustomDirection = true;
  in.read(noCustomDirection);
  AcGeVector3d direction;
  in.read(direction);
  if (!noCustomDirection) e.direction = direction;
  in.read(e.type);
  unsigned int referenceKind = 0;
  in.read(referenceKind);
  toPoint = referenceKind == 1;
  e.elemId = readId(in);
  if (version >= 3) readOptional(in, e.refPoint);
  return e;
}

bool holdsNothing(const Info& e) {
  return e.type == 0 && e.type2 == 0 && e.group == 0 && e.elemType == 0 && e.elemId.isNull() && !e.direction &&
         !e.refPoint;
}

}  // namespace

// The list in every stored form: from version 4 its entries, before it a
// single one (`single`); older entries converted as the owner's kind asks.
struct ConstraintListRecord {
  bool single = false;

  void itemOut(const BEPlugin_ConstraintData& p, vlt::kit::ItemWriter& out) const {
    out.write(static_cast<unsigned int>(p.m_constraints.size()));
    for (const Info& e : p.m_constraints) {
      out.write(e.type);
      out.write(e.type2);
      out.write(e.group);
      out.write(e.elemType);
      out.write(AcDbSoftPointerId(e.elemId));
      writeOptional(out, e.direction);
      writeOptional(out, e.refPoint);
    }
  }

  bool itemIn(BEPlugin_ConstraintData& p, vlt::kit::ItemReader& in, int version) const {
    p.m_constraints.clear();
    const vlt::elem::ElementBase* owner = p.owner();
    const AcDbObject* host = owner != nullptr ? &owner->owner() : nullptr;
    const bool onLine = host != nullptr && VLT_BECurve::cast(host) != nullptr;
    const bool onPoint = host != nullptr && host->isA() == VLT_BEPoint::desc();
    std::deque<bool> toPoint;
    if (single) {
      bool point = false;
      Info e = readSingleEntry(in, version, point);
      if (in.status() == Acad::eOk && !holdsNothing(e)) {
        toPoint.push_back(point);
        p.m_constraints.push_back(e);
      }
    } else {
      unsigned int count = 0;
      in.read(count);
      if (in.status() != Acad::eOk) return false;
      // Each entry holds one id: a count beyond the ids stored is no list.
      if (count > in.idsLeft(vlt::kit::Item::SoftPointer)) return false;
      for (unsigned int i = 0; i < count && in.status() == Acad::eOk; ++i) {
        Info e = readEntry(in, version);
        if (version == 4 && onLine) {
          e.type2 = static_cast<std::uint32_t>(vlt::SE::toADB_SLN(static_cast<vlt::SE::SpecialConstraint>(e.type)));
          e.type = 0;
        }
        toPoint.push_back(e.elemType == vlt::SE::CRET_SPT);
        p.m_constraints.push_back(e);
      }
    }
    if (in.status() != Acad::eOk) return false;
    if (version < 6 && onPoint) {
      for (std::size_t i = 0; i < p.m_constraints.size(); ++i) {
        Info& e = p.m_constraints[i];
        if (e.type >= 1 && e.type <= 6 && toPoint[i]) e.type += 499;
      }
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

void BEPlugin_ConstraintData::describe(vlt::kit::PluginRecord<BEPlugin_ConstraintData>& r) {
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.custom(L"constraints", ConstraintListRecord{}).since(4);
  r.custom(L"single constraint", ConstraintListRecord{true}).before(4);
  r.custom(L"end word", ConstraintListEnd{}, 2);
}

void BEPlugin_ConstraintData::checkIndex(unsigned i) const {
  if (i >= m_constraints.size()) throw std::out_of_range("invalid deque<T> subscript");
}

unsigned BEPlugin_ConstraintData::size() const {
  assertReadEnabled();
  return static_cast<unsigned>(m_constraints.size());
}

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
  m_constraints[i] = m_constraints.back();
  m_constraints.pop_back();
}

void BEPlugin_ConstraintData::clear() {
  assertWriteEnabled();
  m_constraints.clear();
}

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
    return targetSPT->getPosition();
  }
  const boost::optional<AcGePoint3d>& refPoint = info.refPoint;
  if (!refPoint) {
    VLT_ASSERT_MSG(refPoint, "SPT constraint to SPT needs reference element id or position!");
  }
  return refPoint;
}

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
  const VLT_BEPoint* to = nullptr;
  if (from->database() != nullptr) {
    VLT_DOZTransactionManager tm(from->database(), false);
    to = links::openAs<VLT_BEPoint>(tm, constraint.elemId);
    if (to != nullptr) return to->getPosition() - from->getPosition();
  }
  VLT_ASSERT(to);
  return boost::none;
}

void BEPlugin_ConstraintData::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  const vlt::settings::Settings& settings = system.visSettings();
  if (!settings.isOn(display::kShowConstraints) || !isEnabled() || m_constraints.empty() || owner() == nullptr) return;
  const double size = settings.getSize(display::kSymbolSize);
  const double step = system.converter().fromAdb(0.5);
  const AcDbObject& host = owner()->owner();
  const VLT_BEPoint* ownerPoint = VLT_BEPoint::cast(&host);
  const VLT_BECurve* ownerLine = VLT_BECurve::cast(&host);
  for (const ConstraintInfo& e : m_constraints) {
    if (e.elemId.isNull() && !e.refPoint) continue;
    CVltZeichne back(&draw.wd());
    tagFeder symbol;
    resetFederRecord(&symbol);
    symbol.type = tagFeder::kChain;
    symbol.length = symbol.diameter = static_cast<float>(size);
    auto between = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
      symbol.pointA = toFloats(a);
      symbol.pointB = toFloats(b);
      drawFederSymbol(symbol, back);
    };
    if (e.elemType == vlt::SE::CRET_SPT && (ownerPoint != nullptr || ownerLine != nullptr)) {
      const boost::optional<AcGePoint3d> to = targetPoint(e);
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
  if (!BEDataPlugin_Base::onLoad(archive, version)) return false;
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && vlt::kit::pluginRecordOf<BEPlugin_ConstraintData>().load(*this, *items);
}

bool BEPlugin_ConstraintData::onSave(vlt::KeyValueStorage& storage) const {
  std::string p;
  if (owner() != nullptr) {
    if (VLT_BECurve::cast(&owner()->owner()) != nullptr) {
      p = "sln/";
    } else if (VLT_BEPoint::cast(&owner()->owner()) != nullptr) {
      p = "spt/";
    }
  }
  storage.set(p + "constraint/enabled", !m_constraints.empty());
  storage.set(p + "constraint/size", static_cast<int>(m_constraints.size()));
  for (std::size_t i = 0; i < m_constraints.size(); ++i)
    saveConstraintKeys(m_constraints[i], p + "constraint/" + std::to_string(i) + "/", storage);
  return true;
}

}  // namespace vlt::be::deprecated
