/*
 * Stands in for the extension that additions hand their editing to. Each operation reports success
 * without touching its arguments, so a test can get past calls that depend on the extension's
 * answer while no points, grips or geometry change through it.
 */
#pragma once
// The editor application's extension of additions as the additions' tests
// need it: every operation, erasing included, answers eOk.
#include "vltrebar/additions.h"

namespace vlt::rebar::testing {

struct EraseApp : VLT_CAddition2ARX {
  Acad::ErrorStatus audit(VLT_CAdditions*, AcDbAuditInfo*) override { return Acad::eOk; }
  // The replacement object, its id and the flag are left as passed in, so a caller has to
  // initialise them before the call.
  Acad::ErrorStatus decomposeForSave(VLT_CAdditions*, AcDb::AcDbDwgVersion, AcDbObject*&, AcDbObjectId&,
                                     Adesk::Boolean&) override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subErase(VLT_CAdditions*, Adesk::Boolean) override { return Acad::eOk; }
  Acad::ErrorStatus getStretchPoints(VLT_CAdditions*, AcGePoint3dArray&) override { return Acad::eOk; }
  Acad::ErrorStatus moveStretchPointsAt(VLT_CAdditions*, const AcDbIntArray&, const AcGeVector3d&) override {
    return Acad::eOk;
  }
  Acad::ErrorStatus transformBy(VLT_CAdditions*, const AcGeMatrix3d&) override { return Acad::eOk; }
  Acad::ErrorStatus getGripPoints(VLT_CAdditions*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CAdditions*, const AcDbIntArray&, const AcGeVector3d&, int) override {
    return Acad::eOk;
  }
};

}  // namespace vlt::rebar::testing
