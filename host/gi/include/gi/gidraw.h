#pragma once
// The draw contexts handed to a drawable: AcGiCommonDraw with what both
// kinds share, AcGiWorldDraw (view-independent drawing) and
// AcGiViewportDraw (drawing for one viewport).
#include "db/dbid.h"
#include "ge/point3d.h"
#include "gi/gicontext.h"
#include "gi/gienums.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "gi/giviewport.h"
#include "rx/rxclass.h"

class AcGiCommonDraw : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiCommonDraw);

  // Why the drawable is drawn (values the host does not name pass through).
  virtual AcGiRegenType regenType() const = 0;
  // True when the display wants drawing to stop.
  virtual Adesk::Boolean regenAbort() const = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiGeometry* rawGeometry() const = 0;
  virtual Adesk::Boolean isDragging() const = 0;
  virtual AcGiContext* context() = 0;
  // The largest distance a tessellation of that kind may keep from the
  // true curve near the point.
  virtual double deviation(const AcGiDeviationType type, const AcGePoint3d& point) const = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;

  // The geometry as the common interface.
  AcGiGeometry& geometry() const { return *rawGeometry(); }
};

class AcGiWorldDraw : public AcGiCommonDraw {
 public:
  ACRX_DECLARE_MEMBERS(AcGiWorldDraw);
  virtual AcGiWorldGeometry& geometry() const = 0;
};

class AcGiViewportDraw : public AcGiCommonDraw {
 public:
  ACRX_DECLARE_MEMBERS(AcGiViewportDraw);
  virtual AcGiViewportGeometry& geometry() const = 0;
  virtual AcGiViewport& viewport() const = 0;
  // The viewport's number in the display's sequence.
  virtual Adesk::UInt32 sequenceNumber() const = 0;
  virtual Adesk::Boolean isValidId(const Adesk::ULongPtr acgiId) const = 0;
  // The layout viewport drawn into; null in model space.
  virtual AcDbObjectId viewportObjectId() const = 0;
};
