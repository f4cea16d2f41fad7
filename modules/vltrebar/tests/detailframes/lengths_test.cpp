// The lengths of layings and frames and the texts of their labels, as
// tables: path lengths of straight, arc and zero-length layings, the sum
// and the demerged lengths of a frame, the labels with the unit text of the
// drawing's own parameters, on screen and on plots.
#include "framefixture.h"

#include "display/display.h"
#include "vltrebar/rcparam.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

using Lengths = FrameTest;

constexpr double kPi = 3.141592653589793;

// One row of input and expected results. `lengthOnly` is the magnitude expected back; the test
// hands it to the setter with the opposite sign.
struct LayingCase {
  const char* name;
  AcGePoint2d from;
  AcGePoint2d to;
  double bulge;
  double lengthOnly;
  bool displayLength;
  int onlyTemporary;
  double length;         // getLength(1, 1)
  double pathLength;     // getLength(0, 0)
  double angle;          // getAngle(0, 0)
  const wchar_t* label;  // getText2Display
};

TEST_F(Lengths, LayingLengthsAnglesAndLabels) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  // The half circle has a chord of 8 and a bulge of 1, which is the tangent of a quarter of 180
  // degrees: radius 4, length 4 * pi = 12.566, shown as 12.57. A positive bulge runs
  // counterclockwise, so the path leaves (2, 2) straight down and its angle is 3 * pi / 2. A
  // zero-length laying with a fixed length shows it even with the length display off, and a
  // temporary laying drops the name but keeps the separator.
  const std::vector<LayingCase> cases = {
      {"straight", {1, 1}, {9, 1}, 0.0, 0.0, true, 0, 8.0, 8.0, 0.0, L"A, 8.00 lfdm"},
      {"upwards", {1, 1}, {1, 4.256}, 0.0, 0.0, true, 0, 3.256, 3.256, kPi / 2, L"A, 3.26 lfdm"},
      {"backwards", {9, 1}, {1, 1}, 0.0, 0.0, false, 0, 8.0, 8.0, kPi, L"A"},
      {"half circle", {2, 2}, {10, 2}, 1.0, 0.0, true, 0, 4 * kPi, 4 * kPi, 3 * kPi / 2, L"A, 12.57 lfdm"},
      {"zero length shows its fixed length", {5, 5}, {5, 5}, 0.0, 3.5, false, 0, 3.5, 0.0, 0.0, L"A, 3.50 lfdm"},
      {"zero length without one", {5, 5}, {5, 5}, 0.0, 0.0, true, 0, 0.0, 0.0, 0.0, L"A, 0.00 lfdm"},
      {"temporary", {1, 1}, {9, 1}, 0.0, 0.0, true, 1, 8.0, 8.0, 0.0, L", 8.00 lfdm"},
  };
  for (const LayingCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* laying = new VLT_CCPRMLaying(frame, c.onlyTemporary, 0.0);
    laying->addVertexAt(0, c.from, c.bulge);
    laying->addVertexAt(1, c.to);
    // Passes the negated value, so 3.5 goes in as -3.5 and must come back positive. Rows with 0.0
    // pass -0.0, which compares equal to 0.0.
    laying->setLengthOnly(-c.lengthOnly);
    laying->setDisplayLength(c.displayLength ? 1 : 0);
    const AcDbObjectId id = vlt::kit::testing::addEntity(*db, laying);
    Open<VLT_CCPRMLaying> open(id);
    EXPECT_EQ(open->getLengthOnly(), c.lengthOnly) << "kept as a magnitude";
    // The two calls differ for the zero-length row with a fixed length: this one reports 3.5, the
    // next one measures the path and reports 0.
    EXPECT_NEAR(open->getLength(1, 1), c.length, 1e-9);
    EXPECT_NEAR(open->getLength(0, 0), c.pathLength, 1e-9);
    EXPECT_NEAR(open->getAngle(0, 0.0), c.angle, 1e-9);
    EXPECT_NEAR(open->getAngle(1, 0.0), c.angle, 1e-9) << "the world is the user system";
    EXPECT_STREQ(open->getText2Display().GetString(), c.label);
  }
  // A null frame id must not stop the label from being built; the name is left empty and the
  // length still follows.
  VLT_CCPRMLaying loose(AcDbObjectId::kNull, 0, 0.0);
  loose.addVertexAt(0, AcGePoint2d(0, 0));
  loose.addVertexAt(1, AcGePoint2d(2, 0));
  EXPECT_EQ(loose.getFrameObj(), nullptr);
  EXPECT_STREQ(loose.getText2Display().GetString(), L", 2.00 lfdm") << "no frame, no name";
}

struct FrameCase {
  const char* name;
  std::vector<double> lengths;
  double sum;
  const wchar_t* demerged;
};

TEST_F(Lengths, AFramesLengthsSumAndDemergedText) {
  // Equal lengths are grouped by their rounded text and the groups are sorted as text, so "10.00"
  // comes before "9.50". The rounding happens before the sum: two layings of 1.004 add up to 2.00,
  // where the unrounded 2.008 would show as 2.01. A single laying gets neither a count nor an
  // equals sign.
  const std::vector<FrameCase> cases = {
      {"none", {}, 0.0, L""},
      {"one", {3.1}, 3.1, L"3.10"},
      {"equal ones counted", {3.1, 4.25, 3.1}, 10.45, L"2*3.10+4.25=10.45"},
      {"ordered as text", {9.5, 10.0}, 19.5, L"10.00+9.50=19.50"},
      {"each rounded first", {1.004, 1.004}, 2.0, L"2*1.00=2.00"},
  };
  double x = 0.0;
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId frameId = addFrame(*square(x, 0, 20), L"F");
    std::vector<AcDbObjectId> layings;
    for (double length : c.lengths) layings.push_back(addLaying(frameId, {x + 1, 1}, {x + 1 + length, 1}));
    // addToFrame takes an initializer list, which cannot be built from a vector at run time, hence
    // one branch per count. A row with four or more lengths would match none of them and leave its
    // frame without layings.
    if (layings.size() == 1) addToFrame(frameId, {layings[0]});
    if (layings.size() == 2) addToFrame(frameId, {layings[0], layings[1]});
    if (layings.size() == 3) addToFrame(frameId, {layings[0], layings[1], layings[2]});
    Open<VLT_CCPRMFrame> frame(frameId);
    EXPECT_NEAR(frame->getLengthOfAllLayings(), c.sum, 1e-9);
    std::list<double> each;
    frame->getLengthOfEveryLaying(each);
    std::vector<double> sorted(each.begin(), each.end());
    std::vector<double> expected = c.lengths;
    // Both lists are sorted first, so the check does not depend on the order in which the frame
    // hands out its lengths.
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(sorted.size(), expected.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_NEAR(sorted[i], expected[i], 1e-9) << "unrounded";
    EXPECT_STREQ(frame->getStrLengthsDemerged().GetString(), c.demerged);
    // The index counts from zero, so the number of layings is itself the first index that gives
    // null.
    for (unsigned int i = 0; i < c.lengths.size(); ++i) EXPECT_NE(frame->getLayingNr(i), nullptr);
    EXPECT_EQ(frame->getLayingNr(static_cast<unsigned int>(c.lengths.size())), nullptr) << "past the end";
    // Moves the next square of side 20 well clear of the one before.
    x += 100.0;
  }
}

// Three layings of 3.1, 3.1 and 4.25 give the sum 10.45 used in the labels below.
TEST_F(Lengths, TheFrameLabelWithTheParametersOfItsOwnDrawing) {
  const AcDbObjectId frameId = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId a = addLaying(frameId, {1, 1}, {4.1, 1});
  const AcDbObjectId b = addLaying(frameId, {1, 3}, {4.1, 3});
  const AcDbObjectId c = addLaying(frameId, {1, 5}, {5.25, 5});
  addToFrame(frameId, {a, b, c});
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
  Open<VLT_CCPRMFrame> frame(frameId);
  vlt::display::Display display(db.get());
  struct LabelCase {
    const char* name;
    int demerge;
    int showFrame;
    bool plot;
    const wchar_t* label;
  };
  // The show-frame setting takes effect on plots alone: there a 0 reduces the label to the name,
  // while on screen the same 0 still leaves the full text. The demerge setting picks between the
  // plain sum and the itemised one.
  const std::vector<LabelCase> cases = {
      {"the sum", 0, 1, false, L"A, 10.45 lfdm"},
      {"demerged", 1, 1, false, L"A, 2*3.10+4.25=10.45 lfdm"},
      {"on a plot with the frame shown", 0, 1, true, L"A, 10.45 lfdm"},
      {"on a plot without", 0, 0, true, L"A"},
      {"on screen without", 1, 0, false, L"A, 2*3.10+4.25=10.45 lfdm"},
  };
  for (const LabelCase& l : cases) {
    SCOPED_TRACE(l.name);
    params->setCPRMSumDemerge(l.demerge);
    params->setCPRMShowFrame(l.showFrame);
    display.setPlotGeneration(l.plot);
    EXPECT_STREQ(frame->getText2Draw(&display.worldDraw()).GetString(), l.label);
  }
  // The parameters still hold the last row, demerge 1 and show-frame 0. A plot would give just "A"
  // with these, so the full text shows that a null draw counts as the screen.
  EXPECT_STREQ(frame->getText2Draw(nullptr).GetString(), L"A, 2*3.10+4.25=10.45 lfdm") << "no draw: not a plot";

  // A frame of another drawing takes that drawing's unit text.
  vlt::kit::testing::TestDrawing second;
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  // Only the parameters of `second` are changed; `db`, the working drawing, keeps its own unit
  // text, so reading the wrong parameters would show up in the label.
  VLT_CRcParam::instanceNc(&second.db())->setText4CPRM(L"m");
  auto* there = new VLT_CCPRMFrame(*square(0, 0, 10), L"B");
  const AcDbObjectId thereId = vlt::kit::testing::addEntity(second.db(), there);
  {
    Open<VLT_CCPRMFrame> open(thereId);
    // A frame without layings still shows its length, as 0.00.
    EXPECT_STREQ(open->getText2Draw(nullptr).GetString(), L"B, 0.00 m");
  }
  auto* laying = new VLT_CCPRMLaying(thereId, 0, 0.0);
  laying->addVertexAt(0, AcGePoint2d(0, 0));
  laying->addVertexAt(1, AcGePoint2d(2, 0));
  Open<VLT_CCPRMLaying> open(vlt::kit::testing::addEntity(second.db(), laying));
  EXPECT_STREQ(open->getText2Display().GetString(), L"B, 2.00 m");
}

}  // namespace
}  // namespace vlt::rebar::testing
