#pragma once
// The services of the bending-shape, bar-end, view and laying code that the
// bar marks call before that code is built. Each service has its final
// signature where the bar marks call it; until its own code takes its
// place, a call reports the missing service once through the smart
// assertion and answers a neutral value (0, nothing, empty). Tests put in
// their own answers through these slots.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

#include <functional>
#include <map>

class AcDbDatabase;
class AcDbPolyline;
class AcGeMatrix3d;
class AcGePolyline3d;
class AcGiCommonDraw;
class AcGePoint2d;
class AcGePoint3d;
class AcGiTextStyle;
class VLT_CBarEnd;
class VLT_CCPRMFrame;
class VLT_CLayingBase;
class VLT_CPolyAccessor;
class VLT_CRcBMView;
class VLT_CRcSLView;
class VLT_CRcSoBView;
class AcDbObjectId;
class VLT_CViewObject;

namespace vlt::rebar::interim {

struct Services {
  // The default text place and angle of a bar end on a polyline.
  std::function<void(bool start, const VLT_CPolyAccessor&, AcGePoint3d& point, double& angle)> barEndText;
  // The polyline of a side-capped bar-mark view, shortened at its caps.
  std::function<void(const VLT_CRcBMView&, AcDbPolyline& polyline)> cappedPolyline;
  // The view object's end marker of one end (cDrawEndMarker), its bending
  // symbols and a bar-mark view's E1-changed form (commonDrawE1Changed).
  std::function<int(VLT_CViewObject&, AcGiCommonDraw* draw, int end, const AcDbPolyline& polyline)> endMarker;
  std::function<void(VLT_CViewObject&, AcGiCommonDraw* draw)> bendingSymbols;
  std::function<int(VLT_CRcBMView&, AcGiCommonDraw* draw, AcDbPolyline& polyline)> e1Changed;
  // Told whenever the linear dimensions of a bending shape are drawn
  // (VLT_CExDimAdds::drawLinearDim), before they are; lets a caller follow
  // the order in which a view draws its parts.
  std::function<void(VLT_CNBEnums::ShapeForm)> linearDimsDrawn;
  // The id of the mesh style of that name in a drawing (null when absent).
  std::function<AcDbObjectId(const CString& name, AcDbDatabase* db)> meshStyleByName;
  // The corner points of a view's text block (at most six); their number.
  std::function<int(const VLT_CViewObject&, AcGiCommonDraw*, AcGePoint3d* points, int flag)> textBlockPoints;
  // The frame values of a view's text block for a label style: object and
  // text-block matrices, gap, label size, cell, directions, normal and the
  // reference size (when asked for).
  std::function<void(const VLT_CViewObject&, AcGiCommonDraw*, const AcGiTextStyle& labelStyle, AcGeMatrix3d& MO,
                     AcGeMatrix3d& MT, double& gap, AcGePoint2d& label, AcGePoint2d& cell, AcGeVector3d& dirObj,
                     AcGeVector3d& dirTB, AcGeVector3d& normal, AcGePoint2d* reference)>
      textBlockValues;
  // Draws a view's text block; `frame` receives the frame outline.
  std::function<int(VLT_CViewObject&, AcGiCommonDraw*, AcDbPolyline& frame)> drawTextBlock;
};

Services& services();

// Tells once per service that its code is not there.
void reportMissing(const char* service);

}  // namespace vlt::rebar::interim
