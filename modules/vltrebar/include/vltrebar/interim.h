#pragma once
// The services of the bending-shape, bar-end, view and laying code that the
// bar marks call before that code is built. Each service has its final
// signature where the bar marks call it; until its own code takes its
// place, a call reports the missing service once through the smart
// assertion and answers a neutral value (0, nothing, empty). Tests put in
// their own answers through these slots.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

#include <functional>
#include <map>

class AcDbPolyline;
class AcGeMatrix3d;
class AcGePolyline3d;
class AcGiCommonDraw;
class AcGePoint2d;
class AcGiTextStyle;
class VLT_CBarEnd;
class VLT_CCPRMFrame;
class VLT_CLayingBase;
class VLT_CMeshRow;
class VLT_CRcBMView;
class VLT_CRcSLView;
class VLT_CRcSoBView;
class VLT_CViewObject;

namespace vlt::rebar::interim {

struct Services {
  // Every service has its code now; the slots went with it.
};

Services& services();

// Tells once per service that its code is not there.
void reportMissing(const char* service);

}  // namespace vlt::rebar::interim
