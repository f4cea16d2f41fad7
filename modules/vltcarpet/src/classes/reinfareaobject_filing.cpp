// The reinforcement area object's record: the area component's part, the
// version, the layer flag, the xsi and the eta record (their display point
// and vector from version 2), and in the binary record an end marker.
#include "classes/recordsteps.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <sstream>

namespace {

using Object = VLT_CReinfAreaObject;
using Direction = VLT_CReinfAreaObject::Direction;

// Types outside the three are filed as 0 and read back as kReqAs.
int typeCode(VLT_CReinfAreaObject::ReinfTypes type) {
  return type == Object::kDiamDist ? 1 : type == Object::kDiamCount ? 2 : 0;
}

VLT_CReinfAreaObject::ReinfTypes typeOf(std::int64_t code) {
  return code == 1 ? Object::kDiamDist : code == 2 ? Object::kDiamCount : Object::kReqAs;
}

// A flag group: set when its value is not 0.
bool takeFlag(AcDbDxfFiler& f, bool& member) {
  std::int64_t value = 0;
  if (!vlt::kit::takeGroup(f, 290, value)) return false;
  member = value != 0;
  return true;
}

vlt::kit::Step<Object> directionStep(Direction Object::*member) {
  vlt::kit::Step<Object> s;
  s.dwgOut = [member](const Object& o, AcDbDwgFiler& f) { (o.*member).dwgOutFields(&f); };
  s.dwgIn = [member](Object& o, AcDbDwgFiler& f, int version) { (o.*member).dwgInFields(&f, version); };
  s.dxfOut = [member](const Object& o, AcDbDxfFiler& f) { (o.*member).dxfOutFields(&f); };
  s.dxfIn = [member](Object& o, AcDbDxfFiler& f, int version) {
    (o.*member).dxfInFields(&f, version);
    return f.filerStatus() == Acad::eOk;
  };
  s.text = [member](const Object& o) { return (o.*member).text(); };
  return s;
}

}  // namespace

void VLT_CReinfAreaObject::Direction::dwgOutFields(AcDbDwgFiler* f) const {
  f->writeInt32(typeCode(m_eType));
  f->writeDouble(m_dReqAs);
  f->writeDouble(m_dDiameter);
  f->writeDouble(m_dDistance);
  f->writeInt32(m_nCount);
  f->writeBoolean(m_bActive);
  f->writeBoolean(m_bIncludesAnchorage);
  f->writeBoolean(m_bExclusive);
  AcGeDwgIO::outFields(f, m_ptParamDisplay);
  AcGeDwgIO::outFields(f, m_vecParamDisplay);
}

void VLT_CReinfAreaObject::Direction::dwgInFields(AcDbDwgFiler* f, int version) {
  Adesk::Int32 code = 0;
  if (f->readInt32(&code) == Acad::eOk) m_eType = typeOf(code);
  vlt::kit::readDwg(*f, vlt::kit::Item::Double, m_dReqAs);
  vlt::kit::readDwg(*f, vlt::kit::Item::Double, m_dDiameter);
  vlt::kit::readDwg(*f, vlt::kit::Item::Double, m_dDistance);
  vlt::kit::readDwg(*f, vlt::kit::Item::Int32, m_nCount);
  vlt::carpet::readStrictFlag(*f, m_bActive);
  vlt::carpet::readStrictFlag(*f, m_bIncludesAnchorage);
  vlt::carpet::readStrictFlag(*f, m_bExclusive);
  if (version > 1) {
    AcGeDwgIO::inFields(f, m_ptParamDisplay);
    AcGeDwgIO::inFields(f, m_vecParamDisplay);
  } else {
    m_vecParamDisplay = AcGeVector3d();
  }
}

void VLT_CReinfAreaObject::Direction::dxfOutFields(AcDbDxfFiler* f) const {
  f->writeInt32(90, typeCode(m_eType));
  f->writeDouble(40, m_dReqAs);
  f->writeDouble(40, m_dDiameter);
  f->writeDouble(40, m_dDistance);
  f->writeInt32(90, m_nCount);
  f->writeBool(290, m_bActive);
  f->writeBool(290, m_bIncludesAnchorage);
  f->writeBool(290, m_bExclusive);
  AcGeDxfIO::outFields(f, m_ptParamDisplay);
  AcGeDxfIO::outFields(f, m_vecParamDisplay);
}

// Each item stands under the code its writer gives it; one that does not
// keeps its member and ends the record with the filer's error.
void VLT_CReinfAreaObject::Direction::dxfInFields(AcDbDxfFiler* f, int version) {
  std::int64_t code = 0;
  if (!vlt::kit::takeGroup(*f, 90, code)) return;
  m_eType = typeOf(static_cast<std::int32_t>(code));
  if (!vlt::kit::takeGroup(*f, 40, m_dReqAs) || !vlt::kit::takeGroup(*f, 40, m_dDiameter) ||
      !vlt::kit::takeGroup(*f, 40, m_dDistance) || !vlt::kit::takeGroup(*f, 90, m_nCount) ||
      !takeFlag(*f, m_bActive) || !takeFlag(*f, m_bIncludesAnchorage) || !takeFlag(*f, m_bExclusive))
    return;
  if (version > 1) {
    AcGePoint3d point = m_ptParamDisplay;
    AcGeVector3d vector = m_vecParamDisplay;
    if (AcGeDxfIO::inFields(f, point) != Acad::eOk) return;
    m_ptParamDisplay = point;
    if (AcGeDxfIO::inFields(f, vector) != Acad::eOk) return;
    m_vecParamDisplay = vector;
  } else {
    m_vecParamDisplay = AcGeVector3d();
  }
}

std::wstring VLT_CReinfAreaObject::Direction::text() const {
  std::wostringstream out;
  out << (m_bActive ? L"active" : L"inactive") << L", " << formatParameters().second << L" (type "
      << static_cast<int>(m_eType) << L", " << vlt::kit::listingReal(m_dReqAs) << L" cm2/m, "
      << vlt::kit::listingReal(m_dDiameter) << L" mm, " << vlt::kit::listingReal(m_dDistance) << L" m, " << m_nCount
      << L" bars)" << (m_bIncludesAnchorage ? L", anchorage" : L"") << (m_bExclusive ? L", exclusive" : L"")
      << L", shown at " << vlt::kit::listingTextOf(m_ptParamDisplay) << L" along "
      << vlt::kit::listingTextOf(m_vecParamDisplay);
  return out.str();
}

void VLT_CReinfAreaObject::describe(vlt::kit::Record<Object>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CReinfAreaObject")
      .version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence)
      .listsBase<VLT_CAreaObject>();
  r.custom(L"upper layer", vlt::carpet::strictFlag<Object>(&Object::m_bUpperLayer));
  r.custom(L"xsi", directionStep(&Object::m_dirXsi));
  r.custom(L"eta", directionStep(&Object::m_dirEta));
  r.endWord({static_cast<std::uint32_t>(ms_rEvezOdade), vlt::kit::Item::Int32, vlt::kit::EndCheck::Skip, true});
}

Acad::ErrorStatus VLT_CReinfAreaObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CAreaObject::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CReinfAreaObject::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CAreaObject::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CReinfAreaObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CAreaObject::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CReinfAreaObject::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CAreaObject::dxfInFields(filer); });
}
