#pragma once
// The curve block as the kit files it: a counted list (Int32) of segments,
// each its class id and its record, made by the segment registry from the
// class id; a count beyond the data or a class id of no kind refused (301).
#include "vltloads/segments.h"
#include "vltmodulekit/fields.h"

namespace vlt::seg {

inline constexpr vlt::kit::Count kCurveCount{vlt::kit::Item::Int32, {90, vlt::kit::Item::Int32}};

vlt::kit::Kinds<SegmentedCurve, ISegment> segmentKinds();

}  // namespace vlt::seg
