/*
 * Turns geometry values into runs of doubles on a DWG filer and back. The outFields and inFields
 * overloads are chosen by the type of the value, and the class holds no data of its own, so
 * progress from one call to the next lives in the filer's position. Reads must therefore come in
 * the same order and with the same types as the writes.
 */
#pragma once
// Filing of geometry values through the DWG filer: each value as its
// doubles in a fixed order (see docs/geometry.md).
#include "core/acad_status.h"

// Naming the types is enough for the pointers and references below. Code that creates a value, or
// passes a pointer to a class derived from the filer, has to include the header that defines that
// type.
class AcDbDwgFiler;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale2d;
class AcGeScale3d;
class AcGeMatrix2d;
class AcGeMatrix3d;
class AcGePlane;
class AcGeLine2d;
class AcGeLine3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;
class AcGeInterval;
class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGePolyline2d;
class AcGePolyline3d;
class AcGeKnotVector;
class AcGeNurbCurve3d;
class AcGeNurbSurface;

class AcGeDwgIO {
 public:
  // A failed read leaves the value as the doubles read so far (zero for
  // the rest) and returns the filer's status; a null filer gives
  // eNullFilerPointer.
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint2d& value);
  // When the second of the two doubles fails to read, one coordinate holds the new number and the
  // other is zero, not its former value. Read into a local first if the old point has to survive a
  // failure.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePoint3d& value);
  // If (1, 2, 3) is written as a 3d point but read back as a 2d point, one double stays unread and
  // the next read takes it as its own first value.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePoint3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector2d& value);
  // Plain doubles carry no type, so reading a vector where a point of the same size was written
  // goes unnoticed.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeVector3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeVector3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeScale2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeScale2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeScale3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeScale3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeMatrix2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeMatrix2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeMatrix3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeMatrix3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePlane& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePlane& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLine2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLine2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLine3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLine3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLineSeg2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLineSeg2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeLineSeg3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeLineSeg3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeInterval& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeInterval& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeCircArc2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeCircArc2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeCircArc3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeCircArc3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePolyline2d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePolyline2d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGePolyline3d& value);
  // The number of points varies, so a polyline cannot be skipped by a constant number of doubles;
  // to step over one, read it into a scratch value.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGePolyline3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeKnotVector& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeKnotVector& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeNurbCurve3d& value);
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeNurbCurve3d& value);
  static Acad::ErrorStatus outFields(AcDbDwgFiler* filer, const AcGeNurbSurface& value);
  // A change to the order of doubles in either half of a pair has to be made in the other too, and
  // records already stored keep the old order.
  static Acad::ErrorStatus inFields(AcDbDwgFiler* filer, AcGeNurbSurface& value);
};
