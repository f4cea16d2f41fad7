// Hatches: loops of both forms, patterns and their lines, area, filing in
// both formats, transformation, grips, snaps and explosion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/textcodec.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbpl.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "dbfixture.h"
#include "entities/hatches/dbhatch_internal.h"
#include "ge/arc2d.h"
#include "ge/ellipse.h"
#include "ge/knotvector.h"
#include "ge/line2d.h"
#include "ge/nurbcurve2d.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;
using drawings::Format;

constexpr double kPi = std::numbers::pi;

// Four corners counter-clockwise from the lower left. The first is not repeated at the end, since
// a loop closes itself.
AcGePoint2dArray square(double x0, double y0, double size) {
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(x0, y0));
  pts.append(AcGePoint2d(x0 + size, y0));
  pts.append(AcGePoint2d(x0 + size, y0 + size));
  pts.append(AcGePoint2d(x0, y0 + size));
  return pts;
}

// A 10 x 10 square from (0.5, 0.5) with a hole of 4 x 4 and a user-defined
// pattern of horizontal lines 1 apart (at whole y, none on a border).
AcDbHatch* squareWithHole() {
  // The caller owns the hatch. It is not evaluated here, so it has to go through evaluateHatch
  // before its lines are counted or measured.
  auto* h = new AcDbHatch();
  h->setPattern(AcDbHatch::kUserDefined, L"_USER");
  h->setPatternSpace(1.0);
  // An empty bulge array stands for straight segments throughout.
  h->appendLoop(AcDbHatch::kExternal, square(0.5, 0.5, 10), AcGeDoubleArray());
  h->appendLoop(AcDbHatch::kDefault, square(3.5, 3.5, 4), AcGeDoubleArray());
  return h;
}

// Measures the lines the hatch holds at the moment and does not evaluate it, so after a change of
// style or pattern evaluateHatch has to run first.
double totalLength(const AcDbHatch& h) {
  double len = 0.0;
  for (int i = 0; i < h.numHatchLines(); ++i) {
    AcGePoint2d a, b;
    h.getHatchLineDataAt(i, a, b);
    len += a.distanceTo(b);
  }
  return len;
}

TEST(Hatch, PatternLinesStayInsideTheLoops) {
  std::unique_ptr<AcDbHatch> h(squareWithHole());
  ASSERT_EQ(h->evaluateHatch(), Acad::eOk);
  // Lines at y = 1 .. 10: 10 lines of 10, those at y = 4 .. 7 broken by
  // the hole (4 x 4 less).
  EXPECT_NEAR(totalLength(*h), 100.0 - 16.0, 1e-9);
  // The lines at y = 1, 2, 3, 8, 9 and 10 pass whole. The four from 4 to 7 are cut by the hole
  // into two pieces each, which makes 14.
  EXPECT_EQ(h->numHatchLines(), 6 + 4 * 2);
  double area = 0.0;
  ASSERT_EQ(h->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100 - 16, 1e-9);
  // Ignoring islands fills the hole too.
  h->setHatchStyle(AcDbHatch::kIgnore);
  h->evaluateHatch();
  EXPECT_NEAR(totalLength(*h), 100.0, 1e-9);
  h->getArea(area);
  EXPECT_NEAR(area, 100, 1e-9);
  // Double: crossed by vertical lines as well.
  h->setPatternDouble(true);
  // The style is still kIgnore, so the ten vertical lines at x = 1 .. 10 also cross the hole
  // unbroken and add another 100.
  h->evaluateHatch();
  EXPECT_NEAR(totalLength(*h), 200.0, 1e-9);
  // The crossing direction counts as a second line family of the pattern.
  EXPECT_EQ(h->numPatternDefinitions(), 2);
}

TEST(Hatch, PredefinedPatternsScaleAndTurn) {
  // At scale 8 the families lie 0.125 x 8 = 1 apart, so the square takes ten lines of 10 for each
  // direction. Dashes cover half of that, 50, and NET has both directions, 200. The name in small
  // letters has to find the same pattern as the one in capitals.
  struct Case {
    const wchar_t* name;
    double scale, angle;
    double length;  // of all lines in a 10 x 10 square
  } cases[] = {
      // LINE: horizontal lines 0.125 x scale apart.
      {L"LINE", 8.0, 0.0, 10 * 10.0},
      {L"line", 8.0, kPi / 2, 10 * 10.0},
      // DASH: dashes of half the period.
      {L"DASH", 8.0, 0.0, 10 * 5.0},
      // NET: both directions.
      {L"NET", 8.0, 0.0, 20 * 10.0},
  };
  for (const Case& c : cases) {
    AcDbHatch h;
    ASSERT_EQ(h.setPattern(AcDbHatch::kPreDefined, c.name), Acad::eOk);
    EXPECT_FALSE(h.isSolidFill());
    // Scale and angle come after the pattern's name here, so the line families have to follow
    // later changes too, not just the values that were set when the pattern was chosen.
    h.setPatternScale(c.scale);
    h.setPatternAngle(c.angle);
    h.appendLoop(AcDbHatch::kExternal, square(0.5, 0.5, 10), AcGeDoubleArray());
    ASSERT_EQ(h.evaluateHatch(), Acad::eOk);
    EXPECT_NEAR(totalLength(h), c.length, 1e-6)
        << vlt::host::wideToUtf8(c.name);
  }
  AcDbHatch ansi;
  ansi.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  double angle = 0, bx = 0, by = 0, ox = 0, oy = 0;
  AcGeDoubleArray dashes;
  ansi.setPatternScale(2.0);
  ASSERT_EQ(ansi.getPatternDefinitionAt(0, angle, bx, by, ox, oy, dashes), Acad::eOk);
  EXPECT_NEAR(angle, kPi / 4, 1e-12);
  // The offset between neighbouring lines is given in the hatch's plane, not along the line. It is
  // 0.125 x 2 = 0.25 long and at right angles to the 45 degree line, so about (-0.177, 0.177).
  EXPECT_NEAR(ox, -0.25 * std::sin(kPi / 4), 1e-12);
  EXPECT_NEAR(oy, 0.25 * std::cos(kPi / 4), 1e-12);
  AcDbHatch solid;
  solid.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  EXPECT_TRUE(solid.isSolidFill());
  // A solid fill has no line families, so there are no pattern lines to work out for it.
  EXPECT_EQ(solid.numPatternDefinitions(), 0);
}

// A loop far from the pattern's origin: the line numbers there are too
// large to count up by one (the evaluation once went round on one line
// until the segment limit, and gave up). It gives at most the lines one
// spacing apart across the loop.
TEST(Hatch, FarFromThePatternOriginEvaluationEnds) {
  // At 1e17 neighbouring doubles are 16 apart, so adding 1 to a line number gives the same number
  // again. At 1e300 the gap is far larger still.
  for (const double far : {0.0, 1e17, 1e300}) {
    SCOPED_TRACE(far);
    AcDbHatch h;
    h.setPattern(AcDbHatch::kUserDefined, L"_USER");
    h.setPatternSpace(1.0);
    h.appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray());
    // Moving the origin down by far gives the lines across the square numbers near far, while the
    // square itself stays where it is.
    ASSERT_EQ(h.setOriginPoint(AcGePoint2d(0, -far)), Acad::eOk);
    EXPECT_EQ(h.evaluateHatch(), Acad::eOk);
    // Lines at y = 0 .. 10 are 11 at the most, with both borders counted.
    EXPECT_LE(h.numHatchLines(), 11);
    // Just the near origin has to give lines. Far away, rounding may leave none that fall inside
    // the loop, and the evaluation still has to report success.
    if (far == 0.0) {
      EXPECT_GT(h.numHatchLines(), 0);
    }
  }
}

TEST(Hatch, TooDenseIsAFailure) {
  AcDbHatch h;
  h.setPattern(AcDbHatch::kUserDefined, L"_USER");
  h.setPatternSpace(1e-6);
  h.appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray());
  // A spacing of 1e-6 across a height of 10 would be ten million lines. The evaluation refuses
  // this as a whole and keeps no part of the lines.
  EXPECT_EQ(h.evaluateHatch(), Acad::eNotApplicable);
  EXPECT_EQ(h.numHatchLines(), 0);
}

TEST(Hatch, EdgeLoopsAndAreas) {
  // A half disc of radius 2: an arc and its diameter.
  AcDbHatch h;
  // The arc runs from (2,0) over the top to (-2,0) and the diameter leads back to (2,0), so the
  // two edges join end to end.
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 2.0, 0.0, kPi);
  AcGeLineSeg2d diameter(AcGePoint2d(-2, 0), AcGePoint2d(2, 0));
  // The edges are passed as untyped pointers. The type array tells what each one is, so both
  // arrays must have the same order and length.
  AcGeVoidPointerArray edges;
  edges.append(&arc);
  edges.append(&diameter);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  types.append(AcDbHatch::kLine);
  ASSERT_EQ(h.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  double area = 0;
  h.getArea(area);
  // Half of pi x 2 x 2. The arc is measured as a true curve, as a chain of chords would miss the
  // tolerance of 1e-9 unless it were extremely fine.
  EXPECT_NEAR(area, 2 * kPi, 1e-9);
  // A polyline loop with a bulge: a full disc of radius 1 from two halves.
  AcDbHatch disc;
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(1, 0));
  pts.append(AcGePoint2d(-1, 0));
  AcGeDoubleArray bulges;
  // A bulge is the tangent of a quarter of the arc's angle: tan(180 / 4 degrees) = 1 is a half
  // circle. The second bulge belongs to the segment that closes the loop.
  bulges.append(1.0);
  bulges.append(1.0);
  ASSERT_EQ(disc.appendLoop(AcDbHatch::kExternal, pts, bulges), Acad::eOk);
  disc.getArea(area);
  EXPECT_NEAR(area, kPi, 1e-9);
  // The edges come back as the hatch's own copies.
  Adesk::Int32 type = 0;
  AcGeVoidPointerArray back;
  AcGeIntArray backTypes;
  ASSERT_EQ(h.getLoopAt(0, type, back, backTypes), Acad::eOk);
  ASSERT_EQ(back.length(), 2);
  // The stored edge is a different object from the local arc, so the caller's curves need not
  // outlive the call to appendLoop.
  EXPECT_NE(back[0], static_cast<void*>(&arc));
  EXPECT_EQ(backTypes[0], AcDbHatch::kCirArc);
  EXPECT_EQ(type, AcDbHatch::kExternal);
  AcGePoint2dArray v;
  AcGeDoubleArray b;
  EXPECT_EQ(h.getLoopAt(0, type, v, b), Acad::eInvalidInput);  // not a polyline loop
  ASSERT_EQ(disc.getLoopAt(0, type, v, b), Acad::eOk);
  EXPECT_EQ(v.length(), 2);
  // The loop was appended as kExternal alone. The hatch itself adds the polyline flag to a loop
  // given by vertices.
  EXPECT_TRUE((type & AcDbHatch::kPolyline) != 0);
  // Bad loops are refused.
  AcGeIntArray wrong;
  wrong.append(AcDbHatch::kLine);
  wrong.append(AcDbHatch::kLine);
  // The first edge is an arc but is declared a line. The declared type is checked against the
  // curve itself, not taken on trust.
  EXPECT_EQ(h.appendLoop(AcDbHatch::kDefault, edges, wrong), Acad::eInvalidInput);
  AcGePoint2dArray one;
  one.append(AcGePoint2d());
  EXPECT_EQ(h.appendLoop(AcDbHatch::kDefault, one, AcGeDoubleArray()), Acad::eInvalidInput);
  // Neither of the refused loops left anything behind.
  EXPECT_EQ(h.numLoops(), 1);
  EXPECT_EQ(h.removeLoopAt(3), Acad::eInvalidInput);
}

class HatchDbTest : public DbTest {};

TEST_F(HatchDbTest, KeepsLoopsAndPatternThroughBothFormats) {
  auto* h = new AcDbHatch();
  h->setNormal(AcGeVector3d(0, 0, 1));
  h->setElevation(2.5);
  h->setPattern(AcDbHatch::kPreDefined, L"ANSI33");
  h->setPatternScale(4.0);
  h->setPatternAngle(kPi / 6);
  h->setHatchStyle(AcDbHatch::kOuter);
  h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kOutermost, square(0, 0, 10), AcGeDoubleArray());
  // This arc runs clockwise. If a format lost the direction, the point comparison below would find
  // the ends swapped or the curve on the other side.
  AcGeCircArc2d cw(AcGePoint2d(5, 5), 1.0, 0.5, 2.0, AcGeVector2d::kXAxis, true);
  AcGeEllipArc2d ell(AcGePoint2d(2, 2), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 1.0, 0.5, 0.0, kPi);
  AcGeDoubleArray knots;
  // Degree 2 with three control points needs 3 + 2 + 1 = 6 knots. The threefold end knots make the
  // curve start at (1,1) and end at (3,1), where the line takes over and leads back.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  AcGePoint2dArray ctrl;
  ctrl.append(AcGePoint2d(1, 1));
  ctrl.append(AcGePoint2d(2, 3));
  ctrl.append(AcGePoint2d(3, 1));
  AcGeNurbCurve2d spline(2, AcGeKnotVector(knots), ctrl);
  AcGeLineSeg2d line(AcGePoint2d(3, 1), AcGePoint2d(1, 1));
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  for (auto [e, t] : {std::pair<AcGeCurve2d*, int>{&cw, AcDbHatch::kCirArc}, {&ell, AcDbHatch::kEllArc},
                      {&spline, AcDbHatch::kSpline}, {&line, AcDbHatch::kLine}}) {
    edges.append(e);
    types.append(t);
  }
  // The arc and the ellipse do not join the other edges. The loop is accepted all the same, so
  // appendLoop does not ask for a closed chain.
  ASSERT_EQ(h->appendLoop(AcDbHatch::kDefault, edges, types), Acad::eOk);
  h->appendSeedPoint(AcGePoint2d(1, 9));
  h->evaluateHatch();
  // The count is taken before filing and compared with a fresh evaluation of each copy read back.
  const int lines = h->numHatchLines();
  EXPECT_GT(lines, 0);
  const AcDbObjectId id = drawings::addEntity(*db, h);
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(drawings::nameOf(format));
    auto back = drawings::reopened(*db, format);
    AcDbObjectId backId;
    // Object ids belong to one database, so the copy is found by its handle, which both formats
    // keep. The false means that no id is made for an unknown handle.
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbHatch* t = nullptr;
    // Open for writing, because evaluateHatch below changes the hatch.
    ASSERT_EQ(acdbOpenObject(t, backId, AcDb::kForWrite), Acad::eOk);
    EXPECT_DOUBLE_EQ(t->elevation(), 2.5);
    EXPECT_STREQ(t->patternName(), L"ANSI33");
    EXPECT_EQ(t->patternType(), AcDbHatch::kPreDefined);
    EXPECT_NEAR(t->patternScale(), 4.0, 1e-12);
    EXPECT_NEAR(t->patternAngle(), kPi / 6, 1e-12);
    EXPECT_EQ(t->hatchStyle(), AcDbHatch::kOuter);
    EXPECT_EQ(t->numPatternDefinitions(), 2);
    double a0 = 0, bx = 0, by = 0, ox = 0, oy = 0;
    AcGeDoubleArray dashes;
    t->getPatternDefinitionAt(1, a0, bx, by, ox, oy, dashes);
    // The second family lies at 45 degrees in the pattern itself, and the hatch's own 30 degrees
    // are added: 75 in all.
    EXPECT_NEAR(a0, kPi / 4 + kPi / 6, 1e-9);
    ASSERT_EQ(dashes.length(), 2);
    // The first dash is 0.125 long at scale 1, hence 0.5 at scale 4. The definitions come back
    // with the scale applied.
    EXPECT_NEAR(dashes[0], 0.5, 1e-9);
    ASSERT_EQ(t->numLoops(), 2);
    // The polyline flag is masked out, as the hatch sets it itself and the caller did not pass it.
    EXPECT_EQ(t->loopTypeAt(0) & ~AcDbHatch::kPolyline, AcDbHatch::kExternal | AcDbHatch::kOutermost);
    Adesk::Int32 type = 0;
    AcGeVoidPointerArray e;
    AcGeIntArray et;
    ASSERT_EQ(t->getLoopAt(1, type, e, et), Acad::eOk);
    ASSERT_EQ(et.length(), 4);
    EXPECT_EQ(et[0], AcDbHatch::kCirArc);
    EXPECT_EQ(et[2], AcDbHatch::kSpline);
    for (int i = 0; i < 4; ++i) {
      const auto* c = static_cast<const AcGeCurve2d*>(e[i]);
      // The edges array still points to the local curves above, which serve here as the originals.
      const auto* orig = static_cast<const AcGeCurve2d*>(edges[i]);
      AcGeInterval r1, r2;
      c->getInterval(r1);
      orig->getInterval(r2);
      // The points are taken at fractions of each curve's own interval, as a curve read back may
      // have another parameter range for the same shape. The start, an uneven point and the end
      // together fix the direction as well as the form.
      for (double f : {0.0, 0.3, 1.0}) {
        const AcGePoint2d p = c->evalPoint(r1.lowerBound() + f * (r1.upperBound() - r1.lowerBound()));
        const AcGePoint2d q = orig->evalPoint(r2.lowerBound() + f * (r2.upperBound() - r2.lowerBound()));
        EXPECT_LT(p.distanceTo(q), 1e-9) << "edge " << i << " at " << f;
      }
    }
    EXPECT_EQ(t->numSeedPoints(), 1);
    t->evaluateHatch();
    EXPECT_EQ(t->numHatchLines(), lines);
    t->close();
  }
}

// A hatch's binary record (its own part and the entity's, without the
// references' targets).
std::vector<std::uint8_t> recordOf(AcDbDatabase& d, AcDbHandle handle) {
  AcDbObjectId id;
  AcDbHatch* h = nullptr;
  // The object is opened only if the handle was found. An unknown handle, or an object that is no
  // hatch, gives an empty record, so callers must tell that from a match.
  if (d.getAcDbObjectId(id, false, handle) != Acad::eOk || acdbOpenObject(h, id, AcDb::kForRead) != Acad::eOk)
    return {};
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, &d);
  h->dwgOutFields(&filer);
  h->close();
  return filer.data();
}

// DXF keeps what the binary record holds, bit for bit: a solid hatch's
// pattern angle, scale and double flag (groups 52, 41, 77), both scales
// of a user-defined pattern, the pattern's origin and its families.
TEST_F(HatchDbTest, DxfKeepsThePatternAsTheRecordHoldsIt) {
  struct Case {
    const char* name;
    AcDbHatch::HatchPatternType type;
    const wchar_t* pattern;
    double scale, space, angle;
    bool twice;
    const char* group41;  // the scale (the spacing of a user-defined pattern) as DXF gives it
  } cases[] = {
      {"solid", AcDbHatch::kPreDefined, L"SOLID", 3.0, 1.0, 0.7, true, "3.0"},
      {"predefined, turned and scaled", AcDbHatch::kPreDefined, L"ANSI33", 0.7, 1.0, kPi / 7, false, "0.7"},
      {"user-defined", AcDbHatch::kUserDefined, L"_USER", 2.5, 0.3, 1.1, true, "0.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* h = new AcDbHatch();
    // These values are set before the pattern, the reverse of the order used elsewhere. If
    // setPattern put them back to defaults, the check of group 41 would fail.
    h->setPatternScale(c.scale);
    h->setPatternSpace(c.space);
    h->setPatternAngle(c.angle);
    h->setPatternDouble(c.twice);
    h->setPattern(c.type, c.pattern);
    // Thirds and sevenths have no exact binary form, so a DXF writer that rounds its numbers to
    // fewer digits would change the bits compared below.
    h->setOriginPoint(AcGePoint2d(1.0 / 3.0, 2.0 / 7.0));
    h->appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray());
    // The drawing gains one hatch with each case, so everything below picks its own by handle.
    const AcDbObjectId id = drawings::addEntity(*db, h);
    const std::vector<std::uint8_t> want = recordOf(*db, id.handle());
    ASSERT_FALSE(want.empty());
    std::string dxf;
    auto back = drawings::reopened(*db, Format::kDxf, &dxf);
    const std::string record = drawings::dxfRecordOf(dxf, id.handle());
    const std::string written = std::string("\n 41\n") + c.group41 + "\n";
    // The line breaks around the value are part of the search, so 0.3 does not match a longer text
    // such as 0.30000000000000004.
    EXPECT_NE(record.find(written), std::string::npos) << record;
    drawings::expectSameBytes(want, recordOf(*back, id.handle()));
    // And again: the DXF of the drawing read back is the same text.
    std::string again;
    drawings::reopened(*back, Format::kDxf, &again);
    EXPECT_EQ(drawings::dxfRecordOf(again, id.handle()), record);
    // A program that changed the scale and kept the rest changed the pattern.
    const std::size_t at = dxf.find(written, dxf.find(record.substr(0, 40)));
    // The search started at the first 40 characters of this hatch's record, so that an equal group
    // 41 earlier in the drawing is not the one changed.
    ASSERT_NE(at, std::string::npos);
    std::string changed = dxf;
    changed.replace(at, written.size(), "\n 41\n1.25\n");
    // The database is made without the default drawing, as reading the DXF fills it.
    AcDbDatabase edited(false, true);
    ASSERT_TRUE(vlt::host::readDxf(edited, changed).ok());
    AcDbObjectId editedId;
    ASSERT_EQ(edited.getAcDbObjectId(editedId, false, id.handle()), Acad::eOk);
    AcDbHatch* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, editedId, AcDb::kForRead), Acad::eOk);
    // Group 41 sets the spacing of a user-defined pattern and the scale of a predefined one. The
    // new value has to win over the line families filed with the old one.
    EXPECT_EQ(c.type == AcDbHatch::kUserDefined ? e->patternSpace() : e->patternScale(), 1.25);
    e->close();
  }
}

// A scale or spacing (group 41) that is no number or infinite is left at its
// default when read, so that the hatch files a record that reads again.
TEST(HatchFiling, AScaleThatIsNotFiniteIsNotTaken) {
  for (AcDbHatch::HatchPatternType type : {AcDbHatch::kPreDefined, AcDbHatch::kUserDefined}) {
    for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      SCOPED_TRACE(::testing::Message() << "type " << type << ", 41 = " << value);
      AcDbHatch source;
      source.setPattern(type, type == AcDbHatch::kUserDefined ? L"_USER" : L"ANSI31");
      source.appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray());
      vlt::host::MemoryDxfFiler out;
      ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
      std::vector<vlt::host::DxfItem> items = out.items();
      const auto scale = std::find_if(items.begin(), items.end(), [](const vlt::host::DxfItem& i) { return i.code == 41; });
      ASSERT_NE(scale, items.end());
      // The value goes straight into the items, so no number text has to be parsed on the way.
      scale->real[0] = value;
      vlt::host::MemoryDxfFiler in;
      in.setItems(items);
      AcDbHatch read;
      // Refusing the whole hatch would be a valid answer too. Just a hatch that does read must
      // hold a finite value.
      if (read.dxfInFields(&in) != Acad::eOk) continue;
      EXPECT_TRUE(std::isfinite(type == AcDbHatch::kUserDefined ? read.patternSpace() : read.patternScale()));
      vlt::host::MemoryDxfFiler again;
      ASSERT_EQ(read.dxfOutFields(&again), Acad::eOk);
      // The filer stands at its end after writing and has to go back to the start before the same
      // items are read.
      again.rewindFiler();
      AcDbHatch back;
      EXPECT_EQ(back.dxfInFields(&again), Acad::eOk);
    }
  }
}

// Only polyline loops carry the polyline flag: an edge loop read with it
// from a binary record would be written to DXF as a polyline loop without
// vertices, so the record fails; a polyline loop without it reads.
TEST(HatchFiling, AnEdgeLoopWithThePolylineFlagFails) {
  const struct {
    const char* what;
    bool isPolyline;
    Adesk::Int32 type;
    bool reads;
  } cases[] = {
      {"edge loop", false, AcDbHatch::kExternal, true},
      {"edge loop with the polyline flag", false, AcDbHatch::kExternal | AcDbHatch::kPolyline, false},
      {"polyline loop", true, AcDbHatch::kExternal | AcDbHatch::kPolyline, true},
      {"polyline loop without the flag", true, AcDbHatch::kExternal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop is put together by hand, because appendLoop adds the polyline flag to vertex loops
    // itself and so could not give one without it.
    AcDbHatch::Loop loop;
    loop.type = c.type;
    loop.isPolyline = c.isPolyline;
    if (c.isPolyline) {
      for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 4)}) {
        loop.vertices.append(p);
        // The bulges run parallel to the vertices, one for each, with 0 for a straight segment.
        loop.bulges.append(0.0);
      }
    } else {
      loop.edges.emplace_back(new AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(4, 0)));
      loop.edgeTypes.append(AcDbHatch::kLine);
    }
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler);
    vlt::db::hatch::writeLoops(&out, {loop});
    // The filer keeps references apart from the data bytes, so the reader needs both to follow the
    // record.
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler);
    std::vector<AcDbHatch::Loop> loops;
    EXPECT_EQ(vlt::db::hatch::readLoops(&in, loops) == Acad::eOk, c.reads);
    // After a failure the list must be empty, not hold a loop that was read halfway.
    EXPECT_EQ(loops.size(), c.reads ? 1u : 0u);
  }
}

TEST_F(HatchDbTest, AssociativeLoopFromEntities) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(4, 0));
  pl->addVertexAt(2, AcGePoint2d(4, 3));
  // Closing adds the side from (4,3) back to (0,0) and makes a right triangle of area 4 x 3 / 2 =
  // 6.
  pl->setClosed(true);
  // The boundary entities go into the database first, as the hatch is given their ids and takes
  // the geometry from there.
  const AcDbObjectId plId = drawings::addEntity(*db, pl);
  auto* circle = new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 1.0);
  const AcDbObjectId circleId = drawings::addEntity(*db, circle);
  auto* h = new AcDbHatch();
  // Set before the loops are added. The ids of the source entities are then kept with each loop,
  // as checked below.
  h->setAssociative(true);
  h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcDbObjectIdArray ids;
  ids.append(plId);
  ASSERT_EQ(h->appendLoop(AcDbHatch::kExternal, ids), Acad::eOk);
  AcDbObjectIdArray ids2;
  ids2.append(circleId);
  ASSERT_EQ(h->appendLoop(AcDbHatch::kExternal, ids2), Acad::eOk);
  double area = 0;
  h->getArea(area);
  // The circle reaches from x = 9 to 11, clear of the triangle, so the two areas simply add up.
  EXPECT_NEAR(area, 6 + kPi, 1e-9);
  AcDbObjectIdArray assoc;
  h->getAssocObjIds(assoc);
  EXPECT_EQ(assoc.length(), 2);
  const AcDbObjectId id = drawings::addEntity(*db, h);
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(drawings::nameOf(format));
    auto back = drawings::reopened(*db, format);
    AcDbObjectId backId;
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbHatch* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(t->associative());
    EXPECT_TRUE(t->isSolidFill());
    AcDbObjectIdArray again;
    t->getAssocObjIdsAt(0, again);
    ASSERT_EQ(again.length(), 1);
    // The handles are compared and not the ids, as the two belong to different databases.
    EXPECT_EQ(again[0].handle().value(), plId.handle().value());
    t->getArea(area);
    EXPECT_NEAR(area, 6 + kPi, 1e-9);
    t->close();
  }
}

TEST(Hatch, TransformGripsSnapsExtentsAndExplode) {
  std::unique_ptr<AcDbHatch> h(squareWithHole());
  h->evaluateHatch();
  AcDbExtents ext;
  ASSERT_EQ(h->getGeomExtents(ext), Acad::eOk);
  EXPECT_EQ(ext.maxPoint(), AcGePoint3d(10.5, 10.5, 0));
  // Turned a quarter about the origin and scaled by 2.
  const AcGeMatrix3d xf = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2.0);
  ASSERT_EQ(h->transformBy(xf), Acad::eOk);
  h->getGeomExtents(ext);
  // Scaling takes the box 0.5 .. 10.5 to 1 .. 21, and the quarter turn takes (x, y) to (-y, x), so
  // x runs from -21 to -1 and y from 1 to 21.
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(-21, 1, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(-1, 21, 0)));
  double area = 0;
  h->getArea(area);
  // Areas grow with the square of the scale, while the spacing below grows from 1 to 2.
  EXPECT_NEAR(area, 4 * 84, 1e-6);
  EXPECT_NEAR(h->patternSpace(), 2.0, 1e-12);
  // The hatch is not evaluated again after the transformation, so the lines it already held must
  // have been moved along.
  EXPECT_NEAR(totalLength(*h), 2 * 84.0, 1e-6);  // the same lines, twice as long
  // Non-uniform scaling is refused and changes nothing.
  AcGeMatrix3d stretch;
  // Just the x axis is stretched, which would turn circular arcs into ellipses and change the
  // angles of the pattern.
  stretch.entry[0][0] = 2.0;
  EXPECT_EQ(h->transformBy(stretch), Acad::eNotApplicable);
  h->getGeomExtents(ext);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(-21, 1, 0)));
  // Mirrored: the plane's normal turns over, the area stays.
  ASSERT_EQ(h->transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
  h->getGeomExtents(ext);
  // Mirroring in the plane x = 0 takes the range -21 .. -1 to 1 .. 21 and leaves y alone.
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(21, 21, 0)));
  h->getArea(area);
  EXPECT_NEAR(area, 4 * 84, 1e-6);

  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  h->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 1);
  // The single grip lies in the middle of the extents: (1 + 21) / 2 = 11. Moving it moves the
  // whole hatch.
  EXPECT_TRUE(grips[0].isEqualTo(AcGePoint3d(11, 11, 0)));
  AcDbIntArray which;
  which.append(0);
  ASSERT_EQ(h->moveGripPointsAt(which, AcGeVector3d(1, 0, 0)), Acad::eOk);
  h->getGeomExtents(ext);
  EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(2, 1, 0)));

  AcGePoint3dArray snaps;
  h->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  // Four corners of the square and four of the hole.
  EXPECT_EQ(snaps.length(), 8);
  // Emptied, so that the count below is of the near snap alone.
  snaps.setLogicalLength(0);
  h->getOsnapPoints(AcDb::kOsModeNear, 0, AcGePoint3d(5, -3, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  // The pick point (5, -3) lies below the hatch, and the nearest place on a border is straight
  // above it on the lower side at y = 1.
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(5, 1, 0)));

  AcDbVoidPtrArray parts;
  ASSERT_EQ(h->explode(parts), Acad::eOk);
  EXPECT_EQ(parts.length(), h->numHatchLines());
  ASSERT_GT(parts.length(), 0);
  EXPECT_TRUE(AcDbLine::cast(static_cast<AcRxObject*>(parts[0])) != nullptr);
  // The parts are in no database and belong to the caller, who has to free them.
  vlt::db::deleteEntities(parts);
  // A solid fill has no lines to give, so explosion falls back to the borders.
  h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  ASSERT_EQ(h->explode(parts), Acad::eOk);
  EXPECT_EQ(parts.length(), 2);  // the two polyline loops
  vlt::db::deleteEntities(parts);
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

// DXF edge angles are read as they are filed, of any size, and reading
// them ends: far from each other, an arc ends a turn past its start.
TEST(HatchFiling, DxfEdgeAnglesFarApartAreReadToTheirEnd) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 2.0, 0.0, kPi);
  AcGeEllipArc2d ellipse(AcGePoint2d(0, 0), AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, 2.0, 1.0, 0.0, kPi);
  AcGeLineSeg2d diameter(AcGePoint2d(-2, 0), AcGePoint2d(2, 0));
  const struct {
    const char* what;
    // Group 50 is the start angle of an edge and 51 its end angle.
    int code;  // 0 for none
    double degrees;
  } cases[] = {
      {"as written", 0, 0.0},
      {"a start of 1e308 degrees", 50, 1e308},
      {"a start of 1e20 degrees", 50, 1e20},
      {"an end of -1e308 degrees", 51, -1e308},
      {"an end of -1e6 degrees", 51, -1e6},
  };
  // Taking off full turns one by one would never finish here: at 1e20 neighbouring doubles are
  // 16384 apart, so subtracting 360 changes nothing. For -1e6 it would be some 2800 steps.
  for (const int edgeType : {AcDbHatch::kCirArc, AcDbHatch::kEllArc}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (edgeType == AcDbHatch::kCirArc ? ", an arc" : ", an ellipse"));
      AcDbHatch h;
      AcGeVoidPointerArray edges;
      edges.append(edgeType == AcDbHatch::kCirArc ? static_cast<void*>(&arc) : static_cast<void*>(&ellipse));
      edges.append(&diameter);
      AcGeIntArray types;
      types.append(edgeType);
      types.append(AcDbHatch::kLine);
      ASSERT_EQ(h.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, nullptr);
      ASSERT_EQ(h.dxfOutFields(&filer), Acad::eOk);
      int changed = 0;
      for (vlt::host::DxfItem& item : filer.items()) {
        if (item.code == c.code && c.code != 0) {
          // The items are changed in place, so the filer reads back what it wrote except for this
          // one angle.
          item.real[0] = c.degrees;
          ++changed;
        }
      }
      // Exactly one item may carry the code. More would mean that something besides the edge's
      // angle had been changed.
      EXPECT_EQ(changed, c.code != 0 ? 1 : 0);
      // The window covers the items from the first one on, so that reading starts at the beginning
      // of what was just written.
      filer.setReadWindow(0, filer.items().size());
      AcDbHatch back;
      ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
      ASSERT_EQ(back.numLoops(), 1);
      Adesk::Int32 loopType = 0;
      AcGeVoidPointerArray backEdges;
      AcGeIntArray backTypes;
      ASSERT_EQ(back.getLoopAt(0, loopType, backEdges, backTypes), Acad::eOk);
      ASSERT_EQ(backTypes.length(), 2);
      // The area is compared just for the arc as written. The altered edges have to read and keep
      // their number.
      if (c.code == 0 && edgeType == AcDbHatch::kCirArc) {
        double area = 0.0;
        ASSERT_EQ(back.getArea(area), Acad::eOk);
        EXPECT_NEAR(area, 2 * kPi, 1e-9);
      }
      // The result is not looked at: what counts is that the evaluation returns for such angles as
      // well.
      back.evaluateHatch();
    }
  }
}

}  // namespace
}  // namespace vlt::db::test
