// Each class through every filing path of the host: drawing files in both
// formats (the DXF audited by ezdxf), copies, deep clones, wblock, undo and
// redo (the record read again in place), and drawings read without the
// class (proxies written back byte for byte).
#include "fixture.h"
#include "samples.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::roadway::test {
namespace {

using vlt::kit::testing::expectRoundTrips;
using vlt::kit::testing::ObjectCase;

TEST_F(RoadwayTest, GradientsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CVGrad> c;
  c.make = [] { return sampleGradient(); };
  c.expectEqual = expectSameGradient;
  c.change = [](VLT_CVGrad& g) {
    g.setGradName(L"changed");
    delete g.getPointMap().begin()->second;
    g.getPointMap().erase(g.getPointMap().begin());
    g.recomputeInclines();
    g.axisStations().clear();
  };
  expectRoundTrips(c);
}

TEST_F(RoadwayTest, BandsGoThroughEveryFilingPathButAreNotDeepCloned) {
  ObjectCase<VLT_CVQnb> c;
  c.make = [] { return sampleBand(); };
  c.expectEqual = expectSameBand;
  c.change = [](VLT_CVQnb& b) {
    b.setQnbName(L"changed");
    b.getPointMapRight()[0] = new VLT_CVQnbPoint(9.0, 0.0);
  };
  c.deepClones = false;
  expectRoundTrips(c);
}

TEST_F(RoadwayTest, RegionsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CVRegion> c;
  // Saving draws the region (its proxy graphics), which files where it put
  // its name and the size of the drawing's text style (0 in a new drawing).
  c.make = [] {
    VLT_CVRegion* r = sampleRegion();
    r->setNamePoint(AcGePoint3d(3.5355339059327378, 8.5355339059327378, 0));
    r->setTextSize(0.0);
    return r;
  };
  c.expectEqual = expectSameRegion;
  c.change = [](VLT_CVRegion& r) {
    r.setRegionName(L"changed");
    r.assHorAxes()[L"H1"] = AcDbSoftPointerId();
  };
  expectRoundTrips(c);
}

TEST_F(RoadwayTest, StandardCrossSectionsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CV164StCrSect> c;
  c.make = [] { return sampleStandardSection(); };
  c.expectEqual = expectSameStandardSection;
  // Only the station options record the change for undo (the other
  // setters touch their fields directly).
  c.change = [](VLT_CV164StCrSect& s) {
    s.setBoolHektoOption(0);
    s.setStcsName(L"changed");
    s.getStressPointMap().erase(L"S1");
    s.getStcsElemVector()[0].push_back(new VLT_CV164StCrSectElem(0, 3, 4.5, -0.06));
  };
  expectRoundTrips(c);
}

TEST_F(RoadwayTest, CrossSectionsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CV164CrSect> c;
  c.make = [] { return sampleCrossSection(); };
  c.expectEqual = expectSameCrossSection;
  c.change = [](VLT_CV164CrSect& s) {
    s.setPolylines({{AcGePoint2d(0, 0), AcGePoint2d(1, 1)}});
    s.setBoolCopy(0);
  };
  expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::roadway::test
