// The FE export sinks: the exchange file of a sample carpet against the
// file worked out by hand, names made one line of the narrow code page, the
// polylines of the drawing sink, the regions of the in-memory sink and its
// point queries; the area's holes to a sink.
#include "carpetparts.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "fixture.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/feaadbexport.h"
#include "vltcarpet/feadrawingexport.h"
#include "vltcarpet/feamirvantoexport.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace vlt::carpet::test {
namespace {

// The carpet plane to world: x along world y, y along world -x, lifted to
// z = 5 at (100, 200).
AcGeMatrix3d carpetToWorld() {
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d(100, 200, 5), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
  return m;
}

// What a text sink wrote to its stream.
class ExchangeFile {
 public:
  ExchangeFile() : file_(std::tmpfile()) {}
  ~ExchangeFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  std::FILE* stream() { return file_; }
  std::string text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string out;
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) out.push_back(static_cast<char>(c));
    return out;
  }

 private:
  std::FILE* file_;
};

AcDbObjectId modelSpaceId(AcDbDatabase& db) {
  AcDbObjectId id;
  AcDbBlockTable* table = nullptr;
  if (acdbOpenObject(table, db.blockTableId(), AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(ACDB_MODEL_SPACE, id);
  table->close();
  return id;
}

// The entities of the drawing's model space, in order.
std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, modelSpaceId(db), AcDb::kForRead) != Acad::eOk) return ids;
  AcDbBlockTableRecordIterator* raw = nullptr;
  space->newIterator(raw);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    ids.push_back(id);
  }
  space->close();
  return ids;
}

std::string checkedIn(const char* name) {
  std::ifstream in(std::string(VLT_CARPET_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A basic layer laying 12 mm bars every 0.15 m.
struct LaidBasic : VLT_CROLMAT_BasicReinforcement {
  LaidBasic() { setBar(12.0, 0.15); }
};

struct SampleArea : TestArea {
  SampleArea() : TestArea() {
    setConcreteMaterial(L"C30/37 Br\u00fccke");
    m_vecOfBoundary = {{AcGePoint2d(0, 0), 0.0, 0.0},
                       {AcGePoint2d(10, 0), 0.5, 0.0},
                       {AcGePoint2d(10, 8), 0.0, 0.0},
                       {AcGePoint2d(0, 8), 0.0, 0.0}};
    std::vector<ControlPoint> hole;
    for (const AcGePoint2d& p : rectangle(4, 4, 6, 5)) hole.push_back({p, 0.0, 0.0});
    m_lstOfHoles.push_back(hole);
  }
};

class FeaSinks : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    app.lengthAnswer = 0.5;
  }
  FakeApplication app;
};

TEST_F(FeaSinks, TheExchangeFileOfASampleCarpet) {
  TestCarpet t;
  t.carpet().setSteelMaterial(L"B500 \u0151");
  t.setArea(SampleArea());
  const LaidBasic laid;
  host::BinaryDwgFiler record = dwgOfPart(laid);
  t.basic().dwgInFields(&record, VLT_CROLMAT_Carpet::versionNumber());
  t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(10, 1), 12);
  t.addBar(t.basic(), AcGePoint2d(0, 2), AcGePoint2d(10, 2), 12);

  // The carpet's calling order: header, holes, the basic layer, additional
  // regions, single bars.
  ExchangeFile file;
  const VLT_CROLMAT_Carpet& carpet = t.carpet();
  VLT_CROLMAT_FEA_Mirvanto_Export sink(file.stream(), carpet.steelMaterial(), carpet.getArea().concreteMaterial(),
                                       !carpet.onLowerLayer(), carpet.getDefinition().definitionDirection(),
                                       carpetToWorld());
  sink.writeHeader();
  carpet.getArea().exportFEAHoles(sink);
  VLT_CROLMAT_RealisedBarSet stillToExport;
  for (std::uint32_t i = 0; i < t.realisation().numberOfBars(); ++i) stillToExport.insert(&t.realisation().getBar(i));
  carpet.getBasicReinforcement().exportFEA(sink, stillToExport);
  EXPECT_TRUE(stillToExport.empty());
  sink.addArea(10, 0.2, 0.4, rectangle(1, 1, 3, 2), {0, 0, 0, 0});
  sink.addSingleBar(14, 0.15, 0.6, AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGeVector2d(0, 1));
  const std::string expected = checkedIn("exchange.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(file.text(), expected);
}

TEST_F(FeaSinks, NamesAreOneLineAndEmptyHolesAreRecords) {
  ExchangeFile file;
  VLT_CROLMAT_FEA_Mirvanto_Export sink(file.stream(), L"B500\r\nA", L"C25\n%s", false, AcGeVector2d(2, 0),
                                       AcGeMatrix3d());
  sink.writeHeader();
  sink.addHole({}, {});
  // Fewer bulges than points: the rest are straight.
  sink.addBoundary(8, 0.1, 0.3, {AcGePoint2d(0, 0), AcGePoint2d(1, 0)}, {0.25});
  EXPECT_EQ(file.text(),
            "Veltrane Reinforcement - Exchange - File\n2\n-1\nB500  A\nC25 %s\nLower\n2.000000,0.000000,0.000000\n-1\n"
            "HOLE\n0\n-1\n"
            "BOUNDARY\n8.00,0.100\n0.300000\n2\n0.000000,0.000000,0.000000,0.250000\n"
            "1.000000,0.000000,0.000000,0.000000\n-1\n");
  // An area without holes sends none.
  RecordingSink recording;
  TestArea().exportFEAHoles(recording);
  EXPECT_TRUE(recording.calls.empty());
  SampleArea().exportFEAHoles(recording);
  ASSERT_EQ(recording.calls.size(), 1u);
  EXPECT_EQ(recording.calls[0].points, rectangle(4, 4, 6, 5));
}

TEST_F(FeaSinks, TheDrawingSinkAddsClosedPolylinesByKind) {
  const double scale = settings().scale();
  VLT_CROLMAT_FEA_Drawing_Export sink(L"0", L"S", L"C", true, AcGeVector2d(1, 0), carpetToWorld());
  sink.writeHeader();
  sink.addHole(rectangle(0, 0, 1, 1), {0, 0, 0.5, 0});
  sink.addBoundary(12, 0.15, 0.5, rectangle(0, 0, 2, 2), {0, 0, 0, 0});
  sink.addArea(10, 0.2, 0.4, rectangle(0, 0, 3, 3), {0, 0, 0, 0});
  sink.addSingleBar(14, 0.15, 0.6, AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGeVector2d(0, 1));
  const std::vector<AcDbObjectId> ids = modelSpaceIds(db());
  ASSERT_EQ(ids.size(), 4u);
  VLT_DOZTransactionManager tm(&db(), false);
  const int colors[] = {1, 2, 3, 4};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(tm.getObject(object, ids[i], AcDb::kForRead, false, true), Acad::eOk);
    auto* polyline = AcDbPolyline::cast(object);
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->isClosed());
    EXPECT_EQ(polyline->colorIndex(), colors[i]);
    EXPECT_EQ(polyline->numVerts(), 4u);
  }
  // The sink's transform is not applied; the drawing scale is.
  AcDbObject* object = nullptr;
  tm.getObject(object, ids[0], AcDb::kForRead, false, true);
  auto* hole = AcDbPolyline::cast(object);
  AcGePoint2d p;
  hole->getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(scale, scale));
  double bulge = 0;
  hole->getBulgeAt(2, bulge);
  EXPECT_EQ(bulge, 0.5);
  tm.getObject(object, ids[3], AcDb::kForRead, false, true);
  auto* bar = AcDbPolyline::cast(object);
  const AcGePoint2d corners[] = {AcGePoint2d(0, 0.075), AcGePoint2d(2, 0.075), AcGePoint2d(2, -0.075),
                                 AcGePoint2d(0, -0.075)};
  for (unsigned i = 0; i < 4; ++i) {
    bar->getPointAt(i, p);
    EXPECT_NEAR(p.x, corners[i].x * scale, 1e-9);
    EXPECT_NEAR(p.y, corners[i].y * scale, 1e-9);
  }
}

TEST_F(FeaSinks, APolylineModelSpaceRefusesIsNotLeftBehind) {
  // Model space held open for write elsewhere: the append fails, the user
  // is told, and the polyline is freed, not left half in the drawing.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, modelSpaceId(db()), AcDb::kForWrite), Acad::eOk);
  VLT_CROLMAT_FEA_Drawing_Export sink(L"0", L"S", L"C", true, AcGeVector2d(1, 0), AcGeMatrix3d());
  sink.addArea(10, 0.2, 0.4, rectangle(0, 0, 3, 3), {0, 0, 0, 0});
  space->close();
  EXPECT_TRUE(modelSpaceIds(db()).empty());
  const std::vector<std::wstring> shown = messageTexts();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), L"Failed to get block table record!");
}

TEST_F(FeaSinks, TheMemorySinkAnswersTheLayingsAtAPoint) {
  const AcGeMatrix3d transform = carpetToWorld();
  VLT_CROLMAT_FEA_ADB_Export sink(L"S", L"C", true, AcGeVector2d(2, 0), transform);
  sink.addHole(rectangle(4, 4, 5, 5), {0, 0, 0, 0});
  sink.addHole({}, {});
  sink.addBoundary(12, 0.15, 0.5, rectangle(0, 0, 10, 10), {0, 0, 0, 0});
  sink.addArea(10, 0.2, 0.4, rectangle(0, 0, 3, 3), {0, 0, 0, 0});
  sink.addArea(8, 0.1, 0.4, rectangle(1, 1, 6, 6), {0, 0, 0, 0});
  // Half discs on the line x = 8: a positive bulge to +x, the negative one
  // (the mirrored region) to -x.
  sink.addArea(16, 0.25, 0.4, {AcGePoint2d(8, 6), AcGePoint2d(8, 8)}, {1.0, 0.0});
  sink.addArea(16, 0.25, 0.4, {AcGePoint2d(8, 6), AcGePoint2d(8, 8)}, {-1.0, 0.0});
  sink.addSingleBar(14, 0.15, 0.6, AcGePoint2d(0, 9), AcGePoint2d(2, 9), AcGeVector2d(0, 1));
  ASSERT_EQ(sink.holeRegions().size(), 2u);
  EXPECT_DOUBLE_EQ(sink.areaRegions().back().m_ptMin[1], 8.925);
  EXPECT_NEAR(sink.areaRegions()[3].m_ptMin[0], 7.0, 1e-12);
  EXPECT_EQ(sink.areaRegions()[2].m_ptMax[0], 9.0);

  const auto world = [&](double x, double y) { return transform * AcGePoint3d(x, y, 0); };
  struct Case {
    AcGePoint2d at;
    std::vector<double> diameters;
  };
  const Case cases[] = {
      {AcGePoint2d(2, 2), {12, 10, 8}},       // basic first, then the areas as added
      {AcGePoint2d(4.5, 4.5), {}},            // in a hole, though regions cover it
      {AcGePoint2d(4, 4.5), {}},              // on a hole's outline
      {AcGePoint2d(3, 2), {12, 10, 8}},       // on an area's outline
      {AcGePoint2d(8.5, 7), {12, 16}},        // inside the arc that bulges to +x
      {AcGePoint2d(7.5, 7), {12, 16}},        // inside the arc that bulges to -x
      {AcGePoint2d(1, 9), {12, 14}},          // a single bar's strip, after the areas
      {AcGePoint2d(20, 20), {}},              // outside everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    std::vector<double> areas;
    std::vector<double> diameters;
    std::vector<AcGeVector3d> directions;
    sink.getAsAtPt(world(c.at.x, c.at.y), areas, diameters, directions);
    EXPECT_EQ(diameters, c.diameters);
    ASSERT_EQ(areas.size(), diameters.size());
    ASSERT_EQ(directions.size(), diameters.size());
    for (std::size_t i = 0; i < diameters.size(); ++i) {
      EXPECT_NEAR(directions[i].y, 1.0, 1e-12);
      EXPECT_NEAR(directions[i].x, 0.0, 1e-12);
    }
    if (!areas.empty()) {
      EXPECT_DOUBLE_EQ(areas[0], VLT_CROLMAT_Carpet::getAs(12, 0.15));
    }
  }
}

}  // namespace
}  // namespace vlt::carpet::test
