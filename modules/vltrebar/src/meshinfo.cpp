// The mesh-type record and its two filed forms.
#include "vltrebar/meshinfo.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vltmodulekit/filing.h"

namespace {

constexpr std::uint32_t kMeshinfoEndMarker = 6434566;

template <class T>
void pair(T (&field)[2], const T* values) {
  field[0] = values != nullptr ? values[0] : T();
  field[1] = values != nullptr ? values[1] : T();
}

}  // namespace

VLT_MeshInfo::VLT_MeshInfo(const CString& type, double maxLength, double maxWidth, double weight, double as0,
                           double as1, double lapLength0, double lapLength1, bool onlyAsFullMesh, double diameter0,
                           double diameter1, bool doubleBars, const double* distance, const int* edgeBar,
                           double edgeBarDia, const double* shortBarDistance, const double* overhang,
                           KindOfMesh kind)
    : m_Type(type),
      m_MaxLength(maxLength),
      m_MaxWidth(maxWidth),
      m_Weight(weight),
      m_As{as0, as1},
      m_LapLength{lapLength0, lapLength1},
      m_OnlyAsFullMesh(onlyAsFullMesh),
      m_Diameter{diameter0, diameter1},
      m_DoubleBars(doubleBars),
      m_EdgeBarDia(edgeBarDia),
      m_KindOfMesh(kind) {
  pair(m_Distance, distance);
  pair(m_EdgeBar, edgeBar);
  pair(m_ShortBarDistance, shortBarDistance);
  pair(m_Overhang, overhang);
}

bool VLT_MeshInfo::operator==(const VLT_MeshInfo& o) const {
  auto same = [](const auto& a, const auto& b) { return a[0] == b[0] && a[1] == b[1]; };
  return m_Type == o.m_Type && m_MaxLength == o.m_MaxLength && m_MaxWidth == o.m_MaxWidth &&
         m_Weight == o.m_Weight && same(m_As, o.m_As) && same(m_LapLength, o.m_LapLength) &&
         m_OnlyAsFullMesh == o.m_OnlyAsFullMesh && same(m_Diameter, o.m_Diameter) &&
         m_DoubleBars == o.m_DoubleBars && same(m_Distance, o.m_Distance) && same(m_EdgeBar, o.m_EdgeBar) &&
         m_EdgeBarDia == o.m_EdgeBarDia && same(m_ShortBarDistance, o.m_ShortBarDistance) &&
         same(m_Overhang, o.m_Overhang) && m_KindOfMesh == o.m_KindOfMesh;
}

void VLT_MeshInfo::describe(vlt::kit::Fields<VLT_MeshInfo>& f) {
  using vlt::kit::Item;
  using M = VLT_MeshInfo;
  const vlt::kit::Group real{40, Item::Double};
  // The two values of a pair, each filed alone.
  auto both = [&](const wchar_t* first, const wchar_t* second, auto member, Item item, vlt::kit::Group dxf) {
    f.field(first, [member](M& m) -> auto& { return (m.*member)[0]; }, item, dxf);
    f.field(second, [member](M& m) -> auto& { return (m.*member)[1]; }, item, dxf);
  };
  f.field(L"type", &M::m_Type, Item::String, 1);
  f.field(L"maximum length", &M::m_MaxLength, Item::Double, real);
  f.field(L"maximum width", &M::m_MaxWidth, Item::Double, real);
  f.field(L"weight", &M::m_Weight, Item::Double, real);
  both(L"longitudinal area", L"cross area", &M::m_As, Item::Double, real);
  both(L"longitudinal lap length", L"cross lap length", &M::m_LapLength, Item::Double, real);
  // The flags as 32-bit words in binary (any word but 0 is set), one-byte
  // flags in DXF.
  f.field(L"only as full mesh", &M::m_OnlyAsFullMesh, Item::Int32, {290, Item::Bool});
  both(L"longitudinal diameter", L"cross diameter", &M::m_Diameter, Item::Double, real);
  f.field(L"double bars", &M::m_DoubleBars, Item::Int32, {290, Item::Bool});
  both(L"longitudinal distance", L"cross distance", &M::m_Distance, Item::Double, real);
  // The counts keep their low 16 bits.
  both(L"longitudinal edge bars", L"cross edge bars", &M::m_EdgeBar, Item::Int16, {70, Item::Int16});
  f.field(L"edge bar diameter", &M::m_EdgeBarDia, Item::Double, real);
  both(L"longitudinal short bar distance", L"cross short bar distance", &M::m_ShortBarDistance, Item::Double, real);
  both(L"longitudinal overhang", L"cross overhang", &M::m_Overhang, Item::Double, real);
  f.field(L"kind", &M::m_KindOfMesh, Item::Int16, 70);
  f.word(L"end marker", {kMeshinfoEndMarker, Item::Int32, vlt::kit::EndCheck::Skip});
}

Acad::ErrorStatus VLT_MeshInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_MeshInfo::dwgInFields(AcDbDwgFiler* filer, long version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_MeshInfo::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_MeshInfo::dxfInFields(AcDbDxfFiler* filer, long version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesAnyWord);
}
