// Registration of the graphics interface classes and the defaults of their
// optional members.
#include "gi/gi.h"

#include <mutex>

// Registers the runtime classes of the graphics interface and gives bodies to members that a
// drawable or a display may leave alone. The macros define the class members, registerClasses
// initialises each class and links the hierarchy, and a static initialiser runs it while the
// library loads. The defaults further down are neutral: setters drop what they get, getters answer
// zero, false or a null id. Two members do real work on top of virtual ones: polypoint goes
// through polyline, and viewDir is derived from the camera's location and target.
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiDrawable, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiSubEntityTraits, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiDrawableTraits, AcGiSubEntityTraits)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiGeometry, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiWorldGeometry, AcGiGeometry)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiViewportGeometry, AcGiGeometry)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiViewport, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiContext, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiCommonDraw, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiWorldDraw, AcGiCommonDraw)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiViewportDraw, AcGiCommonDraw)

namespace vlt::gi {

// The once flag lets the load-time initialiser and later callers share this body: the first call
// does the work, the others return when it is done. A new class needs its macro above as well as
// its rxInit line here.
void registerClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    AcGiDrawable::rxInit();
    AcGiSubEntityTraits::rxInit();
    AcGiDrawableTraits::rxInit();
    AcGiGeometry::rxInit();
    AcGiWorldGeometry::rxInit();
    AcGiViewportGeometry::rxInit();
    AcGiViewport::rxInit();
    AcGiContext::rxInit();
    AcGiCommonDraw::rxInit();
    AcGiWorldDraw::rxInit();
    AcGiViewportDraw::rxInit();
    // Has to stay last, since it links the classes registered so far to their parents.
    acrxBuildClassHierarchy();
  });
}

namespace {
// The classes are there as soon as the library is loaded.
const bool registered = (registerClasses(), true);
}  // namespace

}  // namespace vlt::gi

// AcGiDrawable defaults.
Adesk::UInt32 AcGiDrawable::subSetAttributes(AcGiDrawableTraits*) { return kDrawableNone; }
// By the ObjectARX convention true means the world draw was enough and no viewport draw is wanted.
// A class that draws per viewport must override this and return false.
Adesk::Boolean AcGiDrawable::subWorldDraw(AcGiWorldDraw*) { return true; }
void AcGiDrawable::subViewportDraw(AcGiViewportDraw*) {}
Adesk::Boolean AcGiDrawable::isPersistent() const { return false; }
AcDbObjectId AcGiDrawable::id() const { return AcDbObjectId(); }

// AcGiSubEntityTraits defaults for the properties a display may ignore.
void AcGiSubEntityTraits::setTransparency(const AcCmTransparency&) {}
// A display that honours one of these properties must override setter and getter together, or
// reading back still gives the default.
void AcGiSubEntityTraits::setMaterial(const AcDbObjectId) {}
AcDbObjectId AcGiSubEntityTraits::materialId() const { return AcDbObjectId(); }
void AcGiSubEntityTraits::setPlotStyleName(int, const AcDbObjectId&) {}
void AcGiSubEntityTraits::setVisualStyle(const AcDbObjectId) {}
AcDbObjectId AcGiSubEntityTraits::visualStyle() const { return AcDbObjectId(); }
void AcGiSubEntityTraits::setSectionable(bool) {}
bool AcGiSubEntityTraits::sectionable() const { return false; }
void AcGiSubEntityTraits::setDrawFlags(Adesk::UInt32) {}
Adesk::UInt32 AcGiSubEntityTraits::drawFlags() const { return 0; }
void AcGiSubEntityTraits::setShadowFlags(Adesk::UInt32) {}
Adesk::UInt32 AcGiSubEntityTraits::shadowFlags() const { return 0; }
void AcGiSubEntityTraits::setSelectionGeom(bool) {}
bool AcGiSubEntityTraits::selectionGeom() const { return false; }

// AcGiGeometry: points drawn as zero-length polylines.
Adesk::Boolean AcGiGeometry::polypoint(const Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                       const AcGeVector3d* normal,
                                       const Adesk::LongPtr* subEntMarkers) const {
  if (vertexList == nullptr) return false;
  for (Adesk::UInt32 i = 0; i < nbPoints; ++i) {
    const AcGePoint3d pair[2] = {vertexList[i], vertexList[i]};
    const Adesk::LongPtr marker = subEntMarkers ? subEntMarkers[i] : -1;
    // A true result from polyline stops the run and is handed up; the points after it are not
    // drawn.
    if (polyline(2, pair, normal, marker)) return true;
  }
  return false;
}

// Points from the target back to the camera, at unit length: a camera at (0, 0, 10) with its
// target at the origin gives (0, 0, 1). Where the two coincide there is nothing to normalise, so
// the Z axis is returned.
AcGeVector3d AcGiViewport::viewDir() const {
  AcGePoint3d location;
  AcGePoint3d target;
  getCameraLocation(location);
  getCameraTarget(target);
  const AcGeVector3d dir = location - target;
  return dir.isZeroLength() ? AcGeVector3d::kZAxis : dir.normal();
}

bool AcGiContext::isNesting() const { return false; }
