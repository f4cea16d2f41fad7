#pragma once
// vlt::VLT_TRASAL_Axis ("VLT_TRASAL_Axis", DXF "VLT_TRASAL_AXIS"): the
// analysis axis, a structural line built from the axis records of the
// analysis database. A primary axis owns its name, its records, its
// placements and an auxiliary curve; a secondary axis ('A' to 'Z') refers to
// its primary axis; an axis of type T_UNKNOWN has neither. The type is set
// once.
//
// Record (version 13, before the structural line's part): UInt32 version,
// the structural line's record, Int8 type, the z axis, the geometry points
// (UInt32 count, Point3d and Double each), for a primary axis its name, its
// records (UInt32 count, UInt32 size and bytes each), its placements (UInt32
// count, String and hard pointer each) and the auxiliary curve's record, for
// a secondary axis its letter (Int8) and primary axis (soft pointer), then
// Int32 geometry type, Int32 parametrization, Bool has plane (origin and two
// axes when set), UInt32 0x1FE8A321. Versions 0 to 12 have a layout of their
// own (axis_filing.cpp). DXF: after the structural line's groups the
// subclass marker, the version and the same fields.
#include "vltadbaccess/blob.h"
#include "vltassoc/assocgraph.h"
#include "vltgeometry/geomcurve.h"
#include "vltstructelem/becurve.h"

#include "ge/plane.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/function.hpp>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <utility>

class VLT_DOZTransactionManager;

namespace vlt {

class ElementInfoContext;
class Plugin_Axis_Placement;
namespace geom {
class VLT_SegmentedCurve;
}

namespace adbaxis {

// One approximated geometry point: the tag is the editor application's and
// not filed.
struct GeomPoint {
  AcGePoint3d point;
  Adesk::Int32 tag = 0;
  double value = 0.0;
};

// The placement record of the analysis database (188 bytes); its placement
// identifier is the four characters at bytes 32 to 35.
struct tagADB_AXIS_PLC {
  unsigned char bytes[188];
};
using typeADB_AXIS_PLC = tagADB_AXIS_PLC;

// The name held by the second element of a key (four characters, the first
// in the lowest byte), trailing blanks, tabs and line ends removed.
std::string name(const std::pair<int, int>& key);
// axisName, or axisName + "." + sub for a sub-identifier above 0.
std::string name(const std::string& axisName, char sub);
std::string name(const std::pair<int, int>& key, char sub);
// The name key and the sub-identifier (0 for none) of a full name.
std::pair<int, char> kwl_and_subid(const std::string& fullName);
int kwl(const std::string& fullName);

namespace placement {
// The placement identifier: up to four characters, trimmed at both ends.
std::string idp(const tagADB_AXIS_PLC& record);
// Empty (reported) for a blob shorter than the record.
std::string idp(const vlt::Blob& blob);
}  // namespace placement

}  // namespace adbaxis

class VLT_TRASAL_Axis : public vlt::be::VLT_BECurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TRASAL_Axis);

  enum Type : int { T_UNKNOWN = 0, T_PRIMARY = 1, T_SECONDARY = 2 };
  enum GeometryType : Adesk::Int32 { GT_GENERAL = 1, GT_PLANE = 2, GT_SECONDARY = 3 };
  enum Parametrization : Adesk::Int32 { P_PLANE = 0, P_CURVE = 1 };

  struct CommonAxisData {
    // A few points an axis: held at their size, not in a deque's blocks.
    std::vector<adbaxis::GeomPoint> points;
    AcGeVector3d zAxis = AcGeVector3d::kZAxis;
  };
  struct PrimaryAxisData {
    std::string name;
    std::map<std::string, AcDbObjectId> placements;
    std::list<vlt::Blob> blobs;
    vlt::geom::VLT_GeomCurve auxiliaryCurve;
  };
  struct SecondaryAxisData {
    char name = 0;
    AcDbObjectId primaryAxisId;
  };
  class CommonDataAccess {
   public:
    AcGeVector3d getZAxis() const;
    void setZAxis(const AcGeVector3d& z);

   private:
    friend class VLT_TRASAL_Axis;
    CommonDataAccess(VLT_TRASAL_Axis& axis, CommonAxisData& data) : m_axis(axis), m_data(data) {}
    VLT_TRASAL_Axis& m_axis;
    CommonAxisData& m_data;
  };

  // The editor application's side; the axis reaches it through s_pe only.
  class PE {
   public:
    virtual ~PE() = default;
    virtual void getGrips(VLT_TRASAL_Axis* axis, vlt::GripManager::ScopedCreator& creator) = 0;
    virtual void onErase(VLT_TRASAL_Axis* axis, bool erasing) = 0;
    virtual void onMoved(VLT_TRASAL_Axis* axis) = 0;
    virtual AcDbObjectId createPlacement(VLT_TRASAL_Axis* axis, const std::string& first,
                                         const std::string& second) = 0;
    virtual Acad::ErrorStatus createSubCurve_3D(const VLT_TRASAL_Axis* axis, double s1, double s2,
                                                vlt::geom::VLT_SegmentedCurve& curve) = 0;
    virtual AcGeMatrix3d computeWorkPlane(const VLT_TRASAL_Axis* axis, const Plugin_Axis_Placement* placement) = 0;
    virtual void appendElementInfo(const VLT_TRASAL_Axis* axis, vlt::ElementInfoContext& context) = 0;
  };

  static constexpr Adesk::UInt32 kVersion = 13;
  static constexpr Adesk::UInt32 kMagic = 0x1FE8A321;
  static PE* s_pe;

  VLT_TRASAL_Axis();
  ~VLT_TRASAL_Axis() override;

  // ---- type and common data ----
  // Set once: another type on an axis that has one is reported ("Cannot
  // switch type of AXIS!") and changes nothing.
  void setType(Type type);
  Type getType() const;
  bool isPrimaryAxis() const;
  bool isSecondaryAxis() const;
  GeometryType getGeometryType() const;
  Parametrization getParametrizationType() const;
  const std::optional<AcGePlane>& plane() const;
  CommonDataAccess& common();
  const CommonDataAccess& common() const;
  const std::vector<adbaxis::GeomPoint>& points() const;
  void updateProjectedGeometry() {}
  void _update2Dfrom3D() {}

  // ---- primary and secondary links ----
  AcDbObjectId getPrimaryAxisId() const;
  void setPrimaryAxisId(const AcDbObjectId& id);
  // A primary axis answers itself; null (reported) when it does not open.
  VLT_TRASAL_Axis* openPrimaryAxis(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode);
  const VLT_TRASAL_Axis* openPrimaryAxis(VLT_DOZTransactionManager& tm) const;
  bool removeSecondaryAxis(const AcDbObjectId& secondaryId, bool erase);
  // The secondary numbers (1 to 26) of the records of kind 104.
  std::set<char> enumerateSecondaryAxisIds() const;

  // ---- the older association graph ----
  vlt::AssocGraph& refGraph_DEPRECATED();
  AcDbObjectId refGraphId() const;
  void setRefGraphId(const AcDbObjectId& id);
  vlt::AssocGraph* openRefGraph_DEPRECATED(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) const;
  bool ensurePersistentAssocReactor();
  static bool hasAssocGraphReactor(const AcDbEntity& entity);
  static AcDbObjectId getAssocParentAxisId(const AcDbObjectId& objectId);

  // ---- placements ----
  // The map from UID to placement element lives on the primary axis; a
  // secondary axis answers through it. Walks go in UID order, which decides
  // every tie. Without a primary axis or its data each answers as an axis
  // without placements, after a report.
  //
  // The editor extension's placement (null without the extension).
  AcDbObjectId createPlacement(const std::string& first, const std::string& second);
  // The placement plug-in of the element (null, reported, for an element
  // that does not open or carries none).
  static Plugin_Axis_Placement* openPlacement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id,
                                              AcDb::OpenMode mode);
  Plugin_Axis_Placement* openPlacement(VLT_DOZTransactionManager& tm, const std::string& uid,
                                       AcDb::OpenMode mode) const;
  unsigned int getPlacementCount() const;
  AcDbObjectId getPlacementByUID(const std::string& uid) const;
  // eInvalidInput, `uid` untouched, for an id not listed.
  Acad::ErrorStatus getPlacementUID(const AcDbObjectId& id, std::string& uid) const;
  // By the name of the element's general plug-in (UTF-8, exact).
  AcDbObjectId getPlacementByName(const std::string& name) const;
  // The first placement in UID order whose station is nearer than 0.05 to
  // s (eOk); eIllegalEntityType at the first entry that does not open,
  // eInvalidInput when none is near; `id` untouched but for eOk.
  Acad::ErrorStatus getPlacementAtS(double s, AcDbObjectId& id) const;
  AcDbObjectId getPlacementAtS(double s) const;
  std::set<AcDbObjectId> getPlacementIds() const;
  std::set<std::string> getPlacementNames() const;
  std::map<std::string, AcDbObjectId> getPlacements() const;
  void for_each_placement(const boost::function<void(const Plugin_Axis_Placement&, const std::string&)>& handler) const;
  // Takes the element's entry out (and erases the element when asked);
  // true when there was one.
  bool removePlacement(const AcDbObjectId& id, bool erase);

  // ---- cross section at a station ----
  // The start cross section of the beam written by the first action tagged
  // "axis_to_sln/update_geometry" reading this axis whose stretch holds s.
  std::optional<int> getCrossSectionAt(double s) const;

  // ---- curves between stations ----
  Acad::ErrorStatus createSubCurve_3D(double s1, double s2, vlt::geom::VLT_SegmentedCurve& curve) const;
  Acad::ErrorStatus createCurve_3D(double s1, double s2, vlt::geom::VLT_SegmentedCurve*& curve) const;

  // ---- names ----
  std::optional<std::string> primaryAxisName() const;
  void setPrimaryAxisName(const std::string& name);
  std::optional<char> secondaryAxisName() const;
  std::optional<int> secondaryAxisId() const;
  void setSecondaryAxisName(char letter);
  std::string fullyQualifiedAxisName() const;
  std::pair<std::string, std::string> fullyQualifiedAxisNameParts() const;

  // ---- records and geometry ----
  void addBlob(const vlt::Blob& blob);
  void setBlobs(const std::list<vlt::Blob>& blobs);
  void clearBlobs();
  // Throws std::runtime_error "INTERNAL ERROR" without primary data.
  const std::list<vlt::Blob>& getBlobs() const;
  static void _filterBlobs(std::list<vlt::Blob>& blobs);
  void determineGeometryTypeFromBlobs();
  void setGeometryType(GeometryType type);
  void setParametrization(Parametrization parametrization, const std::optional<AcGePlane>& plane);
  std::optional<AcGeVector3d> getNormalFromBlobs() const;
  // The line or fit spline through the points (repeats dropped); fewer
  // than two distinct points leave the curve without segments (reported).
  void setApproximatedGeometry(const std::vector<adbaxis::GeomPoint>& points, const AcGeVector3d& startTangent,
                               const AcGeVector3d& endTangent);
  // The placements of a primary axis (empty otherwise).
  const std::map<std::string, AcDbObjectId>* placements() const;
  std::map<std::string, AcDbObjectId>* placements();
  const vlt::geom::VLT_GeomCurve* auxiliaryCurve() const;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  static void describe(vlt::kit::Record<VLT_TRASAL_Axis>& record);

  // ---- display ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The form with the insertion matrix of a block reference (the host's
  // entity has none: callers reach it on the axis itself).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

  void appendElementInfo(vlt::ElementInfoContext& context) const override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void onMoved() override;
  void onGeometryChanged() override;

 private:
  friend struct AxisFiling;

  // The primary axis name, following primary references; a chain that
  // comes back to an axis already visited ends the lookup (none).
  std::optional<std::string> primaryAxisNameVisiting(std::set<const VLT_TRASAL_Axis*>& visited) const;
  // The element property "can_be_cloned" from the geometry type.
  void applyCloneProperty();
  void releaseTypeData();
  // The primary axis' placement map, or null (reported).
  const std::map<std::string, AcDbObjectId>* primaryPlacements(VLT_DOZTransactionManager& tm) const;
  // The label text: "A1", "A1.B", "?" ...
  std::wstring labelText() const;
  // The label in a circle at the start, in the axis colour.
  void drawLabel(vlt::AcadCommonDraw& draw, const vlt::settings::Settings& settings) const;

  vlt::AssocGraph m_refGraph_DEPRECATED;
  AcDbObjectId m_refGraphId_DEPRECATED;
  CommonAxisData m_common;
  std::shared_ptr<PrimaryAxisData> m_primary_axis_data;
  std::shared_ptr<SecondaryAxisData> m_secondary_axis_data;
  CommonDataAccess m_commonAccess{*this, m_common};
  Type m_type = T_UNKNOWN;
  GeometryType m_geometryType = GT_GENERAL;
  Parametrization m_parametrization = P_CURVE;
  std::optional<AcGePlane> m_plane;
  mutable bool m_filing = false;
};

}  // namespace vlt
