// The belts: length and mirroring, drawn with the definition's visual
// offset and measured without it, and their record in both forms.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbextents.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "vltcarpet/interconnect.h"

namespace vlt::carpet::test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

// A new fixture object is built for each test, so the roll direction and offset that one test
// writes into the carpet's definition don't reach the next.
class Belts : public CarpetTest {
 protected:
  TestCarpet t;
};

TEST_F(Belts, MeasureAndMirrorTheirPoints) {
  VLT_CROLMAT_Interconnect belt(AcGePoint2d(1, 2), AcGePoint2d(1, 5));
  EXPECT_DOUBLE_EQ(belt.length(), 3.0);
  // Negates x and keeps y, so (1, 2) becomes (-1, 2), and the two points keep their order.
  belt.mirrorXDirections();
  AcGePoint2d a;
  AcGePoint2d b;
  belt.getPoints(a, b);
  EXPECT_EQ(a, AcGePoint2d(-1, 2));
  EXPECT_EQ(b, AcGePoint2d(-1, 5));
  EXPECT_EQ(VLT_CROLMAT_Interconnect().length(), 0.0);
}

TEST_F(Belts, AreDrawnWithTheVisualOffsetAndMeasuredWithoutIt) {
  VLT_CROLMAT_CarpetDefinition& definition = t.carpet().getDefinition();
  definition.setRollDirection(AcGeVector2d(0, 1));
  definition.visualBarOffset(0.05);
  VLT_CROLMAT_Interconnect belt(AcGePoint2d(1, 2), AcGePoint2d(1, 5));
  // The offset is read from the carpet's definition, so the carpet has to be set before drawing:
  // 0.05 along the roll direction (0, 1) lifts (1, 2) to (1, 2.05).
  belt.setCarpet(&t.carpet());

  vlt::display::Display display;
  EXPECT_FALSE(belt.worldDraw(&display.viewportDraw(), false, 0.0, Def(), 0.02));
  const auto drawn = display.scene().primitives();
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].points.size(), 2u);
  EXPECT_NEAR(drawn[0].points[0].distanceTo(AcGePoint3d(1, 2.05, 0)), 0.0, 1e-12);
  EXPECT_NEAR(drawn[0].points[1].distanceTo(AcGePoint3d(1, 5.05, 0)), 0.0, 1e-12);

  AcDbExtents extents;
  // The matrix alone is applied to the stored points: (1, 2) moved by (10, 0, 1) gives (11, 2, 1).
  // With the visual offset in it, y would come out as 2.05.
  belt.getGeomExtents(extents, AcGeMatrix3d::translation(AcGeVector3d(10, 0, 1)), Def(), 0.02);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(11, 2, 1));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(11, 5, 1));
}

TEST_F(Belts, RecordsRestoreBothPointsAndMalformedOnesFail) {
  // 0.1 and 1/3 have no exact binary form, and 1/3 no finite decimal one, so coarse rounding in
  // either record would show in the comparison.
  const VLT_CROLMAT_Interconnect source(AcGePoint2d(0.1, -2.5), AcGePoint2d(1.0 / 3.0, 7.25));
  const auto same = [&](const VLT_CROLMAT_Interconnect& read) {
    AcGePoint2d a, b, c, d;
    source.getPoints(a, b);
    read.getPoints(c, d);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
  };
  {
    host::BinaryDwgFiler in = dwgOfPart(source);
    VLT_CROLMAT_Interconnect read;
    EXPECT_EQ(read.dwgInFields(&in, 50), Acad::eOk);
    same(read);
  }
  {
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(dxfOfPart(source));
    VLT_CROLMAT_Interconnect read;
    EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eOk);
    same(read);
  }
  {
    host::BinaryDwgFiler out;
    source.dwgOutFields(&out);
    std::vector<std::uint8_t> bytes = out.data();
    // Half the bytes end the record partway while the references stay whole, so the error has to
    // come from the reads that run out of data.
    bytes.resize(bytes.size() / 2);
    host::BinaryDwgFiler in(bytes, out.references());
    VLT_CROLMAT_Interconnect read;
    EXPECT_NE(read.dwgInFields(&in, 50), Acad::eOk);
  }
  {
    std::vector<host::DxfItem> items = dxfOfPart(source);
    items.pop_back();
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(items);
    VLT_CROLMAT_Interconnect read;
    EXPECT_NE(read.dxfInFields(&in, 50), Acad::eOk);
  }
}

}  // namespace
}  // namespace vlt::carpet::test
