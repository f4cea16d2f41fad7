// The structural line: defaults, curve queries on its polyline and on a
// referenced spline, the local system, point references, the property
// values, guarded setters, editing through the extensions, setStyle and the
// listing (English and German).
#include "fakes.h"
#include "fixture.h"
#include "undoscope.h"

#include "acad/commandline.h"
#include "core/settings.h"
#include "db/dbaudit.h"
#include "db/dbents.h"
#include "db/dbpoly2d3d.h"
#include "db/dbspline.h"
#include "display/display.h"
#include "vltbase/rightclickrx.h"
#include "vltbase/transactionmanager.h"

#include <memory>

namespace vlt::structmodel::test {
namespace {

// Fixture for the line tests. The usual path is to build a line with straight(), hand it to add()
// for an id, and reopen it by that id. A handle written as open<...>(id)->... is a temporary that
// ends with its statement, so the next statement can open the same line in another mode.
class EdgeTest : public StructTest {
 protected:
  // A line from (0,0) to (10,0) with the number, appended.
  AcDbObjectId addLine(long number, AcDbObjectId curve = AcDbObjectId::kNull) {
    auto* edge = straight();
    edge->SetNr(number);
    if (!curve.isNull()) edge->setIdPolyline(curve);
    return add(edge);
  }
  // Returns a line that is in no drawing yet. The caller must either pass it to add() or hold it
  // in a unique_ptr, as the tests below do.
  static VLT_CStructEdge* straight() {
    auto* edge = new VLT_CStructEdge();
    edge->addVertexAt(0, AcGePoint2d(0, 0));
    edge->addVertexAt(1, AcGePoint2d(10, 0));
    return edge;
  }
  // A fit tolerance of 0 makes the curve run through the three fit points. It starts and ends at y
  // = 5 and so never shares an end with the straight line at y = 0, which lets a test tell which
  // geometry gave an answer.
  AcDbObjectId addSpline() {
    AcGePoint3dArray fit;
    fit.append(AcGePoint3d(0, 5, 0));
    fit.append(AcGePoint3d(5, 7, 0));
    fit.append(AcGePoint3d(10, 5, 0));
    return add(new AcDbSpline(fit, 4, 0.0));
  }
};

// The defaults are read from an object that was never added to a drawing. The beam type -1 matters
// to the undo tests below, which expect to find it again.
TEST_F(EdgeTest, ANewLine) {
  VLT_CStructEdge e;
  EXPECT_EQ(e.GetBeamType(), -1);
  EXPECT_TRUE(e.isDivisible());
  EXPECT_TRUE(e.GetCheckParent());
  EXPECT_EQ(e.versionWord(), 128);
  EXPECT_FALSE(e.isClosed());
  EXPECT_TRUE(e.normal().isEqualTo(GetNormal()));
  EXPECT_EQ(e.getSpecialConstraint(), 0u);
  EXPECT_EQ(e.lineRecord().furtherOne, 1);
  EXPECT_EQ(e.extraIntA(), 1);
  EXPECT_FALSE(e.getOben().hasTwoWidths());
  EXPECT_EQ(e.getOben().getPresent(), 0);
  EXPECT_TRUE(e.idPolyline().isNull());
}

TEST_F(EdgeTest, CurveQueriesOnItsPolyline) {
  std::unique_ptr<VLT_CStructEdge> e(straight());
  struct Case {
    double t;
    AcGePoint3d want;
  };
  // The parameter is a fraction of the length, so 0.25 on a length of 10 gives x = 2.5. Values
  // outside 0 to 1 are held at the nearer end: 2.0 answers the end point and -1.0 the start point.
  for (const Case& c : {Case{0.0, {0, 0, 0}}, Case{0.5, {5, 0, 0}}, Case{1.0, {10, 0, 0}}, Case{2.0, {10, 0, 0}},
                        Case{-1.0, {0, 0, 0}}, Case{0.25, {2.5, 0, 0}}}) {
    EXPECT_TRUE(e->position(c.t).isEqualTo(c.want)) << c.t;
  }
  EXPECT_TRUE(e->position1().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(e->position2().isEqualTo(AcGePoint3d(10, 0, 0)));
  // The point (3,4) lies straight above (3,0), so the foot is (3,0,0) and the distance is 4.
  EXPECT_TRUE(e->ClosestPointTo(AcGePoint3d(3, 4, 0), false).isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_DOUBLE_EQ(e->DistanceTo(AcGePoint3d(3, 4, 0), false), 4.0);
  AcGePoint3d on(7, 0, 0);
  AcGePoint3d off(7, 1, 0);
  EXPECT_EQ(e->IsPointOn(on), 1);
  EXPECT_EQ(e->IsPointOn(off), 0);
  AcGePoint3d at;
  // Here the argument is a length measured from the start, not a fraction: 4.0 on this line gives
  // x = 4.
  ASSERT_EQ(e->getPointAtDist(4.0, at), Acad::eOk);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(4, 0, 0)));
  EXPECT_EQ(e->GetCurve(), e.get()) << "without a referenced curve the line is its curve";
  // x runs from the first to the second vertex and z is the normal. y completes the right-handed
  // system as z cross x, which for Z and X is the Y axis.
  AcGeVector3d x, y, z;
  GetLocalSystem(e.get(), x, y, z);
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(z.isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d::kYAxis));
}

TEST_F(EdgeTest, CurveQueriesOnAReferencedSpline) {
  const AcDbObjectId spline = addSpline();
  const AcDbObjectId line = addLine(3, spline);
  // The expected points are read from the spline itself, so the test depends on no computed curve
  // coordinates. The inner block ends the spline's handle before the line has to reach the same
  // spline.
  AcGePoint3d start, end, near;
  {
    auto s = open<AcDbSpline>(spline);
    s->getStartPoint(start);
    s->getEndPoint(end);
    s->getClosestPointTo(AcGePoint3d(5, 0, 0), near);
  }
  auto e = open<VLT_CStructEdge>(line);
  EXPECT_TRUE(e->position1().isEqualTo(start));
  EXPECT_TRUE(e->position2().isEqualTo(end));
  EXPECT_TRUE(e->position(1.0).isEqualTo(end));
  EXPECT_TRUE(e->ClosestPointTo(AcGePoint3d(5, 0, 0), false).isEqualTo(near));
  AcGePoint3d onSpline = near;
  AcGePoint3d onPolyline(5, 0, 0);
  EXPECT_EQ(e->IsPointOn(onSpline), 1);
  EXPECT_EQ(e->IsPointOn(onPolyline), 0) << "the line's own vertices are not its geometry";
  AcGePoint3d at;
  ASSERT_EQ(e->getPointAtDist(0.0, at), Acad::eOk);
  EXPECT_TRUE(at.isEqualTo(start));
  // The spline bows up to y = 7, but its ends (0,5,0) and (10,5,0) have the same y. The direction
  // between the ends is therefore exactly the X axis.
  AcGeVector3d x, y, z;
  GetLocalSystem(e.object(), x, y, z);
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d::kXAxis)) << "the chord of the spline";
  EXPECT_TRUE(z.isEqualTo(e->normal())) << "z from the line's own polyline";
}

TEST_F(EdgeTest, TheReferencedCurveIsHandedOutOnlyInsideAScopedOpen) {
  const AcDbObjectId spline = addSpline();
  const AcDbObjectId line = addLine(3, spline);
  auto e = open<VLT_CStructEdge>(line);
  // Cleared here so that the count below holds only what GetCurve itself raises.
  asserts.clear();
  EXPECT_EQ(e->GetCurve(), nullptr) << "nothing keeps it open";
  EXPECT_EQ(asserts.count(), 1u);
  // The same call succeeds from here on, because the open scope keeps the spline open for the
  // caller. The returned pointer belongs to the drawing: use it only while the scope lives and do
  // not delete it.
  VLT_DOZTransactionManager scope(db);
  AcDbCurve* curve = e->GetCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->objectId(), spline);
}

TEST_F(EdgeTest, ExplodingOverASplineGivesItsCopyOnTheLinesLayer) {
  const AcDbObjectId spline = addSpline();
  auto* edge = straight();
  edge->setIdPolyline(spline);
  const AcDbObjectId line = add(edge);
  AcDbVoidPtrArray set;
  ASSERT_EQ(open<VLT_CStructEdge>(line)->explode(set), Acad::eOk);
  ASSERT_EQ(set.length(), 1);
  // The array holds untyped pointers to entities, so the cast goes to AcDbEntity first and then
  // down to the spline. The exploded entity is in no drawing and belongs to the caller, hence the
  // unique_ptr.
  std::unique_ptr<AcDbSpline> copy(static_cast<AcDbSpline*>(static_cast<AcDbEntity*>(set[0])));
  ASSERT_TRUE(copy->isKindOf(AcDbSpline::desc()));
  EXPECT_EQ(copy->layerId(), open<VLT_CStructEdge>(line)->layerId());
  AcGePoint3d a, b;
  copy->getStartPoint(a);
  open<AcDbSpline>(spline)->getStartPoint(b);
  EXPECT_TRUE(a.isEqualTo(b));
  // Without a referenced curve: the polyline's own explode, its segment.
  AcDbVoidPtrArray own;
  // Two vertices make one segment, so exactly one entity is expected. It too belongs to the caller
  // and is deleted below.
  ASSERT_EQ(open<VLT_CStructEdge>(addLine(4))->explode(own), Acad::eOk);
  ASSERT_EQ(own.length(), 1);
  delete static_cast<AcDbEntity*>(own[0]);
}

TEST_F(EdgeTest, HasPointAndThePointReferences) {
  const AcDbObjectId p0 = addPoint(AcGePoint3d(0, 0, 0), 1);
  const AcDbObjectId p1 = addPoint(AcGePoint3d(10, 0, 0), 2);
  const AcDbObjectId other = addPoint(AcGePoint3d(5, 5, 0), 3);
  auto* edge = straight();
  edge->SetIdPt0(p0);
  edge->SetIdPt1(p1);
  const AcDbObjectId line = add(edge);
  struct Case {
    AcDbObjectId id;
    int result;
    int which;
  };
  // Both ends are set, so a null id matches neither of them and is answered like a foreign point.
  for (const Case& c : {Case{p0, 1, 0}, Case{p1, 1, 1}, Case{other, 0, -1}, Case{AcDbObjectId::kNull, 0, -1}}) {
    // The start value 7 is none of the expected answers, which proves that HasPoint writes the
    // index also when it finds nothing, as -1.
    int which = 7;
    EXPECT_EQ(open<VLT_CStructEdge>(line)->HasPoint(c.id, which), c.result);
    EXPECT_EQ(which, c.which);
  }
  // Two calls give exactly 2 at each end, so neither SetIdPt0 and SetIdPt1 nor adding the line has
  // counted a reference already. The counting is left to explicit PointRefsPlus and PointRefsMinus
  // calls.
  open<VLT_CStructEdge>(line)->PointRefsPlus();
  open<VLT_CStructEdge>(line)->PointRefsPlus();
  EXPECT_EQ(open<VLT_CStructPoint>(p0)->GetCount(), 2);
  EXPECT_EQ(open<VLT_CStructPoint>(p1)->GetCount(), 2);
  EXPECT_EQ(open<VLT_CStructPoint>(other)->GetCount(), 0);
  // Three decrements meet a count of two: 2, 1, 0 and again 0.
  for (int i = 0; i < 3; ++i) open<VLT_CStructEdge>(line)->PointRefsMinus();
  EXPECT_EQ(open<VLT_CStructPoint>(p0)->GetCount(), 0) << "never below 0";
  // An end that is another line is left alone.
  const AcDbObjectId notAPoint = addLine(9);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->SetIdPt1(notAPoint);
  open<VLT_CStructEdge>(line)->PointRefsPlus();
  EXPECT_EQ(open<VLT_CStructEdge>(notAPoint)->GetCount(), 0);
}

// The answer can come from the fixation bits, the coupling bits or either of the two beddings.
// Each row sets just one of these sources.
TEST_F(EdgeTest, BeddingInZ) {
  struct Case {
    const char* what;
    void (*set)(VLT_CStructEdge&);
    bool want;
  };
  // The bits follow the order of the names in getFixString, starting with PX = 1. The tenth name,
  // pz, is therefore 1 << 9 = 512, and the thirteenth, mz, is 1 << 12 = 4096. The setters are
  // lambdas without captures, so they convert to the plain function pointer in the table.
  const Case cases[] = {
      {"fresh", [](VLT_CStructEdge&) {}, false},
      {"pz", [](VLT_CStructEdge& e) { e.SetFix(512); }, true},
      {"PX only", [](VLT_CStructEdge& e) { e.SetFix(1); }, false},
      {"coupled mz", [](VLT_CStructEdge& e) { e.setCouplingConditions(4096); }, true},
      {"line bedding 5",
       [](VLT_CStructEdge& e) {
         T_BEDDING b;
         // A value as small as 1e-9 already counts as bedding here.
         b.values[5] = 1e-9;
         e.setLineBedding(b);
       },
       true},
      {"element bedding 8 tiny",
       [](VLT_CStructEdge& e) {
         T_BEDDING b;
         // 1e-12 is not zero but falls under the tolerance, so it counts as none.
         b.values[8] = 1e-12;
         e.setElementBedding(b);
       },
       false},
      {"element bedding 4",
       [](VLT_CStructEdge& e) {
         T_BEDDING b;
         // A clear value of 3 still gives no: index 4 of the element bedding has no say in the z
         // direction.
         b.values[4] = 3;
         e.setElementBedding(b);
       },
       false},
  };
  for (const Case& c : cases) {
    // A new line for each row, so nothing set by an earlier row can answer for a later one.
    VLT_CStructEdge e;
    c.set(e);
    EXPECT_EQ(e.hasBeddingInZ(), c.want) << c.what;
  }
}

TEST_F(EdgeTest, PropertyValuesAndTheBulge) {
  std::unique_ptr<VLT_CStructEdge> e(straight());
  // The last argument is the bulge. 1e-12 is too small to keep, so the vertex gets exactly 0 and
  // the line counts as straight.
  e->SetPropW(63, 4, 12, 2.5, 5.0, 6.0, 7.0, 1e-12);
  double bulge = 9.0;
  e->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.0) << "a bulge at the tolerance is no bulge";
  long ibc = 0, nog = 0, nos = 0;
  // 42.0 marks the bulge result as untouched. GetPropW writes through the pointer only if the line
  // has a bulge, so a caller must give the variable a value first.
  double value = 0, spring = 0, torsional = 0, cn = 0, got = 42.0;
  e->GetPropW(ibc, nog, nos, value, spring, torsional, cn, &got);
  EXPECT_EQ(got, 42.0) << "a line without bulges leaves the value";
  EXPECT_EQ(ibc, 63);
  EXPECT_EQ(nog, 4);
  EXPECT_EQ(nos, 12);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(spring, 5.0);
  EXPECT_EQ(torsional, 6.0);
  EXPECT_EQ(cn, 7.0);
  EXPECT_EQ(e->linetypeScale(), 0.5) << "setStyle ran";
  // 0.5 is a real bulge, so the same query now overwrites the 42.0.
  e->SetPropW(0, 0, 0, 0, 0, 0, 0, 0.5);
  e->GetPropW(ibc, nog, nos, value, spring, torsional, cn, &got);
  EXPECT_EQ(got, 0.5);
}

TEST_F(EdgeTest, GuardedSettersChangeNothingDuringUndo) {
  const AcDbObjectId line = addLine(1);
  {
    // While this object lives the drawing counts as being in undo. The line is open for write all
    // the same, so only the guard inside the setters can hold the changes back.
    UndoScope undo;
    auto e = open<VLT_CStructEdge>(line, AcDb::kForWrite);
    e->defineBeam(5, 6, 2);
    e->SetParentEntityNr(9);
    e->SetCheckParent(false);
  }
  auto e = open<VLT_CStructEdge>(line, AcDb::kForWrite);
  EXPECT_EQ(e->GetBeamType(), -1);
  EXPECT_EQ(e->GetNOS(), 0);
  EXPECT_EQ(e->GetParentEntityNr(), 0);
  EXPECT_TRUE(e->GetCheckParent());
  // The same three calls with the same arguments now take effect, which shows that the values were
  // acceptable and only the undo state stopped them.
  e->defineBeam(5, 6, 2);
  e->SetParentEntityNr(9);
  e->SetCheckParent(false);
  EXPECT_EQ(e->GetBeamType(), 2);
  EXPECT_EQ(e->GetNOSEnd(), 6);
  EXPECT_EQ(e->GetParentEntityNr(), 9);
  EXPECT_FALSE(e->GetCheckParent());
}

TEST_F(EdgeTest, BeamDefinitionIsRecordedForUndo) {
  const AcDbObjectId line = addLine(1);
  // The line is added before the step begins, so undo() takes back the beam definition alone and
  // the line itself remains.
  db->beginUndoStep();
  // The setter has to record the old state before it changes the beam type. Without that record
  // undo() would leave 2 in place.
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->defineBeam(5, 6, 2);
  db->endUndoStep();
  EXPECT_EQ(open<VLT_CStructEdge>(line)->GetBeamType(), 2);
  db->undo();
  EXPECT_EQ(open<VLT_CStructEdge>(line)->GetBeamType(), -1);
}

TEST_F(EdgeTest, TransformingMovesTheVertices) {
  const AcDbObjectId line = addLine(1);
  AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(0, 3, 0));
  // The line references no curve, so the ends read below come from its own vertices and both must
  // have moved by 3 in y.
  ASSERT_EQ(open<VLT_CStructEdge>(line, AcDb::kForWrite)->transformBy(move), Acad::eOk);
  EXPECT_TRUE(open<VLT_CStructEdge>(line)->position1().isEqualTo(AcGePoint3d(0, 3, 0)));
  EXPECT_TRUE(open<VLT_CStructEdge>(line)->position2().isEqualTo(AcGePoint3d(10, 3, 0)));
}

TEST_F(EdgeTest, EraseAndAuditThroughTheRightClickExtension) {
  LoadsExtension loads;
  // Registers a pointer to a local object in static state. It has to be set back to null before
  // the test ends, or later erases would call into a dead object.
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(&loads);
  const AcDbObjectId line = addLine(1);
  AcDbAuditInfo info;
  EXPECT_EQ(open<VLT_CStructEdge>(line, AcDb::kForWrite)->audit(&info), Acad::eOk) << "without the extension";
  ASSERT_EQ(open<VLT_CStructEdge>(line, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(loads.erased, 1) << "the loads are told also without the extension";
  // The class descriptor has to exist before desc() can serve as the key for addX, so this call
  // comes first.
  VLT_CRightClickRx::rxInit();
  RightClick extension;
  // An answer other than eOk shows that audit() passes on the result of the extension instead of
  // its own.
  extension.answer = Acad::eInvalidInput;
  VLT_CStructEdge::desc()->addX(VLT_CRightClickRx::desc(), &extension);
  const AcDbObjectId second = addLine(2);
  EXPECT_EQ(open<VLT_CStructEdge>(second, AcDb::kForWrite)->audit(&info), Acad::eInvalidInput);
  // The descriptor of the line class outlives this test while the extension is a local, so it must
  // be detached here.
  VLT_CStructEdge::desc()->delX(VLT_CRightClickRx::desc());
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(nullptr);
}

TEST_F(EdgeTest, StyleScaleAndReferencedCurves) {
  struct Case {
    int index;
    double value;
    double scale;
  };
  // All values 0 keep the scale at 1.0. A value other than 0 at index 0, 1 or 2 halves it, and the
  // negative one does so as well: -1.0 gives 0.5.
  for (const Case& c : {Case{0, 0.0, 1.0}, Case{1, 5.0, 0.5}, Case{0, -1.0, 0.5}, Case{2, 0.1, 0.5}}) {
    std::unique_ptr<VLT_CStructEdge> e(straight());
    T_BEDDING b;
    b.values[static_cast<std::size_t>(c.index)] = c.value;
    e->setElementBedding(b);
    e->setStyle();
    EXPECT_EQ(e->linetypeScale(), c.scale) << c.index << " " << c.value;
  }
  // A 2D polyline of three vertices: widths 0 and linetype generation on.
  AcGePoint3dArray vertices;
  for (double x : {0.0, 5.0, 10.0}) vertices.append(AcGePoint3d(x, 0, 0));
  // The polyline starts with widths of 0.7 at both ends of its segments, so the zeros found below
  // can only come from setStyle.
  auto* poly = new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices, 0.0, false, 0.7, 0.7);
  const AcDbObjectId polyId = add(poly);
  auto* edge = straight();
  edge->setIdPolyline(polyId);
  const AcDbObjectId line = add(edge);
  // The colour is set on the line only. It reaches the referenced polyline through the setStyle
  // call that follows.
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setColorIndex(3);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setStyle();
  {
  auto p = open<AcDb2dPolyline>(polyId);
  EXPECT_TRUE(p->isLinetypeGenerationOn());
  EXPECT_EQ(p->colorIndex(), 3);
  // The iterator is allocated for the caller, so the unique_ptr frees it.
  std::unique_ptr<AcDbObjectIterator> it(p->vertexIterator());
  int n = 0;
  for (it->start(); !it->done(); it->step()) {
    AcDb2dVertex* v = nullptr;
    ASSERT_EQ(p->openVertex(v, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(v->startWidth(), 0.0);
    EXPECT_EQ(v->endWidth(), 0.0);
    // openVertex leaves the vertex open, so each one is closed before the loop steps on.
    v->close();
    ++n;
  }
  // Without this count a polyline that yields no vertices would pass the width checks unseen.
  EXPECT_EQ(n, 3);
  }
  // A referenced line entity: layer, colour, lineweight and linetype alone.
  const AcDbObjectId other = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  auto* second = straight();
  second->setIdPolyline(other);
  const AcDbObjectId secondId = add(second);
  open<VLT_CStructEdge>(secondId, AcDb::kForWrite)->setColorIndex(5);
  open<VLT_CStructEdge>(secondId, AcDb::kForWrite)->setLineWeight(AcDb::kLnWt050);
  open<VLT_CStructEdge>(secondId, AcDb::kForWrite)->setStyle();
  EXPECT_EQ(open<AcDbLine>(other)->colorIndex(), 5);
  EXPECT_EQ(open<AcDbLine>(other)->lineWeight(), AcDb::kLnWt050);
}

// Runs InfoList under a capture and splits the output at the line breaks. Empty lines are kept as
// empty strings and the final break adds none: "a\n\nb\n" gives "a", "" and "b". The tests rely on
// this when they address lines by index.
std::vector<std::wstring> listed(const VLT_CStructEdge& e, int wide) {
  vlt::host::CommandLineCapture capture;
  e.InfoList(wide);
  std::vector<std::wstring> lines;
  std::wstring text = capture.text();
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find(L'\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST_F(EdgeTest, TheListing) {
  VLT_CStructEdge e;
  e.SetNr(7);
  e.SetName(L"L7");
  e.SetIpaIpe(3, 4);
  // 1 | 4 sets the first and the third bit, listed as "PX PZ " with a blank after each name.
  e.SetFix(1 | 4);
  // With 0 the label column is 20 characters wide, with 1 it is 28. Expected texts must be padded
  // accordingly.
  EXPECT_EQ(listed(e, 0), (std::vector<std::wstring>{
                              L"Description         L7    Number 7",
                              L"Number               Startpoint3    Endpoint 4",
                              L"Support conditions  PX PZ ",
                              L"Groupnumber beams   0",
                          }));
  // The first argument replaces the fixation set above, so the next listing says unsupported. The
  // 2 and the 12 appear as group and cross section, 2.5 as the spring. The -1 gives no line of its
  // own: the width of the support follows directly after the spring.
  e.SetPropW(0, 2, 12, 0, 2.5, -1, 0, 0);
  VLT_StructEdgeRecord record;
  record.boreProfile = 5;
  e.setLineRecord(record);
  VLT_CColumnSup above(false);
  // Marked as present and given a width, the support above adds four lines to the listing.
  above.setPresent(1);
  above.setWidthX(0.3);
  e.setOben(above);
  const std::vector<std::wstring> wide = listed(e, 1);
  // The first nine lines are compared as a block. The lines of the support after them are checked
  // by their number and by the first one.
  const std::vector<std::wstring> head(wide.begin(), wide.begin() + 9);
  EXPECT_EQ(head, (std::vector<std::wstring>{
                      L"Description                 L7    Number 7",
                      L"Number                       Startpoint3    Endpoint 4",
                      L"Support conditions          unsupported",
                      L"Groupnumber beams           2",
                      L"Cross Section Beams         12",
                      L"Bore profiles               5",
                      L"",
                      L"Elastic support",
                      L"Spring                      2.5",
                  }));
  EXPECT_EQ(wide.size(), 9u + 4u) << "the support above, one width";
  EXPECT_EQ(wide[9], L"Width                       X above0.3");

  // The language is read when listing, so the same object now answers in German. The setting is
  // removed right after the call, before any check, so that later listings are in English again.
  vlt::host::setSetting("LANG", "de");
  const std::vector<std::wstring> german = listed(e, 0);
  vlt::host::setSetting("LANG", std::nullopt);
  EXPECT_EQ(german[0], L"Bezeichnung         L7    Nummer 7");
  EXPECT_EQ(german[1], L"Nummer               Startpunkt3    Endpunkt 4");
  EXPECT_EQ(german[2], L"Festhaltungen       frei");
  EXPECT_EQ(german[3], L"Gruppennr. St\u00e4be    2");
  // The indices 7 and 8 match those of the English listing, because the cross section, the bore
  // profile and the blank line stand in between here too.
  EXPECT_EQ(german[7], L"Elastische St\u00fctzung");
  EXPECT_EQ(german[8], L"Feder               2.5");
}

TEST_F(EdgeTest, ALongNameListsWhole) {
  VLT_CStructEdge e;
  // 40 characters go in and 33 are kept by the name. The listing prints all 33, with no cut of its
  // own to fit a column.
  e.SetName(CString(std::wstring(40, L'n').c_str()));
  const std::vector<std::wstring> lines = listed(e, 0);
  EXPECT_EQ(lines[0], L"Description         " + std::wstring(33, L'n') + L"    Number 0");
}

TEST_F(EdgeTest, TheCouplingNumberFromTheConstraint) {
  const AcDbObjectId target = addLine(17);
  const AcDbObjectId line = addLine(1);
  // Setting the constraint stores the id. The number of the target is fetched in a second step by
  // SetConstrEdgeId, which accepts a line as well as a point.
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setConstraintId(target);
  EXPECT_TRUE(open<VLT_CStructEdge>(line)->hasConstrEdgeId());
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->SetConstrEdgeId();
  EXPECT_EQ(open<VLT_CStructEdge>(line)->getCoupled(), 17);
  const AcDbObjectId point = addPoint(AcGePoint3d::kOrigin, 23);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setConstraintId(point);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->SetConstrEdgeId();
  EXPECT_EQ(open<VLT_CStructEdge>(line)->getCoupled(), 23);
  ASSERT_EQ(open<VLT_CStructPoint>(point, AcDb::kForWrite)->erase(), Acad::eOk);
  // The detour over the line with number 17 makes the check sharper: had setConstraintId copied
  // the number itself, 17 would be left. SetConstrEdgeId then meets the erased point and keeps 23.
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setConstraintId(target);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->setConstraintId(point);
  open<VLT_CStructEdge>(line, AcDb::kForWrite)->SetConstrEdgeId();
  EXPECT_EQ(open<VLT_CStructEdge>(line)->getCoupled(), 23) << "an erased constraint changes nothing";
}

TEST_F(EdgeTest, ItDrawsNothing) {
  const AcDbObjectId plain = addLine(1);
  const AcDbObjectId spline = addSpline();
  const AcDbObjectId over = addLine(2, spline);
  vlt::display::Display display(db);
  // Draws model space into a scene whose primitives carry the id of the entity that made them, so
  // each one can be traced back to its source.
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
  std::size_t fromSpline = 0;
  for (const auto& primitive : display.scene().primitives()) {
    EXPECT_NE(primitive.entityId, plain);
    EXPECT_NE(primitive.entityId, over);
    if (primitive.entityId == spline) ++fromSpline;
  }
  // This also proves that the scene is not empty. In an empty scene the two checks in the loop
  // would never run.
  EXPECT_GT(fromSpline, 0u) << "the referenced spline draws as itself";
}

}  // namespace
}  // namespace vlt::structmodel::test

namespace vlt::structmodel::test {
namespace {

// The fixture is still visible here, because the unnamed namespace reopened above is the same one
// within a translation unit.
TEST_F(EdgeTest, TheLoadGeometryUpdateGoesToTheLinesExtension) {
  // Records each line it is called with, so the test can check both the number of calls and the
  // object passed.
  struct Editor : VLT_CStructEdgeRx {
    std::vector<VLT_CStructEdge*> updated;
    void updateLoadGeometry(VLT_CStructEdge* line) override { updated.push_back(line); }
  } editor;
  VLT_CStructEdge e;
  e.updateLoadGeometry();  // without one: nothing
  VLT_CStructEdge::setProtExt(&editor);
  e.updateLoadGeometry();
  // The extension is held as a plain static pointer, so it is cleared while the local editor still
  // exists.
  VLT_CStructEdge::setProtExt(nullptr);
  // Exactly one entry: the first call, made before the extension was set, left no trace.
  EXPECT_EQ(editor.updated, std::vector<VLT_CStructEdge*>{&e});
}

}  // namespace
}  // namespace vlt::structmodel::test
