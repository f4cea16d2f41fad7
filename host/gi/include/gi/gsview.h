#pragma once
// The host's graphics view of a window: where its camera stands, what it
// looks at and which way is up. A command-line host has no windows of its
// own, so it keeps the views set for window ids (by whoever shows the
// drawing, or a test) and hands them out through a procedure of the main
// program under the platform's name, which modules look up with
// GetProcAddress on "acad.exe".
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGsView {
 public:
  enum Projection { kParallel = 0, kPerspective = 1 };

  AcGsView() = default;
  virtual ~AcGsView() = default;
  AcGsView(const AcGsView&) = default;
  AcGsView& operator=(const AcGsView&) = default;

  void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection = kParallel);
  AcGePoint3d position() const { return mPosition; }
  AcGePoint3d target() const { return mTarget; }
  AcGeVector3d upVector() const { return mUp; }
  double fieldWidth() const { return mFieldWidth; }
  double fieldHeight() const { return mFieldHeight; }
  bool isPerspective() const { return mProjection == kPerspective; }

 private:
  AcGePoint3d mPosition = AcGePoint3d(0.0, 0.0, 1.0);
  AcGePoint3d mTarget;
  AcGeVector3d mUp = AcGeVector3d::kYAxis;
  double mFieldWidth = 1.0;
  double mFieldHeight = 1.0;
  Projection mProjection = kParallel;
};

namespace vlt::gi {

// The view of a window (null removes it; the caller keeps the view alive
// while it is set) and the view set for a window (null when none).
void setGsView(int windowId, AcGsView* view);
AcGsView* gsView(int windowId);

// The name under which the main program offers a window's view (the
// platform's decorated name): a function AcGsView* (int windowId, bool
// createIfNone) that answers the view set for the window or null (the host
// never makes one, whatever createIfNone asks).
inline constexpr const char* kGsViewProcedureName = "?acgsgetGsView@@YAPAVAcGsView@@H_N@Z";

}  // namespace vlt::gi
