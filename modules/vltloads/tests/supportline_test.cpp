// The tendon support line: a new one, curves it takes and refuses, values
// along it by its distribution, the host curve queries, grips and the
// editor application's extension (faked), moved-element registrations, its
// records of both versions and their malformed forms, every filing path and
// its picture.
#include "tendon_fixture.h"

#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "ge/matrix3d.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/movedelements.h"
#include "vltloads/tendonsupportline.h"

namespace vlt::loads::test {
namespace {

using vlt::VLT_TendonSupportLine;
using vlt::display::Kind;
using vlt::kit::testing::ObjectCase;
using vlt::smartassert::testing::AssertRecorder;
using Line = VLT_TendonSupportLine;

// Fixture without members of its own. The editor application's extension is set only where a test
// creates a FakeAnnotation, so the other tests run without one.
class SupportLineTest : public LoadsTest {};

// Starts at the origin and runs along x, so a distance along the curve equals the x coordinate of
// its point. A length of 0 gives a line whose two ends coincide.
std::shared_ptr<AcDbCurve> hostLine(double length) {
  return std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
}

// A cubic spline through three points. Its length has no round value, so tests compare lengths of
// two lines within 1e-9.
std::shared_ptr<AcDbCurve> hostSpline() {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(4, 3, 0));
  fit.append(AcGePoint3d(8, 0, 0));
  return std::make_shared<AcDbSpline>(fit, 4, 0.0);
}

// Registers itself as the extension for as long as it lives. The destructor sets nullptr and does
// not put back an earlier extension, so two of these must not overlap; the braces around one
// decide which calls see the editor.
struct FakeAnnotation : vlt::VLT_TendonSupportLineArx {
  FakeAnnotation() { Line::setProtExt(this); }
  ~FakeAnnotation() override { Line::setProtExt(nullptr); }
  void drawAnnotation(VLT_TendonSupportLine*, AcGiViewportDraw*) override { ++calls; }
  int calls = 0;
};

TEST_F(SupportLineTest, ANewLineHasAConstantDistributionAndNoCurve) {
  Line line;
  EXPECT_EQ(line.getDistribution(), Line::DDT_Constant);
  EXPECT_EQ(line.getValue1(), 0.1);
  EXPECT_EQ(line.getValue2(), 0.1);
  EXPECT_EQ(line.getType(), vlt::VLT_TendonGeometry::PT_HP);
  EXPECT_EQ(line.getAlignment(), 1);
  EXPECT_EQ(line.getLength(), 0.0);
  EXPECT_FALSE(line.isClosed());
  AcGePoint3d p;
  EXPECT_EQ(line.getStartPoint(p), Acad::eNullEntityPointer);
  AcDbExtents extents;
  EXPECT_EQ(line.getGeomExtents(extents), Acad::eNotApplicable);
  // The question for a value without a curve is reported as an assertion and still answered, with
  // the pair false and 0.
  AssertRecorder asserts;
  EXPECT_EQ(line.getValueAtDist(0), std::make_pair(false, 0.0));
  EXPECT_EQ(asserts.count("m_curve.get()"), 1u);
}

TEST_F(SupportLineTest, ItTakesLinesAndSplinesOfNoDrawingOnly) {
  Line line;
  // Null here means that there was no curve before. A refused curve also returns null, so the
  // tests check curveType() to tell the two apart.
  EXPECT_EQ(line.replaceCurve(hostLine(10)), nullptr);
  EXPECT_EQ(line.curveType(), Line::CT_LINE);
  EXPECT_DOUBLE_EQ(line.getLength(), 10.0);
  EXPECT_EQ(line.getValueAtDist(5), std::make_pair(true, 0.1));
  const std::shared_ptr<AcDbCurve> previous = line.replaceCurve(hostSpline());
  ASSERT_NE(previous, nullptr);
  EXPECT_NE(AcDbLine::cast(previous.get()), nullptr) << "the previous curve goes back to the caller";
  EXPECT_EQ(line.curveType(), Line::CT_SPLINE);

  AssertRecorder asserts;
  // A circle is a valid curve but neither a line nor a spline.
  EXPECT_EQ(line.replaceCurve(std::make_shared<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, 2.0)), nullptr);
  EXPECT_EQ(line.replaceCurve(nullptr), nullptr);
  // A curve of a drawing would be deleted by the line and by its drawing.
  vlt::host::testing::TestDrawing drawing;
  // The drawing owns this line, so the shared pointer below gets a deleter that does nothing; an
  // ordinary one would delete the line a second time.
  auto* inDrawing = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  vlt::host::testing::addEntity(drawing.db(), inDrawing);
  EXPECT_EQ(line.replaceCurve(std::shared_ptr<AcDbCurve>(inDrawing, [](AcDbCurve*) {})), nullptr);
  // One report for each refusal: the circle, the null pointer and the line of the drawing.
  EXPECT_EQ(asserts.count("isSupported"), 3u);
  EXPECT_EQ(line.curveType(), Line::CT_SPLINE) << "nothing changed";
}

TEST_F(SupportLineTest, ValuesFollowTheDistributionAlongTheLine) {
  Line line;
  line.replaceCurve(hostLine(10));
  line.setDistribution(Line::DDT_Linear);
  EXPECT_EQ(line.getValue1(), 0.1) << "the constant's value goes over";
  EXPECT_EQ(line.getValue2(), 0.1);
  line.setValue1(0.2);
  line.setValue2(0.6);
  struct Case {
    double d;
    bool found;
    double value;
  };
  // Linear between the ends: at 2.5 of 10 the value is 0.2 + 0.25 * (0.6 - 0.2) = 0.3. Both ends
  // belong to the line; 12 and -1 lie off it and give false with 0.
  for (const Case& c : {Case{0, true, 0.2}, Case{2.5, true, 0.3}, Case{10, true, 0.6}, Case{12, false, 0},
                        Case{-1, false, 0}}) {
    SCOPED_TRACE(c.d);
    const auto [found, value] = line.getValueAtDist(c.d);
    EXPECT_EQ(found, c.found);
    EXPECT_NEAR(value, c.value, 1e-12);
  }
  // Going back to constant keeps the first value, 0.2, for both getters; the 0.6 of the end is
  // dropped.
  line.setDistribution(Line::DDT_Constant);
  EXPECT_EQ(line.getValue1(), 0.2);
  EXPECT_EQ(line.getValue2(), 0.2);
  {
    AssertRecorder asserts;
    // 5 is neither kind. The number is stored after the report, but no new distribution object is
    // made, so the value of the constant one is still there.
    line.setDistribution(static_cast<Line::DistanceDistributionType>(5));
    EXPECT_EQ(asserts.count("type == DDT_Constant || type == DDT_Linear"), 1u);
    EXPECT_EQ(line.getDistribution(), 5);
    EXPECT_EQ(line.getValue1(), 0.2) << "the distribution object stays";
  }
  // A line of no length: the value at its start.
  Line point;
  // With both ends at one point there is no length to divide by, so distance 0 must give the start
  // value without interpolating.
  point.replaceCurve(hostLine(0));
  point.setDistribution(Line::DDT_Linear);
  point.setValue1(0.3);
  EXPECT_EQ(point.getValueAtDist(0), std::make_pair(true, 0.3));
}

TEST_F(SupportLineTest, CurveQueriesGripsAndEditsGoToTheWrappedCurve) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase* db = &drawing.db();
  auto* made = new Line();
  made->replaceCurve(hostLine(10));
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), made);
  AcDbEntity* e = nullptr;
  // Open for write, since the same pointer is transformed, edited and erased further down.
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
  auto* line = Line::cast(e);
  AcGePoint3d p;
  EXPECT_EQ(line->getPointAtDist(4, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(4, 0, 0));
  double dist = 0;
  EXPECT_EQ(line->getDistAtPoint(AcGePoint3d(7, 0, 0), dist), Acad::eOk);
  EXPECT_DOUBLE_EQ(dist, 7);

  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  // No extension is set yet, so the grips are refused and the array stays empty.
  EXPECT_EQ(line->getGripPoints(grips, modes, ids), Acad::eNotImplementedYet);
  EXPECT_EQ(grips.length(), 0);
  {
    // The extension lasts for this block only. The transform, the edit and the erase below run
    // without it and still succeed.
    FakeAnnotation editor;
    EXPECT_EQ(line->getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_GE(grips.length(), 2);
  }
  // Emptied first, so that the id counted after the transform can only come from the transform;
  // the same is done before setValue2.
  vlt::MovedElements::instance(db).clear();
  EXPECT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0))), Acad::eOk);
  line->getStartPoint(p);
  EXPECT_EQ(p, AcGePoint3d(0, 5, 0));
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
  vlt::MovedElements::instance(db).clear();
  // A changed value registers the line as moved too, though its curve stays where it was.
  line->setValue2(0.4);
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);
  GUID given{};
  line->getClassID(&given);
  EXPECT_EQ(given.Data1, 0xBF231D74u);
  EXPECT_EQ(line->erase(), Acad::eOk);
  EXPECT_TRUE(line->isErased());
  line->close();

  // This line is in no drawing. kFalse extends the end and not the start, so 0 to 3 becomes 0 to
  // 5.
  Line readOnly;
  readOnly.replaceCurve(hostLine(3));
  EXPECT_EQ(readOnly.extend(Adesk::kFalse, AcGePoint3d(5, 0, 0)), Acad::eOk);
  EXPECT_DOUBLE_EQ(readOnly.getLength(), 5);
}

TEST_F(SupportLineTest, ClonesHaveTheirOwnCurveAndAreRegistered) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase* db = &drawing.db();
  auto* made = new Line();
  made->replaceCurve(hostSpline());
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), made);
  // Adding the entity may have registered it, so the list is emptied before the clone is made.
  vlt::MovedElements::instance(db).clear();
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  // The owner is open for write because deepClone appends the copy to it.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, e->ownerId(), AcDb::kForWrite), Acad::eOk);
  AcDbIdMapping map;
  map.setDestDb(db);
  AcDbObject* clone = nullptr;
  ASSERT_EQ(e->deepClone(space, clone, map, Adesk::kTrue), Acad::eOk);
  auto* copy = Line::cast(clone);
  ASSERT_NE(copy, nullptr);
  // Compares pointers: with a shared curve object, an edit of one line would change the other.
  EXPECT_NE(copy->curve(), Line::cast(e)->curve());
  EXPECT_EQ(copy->curveType(), Line::CT_SPLINE);
  EXPECT_NEAR(copy->getLength(), Line::cast(e)->getLength(), 1e-9);
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(clone->objectId()), 1u);
  clone->close();
  space->close();
  e->close();
}

TEST_F(SupportLineTest, GoesThroughEveryFilingPath) {
  for (bool spline : {false, true}) {
    SCOPED_TRACE(spline);
    ObjectCase<Line> c;
    // Each field set here differs from a new line's (constant, 0.1, PT_HP, alignment 1), so a
    // field lost in filing shows up as a difference.
    c.make = [spline] {
      auto* line = new Line();
      line->replaceCurve(spline ? hostSpline() : hostLine(10));
      line->setDistribution(Line::DDT_Linear);
      line->setValue1(0.25);
      line->setValue2(0.75);
      line->setType(vlt::VLT_TendonGeometry::PT_FREE);
      line->setAlignment(static_cast<Line::PointAlignment>(2));
      return line;
    };
    c.expectEqual = [](const Line& want, const Line& got) {
      EXPECT_EQ(got.curveType(), want.curveType());
      EXPECT_NEAR(got.getLength(), want.getLength(), 1e-9);
      EXPECT_EQ(got.getDistribution(), want.getDistribution());
      EXPECT_EQ(got.getValue1(), want.getValue1());
      EXPECT_EQ(got.getValue2(), want.getValue2());
      EXPECT_EQ(got.getType(), want.getType());
      EXPECT_EQ(got.getAlignment(), want.getAlignment());
    };
    // 0.5 differs from the 0.25 that make sets, so the states before and after the change can be
    // told apart.
    c.change = [](Line& line) { line.setValue1(0.5); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

// A support line record written field by field.
struct RecordFields {
  // The defaults make a well-formed version 2 record with a linear distribution and a line as its
  // curve. Each broken case changes one field of it.
  Adesk::Int32 version = 2;
  Adesk::Int32 distribution = 1;
  // Goes with distribution 1; the constant distribution's record ends with 12398745. A test that
  // changes the distribution has to change this as well.
  Adesk::Int32 distributionMarker = 456987;
  Adesk::Int32 hasCurve = 1;
  Adesk::Int32 curveType = 1;
  Adesk::Int32 marker = Line::kMagic;
};

std::unique_ptr<BinaryDwgFiler> supportRecord(const RecordFields& r) {
  Line host;
  auto filer = std::make_unique<BinaryDwgFiler>();
  filer->writeInt32(r.version);
  // The qualified call writes the host curve's part alone, without the support line's own fields.
  host.AcDbCurve::dwgOutFields(filer.get());
  // The stored type, read back as PT_FREE.
  filer->writeInt32(2);
  filer->writeInt32(r.distribution);
  filer->writeInt32(1);
  filer->writeDouble(0.3);
  // Only the linear distribution stores a second value.
  if (r.distribution == 1) filer->writeDouble(0.9);
  filer->writeInt32(r.distributionMarker);
  filer->writeInt32(r.hasCurve);
  if (r.hasCurve != 0) {
    filer->writeInt32(r.curveType);
    AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0)).dwgOutFields(filer.get());
  }
  // The alignment came with version 2. Written into a version 1 record, it would shift the fields
  // after it.
  if (r.version >= 2) filer->writeInt32(0);
  const char byte = 0;
  filer->writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  filer->writeInt32(r.marker);
  // Back to the start, so that dwgInFields begins with the version.
  filer->rewind();
  return filer;
}

TEST_F(SupportLineTest, StoredRecordsReadAndBrokenOnesAreRefusedOrTaken) {
  {
    Line line;
    ASSERT_EQ(line.dwgInFields(supportRecord({}).get()), Acad::eOk);
    EXPECT_EQ(line.getType(), vlt::VLT_TendonGeometry::PT_FREE);
    EXPECT_EQ(line.getDistribution(), Line::DDT_Linear);
    EXPECT_EQ(line.getValue2(), 0.9);
    EXPECT_DOUBLE_EQ(line.getLength(), 6);
    EXPECT_EQ(line.getAlignment(), 0);
  }
  {
    RecordFields v1;
    v1.version = 1;
    v1.distribution = 0;
    v1.distributionMarker = 12398745;
    Line line;
    ASSERT_EQ(line.dwgInFields(supportRecord(v1).get()), Acad::eOk);
    EXPECT_EQ(line.getAlignment(), 1) << "version 1 holds no alignment";
    EXPECT_EQ(line.getValue1(), 0.3);
  }
  struct Case {
    const char* what;
    RecordFields fields;
    Acad::ErrorStatus want;
  };
  RecordFields newer, type0, type3, marker, distMarker, noCurve;
  newer.version = 3;
  type0.curveType = 0;
  type3.curveType = 3;
  marker.marker = 99;
  distMarker.distributionMarker = 12398745;
  noCurve.hasCurve = 0;
  // A newer version and the curve types 0 and 3 are refused with k301, while wrong markers do not
  // stop the reading.
  for (const Case& c : {Case{"a newer record", newer, k301}, Case{"curve type 0", type0, k301},
                        Case{"curve type 3", type3, k301}, Case{"a wrong end marker", marker, Acad::eOk},
                        Case{"a wrong distribution marker", distMarker, Acad::eOk},
                        Case{"no curve", noCurve, Acad::eOk}}) {
    SCOPED_TRACE(c.what);
    AssertRecorder asserts;
    Line line;
    // The line holds a curve before it reads, so the case without a curve shows that the old one
    // does not survive.
    line.replaceCurve(hostLine(2));
    EXPECT_EQ(line.dwgInFields(supportRecord(c.fields).get()), c.want);
    if (c.want == Acad::eOk && c.fields.hasCurve == 0) {
      EXPECT_EQ(line.curve(), nullptr) << "the previous curve was released";
    }
  }
  // A line without curve writes no curve type and no curve.
  Line empty;
  BinaryDwgFiler filer;
  ASSERT_EQ(empty.dwgOutFields(&filer), Acad::eOk);
  Line host;
  BinaryDwgFiler hostPart;
  host.AcDbCurve::dwgOutFields(&hostPart);
  // Beside the host part this is 45 bytes. The bracketed 16 are the constant distribution's
  // integer, its one value and its marker; the 5 are the chunk's length and its single byte.
  EXPECT_EQ(filer.data().size(), 4 + hostPart.data().size() + 4 + 4 + (4 + 8 + 4) + 4 + 4 + (4 + 1) + 4)
      << "version, host, type, distribution, curve flag, alignment, chunk, marker";
}

TEST_F(SupportLineTest, DrawsItsCurveInColourSixAndItsValuesOnlyPerViewport) {
  Drawn drawn;
  auto* made = new Line();
  made->replaceCurve(hostLine(10));
  const AcDbObjectId id = vlt::host::testing::addEntity(drawn.drawing.db(), made);
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  drawn.display.draw(e, id);
  e->close();
  ASSERT_GE(drawn.display.scene().primitives().size(), 1u);
  // The curve is expected to be the first primitive drawn.
  const auto& curve = drawn.display.scene().primitives().front();
  EXPECT_EQ(curve.traits.colorIndex, 6);
  // Without an analysis system the values are left out (and reported).
  EXPECT_EQ(drawn.count(Kind::kText), 0u);

  // Set only now, so the first drawing ran without an extension and this one runs with it.
  FakeAnnotation editor;
  Drawn again;
  auto* second = new Line();
  second->replaceCurve(hostLine(4));
  const AcDbObjectId id2 = vlt::host::testing::addEntity(again.drawing.db(), second);
  ASSERT_EQ(acdbOpenObject(e, id2, AcDb::kForRead), Acad::eOk);
  AssertRecorder asserts;
  again.display.draw(e, id2);
  e->close();
  EXPECT_EQ(editor.calls, 1) << "the editor application draws the annotation";
}

}  // namespace
}  // namespace vlt::loads::test
