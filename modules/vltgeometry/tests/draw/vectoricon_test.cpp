// The icon drawer on the host's display: primitives in icon space mapped by
// the icon transform, colours, the traits restored, and the icon background.
#include "geometry_fixture.h"
#include "testviewport.h"
#include "vltgeometry/vectoricondraw.h"

namespace vlt::geom::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// Draws icons through the display's own geometry and traits, then reads the resulting primitives
// from its scene in the order they were drawn. Where an icon sits in a block of its own, the
// checks after the block depend on its destructor having run, since the icon's end puts the traits
// back. The list of primitives grows with each draw until the scene is cleared, so indices count
// from the last clear.
class VectorIcon : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    display.setResolveTraits(false);
  }
  AcGiSubEntityTraits& traits() { return display.worldDraw().subEntityTraits(); }
  AcGiGeometry& geometry() { return *display.worldDraw().rawGeometry(); }
  const std::vector<Primitive>& drawn() const { return display.scene().primitives(); }

  vlt::display::Display display{nullptr};
};

TEST_F(VectorIcon, PrimitivesAreMappedByTheIconTransform) {
  // Unit square onto the box of edge 4 at (10, 20).
  const AcGeMatrix3d xform = AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0)) * AcGeMatrix3d::scaling(4.0);
  {
    vlt::VectorIconDraw icon(geometry(), traits(), xform);
    icon.line2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
    // The vector gives only the direction: the line is 0.5 long, ends at (0.5, 0) in icon space
    // and so at (10 + 4 * 0.5, 20) = (12, 20).
    icon.line2d(AcGePoint2d(0, 0), AcGeVector2d(3, 0), 0.5);
    icon.circle(AcGePoint2d(0.5, 0.5), 0.25);
    const AcGePoint2d triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    icon.polyline(3, triangle);
  }
  ASSERT_EQ(drawn().size(), 4u);
  EXPECT_TRUE(near(drawn()[0].points.back(), {14, 24, 0}));
  EXPECT_TRUE(near(drawn()[1].points.back(), {12, 20, 0}));
  EXPECT_EQ(drawn()[2].kind, Kind::kCircle);
  // Centre and radius both go through the scale: 20 + 4 * 0.5 = 22 and 4 * 0.25 = 1.
  EXPECT_TRUE(near(drawn()[2].center(), {12, 22, 0}));
  EXPECT_DOUBLE_EQ(drawn()[2].radius(), 1.0);
  EXPECT_EQ(drawn()[3].kind, Kind::kPolygon);
  EXPECT_TRUE(near(drawn()[3].points[1], {14, 20, 0})) << "drawn under the pushed transform";
  AcGeMatrix3d model;
  geometry().getModelToWorldTransform(model);
  EXPECT_TRUE(model.isEqualTo(AcGeMatrix3d::kIdentity)) << "and popped";
}

TEST_F(VectorIcon, TextSitsInTheBox) {
  {
    vlt::VectorIconDraw icon(geometry(), traits(), AcGeMatrix3d::kIdentity);
    icon.text2d(L"A");
  }
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].kind, Kind::kText);
  EXPECT_TRUE(near(drawn()[0].center(), {0.1, 0.1, 0}));
  // Starting at 0.1 with height 0.8 the text ends at 0.9, which leaves a margin of 0.1 below and
  // above in the unit box.
  EXPECT_DOUBLE_EQ(drawn()[0].height(), 0.8);
  EXPECT_EQ(drawn()[0].text(), L"A");
}

TEST_F(VectorIcon, ColoursAndTheOutlinedQuad) {
  traits().setColor(5);
  traits().setTrueColor(AcCmEntityColor(1, 2, 3));
  {
    vlt::VectorIconDraw icon(geometry(), traits(), AcGeMatrix3d::kIdentity);
    icon.colourRGB(128, 128, 128);
    EXPECT_EQ(traits().trueColor().rgb(), 0x808080u);
    icon.colour(vlt::ColourRGBA(2.0, 0.5, -1.0, 1.0));  // clamped
    // Red 2.0 becomes 0xFF, green 0.5 becomes 0x7F and blue -1.0 becomes 0.
    EXPECT_EQ(traits().trueColor().rgb(), 0xFF7F00u);
    const AcCmEntityColor before = traits().trueColor();
    icon.quad2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1));
    EXPECT_EQ(traits().trueColor(), before) << "no outline: the true colour stays";
    const vlt::ColourRGBA blue = vlt::Colours::Blue;
    icon.quad2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1), &blue);
    EXPECT_EQ(traits().trueColor(), before) << "the outline's colour is put back";
    EXPECT_EQ(traits().fillType(), kAcGiFillNever);
    // Changes the index just before the icon ends, so that finding 5 again below proves the
    // restore.
    icon.colourIndex(33);
  }
  // One primitive comes from the plain quad and two from the outlined one: its fill at 1, its
  // outline at 2.
  ASSERT_EQ(drawn().size(), 3u);
  EXPECT_EQ(drawn()[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(drawn()[2].traits.fillType, kAcGiFillNever);
  EXPECT_EQ(drawn()[2].traits.rgb, 0x0000FFu);
  // The icon's end puts the traits back.
  EXPECT_EQ(traits().color(), 5);
  EXPECT_EQ(traits().trueColor().rgb(), 0x010203u);
}

TEST_F(VectorIcon, TheBackgroundIsOutlinedInTheColourOfTheState) {
  struct Case {
    AcDbGripOperations::DrawType type;
    Adesk::UInt16 border;
  } cases[] = {{AcDbGripOperations::kWarmGrip, 50},
               {AcDbGripOperations::kHoverGrip, 3},
               {AcDbGripOperations::kHotGrip, 1},
               {AcDbGripOperations::kDragImageGrip, 50}};
  for (const Case& c : cases) {
    display.scene().clear();
    {
      vlt::VectorIconDraw icon(geometry(), traits(), AcGeMatrix3d::kIdentity);
      icon.iconBackground(c.type);
    }
    // The background comes first, in the same colour for each state, then the four border edges.
    ASSERT_EQ(drawn().size(), 5u);
    EXPECT_EQ(drawn()[0].traits.colorIndex, 8);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(drawn()[i].traits.colorIndex, c.border) << c.type;
  }
}

TEST_F(VectorIcon, AStopRequestBecomesTheException) {
  StoppingGeometry stopping(1);
  traits().setFillType(kAcGiFillNever);
  vlt::VectorIconDraw icon(stopping, traits(), AcGeMatrix3d::kIdentity);
  EXPECT_THROW(icon.quad2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)),
               vlt::VectorIconDraw::ApplicationWantsControlException);
  // The icon is still alive here, so quad2d itself has put the fill type back; the destructor has
  // not run yet.
  EXPECT_EQ(traits().fillType(), kAcGiFillNever) << "the fill type is put back before it is thrown";
}

}  // namespace
}  // namespace vlt::geom::test
