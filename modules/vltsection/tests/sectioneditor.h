#pragma once
// What the drawing tests share: the primitives of one kind a display drew,
// and the editor application's module-wide extension as the tests play it
// (it converts packed names as they stand, names the current main frame and
// counts its notices).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "db/dbdict.h"
#include "db/dbxrecord.h"
#include "display/display.h"
#include "fixture.h"
#include "vltadbaccess/blob.h"
#include "vltsection/mainframe.h"
#include "vltsection/protext.h"

namespace vlt::ck::test {

inline std::vector<const vlt::display::Primitive*> ofKind(const vlt::display::Display& d, vlt::display::Kind kind) {
  std::vector<const vlt::display::Primitive*> out;
  for (const vlt::display::Primitive& p : d.scene().primitives())
    if (p.kind == kind) out.push_back(&p);
  return out;
}

// The one red circle a section point draws in world drawing.
inline void expectOneRedCircle(const vlt::display::Display& d, const AcGePoint3d& centre, double radius) {
  const auto circles = ofKind(d, vlt::display::Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0]->radius(), radius);
  EXPECT_EQ(circles[0]->center(), centre);
  EXPECT_EQ(circles[0]->traits.colorIndex, 1);
}

// The render materials of those names in the drawing's material
// dictionary, their ids in order.
inline std::vector<AcDbObjectId> addMaterials(AcDbDatabase& db, std::initializer_list<const wchar_t*> names) {
  std::vector<AcDbObjectId> ids;
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  if (nod == nullptr) return ids;
  auto* materials = new AcDbDictionary();
  AcDbObjectId materialsId;
  EXPECT_EQ(nod->setAt(L"ACAD_MATERIAL", materials, materialsId), Acad::eOk);
  for (const wchar_t* name : names) {
    auto* material = new AcDbXrecord();
    AcDbObjectId id;
    EXPECT_EQ(materials->setAt(name, material, id), Acad::eOk);
    material->close();
    ids.push_back(id);
  }
  materials->close();
  nod->close();
  return ids;
}

// A main frame whose extreme points lie 40 apart: the elements' scale is 2.
inline VLT_CKmainFrame* frameSpanning40() {
  auto* f = new VLT_CKmainFrame();
  f->m_pointMi = AcGePoint3d(0, 0, 0);
  f->m_pointMa = AcGePoint3d(0, 40, 0);
  return f;
}

class FakeSectionEditor : public VLT_CKDbxArxProtExt {
 public:
  void packedNameToText(const std::int32_t* word, char* buffer) override { std::memcpy(buffer, word, 4); }
  void getCurrentMainFrameId(AcDbObjectId& id) override { id = current; }
  double getUnitFactor() override { return unitFactor; }
  void reserved(AcDbEntity*) override {}
  void onShearCutCloned(VLT_CKshearCut*) override { ++postClones; }
  void onCsecPointRef99Cloned(VLT_CKcsecPointRef99*) override { ++postClones; }
  void onLineReinforcementCloned(VLT_CKlineReinforcement*) override { ++postClones; }
  void onPointReinforcementCloned(VLT_CKpointReinforcement*) override { ++postClones; }
  void onSectionNonEffectiveCloned(VLT_CKsectionNonEffective*) override { ++postClones; }
  void onSectionWeldCloned(VLT_CKsectionWeld*) override { ++postClones; }
  void onSectionPanelCloned(VLT_CKsectionPanel*) override { ++postClones; }
  void onSectionPolygonCloned(VLT_CKsectionPolygon*) override { ++postClones; }
  void onStressPointCloned(VLT_CKstressPoint*) override { ++postClones; }
  void onViewportDraw(const AcDbEntity*, AcGiViewportDraw*) override { ++viewportDraws; }
  void onWorldDraw(const AcDbEntity*, AcGiWorldDraw*) override { ++worldDraws; }

  AcDbObjectId current;
  double unitFactor = 1.0;
  int postClones = 0, viewportDraws = 0, worldDraws = 0;
};

// The editor application with a class's own extension `Ext` too: it counts
// the erase notices.
template <class Ext>
class FakeClassEditor : public Ext, public FakeSectionEditor {
 public:
  void onErase(AcDbEntity*, bool) override { ++erased; }
  int erased = 0;
};

// The fixture of a class's tests: the editor application with the class's
// own extension, detached again after each test.
template <class T>
class ClassTest : public SectionTest {
 protected:
  using Editor = FakeClassEditor<std::remove_pointer_t<decltype(T::getProtExt())>>;
  void TearDown() override {
    T::setProtExt(nullptr);
    VLT_CKDbxArxProtExt::setProtExt(nullptr);
  }
  Editor editor;
};

// A section point's record of `size` bytes (100, a stress point's, unless
// given): `number` at byte 4 (when it fits) and the packed name at byte 12.
inline vlt::Blob pointRecord(const char* name, std::int32_t number, std::uint32_t size = 100) {
  vlt::Blob b(size);
  if (size >= 8) std::memcpy(b.data() + 4, &number, sizeof number);
  if (size >= 16) std::memcpy(b.data() + 12, name, std::min<std::size_t>(4, std::strlen(name)));
  return b;
}

}  // namespace vlt::ck::test
