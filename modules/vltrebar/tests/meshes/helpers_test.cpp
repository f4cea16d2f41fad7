// The module's shared helpers: texts by id, shape codes, stirrup names,
// default grades, the nearest point, the UCS test and plot-or-save.
#include "meshfixture.h"

#include "vltbase/gidraw.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"
#include "db/dbents.h"
#include "db/dbsubent.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/entityqueries.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace vlt::rebar::testing {
namespace {

using Helpers = MeshTest;

// Draws a line under marker 1 and a quarter arc under marker 2 (radius 2
// about (5, 0), from +y), in world drawing or only per viewport.
class Drawn : public AcDbEntity {
 public:
  explicit Drawn(bool perViewport) : m_PerViewport(perViewport) {}
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override {
    // Returning false from the world draw asks for a draw per viewport, so the same parts then
    // come through subViewportDraw.
    if (m_PerViewport) return false;
    parts(draw);
    return true;
  }
  void subViewportDraw(AcGiViewportDraw* draw) override { parts(draw); }

 private:
  static void parts(AcGiCommonDraw* draw) {
    // A marker holds for the geometry drawn after it, so it is set before each part.
    draw->subEntityTraits().setSelectionMarker(1);
    const AcGePoint3d line[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0)};
    draw->rawGeometry()->polyline(2, line);
    draw->subEntityTraits().setSelectionMarker(2);
    // The sweep is a quarter turn about z from the +y direction, so the arc runs from (5, 2) to
    // (3, 0), the two ends checked below.
    draw->rawGeometry()->circularArc(AcGePoint3d(5, 0, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                                     1.5707963267948966);
  }
  bool m_PerViewport;
};

TEST_F(Helpers, TextsShapeCodesAndStirrupNames) {
  // The second argument is a fallback text. Getting the English text back shows that the resource
  // was found and the fallback not used.
  EXPECT_EQ(vlt_loadResString(13526, L"Zeichnungsmatte"), CString(L"Drawing mesh"));
  // Changes the language for the lines after it, so the same kind of call now gives a German text.
  german();
  EXPECT_EQ(vlt_loadResString(13525, L"x"), CString(L"in Bearbeitung"));
  EXPECT_EQ(vltGetStrAsShape(L"D3a"), 16);
  EXPECT_EQ(vltGetStrAsShape(L"d3a"), 10) << "case matters";
  EXPECT_EQ(vltGetStrAsShape(L""), 21);
  EXPECT_EQ(vltGetShapeAsStr(static_cast<VLT_CNBEnums::ShapeForm>(36)), CString(L"31"));
  // The endings -BT and -B are cut off and mark a stirrup mesh with 1; a type without an ending
  // comes back unchanged and gives 0.
  for (const auto& [type, naked, stirrup] :
       {std::tuple{L"Q188A-BT", L"Q188A", 1}, std::tuple{L"Q188A-B", L"Q188A", 1}, std::tuple{L"Q188A", L"Q188A", 0}}) {
    EXPECT_EQ(makeNakedSMType(type), CString(naked));
    EXPECT_EQ(vlt_bmbuma(type), stirrup);
  }
  // Room for the six characters of C20/25 and the closing zero.
  wchar_t concrete[8] = {};
  EXPECT_EQ(CString(vlt_bbmatrDBX(concrete)), CString(L"C20/25"));
  CString grade;
  vlt_bmmatrDBX(grade);
  EXPECT_EQ(grade, CString(L"B500A"));
  vlt_bsmatrDBX(grade);
  EXPECT_EQ(grade, CString(L"B500B"));
}

TEST_F(Helpers, ASubEntityBecomesTheLineOrArcDrawnForItsMarker) {
  for (bool perViewport : {false, true}) {
    Drawn entity(perViewport);
    // The entity returned belongs to the caller, and the unique_ptr deletes it at the end of each
    // round.
    std::unique_ptr<AcDbEntity> line(vltsubentPtr(&entity, AcDbFullSubentPath(AcDb::kEdgeSubentType, 1)));
    // The cast gives null for another class, so the assertion checks the kind of entity as well as
    // that there is one.
    const auto* asLine = AcDbLine::cast(line.get());
    ASSERT_NE(asLine, nullptr) << perViewport;
    EXPECT_TRUE(asLine->endPoint().isEqualTo(AcGePoint3d(1, 2, 0)));
    std::unique_ptr<AcDbEntity> arc(vltsubentPtr(&entity, AcDbFullSubentPath(AcDb::kEdgeSubentType, 2)));
    const auto* asArc = AcDbArc::cast(arc.get());
    ASSERT_NE(asArc, nullptr) << perViewport;
    EXPECT_EQ(asArc->radius(), 2.0);
    AcGePoint3d start;
    AcGePoint3d end;
    asArc->getStartPoint(start);
    asArc->getEndPoint(end);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(5, 2, 0))) << "the arc starts where it was drawn";
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(3, 0, 0)));
    // Marker 3 is not used by the entity, so there is no geometry to make an entity from.
    EXPECT_EQ(vltsubentPtr(&entity, AcDbFullSubentPath(AcDb::kEdgeSubentType, 3)), nullptr) << "nothing drawn";
  }
  EXPECT_EQ(vltsubentPtr(nullptr, AcDbFullSubentPath(AcDb::kEdgeSubentType, 1)), nullptr);
}

// The twist texts are turned by, drawn without a viewport: the working
// drawing's coordinate system. Each step changes what it is worked out
// from, and the answer must be the one worked out afresh.
TEST_F(Helpers, TheTwistFollowsEveryChangeOfTheCoordinateSystem) {
  // Works the angle out from the drawing's axes on each call and keeps nothing. It runs from the
  // arbitrary x axis of the system's normal to its x axis, with the sign turned: where that
  // arbitrary axis is the world's x, axes turned by 0.3 give -0.3.
  const auto worked = [](const AcDbDatabase& drawing) {
    const AcGeVector3d x = drawing.ucsxdir();
    const AcGeVector3d z = x.crossProduct(drawing.ucsydir()).normal();
    return -vlt_GetArbitraryXAxis(z).angleTo(x, z);
  };
  const AcGeVector3d turned(std::cos(0.3), std::sin(0.3), 0.0);
  // The first vector turned a quarter further, so the two form a right-handed pair with the normal
  // on +z.
  const AcGeVector3d up(-std::sin(0.3), std::cos(0.3), 0.0);
  // A quarter turn off the world axes, so an answer kept from the other drawing would be wrong for
  // this one.
  AcDbDatabase other(true, true);
  ASSERT_EQ(other.setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
  // The tolerance is global, so it is remembered here and put back at the end for the tests that
  // follow.
  const AcGeTol given = AcGeContext::gTol;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on each other and their order counts: most change a single input, so an answer
  // kept from the step before shows which input was overlooked. Turning just the y axis over, for
  // instance, leaves x alone and flips the normal.
  const Step steps[] = {
      {"as made", [] {}},
      {"nothing changed", [] {}},
      {"the axes turned", [&] { ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, turned, up), Acad::eOk); }},
      {"only the y axis turned over", [&] { ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, turned, -up), Acad::eOk); }},
      {"the origin moved", [&] { ASSERT_EQ(db->setUcs(AcGePoint3d(4, 5, 6), turned, -up), Acad::eOk); }},
      {"only the x axis turned over", [&] { ASSERT_EQ(db->setUcs(AcGePoint3d(4, 5, 6), -turned, -up), Acad::eOk); }},
      {"another working drawing", [&] { acdbHostApplicationServices()->setWorkingDatabase(&other); }},
      {"the first drawing again", [&] { acdbHostApplicationServices()->setWorkingDatabase(db.get()); }},
      {"a tilted system", [&] {
         // With y along the world's z the normal lies in the world's xy plane, which calls for
         // another arbitrary axis than the flat systems before.
         ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, turned, AcGeVector3d(0, 0, 1)), Acad::eOk);
       }},
      {"the tolerance changed", [&] {
         // The axes stay as they were. The vector calculations read this global, so it counts as
         // an input too.
         AcGeContext::gTol.setEqualVector(0.5);
       }},
      {"back to the world", [&] {
         // Put back before the axes are set, so that they are not judged by the coarse tolerance.
         AcGeContext::gTol = given;
         ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
       }},
  };
  VLT_CGiViewportDraw::rxInit();
  acrxBuildClassHierarchy();
  // A null id means that there is no viewport to take a twist from.
  VLT_CGiViewportDraw draw(AcDbObjectId::kNull);
  ASSERT_NE(AcGiViewportDraw::cast(&draw), nullptr);
  for (const Step& step : steps) {
    step.change();
    const AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    ASSERT_NE(working, nullptr);
    const double expected = worked(*working);
    const double twist = getTwistAngle(&draw);
    // Compares the bits, not the values: a difference in the last place or between 0.0 and -0.0
    // fails, which a comparison with a tolerance would let pass.
    EXPECT_EQ(std::memcmp(&twist, &expected, sizeof twist), 0) << step.what << ": " << twist << " for " << expected;
  }
  AcGeContext::gTol = given;
}

// The text system of a normal and an angle, drawn without a viewport, after
// each change of what it is worked out from, against the one made afresh.
TEST_F(Helpers, TheTextSystemFollowsItsNormalItsAngleAndTheTwist) {
  VLT_CGiViewportDraw::rxInit();
  acrxBuildClassHierarchy();
  VLT_CGiViewportDraw draw(AcDbObjectId::kNull);
  // The reference for each step, built without anything kept. A normal of zero length counts as
  // the z axis, the direction is the arbitrary axis turned by the display angle, and the drawing's
  // twist can enter only through getDisplAngle.
  const auto fresh = [&](double angle, const AcGeVector3d& normal, AcGeVector3d& direction, AcGeMatrix3d& matrix) {
    const AcGeVector3d z = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    direction = vlt_GetArbitraryXAxis(z);
    direction.rotateBy(getDisplAngle(angle, &draw), z);
    // The y axis is z cross direction, which keeps the system right-handed.
    matrix.setCoordSystem(AcGePoint3d::kOrigin, direction, z.crossProduct(direction), z);
  };
  double angle = 0.4;
  AcGeVector3d normal(0, 0, 1);
  const AcGeTol given = AcGeContext::gTol;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as made", [] {}},
      {"asked again", [] {}},
      {"another angle", [&] { angle = 2.0; }},
      {"an angle the text is turned at", [&] { angle = 3.5; }},
      {"the normal's x", [&] { normal.x = 0.3; }},
      {"the normal's y", [&] { normal.y = -0.2; }},
      {"the normal's z", [&] { normal.z = 0.5; }},
      {"the normal turned over", [&] { normal = -normal; }},
      {"the drawing's system turned", [&] {
         ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
       }},
      {"a normal too short for the tolerance", [&] {
         // Its length of 0.001 lies below the tolerance of 0.01 set next, so it counts as no
         // normal and the z axis is used. The following step restores the tolerance, and the same
         // vector then stands for (0, 1, 0).
         normal = AcGeVector3d(0, 1e-3, 0);
         AcGeContext::gTol.setEqualVector(1e-2);
       }},
      {"the tolerance back", [&] { AcGeContext::gTol = given; }},
      {"no normal", [&] { normal = AcGeVector3d(0, 0, 0); }},
      {"the first again", [&] {
         angle = 0.4;
         normal = AcGeVector3d(0, 0, 1);
         ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    AcGeVector3d expectedDirection;
    AcGeMatrix3d expectedMatrix;
    fresh(angle, normal, expectedDirection, expectedMatrix);
    // The second round asks again with nothing changed, so an answer that is kept is compared as
    // well as one just worked out.
    for (int round = 0; round < 2; ++round) {
      // New variables in each round, so results left from the round before cannot pass for an
      // answer.
      AcGeVector3d direction;
      AcGeMatrix3d matrix;
      vlt_setTextCoordSys(direction, matrix, angle, normal, &draw);
      // Takes x, y and z as three doubles in a row and compares their bits with the reference.
      EXPECT_EQ(std::memcmp(&direction.x, &expectedDirection.x, 3 * sizeof(double)), 0)
          << step.what << " (round " << round << "): " << direction.x << ", " << direction.y << ", " << direction.z;
      bool same = true;
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) same = same && std::memcmp(&matrix(r, c), &expectedMatrix(r, c), sizeof(double)) == 0;
      EXPECT_TRUE(same) << step.what << " (round " << round << ")";
    }
  }
  AcGeContext::gTol = given;
}

TEST_F(Helpers, NearestPointsUcsAndSaves) {
  AcGePoint3dArray points;
  // An empty array gives the origin and not an error.
  EXPECT_TRUE(findNearestPt(AcGePoint3d(1, 1, 0), points).isEqualTo(AcGePoint3d::kOrigin));
  points.append(AcGePoint3d(3, 1, 0));
  points.append(AcGePoint3d(1, 3, 0));
  points.append(AcGePoint3d(-1, 1, 0));
  // All three points are 2 away from (1, 1), so the order in the array decides.
  EXPECT_TRUE(findNearestPt(AcGePoint3d(1, 1, 0), points).isEqualTo(AcGePoint3d(3, 1, 0))) << "the first of a tie";
  EXPECT_EQ(zAxisDown(AcGeVector3d(0, 0, -1)), 1);
  EXPECT_EQ(zAxisDown(AcGeVector3d(0, 0, 1)), 0);
  // A z axis lying flat does not count as pointing down.
  EXPECT_EQ(zAxisDown(AcGeVector3d(1, 0, 0)), 0);

  VLT_CGiWorldDraw draw;
  EXPECT_EQ(vltIsPlotOrSave(&draw), 0);
  int preview = 0;
  // Any pointer will do here: a thumbnail set on the drawing is taken as the sign of a save under
  // way. It is taken off again below, as it points at a local.
  db->vltSetThumbnailBitmap(&preview);
  EXPECT_EQ(vltIsPlotOrSave(&draw), 1) << "the drawing is being saved";
  db->vltSetThumbnailBitmap(nullptr);
  VLT_CGiWorldDraw proxy(kAcGiSaveWorldDrawForProxy);
  // No thumbnail is set any more, so the answer 1 comes from the kind of the draw object alone.
  EXPECT_EQ(vltIsPlotOrSave(&proxy), 1);
  // A world draw has no viewport, so neither the visibility test nor the turning of text applies.
  EXPECT_EQ(isVisibleInVPNeeded(&draw), 0) << "no viewport draw";
  EXPECT_EQ(turnTextDir(0.5, &draw), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
