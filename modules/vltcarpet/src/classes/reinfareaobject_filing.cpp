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

}  // namespace

// The type as its code (types outside the three filed as 0).
struct TypeCode {
  void dwgOut(const Direction& d, AcDbDwgFiler& f) const { f.writeInt32(typeCode(d.m_eType)); }
  void dwgIn(Direction& d, AcDbDwgFiler& f, int) const {
    Adesk::Int32 code = 0;
    if (f.readInt32(&code) == Acad::eOk) d.m_eType = typeOf(code);
  }
  void dxfOut(const Direction& d, AcDbDxfFiler& f) const { f.writeInt32(90, typeCode(d.m_eType)); }
  bool dxfIn(Direction& d, AcDbDxfFiler& f, int) const {
    std::int64_t code = 0;
    if (!vlt::kit::takeGroup(f, 90, code)) return false;
    d.m_eType = typeOf(static_cast<std::int32_t>(code));
    return true;
  }
};

// The display point and vector (the geometry library's items).
struct Display {
  void dwgOut(const Direction& d, AcDbDwgFiler& f) const {
    AcGeDwgIO::outFields(&f, d.m_ptParamDisplay);
    AcGeDwgIO::outFields(&f, d.m_vecParamDisplay);
  }
  void dwgIn(Direction& d, AcDbDwgFiler& f, int) const {
    AcGeDwgIO::inFields(&f, d.m_ptParamDisplay);
    AcGeDwgIO::inFields(&f, d.m_vecParamDisplay);
  }
  void dxfOut(const Direction& d, AcDbDxfFiler& f) const {
    AcGeDxfIO::outFields(&f, d.m_ptParamDisplay);
    AcGeDxfIO::outFields(&f, d.m_vecParamDisplay);
  }
  bool dxfIn(Direction& d, AcDbDxfFiler& f, int) const {
    AcGePoint3d point = d.m_ptParamDisplay;
    AcGeVector3d vector = d.m_vecParamDisplay;
    if (AcGeDxfIO::inFields(&f, point) != Acad::eOk) return false;
    d.m_ptParamDisplay = point;
    if (AcGeDxfIO::inFields(&f, vector) != Acad::eOk) return false;
    d.m_vecParamDisplay = vector;
    return true;
  }
};

void VLT_CReinfAreaObject::Direction::describe(vlt::kit::Fields<Direction>& f) {
  using vlt::kit::Item;
  using D = Direction;
  f.custom(L"type", TypeCode{});
  f.field(L"required area", &D::m_dReqAs, Item::Double, 40);
  f.field(L"diameter", &D::m_dDiameter, Item::Double, 40);
  f.field(L"distance", &D::m_dDistance, Item::Double, 40);
  f.field(L"count", &D::m_nCount, Item::Int32, 90);
  f.custom(L"active", vlt::carpet::strictFlag<D>(&D::m_bActive));
  f.custom(L"includes anchorage", vlt::carpet::strictFlag<D>(&D::m_bIncludesAnchorage));
  f.custom(L"exclusive", vlt::carpet::strictFlag<D>(&D::m_bExclusive));
  // From version 2; an older record has no vector.
  f.custom(L"display", Display{}).since(2).olderSets([](D& d) { d.m_vecParamDisplay = AcGeVector3d(); });
}

void VLT_CReinfAreaObject::Direction::dwgOutFields(AcDbDwgFiler* f) const { vlt::kit::writePartDwg(*this, *f); }

void VLT_CReinfAreaObject::Direction::dwgInFields(AcDbDwgFiler* f, int version) {
  vlt::kit::readPartDwg(*this, *f, version);
}

void VLT_CReinfAreaObject::Direction::dxfOutFields(AcDbDxfFiler* f) const { vlt::kit::writePartDxf(*this, *f); }

// Each item stands under the code its writer gives it; one that does not
// keeps its member and ends the record with the filer's error.
void VLT_CReinfAreaObject::Direction::dxfInFields(AcDbDxfFiler* f, int version) {
  vlt::kit::readPartDxf(*this, *f, version);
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
  r.custom(L"xsi", vlt::carpet::EmbeddedPart<Object, Direction>{&Object::m_dirXsi, &Direction::text});
  r.custom(L"eta", vlt::carpet::EmbeddedPart<Object, Direction>{&Object::m_dirEta, &Direction::text});
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CReinfAreaObject, VLT_CAreaObject);



