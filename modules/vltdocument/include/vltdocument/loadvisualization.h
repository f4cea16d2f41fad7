#pragma once
// The samples a line or area load is drawn from: the load's values turned
// into interpolation functions (by the concrete load) and sampled along
// its curve, in even steps for the drawing (at most 51 samples) or
// following the curve for an export (at most 63). Each sample is an arrow
// tip on the curve and its tail on the value diagram.
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/function.hpp>

#include <deque>

namespace vlt {
class System;
namespace geom {
class VLT_SegmentedCurve;
}
}  // namespace vlt

namespace vlt::elem {

class GenericLoad;

namespace detail {

struct LoadVisualizationData {
  // Bits of flags.
  enum : unsigned int {
    kArrowEverywhere = 1,
    kArrowAtFirst = 2,
    kArrowAtLast = 4,
    kArrowHeads = 8,
    kDoubleHeads = 16,
  };

  struct VisVertex {
    AcGePoint3d point;
    // point − direction·value·valueScale
    AcGePoint3d valuePoint;
    double value = 0.0;
    bool drawArrow = false;
    // 1 for a negative value, −1 otherwise.
    int side = -1;
    double dist = 0.0;
  };

  unsigned int flags = 0;
  AcGeVector3d direction;
  bool projected = false;
  // The functions work on display lengths (scaled values).
  bool scaleValues = false;
  double valueScale = 1.0;
  // Not owned.
  vlt::geom::VLT_SegmentedCurve* visCurve = nullptr;
  boost::function<double(double)> getValueAtDistFn;
  boost::function<double(const AcGePoint3d&)> getValueAtPosFn;
  double maxArrowHeadLength = 0.2;
  std::deque<VisVertex> vertices;
};

// Checks the data against the load, sets flags, direction and projection,
// empties both functions and the samples, then lets the load bind its
// functions. A load that cannot be prepared keeps nothing of an earlier
// preparation, so nothing stale is sampled.
void prepareLoadVisualization(const vlt::System& system, const GenericLoad& load, LoadVisualizationData& data);
// Even steps of the arrow spacing (size 3) along the curve, 1 to 50 of
// them; `count` gets their number.
void sampleLoadValues(const vlt::System& system, const vlt::geom::VLT_SegmentedCurve& curve,
                      LoadVisualizationData& data, unsigned& count);
// Samples visCurve; true with at least two samples.
bool buildLoadVisualization(const vlt::System& system, LoadVisualizationData& data);
// Prepares, builds and lets the load add its own samples.
void updateLoadVisualization(const vlt::System& system, const GenericLoad& load, LoadVisualizationData& data);
// The curve's approximation points (at most 63, the closest-spaced interior
// points thinned out) as samples.
void sampleLoadValuesForExport(const vlt::System& system, LoadVisualizationData& data);

}  // namespace detail

// The curve projected onto a plane normal to dir (through the extents'
// minimum, or maximum when dir's components add up below zero); the caller
// owns result.
bool getProjectedLoadCurve(const AcGeVector3d& dir, const vlt::geom::VLT_SegmentedCurve& curve,
                           vlt::geom::VLT_SegmentedCurve*& result);
// The distances of the curve's start and end; their absolute difference, 0
// when a host query fails.
double getCurveDistanceRange(const vlt::geom::VLT_SegmentedCurve& curve, double& start, double& end);

}  // namespace vlt::elem
