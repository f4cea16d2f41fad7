#pragma once
// Carpets for tests of their parts: a carpet in no drawing whose
// realisation, area and layers the test builds in memory, a recording FE
// sink, and the records of parts through the host's filers.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltcarpet/area.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/feaoutput.h"

#include <memory>
#include <string>
#include <vector>

class AcDbPolyline;

namespace vlt::carpet::test {

// An area whose outline and sub-areas a test sets.
struct TestArea : VLT_CROLMAT_Area {
  // Straight edges through the points.
  void setOutline(const std::vector<AcGePoint2d>& points);
  // A sub-area with that outline; its descriptor.
  int addSubArea(const std::vector<AcGePoint2d>& points, AreaType type = kErfAs, bool exclusive = false);
  // A hole with straight edges through the points.
  void addHole(const std::vector<AcGePoint2d>& points);
};

// A plan record with the three plan switches.
inline VLT_CROLMAT_PaperSpaceDefinition::Def plan(int production, int laying, int check) {
  VLT_CROLMAT_PaperSpaceDefinition::Def def;
  def.productionPlan = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(production);
  def.layingPlan = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(laying);
  def.checkPlan = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(check);
  return def;
}

// A rectangle from (x0, y0) to (x1, y1), counter-clockwise.
std::vector<AcGePoint2d> rectangle(double x0, double y0, double x1, double y1);
// A closed polyline through the points.
std::unique_ptr<AcDbPolyline> closedPolyline(const std::vector<AcGePoint2d>& points);

class TestCarpet {
 public:
  // Allowed diameters 8 to 16 for both kinds of layer, bars along x, the
  // roll direction y.
  TestCarpet();
  VLT_CROLMAT_Carpet& carpet() { return *m_carpet; }
  // The carpet for the caller to own (for a drawing to take).
  VLT_CROLMAT_Carpet* release() { return m_carpet.release(); }
  VLT_CROLMAT_CarpetRealisation& realisation() { return m_carpet->getRealisation(); }
  VLT_CROLMAT_BasicReinforcement& basic() { return m_carpet->getBasicReinforcement(); }

  // A new realised bar between the anchorage points; its index.
  std::uint32_t addRealised(double diameter, const AcGePoint2d& start, const AcGePoint2d& end);
  // A bar of the layer between the points, joined into the realised bar of
  // that index (a new one when negative); the bar.
  VLT_CROLMAT_Steelbar* addBar(VLT_CROLMAT_Reinforcement& layer, const AcGePoint2d& start, const AcGePoint2d& end,
                               double diameter, int realised = -1, bool segmented = false);
  // The realised bar listed last in the slot of the raw layout (slots added up to it).
  void putInSlot(std::uint32_t realised, int slot);
  // A new additional layer of the carpet.
  VLT_CROLMAT_AdditionalReinforcement* addLayer(int descriptor, double diameter, double distance,
                                                std::uint32_t kind = 0);
  void setArea(const TestArea& area) { m_carpet->getDefinition().setArea(area); }

 private:
  std::unique_ptr<VLT_CROLMAT_Carpet> m_carpet;
};

// A sink that notes every call.
struct RecordingSink : VLT_CROLMAT_FEA_Output {
  RecordingSink() : VLT_CROLMAT_FEA_Output(L"S", L"C", true, AcGeVector2d(1, 0), AcGeMatrix3d()) {}
  struct Call {
    std::string kind;
    double diameter = 0.0;
    double spacing = 0.0;
    double anchorage = 0.0;
    std::vector<AcGePoint2d> points;
    AcGeVector2d offset;  // a single bar's
  };
  void addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>&) override {
    calls.push_back({"hole", 0, 0, 0, points, {}});
  }
  void addBoundary(double d, double s, double a, const std::vector<AcGePoint2d>& points,
                   const std::vector<double>&) override {
    calls.push_back({"boundary", d, s, a, points, {}});
  }
  void addArea(double d, double s, double a, const std::vector<AcGePoint2d>& points,
               const std::vector<double>&) override {
    calls.push_back({"area", d, s, a, points, {}});
  }
  void addSingleBar(double d, double w, double a, const AcGePoint2d& p, const AcGePoint2d& q,
                    const AcGeVector2d& offset) override {
    calls.push_back({"bar", d, w, a, {p, q}, offset});
  }
  std::vector<Call> calls;
};

// The record of a part written and ready to be read.
template <class Part>
vlt::host::BinaryDwgFiler dwgOfPart(const Part& part) {
  vlt::host::BinaryDwgFiler out;
  part.dwgOutFields(&out);
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}
template <class Part>
std::vector<vlt::host::DxfItem> dxfOfPart(const Part& part) {
  vlt::host::MemoryDxfFiler out;
  part.dxfOutFields(&out);
  return out.items();
}

}  // namespace vlt::carpet::test
