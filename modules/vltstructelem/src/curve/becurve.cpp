// The structural line: construction, the reference accessors and guarded
// setters, the normal and the local y axis.
#include "vltstructelem/becurve.h"

#include "db/dbcurve.h"
#include "element/forwarding.h"
#include "ge/context.h"
#include "vltgeometry/curvequeries.h"
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vlt_assert/smartassert.h"

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BECurve, L"VLT_BECurve", L"VLT_BESegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BECurve>, L"VLT_BECURVE", L"VLT_OE_LOADER_191")

namespace vlt::be {

// While this is null, subSubentPtr hands out no end points.
BECurvePE* VLT_BECurve::ms_protExt = nullptr;

VLT_BECurve::VLT_BECurve() : BEBase(static_cast<AcDbObject&>(*this)) {}

// Delegating completes the object before the segment is appended, so an exception from the append
// still runs the destructor.
VLT_BECurve::VLT_BECurve(std::shared_ptr<AcDbCurve> curve) : VLT_BECurve() {
  appendAtStartOrEnd(createSegment(std::move(curve)), AF_SNAP | AF_NOTIFY_CHANGE);
}

VLT_BECurve::~VLT_BECurve() = default;

VLT_BECurve::ReferenceMode VLT_BECurve::getReferenceMode() const {
  assertReadEnabled();
  return m_refMode;
}

AcDbObjectId VLT_BECurve::getRefElement() const {
  assertReadEnabled();
  return m_refData.axisId;
}

vlt::ParameterOnCurve::Mode VLT_BECurve::getReferenceParameterMode() const {
  assertReadEnabled();
  return m_refData.paramMode;
}

double VLT_BECurve::getRefParameter1() const {
  assertReadEnabled();
  return m_refData.param1;
}

double VLT_BECurve::getRefParameter2() const {
  assertReadEnabled();
  return m_refData.param2;
}

// The reference points into this object, so it must not be used after the object is closed.
const VLT_BECurve::RefData& VLT_BECurve::refData() const {
  assertReadEnabled();
  return m_refData;
}

AcGeVector3d VLT_BECurve::normal() const {
  assertReadEnabled();
  return m_normal;
}

// The axis is worked out on the first read after it was marked pending, which is why
// calculateAndSetLocalY is const.
AcGeVector3d VLT_BECurve::localY() const {
  assertReadEnabled();
  if (m_localYPending) calculateAndSetLocalY();
  return m_localY;
}

// Grip points stay enabled only on a free line.
void VLT_BECurve::setReferenceMode(ReferenceMode mode) {
  if (assignGuarded(m_refMode, mode)) setSegmentedCurveGripPointsEnabled(mode == REF_FREE);
}

// Unlike the parameter setters, this one does not call updateGeometry.
void VLT_BECurve::setRefElement(const AcDbObjectId& id) { assignGuarded(m_refData.axisId, id); }

void VLT_BECurve::setReferenceParameterMode(vlt::ParameterOnCurve::Mode mode) {
  assignGuarded(m_refData.paramMode, mode);
}

// The parameters have a meaning only for a line tied to an axis or an area.
void VLT_BECurve::assertReference() const {
  VLT_ASSERT(m_refMode == REF_AXIS || m_refMode == REF_AREA)(m_refMode);
}

void VLT_BECurve::setRefParameter1(double param) {
  if (!mayAssign()) return;
  assertReference();
  assignGuarded(m_refData.param1, param);
  updateGeometry();
}

void VLT_BECurve::setRefParameter2(double param) {
  if (!mayAssign()) return;
  assertReference();
  assignGuarded(m_refData.param2, param);
  updateGeometry();
}

// Both values are assigned before the single update, so the geometry is not computed from a new
// first and an old second parameter.
void VLT_BECurve::setRefParameters(double param1, double param2) {
  if (!mayAssign()) return;
  assertReference();
  assignGuarded(m_refData.param1, param1);
  assignGuarded(m_refData.param2, param2);
  updateGeometry();
}

void VLT_BECurve::markConnectedElements() {
  vlt::elem::ConstVectorIterator<PluginList> it = getConstPluginIterator();
  for (const PluginPtr& plugin : it) {
    if (auto* loads = dynamic_cast<BEPlugin_ElementLoads2*>(plugin.get())) loads->recordGraphicsModifiedForAll();
    if (auto* links = dynamic_cast<BEPlugin_ElementLinkSource*>(plugin.get())) links->recordGraphicsModifiedForAll();
  }
}

// The normal is stored before the y axis is computed, since that calculation reads m_normal.
void VLT_BECurve::setNormal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  markConnectedElements();
  m_normal = normal;
  calculateAndSetLocalY();
}

// Local y is the normal crossed with the line's tangent: normal (0,0,1) and tangent (1,0,0) give y
// (0,1,0).
void VLT_BECurve::calculateAndSetLocalY() const {
  // Cleared before the early return, so a line without length is not tried again on each localY
  // call.
  m_localYPending = false;
  double start = 0.0;
  double end = 0.0;
  double startParam = 0.0;
  double endParam = 0.0;
  if (getStartParam(startParam) != Acad::eOk || getEndParam(endParam) != Acad::eOk ||
      getDistAtParam(startParam, start) != Acad::eOk || getDistAtParam(endParam, end) != Acad::eOk) {
    // A failed query counts as zero length, and the previous y axis is then kept.
    start = end = 0.0;
  }
  // Written as a negated comparison so that a length that is not a number returns here too.
  if (!(end - start > GL_EPS)) return;
  const AcGeVector3d tangent = vlt::geom::getTangentAtS(*this, 0.5);
  m_localY = m_normal.crossProduct(tangent).normalize(AcGeContext::gTol);
}

VLT_BE_FORWARD_HOST_ACCESS(VLT_BECurve)

}  // namespace vlt::be
