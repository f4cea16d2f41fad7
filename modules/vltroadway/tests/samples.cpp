// Filled objects of each class, and the comparisons of their fields.
#include "samples.h"

#include <gtest/gtest.h>

namespace vlt::roadway::test {

namespace {

// The sample functions build one filled object per class, and the matching expectSame functions
// compare two such objects field by field, so a test can file a sample, read it back and compare.
// Samples come from new and belong to the caller, who wraps them in a smart pointer or hands them
// to a database. Their values are chosen to differ between neighbouring fields and sides, so that
// a swapped or skipped field shows up. The comparisons walk two containers in step and therefore
// assert equal sizes first. A failed ASSERT leaves just the helper it stands in, and the calling
// comparison goes on.
void addGradPoint(VLT_CVGrad& g, double height, double station, double radius, AcGeVector3d offset) {
  auto* p = new VLT_CVGradPoint(height, station, radius);
  p->setOffset(offset);
  // The key is the station in millimetres, so 0.1 becomes 100000. Stations that round to the same
  // key would share one entry and the earlier pointer would be lost, so sample stations must lie
  // apart.
  g.getPointMap()[vltv_station_real2sword(station)] = p;
}

// Equality is that of isEqualTo, within its tolerance; on failure the coordinates read are
// printed.
void expectSamePoint(const AcGePoint3d& want, const AcGePoint3d& got) { EXPECT_TRUE(got.isEqualTo(want)) << got.x << "," << got.y << "," << got.z; }

void expectSameStations(const VLT_COrdinateMap& want, const VLT_COrdinateMap& got) {
  // Both iterators advance together but just the first is tested against its end. With fewer
  // stations in got, the loop would run past the end of that map.
  ASSERT_EQ(got.size(), want.size());
  for (auto w = want.begin(), g = got.begin(); w != want.end(); ++w, ++g) {
    EXPECT_EQ(g->first, w->first);
    EXPECT_EQ(g->second.strStation, w->second.strStation);
    expectSamePoint(w->second.ptDraw, g->second.ptDraw);
    EXPECT_DOUBLE_EQ(g->second.dValue, w->second.dValue);
  }
}

// Serves the three point numbers of an element: its own and those of the points it refers to for
// the right and the height value.
void expectSameNumber(const STCSPointNumber& want, const STCSPointNumber& got) {
  EXPECT_EQ(got.getNumberOfPL(), want.getNumberOfPL());
  EXPECT_EQ(got.getElemNameAsCString(), want.getElemNameAsCString());
  EXPECT_EQ(got.getExternalElemNameAsCString(), want.getExternalElemNameAsCString());
  EXPECT_EQ(got.getBoolAxis(), want.getBoolAxis());
  EXPECT_EQ(got.getBoolGrad(), want.getBoolGrad());
  EXPECT_EQ(got.getBoolStressPoint(), want.getBoolStressPoint());
}

// Values are compared along with how they are meant: the kind of reference point and the kind of
// value are filed separately from the number itself.
void expectSameElement(const VLT_CV164StCrSectElem& want, const VLT_CV164StCrSectElem& got) {
  expectSameNumber(want.getPointNumberObject(), got.getPointNumberObject());
  expectSameNumber(want.getRefRightPtNrObj(), got.getRefRightPtNrObj());
  expectSameNumber(want.getRefHeightPtNrObj(), got.getRefHeightPtNrObj());
  EXPECT_EQ(got.getReferenceRightPointTyp(), want.getReferenceRightPointTyp());
  EXPECT_EQ(got.getReferenceHeightPointTyp(), want.getReferenceHeightPointTyp());
  EXPECT_DOUBLE_EQ(got.getReferenceRightValue(), want.getReferenceRightValue());
  EXPECT_DOUBLE_EQ(got.getReferenceHeightValue(), want.getReferenceHeightValue());
  EXPECT_EQ(got.getReferenceRightValueTyp().getTyp(), want.getReferenceRightValueTyp().getTyp());
  EXPECT_EQ(got.getReferenceRightValueTyp().getBoolQNB(), want.getReferenceRightValueTyp().getBoolQNB());
  EXPECT_EQ(got.getReferenceHeightValueTyp().getTyp(), want.getReferenceHeightValueTyp().getTyp());
  EXPECT_EQ(got.getBoolSpurHor(), want.getBoolSpurHor());
  EXPECT_EQ(got.getSpurNameHor(), want.getSpurNameHor());
  EXPECT_EQ(got.getBoolSpurVert(), want.getBoolSpurVert());
  EXPECT_EQ(got.getSpurNameVert(), want.getSpurNameVert());
  EXPECT_TRUE(got.getPoint().isEqualTo(want.getPoint()));
  EXPECT_EQ(got.getNotName(), want.getNotName());
}

}  // namespace

VLT_CVGrad* sampleGradient() {
  auto* g = new VLT_CVGrad();
  g->setGradName(L"Gradient A");
  g->setSuperelevation(10.0);
  g->setStartPoint(AcGePoint3d(100, 50, 0));
  g->setTextSizeMM(2.5);
  // The three points cover three forms of radius: undefined, a real value and zero. A reader that
  // mixed up undefined and zero would fail at the first or the last.
  addGradPoint(*g, 100.0, 0.1, kVltvUndefined, AcGeVector3d(0, 5, 0));
  addGradPoint(*g, 104.0, 0.3, 5000.0, AcGeVector3d(1, 6, 0));
  // The one offset with a z part, so that a filer dropping the third coordinate is noticed.
  addGradPoint(*g, 102.0, 0.5, 0.0, AcGeVector3d(0, 4, 0.5));
  // Inclines depend on neighbouring points, so this must follow the last addGradPoint. Here the
  // height rises by 4 between stations 0.1 and 0.3 and falls by 2 up to 0.5.
  g->recomputeInclines();
  // Written by hand, the key must agree with the text: 1+250.000 is 1.25 kilometres, or 1250000
  // millimetres.
  g->axisStations()[1250000] = ORDINATE_VALUE{L"1+250.000", AcGePoint3d(1, 2, 3), 101.5};
  g->userStations()[200000] = ORDINATE_VALUE{L"0+200.000", AcGePoint3d(4, 5, 0), 102.0};
  // One station kind has its drawing flag switched off, so the flag is filed with a value set on
  // purpose.
  g->setBdrawUserStations(false);
  return g;
}

VLT_CVQnb* sampleBand() {
  auto* b = new VLT_CVQnb();
  b->setQnbName(L"Band A");
  b->setSuperelevation(2.0);
  b->setStartPoint(AcGePoint3d(0, -40, 0));
  b->setTextSizeMM(3.0);
  // The first element is spelled out as a std::pair, which fixes the type of the list; the others
  // can then be plain braces.
  for (auto [cf, st] : {std::pair{2.5, 0.1}, {-1.5, 0.4}})
    b->getPointMapLeft()[vltv_station_real2sword(st)] = new VLT_CVQnbPoint(cf, st);
  // Three points here against two on the left, so exchanged sides already fail at the size check.
  // The keys become 100000, 250000 and 400000.
  for (auto [cf, st] : {std::pair{-2.5, 0.1}, {-4.0, 0.25}, {1.0, 0.4}})
    b->getPointMapRight()[vltv_station_real2sword(st)] = new VLT_CVQnbPoint(cf, st);
  return b;
}

VLT_CVRegion* sampleRegion() {
  // The axis id stays null, which lets the sample be built without a database.
  auto* r = new VLT_CVRegion(L"Region 1", AcDbSoftPointerId());
  r->setRegionTyp(3);
  r->setStartPoint(AcGePoint3d(0, 0, 0));
  // Stored as a point but used as a direction: (1, 0, 0) means along x, wherever the start lies.
  // The end tangent is the same although the end is at x = 100.
  r->setPtRiwiTangenteStart(AcGePoint3d(1, 0, 0));
  r->setEndPoint(AcGePoint3d(100, 0, 0));
  r->setPtRiwiTangenteEnd(AcGePoint3d(1, 0, 0));
  // Drawing overwrites this point and the text size set below. A test that compares after a
  // drawing or a save must first set the values the drawing leaves.
  r->setNamePoint(AcGePoint3d(1, 2, 0));
  r->setFiledReal(2.5);
  // Differs from the z axis, which DXF leaves out, so with this sample the normal really is
  // written.
  r->setNormal(AcGeVector3d(0, 0, -1));
  r->setStCrSectName(L"RQ 10.5");
  r->setTextSize(2.0);
  return r;
}

VLT_CV164StCrSect* sampleStandardSection() {
  auto* s = new VLT_CV164StCrSect();
  s->setStcsName(L"RQ 10.5");
  s->setQuerDefLinks(-5.25);
  s->setQuerDefRechts(5.25);
  s->setPointInsert(AcGePoint3d(1, 2, 3));
  s->setPointMaxForAnim(AcGePoint3d(6, 1, 0));
  s->setPointMinForAnim(AcGePoint3d(-6, -1, 0));
  s->setPointMaxWithStrPointForAnim(AcGePoint3d(7, 2, 0));
  s->setPointMinWithStrPointForAnim(AcGePoint3d(-7, -2, 0));
  s->setBoolHektoOption(1);
  auto& polylines = s->getStcsElemVector();
  // The polylines must exist before elements are pushed into them by index.
  polylines.resize(2);
  // The first two arguments repeat the element's place, polyline and vertex, and must match the
  // slot it is pushed into. The loop gives (0, 0), (1.5, -0.02) and (3, -0.04).
  for (int i = 0; i < 3; ++i) polylines[0].push_back(new VLT_CV164StCrSectElem(0, i, 1.5 * i, -0.02 * i));
  auto* e = new VLT_CV164StCrSectElem(1, 0, -3.0, 0.5);
  // This element alone departs from the defaults in its reference kinds, trace name and further
  // name; the three above cover the plain case.
  e->setReferenceRightPointTyp(kVLTV_endPoint);
  e->setReferenceRightValueTyp(STCSPointValueTyp(kVLTV_absolut, 1));
  e->setBoolSpurHor(1);
  e->setSpurNameHor(L"Spur L");
  e->setNotName(L"NM 1");
  polylines[1].push_back(e);
  // S2 is entered before S1, so the order of entry differs from the order of the names.
  s->getStressPointMap()[L"S2"] = AcGePoint2d(2, -1);
  s->getStressPointMap()[L"S1"] = AcGePoint2d(-2, -1);
  return s;
}

VLT_CV164CrSect* sampleCrossSection() {
  auto* c = new VLT_CV164CrSect(AcGePoint3d(10, 20, 0), AcGeVector3d(0, -1, 0), 2.5, -2.5, AcDbObjectId(),
                                AcDbObjectId(), 0.3);
  // The empty second polyline must survive as an entry of its own: a reader that skipped it would
  // return one polyline instead of two.
  c->setPolylines({{AcGePoint2d(-5, 0), AcGePoint2d(0, 0.1), AcGePoint2d(5, 0)}, {}});
  c->setNmRelationView(2.0);
  c->setBoolCopy(1);
  c->setPointCopy(AcGePoint3d(100, 0, 0));
  return c;
}

void expectSameGradient(const VLT_CVGrad& want, const VLT_CVGrad& got) {
  EXPECT_TRUE(got.getGradNormal().isEqualTo(want.getGradNormal()));
  EXPECT_EQ(got.getGradName(), want.getGradName());
  EXPECT_DOUBLE_EQ(got.getSuperelevation(), want.getSuperelevation());
  EXPECT_EQ(got.getShowRadius(), want.getShowRadius());
  expectSamePoint(want.getStartPoint(), got.getStartPoint());
  EXPECT_DOUBLE_EQ(got.getNmRelation(), want.getNmRelation());
  EXPECT_DOUBLE_EQ(got.getTextSizeMM(), want.getTextSizeMM());
  // Ends the comparison at once on a mismatch, since the loop below dereferences both iterators.
  ASSERT_EQ(got.getPointMap().size(), want.getPointMap().size());
  for (auto w = want.getPointMap().begin(), g = got.getPointMap().begin(); w != want.getPointMap().end(); ++w, ++g) {
    EXPECT_EQ(g->first, w->first);
    EXPECT_DOUBLE_EQ(g->second->getHeight(), w->second->getHeight());
    EXPECT_DOUBLE_EQ(g->second->getStation(), w->second->getStation());
    EXPECT_DOUBLE_EQ(g->second->getRootRadius(), w->second->getRootRadius());
    // Inclines are derived from the heights and stations, yet they are compared too: a gradient
    // just read must have them ready without a call to recomputeInclines by the test.
    EXPECT_DOUBLE_EQ(g->second->getInclinePrev(), w->second->getInclinePrev());
    EXPECT_DOUBLE_EQ(g->second->getInclineFollow(), w->second->getInclineFollow());
    EXPECT_TRUE(g->second->getOffset().isEqualTo(w->second->getOffset()));
  }
  expectSameStations(want.axisStations(), got.axisStations());
  expectSameStations(want.userStations(), got.userStations());
  EXPECT_EQ(got.drawsAxisStations(), want.drawsAxisStations());
  EXPECT_EQ(got.drawsUserStations(), want.drawsUserStations());
}

void expectSameBand(const VLT_CVQnb& want, const VLT_CVQnb& got) {
  EXPECT_TRUE(got.getQnbNormal().isEqualTo(want.getQnbNormal()));
  EXPECT_EQ(got.getQnbName(), want.getQnbName());
  EXPECT_DOUBLE_EQ(got.getSuperelevation(), want.getSuperelevation());
  expectSamePoint(want.getStartPoint(), got.getStartPoint());
  EXPECT_DOUBLE_EQ(got.getNmRelation(), want.getNmRelation());
  EXPECT_DOUBLE_EQ(got.getTextSizeMM(), want.getTextSizeMM());
  // Left comes first; if its sizes differ, the ASSERT leaves the function and the right side is
  // not compared.
  for (bool left : {true, false}) {
    const auto& w = left ? want.getPointMapLeft() : want.getPointMapRight();
    const auto& g = left ? got.getPointMapLeft() : got.getPointMapRight();
    ASSERT_EQ(g.size(), w.size());
    for (auto a = w.begin(), b = g.begin(); a != w.end(); ++a, ++b) {
      EXPECT_EQ(b->first, a->first);
      EXPECT_DOUBLE_EQ(b->second->getCrossFall(), a->second->getCrossFall());
      EXPECT_DOUBLE_EQ(b->second->getStation(), a->second->getStation());
    }
  }
}

void expectSameRegion(const VLT_CVRegion& want, const VLT_CVRegion& got) {
  EXPECT_EQ(got.getRegionName(), want.getRegionName());
  EXPECT_EQ(got.getRegionTyp(), want.getRegionTyp());
  expectSamePoint(want.namePoint(), got.namePoint());
  EXPECT_DOUBLE_EQ(got.filedReal(), want.filedReal());
  EXPECT_TRUE(got.normal().isEqualTo(want.normal()));
  expectSamePoint(want.getStartPoint(), got.getStartPoint());
  expectSamePoint(want.getPtRiwiTangenteStart(), got.getPtRiwiTangenteStart());
  expectSamePoint(want.getEndPoint(), got.getEndPoint());
  expectSamePoint(want.getPtRiwiTangenteEnd(), got.getPtRiwiTangenteEnd());
  EXPECT_EQ(got.getStCrSectName(), want.getStCrSectName());
  EXPECT_DOUBLE_EQ(got.getTextSize(), want.getTextSize());
  // For solids and associated axes the counts alone are compared. A test that cares about the ids
  // or names has to check them itself.
  EXPECT_EQ(got.get3dSolidIdVec().size(), want.get3dSolidIdVec().size());
  EXPECT_EQ(got.getAssHorAxesMap().size(), want.getAssHorAxesMap().size());
  EXPECT_EQ(got.getAssVertAxesMap().size(), want.getAssVertAxesMap().size());
}

void expectSameStandardSection(const VLT_CV164StCrSect& want, const VLT_CV164StCrSect& got) {
  EXPECT_EQ(got.getStcsName(), want.getStcsName());
  EXPECT_DOUBLE_EQ(got.getQuerDefLinks(), want.getQuerDefLinks());
  EXPECT_DOUBLE_EQ(got.getQuerDefRechts(), want.getQuerDefRechts());
  expectSamePoint(want.getPointInsert(), got.getPointInsert());
  expectSamePoint(want.getPointMaxForAnim(), got.getPointMaxForAnim());
  expectSamePoint(want.getPointMinForAnim(), got.getPointMinForAnim());
  expectSamePoint(want.getPointMaxWithStrPointForAnim(), got.getPointMaxWithStrPointForAnim());
  expectSamePoint(want.getPointMinWithStrPointForAnim(), got.getPointMinWithStrPointForAnim());
  EXPECT_EQ(got.getBoolHektoOption(), want.getBoolHektoOption());
  ASSERT_EQ(got.getNumberOfPolylines(), want.getNumberOfPolylines());
  for (int i = 0; i < want.getNumberOfPolylines(); ++i) {
    // The vertex count is asserted per polyline before elements are fetched by index and
    // dereferenced, so i and j stay within both objects.
    ASSERT_EQ(got.getNumberOfPolylineVertices(i), want.getNumberOfPolylineVertices(i));
    for (int j = 0; j < want.getNumberOfPolylineVertices(i); ++j)
      expectSameElement(*want.getStCrSectElemPointerByIndexC(i, j), *got.getStCrSectElemPointerByIndexC(i, j));
  }
  ASSERT_EQ(got.getStressPointMap().size(), want.getStressPointMap().size());
  for (auto w = want.getStressPointMap().begin(), g = got.getStressPointMap().begin();
       w != want.getStressPointMap().end(); ++w, ++g) {
    EXPECT_EQ(g->first, w->first);
    EXPECT_TRUE(g->second.isEqualTo(w->second));
  }
}

void expectSameCrossSection(const VLT_CV164CrSect& want, const VLT_CV164CrSect& got) {
  expectSamePoint(want.getPointInsert(), got.getPointInsert());
  EXPECT_TRUE(got.getCsecNormal().isEqualTo(want.getCsecNormal()));
  EXPECT_DOUBLE_EQ(got.getCrossFallLeft(), want.getCrossFallLeft());
  EXPECT_DOUBLE_EQ(got.getCrossFallRight(), want.getCrossFallRight());
  EXPECT_DOUBLE_EQ(got.getAngle2Axis(), want.getAngle2Axis());
  // Comparing the nested vectors covers the number of polylines, their vertex counts and the
  // points in one step, the empty polyline included.
  EXPECT_EQ(got.polylines(), want.polylines());
  EXPECT_DOUBLE_EQ(got.getNmRelationView(), want.getNmRelationView());
  EXPECT_EQ(got.getBoolCopy(), want.getBoolCopy());
  expectSamePoint(want.getPointCopy(), got.getPointCopy());
  EXPECT_EQ(got.levelMarksGround().size(), want.levelMarksGround().size());
  EXPECT_EQ(got.levelMarksSide().size(), want.levelMarksSide().size());
}

}  // namespace vlt::roadway::test
