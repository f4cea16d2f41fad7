#pragma once
// Drawing through any draw context: the centre line of a lightweight
// polyline segment by segment (one selection marker per segment), the
// wipe-out colour behind texts, and polygons, circles, texts and polylines
// with optional background masks.
#include "db/dbcolor.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"

class AcDbDatabase;

// Segment i gets the marker firstMarker + i (none for -1). Always 1.
int vlt_wdPline(AcGiWorldDraw* wd, const AcDbPolyline& polyline, int firstMarker);
int vlt_vpdPline(AcGiViewportDraw* vpd, const AcDbPolyline& polyline, int firstMarker);

// The background a text is seen on; white for recording draws, plots and
// without a context.
AcCmColor getColorForWipeOut(const AcGiCommonDraw* draw, AcDbDatabase* database);

// Sets the traits of a draw context to a fill in the wipe-out colour for
// its scope.
class VLT_CWipeOutTraits {
 public:
  explicit VLT_CWipeOutTraits(AcGiCommonDraw* draw);
  ~VLT_CWipeOutTraits();
  VLT_CWipeOutTraits(const VLT_CWipeOutTraits&) = delete;
  VLT_CWipeOutTraits& operator=(const VLT_CWipeOutTraits&) = delete;

 private:
  AcGiSubEntityTraits& m_traits;
  AcGiFillType m_fillType;
  Adesk::UInt16 m_colorIndex;
  AcCmEntityColor m_trueColor;
};

int vlt_CommonDrawPolygon(AcGiCommonDraw* draw, unsigned long count, const AcGePoint3d* points, bool mask);
// A filled circle is drawn as a wide polyline while plotting.
int vlt_CommonDrawCircle(const AcGiCommonDraw* draw, const AcGePoint3d& center, double radius,
                         const AcGeVector3d& normal);
int vlt_CommonDrawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
                       const AcGeVector3d& direction, const wchar_t* text, long length, int raw,
                       const AcGiTextStyle& style, bool mask, double margin);
int vlt_CommonDrawPline(AcGiCommonDraw* draw, const AcDbPolyline& polyline, int firstMarker, bool mask,
                        double margin);
// The mask outline of a closed polyline, pushed `margin` outwards.
std::vector<AcGePoint3d> vlt_maskOutline(const AcDbPolyline& polyline, double margin);
