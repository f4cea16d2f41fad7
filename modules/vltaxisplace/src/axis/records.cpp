// The axis's analysis-database records (raw buffers in their order), the
// geometry type they give, the normal of the axis geometry record, and the
// curve built from the approximated points.
#include "axis/blobs.h"
#include "vlt_assert/report.h"
#include "db/dbents.h"
#include "db/dbspline.h"
#include "vltaxisplace/axis.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/segmentedcurve.h"

#include <stdexcept>

namespace vlt {
namespace {

// The axis geometry record: the normal as three floats at bytes 32 to 43.
constexpr std::size_t kGeoRecordSize = 92;
// Stores the raw records of a primary axis and derives from them its geometry type and its normal;
// it also turns approximated points into a curve segment. Changing the record list does not update
// the type, so determineGeometryTypeFromBlobs has to be called afterwards. That call goes through
// setGeometryType, which also settles the parametrization of a plane axis and the clone property.
constexpr std::size_t kGeoNormalOffset = 32;

bool keptByFilter(const vlt::Blob& b) {
  if (b.size() < 4) return false;
  switch (axis::int32At(b, 0)) {
    case 101: case 102: case 104: case 110: case 121: case 122: case 181: case 182:
      return true;
    default:
      return false;
  }
}

// These four kinds are a subset of those keptByFilter lets through; 104, 110, 181 and 182 are kept
// but leave the type general.
bool makesPlaneType(const vlt::Blob& b) {
  if (b.size() < 4) return false;
  const std::int32_t kind = axis::int32At(b, 0);
  return kind == 101 || kind == 102 || kind == 121 || kind == 122;
}

}  // namespace

// Reports and then leaves the calling method when there is no primary data. The argument is the
// value to return, left out in void methods, and the caller's semicolon completes the return.
#define VLT_AX_PRIMARY_ONLY(...)                       \
  VLT_ASSERT(m_type == T_PRIMARY);                     \
  VLT_ASSERT(m_primary_axis_data);                     \
  if (!m_primary_axis_data) return __VA_ARGS__

void VLT_TRASAL_Axis::addBlob(const vlt::Blob& blob) {
  assertWriteEnabled();
  VLT_AX_PRIMARY_ONLY();
  // Empty records are kept out because the scans below stop at one. Kinds are not filtered here,
  // unlike in setBlobs.
  if (blob.size() == 0) return;
  m_primary_axis_data->blobs.push_back(blob);
}

void VLT_TRASAL_Axis::setBlobs(const std::list<vlt::Blob>& blobs) {
  assertWriteEnabled();
  VLT_AX_PRIMARY_ONLY();
  // A caller may pass the list got from getBlobs; it is then only filtered in place.
  if (&blobs != &m_primary_axis_data->blobs) m_primary_axis_data->blobs = blobs;
  _filterBlobs(m_primary_axis_data->blobs);
}

void VLT_TRASAL_Axis::clearBlobs() {
  assertWriteEnabled();
  VLT_AX_PRIMARY_ONLY();
  m_primary_axis_data->blobs.clear();
}

const std::list<vlt::Blob>& VLT_TRASAL_Axis::getBlobs() const {
  assertReadEnabled();
  VLT_ASSERT(m_type == T_PRIMARY);
  VLT_ASSERT(m_primary_axis_data);
  // A reference has to refer to an existing list, so missing data can only be answered by
  // throwing.
  if (!m_primary_axis_data) throw std::runtime_error("INTERNAL ERROR");
  return m_primary_axis_data->blobs;
}

void VLT_TRASAL_Axis::_filterBlobs(std::list<vlt::Blob>& blobs) { blobs.remove_if([](const vlt::Blob& b) { return !keptByFilter(b); }); }

// One plane kind is enough: with kinds 104 and 121 the first is passed over and the second gives
// GT_PLANE. An empty record ends the scan, leaving GT_GENERAL if no plane kind came before it.
void VLT_TRASAL_Axis::determineGeometryTypeFromBlobs() {
  assertWriteEnabled();
  VLT_ASSERT(m_primary_axis_data);
  if (!m_primary_axis_data) return;
  GeometryType type = GT_GENERAL;
  for (const vlt::Blob& b : m_primary_axis_data->blobs) {
    if (b.size() == 0) {
      VLT_REPORT("!b.is_empty()");
      break;
    }
    if (makesPlaneType(b)) {
      type = GT_PLANE;
      break;
    }
  }
  setGeometryType(type);
}

void VLT_TRASAL_Axis::setGeometryType(GeometryType type) {
  assertWriteEnabled();
  m_geometryType = type;
  // A plane axis gets the XY plane through the origin, replacing what setParametrization stored,
  // so a different plane must be set after this call. For other types both members stay as they
  // are.
  if (type == GT_PLANE) {
    m_parametrization = P_PLANE;
    m_plane = AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  }
  applyCloneProperty();
}

void VLT_TRASAL_Axis::applyCloneProperty() {
  if (m_geometryType == GT_GENERAL) {
    // A tree without the property (or none yet: every axis read has none)
    // is left as it is.
    if (properties().count("can_be_cloned") != 0) properties(AcDb::kForWrite).erase("can_be_cloned");
  } else {
    properties(AcDb::kForWrite).put("can_be_cloned", boost::any(false));
  }
}

void VLT_TRASAL_Axis::setParametrization(Parametrization parametrization, const std::optional<AcGePlane>& plane) {
  assertWriteEnabled();
  m_parametrization = parametrization;
  m_plane = plane;
}

std::optional<AcGeVector3d> VLT_TRASAL_Axis::getNormalFromBlobs() const {
  assertReadEnabled();
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT("system");
    return std::nullopt;
  }
  VLT_ASSERT(m_primary_axis_data);
  if (!m_primary_axis_data) return std::nullopt;
  // The first record of kind 9 decides. If it is too short the result is none, without a look at
  // later records.
  for (const vlt::Blob& b : m_primary_axis_data->blobs) {
    if (b.size() == 0) {
      VLT_REPORT("!b.is_empty()");
      return std::nullopt;
    }
    if (!axis::hasKind(b, 9)) continue;
    if (b.size() < kGeoRecordSize) {
      VLT_REPORT("b.size() >= sizeof(typeADB_AXIS_GEO)")
          .addValue(b.size(), "b.size()")
          .addValue(kGeoRecordSize, "sizeof(typeADB_AXIS_GEO)");
      return std::nullopt;
    }
    // The components sit at bytes 32, 36 and 40, well inside the 92 bytes checked above.
    const AcGeVector3d n(axis::floatAt(b, kGeoNormalOffset), axis::floatAt(b, kGeoNormalOffset + 4),
                         axis::floatAt(b, kGeoNormalOffset + 8));
    return system->converter().normalFromAdb(n);
  }
  return std::nullopt;
}

void VLT_TRASAL_Axis::setApproximatedGeometry(const std::vector<adbaxis::GeomPoint>& points,
                                              const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  assertWriteEnabled();
  m_common.points = points;
  AcGePoint3dArray fit;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Drops a point equal to its predecessor, while m_common.points receives the full list. Only
    // neighbours are compared: A, A, B, A becomes A, B, A, so a curve may return to its start.
    if (i == 0 || !points[i].point.isEqualTo(points[i - 1].point, vlt::geom::gTol())) fit.append(points[i].point);
  }
  std::shared_ptr<AcDbCurve> curve;
  // Two points make a straight line and the tangents go unused; more make a spline of order 4 with
  // fit tolerance 0.
  if (fit.length() == 2) {
    curve = std::make_shared<AcDbLine>(fit[0], fit[1]);
  } else if (fit.length() > 2) {
    curve = std::make_shared<AcDbSpline>(fit, startTangent, endTangent, 4, 0.0);
  }
  // This runs before the curve is tested, so with fewer than two distinct points the call ends
  // after clearing, with nothing appended.
  clear();
  if (!curve) {
    VLT_REPORT("at least two distinct points").addValue(fit.length(), "points");
    return;
  }
  appendAtStartOrEnd(createSegment(curve), 3);
}

}  // namespace vlt
