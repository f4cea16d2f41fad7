// The structural line drawn and picked: plain and element lines per display
// switch (colour, linetype, end discs, the coordinate-system symbol), the
// base-geometry switch, the arrows of area lines, the end points as
// sub-entities and highlighting.
#include "draw_fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "element/properties.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"

namespace vlt::be::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// Adds an empty linetype record under the given name and returns its id. Once added, the record
// belongs to the database, so it is closed and not deleted, and the table is closed too so that
// later code can open it.
AcDbObjectId addLinetype(AcDbDatabase& db, const wchar_t* name) {
  AcDbLinetypeTable* table = nullptr;
  EXPECT_EQ(db.getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

// Sets a common starting state for the display switches, from which each test changes only the
// ones it is about.
class LineDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (unsigned int on : {0u, 7u, 102u, 106u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 110u, 117u}) settings().setSwitch(off, 0);
    settings().setSize(101, 1.0);
    settings().setSize(6, 2.0);
    settings().setSize(4, 0.5);
  }

  // Makes a line from the origin that is not yet in a database, so the caller has to add it or
  // delete it. With general set it becomes an element line with number 3 and name L, which is
  // where the text "L (3)" in the tests comes from.
  VLT_BECurve* line(bool general, const AcGePoint3d& to = AcGePoint3d(10, 0, 0)) {
    auto* made = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), to));
    made->setNormal(AcGeVector3d(0, 0, 1));
    if (general) makeGeneral(*made, 3, L"L");
    useSystem(*made);
    return made;
  }

  // Keeps the polylines without a marker, which are the line's own segments. Parts drawn under a
  // marker, such as the coordinate-system symbol, would otherwise be counted as segments.
  static std::vector<Primitive> polylines(const std::vector<Primitive>& all) {
    std::vector<Primitive> out;
    for (const auto& p : all)
      if (p.kind == Kind::kPolyline && p.traits.marker == 0) out.push_back(p);
    return out;
  }
};

TEST_F(LineDrawTest, APlainLineDrawsItsSegmentsOnly) {
  const AcDbObjectId id = add(line(false));
  const auto all = drawn(id);
  EXPECT_FALSE(polylines(all).empty());
  EXPECT_TRUE(filledCircles(all).empty());
  EXPECT_TRUE(texts(all).empty());
  EXPECT_TRUE(withMarker(all, VLT_BECurve::s_coordinateSystemGsMarker).empty());
  // Starts at -1 so that the 0 checked below can only have been written by the call.
  int numPaths = -1;
  AcDbFullSubentPath* paths = nullptr;
  EXPECT_EQ(open<VLT_BECurve>(id)->getSubentPathsAtGsMarker(AcDb::kVertexSubentType, 1201, AcGePoint3d(),
                                                             AcGeMatrix3d(), numPaths, paths, 0, nullptr),
            Acad::eNotApplicable);
  EXPECT_EQ(numPaths, 0);
}

TEST_F(LineDrawTest, AnElementLineDrawsPerSwitch) {
  const AcDbObjectId id = add(line(true));
  {
    const auto all = drawn(id);
    const auto discs = filledCircles(all);
    // The start disc is drawn before the end disc, and the checks by index rely on that order.
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].traits.marker, VLT_BECurve::s_startPointGsMarker);
    EXPECT_EQ(discs[0].center(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(discs[1].traits.marker, VLT_BECurve::s_endPointGsMarker);
    EXPECT_EQ(discs[1].center(), AcGePoint3d(10, 0, 0));
    EXPECT_DOUBLE_EQ(discs[0].radius(), 0.3);
    EXPECT_TRUE(discs[0].normal().isEqualTo(AcGeVector3d::kZAxis)) << "facing the viewer";
    EXPECT_EQ(texts(all), std::vector<std::wstring>{L"L (3)"});
  }
  settings().setSwitch(7, 0);
  EXPECT_TRUE(filledCircles(drawn(id)).empty());
  // Switch 7 is still off here, but the line's segments and text do not depend on it, so an empty
  // drawing shows the effect of switch 106.
  settings().setSwitch(106, 0);
  EXPECT_TRUE(drawn(id).empty()) << "element lines hidden";
  // Element lines are turned on again so that the next empty drawing comes from switch 0 and not
  // from 106.
  settings().setSwitch(106, 1);
  settings().setSwitch(0, 0);
  EXPECT_TRUE(drawn(id).empty()) << "structure hidden";
}

TEST_F(LineDrawTest, ElementLinesTakeTheLineColourOrTheirOwn) {
  VLT_BECurve* made = line(true);
  made->setColorIndex(3);
  const AcDbObjectId id = add(made);
  // Drawn while switch 117 is still off, so these polylines carry the line's own colour index 3
  // for the comparison at the end.
  const auto own = polylines(drawn(id));
  settings().setSwitch(117, 1);
  settings().setColour(102, vlt::ColourRGBA{1.0, 0.0, 1.0, 1.0});
  const auto coloured = polylines(drawn(id));
  ASSERT_FALSE(own.empty());
  ASSERT_FALSE(coloured.empty());
  EXPECT_TRUE(coloured[0].traits.hasTrueColor);
  // Red 1.0, green 0.0 and blue 1.0 become the bytes FF, 00 and FF. The fourth component of the
  // setting does not appear in this value.
  EXPECT_EQ(coloured[0].traits.rgb, 0xFF00FFu);
  EXPECT_NE(own[0].traits.rgb, coloured[0].traits.rgb);
}

TEST_F(LineDrawTest, EnabledAndDisabledElementLinesHaveTheirLinetypes) {
  const AcDbObjectId solid = addLinetype(*db, L"AUSGEZOGEN");
  const AcDbObjectId dashed = addLinetype(*db, L"STRICHLINIE");
  const AcDbObjectId id = add(line(true));
  EXPECT_EQ(polylines(drawn(id)).front().traits.linetypeId, solid);
  // The line is open for write only for this statement, so it is closed again before the next
  // drawing opens it.
  open<VLT_BECurve>(id, AcDb::kForWrite)->setEnabled(false);
  EXPECT_EQ(polylines(drawn(id)).front().traits.linetypeId, dashed);
}

TEST_F(LineDrawTest, WithoutBaseGeometryOnlyThePlugInsDraw) {
  const AcDbObjectId id = add(line(true));
  open<VLT_BECurve>(id, AcDb::kForWrite)->drawBaseGeometry(false);
  // The end discs follow switch 7 and not the base-geometry switch, so they are turned off
  // separately to leave the text alone.
  settings().setSwitch(7, 0);
  const auto all = drawn(id);
  EXPECT_TRUE(polylines(all).empty());
  EXPECT_EQ(texts(all), std::vector<std::wstring>{L"L (3)"});
}

TEST_F(LineDrawTest, TheCoordinateSystemShowsOnStoredLinesOrWhileHighlighted) {
  settings().setSwitch(1, 1);
  settings().setSwitch(110, 1);
  const AcDbObjectId id = add(line(true));
  const auto all = drawn(id);
  const auto symbol = withMarker(all, VLT_BECurve::s_coordinateSystemGsMarker);
  ASSERT_FALSE(symbol.empty());
  const auto labels = texts(symbol);
  EXPECT_NE(std::find(labels.begin(), labels.end(), L"X"), labels.end());
  // At 49 % of the line.
  EXPECT_EQ(symbol.front().points.front(), AcGePoint3d(4.9, 0, 0));

  // A new line, not closed since it was added, does not show it.
  {
    // The line is appended by hand because it has to stay open: isNewObject holds only until the
    // first close. For the same reason it is handed to a Display directly and not drawn through
    // its id.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    VLT_BECurve* fresh = line(true);
    AcDbObjectId freshId;
    ASSERT_EQ(space->appendAcDbEntity(freshId, fresh), Acad::eOk);
    ASSERT_TRUE(fresh->isNewObject());
    vlt::display::Display display(db);
    display.draw(fresh, freshId);
    EXPECT_TRUE(withMarker(display.scene().primitives(), VLT_BECurve::s_coordinateSystemGsMarker).empty());
    fresh->close();
    space->close();
  }

  // With switch 5 alone, a line shows it while it is highlighted.
  settings().setSwitch(110, 0);
  // Only switch 110 was turned off before this, and switch 1 is still on from the start of the
  // test. The three drawings that follow go from not highlighted to highlighted and back, so the
  // symbol has to appear and then vanish again.
  settings().setSwitch(5, 1);
  EXPECT_TRUE(withMarker(drawn(id), VLT_BECurve::s_coordinateSystemGsMarker).empty());
  open<VLT_BECurve>(id, AcDb::kForWrite)->highlight();
  EXPECT_FALSE(withMarker(drawn(id), VLT_BECurve::s_coordinateSystemGsMarker).empty());
  open<VLT_BECurve>(id, AcDb::kForWrite)->unhighlight();
  EXPECT_TRUE(withMarker(drawn(id), VLT_BECurve::s_coordinateSystemGsMarker).empty());
}

// The highlight mark is a property of the line, and changing it needs the line open for write. The
// same call on a line open for read leaves the property unset.
TEST_F(LineDrawTest, HighlightingALineOpenForReadLeavesItsProperty) {
  const AcDbObjectId id = add(line(true));
  open<VLT_BECurve>(id)->highlight();
  EXPECT_FALSE(isHighlightedElement(*open<VLT_BECurve>(id).object()));
  open<VLT_BECurve>(id, AcDb::kForWrite)->highlight();
  EXPECT_TRUE(isHighlightedElement(*open<VLT_BECurve>(id).object()));
}

// The area is a square of side 10 whose boundary parameter runs from 0 at the origin along the
// bottom edge and then up the right one. Parameters 5 to 15 therefore give the segments (5, 0) to
// (10, 0) and (10, 0) to (10, 5), with the middles (7.5, 0) and (10, 2.5).
TEST_F(LineDrawTest, AreaLinesPointTheirSegmentsTowardsTheArea) {
  auto* area = new VLT_BEArea();
  const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i)
    area->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(
                            std::make_shared<AcDbLine>(corners[i], corners[(i + 1) % 4])),
                        vlt::geom::VLT_SegmentedCurve::AF_ALLOW_CLOSED);
  // The area goes into the database first because the line refers to it by id.
  const AcDbObjectId areaId = add(area);
  VLT_BECurve* made = line(false);
  made->setReferenceMode(VLT_BECurve::REF_AREA);
  made->setRefElement(areaId);
  const AcDbObjectId id = add(made);
  open<VLT_BECurve>(id, AcDb::kForWrite)->setRefParameters(5.0, 15.0);
  // Two segments: arrows from (7.5, 0) and (10, 2.5) inwards.
  const auto all = drawn(id);
  // Looks for a two-point polyline that starts at base and runs in the given direction. The
  // direction is normalised, so the arrow's length plays no part.
  auto startsAt = [&](const AcGePoint3d& base, const AcGeVector3d& towards) {
    for (const auto& p : all) {
      if (p.kind != Kind::kPolyline || p.points.size() != 2 || !p.points.front().isEqualTo(base)) continue;
      if ((p.points.back() - base).normal().isEqualTo(towards)) return true;
    }
    return false;
  };
  EXPECT_TRUE(startsAt(AcGePoint3d(7.5, 0, 0), AcGeVector3d::kYAxis));
  EXPECT_TRUE(startsAt(AcGePoint3d(10, 2.5, 0), -AcGeVector3d::kXAxis));
}

TEST_F(LineDrawTest, TheEndPointsOfElementLinesAreVertexSubEntities) {
  const AcDbObjectId id = add(line(true));
  auto l = open<VLT_BECurve>(id);
  int numPaths = 0;
  AcDbFullSubentPath* paths = nullptr;
  // Marker 1202 belongs to the end point and 1201 to the start point, and the index of the
  // sub-entity found is the marker itself.
  ASSERT_EQ(l->getSubentPathsAtGsMarker(AcDb::kVertexSubentType, 1202, AcGePoint3d(), AcGeMatrix3d(), numPaths,
                                        paths, 0, nullptr),
            Acad::eOk);
  ASSERT_EQ(numPaths, 1);
  EXPECT_EQ(paths[0].subentId().index(), 1202);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kVertexSubentType);
  EXPECT_EQ(paths[0].objectIds()[0], id);
  // The call allocates the array of paths and leaves it to the caller to delete.
  delete[] paths;
  EXPECT_EQ(l->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1202, AcGePoint3d(), AcGeMatrix3d(), numPaths, paths,
                                        0, nullptr),
            Acad::eWrongSubentityType);
  // 1200 lies just below the two end-point markers, so the type is accepted but the marker is not.
  EXPECT_EQ(l->getSubentPathsAtGsMarker(AcDb::kVertexSubentType, 1200, AcGePoint3d(), AcGeMatrix3d(), numPaths,
                                        paths, 0, nullptr),
            Acad::eInvalidInput);

  AcArray<Adesk::GsMarker> markers;
  // The way back from path to marker: the vertex index is returned as the only marker. An unknown
  // index and a wrong type have different errors.
  EXPECT_EQ(l->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kVertexSubentType, 1201), markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 1201);
  EXPECT_EQ(l->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kVertexSubentType, 7), markers),
            Acad::eInvalidSubentIndex);
  EXPECT_EQ(l->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kEdgeSubentType, 1201), markers),
            Acad::eWrongSubentityType);

  const AcDbFullSubentPath end(id, AcDb::kVertexSubentType, 1202);
  EXPECT_EQ(l->subentPtr(end), nullptr) << "only with the editor application";
  // From here to the end of the test the extension is installed, and the same path now gives an
  // entity.
  InstalledProtExts editor;
  // The entity is newly made and belongs to the caller, hence the unique_ptr.
  std::unique_ptr<AcDbEntity> point(l->subentPtr(end));
  ASSERT_TRUE(AcDbPoint::cast(point.get()));
  EXPECT_EQ(AcDbPoint::cast(point.get())->position(), AcGePoint3d(10, 0, 0));
}

}  // namespace
}  // namespace vlt::be::test
