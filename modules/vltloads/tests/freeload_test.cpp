// The free-load base: the load-type keyword, global loads, the checks, the
// copy of properties, the erase with the link hooks, and its drawing
// helpers.
#include "loads_fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "vlt_assert/recorder.h"
#include "vltloads/freevolumeload.h"
#include "vltloads/hooks.h"

namespace vlt::loads::test {
namespace {

using vlt::kit::testing::addEntity;
using vlt::kit::testing::TestDrawing;
using vlt::smartassert::testing::AssertRecorder;

class FreeLoadTest : public LoadsTest {};

TEST_F(FreeLoadTest, TheLoadTypeKeyword) {
  struct Case {
    const wchar_t* text;
    const wchar_t* keyword;
  };
  for (const Case& c : {Case{L"Varies", L""}, Case{L"PXP - Load projected in global X", L"PXP"},
                        Case{L"PG", L""}, Case{L"PG - a - b", L"PG"}, Case{L"", L""}}) {
    VLT_CFreeSingleLoad load;
    load.setstrLoadType(c.text);
    EXPECT_EQ(load.getLoadTypeText(), CString(c.keyword)) << c.text;
  }
}

TEST_F(FreeLoadTest, GlobalLoadsAndTheSimpleRepresentation) {
  VLT_CFreeSingleLoad load;
  for (int type : {10, 14, 19, 24, 26, 20010}) {
    load.setLoadType(type);
    EXPECT_TRUE(load.loadIsGlobal()) << type;
    EXPECT_FALSE(load.showSimpleRep()) << type;
  }
  for (int type : {11, 13, 20, 23, 27, 30}) {
    load.setLoadType(type);
    EXPECT_FALSE(load.loadIsGlobal()) << type;
    EXPECT_TRUE(load.showSimpleRep()) << type;
  }
  load.setLoadType(10);
  load.setbSimpleRep(true);
  EXPECT_TRUE(load.showSimpleRep());
}

TEST_F(FreeLoadTest, ArrowDirections) {
  struct Case {
    int type;
    AcGeVector3d want;
  };
  const AcGeVector3d unchanged(9, 9, 9);
  for (const Case& c : {Case{11, AcGeVector3d(-1, 0, 0)}, Case{115, AcGeVector3d(0, -1, 0)},
                        Case{26, AcGeVector3d(0, 0, -1)}, Case{20, unchanged}, Case{9, unchanged},
                        Case{27, unchanged}}) {
    VLT_CFreeSingleLoad load;
    load.setLoadType(c.type);
    AcGeVector3d direction = unchanged;
    load.calcArrowDirVec(direction, 2.0);
    EXPECT_EQ(direction, c.want) << c.type;
  }
  // Type 10 asks the retired gravity helper, which reports and changes nothing.
  VLT_CFreeSingleLoad gravity;
  AcGeVector3d direction = unchanged;
  AssertRecorder asserts;
  gravity.calcArrowDirVec(direction, 2.0);
  EXPECT_EQ(direction, unchanged);
  EXPECT_EQ(asserts.count(), 1u);
}

TEST_F(FreeLoadTest, ChecksReportEachViolatedRange) {
  VLT_CFreeSingleLoad load;
  load.setLoadCase(1001);
  AssertRecorder asserts;
  load.check();
  EXPECT_EQ(asserts.count(), 1u);
  EXPECT_EQ(asserts.count("m_iLoadcase >= 0 && m_iLoadcase <= 1000"), 1u);
  EXPECT_EQ(load.getLoadcase(), 1001);

  load.setLoadCase(1);
  load.setGroupNb(-1);
  load.setLoadType(100000);
  load.setLoadPnt(VLT_CLoadPnt(AcGePoint3d(), 1000000));
  asserts.clear();
  load.check();
  EXPECT_EQ(asserts.count(), 3u);

  VLT_CFreeLineLoad line;
  line.setLoadPntNb(64);
  line.setLineDistance4Hatch(-1);
  asserts.clear();
  static_cast<const VLT_CPLBase&>(line).check();  // private in the kind
  EXPECT_EQ(asserts.count("m_iLoadPntNb >= 0 && m_iLoadPntNb <= MAXFREELOADPNTNB"), 1u);
  EXPECT_EQ(asserts.count("m_dLineDist4Hatch >= 0."), 1u);
}

TEST_F(FreeLoadTest, PropertiesCopyBetweenKinds) {
  VLT_CFreeLineLoad line;
  line.setLoadCase(5);
  line.setstrLayer(L"X");
  line.setIsFreeLoad(0);
  line.setLoadPntVec({{AcGePoint3d(1, 0, 0), 2}, {AcGePoint3d(2, 0, 0), 3}});
  VLT_CFreeSingleLoad single;
  single.setLoadPnt(VLT_CLoadPnt(AcGePoint3d(7, 7, 7), 1));
  single.copyPropertiesFrom(&line);
  EXPECT_EQ(single.getLoadcase(), 5);
  EXPECT_EQ(single.getStrLayer(), CString(L"X"));
  EXPECT_EQ(single.getIsFreeLoad(), 0);
  EXPECT_EQ(single.getLoadPnt(), AcGePoint3d(7, 7, 7));
  EXPECT_EQ(single.getRefType(), 118);

  VLT_CPLFreeVolumeLoad volume;
  volume.setLoadPntVec({{AcGePoint3d(1, 2, 3), 4}});
  VLT_CPLFreeVolumeLoad other;
  other.copyPropertiesFrom(&volume);
  EXPECT_EQ(other.getReferencePoint(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(other.getLoadValueAtReferencePoint(), 4);
  EXPECT_EQ(other.getLoadNature(), kVolumeLoad);
  EXPECT_EQ(other.getLayerNamePrefix(), CString(L"V"));
}

// A load in a drawing, bound to an element (any entity) or free.
struct BoundLoad {
  TestDrawing drawing;
  AcDbObjectId element;
  AcDbObjectId load;
  explicit BoundLoad(bool bound) {
    element = addEntity(drawing.db(), new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
    auto* area = new VLT_CFreeAreaLoad();
    area->setLoadPntVec(square(1, 2, 3, 0));
    if (bound) {
      area->setIsFreeLoad(0);
      area->setOwnerElId(element);
    }
    load = addEntity(drawing.db(), area);
  }
  Acad::ErrorStatus erase(bool erasing) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, load, AcDb::kForWrite, true), Acad::eOk);
    const Acad::ErrorStatus es = object->erase(erasing);
    object->close();
    return es;
  }
};

TEST_F(FreeLoadTest, ErasingABoundLoadKeepsTheElementInStep) {
  BoundLoad bound(true);
  ScopedLinkHooks hooks;
  EXPECT_EQ(bound.erase(true), Acad::eOk);
  EXPECT_EQ(linkCalls().unlinks, 1);
  EXPECT_EQ(linkCalls().links, 0);
  EXPECT_EQ(linkCalls().element, bound.element);
  EXPECT_EQ(linkCalls().load, bound.load);
  EXPECT_EQ(bound.erase(false), Acad::eOk);
  EXPECT_EQ(linkCalls().links, 1);
  EXPECT_EQ(linkCalls().unlinks, 1);
}

TEST_F(FreeLoadTest, ErasingCallsNoHookWithoutBothHooksOrBinding) {
  for (bool link : {false, true}) {
    BoundLoad bound(true);
    ScopedLinkHooks hooks(link, !link);
    EXPECT_EQ(bound.erase(true), Acad::eOk);
    EXPECT_EQ(bound.erase(false), Acad::eOk);
    EXPECT_EQ(linkCalls().links + linkCalls().unlinks, 0);
  }
  BoundLoad free(false);
  ScopedLinkHooks hooks;
  EXPECT_EQ(free.erase(true), Acad::eOk);
  EXPECT_EQ(linkCalls().links + linkCalls().unlinks, 0);
  {
    BoundLoad none(true);
    g_linkLoadToStElem = nullptr;
    g_unlinkLoadFromStElem = nullptr;
    EXPECT_EQ(none.erase(true), Acad::eOk);
  }
}

TEST_F(FreeLoadTest, ErasingAnErasedLoadFailsAndCallsNoHook) {
  BoundLoad bound(true);
  ScopedLinkHooks hooks;
  ASSERT_EQ(bound.erase(true), Acad::eOk);
  ASSERT_EQ(linkCalls().unlinks, 1);
  // Erasing it again fails (the host refuses it before the load is asked).
  AssertRecorder asserts;
  EXPECT_NE(bound.erase(true), Acad::eOk);
  EXPECT_EQ(linkCalls().unlinks, 1);
}

TEST_F(FreeLoadTest, RetiredHelpersReportAndDrawNothing) {
  vlt::display::Display display;
  VLT_CFreeSingleLoad load;
  AssertRecorder asserts;
  load.vltg_arrowHead(AcGePoint3d(), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                      &display.worldDraw(), 1.0);
  AcGePoint3d vertices[9];
  EXPECT_EQ(load.calcVerts(vertices, AcGePoint3d(), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, 1.0), 1.0);
  AcGeVector3d x(1, 1, 1), y = x, z = x;
  load.getDbKSVecs(x, y, z);
  EXPECT_EQ(x, AcGeVector3d(1, 1, 1));
  EXPECT_EQ(asserts.count(), 3u);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(FreeLoadTest, DashedLinesOfProjectedLoads) {
  const std::vector<AcGePoint3d> points = {AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 1), AcGePoint3d(1, 1, 1)};
  const std::vector<AcGePoint3d> projected = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
  for (int type : {17, 119, 16}) {
    vlt::display::Display display;
    VLT_CFreeLineLoad load;
    load.setLoadType(type);
    load.drawDashedLines(&display.worldDraw(), points, projected);
    // The two pairs both lists hold, then the ring of the two projections.
    EXPECT_EQ(display.scene().primitives().size(), type == 16 ? 0u : 4u) << type;
  }
}

}  // namespace
}  // namespace vlt::loads::test
