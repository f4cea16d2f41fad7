// The gradient: its points and the geometry of vertical curves, its
// longitudinal section on the display and in its explosion, and the host's
// editing with and without the editor application's extension.
#include "fixture.h"
#include "samples.h"
#include "stationtext.h"
#include "vltroadway/station.h"

#include "acad/resbuf.h"
#include "db/dbpoly2d3d.h"
#include "db/dbidmap.h"
#include "db/dbtext.h"

#include <cmath>

namespace vlt::roadway::test {
namespace {

using vlt::display::Kind;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

// A gradient of (station, height, radius) points, inclines computed.
VLT_CVGrad* gradient(std::initializer_list<std::array<double, 3>> points, AcGePoint3d start = {0, 0, 0}) {
  // The points are allocated here and belong to the gradient once they are in its map; the caller
  // owns the gradient. Stations are in kilometres and heights in metres, so station 0.5 is drawn
  // 500 units from the start.
  auto* g = new VLT_CVGrad();
  g->setStartPoint(start);
  for (const auto& [station, height, radius] : points)
    g->getPointMap()[vltv_station_real2sword(station)] = new VLT_CVGradPoint(height, station, radius);
  // An incline depends on the neighbouring points, so this runs once all of them are in the map.
  g->recomputeInclines();
  return g;
}

// A lone point at station 0.5 and height 120 with its inclines set by hand, in percent. Despite
// the name it makes a sag as well, when `follow` is greater than `prev`.
VLT_CVGradPoint crest(double prev, double follow, double radius) {
  VLT_CVGradPoint p(120.0, 0.5, radius);
  p.setInclinePrev(prev);
  p.setInclineFollow(follow);
  return p;
}

TEST_F(RoadwayTest, GradientPointsKeepTheirRadiusAsItsSize) {
  // The undefined value passes through unchanged, while any other radius loses its sign: -250
  // gives 250.
  EXPECT_EQ(VLT_CVGradPoint(1, 1, kVltvUndefined).getRootRadius(), kVltvUndefined);
  EXPECT_EQ(VLT_CVGradPoint(1, 1, -250).getRootRadius(), 250);
  EXPECT_EQ(VLT_CVGradPoint(1, 1, 0).getRootRadius(), 0);
  const VLT_CVGradPoint fresh(1, 1, 100);
  EXPECT_EQ(fresh.getInclinePrev(), kVltvUndefined);
  // A new point starts with this offset, which is also what the read of a record without offsets
  // has to give.
  EXPECT_TRUE(fresh.getOffset().isEqualTo(AcGeVector3d(0, 5, 0)));
  EXPECT_EQ(fresh.getTangent(), 0.0) << "undefined inclines";
  EXPECT_EQ(fresh.getStich(), 0.0);
}

TEST_F(RoadwayTest, VerticalCurvesHaveTheirTangentAndArrowHeight) {
  // The tangent is half the radius times the change of incline: 5000 / 2 * 3% = 75. The arrow
  // height is the tangent squared over twice the radius: 75 * 75 / 10000 = 0.5625, negative on a
  // dome. From 1 to 3 percent, the change of 2 gives 50 and 0.25.
  const struct {
    double prev, follow, tangent, stich;
    int dome;
  } cases[] = {{2, -1, 75, -0.5625, 1}, {-1, 2, 75, 0.5625, 0}, {1, 3, 50, 0.25, 0}};
  for (const auto& c : cases) {
    const VLT_CVGradPoint p = crest(c.prev, c.follow, 5000);
    EXPECT_NEAR(p.getTangent(), c.tangent, 1e-9);
    EXPECT_NEAR(p.getStich(), c.stich, 1e-12);
    EXPECT_EQ(p.isItADome(), c.dome);
  }
}

TEST_F(RoadwayTest, InclinesAreComputedFromHeightsAndStations) {
  // A rise of 1 m over 0.1 km is 1 percent. The outer sides of the first and last point have no
  // neighbour and stay undefined.
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.1, 100, 0}, {0.2, 101, 0}}));
  const VLT_CVGradPoint* first = g->getPointMap().begin()->second;
  const VLT_CVGradPoint* second = g->getPointMap().rbegin()->second;
  EXPECT_EQ(first->getInclinePrev(), kVltvUndefined);
  EXPECT_NEAR(first->getInclineFollow(), 1.0, 1e-9);
  EXPECT_NEAR(second->getInclinePrev(), 1.0, 1e-9);
  EXPECT_EQ(second->getInclineFollow(), kVltvUndefined);
  EXPECT_DOUBLE_EQ(g->getStartStation(), 0.1);
  EXPECT_DOUBLE_EQ(g->getEndStation(), 0.2);
  EXPECT_DOUBLE_EQ(g->getStartHeight(), 100);
  // With no points there is nothing to ask, so all three getters answer the undefined value and
  // not zero.
  const VLT_CVGrad empty;
  EXPECT_EQ(empty.getStartStation(), kVltvUndefined);
  EXPECT_EQ(empty.getEndStation(), kVltvUndefined);
  EXPECT_EQ(empty.getStartHeight(), kVltvUndefined);
}

TEST_F(RoadwayTest, ACrestRecordsItsCurveStartEndAndTop) {
  const VLT_CVGradPoint p = crest(2, -1, 5000);
  VLT_COrdinateMap ordinates;
  AcGePoint3d a, e, c;
  AcGePoint2d sh(0, 0);
  // The first argument stretches heights tenfold in the drawing. The tangent is 75, so the curve
  // starts at x = 100 - 75 = 25 and y = 50 - 10 * 1.5 = 35, and ends at x = 175 and y = 50 - 10 *
  // 0.75 = 42.5. `sh` receives the unstretched station and height of the start: 0.5 - 0.075 and
  // 120 - 1.5.
  p.getRoundingOffPoints(10, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(25, 35, 0)));
  EXPECT_TRUE(e.isEqualTo(AcGePoint3d(175, 42.5, 0)));
  EXPECT_NEAR(sh.x, 0.425, 1e-12);
  EXPECT_NEAR(sh.y, 118.5, 1e-12);
  // Builds on the start, end and `sh` of the call before, so the order is fixed. The top lies
  // where the 2 percent are used up, 5000 * 0.02 = 100 behind the start, and 1 m above it: x = 25
  // + 100, y = 35 + 10.
  p.getDomeOrSagPoint(10, 1, a, e, ordinates, c, sh);
  EXPECT_TRUE(c.isEqualTo(AcGePoint3d(125, 45, 0)));
  ASSERT_EQ(ordinates.size(), 3U);
  const double stations[] = {0.425, 0.525, 0.575};
  const double heights[] = {118.5, 119.5, 119.25};
  int i = 0;
  // The top was entered last but comes second here, because the map runs by station key and not by
  // the order of entry.
  for (const auto& [key, o] : ordinates) {
    EXPECT_EQ(key, vltv_station_real2sword(stations[i]));
    EXPECT_NEAR(o.dValue, heights[i], 1e-9);
    ++i;
  }
  // Asked again, the map keeps one entry per station.
  p.getRoundingOffPoints(10, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  EXPECT_EQ(ordinates.size(), 3U);
}

TEST_F(RoadwayTest, AnExtremeOutsideTheCurveGivesTheCurvePointAtTheVertex) {
  // With 1 and 3 percent the level point would lie 5000 * 0.01 = 50 before the curve's start, so
  // the curve has no extreme to record.
  const VLT_CVGradPoint p = crest(1, 3, 5000);  // rising on both sides
  VLT_COrdinateMap ordinates;
  AcGePoint3d a, e, c;
  AcGePoint2d sh(0, 0);
  p.getRoundingOffPoints(1, 1, AcGePoint3d(100, 50, 0), ordinates, a, e, sh);
  p.getDomeOrSagPoint(1, 1, a, e, ordinates, c, sh);
  EXPECT_EQ(ordinates.size(), 2U) << "only the curve's start and end";
  const double t = p.getTangent();
  // The tangent is 50, so the fallback point lies 50 behind the start and 50 * 50 / 10000 + 0.5 =
  // 0.75 above it: on the arc under the vertex, not at the vertex itself.
  EXPECT_NEAR(c.x, a.x + t, 1e-9);
  EXPECT_NEAR(c.y, a.y + t * t * 0.5 / 5000 + 0.01 * t, 1e-9);
}

// The drawing of a gradient with a rounded vertex: only per viewport, the
// grade line, the tangents, the curve arc, the labels and the band.
TEST_F(RoadwayTest, TheGradientDrawsItsLongitudinalSectionPerViewport) {
  // Sets the decimals of the labels; the texts looked up below, such as 5000.0000, depend on the
  // four.
  db->setLuprec(4);
  // 10 m up and then 5 m down, over 500 m each, give the inclines 2 and -1 percent of the labels.
  // Only the middle point has a radius, hence the single arc.
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.0, 100, 0}, {0.5, 110, 5000}, {1.0, 105, 0}}));
  std::vector<vlt::display::Primitive> p = drawn(*g);
  EXPECT_EQ(countOf(p, Kind::kArc), 1U);
  EXPECT_EQ(countOf(p, Kind::kCircle), 2U) << "an incline label at each vertex after the first";
  const std::vector<std::wstring> texts = textsOf(p);
  const VLT_CVGradPoint* vertex = std::next(g->getPointMap().begin())->second;
  const double t = vertex->getTangent();
  // A crest's radius is labelled with a minus, although the point itself stores it as 5000.
  EXPECT_NE(textNamed(p, L"H = -5000.0000m"), nullptr);
  CString tangent;
  tangent.Format(L"t = %.4fm", t);
  EXPECT_NE(textNamed(p, tangent.GetString()), nullptr);
  EXPECT_NE(textNamed(p, L"s = 2.0000%"), nullptr);
  EXPECT_NE(textNamed(p, L"s = -1.0000%"), nullptr);
  // The data block stacks f, t and H over the vertex.
  const double ts = g->getTextStyle().textSize();
  const auto* h = textNamed(p, L"H = -5000.0000m");
  ASSERT_NE(h, nullptr);
  // The vertex is drawn at height 10 because heights count from the first point: 110 - 100.
  EXPECT_NEAR(h->center().y, 10.0 + 10.0 * ts, 1e-9) << "10 text sizes above the vertex (500, 10)";
  // Stations and heights in the band, written downwards.
  const auto* station = textNamed(p, L"0+500.0000");
  ASSERT_NE(station, nullptr);
  EXPECT_TRUE(station->direction().isEqualTo(AcGeVector3d(0, -1, 0)));
  EXPECT_NE(textNamed(p, L"110.0000"), nullptr);
  // The world draw alone draws nothing.
  vlt::display::Display world(db);
  // A false answer from worldDraw asks the host for the per-viewport draw, which is where the
  // section is drawn.
  EXPECT_FALSE(g->worldDraw(&world.worldDraw()));
  EXPECT_TRUE(world.scene().primitives().empty());
}

TEST_F(RoadwayTest, AGradientLooksItsStationOptionsUpOncePerPartOfItsDrawing) {
  // Its grade line and its band, whatever the number of stations (the
  // editor application's hook between them may change the drawing).
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.0, 100, 0}, {0.5, 110, 5000}, {1.0, 105, 0}, {1.5, 100, 0}, {2.0, 98, 0}}));
  // The counter runs on across tests, so only its difference counts. It is compared before
  // stationText is called below, so a lookup made there cannot disturb it.
  const unsigned before = stationOptionLookups();
  const std::vector<vlt::display::Primitive> p = drawn(*g);
  EXPECT_EQ(stationOptionLookups(), before + 2);
  EXPECT_NE(textNamed(p, stationText(1.5, db).GetString()), nullptr);
}

// A rounded vertex between sharp ones and a last point of undefined
// radius: arc segments in one polyline, the curve end given once.
TEST_F(RoadwayTest, TheGradientExplodesIntoOnePolylineWithItsLabelsAndBand) {
  // Two decimals here, which the text 0+0.00 further down relies on.
  db->setLuprec(2);
  // The layer is created before the explosion, since every piece is expected to lie on it.
  addLayer(L"T__GRAD_COPY");
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.0, 100, 0}, {0.5, 110, 5000}, {1.0, 105, kVltvUndefined}}));
  Pieces pieces;
  ASSERT_EQ(g->explode(pieces.array()), Acad::eOk);
  const std::vector<std::wstring> classes = pieces.classes();
  // The curve data (f, t, H) and the incline label of the rounded vertex
  // (text, slope lines, text, tick, circle); the last point has none.
  const std::vector<std::wstring> labels = {L"AcDbText", L"AcDbText", L"AcDbText", L"AcDbText", L"AcDb2dPolyline",
                                            L"AcDbText", L"AcDb2dPolyline", L"AcDbCircle", L"AcDb2dPolyline"};
  // Guards the range of nine taken next, which would run past the end of a shorter list.
  ASSERT_GE(classes.size(), labels.size());
  EXPECT_EQ(std::vector<std::wstring>(classes.begin(), classes.begin() + 9), labels);
  // Index 8 is the grade line, right after the eight label pieces 0 to 7.
  auto* line = AcDb2dPolyline::cast(pieces.at(8));
  ASSERT_NE(line, nullptr);
  // Start, curve start (bulge of a crest: negative), curve end, the last point.
  std::vector<AcGePoint3d> vertices;
  std::vector<double> bulges;
  // The iterator is allocated for the caller, who deletes it after the loop.
  AcDbObjectIterator* it = line->vertexIterator();
  for (; !it->done(); it->step()) {
    auto* v = AcDb2dVertex::cast(it->entity());
    ASSERT_NE(v, nullptr);
    vertices.push_back(v->position());
    bulges.push_back(v->bulge());
  }
  delete it;
  // The tangent is 75, so the four are (0, 0), (425, 8.5), (575, 9.25) and (1000, 5); the vertex
  // at 500 is not among them, as the arc replaces it.
  ASSERT_EQ(vertices.size(), 4U);
  // A bulge bends the segment that begins at its vertex. That of the curve start makes the arc,
  // and the zero at the curve end keeps the last leg straight.
  EXPECT_LT(bulges[1], 0.0);
  EXPECT_EQ(bulges[2], 0.0);
  EXPECT_FALSE(vertices[2].isEqualTo(vertices[3])) << "the curve end once";
  EXPECT_TRUE(vertices[3].isEqualTo(AcGePoint3d(1000, 5, 0)));
  for (int i = 0; i < pieces.size(); ++i) {
    ACHAR* layer = pieces.at(i)->layer();
    EXPECT_STREQ(layer, L"T__GRAD_COPY");
    // layer() returns a string allocated for the caller, which has to be freed with the host's own
    // function.
    acutDelBuffer(layer);
  }
  // Station and value texts read downwards; the extremes and name do not.
  auto* first = AcDbText::cast(pieces.at(9));
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->textStringConst(), L"0+0.00");
  // 4.712... is three quarters of a full turn, 270 degrees, so the text runs downwards.
  EXPECT_NEAR(first->rotation(), 4.71238898038469, 1e-12);
  // The name is the last piece of all and stays level.
  auto* name = AcDbText::cast(pieces.at(pieces.size() - 1));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->rotation(), 0.0);
  // A sag bends the other way.
  std::unique_ptr<VLT_CVGrad> sag(gradient({{0.0, 100, 0}, {0.5, 95, 5000}, {1.0, 100, 0}}));
  Pieces sagPieces;
  ASSERT_EQ(sag->explode(sagPieces.array()), Acad::eOk);
  for (int i = 0; i < sagPieces.size(); ++i) {
    auto* pl = AcDb2dPolyline::cast(sagPieces.at(i));
    // The slope lines of the labels are polylines too; the count of four vertices picks out the
    // grade line.
    if (pl == nullptr || pl->numVerts() != 4) continue;
    AcDbObjectIterator* vi = pl->vertexIterator();
    // One step leads to the second vertex, the curve start, which carries the arc's bulge.
    vi->step();
    EXPECT_GT(AcDb2dVertex::cast(vi->entity())->bulge(), 0.0);
    delete vi;
  }
}

TEST_F(RoadwayTest, AGradientWithoutPointsExplodesIntoNothing) {
  const VLT_CVGrad empty;
  Pieces pieces;
  EXPECT_EQ(empty.explode(pieces.array()), Acad::eOk);
  EXPECT_EQ(pieces.size(), 0);
  // The temporary pointer lives until the whole expression is done, so the entity outlasts its
  // drawing.
  EXPECT_TRUE(drawn(*std::unique_ptr<VLT_CVGrad>(new VLT_CVGrad())).empty());
}

// After sharp vertices, a point of undefined radius draws on from the last
// vertex drawn.
TEST_F(RoadwayTest, AnUndefinedRadiusDrawsOnFromTheLastVertex) {
  // Stations 0.2 and 0.4 tell the two cases apart: a sharp vertex followed by an undefined radius,
  // and then one undefined radius after another.
  std::unique_ptr<VLT_CVGrad> g(
      gradient({{0.0, 100, 0}, {0.2, 102, 0}, {0.4, 101, kVltvUndefined}, {0.6, 103, kVltvUndefined}}));
  const std::vector<vlt::display::Primitive> p = drawn(*g);
  auto drawnLine = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    // The direction matters: a segment drawn from `to` to `from` is not a match.
    for (const auto& primitive : p) {
      if (primitive.kind == Kind::kPolyline && primitive.points.size() == 2 && primitive.points[0].isEqualTo(from) &&
          primitive.points[1].isEqualTo(to))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(drawnLine(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 2, 0)));
  EXPECT_TRUE(drawnLine(AcGePoint3d(200, 2, 0), AcGePoint3d(400, 1, 0)));
  EXPECT_TRUE(drawnLine(AcGePoint3d(400, 1, 0), AcGePoint3d(600, 3, 0)));
  EXPECT_FALSE(drawnLine(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 1, 0))) << "not from the start";
  // Points of undefined radius get no incline label.
  EXPECT_EQ(countOf(drawn(*g), Kind::kCircle), 1U);
}

TEST_F(RoadwayTest, GradientRecordsOfOlderVersionsAndNewerOnes) {
  // Each flag names a part that the record of that version contains. What is absent has to read
  // back as a default: offset (0, 5, 0), text size 3.5, no axis stations and both station switches
  // on.
  const struct {
    int version;
    bool offsets, textHeight, stations, chunk;
  } cases[] = {{2, false, false, false, false}, {4, true, true, false, false},
               {100, true, true, true, false},  {103, true, true, true, true}};
  for (const auto& c : cases) {
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      VLT_CVGrad().AcDbEntity::dwgOutFields(&f);
      f.writeInt32(c.version);
      f.writeVector3d(AcGeVector3d(0, 0, 1));
      f.writeInt32(2);
      f.writeString(L"old");
      f.writeDouble(5.0);
      f.writeBoolean(true);
      f.writeSoftPointerId(AcDbSoftPointerId());
      f.writePoint3d(AcGePoint3d(1, 2, 0));
      f.writeDouble(2.0);
      if (c.textHeight) f.writeDouble(2.5);
      // Written in falling order on purpose, so that the start station 0.1 proves the reader sorts
      // the points.
      for (double station : {0.2, 0.1}) {
        f.writeDouble(100.0 + station);
        f.writeDouble(station);
        f.writeDouble(kVltvUndefined);
        if (c.offsets) f.writeVector3d(AcGeVector3d(1, 1, 0));
      }
      if (c.stations) {
        // One axis station with its key, text, position and value, and then the switch that turns
        // the drawing of axis stations off. The user stations follow as a count of zero and a
        // switch left on.
        f.writeInt32(1);
        f.writeInt32(1250000);
        f.writeString(L"1+250.000");
        f.writePoint3d(AcGePoint3d(3, 3, 0));
        f.writeDouble(7.0);
        f.writeBoolean(false);
        f.writeInt32(0);
        f.writeBoolean(true);
      }
      if (c.chunk) {
        const char zero = 0;
        // The struct takes a pointer to non-const, hence the cast. A single byte is enough, since
        // the test only asks that the chunk is read past.
        f.writeBChunk(ads_binary{1, const_cast<char*>(&zero)});
      }
      // The records of versions 2 and 4 end without the marker, so a reader that asked for it
      // there would run off the end.
      if (c.version > 5) f.writeUInt32(VLT_CVGrad::kEndMarker);
    });
    std::unique_ptr<VLT_CVGrad> g(sampleGradient());
    ASSERT_EQ(g->dwgInFields(&in), Acad::eOk) << c.version;
    EXPECT_TRUE(in.atEnd()) << c.version;
    ASSERT_EQ(g->getPointMap().size(), 2U) << "exactly the record's points";
    EXPECT_DOUBLE_EQ(g->getStartStation(), 0.1) << "in station order";
    EXPECT_DOUBLE_EQ(g->getNmRelation(), 2.0);
    EXPECT_DOUBLE_EQ(g->getTextSizeMM(), c.textHeight ? 2.5 : 3.5);
    EXPECT_TRUE(g->getPointMap().begin()->second->getOffset().isEqualTo(
        c.offsets ? AcGeVector3d(1, 1, 0) : AcGeVector3d(0, 5, 0)));
    EXPECT_EQ(g->axisStations().size(), c.stations ? 1U : 0U);
    EXPECT_TRUE(g->userStations().empty());
    EXPECT_EQ(g->drawsAxisStations(), !c.stations);
    EXPECT_TRUE(g->drawsUserStations());
  }
  BinaryDwgFiler newer = record([](BinaryDwgFiler& f) {
    VLT_CVGrad().AcDbEntity::dwgOutFields(&f);
    // Nothing follows the version number, so the reader must give up on it before reading any
    // gradient field.
    f.writeInt32(106);
  });
  VLT_CVGrad g;
  EXPECT_EQ(g.dwgInFields(&newer), Acad::eMakeMeProxy);
}

// Of two points of one station the binary reader keeps the later one, the
// DXF reader the earlier; the DXF normal (0, 0, 1) is left out.
TEST_F(RoadwayTest, GradientPointsOfOneStationAndTheOptionalDxfNormal) {
  // The point of height 100 sits under the key of its station and the one of height 99 under key
  // 1, which comes first. Points are written in key order, so 99 is the earlier in the record and
  // 100 the later.
  std::unique_ptr<VLT_CVGrad> g(gradient({{0.1, 100, kVltvUndefined}, {0.3, 101, 0}}));
  g->getPointMap()[1] = new VLT_CVGradPoint(99.0, 0.1, 0);  // another key for station 0.1
  BinaryDwgFiler in = dwgOf(*g);
  VLT_CVGrad fromDwg;
  ASSERT_EQ(fromDwg.dwgInFields(&in), Acad::eOk);
  ASSERT_EQ(fromDwg.getPointMap().size(), 2U);
  EXPECT_DOUBLE_EQ(fromDwg.getStartHeight(), 100) << "the later of station 0.1";
  const std::vector<DxfItem> items = dxfOf(*g);
  for (const DxfItem& item : items) EXPECT_TRUE(item.code != 210 || item.real[1] != 0.0 || item.real[2] != 1.0);
  VLT_CVGrad fromDxf;
  ASSERT_EQ(readDxf(fromDxf, items), Acad::eOk);
  EXPECT_DOUBLE_EQ(fromDxf.getStartHeight(), 99) << "the earlier of station 0.1";
  // The radius confirms which point was kept: 0 belongs to height 99, the undefined one to height
  // 100.
  EXPECT_EQ(fromDxf.getPointMap().begin()->second->getRootRadius(), 0.0);
  // Without its group the normal still has to come out as the z axis.
  EXPECT_TRUE(fromDxf.getGradNormal().isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(RoadwayTest, MalformedGradientRecordsFailTheRead) {
  std::unique_ptr<VLT_CVGrad> g(sampleGradient());
  // No subclass marker: 52.
  std::vector<DxfItem> items = dxfOf(*g);
  std::vector<DxfItem> unmarked;
  for (const DxfItem& item : items) {
    // Takes out the class's own marker only; the common entity's groups and all data groups stay
    // in place.
    if (!(item.code == 100 && item.text == L"VLT_CVGrad")) unmarked.push_back(item);
  }
  VLT_CVGrad target;
  EXPECT_EQ(readDxf(target, unmarked), Acad::eBadDxfSequence);
  // A negative or too large point count.
  for (const Adesk::Int32 count : {-1, 1000000}) {
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      VLT_CVGrad().AcDbEntity::dwgOutFields(&f);
      f.writeInt32(105);
      f.writeVector3d(AcGeVector3d(0, 0, 1));
      f.writeInt32(count);
      f.writeString(L"bad");
    });
    EXPECT_NE(target.dwgInFields(&in), Acad::eOk) << count;
    EXPECT_TRUE(target.getPointMap().empty());
  }
}

TEST_F(RoadwayTest, MovingAGradientMovesOnlyItsStart) {
  std::unique_ptr<VLT_CVGrad> g(sampleGradient());
  // Set to something other than 1, so that the move can be seen to reset it.
  g->setNmRelation(3.0);
  ASSERT_EQ(g->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, -5, 0))), Acad::eOk);
  EXPECT_TRUE(g->getStartPoint().isEqualTo(AcGePoint3d(110, 45, 0)));
  EXPECT_DOUBLE_EQ(g->getNmRelation(), 1.0) << "no secondary scale at the new start";
  std::unique_ptr<VLT_CVGrad> want(sampleGradient());
  EXPECT_EQ(g->getPointMap().size(), want->getPointMap().size());
  // The stations keep their drawing points: the move changes the start point and does not carry
  // them along.
  EXPECT_TRUE(g->axisStations().begin()->second.ptDraw.isEqualTo(AcGePoint3d(1, 2, 3)));
}

TEST_F(RoadwayTest, TheEditorApplicationFollowsTheGradientsEditing) {
  const AcDbObjectId id = append(sampleGradient());
  AcDbObject* object = nullptr;
  // Without the extension: no grips, no listing, erasing works.
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* g = VLT_CVGrad::cast(object);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(g->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  g->list();
  EXPECT_TRUE(printed().empty()) << "not even the common properties";
  // Erased and restored, so that the object can be opened again below.
  EXPECT_EQ(g->erase(true), Acad::eOk);
  EXPECT_EQ(g->erase(false), Acad::eOk);
  object->close();

  // The log is declared before the extension that refers to it, so it is destroyed after it.
  Calls calls;
  const TestGradExtension extension(calls);
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  g = VLT_CVGrad::cast(object);
  EXPECT_EQ(g->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 1);
  EXPECT_EQ(g->moveGripPointsAt(AcDbIntArray(), AcGeVector3d(1, 0, 0)), Acad::eOk);
  g->list();
  EXPECT_EQ(g->erase(true), Acad::eOk) << "the extension's answer is not used";
  // The second erase fails before the extension is reached, so the log holds "eraseGrad 1" only
  // once.
  EXPECT_EQ(g->erase(true), Acad::eWasErased) << "a failing erase asks no extension";
  // Restored, because the open for read, the drawing and the clone need a live object.
  EXPECT_EQ(g->erase(false), Acad::eOk);
  object->close();
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  drawn(*VLT_CVGrad::cast(object));
  object->close();
  // A deep clone is marked as one; the source is not.
  AcDbIdMapping map;
  AcDbObjectIdArray list;
  list.append(id);
  ASSERT_EQ(db->deepCloneObjects(list, db->modelSpaceId(), map), Acad::eOk);
  // The map is asked by the source's id: compute() finds the pair with that key and fills in the
  // clone's id as its value.
  AcDbIdPair pair(id, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(pair));
  for (const auto& [which, clone] : {std::pair{id, 0}, {pair.value(), 1}}) {
    ASSERT_EQ(acdbOpenObject(object, which, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(VLT_CVGrad::cast(object)->getBClone(), clone);
    object->close();
  }
  // The later calls are logged in the order draw, then clone. "onGradDrawn" stands there once, for
  // one drawing, and cloning reports itself once too.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"getGradGripPoints", "moveGradGripPointsAt", "listGrad",
                                                 "eraseGrad 1", "eraseGrad 0", "onGradDrawn", "onGradCloned"}));
}

}  // namespace
}  // namespace vlt::roadway::test
