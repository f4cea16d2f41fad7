// The tendon segments and their curve: minor arcs, extensions under the
// editor's length hook, the registry, the segment records and the curve
// block (malformed ones too), queries by distance along the chain, reversal
// and the conversion from the kernel's segment records.
#include "tendon_fixture.h"

#include "acad/utilities.h"
#include "db/binarydwgfiler.h"
#include "gi/gidraw.h"
#include "vlt_assert/recorder.h"

#include <cmath>
#include <numbers>

namespace vlt::loads::test {
namespace {

using vlt::display::Kind;
using vlt::seg::ArcSegment;
using vlt::seg::ISegment;
using vlt::seg::LineSegment;
using vlt::seg::SegmentedCurve;
using vlt::smartassert::testing::AssertRecorder;

constexpr double kPi = std::numbers::pi;

class SegmentsTest : public LoadsTest {};

// The record the segment writes, positioned for reading.
std::unique_ptr<BinaryDwgFiler> recordOf(const ISegment& seg) {
  auto filer = std::make_unique<BinaryDwgFiler>();
  EXPECT_EQ(seg.dwgOut(*filer), Acad::eOk);
  // Writing leaves the filer at its end. Without the rewind the reader would find no data.
  filer->rewind();
  return filer;
}

// A segment record written field by field.
std::unique_ptr<BinaryDwgFiler> segmentRecord(Adesk::Int32 header, Adesk::Int32 kind, const wchar_t* id,
                                              std::vector<AcGePoint3d> points, Adesk::Int32 magic) {
  // The order of the calls is the record's layout: header version, kind version, class id, points,
  // end marker. Header, kind, id and marker can each be made wrong on their own, and a short point
  // list gives a truncated record.
  auto filer = std::make_unique<BinaryDwgFiler>();
  filer->writeInt32(header);
  filer->writeInt32(kind);
  filer->writeString(id);
  for (const AcGePoint3d& p : points) filer->writePoint3d(p);
  filer->writeInt32(magic);
  filer->rewind();
  return filer;
}

TEST_F(SegmentsTest, ArcsFromACentreAreTheMinorArcWhateverTheOrderOfTheirEnds) {
  const AcGePoint3d c(1, 1, 0), a(3, 1, 0), b(1, 3, 0);
  // Both orders are tried because the arc's direction has to turn with them. Keeping one direction
  // would give the three-quarter arc for one of the two.
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    ArcSegment seg;
    ASSERT_TRUE(seg.fromCenterAndTwoPoints(c, from, to));
    EXPECT_TRUE(seg.startPoint().isEqualTo(from));
    EXPECT_TRUE(seg.endPoint().isEqualTo(to));
    EXPECT_NEAR(seg.length(), kPi, 1e-9) << "a quarter of a circle of radius 2";
    // Half of the length is 45 degrees, so the point lies at 2 * cos 45 = sqrt(2) from the centre
    // in x and in y. It is the same point from either end.
    const auto [found, mid] = seg.getPointForDist(kPi / 2);
    ASSERT_TRUE(found);
    EXPECT_TRUE(mid.isEqualTo(c + AcGeVector3d(std::sqrt(2.0), std::sqrt(2.0), 0)));
  }
  // Start and end opposite each other (or the start at the centre) span no
  // minor arc: refused, the arc kept.
  for (const AcGePoint3d& end : {AcGePoint3d(-1, 1, 0), AcGePoint3d(5, 1, 0)}) {
    // Made inside the loop, so each refused end is counted from zero.
    AssertRecorder asserts;
    ArcSegment seg;
    ASSERT_TRUE(seg.fromCenterAndTwoPoints(c, a, b));
    // From the centre the start lies at (2, 0, 0) and the ends at (-2, 0, 0) and (4, 0, 0). Both
    // are parallel to it, so no plane and no minor arc can be found.
    EXPECT_FALSE(seg.fromCenterAndTwoPoints(c, a, end));
    EXPECT_EQ(asserts.count("!toStart.isParallelTo(toEnd,geom::gTol())"), 1u);
    EXPECT_TRUE(seg.endPoint().isEqualTo(b)) << "the arc stays";
  }
}

TEST_F(SegmentsTest, AThreePointArcOverItsMajorPartIsDrawnAndFiledAsTheMinorOne) {
  // Through (0,-1): the three-quarter arc from (1,0) to (0,1).
  const ArcSegment major(AcGePoint3d(1, 0, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0));
  EXPECT_NEAR(major.length(), 1.5 * kPi, 1e-9) << "the host's arc as made";
  ArcSegment read;
  // The record holds centre, start and end but not the point the arc passes through. Reading
  // therefore rebuilds the shorter way round, and 270 degrees come back as 90.
  ASSERT_EQ(read.dwgIn(*recordOf(major)), Acad::eOk);
  EXPECT_NEAR(read.length(), 0.5 * kPi, 1e-9);
  EXPECT_TRUE(read.startPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(read.endPoint().isEqualTo(AcGePoint3d(0, 1, 0)));

  vlt::display::Display display;
  // The display draws AcGiDrawable objects and a segment is none, so this adapter passes the draw
  // call on. It holds a plain pointer; the segment has to live until the draw is done.
  struct Drawable : AcGiDrawable {
    const ISegment* seg = nullptr;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
      seg->worldDraw(*wd);
      // True tells the host that the drawing is complete and no viewport-dependent pass is needed.
      return Adesk::kTrue;
    }
  } drawable;
  drawable.seg = &major;
  display.draw(&drawable);
  ASSERT_EQ(display.scene().primitives().size(), 1u);
  const auto& drawn = display.scene().primitives().front();
  EXPECT_EQ(drawn.kind, Kind::kArc);
  // The sign of the sweep depends on the direction of the arc's normal, so the size alone is
  // compared.
  EXPECT_NEAR(std::fabs(drawn.sweep()), kPi / 2, 1e-9);
}

TEST_F(SegmentsTest, ALineEndSlidesAlongTheLineAndTheLengthHookBoundsIt) {
  LineSegment seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The first argument picks the end: 1 moves the start, 0 the end. The point is projected on the
  // line, so (-5, 3, 0) gives (-5, 0, 0), and the line may grow beyond its old start.
  EXPECT_EQ(seg.extend(1, AcGePoint3d(-5, 3, 0)), Acad::eOk);
  EXPECT_EQ(seg.startPoint(), AcGePoint3d(-5, 0, 0));

  // 0.1 analysis units are 100 drawing units.
  ScopedLengthScale scale(1000.0);
  struct Case {
    double endX;
    Acad::ErrorStatus want;
  };
  // The limit itself is allowed: 100 passes and 90 is refused.
  for (const Case& c : {Case{90.0, Acad::eInvalidInput}, Case{100.0, Acad::eOk}, Case{150.0, Acad::eOk}}) {
    SCOPED_TRACE(c.endX);
    LineSegment longer(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 0, 0));
    EXPECT_EQ(longer.extend(0, AcGePoint3d(c.endX, 7, 0)), c.want);
    // A refused extension leaves the old end at 200; an accepted one drops the y of 7 through the
    // projection.
    EXPECT_EQ(longer.endPoint(), AcGePoint3d(c.want == Acad::eOk ? c.endX : 200.0, 0, 0));
  }
}

TEST_F(SegmentsTest, AnArcEndFollowsItsCircleUpToHalfATurn) {
  const AcGePoint3d c(0, 0, 0);
  auto quarter = arc(c, AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0));
  // The point is carried along its ray to the circle: (-20, 20, 0) lies at 135 degrees and lands
  // at about (-7.07, 7.07, 0). The arc then measures 0.75 * pi * 10, about 23.6.
  EXPECT_EQ(quarter->extend(0, AcGePoint3d(-20, 20, 0)), Acad::eOk);
  EXPECT_TRUE(quarter->endPoint().isEqualTo(AcGePoint3d(-10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0), AcGeTol()));
  EXPECT_NEAR(quarter->length(), 0.75 * kPi * 10, 1e-6);
  // Beyond the point opposite its start the minor arc would turn round.
  const std::wstring before = [&] {
    std::wostringstream out;
    quarter->dump(out);
    return out.str();
  }();
  // The point lies at about 186 degrees from the start, just past the half turn. The dump taken
  // before and after stands for the whole state and shows that nothing was changed.
  EXPECT_EQ(quarter->extend(0, AcGePoint3d(-10, -1, 0)), Acad::eInvalidInput);
  std::wostringstream after;
  quarter->dump(after);
  EXPECT_EQ(after.str(), before);
  // Too short under the hook: 0.1 analysis units are 100 drawing units.
  ScopedLengthScale scale(1000.0);
  // The start would move to 90 degrees, leaving 45 degrees up to the end. That is about 7.9
  // drawing units, well below 100.
  EXPECT_EQ(quarter->extend(1, AcGePoint3d(0, 10, 0)), Acad::eInvalidInput);
}

TEST_F(SegmentsTest, AnArcsKeptLengthFollowsEveryChange) {
  // The length an arc keeps from its first asking is the one its geometry
  // measures after every change: a new centre and ends, an extension, one
  // refused, a transformation, inversion, a record read.
  const auto fresh = [](const ArcSegment& a) {
    const AcGeCircArc3d& g = a.arc();
    return g.length(g.paramOf(g.startPoint(), AcGeContext::gTol), g.paramOf(g.endPoint(), AcGeContext::gTol),
                    AcGeContext::gTol.equalPoint());
  };
  auto seg = arc(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0));
  const double quarter = seg->length();
  EXPECT_EQ(seg->length(), quarter);
  // The radius drops from 10 to 4. A length kept from before would still say about 15.7 instead of
  // 6.3.
  ASSERT_TRUE(seg->fromCenterAndTwoPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 4, 0)));
  EXPECT_NEAR(seg->length(), 0.5 * kPi * 4, 1e-9);
  EXPECT_EQ(seg->length(), fresh(*seg));
  ASSERT_EQ(seg->extend(0, AcGePoint3d(-20, 20, 0)), Acad::eOk);
  EXPECT_NEAR(seg->length(), 0.75 * kPi * 4, 1e-6);
  EXPECT_EQ(seg->length(), fresh(*seg));
  const double extended = seg->length();
  // The refusal must leave both the geometry and the kept length as they were.
  EXPECT_EQ(seg->extend(0, AcGePoint3d(-10, -1, 0)), Acad::eInvalidInput);
  EXPECT_EQ(seg->length(), extended) << "a refused extension keeps the arc";
  seg->transformBy(AcGeMatrix3d::scaling(3.0));
  // Scaling by 3 multiplies the length by 3, from about 9.4 to 28.3.
  EXPECT_NEAR(seg->length(), 3.0 * extended, 1e-6);
  EXPECT_EQ(seg->length(), fresh(*seg));
  seg->invert();
  EXPECT_EQ(seg->length(), fresh(*seg));
  ArcSegment read;
  // Asking for the length here is part of the test: it makes the segment keep a value that the
  // read below then has to drop.
  EXPECT_NE(read.length(), fresh(*seg)) << "kept before the read";
  ASSERT_EQ(read.dwgIn(*recordOf(*seg)), Acad::eOk);
  EXPECT_EQ(read.length(), fresh(*seg));
  const ArcSegment copy(read);
  EXPECT_EQ(copy.length(), read.length());
  // The derivative at a distance is the host arc's at the point there.
  const auto [found, d] = read.getFirstDerivForDist(2.0);
  ASSERT_TRUE(found);
  const auto [onIt, p] = read.getPointForDist(2.0);
  ASSERT_TRUE(onIt);
  // On a circle the tangent is at right angles to the radius, so the dot product is zero at the
  // right point and not at another.
  EXPECT_NEAR(d.normal().dotProduct(p - read.center()), 0.0, 1e-9);
}

TEST_F(SegmentsTest, TheRegistryMakesTheTwoKindsAndNothingElse) {
  auto& registry = vlt::seg::SegmentRegistry::instance();
  // The two creators are already there before this test registers anything.
  EXPECT_EQ(registry.creatorMap_.size(), 2u);
  auto made = vlt::seg::createSegment(L"line");
  ASSERT_NE(dynamic_cast<LineSegment*>(made.get()), nullptr);
  EXPECT_EQ(made->startPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(made->endPoint(), AcGePoint3d::kOrigin);
  // Just the result of the cast is compared with null; the segment itself is gone at the end of
  // the statement.
  EXPECT_NE(dynamic_cast<ArcSegment*>(vlt::seg::createSegment(L"arc").get()), nullptr);
  {
    AssertRecorder asserts;
    EXPECT_EQ(vlt::seg::createSegment(L""), nullptr);
    EXPECT_EQ(asserts.count("!id.empty()"), 1u);
    EXPECT_EQ(vlt::seg::createSegment(L"spline"), nullptr);
    EXPECT_EQ(asserts.count("it != creatorMap_.end()"), 1u);
    // An empty id is turned away, so the map keeps its two entries.
    registry.reg(L"", &LineSegment::make);
    EXPECT_EQ(registry.creatorMap_.size(), 2u);
  }
  // A second registration replaces the creator.
  registry.reg(L"line", &ArcSegment::make);
  EXPECT_NE(dynamic_cast<ArcSegment*>(vlt::seg::createSegment(L"line").get()), nullptr);
  // The registry is one object for the whole process. Without putting the line creator back, later
  // tests that read a "line" record would be given an arc.
  registry.reg(L"line", &LineSegment::make);
  EXPECT_NE(dynamic_cast<LineSegment*>(vlt::seg::createSegment(L"line").get()), nullptr);
}

TEST_F(SegmentsTest, SegmentRecordsReadAsWrittenAndRefuseWhatIsNotTheirs) {
  LineSegment line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  // Both ends start at the origin, so the points compared below can come from the record alone.
  LineSegment back(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
  ASSERT_EQ(back.dwgIn(*recordOf(line)), Acad::eOk);
  EXPECT_EQ(back.startPoint(), line.startPoint());
  EXPECT_EQ(back.endPoint(), line.endPoint());

  const AcGePoint3d c(0, 0, 0), a(2, 0, 0), b(0, 2, 0);
  const Adesk::Int32 lineMagic = LineSegment::kMagic, arcMagic = ArcSegment::kMagic;
  struct Case {
    const char* what;
    std::unique_ptr<BinaryDwgFiler> record;
    bool arc;
    // eReadFailed stands here for any failure, as the exact status of a short record is left open.
    Acad::ErrorStatus want;
    const char* report;
  };
  // The cases own their filers through unique_ptr and cannot be copied, so they are moved in one
  // by one instead of being listed in braces.
  std::vector<Case> cases;
  cases.push_back({"a newer header", segmentRecord(2, 1, L"line", {a, b}, lineMagic), false, k301, nullptr});
  cases.push_back({"a newer kind", segmentRecord(1, 2, L"line", {a, b}, lineMagic), false, k301, nullptr});
  cases.push_back({"a line record in an arc", segmentRecord(1, 1, L"line", {a, b}, lineMagic), true, k301,
                   "this->isA() == vlt::string(t)"});
  // The marker differs between the kinds, so the arc's marker behind a line's points shows that
  // the record is not what it claims to be.
  cases.push_back({"a wrong end marker", segmentRecord(1, 1, L"line", {a, b}, arcMagic), false, k301,
                   "magicno == DerivedType::kMagic"});
  cases.push_back({"kind version 0: no points", segmentRecord(1, 0, L"line", {}, lineMagic), false, Acad::eOk,
                   nullptr});
  // Start and end lie at (2, 0, 0) and (-2, 0, 0) around the centre. The points are read in full,
  // but no minor arc can be built from them.
  cases.push_back({"an arc of half a turn", segmentRecord(1, 1, L"arc", {c, a, AcGePoint3d(-2, 0, 0)}, arcMagic),
                   true, k301, "!toStart.isParallelTo(toEnd,geom::gTol())"});
  cases.push_back({"a short record", segmentRecord(1, 1, L"arc", {c}, arcMagic), true, Acad::eReadFailed, nullptr});
  for (Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    AssertRecorder asserts;
    // The factory gives a segment with default points, the state the accepted record without
    // points must leave.
    std::unique_ptr<ISegment> seg = cs.arc ? ArcSegment::make() : LineSegment::make();
    const Acad::ErrorStatus es = seg->dwgIn(*cs.record);
    if (cs.want == Acad::eReadFailed) {
      EXPECT_NE(es, Acad::eOk);
    } else {
      EXPECT_EQ(es, cs.want);
    }
    if (cs.report != nullptr) {
      EXPECT_GE(asserts.count(cs.report), 1u);
    }
    // This report carries a text of its own, which is checked for this case alone.
    if (cs.report != nullptr && std::string(cs.report) == "this->isA() == vlt::string(t)") {
      EXPECT_EQ(asserts.last().message(), "class name mismatch");
    }
    if (cs.want == Acad::eOk) {
      EXPECT_EQ(seg->endPoint(), AcGePoint3d::kOrigin) << "the defaults stay";
    }
  }
}

TEST_F(SegmentsTest, DumpsNameTheKindAndItsPoints) {
  std::wostringstream out;
  LineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)).dump(out);
  EXPECT_EQ(out.str(), L"LineSegment(Point3d(0, 0, 0),Point3d(10, 0, 0))");
  std::wostringstream arcOut;
  arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0))->dump(arcOut);
  // The centre and radius as the host's three-point arc computes them.
  EXPECT_EQ(arcOut.str().substr(0, 26), L"ArcSegment(center=Point3d(");
  EXPECT_NE(arcOut.str().find(L"),r=2,from=Point3d(2, 0, 0),to=Point3d("), std::wstring::npos) << arcOut.str();
}

TEST_F(SegmentsTest, DistancesWalkTheChainAndAPointOffALineIsNotOnIt) {
  // A line answers only for points on it (the host leaves the distance at 0
  // for any other), so a point on the second line is found there.
  LineSegment first(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(first.getDistForPoint(AcGePoint3d(4, 0, 0)), std::make_pair(true, 4.0));
  EXPECT_EQ(first.getDistForPoint(AcGePoint3d(0, 0, 0)), std::make_pair(true, 0.0));
  EXPECT_FALSE(first.getDistForPoint(AcGePoint3d(4, 3, 0)).first);
  // A line of no length still answers for its one point, with distance 0, and refuses every other.
  LineSegment degenerate(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(degenerate.getDistForPoint(AcGePoint3d(1, 1, 0)), std::make_pair(true, 0.0));
  EXPECT_FALSE(degenerate.getDistForPoint(AcGePoint3d(2, 1, 0)).first);

  SegmentedCurve curve;
  curve.append(line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  curve.append(line(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)));
  EXPECT_DOUBLE_EQ(curve.length(), 15.0);
  // The first line is passed with its full length, 10, and the point lies 2 along the second: 12.
  EXPECT_EQ(curve.getDistForPoint(AcGePoint3d(10, 2, 0)), std::make_pair(true, 12.0));
  EXPECT_EQ(curve.getDistForPoint(AcGePoint3d(3, 3, 0)), std::make_pair(false, 0.0));

  struct Case {
    double dist;
    bool found;
    AcGePoint3d point;
  };
  // A distance within a tiny tolerance of the total length counts as the end, on both sides. 10.0
  // is the joint, where both lines give the same point. 15.5 is clearly beyond and gives false
  // with the origin.
  for (const Case& c : {Case{0.0, true, {0, 0, 0}}, Case{15.0, true, {10, 5, 0}}, Case{15.0 + 1e-10, true, {10, 5, 0}},
                        Case{15.0 - 1e-10, true, {10, 5, 0}}, Case{10.0, true, {10, 0, 0}},
                        Case{12.5, true, {10, 2.5, 0}}, Case{15.5, false, {0, 0, 0}}}) {
    SCOPED_TRACE(c.dist);
    const auto [found, point] = curve.getPointForDist(c.dist);
    EXPECT_EQ(found, c.found);
    EXPECT_TRUE(point.isEqualTo(c.point));
  }
  // The derivative is not normalised: it is the whole vector from start to end of the line at that
  // distance, (10, 0, 0) or (0, 5, 0).
  EXPECT_EQ(curve.getFirstDerivForDist(0.0), std::make_pair(true, AcGeVector3d(10, 0, 0)));
  EXPECT_EQ(curve.getFirstDerivForDist(15.0), std::make_pair(true, AcGeVector3d(0, 5, 0)));
  EXPECT_EQ(curve.getFirstDerivForDist(3.0), std::make_pair(true, AcGeVector3d(10, 0, 0)));

  // A gap adds nothing to the length.
  SegmentedCurve gapped;
  gapped.append(line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  gapped.append(line(AcGePoint3d(20, 0, 0), AcGePoint3d(25, 0, 0)));
  // The lines measure 10 and 5; the 10 units between them are left out.
  EXPECT_DOUBLE_EQ(gapped.length(), 15.0);
}

TEST_F(SegmentsTest, AnEmptyCurveAnswersNothing) {
  SegmentedCurve curve;
  EXPECT_EQ(curve.length(), 0.0);
  EXPECT_EQ(curve.first(), nullptr);
  EXPECT_EQ(curve.last(), nullptr);
  EXPECT_EQ(curve.getPointForDist(0.0), std::make_pair(false, AcGePoint3d::kOrigin));
  EXPECT_EQ(curve.getFirstDerivForDist(0.0), std::make_pair(false, AcGeVector3d()));
  EXPECT_EQ(curve.extend(1, AcGePoint3d(1, 1, 1)), Acad::eInvalidInput);
  AssertRecorder asserts;
  // Removing from an empty curve is reported and changes nothing.
  curve.remove(0);
  EXPECT_EQ(asserts.count("!ctr.empty()"), 1u);
}

TEST_F(SegmentsTest, InvertingReversesSegmentsAndTheirOrder) {
  const AcGePoint3d a(0, 0, 0), b(10, 0, 0), c(15, 5, 0);
  SegmentedCurve curve;
  curve.append(line(a, b));
  curve.append(arc(AcGePoint3d(10, 5, 0), b, c));
  // Turning round each segment and their order together keeps the chain joined: it now runs from c
  // to b to a.
  curve.invert();
  ASSERT_EQ(curve.size(), 2u);
  ASSERT_NE(dynamic_cast<const ArcSegment*>(curve.first()), nullptr);
  EXPECT_TRUE(curve.first()->startPoint().isEqualTo(c));
  EXPECT_TRUE(curve.first()->endPoint().isEqualTo(b));
  // A quarter of a circle of radius 5, about 7.85. Swapping the ends without turning the direction
  // would give three quarters.
  EXPECT_NEAR(curve.first()->length(), kPi * 5 / 2, 1e-9) << "still the minor arc";
  EXPECT_EQ(curve.last()->startPoint(), b);
  EXPECT_EQ(curve.last()->endPoint(), a);

  AssertRecorder asserts;
  // A position past the end is reported and both segments stay.
  curve.remove(3);
  EXPECT_EQ(asserts.count("pos < ctr.size()"), 1u);
  EXPECT_EQ(curve.size(), 2u);
}

TEST_F(SegmentsTest, CurveBlocksReadBackAndRefuseUnknownOrMissingKinds) {
  SegmentedCurve curve;
  curve.append(line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  curve.append(arc(AcGePoint3d(10, 5, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0)));
  BinaryDwgFiler filer;
  ASSERT_EQ(vlt::seg::dwgOutSegmentedCurve(filer, curve), Acad::eOk);
  filer.rewind();
  SegmentedCurve back;
  // The target already holds a segment, so the comparison shows that reading replaces the old
  // content and does not add to it.
  back.append(line(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)));
  ASSERT_EQ(vlt::seg::dwgInSegmentedCurve(filer, back), Acad::eOk);
  // Both curves are compared by their description, which does not depend on the objects'
  // addresses.
  EXPECT_EQ(describe(back), describe(curve));
  EXPECT_EQ(describe(SegmentedCurve(curve)), describe(curve)) << "a copy holds clones";

  // Class ids that name no kind, and one stored as none (the record behind
  // it cannot be passed over), end the read; what came before stays.
  for (const wchar_t* id : {L"spline", static_cast<const wchar_t*>(nullptr)}) {
    SCOPED_TRACE(id == nullptr ? "none" : "spline");
    BinaryDwgFiler bad;
    // The count promises two segments and both are written, so the refusal comes from the second
    // one's id and not from missing data.
    bad.writeInt32(2);
    bad.writeString(L"line");
    LineSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)).dwgOut(bad);
    bad.writeString(id);
    LineSegment(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)).dwgOut(bad);
    bad.rewind();
    AssertRecorder asserts;
    SegmentedCurve read;
    EXPECT_EQ(vlt::seg::dwgInSegmentedCurve(bad, read), k301);
    // The line read before the bad id is kept; a failed read does not empty the curve.
    EXPECT_EQ(read.size(), 1u);
    EXPECT_GE(asserts.count(), 1u);
    if (id != nullptr) {
      // The registry's report, then the curve block's with its message.
      ASSERT_EQ(asserts.count("seg"), 2u) << "the kind the class id names is missing";
      EXPECT_EQ(asserts.last().message(), "failed to create segment instance. is type registered?");
    }
  }
  // A count beyond the data left.
  BinaryDwgFiler huge;
  // The largest 32-bit count with nothing behind it: the read must end with a status and an empty
  // curve.
  huge.writeInt32(0x7fffffff);
  huge.rewind();
  SegmentedCurve read;
  AssertRecorder asserts;
  EXPECT_EQ(vlt::seg::dwgInSegmentedCurve(huge, read), k301);
  EXPECT_TRUE(read.empty());
}

TEST_F(SegmentsTest, KernelSegmentsBecomeLinesAndMinorArcs) {
  using vlt::segmentizer::CurveSegment;
  CurveSegment l(vlt::segmentizer::kLineSegment, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 10, AcGeVector3d::kZAxis);
  CurveSegment a(vlt::segmentizer::kArcSegment, AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), 0, AcGeVector3d::kZAxis);
  // The centre is not among the constructor's arguments and is set by hand; an arc needs it, a
  // line does not.
  a.center_ = AcGePoint3d(10, 5, 0);
  SegmentedCurve curve;
  // No segments at all is valid input and gives true.
  EXPECT_TRUE(vlt::seg::fromSegments({}, curve));
  ASSERT_TRUE(vlt::seg::fromSegments({l, a}, curve));
  EXPECT_EQ(describe(curve).substr(0, 11), L"LineSegment");
  // The line's 10 and a quarter circle of radius 5 make about 17.85, so the arc was built the
  // short way round.
  EXPECT_NEAR(curve.length(), 10 + kPi * 5 / 2, 1e-9);

  CurveSegment other = l;
  // The value 2 is neither of the two known types.
  other.segType_ = static_cast<vlt::segmentizer::CurveSegmentType>(2);
  AssertRecorder asserts;
  EXPECT_FALSE(vlt::seg::fromSegments({l, other}, curve));
  EXPECT_EQ(asserts.count("0"), 1u);
  // The curve held two segments from the call before. One now means that the old content was
  // dropped and the line added before the unknown type ended the conversion.
  EXPECT_EQ(curve.size(), 1u);
  // An arc record whose ends lie opposite each other.
  CurveSegment half = a;
  // Around the centre (10, 5, 0) the ends (10, 0, 0) and (10, 10, 0) are half a turn apart, so the
  // arc is refused, and again the line before it stays.
  half.endPoint_ = AcGePoint3d(10, 10, 0);
  EXPECT_FALSE(vlt::seg::fromSegments({l, half}, curve));
  EXPECT_EQ(curve.size(), 1u);
}

}  // namespace
}  // namespace vlt::loads::test
