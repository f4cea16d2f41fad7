/*
 * Declares the abstract interface through which calls on a bar-mark grid reach code outside the
 * grid class. The static pointer in VLT_CBMGrid holds one extension for all grids, so each call
 * names its grid as the first argument.
 */
#pragma once
// The protocol extension the editor application registers for bar-mark
// grids (VLT_CBMGrid::setProtExt): the grids' editing goes to it.
#include "core/acad_status.h"
#include "db/dbenums.h"
#include "db/dbid.h"
#include "db/dbgrip.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "db/dbidar.h"

class AcDbObject;
// Only declared, because bmgrid.h includes this header and including it back would be circular.
class VLT_CBMGrid;

class VLT_CBMGrid2ARX {
 public:
  virtual ~VLT_CBMGrid2ARX() = default;
  virtual Acad::ErrorStatus decomposeGridForSave(VLT_CBMGrid* grid, AcDb::AcDbDwgVersion version,
                                                 AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                                 Adesk::Boolean& exchangeXData) = 0;
  virtual Acad::ErrorStatus eraseGrid(VLT_CBMGrid* grid, Adesk::Boolean erasing) = 0;
  // Takes a mutable grid although VLT_CBMGrid::subExplode is const, so forwarding from there needs
  // a const cast.
  virtual Acad::ErrorStatus explodeGrid(VLT_CBMGrid* grid, AcDbVoidPtrArray& entitySet) = 0;
  virtual Acad::ErrorStatus transformGrid(VLT_CBMGrid* grid, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus getGridGripPoints(VLT_CBMGrid* grid, AcDbGripDataPtrArray& grips,
                                              double curViewUnitSize, int gripSize,
                                              const AcGeVector3d& curViewDir, int bitflags) = 0;
  // Takes integer indices, whereas VLT_CBMGrid::subMoveGripPointsAt receives application data
  // pointers.
  virtual Acad::ErrorStatus moveGridGripPoints(VLT_CBMGrid* grid, const AcDbIntArray& indices,
                                               const AcGeVector3d& offset, int bitflags) = 0;
  // A point of the drawn grid (its result is not used).
  virtual Acad::ErrorStatus gridPointDrawn(VLT_CBMGrid* grid, const AcGePoint3d& point) = 0;
};
