// Where a drawing's setup object lives and the per-value access functions.
#include "vltbase/setupaccess.h"

#include "db/dbchanges.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbidmap.h"
#include "db/dbunits.h"
#include "setupinternal.h"
#include "vltbase/doclock.h"
#include "vltbase/hostservices.h"
#include "vltbase/objsetup.h"
#include "vltbase/ostream.h"
#include "vltbase/vltbase.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>

VLT_CDocDataP<VLT_CSaveProxyDbx*> VLT_CSaveProxyDbx::m_pInstance;

namespace vlt::base::setup {

namespace {

VLT_CDocData<Cache> g_cache;
// Drawings whose setup entry is a proxy work on a default object in memory.
VLT_CDocDataP<VLT_CObjSetup*> g_memorySetup;

constexpr double kPositive = 2.220446049250313e-10;

// Tells the user that the drawing was made with a newer version.
void tellNewerVersion() {
  const CString text = vlt_loadBaseString(
      50, CString(L"Die Zeichnung wurde mit einer neueren Version erstellt. Somit werden die "
                  L"Zeichnungselemente als Proxies mit Standardeinstellungen aus den VeltCAD-Optionen "
                  L"geladen."));
  vltBeep << text << kVltHintBox;
}

// True when the entry (erased ones included) is a proxy: a setup object
// written by a newer version, which its reader refused.
bool isProxy(AcDbDatabase* db, AcDbObjectId id) {
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForRead, true);
    VLT_ASSERT_STATUS(es);
    return es == Acad::eOk && object->isAProxy();
  } catch (const std::exception&) {
    return false;
  }
}

AcDb::UnitsValue unitsOfFactor(double unitsPerMetre) {
  if (vlt_setupEqual(unitsPerMetre, 1.0, 0.001)) return AcDb::kUnitsMeters;
  if (vlt_setupEqual(unitsPerMetre, 1000.0, 0.001)) return AcDb::kUnitsMillimeters;
  if (vlt_setupEqual(unitsPerMetre, 100.0, 0.001)) return AcDb::kUnitsCentimeters;
  return AcDb::kUnitsUndefined;
}

// The setup object of a drawing for the length of one access: opened from
// the drawing through a scoped transaction manager (so that a caller's own
// manager on that drawing shares its open objects), or the drawing's
// in-memory object.
class SetupLookup {
 public:
  enum class Found { kNoId, kNotSetup, kSetup };

  SetupLookup(AcDbDatabase* db, AcDb::OpenMode mode) : m_db(resolve(db)) {
    const AcDbObjectId id = vlt_setupDictId(m_db);
    // A drawing whose setup entry is a proxy works on its in-memory object,
    // also while UNDO or REDO runs.
    m_object = memorySetup(m_db);
    // While no setup may be made, a drawing without one reads what a new
    // one would hold.
    if (m_object == nullptr && id.isNull() && mode == AcDb::kForRead) m_object = NoSetupMadeScope::defaults();
    if (m_object != nullptr || id.isNull() || !id.isValid()) {
      m_found = m_object != nullptr ? Found::kSetup : Found::kNoId;
      return;
    }
    m_found = Found::kNotSetup;
    try {
      m_manager = std::make_unique<VLT_DOZTransactionManager>(m_db);
    } catch (const std::exception&) {
      VLT_ASSERT(m_manager)(static_cast<int>(mode));
      return;
    }
    AcDbObject* object = nullptr;
    VLT_ASSERT_STATUS(m_manager->getObject(object, id, mode));
    m_object = VLT_CObjSetup::cast(object);
    if (m_object != nullptr) m_found = Found::kSetup;
  }

  Found found() const { return m_found; }
  VLT_CObjSetup* operator->() const { return m_object; }
  VLT_CObjSetup& operator*() const { return *m_object; }

 private:
  AcDbDatabase* m_db;
  std::unique_ptr<VLT_DOZTransactionManager> m_manager;
  VLT_CObjSetup* m_object = nullptr;
  Found m_found = Found::kNoId;
};

// Stores through a setter of the object; see the header for the statuses.
template <class Store>
Acad::ErrorStatus storeInSetup(AcDbDatabase* db, Store store) {
  SetupLookup setup(db, AcDb::kForWrite);
  if (setup.found() != SetupLookup::Found::kSetup) return Acad::eNotApplicable;
  return store(*setup);
}

}  // namespace

Cache& cache(AcDbDatabase* db) { return g_cache.get(resolve(db)); }

void markStale(AcDbDatabase* db) {
  Cache& c = cache(db);
  c.dwgScaleStale = 1;
  c.zDirStale = 1;
  c.angleStale = 1;
}

VLT_CSaveProxyDbx* saveProxyHolder(AcDbDatabase* db) {
  VLT_CSaveProxyDbx*& slot = VLT_CSaveProxyDbx::m_pInstance.get(resolve(db));
  if (slot == nullptr) slot = new VLT_CSaveProxyDbx();
  return slot;
}

VLT_CObjSetup* memorySetup(AcDbDatabase* db) {
  db = resolve(db);
  return db != nullptr ? g_memorySetup.get(db) : nullptr;
}

}  // namespace vlt::base::setup

namespace vlt::base::setup {
namespace {

thread_local int g_noSetupMade = 0;
thread_local VLT_CObjSetup* g_defaults = nullptr;

// The setup entry of db as it stands ("VELTCAD"/"SETUP"), null when either
// is missing or a proxy.
AcDbObjectId existingSetupId(AcDbDatabase* db) {
  AcDbDictionary* named = nullptr;
  if (db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk || named == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId dictId;
  const Acad::ErrorStatus es = named->getAt(L"VELTCAD", dictId);
  VLT_ASSERT_STATUS(named->close());
  if (es != Acad::eOk) return AcDbObjectId::kNull;
  ScopedOpen<AcDbDictionary> dict(dictId, AcDb::kForRead);
  AcDbObjectId setupId;
  if (!dict || dict->getAt(L"SETUP", setupId) != Acad::eOk || isProxy(db, setupId)) return AcDbObjectId::kNull;
  return setupId;
}

}  // namespace

NoSetupMadeScope::NoSetupMadeScope() { ++g_noSetupMade; }
NoSetupMadeScope::~NoSetupMadeScope() {
  if (--g_noSetupMade > 0) return;
  delete g_defaults;
  g_defaults = nullptr;
}
bool NoSetupMadeScope::active() { return g_noSetupMade > 0; }
VLT_CObjSetup* NoSetupMadeScope::defaults() {
  if (!active()) return nullptr;
  if (g_defaults == nullptr) g_defaults = new VLT_CObjSetup();
  return g_defaults;
}

}  // namespace vlt::base::setup

using vlt::base::setup::cache;
using vlt::base::setup::resolve;
using vlt::base::setup::ScopedOpen;
using vlt::base::setup::undoRedoActive;
using Lookup = vlt::base::setup::SetupLookup;

AcDbObjectId vlt_setupDictId(AcDbDatabase* db) {
  db = resolve(db);
  if (db == nullptr) return AcDbObjectId::kNull;
  // Without the setup class (the base module's entry has not registered
  // it) an object made now would have no class to be saved by: nothing is
  // added to the drawing, which works on a default setup in memory.
  if (VLT_CObjSetup::desc() == nullptr) {
    VLT_CObjSetup*& memory = vlt::base::setup::g_memorySetup.get(db);
    if (memory == nullptr) memory = new VLT_CObjSetup();
    return AcDbObjectId::kNull;
  }
  if (vlt::base::setup::NoSetupMadeScope::active()) return vlt::base::setup::existingSetupId(db);
  const AcDbObjectId dictId = vlt_getDictId(L"VELTCAD", db);
  if (dictId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectId setupId = vlt_getDictId(L"SETUP", dictId);
  if (!setupId.isNull() && !undoRedoActive()) {
    if (vlt::base::setup::isProxy(db, setupId)) {
      // Written by a newer version: the proxy stays in the drawing so that
      // its data is saved again unchanged; this session works on defaults.
      VLT_CObjSetup*& memory = vlt::base::setup::g_memorySetup.get(db);
      if (memory == nullptr) {
        memory = new VLT_CObjSetup();
        vlt::base::setup::tellNewerVersion();
      }
      return AcDbObjectId::kNull;
    }
  }
  if (setupId.isNull() && !undoRedoActive()) {
    ScopedOpen<AcDbDictionary> dict(dictId, AcDb::kForWrite);
    VLT_ASSERT_STATUS(dict.status());
    if (!dict) return AcDbObjectId::kNull;
    auto* setup = new VLT_CObjSetup();
    const Acad::ErrorStatus es = dict->setAt(L"SETUP", setup, setupId);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) {
      delete setup;
      return AcDbObjectId::kNull;
    }
    VLT_ASSERT_STATUS(setup->close());
  }
  return setupId;
}

double vlt_getDwgScaleFromSetup(AcDbDatabase* db) {
  auto& c = cache(db);
  if (c.dwgScaleStale != 1) return c.dwgScale;
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() == Lookup::Found::kNoId) return c.dwgScale;
  if (setup.found() == Lookup::Found::kNotSetup) return 1.0;
  setup->getMasstab(c.dwgScale);
  c.dwgScaleStale = 0;
  return c.dwgScale;
}

AcGeVector3d vlt_getSetupZDirFromSetup(AcDbDatabase* db) {
  auto& c = cache(db);
  if (c.zDirStale != 1) return c.zDir;
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() != Lookup::Found::kSetup) return c.zDir;
  setup->getSetupZDir(c.zDir);
  c.zDirStale = 0;
  return c.zDir;
}

double vlt_getSetupAngFromSetup(AcDbDatabase* db) {
  auto& c = cache(db);
  if (c.angleStale != 1) return c.angle;
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() == Lookup::Found::kNoId) return c.angle;
  if (setup.found() == Lookup::Found::kNotSetup) return 0.0;
  setup->getSetupAng(c.angle);
  c.angleStale = 0;
  return c.angle;
}

namespace {

// The flag of the last drawing asked, kept while none of its objects
// changes: displays ask it for every text they draw.
struct KeptSmallMm {
  std::uint64_t database = 0;
  std::uint64_t changes = 0;
  bool flag = false;
};

thread_local KeptSmallMm g_smallMm;

// True when the drawing's own setup object answers (not an object in
// memory or a new setup's defaults, not while UNDO or REDO runs).
bool answersFromItsObject(AcDbDatabase* drawing) {
  return drawing != nullptr && vlt::base::setup::memorySetup(drawing) == nullptr &&
         !vlt::base::setup::NoSetupMadeScope::active() && !undoRedoActive();
}

}  // namespace

bool vlt_getSmallMmFromSetup(AcDbDatabase* db) {
  AcDbDatabase* drawing = resolve(db);
  const bool keepable = answersFromItsObject(drawing);
  const std::uint64_t serial = vlt::db::databaseSerial(drawing);
  const std::uint64_t changes = vlt::db::databaseChangeCount(drawing);
  if (keepable && g_smallMm.database == serial && g_smallMm.changes == changes) return g_smallMm.flag;
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() != Lookup::Found::kSetup) return false;
  short flag = 0;
  setup->getSmallMm(flag);
  // Not kept when the look-up made the setup (the drawing changed).
  if (keepable && answersFromItsObject(drawing) && vlt::db::databaseChangeCount(drawing) == changes)
    g_smallMm = {serial, changes, flag != 0};
  return flag != 0;
}

bool vlt_getByLayerOnlyFromSetup(AcDbDatabase* db) {
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() != Lookup::Found::kSetup) return false;
  long flag = 0;
  setup->getByLayerOnly(flag);
  return flag != 0;
}

bool vlt_getDispCoorZvalFromSetup(AcDbDatabase* db) {
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() != Lookup::Found::kSetup) return false;
  long flag = 0;
  setup->getDispCoorZval(flag);
  return flag != 0;
}

CString vlt_getLastPosition(AcDbDatabase* db) {
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() == Lookup::Found::kNoId) return CString();
  if (setup.found() == Lookup::Found::kNotSetup) return CString(L"POS0");
  CString name;
  setup->getLastPosition(name);
  return name;
}

void vlt_getLayDefFile(CString& out, AcDbDatabase* db) {
  if (undoRedoActive()) return;
  Lookup setup(db, AcDb::kForRead);
  if (setup.found() == Lookup::Found::kSetup) setup->getLayDefFile(out);
}

Acad::ErrorStatus vlt_setDwgScaleToSetup(const double& scale, AcDbDatabase* db) {
  const Acad::ErrorStatus es = vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setMasstab(scale); });
  cache(db).dwgScaleStale = 1;
  return es;
}

Acad::ErrorStatus vlt_setSetupZDirToSetup(const AcGeVector3d& dir, AcDbDatabase* db) {
  if (undoRedoActive()) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setSetupZDir(dir); });
  if (es == Acad::eOk) cache(db).zDirStale = 1;
  return es;
}

Acad::ErrorStatus vlt_setSetupAngToSetup(const double& angle, AcDbDatabase* db) {
  if (undoRedoActive()) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setSetupAng(angle); });
  if (es == Acad::eOk) cache(db).angleStale = 1;
  return es;
}

Acad::ErrorStatus vlt_setSmallMmToSetup(const bool& flag, AcDbDatabase* db) {
  return vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setSmallMm(short(flag ? 1 : 0)); });
}

Acad::ErrorStatus vlt_setByLayerOnlyToSetup(const bool& flag, AcDbDatabase* db) {
  return vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setByLayerOnly(long(flag ? 1 : 0)); });
}

Acad::ErrorStatus vlt_setDispCoorZvalToSetup(const bool& flag, AcDbDatabase* db) {
  return vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setDispCoorZval(long(flag ? 1 : 0)); });
}

Acad::ErrorStatus vlt_setLastPosition(const CString& name, AcDbDatabase* db) {
  return vlt::base::setup::storeInSetup(db, [&](VLT_CObjSetup& s) { return s.setLastPosition(name); });
}

Acad::ErrorStatus vlt_setSaveProxyToSetup(const bool&, AcDbDatabase*) { return Acad::eNotApplicable; }

double vlt_getScaleFacFromSetup(AcDbDatabase* db) {
  db = resolve(db);
  if (db == nullptr) return vlt_getDefaultScaleFacToMeter();
  const AcDb::UnitsValue units = db->insunits();
  if (units != AcDb::kUnitsUndefined) {
    double toMetres = 1.0;
    const Acad::ErrorStatus es = acdbGetUnitsConversion(units, AcDb::kUnitsMeters, toMetres);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk || !(toMetres > 0.0)) toMetres = 1.0;
    return 1.0 / toMetres;
  }
  auto& c = cache(db);
  if (c.metresPerUnit >= 0.0) return c.metresPerUnit == 0.0 ? 0.0 : 1.0 / c.metresPerUnit;
  if (VLT_CSimpleDocLock2ARX* ext = VLT_CProtExtBase::getProtExt()) {
    const double d = ext->unitsPerMeter();
    if (d > vlt::base::setup::kPositive) {
      VLT_ASSERT_STATUS(db->setInsunits(vlt::base::setup::unitsOfFactor(d)));
      c.metresPerUnit = 1.0 / d;
      return d;
    }
  }
  return vlt_getDefaultScaleFacToMeter();
}

double vlt_scaleFacFromMeter(double x, AcDbDatabase* db) { return x * std::fabs(vlt_getScaleFacFromSetup(db)); }

double vlt_scaleFacToMeter(double x, AcDbDatabase* db) {
  const double dRes1 = std::fabs(vlt_getScaleFacFromSetup(db));
  VLT_ASSERT(dRes1 > DBL_EPSILON*.1)(dRes1);
  return x / dRes1;
}

VLT_CSaveProxyDbx* VLT_CSaveProxyDbx::instance() { return vlt::base::setup::saveProxyHolder(nullptr); }

void VLT_CSaveProxyDbx::destroy() {
  VLT_CSaveProxyDbx*& slot = m_pInstance.get();
  delete slot;
  slot = nullptr;
}

int VLT_CSaveProxyDbx::saveProxy() const {
  AcDbDatabase* db = vlt::base::detail::workingDatabase();
  return db != nullptr ? db->saveproxygraphics() : 0;
}

int vlt_getSaveProxy() { return VLT_CSaveProxyDbx::instance()->saveProxy(); }

bool vlt_getSaveProxyFromSetup(AcDbDatabase* db) {
  db = resolve(db);
  if (db == nullptr) return false;
  vlt::base::setup::saveProxyHolder(db);
  return db->saveproxygraphics() != 0;
}

VLT_NODEdReactor::VLT_NODEdReactor() = default;
VLT_NODEdReactor::VLT_NODEdReactor(const VLT_NODEdReactor&) : AcRxEventReactor() {}
VLT_NODEdReactor::~VLT_NODEdReactor() {}

void VLT_NODEdReactor::beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus*) {
  if (idMap.deepCloneContext() != AcDb::kDcWblock) return;
  try {
    AcDbDatabase* from = nullptr;
    AcDbDatabase* to = nullptr;
    idMap.origDb(from);
    idMap.destDb(to);
    if (from == nullptr || to == nullptr) return;
    AcDbDictionary* named = nullptr;
    Acad::ErrorStatus es = from->getNamedObjectsDictionary(named, AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk || named == nullptr) return;
    AcDbObjectId dictId;
    es = named->getAt(L"VELTCAD", dictId);
    VLT_ASSERT_STATUS(named->close());
    if (es != Acad::eOk) return;

    ScopedOpen<AcDbDictionary> dict(dictId, AcDb::kForRead);
    VLT_ASSERT_STATUS(dict.status());
    if (!dict) return;
    es = dict->upgradeOpen();
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return;
    // Hard treatment makes the clone take the entries along; the source
    // gets its own treatment back afterwards.
    const bool wasHard = dict->isTreatElementsAsHard();
    dict->setTreatElementsAsHard(true);
    VLT_ASSERT_STATUS(dict->downgradeOpen());
    AcDbObject* clone = nullptr;
    VLT_ASSERT_STATUS(dict->wblockClone(to, clone, idMap, false));
    if (clone != nullptr) {
      VLT_ASSERT_STATUS(clone->close());
    }
    if (!wasHard) {
      es = dict->upgradeOpen();
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk) dict->setTreatElementsAsHard(false);
    }
  } catch (...) {
    vlt::base::setup::reportCriticalError();
  }
}
