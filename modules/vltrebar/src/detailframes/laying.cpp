// The detail-frame laying: its construction, its frame, length, direction
// and label text, the redraw collection and its consistency check.
#include "vltrebar/cprmframe.h"

#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbunits.h"
#include "detailframes/opener.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/rbutil.h"
#include "vltbase/sscale.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/rcparam.h"
#include "constants.h"

#include <cfloat>
#include <cmath>

VLT_REBAR_DEFINE_MEMBERS(VLT_CCPRMLaying, AcDbPolyline, L"VLT_B_CPRMLAYING")
VLT_REBAR_CLASS_ID(VLT_CCPRMLaying, VLT_CCPRMLaying::getProtExt() != nullptr, vlt::rebar::kCPRMLayingId)

VLT_CCPRMLaying2ARX* VLT_CCPRMLaying::ms_pProtExt = nullptr;
VLT_CCPRMLayingContextMenu* VLT_CCPRMLaying::ms_pCPRMLayingContextMenu = nullptr;
// Plain pointers to frames waiting for a redraw; a frame collected several times is held once, and
// the set is emptied by clearCollected4Redraw().
VLT_CDocData<std::set<VLT_CCPRMFrame*>> VLT_CCPRMLaying::ms_Collected4Redraw;

namespace {

using vlt::rebar::constants::M_2PI;
// One flag shared by all layings, handed to the scope object in check().
bool g_detailLayingCheckRunning = false;

}  // namespace

VLT_CCPRMLaying::VLT_CCPRMLaying(const AcDbObjectId& frameId, int onlyTemporary, double angle4Block)
    : m_FrameId(frameId), m_Angle4Block(angle4Block), m_OnlyTemporary(onlyTemporary) {
  calcIsInABlock();
}

// The sign is dropped because check() demands a length that is not negative.
void VLT_CCPRMLaying::setLengthOnly(double length) { m_LengthOnly = std::fabs(length); }

// The frame is looked up in the laying's own drawing; callers have to test the result for null.
const VLT_CCPRMFrame* VLT_CCPRMLaying::getFrameObj() const {
  return vlt::rebar::frames::openForRead<VLT_CCPRMFrame>(database(), m_FrameId, true);
}

// The result is the multiplier times the path length, or times m_LengthOnly when the path has no
// length and the caller accepts the fixed one. A path of 3 with multiplier 2 gives 6, if vlt_getNM
// is 1. A zero-length path with m_LengthOnly 4 and multiplier 3 gives 12, or 0 when
// withFixedLength is 0.
double VLT_CCPRMLaying::getLength(int withMultiplier, int withFixedLength) const {
  double endParam = 0.0;
  VLT_ASSERT_STATUS(getEndParam(endParam));
  AcGePoint3d start;
  VLT_ASSERT_STATUS(getStartPoint(start));
  double m = 1.0;
  if (withMultiplier != 0) {
    // The multiplier is looked up at a converted and scaled copy of the start point; start itself
    // must stay in world coordinates, as vlt_getNM takes it below.
    AcGePoint3d p = acdbWcs2Ucs(start, database());
    p.transformBy(VLT_CDrawScaler::getScaleMatrix());
    const double xyz[3] = {p.x, p.y, p.z};
    m = PvmuChkEnt(xyz, this);
  }
  double len = 0.0;
  // A multiplier of practically zero makes the product vanish anyway, so the path is not measured
  // then.
  if (withMultiplier == 0 || m > GL_EPS) {
    double dist = 0.0;
    VLT_ASSERT_STATUS(getDistAtParam(endParam, dist));
    len = dist / vlt_getNM(start, 1, this);
  }
  if (len < GL_EPS && withFixedLength != 0) len = m_LengthOnly;
  return m * len;
}

// The angle is in radians from the arbitrary x-axis of the normal; a parameter without a
// derivative gives 0, which a caller cannot tell from a real zero angle.
double VLT_CCPRMLaying::getAngle(int inUcs, double param) const {
  AcGeVector3d derivative;
  if (getFirstDeriv(param, derivative) != Acad::eOk) return 0.0;
  if (inUcs != 0) derivative = acdbWcs2Ucs(derivative, database());
  const AcGeVector3d n = normal();
  return vlt_wmod(vlt_GetArbitraryXAxis(n).angleTo(derivative, n));
}

CString VLT_CCPRMLaying::getText2Display() const {
  CString text;
  const VLT_CCPRMFrame* frame = m_FrameId.isNull() ? nullptr : getFrameObj();
  // A temporary laying shows no detail name even when its frame can be opened.
  if (m_OnlyTemporary == 0 && frame != nullptr) text.Format(L"%s", frame->getStrDetail().GetString());
  // The test leaves the fixed length out in order to recognise a path without extent, whose length
  // is then shown even if m_DisplayLength is off. The text below does admit the fixed length, but
  // neither call applies the multiplier.
  if (m_DisplayLength != 0 || getLength(0, 0) < GL_EPS) {
    const VLT_CRcParam* params = VLT_CRcParam::instance(database());
    CString length;
    length.Format(L", %.2f %s", vlt_round(getLength(0, 1), 2),
                  params != nullptr ? params->getText4CPRM().GetString() : L"");
    text += length;
  }
  return text;
}

const std::set<VLT_CCPRMFrame*>& VLT_CCPRMLaying::getCollected4Redraw() { return ms_Collected4Redraw.get(); }

void VLT_CCPRMLaying::clearCollected4Redraw() { ms_Collected4Redraw.get().clear(); }

void VLT_CCPRMLaying::addCollected4Redraw(const VLT_CCPRMFrame* frame) {
  if (frame == nullptr || frame->isInABlock() != 0) return;
  // Only frames of the working drawing are collected, as the set is the one that get() yields
  // without naming a drawing.
  if (frame->database() != acdbHostApplicationServices()->workingDatabase()) return;
  ms_Collected4Redraw.get().insert(const_cast<VLT_CCPRMFrame*>(frame));
}

Acad::ErrorStatus VLT_CCPRMLaying::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // A registered extension takes the audit over completely: its status is returned and the
    // polyline's own audit is not called from here.
    if (ms_pProtExt != nullptr) return ms_pProtExt->audit(this, info);
    return AcDbPolyline::audit(info);
  });
}

void VLT_CCPRMLaying::check() const {
  vlt::rebar::CheckScope scope(g_detailLayingCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_DisplayLength == Adesk::kTrue || m_DisplayLength == Adesk::kFalse);
  VLT_ASSERT(fabs(m_Dist2Groupline) < 100000000.);
  VLT_ASSERT(fabs(m_LayingWidth) < 100000000.);
  // The group line takes no size from its style, so the entry must still hold the value -FLT_MAX.
  VLT_ASSERT(EQUAL ( m_StyleGroupline.m_Size, -FLT_MAX, GL_EPS ));
  VLT_ASSERT(!m_StyleGroupline.m_Linetype.IsEmpty());
  VLT_ASSERT(m_StyleGroupline.m_Color >= 0);
  VLT_ASSERT(m_StyleGroupline.m_LineWeight >= -3);
  VLT_ASSERT(m_Angle4Block >= 0. && m_Angle4Block < M_2PI);
  VLT_ASSERT(m_LengthOnly >= 0.);
  VLT_ASSERT(vltDBGChk(m_vecToBlock));
  // A laying without a frame, or one still new, has no link to compare, so only its own values are
  // checked.
  if (m_FrameId.isNull() || isNewObject()) return;
  const VLT_CCPRMFrame* pCPRMFrame = getFrameObj();
  VLT_ASSERT(pCPRMFrame);
  if (pCPRMFrame == nullptr) return;
  const std::set<AcDbObjectId>& addedLayings = pCPRMFrame->getAddedCPRMLayings();
  // The link has to hold in both directions: the frame named by m_FrameId must list this laying,
  // unless the laying is temporary.
  VLT_ASSERT(m_OnlyTemporary || addedLayings.find(objectId()) != addedLayings.end());
}
