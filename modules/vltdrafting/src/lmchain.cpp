// The level-mark chain: its members, its list of marks, the height of a
// point, the placing of a mark, and how it follows transformations of its
// marks.
#include "vltdrafting/lmchain.h"

#include "common.h"
#include "db/dbaudit.h"
#include "db/dbsymtb.h"
#include "db/dbunits.h"
#include "vltbase/setupaccess.h"
#include "vltbase/sscale.h"
#include "vltbase/utilities.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/guard.h"

#include <algorithm>

// Keeps an ordered list of level-mark ids and one shared datum (reference point, base height,
// direction and angle), and turns a point into a height above that datum. The first listed mark
// controls: it supplies the normal for the short hoehe() and for transformBy2(). The link runs
// both ways, so the list and the chain id stored in a mark must agree, which audit() checks. The
// long hoehe() stores the block transform it is given and the short one measures with it, so the
// order of those calls matters.
ACRX_DXF_DEFINE_MEMBERS(VLT_CHoehenKotenKette, AcDbEntity, 31, 7, 0x49, L"VLT_HOEHENKOTENKETTE", L"VELTCAD_DBX")

using vlt::drafting::kTol;
using vlt::drafting::Scope;

namespace {

// The secondary-scale factor at a point of the world (the current user
// coordinate system's conversion failing gives the origin).
double secondaryScaleAt(const AcGePoint3d& point, const AcDbEntity* entity, const char* expression) {
  ads_point world = {point.x, point.y, point.z};
  ads_point ucs = {0.0, 0.0, 0.0};
  if (!acdbWcs2Ucs(world, ucs, false)) {
    VLT_ASSERT_MSG(false, expression);
    ucs[0] = ucs[1] = ucs[2] = 0.0;
  }
  return vlt_nm_checkEnt(ucs, 1, entity);
}

// The unit-mode divisor of DIMLFAC (the level marks' unit mode is DIMALTD).
double chainUnitDivisor(int unitMode) { return unitMode == 1 ? 1000.0 : unitMode == 3 ? 100.0 : 1.0; }

}  // namespace

VLT_CHoehenKotenKette::VLT_CHoehenKotenKette(const AcGeVector3d& zeroDirection, const AcGePoint3d& referenzPunkt,
                                             double koordinatenZuwachs, double basisHoehe)
    : m_zeroDirection(zeroDirection),
      m_koordinatenZuwachs(vlt_wmod(koordinatenZuwachs)),
      m_basisHoehe(basisHoehe),
      m_referenzPunkt(referenzPunkt) {}

VLT_CHoehenKotenKette::~VLT_CHoehenKotenKette() = default;

VLT_CHoehenKotenKette& VLT_CHoehenKotenKette::operator=(const VLT_CHoehenKotenKette& other) {
  if (this == &other) return *this;
  m_markIds = other.m_markIds;
  m_zeroDirection = other.m_zeroDirection;
  m_koordinatenZuwachs = other.m_koordinatenZuwachs;
  m_basisHoehe = other.m_basisHoehe;
  m_referenzPunkt = other.m_referenzPunkt;
  m_plusPrefix = other.m_plusPrefix;
  m_useNormalAsDir = other.m_useNormalAsDir;
  m_options = other.m_options;
  m_lastBlockTransform = other.m_lastBlockTransform;
  return *this;
}

AcDbDatabase* VLT_CHoehenKotenKette::workingOrOwnDatabase() const { return vlt::drafting::drawingOf(*this); }

AcGeVector3d VLT_CHoehenKotenKette::zeroDirection() const {
  assertReadEnabled();
  return m_zeroDirection;
}
void VLT_CHoehenKotenKette::zeroDirection(const AcGeVector3d& direction) {
  assertWriteEnabled();
  m_zeroDirection = direction;
  redrawAll();
}
double VLT_CHoehenKotenKette::koordinatenZuwachs() const {
  assertReadEnabled();
  return vlt_wmod(m_koordinatenZuwachs);
}
void VLT_CHoehenKotenKette::koordinatenZuwachs(double angle) {
  assertWriteEnabled();
  m_koordinatenZuwachs = vlt_wmod(angle);
  redrawAll();
}
double VLT_CHoehenKotenKette::basisHoehe() const {
  assertReadEnabled();
  return m_basisHoehe;
}
void VLT_CHoehenKotenKette::basisHoehe(double height) {
  assertWriteEnabled();
  m_basisHoehe = height;
  redrawAll();
}
AcGePoint3d VLT_CHoehenKotenKette::referenzPunkt() const {
  assertReadEnabled();
  return m_referenzPunkt;
}
void VLT_CHoehenKotenKette::referenzPunkt(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_referenzPunkt = point;
  redrawAll();
}
void VLT_CHoehenKotenKette::moveReferenzPunkt(const AcGeVector3d& offset) {
  assertWriteEnabled();
  m_referenzPunkt += offset;
  redrawAll();
}
bool VLT_CHoehenKotenKette::plusPrefix() const {
  assertReadEnabled();
  return m_plusPrefix;
}
void VLT_CHoehenKotenKette::plusPrefix(bool plus) {
  assertWriteEnabled();
  m_plusPrefix = plus;
  redrawAll();
}
bool VLT_CHoehenKotenKette::useNormalAsDir() const {
  assertReadEnabled();
  return m_useNormalAsDir;
}
void VLT_CHoehenKotenKette::useNormalAsDir(bool useNormal) {
  assertWriteEnabled();
  m_useNormalAsDir = useNormal;
  redrawAll();
}

void VLT_CHoehenKotenKette::add(const VLT_CHoehenKote& mark) {
  assertWriteEnabled();
  const AcDbObjectId id = mark.objectId();
  // A listed id keeps its place, so adding a mark again cannot change which one controls; in an
  // empty chain the first mark added becomes the controlling one.
  if (std::find(m_markIds.begin(), m_markIds.end(), id) == m_markIds.end()) m_markIds.append(id);
}

void VLT_CHoehenKotenKette::remove(const VLT_CHoehenKote& mark) {
  assertWriteEnabled();
  const AcDbObjectId id = mark.objectId();
  if (id.isNull()) return;
  // The list is rebuilt in its old order, so if the first entry goes the next one takes control:
  // [A, B, C] without A is [B, C], led by B. The datum is not touched.
  AcDbObjectIdArray kept(0, 8);
  for (const AcDbObjectId& entry : m_markIds) {
    if (entry != id) kept.append(entry);
  }
  m_markIds = kept;
}

void VLT_CHoehenKotenKette::removeAll() {
  assertWriteEnabled();
  m_markIds.removeAll();
}

bool VLT_CHoehenKotenKette::isControllingKote(const VLT_CHoehenKote& mark) const {
  assertReadEnabled();
  return !m_markIds.isEmpty() && m_markIds[0] == mark.objectId();
}

// An empty chain counts as fully selected, since no entry is missing from the ids; an exception
// inside gives false.
bool VLT_CHoehenKotenKette::allKotenSelected(const AcArray<AcDbObjectId>& ids) const {
  return vlt::kit::shielded(false, [&] {
    assertReadEnabled();
    for (const AcDbObjectId& entry : m_markIds) {
      if (std::find(ids.begin(), ids.end(), entry) == ids.end()) return false;
    }
    return true;
  });
}

bool VLT_CHoehenKotenKette::allKotenSelected() const {
  VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance();
  return allKotenSelected(editor != nullptr ? editor->getSelectedIds() : AcArray<AcDbObjectId>());
}

std::vector<VLT_CHoehenKote*> VLT_CHoehenKotenKette::openAllLevelMarksForWriting() {
  // autoUndo and recordModified are off because the chain itself does not change here. The result
  // keeps list order, with a null entry where a mark did not open.
  assertWriteEnabled(false, false);
  Scope scope(database());
  std::vector<VLT_CHoehenKote*> marks;
  for (const AcDbObjectId& id : m_markIds) marks.push_back(scope.open<VLT_CHoehenKote>(id, AcDb::kForWrite));
  return marks;
}

std::vector<VLT_CHoehenKote*> VLT_CHoehenKotenKette::openAllLevelMarksForReading() const {
  assertReadEnabled();
  Scope scope(database());
  std::vector<VLT_CHoehenKote*> marks;
  for (const AcDbObjectId& id : m_markIds) marks.push_back(scope.open<VLT_CHoehenKote>(id, AcDb::kForRead));
  return marks;
}

void VLT_CHoehenKotenKette::redrawAll() {
  if (database() == nullptr) return;
  Scope scope(database());
  // A mark open elsewhere (the one being edited) is redrawn by its editor.
  for (const AcDbObjectId& id : m_markIds) {
    if (auto* mark = scope.open<VLT_CHoehenKote>(id, AcDb::kForWrite, false, true)) mark->recordGraphicsModified(true);
  }
}

// Gives the direction in which heights grow, without any block transform: a zero direction (1,0,0)
// turned 90 degrees about the normal (0,0,1) gives (0,1,0). A zero-length vector is passed on as
// it is, so the caller has to test for it.
AcGeVector3d VLT_CHoehenKotenKette::heightDirection(const AcGeVector3d& normal) const {
  if (m_useNormalAsDir) return normal;
  AcGeVector3d d = m_zeroDirection;
  if (!d.isZeroLength()) d.normalize();
  return d.rotateBy(m_koordinatenZuwachs, normal);
}

// Projects the point on the height direction through the transformed reference point, then scales,
// adds the base height and rounds last. A negative factor is a request: with secondary scales in
// use the measured scale is written back to the caller, otherwise the absolute value is used and
// the caller's variable stays as it was, so -1.0 measures with 1.0.
double VLT_CHoehenKotenKette::hoehe(const AcGePoint3d& point, double rounding, const AcGeMatrix3d& transform,
                                    double& factor, double unitFactor, const VLT_CHoehenKote* mark) const {
  assertReadEnabled();
  // Stored even though the method is const, because the short overload has no transform of its own
  // and reuses this one.
  m_lastBlockTransform = transform;
  double g = factor;
  if (g < 0.0) {
    VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance();
    if (editor != nullptr && editor->useSecondaryScales()) {
      g = secondaryScaleAt(point, mark,
                           "acdbWcs2Ucs(asDblArray(point), asDblArray(pointUCS), Adesk::kFalse) == Adesk::kTrue");
      factor = g;
    } else {
      g = std::fabs(g);
    }
  }
  const AcGeVector3d n = mark != nullptr ? mark->normal() : AcGeVector3d::kZAxis;
  const AcGePoint3d r = transform * m_referenzPunkt;
  AcGeVector3d d;
  if (m_useNormalAsDir) {
    d = transform * n;
  } else {
    d = transform * m_zeroDirection;
    d.rotateBy(m_koordinatenZuwachs, n);
  }
  if (!d.isZeroLength()) d.normalize();
  const double along = (point - r).dotProduct(d);
  double distance = std::fabs(along) * g;
  if (along < 0.0) distance = -distance;
  const double sf = vlt_getScaleFacFromSetup(workingOrOwnDatabase());
  // For example 2500 along the direction, with a factor of 1, a setup scale of 1000, a unit factor
  // of 1 and a base height of 10, gives 2500 / 1000 + 10 = 12.5.
  double e = distance / sf * unitFactor + m_basisHoehe;
  if (std::fabs(rounding) > kTol) {
    const double step = rounding / sf;
    // The magnitude is rounded and the sign put back, so halves go away from zero on both sides,
    // base height included. With rounding 5 and a setup scale of 1000 the step is 0.005: -2.4975
    // is 499.5 steps, which becomes 500 and gives -2.5. The added kTol lets a half that floating
    // point left slightly short still round up.
    const double k = std::trunc((std::fabs(e) + kTol) / step + 0.5);
    const bool negative = e < 0.0;
    e = step * k;
    if (negative) e = -e;
  }
  return e;
}

double VLT_CHoehenKotenKette::hoehe(const AcGePoint3d& point, double rounding, double& factor,
                                    double unitFactor) const {
  assertReadEnabled();
  if (m_markIds.isEmpty()) return 0.0;
  Scope scope(database());
  const VLT_CHoehenKote* first = scope.open<VLT_CHoehenKote>(m_markIds[0], AcDb::kForRead);
  // A first entry that is no mark leaves nothing to measure with.
  if (first == nullptr) return 0.0;
  return hoehe(point, rounding, m_lastBlockTransform, factor, unitFactor, first);
}

void VLT_CHoehenKotenKette::positionMarkAt(VLT_CHoehenKote* mark, const VLT_CHoehenKote* ref, double height) const {
  if (mark == nullptr || ref == nullptr) return;
  Scope scope(database());
  const AcGeVector3d n = ref->normal();
  const AcGePoint3d q = ref->refPoint();
  const AcGeMatrix3d& t = ref->getBlockTransform();
  AcGeVector3d d = heightDirection(n);
  if (d.isZeroLength()) return;
  d.normalize();
  double s = secondaryScaleAt(
      t * q, mark->ownerId().isNull() ? nullptr : ref,
      "acdbWcs2Ucs(asDblArray(ref->refPoint()), asDblArray(pointUCS), Adesk::kFalse) == Adesk::kTrue");
  // Measured as the label measures it: ref's unit factor, the factor just
  // measured, no rounding.
  double b = 1.0;
  if (AcDbDimStyleTableRecord* style = ref->openDimStyle()) b = style->dimlfac() / chainUnitDivisor(style->dimaltd());
  const double h = hoehe(t * q, 0.0, t, s, b, ref);
  if (std::fabs(b * s) <= kTol) return;
  const double sf = vlt_getScaleFacFromSetup(workingOrOwnDatabase());
  // The inverse of the formula in hoehe(): wanted 3.0, measured 2.5, a setup scale of 1000 and b *
  // s of 1 give a shift of 500. The shift counts from the height of ref, so mark reaches the
  // wanted height only if it started level with ref.
  mark->move(d * ((height - h) * sf / (b * s)));
}

void VLT_CHoehenKotenKette::normalizeReferenzpunkt() {
  assertWriteEnabled();
  if (m_markIds.isEmpty()) return;
  Scope scope(database());
  const VLT_CHoehenKote* first = scope.open<VLT_CHoehenKote>(m_markIds[0], AcDb::kForRead);
  if (first == nullptr) return;
  double unitFactor = 1.0;
  if (AcDbDimStyleTableRecord* style = first->openDimStyle())
    unitFactor = style->dimlfac() / chainUnitDivisor(style->dimaltd());
  double factor = -1.0;
  // kTol as rounding means no rounding, as hoehe() rounds only above it. The height must be taken
  // before the next two lines replace the datum: a first mark 2500 above a zero datum at setup
  // scale 1000 reads 2.5, and with the reference point on it and a base height of 2.5 it still
  // does.
  const double h = hoehe(first->refPoint(), kTol, factor, unitFactor);
  m_referenzPunkt = first->refPoint();
  m_basisHoehe = h;
}

Acad::ErrorStatus VLT_CHoehenKotenKette::transformBy2(const AcGeMatrix3d& xform) {
  // With no mark there is no normal, so the direction is not turned, but the reference point still
  // follows because an empty chain counts as fully selected.
  if (m_markIds.isEmpty()) return transformBy2(xform, nullptr);
  Scope scope(database());
  return transformBy2(xform, scope.open<VLT_CHoehenKote>(m_markIds[0], AcDb::kForRead));
}

Acad::ErrorStatus VLT_CHoehenKotenKette::transformBy2(const AcGeMatrix3d& xform, const VLT_CHoehenKote& controlling) {
  return transformBy2(xform, &controlling);
}

Acad::ErrorStatus VLT_CHoehenKotenKette::transformBy2(const AcGeMatrix3d& xform, const VLT_CHoehenKote* first) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    AcGeVector3d moved = xform * m_zeroDirection;
    if (!moved.isZeroLength()) moved.normalize();
    // A first entry that is no mark leaves no plane to turn in.
    if (!moved.isEqualTo(m_zeroDirection) && first != nullptr) {
      const AcGeVector3d n = first->normal();
      AcGeVector3d p = m_zeroDirection;
      p.rotateBy(kHalfPi, n);
      p = xform * p;
      AcGeVector3d q = moved;
      q.rotateBy(kHalfPi, n);
      if (!p.isZeroLength()) p.normalize();
      if (!q.isZeroLength()) q.normalize();
      // p is the transformed perpendicular and q the perpendicular of the transformed direction;
      // they differ when the transform mirrors, and half a turn is added. Mirroring x to -x with
      // direction (1,0,0), normal (0,0,1) and an angle of 90 degrees gives p (0,1,0) and q
      // (0,-1,0), so the turn is 180 + 180 degrees and heights still grow towards +y.
      const double extra = p.isEqualTo(q) ? 0.0 : vlt::drafting::kPi;
      const double x = m_zeroDirection.angleTo(moved, n);
      m_zeroDirection.rotateBy(x + extra, n);
    }
    // The datum follows only when the whole chain is selected. If some marks stay behind, the
    // reference point stays too, and the moved marks are measured from the old place.
    if (allKotenSelected()) {
      m_referenzPunkt.transformBy(xform);
      redrawAll();
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKotenKette::subTransformBy(const AcGeMatrix3d&) { return Acad::eOk; }

Acad::ErrorStatus VLT_CHoehenKotenKette::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(Acad::eNoDatabase, [&] {
    Scope scope(database());
    int errors = m_markIds.isEmpty() ? 1 : 0;
    bool damaged = false;
    AcDbObjectId markLayer;
    // Whether an entry names a mark of this chain (its layer remembered).
    auto sound = [&](const AcDbObjectId& id, bool remember) {
      if (!id.isValid()) return false;
      VLT_CHoehenKote* mark = scope.open<VLT_CHoehenKote>(id, AcDb::kForRead, false, true);
      if (mark == nullptr) return false;
      if (remember) markLayer = mark->layerId();
      // By id: this chain is open here already.
      return mark->getKotenKettenId() == objectId();
    };
    for (const AcDbObjectId& id : m_markIds) {
      if (!sound(id, true)) {
        ++errors;
        damaged = true;
      }
    }
    const bool noLayer = !layerId().isValid();
    if (noLayer) ++errors;
    // Reported before the decision on fixing, so that a check-only audit shows the count too: an
    // empty chain is one error, a missing layer one, and each bad entry one.
    info->errorsFound(errors);
    if (errors == 0) return Acad::eOk;
    if (!info->fixErrors()) return Acad::eUnrecoverableErrors;
    assertWriteEnabled();
    int fixed = 0;
    if (m_markIds.isEmpty()) {
      VLT_DRAFTING_CHECK(erase(true));
      fixed = 1;
    }
    if (damaged) {
      // The whole list, the controlling mark included.
      for (int i = m_markIds.length() - 1; i >= 0; --i) {
        // Walking backwards keeps the indexes still to come valid when removeAt() shifts the
        // entries behind the removed one.
        if (!sound(m_markIds[i], false)) {
          m_markIds.removeAt(i);
          ++fixed;
        }
      }
    }
    if (noLayer && !markLayer.isNull()) {
      setLayer(markLayer, true, false);
      ++fixed;
    }
    info->errorsFixed(fixed);
    return Acad::eFixedAllErrors;
  });
}
