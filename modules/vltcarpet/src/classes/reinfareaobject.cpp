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

#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

// Keeps the reinforcement of an area as two direction records, xsi and eta, each described by a
// required area, a diameter with a distance or a diameter with a count. The record's type decides
// which of its values count, and the setters of the object switch the type and activate the record
// in one go. List queries go through a cache kept per drawing. Construction from scratch or from
// an outline, opening for write and a change of owner empty that cache, so the next query builds
// its list from the current objects.
VLT_CARPET_DEFINE_MEMBERS(VLT_CReinfAreaObject, VLT_CAreaObject, 0, L"VLT_REINF_AREA_OBJECT")

VLT_CDocData<VLT_CConstrCompObjectCache> VLT_CReinfAreaObject::m_objCache;

// ---------------------------------------------------------------------------
// Direction records.

void VLT_CReinfAreaObject::Direction::setReqAs(double reqAs) {
  // Each of these setters switches the type and leaves the values of the other types as they were;
  // formatParameters reads only those that belong to the type.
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

// Stores the values as given, with no check that they agree with each other or with `type`.
void VLT_CReinfAreaObject::Direction::setAllParameters(double reqAs, double diameter, double distance, int count,
                                                       ReinfTypes type) {
  m_dReqAs = reqAs;
  m_dDiameter = diameter;
  m_dDistance = distance;
  m_nCount = count;
  m_eType = type;
}

// Returns the stored numbers whatever the type is, so they mean something only while the type is
// kDiamDist.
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

namespace {

// What printf's "%.<precision>f" writes for `value`, appended to `out`;
// false for a value that is no finite number (printf's words for those are
// left to printf).
bool appendFixed(std::wstring& out, double value, int precision) {
  if (!std::isfinite(value)) return false;
  // Room for the longest case: the largest double has 309 digits before the point, and a sign, the
  // point and two decimals bring it to 313.
  char digits[400];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
  if (error != std::errc()) return false;
  // Widens char by char, which is right because to_chars writes plain ASCII.
  out.append(digits, end);
  return true;
}

}  // namespace

// The first string carries MText codes and is the one shown, the second is plain and serves to
// measure the width. Required area 5.236 gives "5.24cm{\H0.7x;\S2^;}/m" and "5.24cm2/m"; diameter
// 12 with distance 0.15 gives "%%c12mm, 15.00cm" and "012mm, 15.00cm"; diameter 12 with count 5
// gives "5x%%c12mm" and "5x012mm". The plain form has a 0 where the diameter sign stands.
std::pair<std::wstring, std::wstring> VLT_CReinfAreaObject::Direction::formatParameters() const {
  // Put together from the numbers as printf writes them, without a printf
  // engine; printf itself for what the quick way does not take.
  std::wstring text;
  std::wstring plain;
  bool quick = true;
  switch (m_eType) {
    case kReqAs:
      quick = appendFixed(plain, m_dReqAs, 2);
      text = plain + L"cm{\\H0.7x;\\S2^;}/m";
      plain += L"cm2/m";
      break;
    case kDiamDist: {
      std::wstring numbers;
      quick = appendFixed(numbers, m_dDiameter, 0);
      numbers += L"mm, ";
      // The distance is stored in metres and shown in centimetres, hence the factor 100. If the
      // diameter already failed, the half-built text is dropped and printf takes over below.
      quick = quick && appendFixed(numbers, m_dDistance * 100.0, 2);
      numbers += L"cm";
      text = L"%%c" + numbers;
      plain = L"0" + numbers;
      break;
    }
    case kDiamCount: {
      std::wstring diameter;
      quick = appendFixed(diameter, m_dDiameter, 0);
      const std::wstring count = std::to_wstring(m_nCount);
      text = count + L"x%%c" + diameter + L"mm";
      plain = count + L"x0" + diameter + L"mm";
      break;
    }
    // Leaving here for an unknown type means the second switch below can treat its default case as
    // kDiamCount.
    default: return {L"Undefined", L"Undefined"};
  }
  // The texts were written into room for 255 characters.
  if (quick && text.size() < 256 && plain.size() < 256) return {std::move(text), std::move(plain)};
  wchar_t wide[256] = {};
  wchar_t narrow[256] = {};
  switch (m_eType) {
    case kReqAs:
      std::swprintf(wide, 256, L"%.2fcm{\\H0.7x;\\S2^;}/m", m_dReqAs);
      std::swprintf(narrow, 256, L"%.2fcm2/m", m_dReqAs);
      break;
    case kDiamDist:
      // printf turns each %% into one %, so four of them leave the two that the MText code %%c
      // needs.
      std::swprintf(wide, 256, L"%%%%c%.0fmm, %.2fcm", m_dDiameter, m_dDistance * 100.0);
      std::swprintf(narrow, 256, L"0%.0fmm, %.2fcm", m_dDiameter, m_dDistance * 100.0);
      break;
    default:
      std::swprintf(wide, 256, L"%dx%%%%c%.0fmm", m_nCount, m_dDiameter);
      std::swprintf(narrow, 256, L"%dx0%.0fmm", m_nCount, m_dDiameter);
      break;
  }
  return {wide, narrow};
}

// ---------------------------------------------------------------------------
// The object.

VLT_CReinfAreaObject::VLT_CReinfAreaObject() { clearCache(); }

// Both display points start at the middle of the outline's box, with xsi along X and eta along Y:
// a box from (2,1) to (8,5) puts them at (5,3).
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

// Leaves the border out: the copy constructor passes it to the base class and the assignment sets
// it through setPolyline, each before calling this.
void VLT_CReinfAreaObject::copyValues(const VLT_CReinfAreaObject& other) {
  m_clientNames = other.m_clientNames;
  m_excludeNamed = other.m_excludeNamed;
  m_bUpperLayer = other.m_bUpperLayer;
  m_dirXsi = other.m_dirXsi;
  m_dirEta = other.m_dirEta;
}

VLT_CReinfAreaObject::~VLT_CReinfAreaObject() = default;

// Sets both directions at once, unlike the two setters below, which change one of them.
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
  // The layer flag belongs to the whole object, so setting one direction also decides the layer of
  // the other.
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
  // The stored vector lies in the outline's plane at right angles to the bars: bars along X with
  // normal Z give (0,-1,0). A bar direction parallel to the normal gives a zero vector, and the
  // drawing code then skips the direction.
  const AcGeVector3d across = barDirection.crossProduct(m_border.normal());
  Direction& d = dir(xsi);
  d.m_vecParamDisplay = across.isZeroLength(AcGeContext::gTol) ? AcGeVector3d() : across.normal(AcGeContext::gTol);
}

void VLT_CReinfAreaObject::setPropertiesToSubobjects() { VLT_CAreaObject::setPropertiesToSubobjects(); }

// The records copied here replace the centre and axes that the constructor derived from `outline`.
// The caller receives a new object that is in no database yet and has to take ownership of it.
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
  // An object under construction has no database, so the lists of the working drawing are emptied
  // instead.
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db != nullptr) m_objCache.get(db).clear();
}

std::vector<AcDbObjectId> VLT_CReinfAreaObject::getAreas(const CString& listName, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  // The list's sequence number is of no interest here; getChangeStatus is the call that hands it
  // on.
  Adesk::UInt32 sequence = 0;
  return getObjects(desc(), listName, m_objCache.get(db), sequence, db);
}

bool VLT_CReinfAreaObject::getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids,
                                           unsigned long& sequence, AcDbDatabase* db) {
  // listOf takes a reference to Adesk::UInt32, which an unsigned long cannot bind to, so the
  // number goes through a local and back.
  Adesk::UInt32 number = static_cast<Adesk::UInt32>(sequence);
  const bool changed = listOf(desc(), m_objCache, listName, ids, number, db);
  sequence = number;
  return changed;
}

// ---------------------------------------------------------------------------
// Hooks.

Acad::ErrorStatus VLT_CReinfAreaObject::subOpen(AcDb::OpenMode mode) {
  const Acad::ErrorStatus es = VLT_CAreaObject::subOpen(mode);
  // Whoever opens for write may change what the lists depend on. Opening for read leaves them
  // alone, so plain queries keep the benefit of the cache.
  if (mode == AcDb::kForWrite) clearCache();
  return es;
}

Acad::ErrorStatus VLT_CReinfAreaObject::setOwnerId(AcDbObjectId owner) {
  const Acad::ErrorStatus es = VLT_CAreaObject::setOwnerId(owner);
  // Runs after the base call, whatever its status, because a move to another owner can change
  // which objects a list should hold.
  clearCache();
  return es;
}

Acad::ErrorStatus VLT_CReinfAreaObject::subErase(Adesk::Boolean erasing) {
  // Without the application interface erasing is refused, while undoing an erase still goes
  // through.
  if (erasing && VLT_CROLMAT_ARX_Interface::instance() == nullptr) return Acad::eNotApplicable;
  return AcDbObject::subErase(erasing);
}
