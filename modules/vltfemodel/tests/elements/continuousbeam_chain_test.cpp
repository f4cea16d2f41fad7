// The continuous beam's chain in a drawing: re-segmentation with its node
// links, fixed vertices and properties kept, fixed-subdivision insertion,
// matching and removal, splitting, the raw curve, the curve queries, the
// transformation and the drawing with its labels per regeneration type.
#include "fixture.h"
#include "scopes.h"

#include "display/display.h"
#include "core/dialogs.h"
#include "db/dbgrip.h"
#include "db/dbspline.h"
#include "display/scene.h"
#include "vltgeometry/gripmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/continuousbeam.h"
#include "vltgeometry/segmentedcurve.h"

#include <algorithm>

namespace vlt::fe::test::continuousbeam_chain_test {
namespace {

using B = VLT_CPLFEContinuousBeam;
using POC = vlt::ParameterOnCurve;
using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::geom::VLT_SegmentedCurve;

// Wraps a new line as one segment of a reference geometry; the line is passed on as a shared
// pointer, so the caller has nothing to delete.
std::shared_ptr<vlt::geom::VLT_GeomCurve> lineSegment(const AcGePoint3d& a, const AcGePoint3d& b) {
  return VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(a, b));
}

class ContinuousBeamChainTest : public FeTest {
 protected:
  // The base set-up runs first, because addSystem works on what the fixture prepares. Each test
  // then has a system of its own.
  void SetUp() override {
    FeTest::SetUp();
    store_ = addSystem();
  }
  // A beam of the store on a straight reference of length 10 (or the
  // segments), generated with n equal parts when n is not 0.
  AcDbObjectId addBeam(Adesk::UInt32 n, std::vector<std::shared_ptr<vlt::geom::VLT_GeomCurve>> curves = {},
                       bool withStore = true) {
    auto* beam = new B();
    if (withStore) beam->setNodDatabaseId(store_, L"DIZID");
    if (withStore) {
      // The system is made editable in a scope of its own, which ends before the geometry is set.
      // A beam without an editable system refuses changes such as transformBy, as a later test
      // shows.
      vlt::UseSystem system(beam);
      EXPECT_TRUE(system);
      if (system) system->setEditable(true);
    }
    if (curves.empty()) curves = {lineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))};
    EXPECT_TRUE(beam->setReferenceGeometry(curves));
    // The beam goes into the drawing with its reference alone; the chain of elements is generated
    // when the segmentator is set below. With n = 0 it stays without one until the test sets it.
    const AcDbObjectId id = add(beam);
    if (n > 0) open<B>(id, AcDb::kForWrite)->setSegmentator(B::EqualDistributionSegmentator::create(n));
    return id;
  }
  // The x of each vertex in chain order. On the default reference, which runs along x from the
  // origin, this is also the distance along the beam, so tests can compare it with subdivision
  // parameters.
  std::vector<double> xs(AcDbObjectId id) {
    std::vector<double> out;
    for (const auto& v : open<B>(id)->vertices()) out.push_back(v.point.x);
    return out;
  }
  // Returns a copy of the node's members, since the node is open only for the length of this
  // expression.
  std::set<AcDbObjectId> connected(AcDbObjectId node) { return open<VLT_CPLNode>(node)->getConMembersCopy(); }
  std::vector<Primitive> drawn(AcDbObjectId id, int regen = 2) {
    vlt::display::Display display(db);
    display.setRegenType(regen);
    auto b = open<B>(id);
    display.draw(b.object(), id);
    // Returned by value, because the scene ends with the display when the function returns.
    return display.scene().primitives();
  }
  // Takes the text primitives alone and keeps their drawing order, so labels can be compared as a
  // list.
  static std::vector<std::wstring> texts(const std::vector<Primitive>& primitives) {
    std::vector<std::wstring> out;
    for (const auto& p : primitives)
      if (p.kind == Kind::kText) out.push_back(p.text());
    return out;
  }

  AcDbObjectId store_;
};

TEST_F(ContinuousBeamChainTest, SegmentatorGeneratesAndFixedSubdivisionsRegenerate) {
  const AcDbObjectId id = addBeam(4);
  // Four equal parts of length 10 are 2.5 each; four elements have five vertices.
  EXPECT_EQ(xs(id), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  EXPECT_EQ(open<B>(id)->segments().size(), 4u);
  open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, 3), true);
  // The fixed parameter adds a vertex at 3 between 2.5 and 5; the equal parts are not
  // redistributed around it.
  EXPECT_EQ(xs(id), (std::vector<double>{0, 2.5, 3, 5, 7.5, 10}));
  // Out of range: reported, not inserted.
  asserts.clear();
  open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(POC(POC::M_RELATIVE, 1.5), true);
  // Relative 1.5 of length 10 would be 15, beyond the end; the count of one below is the parameter
  // at 3.
  EXPECT_FALSE(asserts.empty());
  EXPECT_EQ(open<B>(id)->getFixedSubdivisionParameters().size(), 1u);
  // Set insertion compares exactly; matching is tolerant.
  open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, 3.00001), false);
  EXPECT_EQ(open<B>(id)->getFixedSubdivisionParameters().size(), 2u);
  // Both 3 and 3.00001 are in the set and close enough to match, but one call removes one entry: 3
  // itself goes and 3.00001 stays.
  EXPECT_TRUE(open<B>(id, AcDb::kForWrite)->removeFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, 3), false));
  ASSERT_EQ(open<B>(id)->getFixedSubdivisionParameters().size(), 1u);
  EXPECT_EQ(open<B>(id)->getFixedSubdivisionParameters().begin()->s, 3.00001);
  // A relative 0.3 of length 10 matches an absolute 3.
  EXPECT_TRUE(open<B>(id, AcDb::kForWrite)->removeFixedSubdivisionParameter(POC(POC::M_RELATIVE, 0.3), true));
  // The same call again finds nothing left and says so with false.
  EXPECT_FALSE(open<B>(id, AcDb::kForWrite)->removeFixedSubdivisionParameter(POC(POC::M_RELATIVE, 0.3), true));
  EXPECT_EQ(xs(id), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  // The point forms measure along the reference.
  EXPECT_TRUE(open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(AcGePoint3d(6, 0, 0), false));
  EXPECT_EQ(xs(id), (std::vector<double>{0, 2.5, 5, 6, 7.5, 10}));
  // The point lies 0.05 from the parameter at 6 and still matches it, so a picked point need not
  // be exact.
  EXPECT_TRUE(open<B>(id, AcDb::kForWrite)->removeFixedSubdivisionParameter(AcGePoint3d(6.05, 0, 0), false));
  // Replaces the whole set and regenerates at once: relative 0.1 of length 10 is the new vertex at
  // 1.
  open<B>(id, AcDb::kForWrite)->setFixedSubdivisionParameters({POC(POC::M_RELATIVE, 0.1)});
  EXPECT_EQ(xs(id), (std::vector<double>{0, 1, 2.5, 5, 7.5, 10}));
  open<B>(id, AcDb::kForWrite)->clearFixedSubdivisionParameters();
  EXPECT_EQ(xs(id).size(), 5u);
}

TEST_F(ContinuousBeamChainTest, WithoutReferenceOrSystemNothingChanges) {
  const AcDbObjectId id = addBeam(2);
  open<B>(id, AcDb::kForWrite)->clearReferenceGeometry();
  // Cleared after the reference is gone, so the reports checked below come from the three calls
  // that need it.
  asserts.clear();
  EXPECT_FALSE(open<B>(id, AcDb::kForWrite)->removeFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, 3), true));
  EXPECT_FALSE(open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(AcGePoint3d(3, 0, 0), true));
  open<B>(id, AcDb::kForWrite)->updateGeometryFromSegmentator();
  EXPECT_FALSE(asserts.empty());
  // Without a reference there is nothing to regenerate from, and the existing chain must survive
  // the failed attempts.
  EXPECT_EQ(xs(id), (std::vector<double>{0, 5, 10})) << "the chain stays";
  const AcDbObjectId loose = addBeam(0, {}, false);
  open<B>(loose, AcDb::kForWrite)->setSegmentator(B::EqualDistributionSegmentator::create(3));
  // The setter drops the segmentator without a system to keep it, so no chain arises and the raw
  // curve below is null.
  EXPECT_EQ(open<B>(loose)->getSegmentator(), nullptr) << "no system, no segmentator";
  EXPECT_EQ(open<B>(loose)->createRawSegmentedCurve(), nullptr);
}

TEST_F(ContinuousBeamChainTest, SplitsAtNodesAndResegmentingDropsTheSplits) {
  const AcDbObjectId id = addBeam(5);
  const AcDbObjectId node = addNode(AcGePoint3d(7, 0, 0));
  // Three cases in one call: a split at 7 with its node, the same place again without a node, and
  // 20, which lies beyond the length of 10. Just the first one may add a vertex.
  B::Splits splits{{POC(POC::M_ABSOLUTE, 7), node}, {POC(POC::M_ABSOLUTE, 7), AcDbObjectId::kNull},
                   {POC(POC::M_ABSOLUTE, 20), node}};
  open<B>(id, AcDb::kForWrite)->splitAt(splits);
  // Five parts of 2 give vertices at 0, 2, 4, 6, 8 and 10; the split at 7 halves the element from
  // 6 to 8.
  EXPECT_EQ(xs(id), (std::vector<double>{0, 2, 4, 6, 7, 8, 10}));
  {
    auto b = open<B>(id);
    EXPECT_EQ(b->segments().size(), 6u);
    EXPECT_EQ(b->vertices()[4].node, node);
    EXPECT_EQ(b->vertices()[4].flags, B::Vertex::F_AUTOMATIC_SPLIT);
    auto e = b->segments().begin();
    // The fourth element runs from 6 to 7 and the next from 7 to 8, each of length 1.
    std::advance(e, 3);
    EXPECT_DOUBLE_EQ((*e)->length(), 1.0);
    EXPECT_DOUBLE_EQ((*std::next(e))->length(), 1.0);
  }
  // The link goes both ways: the vertex holds the node's id, and the node lists the beam among its
  // members.
  EXPECT_EQ(connected(node).count(id), 1u);
  // A split where a vertex stands is skipped.
  open<B>(id, AcDb::kForWrite)->splitAt({{POC(POC::M_RELATIVE, 0.7), addNode(AcGePoint3d(7, 0, 0))}});
  // Relative 0.7 of length 10 is 7, where the first split already put a vertex; the other node
  // offered for it changes nothing.
  EXPECT_EQ(open<B>(id)->segments().size(), 6u);
  // Re-segmenting leaves the beam in no node's list.
  open<B>(id, AcDb::kForWrite)->updateGeometryFromSegmentator();
  // Back to the six vertices of five equal parts: a split is not a fixed subdivision and does not
  // outlive regeneration.
  EXPECT_EQ(xs(id).size(), 6u);
  EXPECT_EQ(connected(node).count(id), 0u);
}

TEST_F(ContinuousBeamChainTest, NewElementsKeepThePropertiesOfThoseTheyReplace) {
  const AcDbObjectId id = addBeam(2);
  {
    auto b = open<B>(id, AcDb::kForWrite);
    // Different hinges on the two elements, 5 on the one from 0 to 5 and 9 on the one from 5 to
    // 10, so it can be seen which element a new one takes its values from.
    VLT_CBeam::cast(b->segments().begin()->get())->setStartHinge(5);
    VLT_CBeam::cast(std::next(b->segments().begin())->get())->setStartHinge(9);
  }
  open<B>(id, AcDb::kForWrite)->insertFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, 7), true);
  auto b = open<B>(id);
  std::vector<Adesk::Int32> hinges;
  for (const auto& e : b->segments()) hinges.push_back(VLT_CBeam::cast(e.get())->getStartHinge());
  // The vertex at 7 cuts the second element, so its two successors both carry 9 and the first
  // keeps 5.
  EXPECT_EQ(hinges, (std::vector<Adesk::Int32>{5, 9, 9}));
  // And both pieces of a split.
  b.object()->upgradeOpen();
  b->splitAt({{POC(POC::M_ABSOLUTE, 2), addNode(AcGePoint3d(2, 0, 0))}});
  hinges.clear();
  for (const auto& e : b->segments()) hinges.push_back(VLT_CBeam::cast(e.get())->getStartHinge());
  // The split at 2 falls in the first element, which now appears twice with 5.
  EXPECT_EQ(hinges, (std::vector<Adesk::Int32>{5, 5, 9, 9}));
}

TEST_F(ContinuousBeamChainTest, RawSegmentedCurveFollowsTheChain) {
  const AcDbObjectId id = addBeam(3);
  auto curve = open<B>(id)->createRawSegmentedCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->getSegmentCount(), 3u);
  EXPECT_EQ(curve->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(curve->endPoint(), AcGePoint3d(10, 0, 0));
}

TEST_F(ContinuousBeamChainTest, AnswersCurveQueriesAlongTheChain) {
  // Elements of lengths 2 and 3 along a bent reference.
  const AcDbObjectId id = addBeam(0, {lineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)),
                                      lineSegment(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 3, 0))});
  // One equal part over the whole length of 5 would give a single element across the bend; the
  // fixed subdivision at 2 puts a vertex on the bend and makes it two.
  open<B>(id, AcDb::kForWrite)->setSegmentator(B::EqualDistributionSegmentator::create(1));
  open<B>(id, AcDb::kForWrite)->setFixedSubdivisionParameters({POC(POC::M_ABSOLUTE, 2)});
  auto b = open<B>(id);
  ASSERT_EQ(b->segments().size(), 2u);
  double end = 0;
  EXPECT_EQ(b->getEndParam(end), Acad::eOk);
  // The parameter is the length along the chain, 2 + 3 = 5, which is why parameter and distance
  // agree in the queries below.
  EXPECT_DOUBLE_EQ(end, 5.0);
  struct Case {
    double t;
    Acad::ErrorStatus es;
    AcGePoint3d p;
  };
  // The two sides of the joint differ: 1e-10 before it the answer is the joint itself, to within
  // 1e-12, while 1e-10 beyond it the point lies 1e-10 into the second element. Values clearly
  // outside 0 to 5 are refused.
  const Case cases[] = {{2, Acad::eOk, {2, 0, 0}},          {1.9999999999, Acad::eOk, {2, 0, 0}},
                        {2.0000000001, Acad::eOk, {2, 0.0000000001, 0}}, {5, Acad::eOk, {2, 3, 0}},
                        {5.001, Acad::eInvalidInput, {}},   {-0.001, Acad::eInvalidInput, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    AcGePoint3d p;
    ASSERT_EQ(b->getPointAtParam(c.t, p), c.es);
    // The point is compared only on success; refused cases carry an empty one.
    if (c.es == Acad::eOk) {
      EXPECT_LT(p.distanceTo(c.p), 1e-12);
    }
  }
  double d = -1;
  EXPECT_EQ(b->getDistAtParam(0, d), Acad::eOk);
  EXPECT_EQ(b->getDistAtParam(5, d), Acad::eOk);
  // No tolerance at the end: a parameter just 1e-12 beyond the length is refused, though 5 itself
  // is accepted.
  EXPECT_EQ(b->getDistAtParam(5 + 1e-12, d), Acad::eInvalidInput);
  EXPECT_EQ(b->getParamAtDist(-1, d), Acad::eInvalidInput);
  EXPECT_EQ(b->getParamAtPoint(AcGePoint3d(2, 0, 0), d), Acad::eOk);
  EXPECT_DOUBLE_EQ(d, 2.0) << "the earlier element decides";
  EXPECT_EQ(b->getDistAtPoint(AcGePoint3d(2, 1, 0), d), Acad::eOk);
  // The first element's length 2 plus 1 along the second.
  EXPECT_DOUBLE_EQ(d, 3.0);
  EXPECT_EQ(b->getParamAtPoint(AcGePoint3d(9, 9, 0), d), Acad::eInvalidInput);
  AcGePoint3d p;
  EXPECT_EQ(b->getPointAtDist(4, p), Acad::eOk);
  // Distance 4 lies 4 - 2 = 2 into the second element, which starts at (2, 0, 0) and runs along y.
  EXPECT_EQ(p, AcGePoint3d(2, 2, 0));
  EXPECT_EQ(b->getStartPoint(p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(b->getEndPoint(p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(2, 3, 0));
  EXPECT_EQ(b->getClosestPointTo(AcGePoint3d(3, 1, 0), p), Acad::eOk);
  // The point is dropped perpendicularly onto the second element, at distance 1; the first element
  // is farther away.
  EXPECT_EQ(p, AcGePoint3d(2, 1, 0));
  // Equally near: the earlier element's point.
  EXPECT_EQ(b->getClosestPointTo(AcGePoint3d(3, -1, 0), p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(2, 0, 0));
  // The joint once, a point the caller had not again.
  AcDbLine across(AcGePoint3d(0, -1, 0), AcGePoint3d(4, 1, 0));
  AcGePoint3dArray points;
  // The line crosses the chain at the joint (2, 0, 0), which both elements contain. With that
  // point already in the caller's array, neither element may add it, so the length stays 1.
  points.append(AcGePoint3d(2, 0, 0));
  EXPECT_EQ(b->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 1);
  AcDbExtents extents;
  EXPECT_EQ(b->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(2, 3, 0));
  // The tolerance is 0.1 and must be undercut: 0.09 from the joint counts as the joint, exactly
  // 0.1 does not.
  EXPECT_TRUE(b->isSegmentConnectionPoint(AcGePoint3d(2, 0.09, 0)));
  EXPECT_FALSE(b->isSegmentConnectionPoint(AcGePoint3d(2, 0.1, 0))) << "at the tolerance: no";
  EXPECT_FALSE(b->isClosed());
}

TEST_F(ContinuousBeamChainTest, AnEmptyChainRefusesQueries) {
  B beam;
  AcGePoint3d p;
  double d = 0;
  EXPECT_EQ(beam.getStartPoint(p), Acad::eInvalidInput);
  EXPECT_EQ(beam.getPointAtParam(0, p), Acad::eInvalidInput);
  EXPECT_EQ(beam.getParamAtPoint(p, d), Acad::eInvalidInput);
  EXPECT_EQ(beam.getClosestPointTo(p, p), Acad::eInvalidInput);
  // Unlike the queries above, the end parameter of an empty chain is answered, with length 0;
  // callers must not take eOk as proof that there are elements.
  EXPECT_EQ(beam.getEndParam(d), Acad::eOk);
  EXPECT_EQ(d, 0.0);
  // This form has no status to report with, so it falls back to the origin where getStartPoint
  // refuses.
  EXPECT_EQ(beam.startPoint(), AcGePoint3d::kOrigin);
  AcDbExtents extents;
  EXPECT_EQ(beam.getGeomExtents(extents), Acad::eInvalidInput);
}

TEST_F(ContinuousBeamChainTest, TransformsWithAnEditableSystemOnly) {
  const AcDbObjectId id = addBeam(2);
  AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0));
  EXPECT_EQ(open<B>(id, AcDb::kForWrite)->transformBy(shift), Acad::eOk);
  {
    auto b = open<B>(id);
    // Vertices, elements and reference geometry must move together; if the reference stayed
    // behind, the next regeneration would bring the chain back to the old place.
    EXPECT_EQ(b->vertices()[2].point, AcGePoint3d(10, 5, 0));
    EXPECT_EQ((*b->segments().begin())->getStartPoint(), AcGePoint3d(0, 5, 0));
    EXPECT_EQ(b->getReferenceGeometry()->startPoint(), AcGePoint3d(0, 5, 0));
  }
  {
    UndoScope undo;
    // Refused during undo. The check after the scope finds y = 5 rather than 10, so the refusal
    // also left the beam as it was.
    EXPECT_EQ(open<B>(id, AcDb::kForWrite)->transformBy(shift), Acad::eNotApplicable);
  }
  EXPECT_EQ(open<B>(id)->vertices()[2].point, AcGePoint3d(10, 5, 0));
  const AcDbObjectId loose = addBeam(0, {}, false);
  EXPECT_EQ(open<B>(loose, AcDb::kForWrite)->transformBy(shift), Acad::eNotApplicable);
}

TEST_F(ContinuousBeamChainTest, DrawsElementsReferenceAndLabels) {
  const AcDbObjectId id = addBeam(3);
  const auto normal = drawn(id);
  const auto lines = std::count_if(normal.begin(), normal.end(), [](const Primitive& p) {
    // Counts polylines in this one colour, so lines drawn in another colour do not enter the
    // count.
    return p.kind == Kind::kPolyline && p.traits.hasTrueColor && p.traits.rgb == 0x6666CC;
  });
  EXPECT_GE(lines, 4) << "three elements and the reference";
  const auto t = texts(normal);
  ASSERT_FALSE(t.empty());
  EXPECT_NE(std::find(t.begin(), t.end(), L"0-2"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), L"0-3"), t.end());
  const auto shaded = texts(drawn(id, 3));
  // With this type the labels are the three element names and nothing else, in chain order; in the
  // first drawing other texts may stand beside them, so there they are only searched for.
  EXPECT_EQ(shaded, (std::vector<std::wstring>{L"0-1", L"0-2", L"0-3"}));
  // No system: nothing.
  EXPECT_TRUE(drawn(addBeam(0, {}, false)).empty());
}

// The beam's grips: each grip's point, tip and record.
struct Grips {
  // The beam is closed again as soon as its grips are collected, so that clicks and moves can open
  // it for writing while the grips are still held.
  explicit Grips(AcDbObjectId beam) : id(beam) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    static_cast<B*>(object)->getGripPoints(grips, 0.01, 5, AcGeVector3d::kZAxis, 0);
    object->close();
  }
  // The caller owns the grips it was given: told first, then deleted.
  ~Grips() {
    vlt::GripManager::instance().onGripStatus(id, AcDb::kGripsToBeDeleted);
    for (AcDbGripData* g : grips) delete g;
  }
  // The manager's record of a grip; the reference curve's own grips carry
  // records of the curve instead, which are no records of the manager.
  vlt::GripManager::GripInfo* record(int i) const { return vlt::GripManager::getGripInfo(grips[i]); }
  // Only for grips that have a record: the result of record is dereferenced unchecked, so the
  // searches below test it for null first.
  vlt::GripManager::GripInfo& info(int i) const { return *record(i); }
  // The index of the first grip with this tip, or -1. Where several vertices offer the same
  // button, it is the earliest in the array that is clicked.
  int withTip(const std::wstring& tip) const {
    // Toggle grips' tips open with the manager's "Click: ".
    for (int i = 0; i < grips.length(); ++i)
      if (record(i) != nullptr && (info(i).toolTip == tip || info(i).toolTip == L"Click: " + tip)) return i;
    return -1;
  }
  // Grips of different kinds can share a point, as a button and the vertex itself do, so the kind
  // must match too; -1 if there is none.
  int at(const AcGePoint3d& p, int kind) const {
    for (int i = 0; i < grips.length(); ++i)
      if (grips[i]->gripPoint().isEqualTo(p) && record(i) != nullptr && info(i).kind == kind) return i;
    return -1;
  }
  // Runs the grip's own function on the beam, which may change the chain. The grips held here
  // still describe the beam as it was, so collect them anew before looking at the result.
  void click(int i) const { info(i).clickFn(id, grips[i]); }
  AcDbObjectId id;
  // Deleted by the destructor, so a Grips must not be copied.
  AcDbGripDataPtrArray grips;
};

TEST_F(ContinuousBeamChainTest, GripsButtonsAndTheirClicks) {
  const AcDbObjectId id = addBeam(2, {lineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)),
                                      lineSegment(AcGePoint3d(5, 0, 0), AcGePoint3d(10, 0, 0))});
  // Adds a manual subdivision at 2 to the two halves of length 5, which gives vertices at 0, 2, 5
  // and 10 and a vertex that has the remove button.
  open<B>(id, AcDb::kForWrite)->setFixedSubdivisionParameters({POC(POC::M_ABSOLUTE, 2)});
  {
    Grips g(id);
    EXPECT_GE(g.withTip(L"Explode (remove reference geometry)"), 0);
    EXPECT_GE(g.withTip(L"Remove vertex (manual subdivision)"), 0);
    const int fix = g.withTip(L"Fix position");
    ASSERT_GE(fix, 0);
    EXPECT_GE(g.withTip(L"* Click & move to fix position\n* Position is result of manual subdivision\n"
                        L"* Click, then right-click for options"),
              0);
    g.click(fix);
  }
  // Opens the beam anew at each call and so sees the state after the last click. The flag is
  // tested as a bit, because a vertex may carry others beside it.
  const auto fixedCount = [&] {
    int n = 0;
    for (const auto& v : open<B>(id)->vertices()) n += (v.flags & B::Vertex::F_FIXED) != 0;
    return n;
  };
  EXPECT_EQ(fixedCount(), 1);
  {
    Grips g(id);
    const int snap = g.withTip(L"Snap back to reference geometry");
    ASSERT_GE(snap, 0);
    g.click(snap);
  }
  EXPECT_EQ(fixedCount(), 0);
  {
    // The toggle hides the buttons beside the vertices of every beam.
    Grips g(id);
    g.click(g.withTip(L"Toggle buttons at continuous beam segment connection points"));
  }
  // The switch is static and so shared by all beams; the second click below sets it back,
  // otherwise tests that run later would find the buttons hidden.
  EXPECT_FALSE(B::s_showButtonsAtGripPoints);
  {
    Grips g(id);
    EXPECT_EQ(g.withTip(L"Fix position"), -1);
    g.click(g.withTip(L"Toggle buttons at continuous beam segment connection points"));
  }
  EXPECT_TRUE(B::s_showButtonsAtGripPoints);
  {
    // Removing the manual subdivision's vertex regenerates without it.
    Grips g(id);
    g.click(g.withTip(L"Remove vertex (manual subdivision)"));
  }
  EXPECT_EQ(xs(id), (std::vector<double>{0, 5, 10}));
  {
    // No keeps the reference geometry, yes removes it and keeps the chain.
    Grips g(id);
    // The answer must be queued before the click, since the click asks the question at once.
    vlt::host::queueDialogAnswer(IDNO);
    g.click(g.withTip(L"Explode (remove reference geometry)"));
    // No changed nothing, so the same grips are still valid for the second click.
    EXPECT_TRUE(open<B>(id)->hasReferenceGeometry());
    vlt::host::queueDialogAnswer(IDYES);
    g.click(g.withTip(L"Explode (remove reference geometry)"));
  }
  EXPECT_FALSE(open<B>(id)->hasReferenceGeometry());
  // The segmentator goes with the reference it worked on, while the vertices at 0, 5 and 10 remain
  // as a free chain.
  EXPECT_EQ(open<B>(id)->getSegmentator(), nullptr);
  EXPECT_EQ(xs(id), (std::vector<double>{0, 5, 10}));
}

TEST_F(ContinuousBeamChainTest, TheReferenceSplinesGripsMoveItThroughTheBeam) {
  // A line's own grips come before the spline's grips of the manager in
  // the array the beam answers; every fit point dragged on the beam moves
  // that fit point of its reference.
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(5, 0, 0), AcGePoint3d(7, 2, 0), AcGePoint3d(10, 0, 0)}) fit.append(p);
  const AcDbObjectId id =
      addBeam(2, {lineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)),
                  VLT_SegmentedCurve::createSegment(std::make_shared<AcDbSpline>(fit))});
  // Starts at 1, because fit point 0 is the joint where the line ends.
  for (int k = 1; k < fit.length(); ++k) {
    SCOPED_TRACE(k);
    const AcGePoint3d from = fit[k];
    // Collected anew in each round, since the move before has changed the spline and its grips.
    Grips g(id);
    const int grip = g.at(from, 1);
    ASSERT_GE(grip, 0);
    AcDbVoidPtrArray which;
    // The beam is told which grips move by their application data, not by their index in the
    // array.
    which.append(g.grips[grip]->appData());
    const AcGeVector3d offset(0, 1, 0);
    ASSERT_EQ(open<B>(id, AcDb::kForWrite)->moveGripPointsAt(which, offset, 0), Acad::eOk);
    // Segment 0 of the reference is the line and segment 1 the spline, so the changed fit point is
    // looked up there.
    const auto* spline = AcDbSpline::cast(open<B>(id)->getReferenceGeometry()->getSegmentAt(1)->getCurve());
    ASSERT_NE(spline, nullptr);
    AcGePoint3d moved;
    ASSERT_EQ(spline->getFitPointAt(k, moved), Acad::eOk);
    EXPECT_TRUE(moved.isEqualTo(from + offset)) << moved.x << "," << moved.y;
    fit[k] = moved;
  }
}

TEST_F(ContinuousBeamChainTest, ASuperfluousSplitVertexIsRemovedWithItsNode) {
  const AcDbObjectId id = addBeam(2);
  const AcDbObjectId node = addNode(AcGePoint3d(2, 0, 0));
  open<B>(id, AcDb::kForWrite)->splitAt({{POC(POC::M_ABSOLUTE, 2), node}});
  open<B>(id, AcDb::kForWrite)->clearReferenceGeometry();
  // The split at 2 halves the first element, giving 0 to 2, 2 to 5 and 5 to 10; clearing the
  // reference afterwards leaves these three alone.
  ASSERT_EQ(open<B>(id)->segments().size(), 3u);
  {
    Grips g(id);
    // At a vertex, kind 0 finds the button and kind 1 the grip that drags the vertex; the two tips
    // below tell them apart.
    const int grip = g.at(AcGePoint3d(2, 0, 0), 0);
    ASSERT_GE(grip, 0);
    EXPECT_EQ(g.info(grip).toolTip, L"Click: Remove vertex (automatic split result - now superfluous)");
    EXPECT_EQ(g.info(g.at(AcGePoint3d(5, 0, 0), 1)).toolTip, L"* Click, then right-click for options");
    vlt::host::queueDialogAnswer(IDNO);
    g.click(grip);
    // No must leave the chain as it is, split vertex and all.
    EXPECT_EQ(open<B>(id)->segments().size(), 3u);
    vlt::host::queueDialogAnswer(IDYES);
    g.click(grip);
  }
  // The two elements meeting there are one again.
  EXPECT_EQ(xs(id), (std::vector<double>{0, 5, 10}));
  ASSERT_EQ(open<B>(id)->segments().size(), 2u);
  // The first element now reaches from 0 to 5, so it covers both pieces of the split.
  EXPECT_EQ((*open<B>(id)->segments().begin())->getEndPoint(), AcGePoint3d(5, 0, 0));
  AcDbObject* erased = nullptr;
  // Once the vertex is gone its node is erased with it, so opening it by its id must fail.
  EXPECT_NE(acdbOpenObject(erased, node, AcDb::kForRead), Acad::eOk) << "the node is erased";
}

TEST_F(ContinuousBeamChainTest, DraggingAVertexFixesIt) {
  const AcDbObjectId id = addBeam(2);
  // Without a reference the vertex is free to be moved off the straight line.
  open<B>(id, AcDb::kForWrite)->clearReferenceGeometry();
  {
    Grips g(id);
    const int middle = g.at(AcGePoint3d(5, 0, 0), 1);
    ASSERT_GE(middle, 0);
    AcDbVoidPtrArray moved;
    moved.append(g.grips[middle]->appData());
    // Declared after the grips and so closed before them: the manager is told of their deletion
    // when the beam is no longer open.
    auto b = open<B>(id, AcDb::kForWrite);
    EXPECT_EQ(b->moveGripPointsAt(moved, AcGeVector3d(0, 1, 0), 0), Acad::eOk);
  }
  auto b = open<B>(id);
  EXPECT_EQ(b->vertices()[1].point, AcGePoint3d(5, 1, 0));
  // Dragging sets the fixed flag without a click on a button, and no other flag.
  EXPECT_EQ(b->vertices()[1].flags, B::Vertex::F_FIXED);
  // Both elements meeting at the vertex must follow it to (5, 1, 0), or the chain would have a
  // gap.
  EXPECT_EQ((*b->segments().begin())->getEndPoint(), AcGePoint3d(5, 1, 0));
  EXPECT_EQ((*std::next(b->segments().begin()))->getStartPoint(), AcGePoint3d(5, 1, 0));
}

}  // namespace
}  // namespace vlt::fe::test::continuousbeam_chain_test
