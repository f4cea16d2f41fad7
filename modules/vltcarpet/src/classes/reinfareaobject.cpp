// The reinforcement area object: its direction records and their texts,
// construction, the per-drawing lists of such objects and the hooks on
// open, owner change and erase.
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "ge/tol.h"
#include "vlt_assert/status_check.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/reinfareaobject.h"

#include <cwchar>

VLT_CARPET_DEFINE_MEMBERS(VLT_CReinfAreaObject, VLT_CAreaObject, 0, L"VLT_REINF_AREA_OBJECT")

VLT_CDocData<VLT_CConstrCompObjectCache> VLT_CReinfAreaObject::m_objCache;

// ---------------------------------------------------------------------------
// Direction records.

void VLT_CReinfAreaObject::Direction::setReqAs(double reqAs) {
  m_eType = kReqAs;
  m_dReqAs = reqAs;
}

void VLT_CReinfAreaObject::Direction::setDiamDist(double diameter, double distance) {
  m_eType = kDiamDist;
  m_dDiameter = diameter;
  m_dDistance = distance;
}

void VLT_CReinfAreaObject::Direction::setDiamCount(double diameter, int count) {
  m_eType = kDiamCount;
  m_dDiameter = diameter;
  m_nCount = count;
}

void VLT_CReinfAreaObject::Direction::setAllParameters(double reqAs, double diameter, double distance, int count,
                                                       ReinfTypes type) {
  m_dReqAs = reqAs;
  m_dDiameter = diameter;
  m_dDistance = distance;
  m_nCount = count;
  m_eType = type;
}

void VLT_CReinfAreaObject::Direction::getDiamDist(double& diameter, double& distance) const {
  diameter = m_dDiameter;
  distance = m_dDistance;
}

void VLT_CReinfAreaObject::Direction::getDiamCount(double& diameter, int& count) const {
  diameter = m_dDiameter;
  count = m_nCount;
}

void VLT_CReinfAreaObject::Direction::parameterDisplay(AcGePoint3d& point, AcGeVector3d& vector) const {
  point = m_ptParamDisplay;
  vector = m_vecParamDisplay;
}

void VLT_CReinfAreaObject::Direction::setParameterDisplay(const AcGePoint3d& point, const AcGeVector3d& vector) {
  m_ptParamDisplay = point;
  m_vecParamDisplay = vector;
}

void VLT_CReinfAreaObject::Direction::transformBy(const AcGeMatrix3d& xform) { m_ptParamDisplay.transformBy(xform); }

std::pair<std::wstring, std::wstring> VLT_CReinfAreaObject::Direction::formatParameters() const {
  wchar_t text[256] = {};
  wchar_t plain[256] = {};
  switch (m_eType) {
    case kReqAs:
      std::swprintf(text, 256, L"%.2fcm{\\H0.7x;\\S2^;}/m", m_dReqAs);
      std::swprintf(plain, 256, L"%.2fcm2/m", m_dReqAs);
      break;
    case kDiamDist:
      std::swprintf(text, 256, L"%%%%c%.0fmm, %.2fcm", m_dDiameter, m_dDistance * 100.0);
      std::swprintf(plain, 256, L"0%.0fmm, %.2fcm", m_dDiameter, m_dDistance * 100.0);
      break;
    case kDiamCount:
      std::swprintf(text, 256, L"%dx%%%%c%.0fmm", m_nCount, m_dDiameter);
      std::swprintf(plain, 256, L"%dx0%.0fmm", m_nCount, m_dDiameter);
      break;
    default: return {L"Undefined", L"Undefined"};
  }
  return {text, plain};
}

// ---------------------------------------------------------------------------
// The object.

VLT_CReinfAreaObject::VLT_CReinfAreaObject() { clearCache(); }

VLT_CReinfAreaObject::VLT_CReinfAreaObject(const AcDbPolyline& outline) : VLT_CAreaObject(outline) {
  clearCache();
  AcDbExtents extents;
  const Acad::ErrorStatus es = m_border.getGeomExtents(extents);
  VLT_ASSERT_STATUS(es);
  const AcGePoint3d lo = extents.minPoint();
  const AcGePoint3d hi = extents.maxPoint();
  const AcGePoint3d centre(lo.x + (hi.x - lo.x) * 0.5, lo.y + (hi.y - lo.y) * 0.5, lo.z + (hi.z - lo.z) * 0.5);
  m_dirXsi.setParameterDisplay(centre, AcGeVector3d::kXAxis);
  m_dirEta.setParameterDisplay(centre, AcGeVector3d::kYAxis);
}

VLT_CReinfAreaObject::VLT_CReinfAreaObject(const VLT_CReinfAreaObject& other) : VLT_CAreaObject(other.m_border) {
  copyValues(other);
}

VLT_CReinfAreaObject& VLT_CReinfAreaObject::operator=(const VLT_CReinfAreaObject& other) {
  if (this == &other) return *this;
  setPolyline(other.m_border);
  copyValues(other);
  return *this;
}

void VLT_CReinfAreaObject::copyValues(const VLT_CReinfAreaObject& other) {
  m_clientNames = other.m_clientNames;
  m_excludeNamed = other.m_excludeNamed;
  m_bUpperLayer = other.m_bUpperLayer;
  m_dirXsi = other.m_dirXsi;
  m_dirEta = other.m_dirEta;
}

VLT_CReinfAreaObject::~VLT_CReinfAreaObject() = default;

void VLT_CReinfAreaObject::setReqAs(bool upper, double reqAsXsi, double reqAsEta) {
  assertWriteEnabled();
  m_bUpperLayer = upper;
  m_dirXsi.setReqAs(reqAsXsi);
  m_dirXsi.active(true);
  m_dirEta.setReqAs(reqAsEta);
  m_dirEta.active(true);
}

void VLT_CReinfAreaObject::setDistDiam(bool upper, bool xsi, double diameter, double distance) {
  assertWriteEnabled();
  m_bUpperLayer = upper;
  dir(xsi).setDiamDist(diameter, distance);
  dir(xsi).active(true);
}

void VLT_CReinfAreaObject::setDiamCount(bool upper, bool xsi, double diameter, int count) {
  assertWriteEnabled();
  m_bUpperLayer = upper;
  dir(xsi).setDiamCount(diameter, count);
  dir(xsi).active(true);
}

void VLT_CReinfAreaObject::setBarDirection(bool xsi, const AcGeVector3d& barDirection) {
  assertWriteEnabled();
  const AcGeVector3d across = barDirection.crossProduct(m_border.normal());
  Direction& d = dir(xsi);
  d.m_vecParamDisplay = across.isZeroLength(AcGeContext::gTol) ? AcGeVector3d() : across.normal(AcGeContext::gTol);
}

void VLT_CReinfAreaObject::setPropertiesToSubobjects() { VLT_CAreaObject::setPropertiesToSubobjects(); }

VLT_CAreaObject* VLT_CReinfAreaObject::makeNewObj(const AcDbPolyline& outline) const {
  auto* made = new VLT_CReinfAreaObject(outline);
  made->m_bUpperLayer = m_bUpperLayer;
  made->m_dirXsi = m_dirXsi;
  made->m_dirEta = m_dirEta;
  return made;
}

// ---------------------------------------------------------------------------
// Lists and their cache.

void VLT_CReinfAreaObject::clearCache() const {
  AcDbDatabase* db = database();
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db != nullptr) m_objCache.get(db).clear();
}

std::vector<AcDbObjectId> VLT_CReinfAreaObject::getAreas(const CString& listName, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  Adesk::UInt32 sequence = 0;
  return getObjects(desc(), listName, m_objCache.get(db), sequence, db);
}

bool VLT_CReinfAreaObject::getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids,
                                           unsigned long& sequence, AcDbDatabase* db) {
  Adesk::UInt32 number = static_cast<Adesk::UInt32>(sequence);
  const bool changed = listOf(desc(), m_objCache, listName, ids, number, db);
  sequence = number;
  return changed;
}

// ---------------------------------------------------------------------------
// Hooks.

Acad::ErrorStatus VLT_CReinfAreaObject::subOpen(AcDb::OpenMode mode) {
  const Acad::ErrorStatus es = VLT_CAreaObject::subOpen(mode);
  if (mode == AcDb::kForWrite) clearCache();
  return es;
}

Acad::ErrorStatus VLT_CReinfAreaObject::setOwnerId(AcDbObjectId owner) {
  const Acad::ErrorStatus es = VLT_CAreaObject::setOwnerId(owner);
  clearCache();
  return es;
}

Acad::ErrorStatus VLT_CReinfAreaObject::subErase(Adesk::Boolean erasing) {
  if (erasing && VLT_CROLMAT_ARX_Interface::instance() == nullptr) return Acad::eNotApplicable;
  return AcDbObject::subErase(erasing);
}
