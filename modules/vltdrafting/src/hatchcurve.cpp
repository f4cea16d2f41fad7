// The hatch-curve reactor's parameters, the notices it hands on, its
// dictionary and the question whether an object belongs to a hatch along a
// curve.
#include "common.h"
#include "db/dbcurve.h"
#include "db/dbdict.h"
#include "db/dbhatch.h"
#include "module.h"
#include "vltbase/rightclickrx.h"
#include "vltdrafting/hatchcurve.h"

ACRX_DXF_DEFINE_MEMBERS(VELThatchCurveReactor, AcDbObject, 31, 7, 0, L"VELTHATCHCURVEREACTOR", L"VELTCAD_DBX")

VELThatchCurveReactor::VELThatchCurveReactor() = default;
VELThatchCurveReactor::~VELThatchCurveReactor() = default;

#define VLT_REACTOR_ACCESSORS(TYPE, GETTER, SETTER, MEMBER)          \
  TYPE VELThatchCurveReactor::GETTER() const {                      \
    assertReadEnabled();                                             \
    return MEMBER;                                                   \
  }                                                                  \
  Acad::ErrorStatus VELThatchCurveReactor::SETTER(TYPE value) {     \
    assertWriteEnabled();                                            \
    MEMBER = value;                                                  \
    return Acad::eOk;                                                \
  }

VLT_REACTOR_ACCESSORS(long, iAnzSymb, setIAnzSymb, m_iAnzSymb)
VLT_REACTOR_ACCESSORS(short, hatchType, setHatchType, m_hatchType)
VLT_REACTOR_ACCESSORS(short, flag, setFlag, m_flag)
VLT_REACTOR_ACCESSORS(short, boDirNormal, setBoDirNormal, m_boDirNormal)
VLT_REACTOR_ACCESSORS(int, boFromStartCurve, setBoFromStartCurve, m_boFromStartCurve)
VLT_REACTOR_ACCESSORS(double, dInsDist, setDInsDist, m_dInsDist)
VLT_REACTOR_ACCESSORS(double, dScalefact, setDScalefact, m_dScalefact)
VLT_REACTOR_ACCESSORS(double, dStartWidth, setDStartWidth, m_dStartWidth)
VLT_REACTOR_ACCESSORS(double, dEndWidth, setDEndWidth, m_dEndWidth)
VLT_REACTOR_ACCESSORS(short, insFlag, setInsFlag, m_insFlag)
VLT_REACTOR_ACCESSORS(double, startParam, setStartParam, m_startParam)
VLT_REACTOR_ACCESSORS(double, endParam, setEndParam, m_endParam)
VLT_REACTOR_ACCESSORS(double, dAng, setDAng, m_dAng)
VLT_REACTOR_ACCESSORS(short, boFixAnz, setBoFixAnz, m_boFixAnz)
VLT_REACTOR_ACCESSORS(short, boFixDist, setBoFixDist, m_boFixDist)
VLT_REACTOR_ACCESSORS(short, boNumbering, setBoNumbering, m_boNumbering)

#undef VLT_REACTOR_ACCESSORS

AcDbSoftPointerId VELThatchCurveReactor::curveId() const {
  assertReadEnabled();
  return m_curveId;
}
Acad::ErrorStatus VELThatchCurveReactor::setCurveId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  m_curveId = id;
  return Acad::eOk;
}
AcDbSoftPointerId VELThatchCurveReactor::blkRecId() const {
  assertReadEnabled();
  return m_blkRecId;
}
Acad::ErrorStatus VELThatchCurveReactor::setBlkRecId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  m_blkRecId = id;
  return Acad::eOk;
}
AcGeVector3d VELThatchCurveReactor::offvec() const {
  assertReadEnabled();
  return m_offvec;
}
Acad::ErrorStatus VELThatchCurveReactor::setOffvec(const AcGeVector3d& value) {
  assertWriteEnabled();
  m_offvec = value;
  return Acad::eOk;
}
const CString& VELThatchCurveReactor::strNumberingPraefix() const {
  assertReadEnabled();
  return m_strNumberingPraefix;
}
Acad::ErrorStatus VELThatchCurveReactor::setStrNumberingPraefix(const CString& value) {
  assertWriteEnabled();
  m_strNumberingPraefix = value;
  return Acad::eOk;
}
const CString& VELThatchCurveReactor::strNumberingPosition() const {
  assertReadEnabled();
  return m_strNumberingPosition;
}
Acad::ErrorStatus VELThatchCurveReactor::setStrNumberingPosition(const CString& value) {
  assertWriteEnabled();
  m_strNumberingPosition = value;
  return Acad::eOk;
}
Acad::ErrorStatus VELThatchCurveReactor::symbIds(AcArray<AcDbObjectId>& ids) const {
  assertReadEnabled();
  ids = m_symbIds;
  return Acad::eOk;
}
Acad::ErrorStatus VELThatchCurveReactor::setSymbIds(const AcArray<AcDbObjectId>& ids) {
  assertWriteEnabled();
  m_symbIds = ids;
  m_iAnzSymb = ids.length();
  return Acad::eOk;
}

void VELThatchCurveReactor::modifiedGraphics(const AcDbEntity*) {
  assertNotifyEnabled();
  if (VLT_CRightClickRx* editor = vltRightClickOf(*this)) editor->modified(this);
}

void VELThatchCurveReactor::erased(const AcDbObject*, Adesk::Boolean erasing) {
  assertNotifyEnabled();
  if (VLT_CRightClickRx* editor = vltRightClickOf(*this)) editor->erased(this, erasing);
}

AcDbObjectId vlt_getHatchCurveDict(AcDbDatabase* database) {
  if (database == nullptr) return AcDbObjectId::kNull;
  AcDbDictionary* named = nullptr;
  Acad::ErrorStatus es = database->getNamedObjectsDictionary(named, AcDb::kForRead);
  VLT_DRAFTING_CHECK(es);
  if (es != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  es = named->getAt(vlt::drafting::kHatchCurveDict, id);
  if (es == Acad::eKeyNotFound) {
    auto* dict = new AcDbDictionary();
    es = named->upgradeOpen();
    VLT_DRAFTING_CHECK(es);
    es = named->setAt(vlt::drafting::kHatchCurveDict, dict, id);
    VLT_DRAFTING_CHECK(es);
    if (es == Acad::eOk) {
      VLT_DRAFTING_CHECK(dict->close());
    } else {
      delete dict;
      id = AcDbObjectId::kNull;
    }
  } else {
    VLT_DRAFTING_CHECK(es);
  }
  VLT_DRAFTING_CHECK(named->close());
  return id;
}

namespace {

// The id of the drawing's hatch-curve dictionary; null when it is missing
// (a query makes none).
AcDbObjectId existingHatchCurveDict(vlt::drafting::Scope& scope, AcDbDatabase* db) {
  auto* named = scope.open<AcDbDictionary>(db->namedObjectsDictionaryId(), AcDb::kForRead, false, true);
  AcDbObjectId id;
  if (named == nullptr || named->getAt(vlt::drafting::kHatchCurveDict, id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

}  // namespace

int isHatchCurve(const AcDbObjectId& id, AcDbObjectId& reactorId, bool searchHatches) {
  if (!id.isValid()) return 0;
  AcDbDatabase* db = id.database();
  vlt::drafting::Scope scope(db);
  auto* object = scope.open<AcDbObject>(id, AcDb::kForRead, false, true);
  if (object == nullptr) return 0;
  bool found = false;
  if (AcDbCurve::cast(object) != nullptr) {
    // Every reactor is looked at; the last one that answers wins.
    for (const AcDbObjectId& reactor : object->persistentReactors()) {
      auto* hatchCurve = scope.open<VELThatchCurveReactor>(reactor, AcDb::kForRead, false, true);
      if (hatchCurve == nullptr) continue;
      const AcDbObjectId symbol = hatchCurve->blkRecId();
      if (!symbol.isValid() || symbol.isErased()) continue;
      reactorId = reactor;
      found = true;
    }
  }
  if (AcDbHatch::cast(object) != nullptr && searchHatches) {
    auto* dict = scope.open<AcDbDictionary>(existingHatchCurveDict(scope, db), AcDb::kForRead, false, true);
    if (dict == nullptr) return 0;
    for (const auto& [key, entry] : dict->entries()) {
      auto* hatchCurve = scope.open<VELThatchCurveReactor>(entry, AcDb::kForRead, false, true);
      if (hatchCurve == nullptr || hatchCurve->blkRecId() != id) continue;
      reactorId = entry;
      found = true;
      break;
    }
  }
  return found ? 1 : 0;
}
