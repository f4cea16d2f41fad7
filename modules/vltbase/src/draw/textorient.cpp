// Text orientation in viewports and the view transforms behind it.
#include "vltbase/textorient.h"

#include "db/dbannoscale.h"
#include "db/dbdatabase.h"
#include "drawsupport.h"
#include "gi/gidraw.h"
#include "hostlinks.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <exception>

#include "db/dbviewport.h"

namespace {

// Decides whether a text must be mirrored or turned by half a circle to stay readable, and
// supplies the model-to-paper matrix, readable angles and annotation scales used around that.
// Where a viewport is drawn, it is opened briefly and a callback copies out what is needed;
// otherwise the drawing's setup direction and angle, or its UCS, take its place. The orientation
// and angle routes end in the same range test, open at its low limit and closed at its high one.
// Two things outlive a call: a reading direction per thread and the recognised viewport draw
// class.
bool readsUpsideDown(double a) { return a > kVltTurnLow && a <= kVltTurnHigh; }

// Stricter than ==: 0.0 and -0.0 differ, while a NaN matches itself, so a kept result is reused
// only for exactly the same input.
bool identicalBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool identicalBits(const AcGeVector3d& a, const AcGeVector3d& b) {
  return identicalBits(a.x, b.x) && identicalBits(a.y, b.y) && identicalBits(a.z, b.z);
}

// The direction texts are read along outside viewports: the setup direction's
// arbitrary X axis turned by the setup angle about it. It depends on those
// two values alone, so the last one is kept for them (compared to the bit);
// a direction without an axis is not kept, so that every ask reports it.
const AcGeVector3d& readingReference(const AcGeVector3d& zdir, double angle) {
  struct Kept {
    AcGeVector3d zdir;
    double angle = 0.0;
    AcGeVector3d reference;
    bool made = false;
  };
  // Each thread has its own copy, so no lock is needed. The function returns a reference into it,
  // which the next call on this thread with other values overwrites.
  thread_local Kept kept;
  if (kept.made && identicalBits(kept.zdir, zdir) && identicalBits(kept.angle, angle)) return kept.reference;
  kept.reference = vlt_GetArbitraryXAxis(zdir);
  // Taken from the axis before the turn; while it is false the comparison above cannot succeed and
  // the axis is asked for again.
  kept.made = !kept.reference.isZeroLength();
  kept.reference.rotateBy(angle, zdir);
  kept.zdir = zdir;
  kept.angle = angle;
  return kept.reference;
}

// Hands out the pointer by reference so that the caller can fill it in; it is null until the first
// match by name.
const AcRxClass*& recognisedViewportDrawClass() {
  static const AcRxClass* cls = nullptr;
  return cls;
}

}  // namespace

namespace {

// Runs fn on the viewport of `id` opened for read; false when it is none.
template <typename Fn>
bool withViewport(AcDbObjectId id, Fn fn, bool* opened = nullptr) {
  // The try also covers fn, so an exception in the callback ends in false with whatever fn had
  // written by then still in place. Callers therefore set their defaults first or reset them
  // afterwards.
  try {
    VLT_DOZTransactionManager manager(vlt::draw::workingDatabase());
    AcDbObject* obj = nullptr;
    VLT_ASSERT_STATUS(manager.getObject(obj, id, AcDb::kForRead));
    if (opened != nullptr) *opened = obj != nullptr;
    if (const AcDbViewport* vp = AcDbViewport::cast(obj)) {
      fn(*vp);
      return true;
    }
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace

// Builds two simpler matrices, paper to display and display to world, and inverts both. A world
// point then goes to display coordinates, through the perspective if there is one, and on to
// paper.
void modelspace2paperspace(const AcDbViewport* pViewport, AcGeMatrix3d& result) {
  const AcGeVector3d viewDir = pViewport->viewDirection();
  const AcGePoint2d c2 = pViewport->viewCenter();
  const AcGePoint3d viewCenter(c2.x, c2.y, 0.0);
  const AcGePoint3d target = pViewport->viewTarget();
  // Negated because the twist enters the display-to-world matrix, which is inverted at the end.
  const double twist = -pViewport->twistAngle();
  const AcGePoint3d center = pViewport->centerPoint();
  const double viewHeight = pViewport->viewHeight();
  const double height = pViewport->height();
  const double width = pViewport->width();
  const double lens = pViewport->lensLength();
  const bool perspective = pViewport->isPerspectiveOn();
  // Model units per paper unit: a view height of 50 in a viewport 10 high gives 5, so a point 1
  // beside the paper centre lies 5 from the display origin. The viewport's height must not be
  // zero.
  const double scale = viewHeight / height;

  AcGeVector3d z = viewDir.normal();
  AcGeVector3d x = AcGeVector3d::kZAxis.crossProduct(viewDir);
  AcGeVector3d y;
  // Looking straight along Z leaves no horizontal axis to derive, so fixed axes are used. From
  // below, X is reversed together with Z, which keeps the frame right-handed: -X cross Y is -Z.
  if (x.isZeroLength()) {
    if (z.z < 0.0) {
      x = -AcGeVector3d::kXAxis;
      y = AcGeVector3d::kYAxis;
      z = -AcGeVector3d::kZAxis;
    } else {
      x = AcGeVector3d::kXAxis;
      y = AcGeVector3d::kYAxis;
      z = AcGeVector3d::kZAxis;
    }
  } else {
    // x is horizontal here, and z and x are perpendicular unit vectors, so y needs no normalizing.
    // A view direction of (0,-1,0) gives x = (1,0,0) and y = (0,0,1).
    x.normalize();
    y = z.crossProduct(x);
  }

  const AcGeMatrix3d paperToDisplay =
      AcGeMatrix3d::translation(AcGePoint3d::kOrigin - center) * AcGeMatrix3d::scaling(scale, center);
  AcGeMatrix3d coordSys;
  coordSys.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
  // Each further factor is multiplied on the left and so acts later: shift to the view centre,
  // turn into the view axes, move to the target, then twist about the view direction through the
  // target. Another order would twist about the wrong point.
  AcGeMatrix3d displayToWorld = AcGeMatrix3d::translation(viewCenter - AcGePoint3d::kOrigin);
  displayToWorld = coordSys * displayToWorld;
  displayToWorld = AcGeMatrix3d::translation(target - AcGePoint3d::kOrigin) * displayToWorld;
  displayToWorld = AcGeMatrix3d::rotation(twist, z, target) * displayToWorld;

  AcGeMatrix3d perspectiveMatrix;
  if (perspective) {
    const double aspect = width / height;
    // The height times the root is the view's diagonal: height 30 and aspect 4/3 give 50, and with
    // a lens length of 42 l is 50 too.
    const double l = viewHeight * lens * std::sqrt(1.0 + aspect * aspect) / 42.0;
    const double d = viewDir.length();
    // These entries leave the plane z = d - l unchanged, as w is 1 there. With d = 100 and l = 50,
    // a point at z = 0 gets w = 2 and is drawn at half size.
    perspectiveMatrix.entry[2][2] = (l - (d - l)) / l;
    perspectiveMatrix.entry[2][3] = (d - l) * (d - l) / l;
    perspectiveMatrix.entry[3][2] = -1.0 / l;
    perspectiveMatrix.entry[3][3] = d / l;
  }
  result = paperToDisplay.inverse() * perspectiveMatrix * displayToWorld.inverse();
}

// Both flags are cleared first and then set by one of two routes: the direction as seen on paper
// for a viewport draw with a valid id, or the direction against the setup's reading reference for
// the rest. A viewport number of 0 skips the transform and leaves mirror false.
void vlt_arrangeTextDir(const AcGeVector3d& normal, const AcGeVector3d& textDir, const AcGiCommonDraw* pDraw,
                        bool& mirror, bool& turn) {
  VLT_ASSERT(pDraw != NULL);
  VLT_ASSERT(!normal.isZeroLength());
  VLT_ASSERT(!textDir.isZeroLength());
  mirror = false;
  turn = false;
  const AcGiViewportDraw* vpd = dynamic_cast<const AcGiViewportDraw*>(pDraw);
  if (vpd != nullptr && vpd->viewportObjectId().isValid()) {
    AcGeVector3d direction = textDir;
    if (vpd->viewport().viewportId() != 0) {
      const AcDbObjectId viewportId = vpd->viewportObjectId();
      VLT_ASSERT(viewportId.isValid());
      bool found = false;
      found = withViewport(viewportId, [&](const AcDbViewport& viewport) {
        // Negative when the text's normal points away from the viewer: normal (0,0,1) seen from
        // (0,0,-1) gives -1 and mirrors.
        mirror = normal.dotProduct(viewport.viewDirection()) < 0.0;
        AcGeMatrix3d toPaper;
        modelspace2paperspace(&viewport, toPaper);
        direction = toPaper * textDir;
      });
      if (!found) {
        // This pointer is null whenever the branch runs, so the assertion's condition is false
        // each time the viewport could not be used.
        const void* pViewport = nullptr;
        VLT_ASSERT(pViewport != NULL);
        // The callback may have set mirror before it failed, so it is cleared again.
        mirror = false;
        return;
      }
    }
    turn = readsUpsideDown(AcGeVector3d::kXAxis.angleTo(direction, AcGeVector3d::kZAxis));
    return;
  }
  mirror = normal.dotProduct(AcGeVector3d::kZAxis) < 0.0;
  AcDbDatabase* db = vlt::draw::workingDatabase();
  const AcGeVector3d zdir = vlt::draw::setupZDir(db);
  const double angle = vlt::draw::setupAngle(db);
  const AcGeVector3d& reference = readingReference(zdir, angle);
  // The small addition carries an angle that rounding left just short of a full turn over to a
  // small positive one, so a text along the reference is not judged by the wrong end of the range.
  const double a = vlt_wmod(reference.angleTo(textDir, zdir) + 2.0 * GL_EPS);
  turn = readsUpsideDown(a);
}

// Measures the angle from a base direction plus an offset, takes off half a turn if it would read
// upside down, and then puts base and offset back. With base 30, offset 0 and angle 230 degrees, d
// is 200; if that is in the turning range, the result is 50.
double vlt_ang2(double angle, int referenceSwitch, const AcGiCommonDraw* pDraw) {
  AcDbDatabase* db = vlt::draw::workingDatabase();
  double r = 0.0;
  double offset = 0.0;
  if (db != nullptr) {
    const AcGeVector3d ucsX = db->ucsxdir();
    r = std::atan2(ucsX.y, ucsX.x);
  }
  const AcGiViewportDraw* vpd = dynamic_cast<const AcGiViewportDraw*>(pDraw);
  if (db != nullptr && db->tilemode()) {
    offset = vlt::draw::setupAngle(db);
    double n[3] = {0.0, 0.0, 1.0};
    vlt_get_nvec(n);
    const AcGeVector3d z = vlt::draw::setupZDir(db);
    // The setup angle counts only while the current normal agrees with the setup's z direction in
    // all three components.
    if (!(EQUAL(n[0], z.x, GL_EPS) && EQUAL(n[1], z.y, GL_EPS) && EQUAL(n[2], z.z, GL_EPS))) offset = 0.0;
  } else if (vpd != nullptr && vlt_IsAcGiViewportDrawImp(pDraw) && !vpd->viewportObjectId().isNull()) {
    // Cleared before the viewport is opened, so a failed open leaves neither the UCS angle nor an
    // offset behind.
    r = 0.0;
    offset = 0.0;
    withViewport(vpd->viewportObjectId(), [&](const AcDbViewport& viewport) {
      const AcGeVector3d x = vlt_GetArbitraryXAxis(viewport.viewDirection());
      r = std::atan2(x.y, x.x);
      offset = viewport.twistAngle();
    });
  }
  const double base = referenceSwitch != 0 ? r : 0.0;
  double d = vlt_wmod(angle - base + offset);
  if (readsUpsideDown(d)) d -= vlt::draw::kPi;
  // Not wrapped again: angle 350 with base 0 and offset 20 degrees gives d = 10 and, if d is not
  // turned, a result of -10.
  return base + d - offset;
}

double vlt_ang1(double angle) { return vlt_ang2(angle, 1, nullptr); }
double vlt_ang3(double angle, const AcGiCommonDraw* pDraw) { return vlt_ang2(angle, 1, pDraw); }

// Compares names until the first match and class pointers from then on. A null draw is never a
// match.
int vlt_IsAcGiViewportDrawImp(const AcGiCommonDraw* pDraw) {
  if (pDraw == nullptr) return 0;
  const AcRxClass* cls = pDraw->isA();
  const AcRxClass*& known = recognisedViewportDrawClass();
  if (known != nullptr) return cls == known ? 1 : 0;
  if (cls != nullptr && cls->name() != nullptr && std::wcscmp(cls->name(), L"AcGiViewportDrawImp") == 0) {
    known = cls;
    return 1;
  }
  return 0;
}

// Starts from the database's current scale and lets the viewport's own replace it. The result may
// be null; otherwise it is the caller's to delete.
AcDbAnnotationScale* vlt_getAnnoScale(AcGiCommonDraw* pDraw) {
  AcDbDatabase* db = nullptr;
  if (pDraw != nullptr && pDraw->context() != nullptr) db = pDraw->context()->database();
  AcDbAnnotationScale* scale = db != nullptr ? db->cannoscale() : nullptr;
  const AcGiViewportDraw* vpd = dynamic_cast<const AcGiViewportDraw*>(pDraw);
  if (vpd != nullptr && !vpd->viewportObjectId().isNull()) {
    withViewport(vpd->viewportObjectId(), [&](const AcDbViewport& viewport) {
      if (AcDbAnnotationScale* own = viewport.annotationScale()) {
        // The database's scale is an object held by this function, so it must be freed before its
        // pointer is overwritten; deleting null does nothing.
        delete scale;
        scale = own;
      }
    });
  }
  return scale;
}

// Ownership of the collected scales passes to the caller. Missing managers, collections or
// iterators give an empty result, and a context that cannot be fetched is skipped.
std::deque<AcDbAnnotationScale*> vlt_getAllAnnoScalesUnsorted(AcDbDatabase* db) {
  std::deque<AcDbAnnotationScale*> scales;
  if (db == nullptr) return scales;
  AcDbObjectContextManager* manager = db->objectContextManager();
  if (manager == nullptr) return scales;
  AcDbObjectContextCollection* collection = manager->contextCollection(acdbAnnotationScaleCollectionName);
  if (collection == nullptr) return scales;
  AcDbObjectContextCollectionIterator* it = collection->newIterator();
  if (it == nullptr) return scales;
  for (it->start(); !it->done(); it->next()) {
    AcDbObjectContext* context = nullptr;
    if (it->getContext(context) != Acad::eOk || context == nullptr) continue;
    if (auto* scale = AcDbAnnotationScale::cast(context)) {
      scales.push_back(scale);
    } else {
      // Contexts of another kind are not handed on, so they are freed here.
      delete context;
    }
  }
  delete it;
  return scales;
}

// The set is ordered by pointer address, not by name or scale, and merges only identical pointers.
std::set<AcDbAnnotationScale*> vlt_getAllAnnoScales(AcDbDatabase* db) {
  const std::deque<AcDbAnnotationScale*> unsorted = vlt_getAllAnnoScalesUnsorted(db);
  return std::set<AcDbAnnotationScale*>(unsorted.begin(), unsorted.end());
}
