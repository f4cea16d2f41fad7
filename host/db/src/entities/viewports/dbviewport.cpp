// Layout viewports: window, view, scale, clipping, frozen layers, the
// model-to-paper transform, drawing of the frame and filing (DWG and DXF
// "VIEWPORT").
#include "db/dbviewport.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/dbannoscale.h"
#include "db/dbcurve.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/text/dbtextutil.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "objects/classregistration.h"

#include <cmath>
#include <memory>

// Keeps a rectangular window on the paper together with the view of the model shown in it, and
// derives the scale, the transforms and the clip boundary from the two. The window is a centre
// with width and height; the view is a target, direction, twist, view centre and view height.
// Window height over view height is the scale, so an edit of either height changes it. Drawing,
// grips, snaps and extents share one corner order. The on state is held apart from the status
// flags and merged with them only in DXF. The annotation scale is held either as a reference or as
// own values, and one method resolves both forms.
ACRX_DXF_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, 0, 0, 0, L"VIEWPORT", nullptr)

namespace {
// Constructed during static initialisation, so the class initialiser is handed over without a call
// from elsewhere in this file.
const vlt::db::ClassRegistration registeredViewport{AcDbViewport::rxInit};
}  // namespace

namespace {
// Degrees per radian: DXF output multiplies by it and DXF input divides by it.
constexpr double kViewportDeg = 180.0 / 3.14159265358979323846;
// Status flags as DXF group 90 holds them.
constexpr Adesk::UInt32 kPerspective = 0x1;
constexpr Adesk::UInt32 kFrontClip = 0x2;
constexpr Adesk::UInt32 kBackClip = 0x4;
constexpr Adesk::UInt32 kLocked = 0x4000;
constexpr Adesk::UInt32 kNonRectClip = 0x10000;
// Stands for "off" in the DXF flags. In memory mOn holds that state, so dxfOutFields adds this bit
// and dxfInFields takes it out again.
constexpr Adesk::UInt32 kOff = 0x20000;

// NaN fails the comparison and infinity fails the second test, so what passes can be used as a
// divisor or a size.
bool positive(double v) { return v > 0.0 && std::isfinite(v); }

// The SCALE object of the drawing's list with that name and those units.
AcDbObjectId scaleObjectOf(AcDbDatabase* db, const std::wstring& name, double paper, double drawing) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectContextCollection* scales = db->objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
  // The context returned is owned here and released on return, so only the id may leave the
  // function.
  std::unique_ptr<AcDbObjectContext> found(scales != nullptr ? scales->getContext(name) : nullptr);
  const auto* scale = AcDbAnnotationScale::cast(found.get());
  if (scale == nullptr) return AcDbObjectId::kNull;
  double p = 0.0, d = 0.0;
  scale->getPaperUnits(p);
  scale->getDrawingUnits(d);
  AcDbObjectId id;
  // The name alone is not enough: an entry of the same name with other units is a different scale.
  // The units are compared exactly, and the entry's identifier is then taken as the handle of its
  // database object.
  if (p != paper || d != drawing ||
      db->getAcDbObjectId(id, false, AcDbHandle(static_cast<Adesk::UInt64>(scale->uniqueIdentifier()))) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

// The list's SCALE object a viewport's scale stands for: the one it refers
// to while that is on the list, else the one of that name and units.
AcDbObjectId listedScale(const AcDbObjectId& ref, AcDbDatabase* db, const std::wstring& name, double paper,
                         double drawing) {
  // An erased reference falls through to the search, so a scale deleted and added again under the
  // same name and units is found.
  if (!ref.isNull() && !ref.isErased()) return ref;
  return scaleObjectOf(db, name, paper, drawing);
}
}  // namespace

AcDbViewport::AcDbViewport() = default;
AcDbViewport::~AcDbViewport() = default;

AcGePoint3d AcDbViewport::centerPoint() const {
  assertReadEnabled();
  return mCenter;
}
Acad::ErrorStatus AcDbViewport::setCenterPoint(const AcGePoint3d& point) {
  // The setters test their value before asking for write access, so a refused value neither
  // changes nor opens the object for change.
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCenter = point;
  return Acad::eOk;
}
double AcDbViewport::width() const {
  assertReadEnabled();
  return mWidth;
}
Acad::ErrorStatus AcDbViewport::setWidth(double width) {
  if (!positive(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = width;
  return Acad::eOk;
}
double AcDbViewport::height() const {
  assertReadEnabled();
  return mHeight;
}
// The view height stays as it is, so the scale changes too: raising the height from 200 to 400
// over a view height of 10000 turns 0.02 into 0.04.
Acad::ErrorStatus AcDbViewport::setHeight(double height) {
  if (!positive(height)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = height;
  return Acad::eOk;
}
AcGePoint2d AcDbViewport::viewCenter() const {
  assertReadEnabled();
  return mViewCenter;
}
Acad::ErrorStatus AcDbViewport::setViewCenter(const AcGePoint2d& point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mViewCenter = point;
  return Acad::eOk;
}
double AcDbViewport::viewHeight() const {
  assertReadEnabled();
  return mViewHeight;
}
Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
  if (!positive(height)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mViewHeight = height;
  return Acad::eOk;
}
AcGePoint3d AcDbViewport::viewTarget() const {
  assertReadEnabled();
  return mTarget;
}
Acad::ErrorStatus AcDbViewport::setViewTarget(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTarget = point;
  return Acad::eOk;
}
AcGeVector3d AcDbViewport::viewDirection() const {
  assertReadEnabled();
  return mDirection;
}
Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
  // A zero vector gives no view axis, and an overflowing length could not be normalised later.
  if (direction.isZeroLength() || !std::isfinite(direction.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored with the length given; worldToDisplayTransform normalises it when it builds the axes.
  mDirection = direction;
  return Acad::eOk;
}
double AcDbViewport::twistAngle() const {
  assertReadEnabled();
  return mTwist;
}
Acad::ErrorStatus AcDbViewport::setTwistAngle(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored in normalised form, as both readers do, so equal views compare alike wherever the twist
  // came from.
  mTwist = vlt::db::normalizedAngle(angle);
  return Acad::eOk;
}
double AcDbViewport::lensLength() const {
  assertReadEnabled();
  return mLens;
}
Acad::ErrorStatus AcDbViewport::setLensLength(double length) {
  if (!positive(length)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLens = length;
  return Acad::eOk;
}

// Generates a getter, a setter and a clearing method for one bit of mFlags. The parentheses around
// BIT keep the complement right when an expression is passed.
#define VLT_VIEWPORT_FLAG(GET, ON, OFF, BIT) \
  bool AcDbViewport::GET() const {           \
    assertReadEnabled();                     \
    return (mFlags & (BIT)) != 0;            \
  }                                          \
  Acad::ErrorStatus AcDbViewport::ON() {     \
    assertWriteEnabled();                    \
    mFlags |= (BIT);                         \
    return Acad::eOk;                        \
  }                                          \
  Acad::ErrorStatus AcDbViewport::OFF() {    \
    assertWriteEnabled();                    \
    mFlags &= ~(BIT);                        \
    return Acad::eOk;                        \
  }
VLT_VIEWPORT_FLAG(isPerspectiveOn, setPerspectiveOn, setPerspectiveOff, kPerspective)
VLT_VIEWPORT_FLAG(isFrontClipOn, setFrontClipOn, setFrontClipOff, kFrontClip)
VLT_VIEWPORT_FLAG(isBackClipOn, setBackClipOn, setBackClipOff, kBackClip)
VLT_VIEWPORT_FLAG(isLocked, setLocked, setUnlocked, kLocked)
VLT_VIEWPORT_FLAG(isNonRectClipOn, setNonRectClipOn, setNonRectClipOff, kNonRectClip)
#undef VLT_VIEWPORT_FLAG

double AcDbViewport::frontClipDistance() const {
  assertReadEnabled();
  return mFrontClip;
}
Acad::ErrorStatus AcDbViewport::setFrontClipDistance(double distance) {
  if (!std::isfinite(distance)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFrontClip = distance;
  return Acad::eOk;
}
double AcDbViewport::backClipDistance() const {
  assertReadEnabled();
  return mBackClip;
}
Acad::ErrorStatus AcDbViewport::setBackClipDistance(double distance) {
  if (!std::isfinite(distance)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBackClip = distance;
  return Acad::eOk;
}

double AcDbViewport::customScale() const {
  assertReadEnabled();
  // Paper units per model unit: a window 200 high that shows 10000 has the scale 0.02.
  return mHeight / mViewHeight;
}
Acad::ErrorStatus AcDbViewport::setCustomScale(double scale) {
  if (!positive(scale)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The window keeps its size and the visible part of the model changes: height 200 at scale 0.02
  // gives a view height of 10000.
  mViewHeight = mHeight / scale;
  return Acad::eOk;
}
// Resolves the two forms in which the scale is held, and is the common source for the getter and
// both writers. On false the arguments keep what the caller put in, so callers set their defaults
// beforehand.
bool AcDbViewport::annotationScaleValues(std::wstring& name, double& paper, double& drawing) const {
  if (!mHasAnnoScale) return false;
  // Without a reference the viewport's own copy of name and units counts.
  if (mAnnoScaleRef.isNull()) {
    name = mAnnoName;
    paper = mAnnoPaper;
    drawing = mAnnoDrawing;
    return true;
  }
  // A scale taken off the list still tells its name and units.
  AcDbScale* scale = nullptr;
  // The last argument lets an erased record be opened as well.
  if (acdbOpenObject(scale, mAnnoScaleRef, AcDb::kForRead, true) != Acad::eOk) return false;
  name = scale->scaleName();
  paper = scale->paperUnits();
  drawing = scale->drawingUnits();
  scale->close();
  return true;
}

AcDbAnnotationScale* AcDbViewport::annotationScale() const {
  assertReadEnabled();
  std::wstring name;
  double paper = 1.0, drawing = 1.0;
  if (!annotationScaleValues(name, paper, drawing)) return nullptr;
  // A scale of the drawing's list has the identifier of the list's copies.
  const AcDbObjectId listed = listedScale(mAnnoScaleRef, database(), name, paper, drawing);
  // The object is newly allocated and passes to the caller, who has to delete it. An identifier of
  // 0 marks a scale that has no entry in the drawing's list.
  return new AcDbAnnotationScale(name, paper, drawing,
                                 listed.isNull() ? 0 : static_cast<Adesk::LongPtr>(listed.handle().value()));
}
Acad::ErrorStatus AcDbViewport::setAnnotationScale(const AcDbAnnotationScale* scale) {
  if (scale == nullptr) return Acad::eNullPtr;
  double paper = 1.0, drawing = 1.0;
  scale->getPaperUnits(paper);
  scale->getDrawingUnits(drawing);
  // Both units must be usable as divisors, so zero, negative and infinite values are refused
  // before anything is stored.
  if (!positive(paper) || !positive(drawing)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHasAnnoScale = true;
  mAnnoName = scale->name();
  mAnnoPaper = paper;
  mAnnoDrawing = drawing;
  // A remaining reference would win over the values just stored, because annotationScaleValues
  // looks at it first.
  mAnnoScaleRef = AcDbObjectId::kNull;
  return Acad::eOk;
}

bool AcDbViewport::isOn() const {
  assertReadEnabled();
  return mOn;
}
Acad::ErrorStatus AcDbViewport::setOn() {
  assertWriteEnabled();
  // Only mOn changes here; the off bit of the flags is worked out when DXF is written.
  mOn = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbViewport::setOff() {
  assertWriteEnabled();
  mOn = false;
  return Acad::eOk;
}

// Gives the viewport's number within its layout, or -1 when it has none. DXF output uses it for
// the status and number groups.
int AcDbViewport::number() const {
  assertReadEnabled();
  if (!mOn || objectId().isNull() || ownerId().isNull()) return -1;
  // A number read from a file takes precedence over counting, so it survives a round trip.
  if (mIdRead > 0) return mIdRead;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, ownerId(), AcDb::kForRead) != Acad::eOk) return -1;
  // The ids are copied so that the block can be closed before the loop; the loop looks at ids and
  // classes without opening an entity.
  const std::vector<AcDbObjectId> ids = block->entityIds();
  const bool layout = block->isLayout();
  block->close();
  if (!layout) return -1;
  int n = 0;
  for (const AcDbObjectId& id : ids) {
    // Erased entities are skipped before counting, so they leave no gap in the numbers.
    if (id.isErased()) continue;
    // With two live viewports ahead of this one in the block, n is 2 and the result is 3.
    if (id == objectId()) return n + 1;
    if (id.objectClass() != nullptr && id.objectClass()->isDerivedFrom(AcDbViewport::desc())) ++n;
  }
  return -1;
}

AcDbObjectId AcDbViewport::nonRectClipEntityId() const {
  assertReadEnabled();
  return mClipEntity;
}
Acad::ErrorStatus AcDbViewport::setNonRectClipEntityId(AcDbObjectId clipEntityId) {
  assertWriteEnabled();
  // Only the id is stored. The clip takes effect together with the non-rectangular flag, which has
  // to be set separately.
  mClipEntity = clipEntityId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getFrozenLayerList(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = mFrozenLayers;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray& layerIds) {
  assertWriteEnabled();
  // Null ids and layers already on the list are passed over, so freezing a layer twice leaves one
  // entry.
  for (int i = 0; i < layerIds.length(); ++i)
    if (!layerIds[i].isNull() && !mFrozenLayers.contains(layerIds[i])) mFrozenLayers.append(layerIds[i]);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray& layerIds) {
  assertWriteEnabled();
  // The readers append ids without looking for repeats, so every occurrence is removed; otherwise
  // a layer filed twice would stay frozen.
  for (int i = 0; i < layerIds.length(); ++i) {
    int at = 0;
    while (mFrozenLayers.find(layerIds[i], at)) mFrozenLayers.removeAt(at);
  }
  return Acad::eOk;
}
Acad::ErrorStatus AcDbViewport::thawAllLayersInViewport() {
  assertWriteEnabled();
  mFrozenLayers.setLogicalLength(0);
  return Acad::eOk;
}
bool AcDbViewport::isLayerFrozenInViewport(const AcDbObjectId& layerId) const {
  assertReadEnabled();
  return mFrozenLayers.contains(layerId);
}

Acad::ErrorStatus AcDbViewport::getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const {
  assertReadEnabled();
  origin = mUcsOrigin;
  xAxis = mUcsX;
  yAxis = mUcsY;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbViewport::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) {
  // Parallel axes span no plane, and a zero axis cannot be normalised.
  if (xAxis.isZeroLength() || yAxis.isZeroLength() || xAxis.isParallelTo(yAxis)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mUcsOrigin = origin;
  // The axes are brought to unit length but not made perpendicular to each other; that is up to
  // the caller.
  mUcsX = xAxis.normal();
  mUcsY = yAxis.normal();
  return Acad::eOk;
}
double AcDbViewport::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDbViewport::setElevation(double elevation) {
  if (!std::isfinite(elevation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}

// The view: display coordinates have z along the view direction, x the
// arbitrary-axis x of that direction turned by the twist.
AcGeMatrix3d AcDbViewport::worldToDisplayTransform() const {
  assertReadEnabled();
  // The stored direction may have any length but zero, and the axes below need a unit vector.
  const AcGeVector3d z = mDirection.normal();
  const AcGeVector3d x0 = vlt::db::ecsXAxis(z);
  const AcGeVector3d y0 = z.crossProduct(x0);
  // Turning the view counter-clockwise by the twist turns the display axes
  // the other way.
  const double c = std::cos(mTwist), s = std::sin(mTwist);
  // At a twist of 90 degrees x becomes -y0 and y becomes x0. A point one unit along y0 from the
  // target then shows at (-1,0) instead of (0,1), a counter-clockwise turn of the picture.
  const AcGeVector3d x = x0 * c - y0 * s;
  const AcGeVector3d y = x0 * s + y0 * c;
  AcGeMatrix3d m;
  // This matrix leads from display to world coordinates, with the target as the origin, so the
  // inverse is what the caller wants.
  m.setCoordSystem(mTarget, x, y, z);
  return m.inverse();
}

AcGeMatrix3d AcDbViewport::modelToPaperTransform() const {
  assertReadEnabled();
  const double scale = mHeight / mViewHeight;
  // The view centre is given in display coordinates without the twist.
  const double c = std::cos(mTwist), s = std::sin(mTwist);
  // The centre is turned by the twist to match the turned display axes: at 90 degrees (10,0)
  // becomes (0,10).
  const AcGePoint3d centre(mViewCenter.x * c - mViewCenter.y * s, mViewCenter.x * s + mViewCenter.y * c, 0.0);
  // Read from right to left: world to display, view centre to the origin, scaling, then out to the
  // window's centre. With no twist, scale 0.02, view centre (1000,500) and window centre (100,50),
  // display point (1500,500) lands at (110,50). Scaling before the shift would move the centre
  // away.
  return AcGeMatrix3d::translation(mCenter - AcGePoint3d::kOrigin) * AcGeMatrix3d::scaling(scale) *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - centre) * worldToDisplayTransform();
}

AcGeMatrix3d AcDbViewport::paperToModelTransform() const { return modelToPaperTransform().inverse(); }

// Fills the corners counter-clockwise from the bottom left. Grip indices, side midpoints and the
// drawn frame rely on this order, so it must not change on its own.
void AcDbViewport::corners(AcGePoint3d out[4]) const {
  const AcGeVector3d dx(mWidth / 2, 0, 0), dy(0, mHeight / 2, 0);
  out[0] = mCenter - dx - dy;
  out[1] = mCenter + dx - dy;
  out[2] = mCenter + dx + dy;
  out[3] = mCenter - dx + dy;
}

// Yields the clip outline as open points, without repeating the first. It falls back to the
// window's rectangle whenever the clip entity yields no usable outline, so the caller gets at
// least three points.
Acad::ErrorStatus AcDbViewport::getClipBoundary(AcGePoint3dArray& paperPoints) const {
  assertReadEnabled();
  paperPoints.setLogicalLength(0);
  // Both the flag and an entity are needed; one without the other leaves the rectangle in force.
  if (isNonRectClipOn() && !mClipEntity.isNull()) {
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, mClipEntity, AcDb::kForRead) == Acad::eOk) {
      double sp = 0, ep = 0;
      // A polyline of straight segments is taken over exactly by its vertices; sampling it by
      // parameter would cut its corners.
      if (auto* pl = AcDbPolyline::cast(curve); pl != nullptr && pl->isOnlyLines()) {
        for (unsigned i = 0; i < pl->numVerts(); ++i) {
          AcGePoint3d p;
          pl->getPointAt(i, p);
          paperPoints.append(p);
        }
      } else if (curve->getStartParam(sp) == Acad::eOk && curve->getEndParam(ep) == Acad::eOk && ep > sp) {
        constexpr int kSteps = 128;
        // The end parameter itself is left out, because on a closed curve it falls on the start. A
        // full circle gives 128 points about 2.8 degrees apart.
        for (int i = 0; i < kSteps; ++i) {
          AcGePoint3d p;
          if (curve->getPointAtParam(sp + (ep - sp) * i / kSteps, p) == Acad::eOk) paperPoints.append(p);
        }
      }
      curve->close();
      // Fewer than three points enclose no area.
      if (paperPoints.length() >= 3) return Acad::eOk;
      // Drops what was gathered, or the rectangle would be appended to a stray point or two.
      paperPoints.setLogicalLength(0);
    }
  }
  AcGePoint3d c[4];
  corners(c);
  for (const AcGePoint3d& p : c) paperPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // The window lies parallel to the paper's xy plane whatever the view direction is.
  plane.set(mCenter, AcGeVector3d::kZAxis);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

Adesk::Boolean AcDbViewport::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  // With a clip entity in force that entity marks the outline, so no rectangle is drawn over it.
  if (wd == nullptr || (isNonRectClipOn() && !mClipEntity.isNull())) return Adesk::kTrue;
  AcGePoint3d c[5];
  corners(c);
  // The first corner is repeated because the polyline does not close itself.
  c[4] = c[0];
  wd->geometry().polyline(5, c);
  return Adesk::kTrue;
}

void AcDbViewport::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Status: %s", mOn ? L"On" : L"Off");
  acutPrintf(L"\n                  Center point: X=%10.4f  Y=%10.4f  Z=%10.4f", mCenter.x, mCenter.y, mCenter.z);
  acutPrintf(L"\n                  Width: %10.4f  Height: %10.4f", mWidth, mHeight);
  acutPrintf(L"\n                  Scale relative to paper space: %10.4fxp", customScale());
  acutPrintf(L"\n");
}

Acad::ErrorStatus AcDbViewport::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  AcGePoint3d c[4];
  corners(c);
  // The position in this list is the index subMoveGripPointsAt receives.
  for (const AcGePoint3d& p : c) gripPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  // All indices are checked first, since they are used as array subscripts below.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 3) return Acad::eInvalidInput;
  bool moved[4] = {false, false, false, false};
  // Marking corners instead of adding offsets makes a repeated index count once.
  for (int i = 0; i < indices.length(); ++i) moved[indices[i]] = true;
  // Corners: 0 bottom left, 1 bottom right, 2 top right, 3 top left; a
  // side moves with either of its corners.
  const double minX = mCenter.x - mWidth / 2 + (moved[0] || moved[3] ? offset.x : 0.0);
  // Dragging corner 2 of a 40 by 20 window centred at (100,50) by (10,5) puts maxX at 130 and maxY
  // at 65 while 80 and 40 stay. The result is 50 by 25 around (105,52.5). With all four corners
  // marked the window just moves.
  const double maxX = mCenter.x + mWidth / 2 + (moved[1] || moved[2] ? offset.x : 0.0);
  const double minY = mCenter.y - mHeight / 2 + (moved[0] || moved[1] ? offset.y : 0.0);
  const double maxY = mCenter.y + mHeight / 2 + (moved[2] || moved[3] ? offset.y : 0.0);
  // The absolute value lets a corner be dragged past the opposite one; a window squeezed to zero
  // width or height is refused below.
  const double w = std::fabs(maxX - minX), h = std::fabs(maxY - minY);
  if (!positive(w) || !positive(h)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The height may change while the view height does not, so a drag also alters the scale. The
  // centre keeps its z.
  mCenter = AcGePoint3d((minX + maxX) / 2, (minY + maxY) / 2, mCenter.z);
  mWidth = w;
  mHeight = h;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                  const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  AcGePoint3d c[4];
  corners(c);
  if (mode == AcDb::kOsModeEnd) {
    for (const AcGePoint3d& p : c) snaps.append(p);
  } else if (mode == AcDb::kOsModeMid) {
    // The index wraps so that the fourth side runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) snaps.append(c[i] + (c[(i + 1) % 4] - c[i]) / 2.0);
  } else if (mode == AcDb::kOsModeCen) {
    snaps.append(mCenter);
  } else if (mode == AcDb::kOsModeNear) {
    AcGePoint3d best;
    // Larger than any distance expected here, so the first side replaces it.
    double d = 1e300;
    for (int i = 0; i < 4; ++i) {
      const AcGeVector3d e = c[(i + 1) % 4] - c[i];
      // Projects the pick onto the side as a fraction of its length, and the next line limits this
      // to the side itself. On a side from (0,0) to (10,0) the pick (13,2) gives 1.3, which
      // becomes 1 and so the end (10,0).
      double t = (pick - c[i]).dotProduct(e) / e.lengthSqrd();
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      const AcGePoint3d q = c[i] + e * t;
      if (q.distanceTo(pick) < d) {
        d = q.distanceTo(pick);
        best = q;
      }
    }
    snaps.append(best);
  } else {
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  x.transformBy(xform);
  y.transformBy(xform);
  const double s = x.length();
  // Lets through moves and uniform scaling, and refuses rotation, mirroring and uneven scaling.
  // The tolerances grow with s, so the test works alike at any scale, and the negated comparison
  // also catches NaN.
  if (!(s > 1e-12) || std::fabs(y.length() - s) > 1e-9 * s || std::fabs(x.y) > 1e-9 * s || std::fabs(y.x) > 1e-9 * s ||
      x.x < 0.0 || y.y < 0.0)
    return Acad::eNotApplicable;  // windows stay upright in paper space
  assertWriteEnabled();
  mCenter = xform * mCenter;
  // The view height is not scaled, so the model grows with the window: doubling turns a scale of
  // 0.02 into 0.04.
  mWidth *= s;
  mHeight *= s;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3d c[4];
  corners(c);
  extents = AcDbExtents();
  // The rectangle counts here even when a clip entity narrows what is shown.
  for (const AcGePoint3d& p : c) extents.addPoint(p);
  return Acad::eOk;
}

// Filing.

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The fields carry no tags, so their order and types have to match dwgInFields line by line.
  filer->writePoint3d(mCenter);
  filer->writeDouble(mWidth);
  filer->writeDouble(mHeight);
  filer->writePoint2d(mViewCenter);
  filer->writeDouble(mViewHeight);
  filer->writePoint3d(mTarget);
  filer->writeVector3d(mDirection);
  filer->writeDouble(mTwist);
  filer->writeDouble(mLens);
  filer->writeDouble(mFrontClip);
  filer->writeDouble(mBackClip);
  filer->writeUInt32(mFlags);
  filer->writeBool(mOn);
  filer->writeSoftPointerId(mClipEntity);
  // The count goes ahead of the ids because the reader has no other way to find the end of the
  // list.
  filer->writeInt32(mFrozenLayers.length());
  for (int i = 0; i < mFrozenLayers.length(); ++i) filer->writeSoftPointerId(mFrozenLayers[i]);
  filer->writePoint3d(mUcsOrigin);
  filer->writeVector3d(mUcsX);
  filer->writeVector3d(mUcsY);
  filer->writeDouble(mElevation);
  std::wstring annoName;
  double annoPaper = 1.0, annoDrawing = 1.0;
  // The scale is filed by its values, not by the reference; dwgInFields accordingly clears the
  // reference.
  const bool hasAnno = annotationScaleValues(annoName, annoPaper, annoDrawing);
  filer->writeBool(hasAnno);
  // Name and units are written even without a scale, so the fields behind them keep their places.
  filer->writeString(annoName.c_str());
  filer->writeDouble(annoPaper);
  filer->writeDouble(annoDrawing);
  // These four form the tail that shorter records lack; the reader tests for its presence.
  filer->writeInt16(mIdRead);
  filer->writeInt16(mStackRead);
  filer->writeInt16(mCircleZoom);
  filer->writeInt16(mUcsPerViewport);
  return filer->filerStatus();
}

bool AcDbViewport::finiteView() const {
  using vlt::db::finite;
  // Width, height, view height and lens length are not tested here, because the readers replace or
  // ignore unusable values of those.
  return finite(mCenter) && finite(mViewCenter.x) && finite(mViewCenter.y) && finite(mTarget) && finite(mDirection) &&
         finite(mFrontClip) && finite(mBackClip) && finite(mUcsOrigin) && finite(mUcsX) && finite(mUcsY) &&
         finite(mElevation);
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbViewport v;  // read into a fresh one, taken over when whole
  AcDbSoftPointerId clip;
  Adesk::Int32 frozen = 0;
  AcString anno;
  filer->readPoint3d(&v.mCenter);
  filer->readDouble(&v.mWidth);
  filer->readDouble(&v.mHeight);
  filer->readPoint2d(&v.mViewCenter);
  filer->readDouble(&v.mViewHeight);
  filer->readPoint3d(&v.mTarget);
  filer->readVector3d(&v.mDirection);
  filer->readDouble(&v.mTwist);
  filer->readDouble(&v.mLens);
  filer->readDouble(&v.mFrontClip);
  filer->readDouble(&v.mBackClip);
  filer->readUInt32(&v.mFlags);
  filer->readBool(&v.mOn);
  filer->readSoftPointerId(&clip);
  filer->readInt32(&frozen);
  // The status has to be checked before the count is used, as after a failed read the count means
  // nothing.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (frozen < 0) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  AcDbObjectIdArray layers;
  for (Adesk::Int32 i = 0; i < frozen; ++i) {
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    // Checked after each id, so a count larger than the record holds ends at the first failed read
    // instead of running to the full count.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    layers.append(id);
  }
  filer->readPoint3d(&v.mUcsOrigin);
  filer->readVector3d(&v.mUcsX);
  filer->readVector3d(&v.mUcsY);
  filer->readDouble(&v.mElevation);
  filer->readBool(&v.mHasAnnoScale);
  filer->readString(anno);
  filer->readDouble(&v.mAnnoPaper);
  filer->readDouble(&v.mAnnoDrawing);
  // Records written before the viewports kept their file's number end here.
  auto* binary = dynamic_cast<vlt::host::BinaryDwgFiler*>(filer);
  // Only the binary filer can tell that its record has ended; other filers are taken to hold the
  // tail. When it is missing, the fresh object's defaults stand.
  if (binary == nullptr || !binary->atEnd()) {
    filer->readInt16(&v.mIdRead);
    filer->readInt16(&v.mStackRead);
    filer->readInt16(&v.mCircleZoom);
    filer->readInt16(&v.mUcsPerViewport);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Up to here the viewport's own fields are untouched, so a refused record leaves them as they
  // were; only the base class has read its part.
  if (!v.finiteView()) return vlt::db::refusedDwgRecord(filer);
  mCenter = v.mCenter;
  // Unusable sizes become 1 instead of failing the record, which keeps the division by the view
  // height in the scale defined.
  mWidth = positive(v.mWidth) ? v.mWidth : 1.0;
  mHeight = positive(v.mHeight) ? v.mHeight : 1.0;
  mViewCenter = v.mViewCenter;
  mViewHeight = positive(v.mViewHeight) ? v.mViewHeight : 1.0;
  mTarget = v.mTarget;
  // A zero direction would have no axes, so the view from above is taken.
  mDirection = v.mDirection.isZeroLength() ? AcGeVector3d::kZAxis : v.mDirection;
  mTwist = vlt::db::normalizedAngle(v.mTwist);
  mLens = positive(v.mLens) ? v.mLens : 50.0;
  mFrontClip = v.mFrontClip;
  mBackClip = v.mBackClip;
  mFlags = v.mFlags;
  mOn = v.mOn;
  mClipEntity = clip;
  mFrozenLayers = layers;
  mUcsOrigin = v.mUcsOrigin;
  mUcsX = v.mUcsX;
  mUcsY = v.mUcsY;
  mElevation = v.mElevation;
  mHasAnnoScale = v.mHasAnnoScale;
  mAnnoName = anno.kwszPtr();
  mAnnoPaper = positive(v.mAnnoPaper) ? v.mAnnoPaper : 1.0;
  mAnnoDrawing = positive(v.mAnnoDrawing) ? v.mAnnoDrawing : 1.0;
  // With the reference cleared, the name and units just read are the ones that count.
  mAnnoScaleRef = AcDbObjectId::kNull;
  // Zero means that the file gave no number, and number() then counts within the block.
  mIdRead = v.mIdRead > 0 ? v.mIdRead : 0;
  mStackRead = v.mStackRead > 0 ? v.mStackRead : 0;
  mCircleZoom = v.mCircleZoom > 0 ? v.mCircleZoom : 1000;
  mUcsPerViewport = v.mUcsPerViewport != 0 ? 1 : 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  const int n = number();
  filer->writeString(AcDb::kDxfSubclass, L"AcDbViewport");
  filer->writePoint3d(10, mCenter);
  filer->writeDouble(40, mWidth);
  filer->writeDouble(41, mHeight);
  // An off viewport writes 0. One that is on writes the value it was read with, else its number,
  // else 1; with no value read and number 3 it writes 3.
  filer->writeInt16(68, static_cast<Adesk::Int16>(mOn ? (mStackRead > 0 ? mStackRead : n > 0 ? n : 1) : 0));
  // number() gives -1 for a viewport that is off or in no layout, and 2 is written in that case.
  filer->writeInt16(69, static_cast<Adesk::Int16>(n > 0 ? n : 2));
  filer->writePoint2d(12, mViewCenter);
  filer->writePoint2d(13, AcGePoint2d(0, 0));
  filer->writePoint2d(14, AcGePoint2d(10, 10));
  filer->writePoint2d(15, AcGePoint2d(10, 10));
  filer->writeVector3d(16, mDirection);
  filer->writePoint3d(17, mTarget);
  filer->writeDouble(42, mLens);
  filer->writeDouble(43, mFrontClip);
  filer->writeDouble(44, mBackClip);
  filer->writeDouble(45, mViewHeight);
  filer->writeDouble(50, 0.0);
  filer->writeDouble(51, mTwist * kViewportDeg);
  filer->writeInt16(72, mCircleZoom);
  for (int i = 0; i < mFrozenLayers.length(); ++i)
    if (!mFrozenLayers[i].isNull()) filer->writeObjectId(331, mFrozenLayers[i]);
  // The on state is merged into the flags for the file only; mFlags itself stays without it.
  filer->writeInt32(90, static_cast<Adesk::Int32>(mFlags | (mOn ? 0 : kOff)));
  if (!mClipEntity.isNull()) filer->writeObjectId(340, mClipEntity);
  filer->writeString(1, L"");
  filer->writeInt16(281, 0);
  filer->writeInt16(71, mUcsPerViewport);
  filer->writeInt16(74, 0);
  filer->writePoint3d(110, mUcsOrigin);
  filer->writeVector3d(111, mUcsX);
  filer->writeVector3d(112, mUcsY);
  filer->writeInt16(79, 0);
  filer->writeDouble(146, mElevation);
  filer->writeInt16(170, 0);
  // The annotation scale: the drawing's SCALE object of that name and
  // units (349), else the scale's own name and units.
  std::wstring annoName;
  double annoPaper = 1.0, annoDrawing = 1.0;
  if (annotationScaleValues(annoName, annoPaper, annoDrawing)) {
    const AcDbObjectId ref = listedScale(mAnnoScaleRef, database(), annoName, annoPaper, annoDrawing);
    // Either the reference or the three values go out, not both. An erased reference without a
    // match in the list ends up as values.
    if (!ref.isNull()) {
      filer->writeObjectId(349, ref);
    } else {
      filer->writeString(300, annoName.c_str());
      filer->writeDouble(148, annoPaper);
      filer->writeDouble(149, annoDrawing);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // DXF groups may be absent, so each field starts from its default; otherwise values from before
  // the read would remain.
  mCenter = AcGePoint3d();
  mWidth = mHeight = mViewHeight = 1.0;
  mViewCenter = AcGePoint2d();
  mTarget = AcGePoint3d();
  mDirection = AcGeVector3d::kZAxis;
  mTwist = mFrontClip = mBackClip = 0.0;
  mLens = 50.0;
  mFlags = 0;
  mOn = true;
  mClipEntity = AcDbObjectId::kNull;
  mFrozenLayers.setLogicalLength(0);
  mUcsOrigin = AcGePoint3d();
  mUcsX = AcGeVector3d::kXAxis;
  mUcsY = AcGeVector3d::kYAxis;
  mElevation = 0.0;
  mHasAnnoScale = false;
  mAnnoName.clear();
  mAnnoPaper = mAnnoDrawing = 1.0;
  mAnnoScaleRef = AcDbObjectId::kNull;
  mIdRead = mStackRead = 0;
  mCircleZoom = 1000;
  mUcsPerViewport = 1;
  std::wstring annoName;
  // Zero marks units that did not arrive, since the test after the loop accepts positive ones
  // only.
  double annoPaper = 0.0, annoDrawing = 0.0;
  // The status and the flags can both switch the viewport off and may come in either order, so the
  // decision waits until all groups are read.
  bool statusOff = false;
  es = vlt::db::readDxfSubclass(filer, L"AcDbViewport", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: mCenter = vlt::db::dxfPoint(rb); break;
      case 12: mViewCenter.set(rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
      // A zero vector is ignored, which leaves the default direction in place.
      case 16: if (!vlt::db::dxfVector(rb).isZeroLength()) mDirection = vlt::db::dxfVector(rb); break;
      case 17: mTarget = vlt::db::dxfPoint(rb); break;
      case 40: if (positive(rb.resval.rreal)) mWidth = rb.resval.rreal; break;
      case 41: if (positive(rb.resval.rreal)) mHeight = rb.resval.rreal; break;
      case 42: if (positive(rb.resval.rreal)) mLens = rb.resval.rreal; break;
      case 43: mFrontClip = rb.resval.rreal; break;
      case 44: mBackClip = rb.resval.rreal; break;
      case 45: if (positive(rb.resval.rreal)) mViewHeight = rb.resval.rreal; break;
      case 51: mTwist = vlt::db::normalizedAngle(rb.resval.rreal / kViewportDeg); break;
      case 68:
        statusOff = rb.resval.rint == 0;
        // A negative status counts as on but carries no usable number: -1 leaves statusOff false
        // and mStackRead 0.
        mStackRead = rb.resval.rint > 0 ? rb.resval.rint : 0;
        break;
      case 69: mIdRead = rb.resval.rint > 0 ? rb.resval.rint : 0; break;
      case 71: mUcsPerViewport = rb.resval.rint != 0 ? 1 : 0; break;
      case 72: mCircleZoom = rb.resval.rint > 0 ? rb.resval.rint : 1000; break;
      case 90: mFlags = static_cast<Adesk::UInt32>(rb.resval.rlong); break;
      case 110: mUcsOrigin = vlt::db::dxfPoint(rb); break;
      case 111: if (!vlt::db::dxfVector(rb).isZeroLength()) mUcsX = vlt::db::dxfVector(rb).normal(); break;
      case 112: if (!vlt::db::dxfVector(rb).isZeroLength()) mUcsY = vlt::db::dxfVector(rb).normal(); break;
      case 146: mElevation = rb.resval.rreal; break;
      case 300: annoName = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 148: annoPaper = rb.resval.rreal; break;
      case 149: annoDrawing = rb.resval.rreal; break;
      case 331:
      case 340:
      case 349: {
        AcDbObjectId id;
        // Handles that do not resolve are dropped, so a lost layer or clip entity does not fail
        // the whole record.
        if (acdbGetObjectId(id, rb.resval.rlname) == Acad::eOk && !id.isNull()) {
          if (rb.restype == 331) mFrozenLayers.append(id);
          else if (rb.restype == 349) mAnnoScaleRef = id;
          else mClipEntity = id;
        }
        break;
      }
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (!finiteView())
    return vlt::db::refusedDxfRecord(filer, L"a VIEWPORT has a point, direction or distance out of range");
  // Either sign of "off" is enough.
  mOn = !statusOff && (mFlags & kOff) == 0;
  // The bit is removed so that mOn alone holds the state; flags of 0x24000 leave 0x4000 and an off
  // viewport. A bit left behind would be written out again even after setOn.
  mFlags &= ~kOff;
  // A reference takes precedence over name and units. Without one, the name and both units have to
  // be present and usable, or the viewport has no annotation scale.
  if (!mAnnoScaleRef.isNull()) {
    mHasAnnoScale = true;
  } else if (!annoName.empty() && positive(annoPaper) && positive(annoDrawing)) {
    mHasAnnoScale = true;
    mAnnoName = annoName;
    mAnnoPaper = annoPaper;
    mAnnoDrawing = annoDrawing;
  }
  return filer->filerStatus();
}
