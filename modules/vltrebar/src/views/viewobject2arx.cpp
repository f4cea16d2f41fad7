// What the view extension answers where an implementation leaves an
// operation out.
#include "vltrebar/viewobject2arx.h"

#include "vltrebar/sobview.h"

Acad::ErrorStatus VLT_CViewObject2ARX::getPlaneSoBView(const VLT_CRcSoBView* view, AcGePlane& plane,
                                                       AcDb::Planarity& planarity) {
  if (view == nullptr) return Acad::eNullEntityPointer;
  return view->AcDbPolyline::getPlane(plane, planarity);
}
