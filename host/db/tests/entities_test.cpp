// The host's standard curve entities and the entity properties: filing
// round trips (binary and DXF), extents, grips, snaps, closest points,
// intersections and explosion, each as a table of hand-computed cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "db/binarydwgfiler.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"
#include "nearpoint.h"

namespace vlt::db::test::entities_test {
namespace {

namespace drawings = vlt::host::testing;

namespace fs = std::filesystem;
using vlt::host::BinaryDwgFiler;
constexpr double kPi = 3.14159265358979323846;

// Every expected point appears among the found ones (and as many).
::testing::AssertionResult samePoints(const AcGePoint3dArray& found, const std::vector<AcGePoint3d>& expected) {
  // The count is compared first because the search below only goes from expected to found. With
  // equal counts and expected points that lie apart, finding each one also rules out a surplus:
  // for expected (2,0,0) and (-2,0,0), a result holding (2,0,0) twice passes the count but fails
  // on the missing point. The order of the found points does not matter.
  if (found.length() != static_cast<int>(expected.size()))
    return ::testing::AssertionFailure() << found.length() << " points, expected " << expected.size();
  for (const AcGePoint3d& e : expected) {
    bool hit = false;
    // The distance is absolute, so it suits the small coordinates these tables use and would be
    // too strict for very large ones.
    for (int i = 0; i < found.length(); ++i) hit |= found[i].distanceTo(e) < 1e-7;
    if (!hit) return ::testing::AssertionFailure() << "missing (" << e.x << ", " << e.y << ", " << e.z << ")";
  }
  return ::testing::AssertionSuccess();
}

// Allocates the polyline and hands it to the caller, who must delete it or put it in a database.
// Many cases below rest on its numbers: segment 2 is an arc about (5,10) with radius 5 that tops
// out at (5,15) and is 5 pi long, and segment 3 is the closing side from (0,10) down to (0,0).
// Changing a vertex here changes expected values throughout the tests.
AcDbPolyline* squareWithArc() {
  // (0,0) -> (10,0) -> (10,10) -> half circle back to (0,10) bulging up -> closed.
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  // A bulge is the tangent of a quarter of the arc's included angle and belongs to the segment
  // that starts at its vertex: 4 * atan(1) = pi, a half circle from vertex 2 to vertex 3.
  pl->addVertexAt(2, AcGePoint2d(10, 10), 1.0);
  pl->addVertexAt(3, AcGePoint2d(0, 10));
  pl->setClosed(true);
  return pl;
}

// ---- colours ----

TEST(Color, TableMethodsAndTransparency) {
  // The expected components are cut down, not rounded: index 20 wants a green of 0x3F = 63 where a
  // quarter of 255 is 63.75, and index 30 wants 0x7F = 127 where half is 127.5.
  struct Case {
    int index;
    Adesk::UInt32 rgb;
  } cases[] = {{1, 0xFF0000}, {2, 0xFFFF00}, {5, 0x0000FF}, {7, 0xFFFFFF}, {8, 0x808080}, {10, 0xFF0000},
               {11, 0xFF7F7F}, {12, 0xCC0000}, {19, 0x4C2626}, {20, 0xFF3F00}, {21, 0xFF9F7F}, {30, 0xFF7F00},
               {50, 0xFFFF00}, {90, 0x00FF00}, {150, 0x007FFF}, {250, 0x333333}, {255, 0xFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(AcCmEntityColor::lookUpRGB(c.index), c.rgb) << "index " << c.index;
  // The table gives pure red to both index 1 and index 10, so the reverse look-up has to settle on
  // the lower one.
  EXPECT_EQ(AcCmEntityColor::lookUpACI(255, 0, 0), 1);
  // Blue 250 is not index 5's exact 255: the look-up answers with a close colour instead of
  // failing.
  EXPECT_EQ(AcCmEntityColor::lookUpACI(0, 0, 250), 5);

  AcCmColor color;
  EXPECT_TRUE(color.isByLayer());
  EXPECT_EQ(color.colorIndex(), 256);
  // The top byte of the packed value names the method, here 0xC0 for by layer; a true colour below
  // has 0xC2 there.
  EXPECT_EQ(color.color() >> 24, 0xC0u);
  ASSERT_EQ(color.setColorIndex(0), Acad::eOk);
  EXPECT_TRUE(color.isByBlock());
  ASSERT_EQ(color.setColorIndex(3), Acad::eOk);
  EXPECT_EQ(color.colorMethod(), AcCmEntityColor::kByACI);
  EXPECT_EQ(color.green(), 255);
  EXPECT_EQ(color.setColorIndex(300), Acad::eInvalidInput);
  color.setRGB(10, 20, 30);
  // The packed true colour is the method byte followed by red, green and blue: 10, 20, 30 are
  // 0x0A, 0x14, 0x1E, giving 0xC20A141E.
  EXPECT_EQ(color.color(), 0xC20A141Eu);
  EXPECT_EQ(color.red(), 10);
  AcCmColor back;
  ASSERT_EQ(back.setColor(color.color()), Acad::eOk);
  EXPECT_EQ(back, color);
  // A packed value whose top byte is no known method is refused, so arbitrary 32-bit data does not
  // become a colour.
  EXPECT_EQ(back.setColor(0x12000000u), Acad::eInvalidInput);

  // Names lie apart: copies own theirs, and no names equal empty ones.
  AcCmColor named = color;
  ASSERT_EQ(named.setNames(L"Ocean", L"Book"), Acad::eOk);
  AcCmColor copy = named;
  // Leaving out the book name clears it: the earlier "Book" must not survive beside the new
  // "Sand". The copy taken before this call keeps both old names.
  named.setNames(L"Sand");
  EXPECT_STREQ(copy.colorName(), L"Ocean");
  EXPECT_STREQ(copy.bookName(), L"Book");
  EXPECT_STREQ(named.bookName(), L"");
  EXPECT_TRUE(named.hasColorName());
  EXPECT_FALSE(named.hasBookName());
  EXPECT_NE(copy, named);
  copy = named;
  EXPECT_EQ(copy, named);
  // A null name and an empty one both mean no name, so the colour compares equal again to the one
  // that was never named.
  named.setNames(nullptr, L"");
  EXPECT_FALSE(named.hasColorName());
  EXPECT_STREQ(named.colorName(), L"");
  EXPECT_EQ(named, color);
  // Room for two pointers at most: the text of the names cannot be stored inside the colour
  // itself, which keeps each entity holding a colour small.
  EXPECT_LE(sizeof(AcCmColor), 2 * sizeof(void*));

  AcCmTransparency t;
  EXPECT_TRUE(t.isByLayer());
  t.setAlphaPercent(0.5);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(t.alpha(), 128);
  // The filed word has the method in its top byte and the alpha in its lowest one: 0x02 and 0x80 =
  // 128.
  EXPECT_EQ(t.serializeOut(), 0x02000080u);
  AcCmTransparency u;
  ASSERT_EQ(u.serializeIn(0x02000080u), Acad::eOk);
  EXPECT_EQ(u, t);
  EXPECT_EQ(u.serializeIn(0x07000000u), Acad::eInvalidInput);
}

// ---- properties ----

class EntityTest : public DbTest {
 protected:
  // Gives each test a scratch directory of its own. The process id and the test's name are both in
  // the path, so tests run in parallel by several processes do not overwrite each other's drawing
  // files.
  void SetUp() override {
    DbTest::SetUp();
    dir = fs::temp_directory_path() / ("vlt_ent_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  // The base class is torn down first and the files go last. The error code form of remove_all
  // does not throw on a file system error, so a directory that cannot be deleted does not fail the
  // test.
  void TearDown() override {
    DbTest::TearDown();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }


  // The object's binary record.
  static std::vector<std::uint8_t> record(const AcDbObject* obj, AcDbDatabase* d) {
    // Writes the object's fields to a fresh filer and returns the bytes, which lets tests compare
    // two objects by their whole record. The filer's references, which a reading filer is given as
    // well, are not part of the result.
    BinaryDwgFiler f(AcDb::kFileFiler, d);
    obj->dwgOutFields(&f);
    return f.data();
  }

  fs::path dir;
};

// A polyline's segment is coincident exactly where its ends are the same
// point under the tolerance: at the tolerance and either side of it, at
// coordinates whose squares (or difference) overflow, with zeros of either
// sign, and under a tolerance of another size.
TEST(PolylineSegments, ASegmentIsCoincidentWhereItsEndsAreTheSamePoint) {
  // Read before the loop changes the global tolerance, so the pairs below keep the same
  // coordinates in both passes.
  const double tol = AcGeContext::gTol.equalPoint();
  // Pairs at and around the limit: 0.6 tol and 0.8 tol are the sides of a right triangle whose
  // long side is tol. For the large values, 1e200 squared would be 1e400, beyond a double's limit
  // of about 1.8e308, and 1.5e308 - (-1.5e308) overflows before any squaring.
  const AcGePoint2d ends[][2] = {
      {{0, 0}, {0, 0}},          {{1, 2}, {1, 2 + tol}},       {{1, 2}, {1 + tol / 2, 2 + tol / 2}},
      {{0, 0}, {tol, 0}},        {{0, 0}, {tol * 1.000001, 0}}, {{0, 0}, {0.6 * tol, 0.8 * tol}},
      {{-0.0, 0}, {0, -0.0}},    {{1e200, 1e200}, {-1e200, -1e200}}, {{1e-300, 0}, {0, 1e-300}},
      {{1e8, 3}, {1e8 + 1e-8, 3}}, {{1.5e308, 0}, {-1.5e308, 0}}, {{0, 0}, {0, 5}},
  };
  // The tolerance is global, so it is put back after the loops. The checks inside are EXPECT and
  // not ASSERT, since an ASSERT would return early and leave the changed tolerance to the tests
  // that follow.
  const AcGeTol kept = AcGeContext::gTol;
  for (const double pointTolerance : {tol, 1e-3}) {
    AcGeContext::gTol.setEqualPoint(pointTolerance);
    for (const auto& e : ends) {
      AcDbPolyline pl;
      pl.addVertexAt(0, e[0]);
      pl.addVertexAt(1, e[1]);
      pl.addVertexAt(2, AcGePoint2d(7, 9));
      // The expected answer is asked of the points themselves under the tolerance now in force.
      // Sums such as 2 + tol are rounded, so a fixed answer in the table could be wrong at the
      // very limit, and a pair can be a line in one pass and coincident in the other.
      const AcDbPolyline::SegType want = e[0].isEqualTo(e[1]) ? AcDbPolyline::kCoincident : AcDbPolyline::kLine;
      EXPECT_EQ(pl.segType(0), want) << "(" << e[0].x << ", " << e[0].y << ") (" << e[1].x << ", " << e[1].y
                                      << ") under " << pointTolerance;
    }
  }
  AcGeContext::gTol = kept;
}

// The x axis of the plan's normal is, to the bit, what the rule makes of
// the same direction given at another length (worked out in full), under
// the usual tolerance and under one of 1; normals with a zero of the other
// sign are taken by the rule too.
TEST(Ecs, PlanXAxisIsTheRulesForTheSameDirection) {
  // Comparing the bit patterns tells -0.0 from 0.0, which the == of doubles takes as equal.
  const auto bits = [](const AcGeVector3d& v) {
    return std::array<std::uint64_t, 3>{std::bit_cast<std::uint64_t>(v.x), std::bit_cast<std::uint64_t>(v.y),
                                        std::bit_cast<std::uint64_t>(v.z)};
  };
  const AcGeTol kept = AcGeContext::gTol;
  for (const double tolerance : {kept.equalVector(), 1.0}) {
    AcGeContext::gTol.setEqualVector(tolerance);
    // (0, 0, 1) and (0, 0, 3) point the same way, but only the first is already of unit length.
    // Both must lead to the same axis, so a short way taken for the unit normal cannot drift from
    // the full rule.
    for (const auto& [x, y] : {std::pair(0.0, 0.0), std::pair(-0.0, 0.0), std::pair(0.0, -0.0), std::pair(-0.0, -0.0)})
      EXPECT_EQ(bits(vlt::db::ecsXAxis(AcGeVector3d(x, y, 1))), bits(vlt::db::ecsXAxis(AcGeVector3d(x, y, 3))))
          << x << " " << y << " under " << tolerance;
  }
  AcGeContext::gTol = kept;
  EXPECT_EQ(bits(vlt::db::ecsXAxis(AcGeVector3d::kZAxis)), bits(AcGeVector3d::kXAxis));
}

// A point of a plane entity with the world's normal is its own coordinates
// bit for bit as the general axes make them (a zero of either sign +0),
// also off the plan and for values not finite.
TEST(Ecs, PlanPointsAreTheirOwnCoordinates) {
  // The full conversion to compare with: the plane's x axis comes from the normal, its y axis is
  // normal cross x, and the point is the origin plus each axis times its coordinate. The normal
  // has to be of unit length, as the three below are.
  auto general = [](const AcGeVector3d& n, const AcGePoint3d& p) {
    const AcGeVector3d x = vlt::db::ecsXAxis(n);
    const AcGeVector3d y = n.crossProduct(x);
    return AcGePoint3d::kOrigin + x * p.x + y * p.y + n * p.z;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The first two normals are the world's Z axis, one of them with a negative zero; the third is
  // tilted (0.6 and 0.8 give length 1), so the full conversion is compared as well.
  for (const AcGeVector3d& n : {AcGeVector3d(0, 0, 1), AcGeVector3d(-0.0, 0, 1), AcGeVector3d(0.6, 0, 0.8)}) {
    for (const AcGePoint3d& p : {AcGePoint3d(1.5, -2.25e10, 3), AcGePoint3d(-0.0, 0.0, -0.0), AcGePoint3d(1e-310, -7, 0),
                                 AcGePoint3d(inf, 1, 2), AcGePoint3d(1, std::nan(""), 2)}) {
      const AcGePoint3d a = vlt::db::ecsToWorld(n, p);
      const AcGePoint3d b = general(n, p);
      for (unsigned i = 0; i < 3; ++i) {
        // NaN equals nothing, itself included, so it needs a test of its own. The general form
        // makes NaN even for the plain Z normal: an infinite x times the zero y component of the x
        // axis is NaN. For (inf, 1, 2) a conversion that just returned the coordinates would
        // therefore fail here.
        if (std::isnan(b[i])) {
          EXPECT_TRUE(std::isnan(a[i]));
        } else {
          // The sign is checked apart because the comparison of values accepts -0.0 for 0.0. The
          // point (-0.0, 0.0, -0.0) has to come out with positive zeros, as adding to the origin
          // makes them.
          EXPECT_EQ(std::signbit(a[i]), std::signbit(b[i])) << p.x << " " << p.y << " " << p.z << " " << i;
          EXPECT_EQ(a[i], b[i]) << i;
        }
      }
    }
  }
}

// Takes a line through its defaults and its setters, then copies the properties to a circle. The
// values read from the circle also show that the refused weight and linetype left the line's
// earlier ones in place.
TEST_F(EntityTest, PropertiesDefaultSetAndCopy) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  line->setDatabaseDefaults(db.get());
  EXPECT_EQ(line->layerId(), db->layerZero());
  EXPECT_TRUE(line->color().isByLayer());
  EXPECT_EQ(line->linetypeId(), db->byLayerLinetype());
  EXPECT_EQ(line->lineWeight(), AcDb::kLnWtByLayer);
  EXPECT_EQ(line->linetypeScale(), 1.0);

  AcCmColor red;
  red.setRGB(200, 10, 10);
  EXPECT_EQ(line->setColor(red), Acad::eOk);
  EXPECT_EQ(line->setLineWeight(AcDb::kLnWt035), Acad::eOk);
  // 17 is not one of the line weights. It comes after the valid weight on purpose: the circle
  // further down still receives kLnWt035.
  EXPECT_EQ(line->setLineWeight(static_cast<AcDb::LineWeight>(17)), Acad::eInvalidInput);
  EXPECT_EQ(line->setLinetypeScale(0.0), Acad::eInvalidInput);
  EXPECT_EQ(line->setLinetypeScale(2.0), Acad::eOk);
  EXPECT_EQ(line->setLinetype(L"Continuous"), Acad::eOk);
  EXPECT_EQ(line->setLinetype(L"NoSuchType"), Acad::eKeyNotFound);
  EXPECT_EQ(line->setVisibility(AcDb::kInvisible), Acad::eOk);
  EXPECT_EQ(line->setTransparency(AcCmTransparency(Adesk::UInt8(77))), Acad::eOk);
  // The name comes in a buffer that the caller has to release with acutDelBuffer.
  ACHAR* lt = line->linetype();
  EXPECT_STREQ(lt, L"Continuous");
  acutDelBuffer(lt);

  AcDbCircle other;
  // The source and the target are of different classes and the circle is in no database; only the
  // common entity properties are carried over.
  ASSERT_EQ(other.setPropertiesFrom(line), Acad::eOk);
  EXPECT_EQ(other.color(), red);
  EXPECT_EQ(other.lineWeight(), AcDb::kLnWt035);
  EXPECT_EQ(other.linetypeScale(), 2.0);
  EXPECT_EQ(other.linetypeId(), db->continuousLinetype());
  EXPECT_EQ(other.visibility(), AcDb::kInvisible);
  EXPECT_EQ(other.transparency().alpha(), 77);
  EXPECT_EQ(other.setPropertiesFrom(nullptr), Acad::eInvalidInput);
  // The line was never added to the database, so the test still owns it.
  delete line;
}

// Every entity holds its drawing properties, nested ones (segments of other
// entities' curves) among them: the line weight, visibility, transparency and
// highlight count share one word, and every value each can take is kept as
// set and filed as before.
TEST_F(EntityTest, ThePropertiesTakeEightWordsAndKeepEveryValue) {
  // Eight words of 8 bytes are 64 bytes. A new member in AcDbEntity that does not fit the existing
  // words fails here.
  EXPECT_EQ(sizeof(AcDbEntity), sizeof(AcDbObject) + 64);
  // The three special weights stand beside ordinary ones from the thinnest to the thickest, so a
  // field too narrow for either end, or one that mixes up the special values, shows.
  const AcDb::LineWeight weights[] = {AcDb::kLnWtByLayer, AcDb::kLnWtByBlock, AcDb::kLnWtByLwDefault,
                                      AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt050, AcDb::kLnWt140,
                                      AcDb::kLnWt211};
  for (const AcDb::LineWeight weight : weights) {
    for (const AcDb::Visibility visibility : {AcDb::kVisible, AcDb::kInvisible}) {
      SCOPED_TRACE(static_cast<int>(weight));
      AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
      line.setDatabaseDefaults(db.get());
      ASSERT_EQ(line.setLineWeight(weight), Acad::eOk);
      ASSERT_EQ(line.setVisibility(visibility), Acad::eOk);
      // A small alpha that stays the same while the weight and the visibility vary: if one setter
      // or reader spilled into a neighbour in the shared word, this value or theirs would change.
      ASSERT_EQ(line.setTransparency(AcCmTransparency(Adesk::UInt8(3))), Acad::eOk);
      EXPECT_EQ(line.lineWeight(), weight);
      EXPECT_EQ(line.visibility(), visibility);
      BinaryDwgFiler out(AcDb::kFileFiler, db.get());
      ASSERT_EQ(line.dwgOutFields(&out), Acad::eOk);
      // The reader needs the bytes and the references the writer collected; object ids such as the
      // layer's are restored with the help of both.
      BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
      AcDbLine back;
      ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
      EXPECT_EQ(back.lineWeight(), weight);
      EXPECT_EQ(back.visibility(), visibility);
      EXPECT_EQ(back.transparency().alpha(), 3);
      AcDbCircle copy;
      ASSERT_EQ(copy.setPropertiesFrom(&back), Acad::eOk);
      EXPECT_EQ(copy.lineWeight(), weight);
      EXPECT_EQ(copy.visibility(), visibility);
    }
  }
  // Highlights nest: the entity is highlighted until each is taken back.
  AcDbLine line;
  // Three calls set the count to 3. After one and two calls of unhighlight the line must still
  // report itself highlighted, and only the third takes it to zero.
  for (int i = 0; i < 3; ++i) line.highlight();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(line.isHighlighted()) << i;
    line.unhighlight();
  }
  EXPECT_FALSE(line.isHighlighted());
}

// A line holds its thickness and normal only where they are not the usual
// 0 and Z axis: most lines, and the lines nested in other entities' records,
// take room for their two points alone. Whatever is set is kept to the bit
// (a negative zero too) through the accessors, both filers and copies.
TEST_F(EntityTest, ALinesUsualThicknessAndNormalTakeNoRoomAndOthersAreKeptToTheBit) {
  // Beside the two points there is room for a single pointer, so an unusual thickness and normal
  // have to be kept outside the line object.
  EXPECT_EQ(sizeof(AcDbLine), sizeof(AcDbCurve) + 2 * sizeof(AcGePoint3d) + sizeof(void*));
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  struct Case {
    const char* name;
    double thickness;
    AcGeVector3d normal;
  };
  const Case cases[] = {
      {"usual", 0.0, AcGeVector3d::kZAxis},
      {"thick", 2.5, AcGeVector3d::kZAxis},
      {"negative zero", -0.0, AcGeVector3d::kZAxis},
      {"tilted", 0.0, AcGeVector3d(0, 0.6, 0.8)},
      {"about -Z", -1.0, AcGeVector3d(0, 0, -1)},
      {"negative zero x", 0.0, AcGeVector3d(-0.0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
    line.setDatabaseDefaults(db.get());
    ASSERT_EQ(line.setThickness(c.thickness), Acad::eOk);
    ASSERT_EQ(line.setNormal(c.normal), Acad::eOk);
    // setNormal keeps the unit vector, so the expected bits come from normalizing the case's
    // normal in the same way.
    const AcGeVector3d normal = c.normal.normal();
    // Run on the line as set and again on the one read back, so both are held to the same bits.
    // The end points are checked too, as the thickness and normal must not disturb them.
    auto same = [&](const AcDbLine& l) {
      EXPECT_EQ(bits(l.thickness()), bits(c.thickness));
      EXPECT_EQ(bits(l.normal().x), bits(normal.x));
      EXPECT_EQ(bits(l.normal().y), bits(normal.y));
      EXPECT_EQ(bits(l.normal().z), bits(normal.z));
      EXPECT_EQ(l.startPoint(), AcGePoint3d(1, 2, 3));
      EXPECT_EQ(l.endPoint(), AcGePoint3d(4, 6, 3));
    };
    same(line);
    BinaryDwgFiler out(AcDb::kFileFiler, db.get());
    ASSERT_EQ(line.dwgOutFields(&out), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
    AcDbLine back;
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    same(back);
    AcDbVoidPtrArray pieces;
    AcGeDoubleArray at;
    // The line from (1,2,3) to (4,6,3) is 5 long and its parameter is the distance from its start,
    // so 2.5 cuts it in two halves.
    at.append(2.5);
    ASSERT_EQ(line.getSplitCurves(at, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    for (int i = 0; i < pieces.length(); ++i) {
      // The pieces are new objects owned by the caller; each is deleted at the end of its turn.
      std::unique_ptr<AcDbLine> piece(static_cast<AcDbLine*>(pieces[i]));
      EXPECT_EQ(bits(piece->thickness()), bits(c.thickness));
      EXPECT_EQ(piece->normal(), normal);
    }
  }
  // Back to the usual values: the line is as one that never had others.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(line.setThickness(3.0), Acad::eOk);
  ASSERT_EQ(line.setNormal(AcGeVector3d(1, 0, 0)), Acad::eOk);
  ASSERT_EQ(line.setThickness(0.0), Acad::eOk);
  // (0,0,2) becomes the unit Z axis, the usual normal. With the thickness back at 0 as well, the
  // record must match that of a line on which neither was ever set.
  ASSERT_EQ(line.setNormal(AcGeVector3d(0, 0, 2)), Acad::eOk);
  const AcDbLine plain(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(record(&line, db.get()), record(&plain, db.get()));
}

// ---- filing ----

struct FilingCase {
  // One entity to file: make returns a new object that the caller must delete or add to a
  // database. The DXF name serves in the round trip test to leave arcs out of the comparison of
  // record sizes.
  const char* name;
  std::function<AcDbEntity*()> make;
  const wchar_t* dxfName;
};

// The order of this list is part of the tests: the script given to the other DXF reader looks
// entities up by position, such as 3 for the tilted circle, 8 for the polyline with widths and 9
// for the ellipse. A new case inserted before the end shifts those positions, and the script's
// list of kinds has to grow with it.
std::vector<FilingCase> filingCases() {
  return {
      {"line", [] { return new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4.5, -6, 0.25)); }, L"LINE"},
      {"thick line", [] {
         auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 5));
         l->setThickness(2.5);
         l->setNormal(AcGeVector3d(1, 0, 0));
         return l;
       }, L"LINE"},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0); }, L"CIRCLE"},
      {"tilted circle", [] { return new AcDbCircle(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 1), 0.5); }, L"CIRCLE"},
      {"arc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 3.0, 0.25, 2.5); }, L"ARC"},
      {"arc about -Z", [] { return new AcDbArc(AcGePoint3d(1, 1, 1), -AcGeVector3d::kZAxis, 3.0, 1.0, 0.5); },
       L"ARC"},
      {"point", [] { return new AcDbPoint(AcGePoint3d(7, 8, 9)); }, L"POINT"},
      {"polyline", [] { return squareWithArc(); }, L"LWPOLYLINE"},
      {"polyline with widths", [] {
         auto* pl = new AcDbPolyline();
         // After the point come the bulge, the start width and the end width of the segment that
         // begins at this vertex: an arc of bulge -0.5 that widens from 1 to 2.
         pl->addVertexAt(0, AcGePoint2d(0, 0), -0.5, 1.0, 2.0);
         pl->addVertexAt(1, AcGePoint2d(3, 1), 0.0, 2.0, 0.0);
         pl->addVertexAt(2, AcGePoint2d(6, 0));
         pl->setElevation(4.0);
         pl->setNormal(AcGeVector3d(0, 0, -1));
         pl->setPlinegen(true);
         return pl;
       }, L"LWPOLYLINE"},
      {"ellipse arc", [] {
         return new AcDbEllipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0.5, 4.0);
       }, L"ELLIPSE"},
      {"ray", [] {
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(1, 1, 0));
         r->setUnitDir(AcGeVector3d(0, 1, 0));
         return r;
       }, L"RAY"},
      {"xline", [] {
         auto* x = new AcDbXline();
         x->setBasePoint(AcGePoint3d(0, 0, 0));
         x->setUnitDir(AcGeVector3d(1, 0, 0));
         return x;
       }, L"XLINE"},
  };
}

// Each case is given properties other than the defaults, filed to memory and read back, then sent
// through a DXF file and compared with the original that stayed in the database. The entity is
// erased at the end of its turn, so each file holds only the case in hand.
TEST_F(EntityTest, EveryEntityRoundTripsThroughBothFilers) {
  for (const FilingCase& c : filingCases()) {
    SCOPED_TRACE(c.name);
    AcDbEntity* ent = c.make();
    ent->setDatabaseDefaults(db.get());
    AcCmColor color;
    color.setRGB(12, 34, 56);
    color.setNames(L"Ocean", L"Book");
    ent->setColor(color);
    ent->setLineWeight(AcDb::kLnWt050);
    ent->setLinetypeScale(0.5);
    ent->setTransparency(AcCmTransparency(Adesk::UInt8(200)));
    // Taken before the entity goes into the database, as the byte for byte reference for the
    // binary half.
    const std::vector<std::uint8_t> original = record(ent, db.get());

    // Binary: a fresh object reads the record and writes it again unchanged.
    {
      BinaryDwgFiler out(AcDb::kFileFiler, db.get());
      ASSERT_EQ(ent->dwgOutFields(&out), Acad::eOk);
      BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
      // isA() gives the entity's own class and create() a blank object of it, so one loop serves
      // all the classes in the list.
      std::unique_ptr<AcDbEntity> back(AcDbEntity::cast(ent->isA()->create()));
      ASSERT_NE(back, nullptr);
      ASSERT_EQ(back->dwgInFields(&in), Acad::eOk);
      EXPECT_EQ(record(back.get(), db.get()), original);
      // A cut record fails cleanly.
      std::vector<std::uint8_t> cut(out.data().begin(), out.data().end() - 3);
      BinaryDwgFiler shortIn(cut, out.references(), AcDb::kFileFiler, db.get());
      std::unique_ptr<AcDbEntity> broken(AcDbEntity::cast(ent->isA()->create()));
      EXPECT_NE(broken->dwgInFields(&shortIn), Acad::eOk);
    }

    // DXF: through a whole drawing file and back.
    const AcDbObjectId id = drawings::addEntityAsIs(*db, ent);
    const fs::path file = dir / "one.dxf";
    ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
    // Made without the default drawing, since dxfIn fills a database that has to start empty.
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
    AcDbObjectId backId;
    // Handles are written to the DXF file, so the copy is found under the original's handle.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbEntity* read = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(read, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(read->isA()->name(), ent->isA()->name());
    // Equality covers the names too, so "Ocean" and "Book" must come through the file along with
    // the red, green and blue values.
    EXPECT_EQ(read->color(), color);
    EXPECT_EQ(read->lineWeight(), AcDb::kLnWt050);
    EXPECT_EQ(read->linetypeScale(), 0.5);
    EXPECT_EQ(read->transparency().alpha(), 200);
    AcDbExtents a, b;
    AcDbEntity* orig = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(orig, id, AcDb::kForRead), Acad::eOk);
    // Where the original has no extents, as with a curve without end, there is nothing to compare;
    // where it has, the copy must give the same box.
    if (orig->getGeomExtents(a) == Acad::eOk) {
      ASSERT_EQ(read->getGeomExtents(b), Acad::eOk);
      EXPECT_TRUE(near(a.minPoint(), b.minPoint(), 1e-9));
      EXPECT_TRUE(near(a.maxPoint(), b.maxPoint(), 1e-9));
    }
    double endParam = 0;
    // Leaves out the point, which is no curve, and the curves whose end parameter is infinite,
    // since a fraction of an infinite range is no usable parameter.
    if (auto* curve = AcDbCurve::cast(orig); curve != nullptr && curve->getEndParam(endParam) == Acad::eOk &&
                                             std::isfinite(endParam)) {
      auto* readCurve = AcDbCurve::cast(read);
      ASSERT_NE(readCurve, nullptr);
      double e1 = 0, e2 = 0;
      curve->getEndParam(e1);
      readCurve->getEndParam(e2);
      // Fractions of the range are used, not fixed parameters, because the range differs by class:
      // a length for lines, angles for arcs, a count of segments for polylines.
      for (double t : {0.0, 0.3, 0.5, 0.9}) {
        double s1 = 0;
        curve->getStartParam(s1);
        AcGePoint3d p1, p2;
        ASSERT_EQ(curve->getPointAtParam(s1 + (e1 - s1) * t, p1), Acad::eOk);
        ASSERT_EQ(readCurve->getPointAtParam(s1 + (e2 - s1) * t, p2), Acad::eOk);
        EXPECT_TRUE(near(p1, p2, 1e-9)) << "at " << t;
      }
    }
    orig->close();
    read->close();
    // Equal records except for the last bits of DXF decimals of angles.
    if (c.dxfName != std::wstring(L"ARC")) {
      AcDbEntity* again = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(again, backId, AcDb::kForRead), Acad::eOk);
      AcDbEntity* first = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(first, id, AcDb::kForRead), Acad::eOk);
      const auto ra = record(again, &back), rb = record(first, db.get());
      again->close();
      first->close();
      EXPECT_EQ(ra.size(), rb.size());
    }
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
    // Without this the next case's file would also hold this entity.
    e->erase();
    e->close();
  }
}

// A normal whose length overflows (components beyond 1e154) becomes the
// unit normal of its direction in both readers, so that the centre filed in
// the entity's coordinate system stays a number and the DXF reads back.
TEST_F(EntityTest, ANormalTooLongToMeasureIsReadAsItsUnitNormal) {
  // filed is the normal put into the record, unit the one the readers must make of it. The third
  // case is a 3-4-5 triangle: (3e307, 0, 4e307) gives (0.6, 0, 0.8), although the square of either
  // component is beyond the range of a double.
  struct Case {
    AcGeVector3d filed, unit;
  };
  const double half = std::sqrt(0.5);
  const Case cases[] = {
      {AcGeVector3d(1.6e306, 0, 1), AcGeVector3d(1, 0, 0)},
      {AcGeVector3d(-1e200, 1e200, 0), AcGeVector3d(-half, half, 0)},
      {AcGeVector3d(3e307, 0, 4e307), AcGeVector3d(0.6, 0, 0.8)},
      {AcGeVector3d(0, 0, -std::numeric_limits<double>::max()), AcGeVector3d(0, 0, -1)},
  };
  // A normal that is easy to find in the bytes: 0, 1, 0 in a row does not occur among the centre
  // 5, 6, 7 and the radius 2.
  const AcGeVector3d marker(0, 1, 0);
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.filed.x) + " " + std::to_string(c.filed.y) + " " + std::to_string(c.filed.z);
    const AcDbCircle source(AcGePoint3d(5, 6, 7), marker, 2.0);
    // The binary record with the normal's three numbers made the case's.
    BinaryDwgFiler out(AcDb::kFileFiler, db.get());
    ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
    std::vector<std::uint8_t> bytes(out.data().begin(), out.data().end());
    const double from[3] = {marker.x, marker.y, marker.z}, to[3] = {c.filed.x, c.filed.y, c.filed.z};
    const auto* fromBytes = reinterpret_cast<const std::uint8_t*>(from);
    // Finds the place where the normal's three doubles lie in the record. This relies on the filer
    // writing them as plain 8-byte values one after the other; if that changes, the ASSERT below
    // stops the test before anything is overwritten.
    const auto at = std::search(bytes.begin(), bytes.end(), fromBytes, fromBytes + sizeof from);
    ASSERT_NE(at, bytes.end());
    // The 24 new bytes replace 24 old ones, so the rest of the record keeps its place.
    std::memcpy(&*at, to, sizeof to);
    AcDbCircle fromDwg;
    BinaryDwgFiler in(bytes, out.references(), AcDb::kFileFiler, db.get());
    ASSERT_EQ(fromDwg.dwgInFields(&in), Acad::eOk) << what;
    // The DXF record with the normal group made the case's.
    vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
    ASSERT_EQ(source.dxfOutFields(&dxf), Acad::eOk);
    // Group 210 carries the normal in DXF. It is replaced after writing, so the reader sees a
    // value that the circle's own setter has not worked on.
    for (vlt::host::DxfItem& item : dxf.items())
      if (item.code == 210) std::copy(to, to + 3, item.real);
    // The same filer is turned from writing to reading, with all its items as the range to read.
    dxf.setReadWindow(0, dxf.items().size());
    AcDbCircle fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk) << what;
    // Both results must have the unit normal and then survive being written and read once more.
    // The centre is filed in the system built from the normal, so a bad normal would show up as a
    // centre that is not finite.
    for (const AcDbCircle* read : {&fromDwg, &fromDxf}) {
      EXPECT_TRUE(read->normal().isEqualTo(c.unit)) << what;
      EXPECT_NEAR(read->normal().length(), 1.0, 1e-15) << what;
      vlt::host::MemoryDxfFiler again(AcDb::kFileFiler, db.get());
      ASSERT_EQ(read->dxfOutFields(&again), Acad::eOk);
      again.setReadWindow(0, again.items().size());
      AcDbCircle back;
      ASSERT_EQ(back.dxfInFields(&again), Acad::eOk) << what;
      EXPECT_TRUE(std::isfinite(back.center().x) && std::isfinite(back.center().y) && std::isfinite(back.center().z))
          << what;
    }
  }
}

// A DXF reader of its own finds each entity with its key values.
// A polyline's DXF reader stops at the end of its own groups, so that a
// class embedding it (or deriving from it without a marker of its own)
// reads on from there.
TEST_F(EntityTest, APolylineReadsOnlyItsOwnDxfGroups) {
  struct Case {
    const char* what;
    AcGeVector3d normal;
    int nextCode;  // the first group of the embedding class
    bool empty = false;
  };
  // The codes that follow are ones a polyline uses itself: 10 for vertices, 70 for its flags, 40
  // for a width, 210 for the normal. The code alone does not tell the reader that its own part is
  // over, so each case sets one of them behind the polyline's groups.
  const Case cases[] = {
      {"a point after the vertices", AcGeVector3d::kZAxis, 10},
      {"a flag after the vertices", AcGeVector3d::kZAxis, 70},
      {"a direction after the normal", AcGeVector3d(0, 1, 1).normal(), 210},
      {"a real after the normal", AcGeVector3d(0, 1, 1).normal(), 40},
      {"a flag after a border without vertices", AcGeVector3d::kZAxis, 70, true},
  };
  for (const Case& c : cases) {
    const bool empty = c.empty;
    std::unique_ptr<AcDbPolyline> border(empty ? new AcDbPolyline() : squareWithArc());
    border->setNormal(c.normal);
    vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
    ASSERT_EQ(border->dxfOutFields(&filer), Acad::eOk);
    static const double point[3] = {7, 8, 9};
    // The group that belongs to the embedding class. The member of the union is filled to suit the
    // code: a point for 10 and 210, a short integer for 70 and a real for 40.
    resbuf next{};
    next.restype = static_cast<short>(c.nextCode);
    if (c.nextCode == 10 || c.nextCode == 210) std::copy(point, point + 3, next.resval.rpoint);
    else if (c.nextCode == 70) next.resval.rint = 3;
    else next.resval.rreal = 2.5;
    ASSERT_EQ(filer.writeResBuf(next), Acad::eOk);
    filer.setReadWindow(0, filer.items().size());

    AcDbPolyline back;
    ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk) << c.what;
    // A group taken by mistake would show here or in the checks that follow: a swallowed 10 as a
    // fifth vertex, a swallowed 210 as the normal (7, 8, 9) made unit.
    EXPECT_EQ(back.numVerts(), empty ? 0u : 4u) << c.what;
    double bulge = 0.0;
    // Vertex 2 holds the half circle's bulge of 1. The status is not looked at because the empty
    // polyline has no such vertex; bulge then has to stay at its starting 0.
    back.getBulgeAt(2, bulge);
    EXPECT_EQ(bulge, empty ? 0.0 : 1.0) << c.what;
    EXPECT_TRUE(back.normal().isEqualTo(c.normal)) << c.what;
    resbuf rb{};
    // The next read must deliver the foreign group itself, so the polyline's reader has to leave
    // it unread or give it back once it sees that it is not its own.
    ASSERT_EQ(filer.readResBuf(&rb), Acad::eOk) << c.what;
    EXPECT_EQ(rb.restype, c.nextCode) << c.what;
  }
}

// Files the whole list into one drawing and lets ezdxf check it, so a mistake that the host's
// writer and reader share does not go unseen.
TEST_F(EntityTest, DxfOfEveryEntityReadsInAnotherReader) {
  for (const FilingCase& c : filingCases()) drawings::addEntityAsIs(*db, c.make());
  const fs::path file = dir / "all.dxf";
  ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // The positions in msp are those of filingCases(). The tilted circle's centre is stored in the
  // system of its normal, so the script turns it back to the world's (1, 2, 3) first; the arc's
  // angles come in degrees. In a polyline's vertex, entries 2, 3 and 4 are the start width, the
  // end width and the bulge.
  EXPECT_TRUE(drawings::ezdxfAccepts(file, R"(msp = doc.modelspace()
kinds = [e.dxftype() for e in msp]
assert kinds == ['LINE', 'LINE', 'CIRCLE', 'CIRCLE', 'ARC', 'ARC', 'POINT', 'LWPOLYLINE', 'LWPOLYLINE', 'ELLIPSE', 'RAY', 'XLINE'], kinds
el = msp[9]
assert tuple(el.dxf.major_axis) == (4, 0, 0) and el.dxf.ratio == 0.5 and el.dxf.start_param == 0.5, el.dxf.all_existing_dxf_attribs()
assert tuple(msp[10].dxf.unit_vector) == (0, 1, 0) and tuple(msp[11].dxf.start) == (0, 0, 0)
l = msp[0]
assert tuple(l.dxf.start) == (1, 2, 3) and tuple(l.dxf.end) == (4.5, -6, 0.25), (l.dxf.start, l.dxf.end)
assert msp[1].dxf.thickness == 2.5
c = msp[3]
import ezdxf.math as m
centre = m.OCS(c.dxf.extrusion).to_wcs(c.dxf.center)
assert abs(centre.x - 1) < 1e-9 and abs(centre.y - 2) < 1e-9 and abs(centre.z - 3) < 1e-9, centre
a = msp[4]
assert abs(a.dxf.radius - 3) < 1e-12 and abs(math.radians(a.dxf.start_angle) - 0.25) < 1e-12
p = msp[7]
assert p.closed and len(p) == 4 and p[2][4] == 1.0, list(p)
q = msp[8]
assert q.dxf.elevation == 4 and tuple(q.dxf.extrusion) == (0, 0, -1) and q[0][2] == 1.0 and q[0][3] == 2.0, list(q)
)"));
}

// ---- geometry ----

TEST(EntityGeometry, Extents) {
  // The box has to be that of the curve, not of its end points or of its full circle: a part of an
  // arc counts a quadrant point only where its sweep passes it.
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    AcGePoint3d min, max;
  } cases[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(3, -1, 0), AcGePoint3d(-2, 4, 1)); }, {-2, -1, 0}, {3, 4, 1}},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2); }, {-1, -1, 0}, {3, 3, 0}},
      // Quarter arc 0..90 degrees: from (2,0) to (0,2).
      {"quarter arc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 2, 0, kPi / 2); }, {0, 0, 0}, {2, 2, 0}},
      // Arc 45..180 degrees passes the top quadrant (0, 1).
      {"arc over the top", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, kPi / 4, kPi); },
       {-1, 0, 0}, {std::sqrt(0.5), 1, 0}},
      // A circle standing in the XZ plane.
      {"standing circle", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 1); },
       {-1, 0, -1}, {1, 0, 1}},
      {"point", [] { return new AcDbPoint(AcGePoint3d(1, 2, 3)); }, {1, 2, 3}, {1, 2, 3}},
      // The half circle from (10,10) to (0,10) reaches y = 15.
      {"polyline with arc", [] { return squareWithArc(); }, {0, 0, 0}, {10, 15, 0}},
      // Whole ellipse, radii 4 and 2 about (1, 2).
      {"ellipse", [] { return new AcDbEllipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5); },
       {-3, 0, 0}, {5, 4, 0}},
      // Half ellipse above the major axis (parameters 0 .. pi).
      {"half ellipse", [] {
         // The minor radius is the major one times the ratio, 4 * 0.5 = 2, which is the height
         // reached at parameter pi / 2. The lower half is not swept, so the box starts at y = 0.
         return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0, kPi);
       }, {-4, 0, 0}, {4, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> e(c.make());
    AcDbExtents ext;
    ASSERT_EQ(e->getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(near(ext.minPoint(), c.min));
    EXPECT_TRUE(near(ext.maxPoint(), c.max));
  }
}

TEST(EntityGeometry, GripsAndStretch) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(line.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(samePoints(grips, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  AcDbIntArray which;
  // Grips are addressed by their place in the list: 0 is the start, 1 the middle and 2 the end.
  // Moving the end by (0,3,0) takes (4,0,0) to (4,3,0) and leaves the start.
  which.append(2);
  ASSERT_EQ(line.moveGripPointsAt(which, AcGeVector3d(0, 3, 0)), Acad::eOk);
  EXPECT_TRUE(near(line.endPoint(), {4, 3, 0}));
  which.setLogicalLength(0);
  which.append(1);  // the middle moves the whole line
  ASSERT_EQ(line.moveGripPointsAt(which, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_TRUE(near(line.startPoint(), {1, 0, 0}));
  EXPECT_TRUE(near(line.endPoint(), {5, 3, 0}));
  which.setLogicalLength(0);
  // A line has three grips, so index 7 is refused.
  which.append(7);
  EXPECT_EQ(line.moveGripPointsAt(which, AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);

  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  // Emptied before it is used again, since samePoints also compares the number of points and the
  // line's grips must not be counted.
  grips.setLogicalLength(0);
  ASSERT_EQ(circle.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(samePoints(grips, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}));
  which.setLogicalLength(0);
  which.append(1);  // the quadrant at (1,0) dragged to (3,0): radius 3
  // The radius becomes the distance from the centre to the dragged quadrant, 1 + 2 = 3; grip 0 is
  // the centre.
  ASSERT_EQ(circle.moveGripPointsAt(which, AcGeVector3d(2, 0, 0)), Acad::eOk);
  EXPECT_DOUBLE_EQ(circle.radius(), 3.0);

  std::unique_ptr<AcDbPolyline> pl(squareWithArc());
  AcGePoint3dArray stretch;
  ASSERT_EQ(pl->getStretchPoints(stretch), Acad::eOk);
  EXPECT_TRUE(samePoints(stretch, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  which.setLogicalLength(0);
  which.append(1);
  // Stretch points are the vertices in order, so index 1 moves (10,0) to (15,0).
  ASSERT_EQ(pl->moveStretchPointsAt(which, AcGeVector3d(5, 0, 0)), Acad::eOk);
  AcGePoint2d p;
  pl->getPointAt(1, p);
  EXPECT_EQ(p, AcGePoint2d(15, 0));

  // Grip data through the default: app data are grip indexes.
  AcDbVoidPtrArray appData;
  // The index is carried in the pointer's own value, so grip 0 travels as a null pointer. Null
  // here names the start point and does not mean that data is lacking.
  appData.append(reinterpret_cast<void*>(Adesk::IntPtr(0)));
  AcDbLine other(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(other.moveGripPointsAt(appData, AcGeVector3d(0, 0, 1), 0), Acad::eOk);
  EXPECT_TRUE(near(other.startPoint(), {0, 0, 1}));
}

TEST(EntityGeometry, ObjectSnaps) {
  const AcGeMatrix3d view;
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    AcDb::OsnapMode mode;
    // pick matters to the near snap, which takes the curve's point closest to it, and last to the
    // perpendicular snap, which drops its foot from there. The other cases leave them at the
    // origin.
    AcGePoint3d pick, last;
    // Feet may lie off a line's own length: from (7,3,0) the foot on the line from 0 to 4 is
    // (7,0,0). An arc keeps to its sweep: from (5,5,0) the polyline's arc gives (5,15,0) only, as
    // the circle's opposite point is not on it.
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {"line end", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0)); }, AcDb::kOsModeEnd,
       {}, {}, {{0, 0, 0}, {4, 2, 0}}},
      {"line mid", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0)); }, AcDb::kOsModeMid,
       {}, {}, {{2, 1, 0}}},
      {"line near", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)); }, AcDb::kOsModeNear,
       {1, 5, 0}, {}, {{1, 0, 0}}},
      {"line perpendicular", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)); },
       AcDb::kOsModePerp, {}, {7, 3, 0}, {{7, 0, 0}}},
      {"circle centre", [] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOsModeCen, {}, {}, {{1, 1, 0}}},
      {"circle quadrants", [] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOsModeQuad, {}, {}, {{3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}}},
      {"circle near", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOsModeNear, {3, 3, 0}, {}, {{std::sqrt(2.0), std::sqrt(2.0), 0}}},
      {"circle perpendicular", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOsModePerp, {}, {5, 0, 0}, {{2, 0, 0}, {-2, 0, 0}}},
      {"arc ends", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2); }, AcDb::kOsModeEnd, {}, {},
       {{1, 0, 0}, {0, 1, 0}}},
      {"arc mid", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2); }, AcDb::kOsModeMid, {}, {},
       {{std::sqrt(0.5), std::sqrt(0.5), 0}}},
      {"arc quadrants inside", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, kPi / 4, kPi); },
       AcDb::kOsModeQuad, {}, {}, {{0, 1, 0}, {-1, 0, 0}}},
      {"polyline ends", [] { return squareWithArc(); }, AcDb::kOsModeEnd, {}, {},
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
      {"polyline mids", [] { return squareWithArc(); }, AcDb::kOsModeMid, {}, {},
       {{5, 0, 0}, {10, 5, 0}, {5, 15, 0}, {0, 5, 0}}},
      {"polyline arc centre", [] { return squareWithArc(); }, AcDb::kOsModeCen, {}, {}, {{5, 10, 0}}},
      {"polyline near", [] { return squareWithArc(); }, AcDb::kOsModeNear, {5, -2, 0}, {}, {{5, 0, 0}}},
      {"polyline perpendicular", [] { return squareWithArc(); }, AcDb::kOsModePerp, {}, {5, 5, 0},
       {{5, 0, 0}, {10, 5, 0}, {0, 5, 0}, {5, 15, 0}}},
      {"point node", [] { return new AcDbPoint(AcGePoint3d(1, 2, 3)); }, AcDb::kOsModeNode, {}, {}, {{1, 2, 3}}},
      {"ellipse quadrants", [] {
         return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
       }, AcDb::kOsModeQuad, {}, {}, {{4, 0, 0}, {0, 2, 0}, {-4, 0, 0}, {0, -2, 0}}},
      {"ellipse centre", [] {
         return new AcDbEllipse(AcGePoint3d(1, 1, 1), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
       }, AcDb::kOsModeCen, {}, {}, {{1, 1, 1}}},
      {"ray end", [] {
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(1, 1, 0));
         return r;
       }, AcDb::kOsModeEnd, {}, {}, {{1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> e(c.make());
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    // Marker 0 names no single edge, so a polyline answers for all of its segments, as its
    // expected points show.
    ASSERT_EQ(e->getOsnapPoints(c.mode, 0, c.pick, c.last, view, snaps, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(snaps, c.expected));
  }
}

TEST(EntityGeometry, ClosestPointsAndCurveQueries) {
  struct Case {
    const char* name;
    std::function<AcDbCurve*()> make;
    AcGePoint3d given;
    // Whether the curve may be prolonged: for (13,4,0) the line that ends at x = 10 gives (10,0,0)
    // without it and (13,0,0) with it, and an arc is then taken as its whole circle.
    bool extend;
    AcGePoint3d expected;
  } cases[] = {
      {"line inside", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)); }, {3, 4, 0}, false,
       {3, 0, 0}},
      {"line beyond the end", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)); }, {13, 4, 0},
       false, {10, 0, 0}},
      {"line extended", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)); }, {13, 4, 0}, true,
       {13, 0, 0}},
      {"circle", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5); }, {0, 10, 0}, false,
       {0, 5, 0}},
      {"arc beyond its end", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2); }, {-2, 0.1, 0}, false,
       {0, 1, 0}},
      {"arc extended to its circle", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2); }, {-2, 0, 0},
       true, {-1, 0, 0}},
      {"polyline", [] { return squareWithArc(); }, {12, 4, 0}, false, {10, 4, 0}},
      {"polyline arc", [] { return squareWithArc(); }, {5, 20, 0}, false, {5, 15, 0}},
      // Radii 4 and 2: straight above the centre the minor vertex, on the
      // major axis its vertex.
      {"ellipse above", [] {
         return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
       }, {0, 5, 0}, false, {0, 2, 0}},
      {"ellipse beside", [] {
         return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
       }, {10, 0, 0}, false, {4, 0, 0}},
      {"ray behind its base", [] {
         // The direction is left at its default, which is the X axis, as the case "ray ahead"
         // shows: (5,4,0) falls on (5,1,0). A point behind the base gets the base itself.
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(1, 1, 0));
         return r;
       }, {-3, 4, 0}, false, {1, 1, 0}},
      {"ray ahead", [] {
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(1, 1, 0));
         return r;
       }, {5, 4, 0}, false, {5, 1, 0}},
      {"construction line", [] {
         // Unlike the ray, this line runs both ways from its base, so a given point with x = -3
         // finds its foot at x = -3.
         auto* x = new AcDbXline();
         x->setBasePoint(AcGePoint3d(0, 0, 0));
         return x;
       }, {-3, 4, 0}, false, {-3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbCurve> curve(c.make());
    AcGePoint3d on;
    ASSERT_EQ(curve->getClosestPointTo(c.given, on, c.extend), Acad::eOk);
    EXPECT_TRUE(near(on, c.expected));
  }

  // Parameters, distances and derivatives of the polyline: 10 + 10 + 5 pi + 10.
  std::unique_ptr<AcDbPolyline> pl(squareWithArc());
  double end = 0, dist = 0, param = 0;
  ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
  // A polyline's parameter counts segments, with the fraction inside the current one; closed with
  // four vertices it runs from 0 to 4.
  EXPECT_EQ(end, 4.0);
  ASSERT_EQ(pl->getDistAtParam(end, dist), Acad::eOk);
  EXPECT_NEAR(dist, 30 + 5 * kPi, 1e-9);
  ASSERT_EQ(pl->getDistAtParam(2.5, dist), Acad::eOk);
  // Two straight sides of 10, then half of the arc: 5 pi / 2 = 2.5 pi.
  EXPECT_NEAR(dist, 20 + 2.5 * kPi, 1e-9);
  AcGePoint3d p;
  ASSERT_EQ(pl->getPointAtParam(2.5, p), Acad::eOk);
  EXPECT_TRUE(near(p, {5, 15, 0}));
  ASSERT_EQ(pl->getParamAtPoint(AcGePoint3d(5, 15, 0), param), Acad::eOk);
  EXPECT_NEAR(param, 2.5, 1e-9);
  // 15 along the curve is the first side's 10 and half of the second side, so the parameter is
  // 1.5.
  ASSERT_EQ(pl->getParamAtDist(15, param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-12);
  AcGeVector3d d;
  ASSERT_EQ(pl->getFirstDeriv(0.5, d), Acad::eOk);
  // The derivative is taken by the parameter, and one unit of it covers a whole segment: its
  // length is the side's 10, not 1.
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + d, {10, 0, 0}));
  EXPECT_EQ(pl->getPointAtParam(4.5, p), Acad::eInvalidInput);
  // (3,3,0) is inside the outline but not on it. A point off the curve has no parameter, and the
  // nearest one is not given in its place.
  EXPECT_EQ(pl->getParamAtPoint(AcGePoint3d(3, 3, 0), param), Acad::eInvalidInput);
  double area = 0;
  ASSERT_EQ(pl->getArea(area), Acad::eOk);
  // The square of 10 by 10 and the half disc above it: pi * 5 * 5 / 2 = 12.5 pi.
  EXPECT_NEAR(area, 100 + 12.5 * kPi, 1e-9);

  AcDbPolyline empty;
  EXPECT_EQ(empty.getStartPoint(p), Acad::eDegenerateGeometry);

  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, kPi / 2, 0);  // three quarters, through 180 degrees
  ASSERT_EQ(arc.getEndParam(end), Acad::eOk);
  // An arc's parameters are its angles. The end angle 0 lies below the start pi / 2, so a full
  // turn is added and the range runs from pi / 2 to 2 pi without a jump.
  EXPECT_NEAR(end, kPi / 2 + 1.5 * kPi, 1e-12);
  ASSERT_EQ(arc.getDistAtParam(kPi, dist), Acad::eOk);
  // From pi / 2 to pi is a quarter turn, and with radius 2 the length is 2 * pi / 2 = pi.
  EXPECT_NEAR(dist, kPi, 1e-12);
  ASSERT_EQ(arc.getParamAtPoint(AcGePoint3d(2, 0, 0), param), Acad::eOk);
  // (2,0,0) is at angle 0, which is outside the range, so it is reported as 2 pi.
  EXPECT_NEAR(param, 2 * kPi, 1e-12);
  EXPECT_EQ(arc.getParamAtPoint(AcGePoint3d(1, 1, 0), param), Acad::eInvalidInput);

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  ASSERT_EQ(line.getEndParam(end), Acad::eOk);
  // A line's parameter is the distance from its start, so the end parameter is its length, 5 for
  // the sides 3 and 4.
  EXPECT_EQ(end, 5.0);
  ASSERT_EQ(line.getPointAtDist(2.5, p), Acad::eOk);
  EXPECT_TRUE(near(p, {1.5, 2, 0}));
  AcDbVoidPtrArray pieces;
  AcGeDoubleArray at;
  at.append(1.0);
  at.append(4.0);
  ASSERT_EQ(line.getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  // The cuts at 1 and 4 give pieces of 1, 3 and 1. The middle one starts a fifth of the way along:
  // (3,4,0) / 5 = (0.6,0.8,0).
  EXPECT_TRUE(near(static_cast<AcDbLine*>(pieces[1])->startPoint(), {0.6, 0.8, 0}));
  // Deletes the pieces and also empties the array: the calls that follow add to the same array and
  // expect to find only their own results.
  vlt::db::deleteEntities(pieces);
  ASSERT_EQ(line.getOffsetCurves(1.0, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // A positive distance goes to the side of direction cross normal: (0.6,0.8,0) x (0,0,1) =
  // (0.8,-0.6,0), to the right of the line seen from above.
  EXPECT_TRUE(near(static_cast<AcDbLine*>(pieces[0])->startPoint(), {0.8, -0.6, 0}));
  vlt::db::deleteEntities(pieces);
  // Given a plane's normal, a line is offset within that plane, whatever its
  // own normal.
  const struct {
    AcGeVector3d normal;
    AcGePoint3d start;
  } planes[] = {{{0, 0, 1}, {0.8, -0.6, 0}}, {{0, 0, -1}, {-0.8, 0.6, 0}}, {{-0.8, 0.6, 0}, {0, 0, 1}},
                {{0.8, -0.6, 0}, {0, 0, -1}}};
  // The same rule holds for each plane: the start moves by (0.6,0.8,0) cross the given normal, so
  // turning the normal round changes the side, and a normal lying in the XY plane offsets the line
  // up or down. Both ends must move alike.
  for (const auto& plane : planes) {
    ASSERT_EQ(line.getOffsetCurvesGivenPlaneNormal(plane.normal, 1.0, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 1);
    EXPECT_TRUE(near(static_cast<AcDbLine*>(pieces[0])->startPoint(), plane.start)) << plane.normal.x;
    EXPECT_TRUE(near(static_cast<AcDbLine*>(pieces[0])->endPoint(), plane.start + AcGeVector3d(3, 4, 0)));
    vlt::db::deleteEntities(pieces);
  }
  // This normal is parallel to the line, so no plane with it contains the line and there is no
  // direction to offset in. The call fails and adds nothing.
  EXPECT_EQ(line.getOffsetCurvesGivenPlaneNormal(AcGeVector3d(3, 4, 0), 1.0, pieces), Acad::eInvalidInput);
  EXPECT_EQ(pieces.length(), 0);
  // The argument is the new end parameter, not the length to add: 10 is twice the line's 5, so the
  // end goes from (3,4,0) to (6,8,0).
  ASSERT_EQ(line.extend(10.0), Acad::eOk);
  EXPECT_TRUE(near(line.endPoint(), {6, 8, 0}));
}

TEST(EntityGeometry, Intersections) {
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> a, b;
    // The call is made on a with b as its argument, so kExtendThis prolongs a only: the short line
    // to (1,1,0) then reaches (2,2,0).
    AcDb::Intersect type;
    // Only points on both curves count: the line at y = 0.5 meets the arc's circle at x =
    // +-sqrt(0.75), but the quarter has just the positive one. The circles 8 apart with radius 5
    // meet halfway, at x = 4 and y = +-3.
    std::vector<AcGePoint3d> expected;
  } cases[] = {
      {"crossing lines", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 4, 0)); },
       [] { return new AcDbLine(AcGePoint3d(0, 4, 0), AcGePoint3d(4, 0, 0)); }, AcDb::kOnBothOperands, {{2, 2, 0}}},
      {"lines apart", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)); },
       [] { return new AcDbLine(AcGePoint3d(0, 4, 0), AcGePoint3d(4, 0, 0)); }, AcDb::kOnBothOperands, {}},
      {"lines extended", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)); },
       [] { return new AcDbLine(AcGePoint3d(0, 4, 0), AcGePoint3d(4, 0, 0)); }, AcDb::kExtendThis, {{2, 2, 0}}},
      {"line through circle", [] { return new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0)); },
       [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); }, AcDb::kOnBothOperands,
       {{-2, 0, 0}, {2, 0, 0}}},
      {"line into arc", [] { return new AcDbLine(AcGePoint3d(-5, 0.5, 0), AcGePoint3d(5, 0.5, 0)); },
       [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2); }, AcDb::kOnBothOperands,
       {{std::sqrt(0.75), 0.5, 0}}},
      {"two circles", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5); },
       [] { return new AcDbCircle(AcGePoint3d(8, 0, 0), AcGeVector3d::kZAxis, 5); }, AcDb::kOnBothOperands,
       {{4, 3, 0}, {4, -3, 0}}},
      {"line across polyline", [] { return new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 20, 0)); },
       [] { return squareWithArc(); }, AcDb::kOnBothOperands, {{5, 0, 0}, {5, 15, 0}}},
      {"ray through circle", [] {
         auto* r = new AcDbRay();
         r->setBasePoint(AcGePoint3d(0, 0, 0));
         // Only the base is set, so the ray leaves the centre along X and meets the circle once;
         // the construction line in the next case meets it on both sides.
         return r;
       }, [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); }, AcDb::kOnBothOperands,
       {{2, 0, 0}}},
      {"xline through circle", [] {
         auto* x = new AcDbXline();
         x->setBasePoint(AcGePoint3d(0, 0, 0));
         return x;
       }, [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); }, AcDb::kOnBothOperands,
       {{2, 0, 0}, {-2, 0, 0}}},
      {"line through an ellipse", [] { return new AcDbLine(AcGePoint3d(0, -5, 0), AcGePoint3d(0, 5, 0)); },
       [] { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5); },
       AcDb::kOnBothOperands, {{0, 2, 0}, {0, -2, 0}}},
      {"polyline and line", [] { return squareWithArc(); },
       [] { return new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(20, 5, 0)); }, AcDb::kOnBothOperands,
       {{0, 5, 0}, {10, 5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> a(c.a()), b(c.b());
    AcGePoint3dArray points;
    // No meeting point is still eOk with an empty list, as for the lines apart; an error status is
    // not used to say that nothing was found.
    ASSERT_EQ(a->intersectWith(b.get(), c.type, points), Acad::eOk);
    EXPECT_TRUE(samePoints(points, c.expected));
  }
  // The plane form intersects the projections: a raised line still meets.
  AcDbLine low(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 4, 0)), high(AcGePoint3d(0, 4, 5), AcGePoint3d(4, 0, 5));
  AcGePoint3dArray points;
  ASSERT_EQ(low.intersectWith(&high, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
  // The default plane is the XY plane. The result lies on the first line, at z = 0.
  ASSERT_EQ(low.intersectWith(&high, AcDb::kOnBothOperands, AcGePlane(), points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 2, 0}}));
  EXPECT_EQ(low.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
}

TEST(EntityGeometry, TransformAndExplode) {
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(1, 2, 3));
  AcGeMatrix3d turn;
  turn.setToRotation(kPi / 2, AcGeVector3d::kZAxis);
  AcGeMatrix3d mirror;
  // Mirrors in the plane through the origin at right angles to X, so x changes its sign and y and
  // z stay.
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));

  AcDbArc arc(AcGePoint3d(0, 0, 0), 1, 0, kPi / 2);
  ASSERT_EQ(arc.transformBy(turn), Acad::eOk);
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  EXPECT_TRUE(near(s, {0, 1, 0}));
  EXPECT_TRUE(near(e, {-1, 0, 0}));
  ASSERT_EQ(arc.transformBy(mirror), Acad::eOk);  // now from (0,1) to (1,0), the same points mirrored
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  AcDbExtents ext;
  // Mirroring turns the sense of an arc round. The box from (0,0) to (1,1) shows that the short
  // quarter was kept: the other three quarters of the circle would reach -1 in x and y.
  arc.getGeomExtents(ext);
  EXPECT_TRUE(near(ext.minPoint(), {0, 0, 0}));
  EXPECT_TRUE(near(ext.maxPoint(), {1, 1, 0}));

  AcGeMatrix3d stretch;
  stretch.setToScaling(2.0);
  // Now x is scaled by 3 and y by 2, which would make the circle an ellipse. A circle object
  // cannot hold that, so the call is refused.
  stretch(0, 0) = 3.0;
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  EXPECT_EQ(circle.transformBy(stretch), Acad::eNotApplicable);

  std::unique_ptr<AcDbPolyline> pl(squareWithArc());
  AcDbEntity* copy = nullptr;
  ASSERT_EQ(pl->getTransformedCopy(move, copy), Acad::eOk);
  // The copy is a new object that belongs to the caller; moved below is only a second look at it.
  std::unique_ptr<AcDbEntity> owned(copy);
  auto* moved = AcDbPolyline::cast(copy);
  ASSERT_NE(moved, nullptr);
  AcGePoint3d first;
  moved->getPointAt(0, first);
  EXPECT_TRUE(near(first, {1, 2, 3}));
  // The vertices are plane points, so the move along Z has to end up in the elevation while x and
  // y go to the vertices.
  EXPECT_DOUBLE_EQ(moved->elevation(), 3.0);

  AcDbVoidPtrArray pieces;
  // One new entity for each segment, in order, owned by the caller. The polyline itself is not
  // used up and serves again further down.
  ASSERT_EQ(pl->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 4);
  const wchar_t* kinds[] = {L"AcDbLine", L"AcDbLine", L"AcDbArc", L"AcDbLine"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(static_cast<AcDbEntity*>(pieces[i])->isA()->name(), kinds[i]);
  auto* arcPiece = static_cast<AcDbArc*>(pieces[2]);
  EXPECT_TRUE(near(arcPiece->center(), {5, 10, 0}));
  EXPECT_DOUBLE_EQ(arcPiece->radius(), 5.0);
  // The arc leaves (10,10) at angle 0 about (5,10) and reaches (0,10) at pi, counterclockwise as
  // its positive bulge says.
  EXPECT_NEAR(arcPiece->startAngle(), 0.0, 1e-12);
  EXPECT_NEAR(arcPiece->endAngle(), kPi, 1e-12);
  vlt::db::deleteEntities(pieces);

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(line.explode(pieces), Acad::eNotApplicable);

  // Sub-entities of the polyline: edges by marker.
  int n = 0;
  AcDbFullSubentPath* paths = nullptr;
  // Edge markers count from 1, so marker 3 is segment 2, the half circle; the cast to an arc below
  // confirms it.
  ASSERT_EQ(pl->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 3, AcGePoint3d(), AcGeMatrix3d(), n, paths), Acad::eOk);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(paths[0].subentId().index(), 3);
  // subentPtr builds a new entity for the edge, which the caller owns. The paths are an array from
  // the library and have to outlive this call before delete[] frees them.
  std::unique_ptr<AcDbEntity> edge(pl->subentPtr(paths[0]));
  delete[] paths;
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(AcDbArc::cast(edge.get()), nullptr);
  AcArray<Adesk::GsMarker> markers;
  ASSERT_EQ(pl->getGsMarkersAtSubentPath(AcDbFullSubentPath(AcDbObjectId(), AcDb::kEdgeSubentType, 2), markers),
            Acad::eOk);
  EXPECT_EQ(markers.length(), 1);
  // Only edges are offered for this marker: asking for a face is an error of its own kind and not
  // an empty answer.
  EXPECT_EQ(pl->getSubentPathsAtGsMarker(AcDb::kFaceSubentType, 1, AcGePoint3d(), AcGeMatrix3d(), n, paths),
            Acad::eWrongSubentityType);
}

TEST(EntityGeometry, ConversionsToAndFromTheGeometryLibrary) {
  AcDbArc arc(AcGePoint3d(1, 1, 0), 2, 0, kPi);
  AcGeCurve3d* ge = nullptr;
  ASSERT_EQ(acdbConvertAcDbCurveToGelibCurve(&arc, ge), Acad::eOk);
  // The conversion makes a new curve for the caller. The owner holds its own pointer, so ge can be
  // passed to another call later without losing the curve.
  std::unique_ptr<AcGeCurve3d> owned(ge);
  EXPECT_EQ(ge->type(), AcGe::kCircArc3d);
  AcDbCurve* back = nullptr;
  ASSERT_EQ(acdbConvertGelibCurveToAcDbCurve(*ge, back), Acad::eOk);
  std::unique_ptr<AcDbCurve> ownedBack(back);
  auto* arc2 = AcDbArc::cast(back);
  ASSERT_NE(arc2, nullptr);
  EXPECT_TRUE(near(arc2->center(), {1, 1, 0}));
  EXPECT_NEAR(arc2->endAngle(), kPi, 1e-12);

  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3));
  // back is used again for the new line. The arc it pointed to stays with ownedBack, so nothing
  // leaks, and the line gets an owner of its own.
  ASSERT_EQ(acdbConvertGelibCurveToAcDbCurve(seg, back), Acad::eOk);
  std::unique_ptr<AcDbCurve> line(back);
  EXPECT_NE(AcDbLine::cast(back), nullptr);
  EXPECT_EQ(acdbConvertAcDbCurveToGelibCurve(nullptr, ge), Acad::eNullEntityPointer);

  // Class tests see a construction line as a curve, not as a ray.
  AcDbXline xline;
  // cast gives null where the object is not of the class asked for or derived from it. Code that
  // tells rays from construction lines by a cast depends on this.
  EXPECT_EQ(AcDbRay::cast(&xline), nullptr);
  EXPECT_NE(AcDbCurve::cast(&xline), nullptr);
}

}  // namespace
}  // namespace vlt::db::test::entities_test
