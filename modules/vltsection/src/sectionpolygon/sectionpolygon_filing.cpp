// The section polygon's record: the version (110) before the segmented
// curve's record, then the part's record, the reinforcement flag, the
// sub-element index, the vertex list (the edge texts from 110), the stages,
// the element type, the section material (from 102) and the compared test
// value. Nothing of the structural area is filed.
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"
#include "vltsection/sectionpolygon.h"

namespace {

constexpr int kWithMaterial = 102;
constexpr int kWithEdgeTexts = 110;

}  // namespace

void VLT_CKsectionPolygon::Vertex::describe(vlt::kit::Fields<Vertex>& f) {
  using vlt::kit::Item;
  f.field(L"name", &Vertex::externalName, Item::String, 300);
  f.field(L"edge value", &Vertex::edgeValue, Item::Double, 40);
  f.field(L"edge flag", &Vertex::edgeFlag, Item::Boolean, {290, Item::Bool});
  f.field(L"edge text", &Vertex::edgeText, Item::String, 301).since(kWithEdgeTexts, std::string());
}

void VLT_CKsectionPolygon::describe(vlt::kit::Record<VLT_CKsectionPolygon>& r) {
  using vlt::kit::Item;
  using T = VLT_CKsectionPolygon;
  r.subclass(L"VLT_CKsectionPolygon")
      .version(Item::Int32, kVersion, {90, Item::Int32})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .warnAs(L"VLT_KESTRUM.ARX");
  r.block(L"record", &T::m_ckBlob, {Item::UInt32, {91, Item::UInt32}});
  r.field(L"has reinforcement", &T::m_bHasReinforcement, Item::Bool, 291);
  r.field(L"sub-element index", &T::m_nSubElemIndex, Item::Int32, 92);
  r.list(L"vertices", &T::m_vertices, {Item::Int32, {93, Item::Int32}});
  r.field(L"construction stage of birth", &T::m_nConstructionStageBirth, Item::Int32, 94);
  r.field(L"construction stage of death", &T::m_nConstructionStageDeath, Item::Int32, 95);
  r.field(L"element type", &T::m_elemType, Item::String, 1);
  // An older record leaves the material as it is.
  r.field(L"section material", &T::m_sectionMaterial, Item::UInt32, 96).since(kWithMaterial);
  r.endWord({.value = static_cast<std::uint32_t>(kTestValue), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Compare, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CKsectionPolygon, VLT_SegmentedCurve);
