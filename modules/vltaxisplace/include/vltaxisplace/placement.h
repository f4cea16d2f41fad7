#pragma once
// vlt::Plugin_Axis_Placement ("vlt.axis_placement.1"): makes a structural
// point a placement at a station of an analysis axis. Its values live in the
// plug-in's property tree (filed by the element framework after the block):
//   "axis_id" AcDbSoftPointerId (null when absent), "s" double (0),
//   "rot_gravdir_z" double (absent: no rotation), "rot_local_x", "_y", "_z"
//   double (0), "xform" AcGeMatrix3d (identity: the work plane, translation
//   = position), "typeADB_AXIS_PLC.typ" int (0: the legacy type code).
// A value of another type reads as absent, after a report.
//
// Block (inside the plug-in frame): UInt32 version 5, the legacy record
// (a byte block, the analysis database's placement record or empty),
// UInt32 0xAFFE0071. Older versions carried the values after the legacy
// record (2: the axis; 3: axis, station, work plane; 4: those, Bool has
// gravity rotation, Double gravity rotation when set, three Double local
// rotations); versions 0 to 2 take station, rotations and type code from a
// legacy record of 188 bytes. A newer block is refused.
//
// The plug-in draws a filled, slightly transparent square in the work plane
// (side 2 in colour 252, or 3 in colour 253 for an odd type code), takes
// its placement off the axis when its point is erased, and keeps its point
// from being cloned or transformed.
#include "vltadbaccess/blob.h"
#include "vltdocument/describedplugin.h"

#include "db/dbid.h"
#include "ge/matrix3d.h"

#include <boost/noncopyable.hpp>
#include <boost/optional.hpp>

#include <string>

namespace vlt {

class AcadCommonDraw;

class Plugin_Axis_Placement : public vlt::elem::DescribedPlugin<Plugin_Axis_Placement>, private boost::noncopyable {
 public:
  struct LegacyData {
    vlt::Blob data;
  };

  // The editor application's side, reached through s_pe.
  class PE {
   public:
    virtual ~PE() = default;
    virtual void getGrips(const Plugin_Axis_Placement* placement, vlt::GripManager::ScopedCreator& creator) = 0;
  };

  static constexpr unsigned int kVersion = 5;
  static constexpr unsigned int kMagic = 0xAFFE0071u;
  // Rotations and the gravity rotation at or below it are not migrated.
  static constexpr double kEpsilon = 0.0011920928955078125;
  static PE* s_pe;

  Plugin_Axis_Placement();
  ~Plugin_Axis_Placement() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  AcDbObjectId getAxis() const;
  void setAxis(const AcDbObjectId& axis);
  double getS() const;
  // Stores the station, then recomputes the work plane.
  void setS(double s);
  double rotationAroundLocalX() const;
  double rotationAroundLocalY() const;
  double rotationAroundLocalZ() const;
  void setRotationAroundLocalX(double angle);
  void setRotationAroundLocalY(double angle);
  void setRotationAroundLocalZ(double angle);
  boost::optional<double> rotationAroundGravityDirection() const;
  // Not enabled removes the rotation.
  void setRotationAroundGravityDirection(bool enabled, double angle);
  AcGeMatrix3d getWorkPlane() const;
  // The work plane the axis' editor extension computes, stored, and the
  // point moved to its origin; the stored plane unchanged (reported)
  // without the extension or the axis.
  AcGeMatrix3d recalcWorkPlane();
  LegacyData& legacyData();

  static void describe(vlt::kit::PluginRecord<Plugin_Axis_Placement>& record);

 protected:
  void onGetGrips(vlt::GripManager::ScopedCreator& creator) const override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onErase(bool erasing) override;
  bool canElementBeCloned(const vlt::elem::ElementCloneContext& context) const override;
  bool canElementBeTransformed() const override;

 private:
  struct Filing;
  void drawSymbol(vlt::AcadCommonDraw& draw, vlt::System& system, bool forProxy);

  LegacyData m_legacy;
};

}  // namespace vlt

extern template class vlt::elem::DescribedPlugin<vlt::Plugin_Axis_Placement>;
