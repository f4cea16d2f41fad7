// The node, truss, quad, cable, boundary and beam loads through every filing
// path of the harness.
#include "fixture.h"

#include "vltfemodel/beamload.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/trussload.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::fe::test {
namespace {

// Each test describes one class by a make that builds a filled load, an expectEqual that compares
// two loads and a change that alters one, and hands the three to expectRoundTrips. A lost field is
// noticed only if expectEqual compares it, so a newly filed field belongs in both make and
// expectEqual.
class LoadsRoundTripTest : public FeTest {};

// What every load files of the common record.
void expectCommonEqual(const VLT_CPLFELoad& want, const VLT_CPLFELoad& got) {
  // Doubles are compared without tolerance; those fillCommon sets, such as 0.25 and 2.5, have
  // exact binary forms. Element type and number are not set by fillCommon and are compared as the
  // new object holds them.
  EXPECT_EQ(got.getElementType(), want.getElementType());
  EXPECT_EQ(got.elementNumber(), want.elementNumber());
  EXPECT_EQ(got.loadType(), want.loadType());
  EXPECT_EQ(got.loadCase(), want.loadCase());
  EXPECT_EQ(got.startParam(), want.startParam());
  EXPECT_EQ(got.loadLength(), want.loadLength());
  EXPECT_EQ(got.startValue(), want.startValue());
  EXPECT_EQ(got.endValue(), want.endValue());
  EXPECT_EQ(got.isVisible(), want.isVisible());
  EXPECT_EQ(got.getUniformDistribution(), want.getUniformDistribution());
  EXPECT_EQ(got.getDistribution(), want.getDistribution());
  EXPECT_EQ(got.getLoadTypeCategory(), want.getLoadTypeCategory());
  EXPECT_EQ(got.getNodDatabaseName(), want.getNodDatabaseName());
}

void fillCommon(VLT_CPLFELoad& l) {
  l.setLoadType(12);
  // 70000 lies above 65535, so a filer that kept the load case in 16 bits would give back 4464 and
  // fail the comparison.
  l.setLoadCase(70000);
  // Start and end differ in size and sign, so a reader that swaps them is noticed.
  l.setStartValue(2.5);
  l.setEndValue(-4.0);
  l.setStartParam(0.25);
  l.setLoadLength(0.5);
  l.setVisible(false);
  l.setUniformDistribution(false);
  // The id is null; of this pair, expectCommonEqual checks the name.
  l.setNodDatabaseId(AcDbObjectId::kNull, L"STORE");
}

TEST_F(LoadsRoundTripTest, NodeLoad) {
  vlt::kit::testing::ObjectCase<VLT_CPLFENodeLoad> c;
  c.make = [] {
    auto* l = new VLT_CPLFENodeLoad();
    fillCommon(*l);
    l->setExcentricOffset(AcGeVector3d(0.5, -1, 2));
    return l;
  };
  c.expectEqual = [](const VLT_CPLFENodeLoad& want, const VLT_CPLFENodeLoad& got) {
    expectCommonEqual(want, got);
    EXPECT_EQ(got.getExcentricOffset(), want.getExcentricOffset());
  };
  // A change has to give a compared field a value other than the one from make, here (1, 1, 1) for
  // (0.5, -1, 2), or the altered load would still count as equal.
  c.change = [](VLT_CPLFENodeLoad& l) { l.setExcentricOffset(AcGeVector3d(1, 1, 1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadsRoundTripTest, TrussLoad) {
  vlt::kit::testing::ObjectCase<VLT_CPLFETrussLoad> c;
  c.make = [] {
    auto* l = new VLT_CPLFETrussLoad();
    fillCommon(*l);
    // This must follow fillCommon, which would otherwise put the load type back to 12.
    l->setLoadType(VLT_CPLFETrussLoad::kStrainX);
    return l;
  };
  c.expectEqual = [](const VLT_CPLFETrussLoad& want, const VLT_CPLFETrussLoad& got) { expectCommonEqual(want, got); };
  c.change = [](VLT_CPLFETrussLoad& l) { l.setStartValue(8.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadsRoundTripTest, QuadLoad) {
  vlt::kit::testing::ObjectCase<VLT_CPLQuadLoad> c;
  c.make = [] {
    auto* l = new VLT_CPLQuadLoad();
    fillCommon(*l);
    // Values 2 to 4 are all different, so that exchanged ones show. Value 1 is not set by name
    // here and is compared as the lines above leave it.
    l->setLoadValue2(2.0);
    l->setLoadValue3(3.0);
    l->setLoadValue4(4.0);
    return l;
  };
  c.expectEqual = [](const VLT_CPLQuadLoad& want, const VLT_CPLQuadLoad& got) {
    expectCommonEqual(want, got);
    EXPECT_EQ(got.loadValue1(), want.loadValue1());
    EXPECT_EQ(got.loadValue2(), want.loadValue2());
    EXPECT_EQ(got.loadValue3(), want.loadValue3());
    EXPECT_EQ(got.loadValue4(), want.loadValue4());
  };
  c.change = [](VLT_CPLQuadLoad& l) { l.setLoadValue3(9.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadsRoundTripTest, BeamLoad) {
  vlt::kit::testing::ObjectCase<VLT_CBeamLoad> c;
  c.make = [] {
    auto* l = new VLT_CBeamLoad();
    fillCommon(*l);
    // The four components differ from each other, so swapping start with end, or x with y, fails
    // the comparison.
    l->setStartExcentricity(AcGeVector2d(0.5, -1));
    l->setEndExcentricity(AcGeVector2d(2, 3));
    return l;
  };
  c.expectEqual = [](const VLT_CBeamLoad& want, const VLT_CBeamLoad& got) {
    expectCommonEqual(want, got);
    EXPECT_EQ(got.getStartExcentricity(), want.getStartExcentricity());
    EXPECT_EQ(got.getEndExcentricity(), want.getEndExcentricity());
  };
  c.change = [](VLT_CBeamLoad& l) { l.setEndExcentricity(AcGeVector2d(-4, 0)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadsRoundTripTest, CableLoad) {
  vlt::kit::testing::ObjectCase<VLT_CPLFECableLoad> c;
  c.make = [] {
    auto* l = new VLT_CPLFECableLoad();
    fillCommon(*l);
    return l;
  };
  c.expectEqual = [](const VLT_CPLFECableLoad& want, const VLT_CPLFECableLoad& got) { expectCommonEqual(want, got); };
  // The end value was -4.0 from fillCommon and is among the common values, so 8.0 shows as a
  // difference.
  c.change = [](VLT_CPLFECableLoad& l) { l.setEndValue(8.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadsRoundTripTest, BoundaryLoad) {
  vlt::kit::testing::ObjectCase<VLT_CPLFEBoundaryLoad> c;
  c.make = [] {
    auto* l = new VLT_CPLFEBoundaryLoad();
    fillCommon(*l);
    return l;
  };
  c.expectEqual = [](const VLT_CPLFEBoundaryLoad& want, const VLT_CPLFEBoundaryLoad& got) {
    expectCommonEqual(want, got);
  };
  // Here the start value goes from 2.5 to 8.0, again a common value, as this case compares no
  // others.
  c.change = [](VLT_CPLFEBoundaryLoad& l) { l.setStartValue(8.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::fe::test
