// Every class of the module through every filing path of the host: drawing
// files in both formats (the DXF audited by ezdxf), copies, deep clones,
// wblock, undo and redo, and drawings read without the class.
#include "fixture.h"
#include "testplugins.h"

#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::slabparts::test {
namespace {

using vlt::kit::testing::ObjectCase;

// Fields whose values are ids of the drawing the object lies in: only
// whether they are set (and the plug-ins' names) must come back.
std::wstring comparable(const std::wstring& field, const std::wstring& value) {
  // The condition covers both spellings of a null id, "0" and the empty string, because || binds
  // tighter than ?:. Any other value becomes "set", since an id from one drawing means nothing in
  // another.
  if (field == L"offset linetype") return value == L"0" || value.empty() ? L"null" : L"set";
  if (field != L"plug-ins") return value;
  std::wstring names;
  std::size_t at = 0;
  while (at < value.size()) {
    std::size_t end = value.find(L", ", at);
    if (end == std::wstring::npos) end = value.size();
    // Keeps an entry up to its first space and drops the rest, so "ROLMAT 2A, OTHER 2B" becomes
    // "ROLMAT;OTHER;". This relies on a space following the name inside each entry. The order of
    // the entries is kept, so a list that comes back in another order counts as different.
    names += value.substr(at, value.find(L' ', at) - at) + L";";
    // Steps over the two characters of ", ". After the last entry this lies past the end of the
    // value, which ends the loop.
    at = end + 2;
  }
  return names;
}

template <class T>
void expectSameFields(const T& want, const T& got) {
  const auto a = vlt::kit::recordOf<T>().list(want), b = vlt::kit::recordOf<T>().list(got);
  // The loop below indexes both lists by one counter, so their sizes must agree first. A failed
  // ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(b[i].name, a[i].name);
    EXPECT_EQ(comparable(b[i].name, b[i].value), comparable(a[i].name, a[i].value)) << "field " << a[i].name.c_str();
  }
}

// The same geometry, vertex by vertex.
void expectSameCurve(const AcDbCurve& want, const AcDbCurve& got) {
  double end = 0.0, gotEnd = 0.0;
  ASSERT_EQ(want.getEndParam(end), Acad::eOk);
  ASSERT_EQ(got.getEndParam(gotEnd), Acad::eOk);
  EXPECT_DOUBLE_EQ(gotEnd, end);
  EXPECT_EQ(got.isClosed(), want.isClosed());
  // Whole parameters are the vertices and halves the middles of the segments, so a lost or changed
  // arc shows even where all vertices agree. A closed outline of four vertices ends at 4 and gives
  // nine samples. The step of 0.5 is exact in binary, so the last sample falls on the end itself.
  for (double t = 0.0; t <= end; t += 0.5) {
    AcGePoint3d p, q;
    want.getPointAtParam(t, p);
    got.getPointAtParam(t, q);
    EXPECT_TRUE(p.isEqualTo(q)) << "at " << t;
  }
}

// The 0.5 is the bulge of the segment from (10, 6) to (0, 6), which makes it an arc rising 0.5 *
// 10 / 2 = 2.5 off its chord.
const Outline kOutline = polyline({{0, 0, 0}, {10, 0, 0}, {10, 6, 0.5}, {0, 6, 0}}, true);

TEST_F(SlabPartsTest, AreaObjectsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CAreaObject> c;
  c.make = [] {
    auto* area = new VLT_CAreaObject(kOutline);
    area->setColorIndex(3);
    return area;
  };
  c.expectEqual = [](const VLT_CAreaObject& want, const VLT_CAreaObject& got) {
    expectSameFields(want, got);
    expectSameCurve(want, got);
  };
  // The change has to leave something expectEqual can tell from the object as made; here the arc
  // disappears and the outline shrinks to a side of 3.
  c.change = [](VLT_CAreaObject& a) { a.setPolyline(square(0, 0, 3)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SlabPartsTest, HolesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CHoleObject> c;
  c.make = [] {
    auto* hole = new VLT_CHoleObject(square(2, 2, 2), 0.25);
    hole->activeLower(false);
    return hole;
  };
  c.expectEqual = [](const VLT_CHoleObject& want, const VLT_CHoleObject& got) {
    expectSameFields(want, got);
    expectSameCurve(want, got);
    // The border comparison above does not reach the offset outline, which is a curve of its own.
    expectSameCurve(want.getOffsetPoly(), got.getOffsetPoly());
    EXPECT_EQ(got.activeUpper(), want.activeUpper());
    EXPECT_EQ(got.activeLower(), want.activeLower());
  };
  c.change = [](VLT_CHoleObject& h) { h.changeOffset(0.5); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SlabPartsTest, SlabsGoThroughEveryFilingPath) {
  // The classes must be registered before a drawing holding their objects is read, or the host
  // cannot create the plug-ins as their own class.
  registerTestPlugins();
  ObjectCase<VLT_CSlabObject> c;
  c.make = [] {
    auto* slab = new VLT_CSlabObject(kOutline, 0.5, 0.25);
    // Three different directions, so that a path which swaps two of them is noticed.
    slab->reinfMainDir(AcGeVector3d(1, 0, 0));
    slab->reinfCrossDir(AcGeVector3d(0, 1, 0));
    slab->reinfThirdDir(AcGeVector3d(1, 1, 3));
    slab->concreteGrade(L"C30/37");
    slab->steelGrade(L"B500B");
    slab->addPlugin(L"ROLMAT", std::make_unique<TestSlabPlugin>(4));
    return slab;
  };
  c.expectEqual = [](const VLT_CSlabObject& want, const VLT_CSlabObject& got) {
    expectSameFields(want, got);
    expectSameCurve(want, got);
    expectSameCurve(want.getOffsetPoly(), got.getOffsetPoly());
    // The copy's plug-in is another object with another id, so only its presence is compared.
    EXPECT_EQ(got.getPlugin(L"ROLMAT").isNull(), want.getPlugin(L"ROLMAT").isNull());
  };
  // The sign turns the offset outline from outside the border to inside it: on a square 10 wide a
  // cover of 1 gives 12, one of -1 gives 8.
  c.change = [](VLT_CSlabObject& s) { s.changeCoverage(-0.5); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SlabPartsTest, LinearObjectsAndEdgeModifiersGoThroughEveryFilingPath) {
  registerTestPlugins();
  ObjectCase<VLT_CLinearObject> linear;
  // An open line ends at parameter 2 with three vertices. Its second segment is an arc whose
  // middle, sampled at 1.5, lies 0.3 * 5 / 2 = 0.75 off the chord.
  linear.make = [] { return new VLT_CLinearObject(polyline({{0, 0, 0}, {5, 0, 0.3}, {5, 5, 0}}, false)); };
  linear.expectEqual = [](const VLT_CLinearObject& want, const VLT_CLinearObject& got) {
    expectSameFields(want, got);
    expectSameCurve(want, got);
  };
  linear.change = [](VLT_CLinearObject& l) { l.setPolyline(polyline({{0, 0, 0}, {1, 1, 0}}, false)); };
  vlt::kit::testing::expectRoundTrips(linear);

  ObjectCase<VLT_CEdgeModifier> edge;
  edge.make = [] {
    auto* e = new VLT_CEdgeModifier(polyline({{0, 0, 0}, {5, 0, 0}}, false));
    e->addPlugin(L"ROLMAT", std::make_unique<TestEdgePlugin>(2));
    e->addPlugin(L"OTHER", std::make_unique<TestEdgePlugin>(3));
    return e;
  };
  edge.expectEqual = [](const VLT_CEdgeModifier& want, const VLT_CEdgeModifier& got) {
    expectSameFields(want, got);
    expectSameCurve(want, got);
  };
  // Both lines have one segment and so the same end parameter; the points tell them apart, (2.5,
  // 0) against (0.5, 0.5) at 0.5.
  edge.change = [](VLT_CEdgeModifier& e) { e.setPolyline(polyline({{0, 0, 0}, {1, 1, 0}}, false)); };
  vlt::kit::testing::expectRoundTrips(edge);
}

TEST_F(SlabPartsTest, PluginBasesGoThroughEveryFilingPath) {
  ObjectCase<VLT_CSlabObjectPlugin> slab;
  // A plug-in base is no curve, so its fields are all there is to compare, and the case goes
  // without a change.
  slab.make = [] { return new VLT_CSlabObjectPlugin(); };
  slab.expectEqual = [](const VLT_CSlabObjectPlugin& want, const VLT_CSlabObjectPlugin& got) {
    expectSameFields(want, got);
  };
  vlt::kit::testing::expectRoundTrips(slab);
  ObjectCase<VLT_CEdgeModifierPlugin> edge;
  edge.make = [] { return new VLT_CEdgeModifierPlugin(); };
  edge.expectEqual = [](const VLT_CEdgeModifierPlugin& want, const VLT_CEdgeModifierPlugin& got) {
    expectSameFields(want, got);
  };
  vlt::kit::testing::expectRoundTrips(edge);
}

}  // namespace
}  // namespace vlt::slabparts::test
