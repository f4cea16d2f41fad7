#pragma once
// Views and layings of the tests' own: each files the view block (and the
// laying block) and one field of its own, so that every filing path of the
// bases is exercised; a working drawing with the view classes registered.
#include "barmarkfixture.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"

namespace vlt::host {
class BinaryDwgFiler;
}

namespace vlt::rebar::testing {

// A view with one field of its own after the view block.
class TestView : public VLT_CViewObject {
 public:
  ACRX_DECLARE_MEMBERS(TestView);
  TestView() = default;
  TestView(ViewType type, const AcGePoint3d& insert, double angle)
      : VLT_CViewObject(nullptr, type, insert, angle, 0.0, VLT_CNBEnums::kNoBlock) {}
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<TestView>& record);
  // Draws its polyline after the common preparation.
  int commonDraw(AcGiCommonDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

  Adesk::Int32 m_Own = 0;
  long m_ReadVersion = 0;
  int m_Draws = 0;
  int m_OwnRead = 0;
};

// A laying with one field of its own after the laying block; it has no
// set list.
class TestLaying : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(TestLaying);
  TestLaying() = default;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<TestLaying>& record);
  const VLT_CRcSLView* getRcSLView() const override { return nullptr; }
  VLT_CRcSLView* getRcSLViewNc() override { return nullptr; }
  const VLT_CSpiralData* getSpiralData() const override { return nullptr; }

  Adesk::Int32 m_Own = 0;
  long m_ReadVersion = 0;
};

// A single-bar view filing the view and laying blocks (with its end
// marker) and one field of its own.
class TestSingleBar : public VLT_CRcSBView {
 public:
  ACRX_DECLARE_MEMBERS(TestSingleBar);
  TestSingleBar() = default;
  // Draws its polyline.
  int commonDraw(AcGiCommonDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<TestSingleBar>& record);

  Adesk::Int32 m_Own = 0;
  long m_ReadVersion = 0;
};

// A set of bars filing the view and laying blocks.
class TestSetOfBars : public VLT_CRcSoBView {
 public:
  ACRX_DECLARE_MEMBERS(TestSetOfBars);
  TestSetOfBars() = default;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<TestSetOfBars>& record);
};

// The DWG view block of an older version, written item by item as the
// writers of that version did: insertion point (7, 8), type kCopy_BM,
// scale correction 2, vertices (farX, 1) and (4, 5), then (10 + i, 5).
void writeOldView(vlt::host::BinaryDwgFiler& filer, Adesk::Int32 version, bool withEndMarker,
                  const AcDbObjectId& mark, const AcDbObjectId& style, double farX = 0.0,
                  int extraVertices = 0);

class ViewTest : public BarMarkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Views and layings of the drawing.
  template <class T>
  AcDbObjectId add(T* entity) {
    return vlt::kit::testing::addEntity(*db, entity);
  }
  AcDbObjectId addSetList(VLT_CRcEnums::LayingType type, std::initializer_list<AcDbObjectId> children = {},
                          long multiplier = 1);
  AcDbObjectId addSetOfBars(std::initializer_list<AcDbObjectId> children = {}, int drawBaseLine = 1);
  AcDbObjectId addSingleBar();
  // Links each child to the parent's list and the parent to the child.
  void link(const AcDbObjectId& parent, const AcDbObjectId& child);
  // The objects one drawing of the entity (open for read, as a display
  // draws it) asks of transaction managers; it draws something.
  std::size_t objectsAskedToDraw(const AcDbObjectId& id);
};

}  // namespace vlt::rebar::testing
