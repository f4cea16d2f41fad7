// The placement plug-in: its values in the property tree, the work plane
// from the axis' editor extension, the erase handler and the rules that
// keep its point from being cloned or transformed.
#include "vltaxisplace/placement.h"

#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "vltaxisplace/axis.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltstructelem/bepoint.h"

// Explicit instantiation: the template's members for this plug-in are generated in this
// translation unit.
template class vlt::elem::DescribedPlugin<vlt::Plugin_Axis_Placement>;

namespace vlt {
namespace {

namespace tree = vlt::axis::tree;

// placement_filing.cpp writes the same keys as literals when it migrates older blocks. A key
// changed only here would make the getters miss the migrated values and fall back to their
// defaults.
constexpr const char* kAxisId = "axis_id";
constexpr const char* kStation = "s";
constexpr const char* kGravity = "rot_gravdir_z";
constexpr const char* kLocalX = "rot_local_x";
constexpr const char* kLocalY = "rot_local_y";
constexpr const char* kLocalZ = "rot_local_z";
constexpr const char* kXform = "xform";

}  // namespace

Plugin_Axis_Placement::PE* Plugin_Axis_Placement::s_pe = nullptr;

Plugin_Axis_Placement::Plugin_Axis_Placement() = default;
Plugin_Axis_Placement::~Plugin_Axis_Placement() = default;

vlt::elem::ElementBase::PluginPtr Plugin_Axis_Placement::createPlugin() {
  return std::make_shared<Plugin_Axis_Placement>();
}

const std::string& Plugin_Axis_Placement::static_pluginId() {
  static const std::string id = "vlt.axis_placement.1";
  return id;
}

const std::string& Plugin_Axis_Placement::pluginId() const { return static_pluginId(); }

// Without a stored axis this returns a null id, which has no database; recalcWorkPlane and onErase
// both test for that.
AcDbObjectId Plugin_Axis_Placement::getAxis() const {
  assertReadEnabled();
  return tree::get<AcDbSoftPointerId>(properties(), kAxisId).value_or(AcDbSoftPointerId());
}

// Leaves the stored work plane as it was: it belongs to the former axis until recalcWorkPlane or
// setS runs.
void Plugin_Axis_Placement::setAxis(const AcDbObjectId& axis) {
  assertWriteEnabled();
  tree::put(properties(AcDb::kForWrite), kAxisId, AcDbSoftPointerId(axis));
}

double Plugin_Axis_Placement::getS() const {
  assertReadEnabled();
  return tree::get<double>(properties(), kStation).value_or(0.0);
}

// The station is stored first because recalcWorkPlane passes this plug-in to the axis extension.
// This is the one setter here that recomputes.
void Plugin_Axis_Placement::setS(double s) {
  assertWriteEnabled();
  tree::put(properties(AcDb::kForWrite), kStation, s);
  recalcWorkPlane();
}

double Plugin_Axis_Placement::rotationAroundLocalX() const {
  assertReadEnabled();
  return tree::get<double>(properties(), kLocalX).value_or(0.0);
}
double Plugin_Axis_Placement::rotationAroundLocalY() const {
  assertReadEnabled();
  return tree::get<double>(properties(), kLocalY).value_or(0.0);
}
double Plugin_Axis_Placement::rotationAroundLocalZ() const {
  assertReadEnabled();
  return tree::get<double>(properties(), kLocalZ).value_or(0.0);
}
// The angle setters do not recompute, so several angles can be changed for one recalcWorkPlane
// call afterwards. Until that call getWorkPlane returns the old matrix.
void Plugin_Axis_Placement::setRotationAroundLocalX(double angle) {
  assertWriteEnabled();
  tree::put(properties(AcDb::kForWrite), kLocalX, angle);
}
void Plugin_Axis_Placement::setRotationAroundLocalY(double angle) {
  assertWriteEnabled();
  tree::put(properties(AcDb::kForWrite), kLocalY, angle);
}
void Plugin_Axis_Placement::setRotationAroundLocalZ(double angle) {
  assertWriteEnabled();
  tree::put(properties(AcDb::kForWrite), kLocalZ, angle);
}

// Unset differs from zero here: a missing key gives none, whereas the local angles fall back to
// 0.0.
boost::optional<double> Plugin_Axis_Placement::rotationAroundGravityDirection() const {
  assertReadEnabled();
  return tree::get<double>(properties(), kGravity);
}

// The key's presence is the enabled flag: (true, 0.0) stores a zero angle, while (false, 1.5)
// removes the key and ignores the 1.5.
void Plugin_Axis_Placement::setRotationAroundGravityDirection(bool enabled, double angle) {
  assertWriteEnabled();
  if (enabled) {
    tree::put(properties(AcDb::kForWrite), kGravity, angle);
  } else {
    tree::erase(properties(AcDb::kForWrite), kGravity);
  }
}

// Returns the last stored matrix without computing anything; identity if none has been stored.
AcGeMatrix3d Plugin_Axis_Placement::getWorkPlane() const {
  assertReadEnabled();
  return tree::get<AcGeMatrix3d>(properties(), kXform).value_or(AcGeMatrix3d::kIdentity);
}

Plugin_Axis_Placement::LegacyData& Plugin_Axis_Placement::legacyData() {
  assertReadEnabled();
  return m_legacy;
}

// Each early exit reports and returns the matrix stored before, leaving both the property and the
// owning point unchanged.
AcGeMatrix3d Plugin_Axis_Placement::recalcWorkPlane() {
  assertWriteEnabled();
  if (VLT_TRASAL_Axis::s_pe == nullptr) {
    VLT_REPORT("VLT_TRASAL_Axis::s_pe");
    return getWorkPlane();
  }
  const AcDbObjectId axisId = getAxis();
  AcDbDatabase* db = axisId.database();
  if (db == nullptr) {
    VLT_REPORT("axis");
    return getWorkPlane();
  }
  VLT_DOZTransactionManager tm(db);
  const auto* axis = vltGetObject<VLT_TRASAL_Axis>(tm, axisId, AcDb::kForRead);
  if (axis == nullptr) {
    VLT_REPORT("axis");
    return getWorkPlane();
  }
  const AcGeMatrix3d m = VLT_TRASAL_Axis::s_pe->computeWorkPlane(axis, this);
  tree::put(properties(AcDb::kForWrite), kXform, m);
  // Keeps the owning point on the plane's origin: a translation of (3, 0, 2) moves it to (3, 0,
  // 2). An owner of another class is left alone. This runs after the matrix is stored, so plane
  // and point change together.
  if (auto* point = dynamic_cast<vlt::be::VLT_BEPoint*>(owner())) point->setPosition(AcGePoint3d::kOrigin + m.translation());
  return getWorkPlane();
}

// Without an installed editor extension the placement contributes no grips.
void Plugin_Axis_Placement::onGetGrips(vlt::GripManager::ScopedCreator& creator) const {
  if (s_pe != nullptr) s_pe->getGrips(this, creator);
}

// Takes the placement off its axis when its element is erased, so the axis no longer lists it. A
// call with erasing false returns at once and does not touch the axis.
void Plugin_Axis_Placement::onErase(bool erasing) {
  if (!erasing || owner() == nullptr) return;
  const AcDbObjectId self = owner()->acdb_id();
  AcDbDatabase* db = self.database();
  const AcDbObjectId axisId = getAxis();
  if (db == nullptr || axisId.isNull()) {
    VLT_REPORT("axis");
    return;
  }
  VLT_DOZTransactionManager tm(db);
  // Write access is needed because removePlacement changes the axis, not this placement.
  auto* axis = vltGetObject<VLT_TRASAL_Axis>(tm, axisId, AcDb::kForWrite);
  if (axis == nullptr) {
    VLT_REPORT("axis");
    return;
  }
  axis->removePlacement(self, false);
}

bool Plugin_Axis_Placement::canElementBeCloned(const vlt::elem::ElementCloneContext&) const { return false; }

bool Plugin_Axis_Placement::canElementBeTransformed() const { return false; }

}  // namespace vlt
