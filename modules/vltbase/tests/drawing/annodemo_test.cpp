// The annotative demonstration entity: the plain circle, the red circle of
// 1 / the annotation scale (the viewport's, else the drawing's current one,
// else 1), and nothing of its own in the drawing files.
#include "db/dbannoscale.h"
#include "db/dbobjptr.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "draw_fixture.h"
#include "rx/rx.h"
#include "vltbase/annodemo.h"
#include "vltbase/gidraw.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace vlt::base::test {
namespace {

using vlt::acad::annotative::VLT_AnnoDemo;
namespace fs = std::filesystem;

// Checks an annotative entity in three respects: the class data it registers, the circles it draws
// for a given viewport, and what is left of it after saving and reading back. The fixture puts
// viewports and demo entities into the working drawing, and circlesOf draws one demo through the
// host's display and hands back its circles in drawing order. The drawing's current scale is
// shared state that the scale lookup falls back on, so a test sets it before it draws.
class AnnoDemoTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The class has to be registered before the hierarchy is built, because building is what links
    // it to its parent. The checks of desc(), the parent and create() rest on this order.
    VLT_AnnoDemo::rxInit();
    acrxBuildClassHierarchy();
  }
  AcDbObjectId addDemo(const AcGePoint3d& at, AcDbObjectId block) {
    // Made with new because the database owns the entity once it is appended; no test deletes it.
    auto* demo = new VLT_AnnoDemo();
    demo->setPosition(at);
    return appendEntity(*db, block, demo);
  }
  AcDbObjectId addViewport(const AcDbAnnotationScale* scale) {
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(AcGePoint3d(100, 50, 0));
    vp->setWidth(40);
    vp->setHeight(20);
    if (scale != nullptr) {
      EXPECT_EQ(vp->setAnnotationScale(scale), Acad::eOk);
    }
    return appendEntity(*db, db->paperSpaceId(), vp);
  }
  void setCurrentScale(const wchar_t* name, double paper, double drawing) {
    AcDbAnnotationScale scale(name, paper, drawing);
    // A fatal assertion leaves this helper but not the test that called it.
    ASSERT_EQ(db->setCannoscale(&scale), Acad::eOk);
  }
  // The circles the entity draws, drawn through the host's display into
  // `viewport` (model space for a null id).
  std::vector<vlt::display::Primitive> circlesOf(AcDbObjectId demoId, AcDbObjectId viewport) {
    vlt::display::Display display(db.get());
    // The viewport is chosen before drawing, since the entity looks up its scale while it draws.
    display.setViewportObjectId(viewport);
    AcDbEntity* demo = nullptr;
    EXPECT_EQ(acdbOpenObject(demo, demoId, AcDb::kForRead), Acad::eOk);
    display.draw(demo, demoId);
    // Opened by hand, so closed by hand: an entity left open for read could not be opened for
    // write later.
    demo->close();
    std::vector<vlt::display::Primitive> circles;
    for (const auto& p : display.scene().primitives()) {
      if (p.kind == vlt::display::Kind::kCircle) circles.push_back(p);
    }
    return circles;
  }
};

TEST_F(AnnoDemoTest, ANewEntityStandsAtTheOriginWithoutScales) {
  VLT_AnnoDemo demo;
  EXPECT_EQ(demo.position(), AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(demo.__scales().empty());
  demo.__scales().insert(5);
  demo.__scales().insert(5);
  demo.__scales().insert(2);
  // Three inserts leave two members: the repeated 5 is dropped and the set is in ascending order.
  EXPECT_EQ(demo.__scales(), (std::set<int>{2, 5}));

  AcRxClass* cls = VLT_AnnoDemo::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"VLT_AnnoDemo");
  EXPECT_STREQ(cls->dxfName(), L"VLT_ANNODEMO");
  EXPECT_STREQ(cls->appName(), L"VAVOZEVI_ZAV");
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_STREQ(cls->myParent()->name(), L"AcDbEntity");
  int maint = 0;
  // The maintenance number comes back through the argument, so this call must precede the check of
  // maint.
  EXPECT_EQ(cls->dwgVersion(maint), 31);
  EXPECT_EQ(maint, 7);
  EXPECT_EQ(cls->proxyFlags(), 0);
  std::unique_ptr<AcRxObject> made(cls->create());
  EXPECT_NE(VLT_AnnoDemo::cast(made.get()), nullptr);
}

TEST_F(AnnoDemoTest, TheRedCircleFollowsTheAnnotationScaleInForce) {
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  setCurrentScale(L"1:20", 1, 20);
  // The expected radius is drawing units over paper units: 1:50 gives 50 / 1 = 50, and 2:1 gives 1
  // / 2 = 0.5.
  const AcDbAnnotationScale fifty(L"1:50", 1, 50);
  const AcDbAnnotationScale twice(L"2:1", 2, 1);
  const AcDbObjectId atFifty = addViewport(&fifty);
  const AcDbObjectId atTwice = addViewport(&twice);
  const AcDbObjectId unscaled = addViewport(nullptr);
  const AcDbObjectId demo = addDemo(AcGePoint3d(3, 4, 0), db->modelSpaceId());
  const struct {
    const char* what;
    AcDbObjectId viewport;
    double radius;
  } cases[] = {
      {"a 1:50 viewport", atFifty, 50.0},
      {"a 2:1 viewport", atTwice, 0.5},
      {"model space: the current scale", AcDbObjectId::kNull, 20.0},
      {"a viewport without scale: the current one", unscaled, 20.0},
  };
  for (const auto& c : cases) {
    const auto circles = circlesOf(demo, c.viewport);
    ASSERT_EQ(circles.size(), 2u) << c.what;
    EXPECT_DOUBLE_EQ(circles[0].radius(), 1.0) << c.what;
    EXPECT_NE(circles[0].traits.colorIndex, 1) << c.what;
    EXPECT_EQ(circles[1].traits.colorIndex, 1) << c.what << ": red";
    EXPECT_NEAR(circles[1].radius(), c.radius, 1e-9) << c.what;
    for (const auto& circle : circles) {
      EXPECT_TRUE(circle.center().isEqualTo(AcGePoint3d(3, 4, 0))) << c.what;
      EXPECT_TRUE(circle.normal().isEqualTo(AcGeVector3d::kZAxis)) << c.what;
    }
  }
}

TEST_F(AnnoDemoTest, WithoutAHostContextTheScaleIsOne) {
  setCurrentScale(L"1:20", 1, 20);
  struct WithoutContext : VLT_CGiViewportDraw {
    using VLT_CGiViewportDraw::VLT_CGiViewportDraw;
    AcGiContext* context() override { return nullptr; }
  } draw(AcDbObjectId::kNull);
  EXPECT_EQ(vlt::acad::annotative::annotationScaleOf(&draw), 1.0);
  VLT_CGiViewportDraw recording(AcDbObjectId::kNull);
  // The scale is paper over drawing units, 1 / 20 = 0.05, and the red circle's radius is its
  // reciprocal, 20.
  EXPECT_EQ(vlt::acad::annotative::annotationScaleOf(&recording), 0.05) << "the drawing's current scale, 1:20";
  EXPECT_EQ(vlt::acad::annotative::annotationScaleOf(nullptr), 1.0);
}

TEST_F(AnnoDemoTest, TheDrawingFilesKeepNeitherPositionNorScales) {
  const fs::path dir = fs::temp_directory_path() / ("vltbase_annodemo_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const AcDbObjectId id = addDemo(AcGePoint3d(7, 8, 9), db->modelSpaceId());
  {
    // The pointer closes the entity at the end of this block, so it is no longer open for write
    // when the drawing is saved.
    AcDbObjectPointer<VLT_AnnoDemo> demo(id, AcDb::kForWrite);
    ASSERT_EQ(demo.openStatus(), Acad::eOk);
    demo->__scales().insert(3);
    ASSERT_EQ(demo->setColorIndex(3), Acad::eOk);
  }
  for (const char* file : {"demo.vdwg", "demo.dxf"}) {
    const std::wstring name = (dir / file).wstring();
    const bool dxf = name.ends_with(L".dxf");
    ASSERT_EQ(dxf ? db->dxfOut(name.c_str()) : db->saveAs(name.c_str()), Acad::eOk) << file;
    // Built without default contents, as a database that is to read a file must be empty.
    AcDbDatabase back(false, true);
    ASSERT_EQ(dxf ? back.dxfIn(name.c_str()) : back.readDwgFile(name.c_str()), Acad::eOk) << file;
    AcDbObjectId backId;
    // Object ids hold for one database only; the handle is saved with the entity and finds it
    // again in the other.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk) << file;
    AcDbObjectPointer<VLT_AnnoDemo> demo(backId, AcDb::kForRead);
    ASSERT_EQ(demo.openStatus(), Acad::eOk) << file;
    EXPECT_EQ(demo->position(), AcGePoint3d(0, 0, 0)) << file;
    EXPECT_TRUE(demo->__scales().empty()) << file;
    EXPECT_EQ(demo->colorIndex(), 3) << file << ": the host entity's data is kept";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace vlt::base::test
