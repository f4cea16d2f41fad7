// The reinforcement parameters: construction, the set of each drawing, the
// dictionary entry and the bar display per laying type.
#include "vltrebar/rcparam.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbproxy.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltbase/vltbase.h"
#include "vltrebar/barmark.h"
#include "vltrebar/dictrcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/stylekeys.h"
#include "vltrebar/viewobject.h"

#include <atomic>
#include <cstdint>

namespace {

// Keeps one set of reinforcement parameters per drawing and ties it to an entry under the
// drawing's named objects dictionary. instance() creates the set on first use and has it filled
// through the bar mark extension or, without one, by opening the stored entry; init() finds or
// creates that entry. instanceNc() is the way to a writable set. Creation, write access and
// destruction raise an atomic counter, so users of derived values can compare changeCount() to see
// whether the parameters may have changed.
AcDbDatabase* rcparamDrawingOf(AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// Opening the entry lets the host read an entry it has not read yet, whose
// reader fills the new set.
void readEntry(AcDbDatabase* db) {
  if (db == nullptr) return;
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || nod == nullptr) return;
  // Asked first, so that a drawing without the dictionary passes without an assertion. Nothing is
  // created here.
  if (nod->has(vlt::rebar::kParamDictionary)) {
    AcDbObject* object = nullptr;
    es = nod->getAt(vlt::rebar::kParamDictionary, object, AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk && object != nullptr) {
      if (auto* dict = AcDbDictionary::cast(object); dict != nullptr && dict->has(vlt::rebar::kParamEntry)) {
        AcDbObject* entry = nullptr;
        if (dict->getAt(vlt::rebar::kParamEntry, entry, AcDb::kForRead) == Acad::eOk && entry != nullptr) {
          VLT_ASSERT_STATUS(entry->close());
        }
      }
      VLT_ASSERT_STATUS(object->close());
    }
  }
  VLT_ASSERT_STATUS(nod->close());
}

// Tells the user that the drawing's parameters were written by a newer
// version (kept as they are; this session works on defaults).
void tellNewerParameters() {
  const CString text = vlt_loadBaseString(
      50, CString(L"Die Zeichnung wurde mit einer neueren Version erstellt. Somit werden die "
                  L"Zeichnungselemente als Proxies mit Standardeinstellungen aus den VeltCAD-Optionen "
                  L"geladen."));
  vltBeep << text << kVltHintBox;
}

}  // namespace

VLT_CDocDataP<VLT_CRcParam*> VLT_CRcParam::ms_pInstance;

namespace {

std::atomic<std::uint64_t> parameterChanges{0};

// Relaxed order is enough because the counter publishes no other data. It counts possible changes:
// a higher number does not prove that a value differs.
void parametersMayChange() { parameterChanges.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

std::uint64_t VLT_CRcParam::changeCount() { return parameterChanges.load(std::memory_order_relaxed); }

bool VLT_CRcParam::BarsDispl::operator==(const BarsDispl& o) const {
  return DrawAllBars == o.DrawAllBars && DrawNoBars == o.DrawNoBars && NrBarsDispl[0] == o.NrBarsDispl[0] &&
         NrBarsDispl[1] == o.NrBarsDispl[1] && NrBarsDispl[2] == o.NrBarsDispl[2];
}

CString getSoCText4RasterDefault() {
  CString text;
  return vlt_loadResString(text, 23496, L"Bauteil:");
}

VLT_CRcParam::VLT_CRcParam(AcDbDatabase* db) : SoCText4Raster(getSoCText4RasterDefault()), m_pDb(db) {
  SoCList = std::make_unique<VLT_CSoCList>();
}

VLT_CRcParam::~VLT_CRcParam() = default;

std::unique_ptr<VLT_CRcParam> VLT_CRcParam::makeScratch() {
  // The set is not entered in ms_pInstance, so instance() does not hand it out and the caller
  // alone owns it.
  return std::unique_ptr<VLT_CRcParam>(new VLT_CRcParam(nullptr));
}

const VLT_CRcParam* VLT_CRcParam::instance(AcDbDatabase* db) {
  AcDbDatabase* drawing = rcparamDrawingOf(db);
  VLT_CRcParam*& slot = ms_pInstance.get(drawing);
  VLT_CBarMark2ARX* app = VLT_CBarMark::getProtExt();
  if (slot == nullptr) {
    parametersMayChange();
    // The set is in its slot before it is filled, so a nested instance() call from the reader
    // finds it instead of creating another.
    slot = new VLT_CRcParam(drawing);
    if (app != nullptr) {
      app->initRcParam(slot, db);
    } else {
      readEntry(drawing);
    }
  }
  // Looked up again instead of using slot, because filling the set can reach back into the map.
  VLT_CRcParam* set = ms_pInstance.get(drawing);
  // Catches a set created while no extension was present. InitDone, which init() sets, keeps this
  // from being repeated.
  if (app != nullptr && set->InitDone == 0) {
    parametersMayChange();
    app->initRcParam(set, db);
  }
  return set;
}

VLT_CRcParam* VLT_CRcParam::instanceNc(AcDbDatabase* db) {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // Write access is prepared only for the working drawing, named or meant by null; the set of
  // another drawing is handed out without it.
  if (db == nullptr || db == working) assertWriteEnabled();
  // Counted when access is given, not when a value is written, so fetch the set anew for each
  // change rather than keeping the pointer.
  parametersMayChange();
  return const_cast<VLT_CRcParam*>(instance(db));
}

void VLT_CRcParam::assertWriteEnabled() {
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->prepareRcParamAccess();
}

void VLT_CRcParam::destroy() {
  VLT_CRcParam*& slot = ms_pInstance.get(nullptr);
  parametersMayChange();
  delete slot;
  // A null slot makes the next instance() build a new set. Pointers handed out earlier are no
  // longer valid.
  slot = nullptr;
}

void VLT_CRcParam::init(AcDbDatabase* db) {
  using namespace vlt::rebar;
  parametersMayChange();
  // Set before any work, so that an instance() call made meanwhile does not start the
  // initialisation again. The early returns below therefore count as done too.
  InitDone = 1;
  AcDbDatabase* drawing = rcparamDrawingOf(db);
  if (drawing == nullptr) return;
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = drawing->getNamedObjectsDictionary(nod, AcDb::kForWrite);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || nod == nullptr) return;
  AcDbDictionary* dict = nullptr;
  if (!nod->has(kParamDictionary)) {
    dict = new AcDbDictionary();
    es = nod->setAt(kParamDictionary, dict);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) {
      // Only a successful setAt passes ownership to the database; after a failure the dictionary
      // must be deleted here.
      delete dict;
      dict = nullptr;
    }
  } else {
    AcDbObject* object = nullptr;
    es = nod->getAt(kParamDictionary, object, AcDb::kForWrite);
    VLT_ASSERT_STATUS(es);
    dict = es == Acad::eOk ? AcDbDictionary::cast(object) : nullptr;
    // An entry of that key that is no dictionary is not ours: it stays.
    VLT_ASSERT(object == nullptr || dict != nullptr)
        .warning("the drawing's VLT_RCPARAMDICT is no dictionary; the parameters are not stored");
    // The object was opened although it is of another class, so it still has to be closed.
    if (dict == nullptr && object != nullptr) {
      VLT_ASSERT_STATUS(object->close());
    }
  }
  if (dict != nullptr) {
    AcDbObject* entry = nullptr;
    es = dict->getAt(kParamEntry, entry, AcDb::kForWrite);
    if (es == Acad::eOk && entry != nullptr && entry->isAProxy()) {
      // Written by a newer version: the entry stays so that its data is
      // saved again unchanged; this session works on the set in memory.
      tellNewerParameters();
    } else if (es == Acad::eKeyNotFound || es == Acad::ePermanentlyErased) {
      if (es == Acad::ePermanentlyErased) {
        // The erased entry is removed under its key before a new one is stored there.
        VLT_ASSERT_STATUS(dict->remove(kParamEntry));
      }
      auto* made = new VLT_CDictRcParam();
      const Acad::ErrorStatus added = dict->setAt(kParamEntry, made);
      VLT_ASSERT_STATUS(added);
      if (added == Acad::eOk) {
        made->assertWriteEnabled(true, true);
        // The new entry now belongs to the database and is still open, so it goes through the same
        // close as one that was found.
        entry = made;
      } else {
        delete made;
      }
    } else if (es != Acad::eOk && es != Acad::eWasOpenForWrite && es != Acad::eDwgReadFailed) {
      VLT_ASSERT_STATUS(es);
    }
    if (entry != nullptr) {
      VLT_ASSERT_STATUS(entry->close());
    }
    VLT_ASSERT_STATUS(dict->close());
  }
  VLT_ASSERT_STATUS(nod->close());
  // Holds also if opening the entry has changed the flag in the meantime.
  InitDone = 1;
}

VLT_CRcParam::BarsDispl& VLT_CRcParam::entryOf(VLT_CRcEnums::LayingType type) const {
  // A type not yet in the map is added with default values, so even getNrBarsDispl can make the
  // map grow.
  return BarsDisplMap.try_emplace(type).first->second;
}

VLT_CRcParam::BarsDispl VLT_CRcParam::getNrBarsDispl(VLT_CRcEnums::LayingType type) const { return entryOf(type); }

void VLT_CRcParam::addReadEntry(VLT_CRcEnums::LayingType type, const BarsDispl& display) {
  // An entry already present wins: if a type was asked for before the record is read, its defaults
  // stay and the read values are dropped.
  BarsDisplMap.try_emplace(type, display);
}

double VLT_CRcParam::getMaxVeBarLength() const {
  // The bound is the rounding step of a double at 1.0, so a supply length of 0.0 counts as not set
  // and MaxBarLength applies. A set length is used even if it is the greater one.
  return CPRMSupplyLength > 2.220446049250313e-10 ? CPRMSupplyLength : MaxBarLength;
}
