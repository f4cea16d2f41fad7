/*
 * Turns geometry values into group code and value items on a DXF filer and back. No overload takes
 * a group code: the type of the value settles it, and a read checks the codes it meets against
 * those it expects. The class holds no data, so the read position and any recorded error live in
 * the filer. Values filed one after another must be read in the same order.
 */
#pragma once
// Filing of geometry values through the DXF filer, with the group codes of
// docs/geometry.md (points 10, vectors 11, matrices as 40 groups, ...).
#include "core/acad_status.h"

// The filer is named but not defined here, so passing a MemoryDxfFiler pointer needs
// memorydxffiler.h, where the compiler can see that it derives from AcDbDxfFiler.
class AcDbDxfFiler;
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

// An object that needs its points under some other code, say 11 for a second point, has to call
// the filer's own writePoint3d, which takes the code as an argument.
class AcGeDxfIO {
 public:
  // Reading takes the next items in order; an item with another group code
  // is pushed back, the filer's error is set (eInvalidDxfCode) and the
  // value keeps what was read so far.
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGePoint2d& value);
  // The item that did not match is still there for the next readResBuf, but the filer lets an item
  // be pushed back only once, so the caller must not push it back again before reading it.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGePoint2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGePoint3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGePoint3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeVector2d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeVector2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeVector3d& value);
  // Points and vectors differ in code, so asking for a vector where a point stands meets a 10
  // instead of an 11 and fails, whereas the DWG form has no such check.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeVector3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeScale2d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeScale2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeScale3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeScale3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeMatrix2d& value);
  // Both matrix types use group 40, so the code alone does not tell a 2d matrix from a 3d one; the
  // reader has to know which was written.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeMatrix2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeMatrix3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeMatrix3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGePlane& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGePlane& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeLine2d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeLine2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeLine3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeLine3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeLineSeg2d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeLineSeg2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeLineSeg3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeLineSeg3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeInterval& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeInterval& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeCircArc2d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeCircArc2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeCircArc3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeCircArc3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGePolyline2d& value);
  // A failure partway can leave the polyline partly read, so use the value only when the status is
  // eOk.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGePolyline2d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGePolyline3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGePolyline3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeKnotVector& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeKnotVector& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeNurbCurve3d& value);
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeNurbCurve3d& value);
  static Acad::ErrorStatus outFields(AcDbDxfFiler* filer, const AcGeNurbSurface& value);
  // Other readers of the same record depend on the codes and their order, so a change here has to
  // be made in the writing overload as well.
  static Acad::ErrorStatus inFields(AcDbDxfFiler* filer, AcGeNurbSurface& value);
};
