// The view classes: the view base, the bar-mark view and the laying views
// of set lists, sets of bars and single bars.
#include "classes/docsets.h"
#include "classes/kindofblock.h"
#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/interim.h"
#include "vltrebar/labels.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <stdexcept>


using vlt::rebar::openForRead;

int VLT_CViewObject::getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* points, int flag) const {
  if (const auto& service = vlt::rebar::interim::services().textBlockPoints) return service(*this, draw, points, flag);
  vlt::rebar::interim::reportMissing("text-block corners of views");
  return 0;
}

void VLT_CViewObject::getValues4TextBlock(AcGiCommonDraw* draw, const AcGiTextStyle& labelStyle, AcGeMatrix3d& MO,
                                          AcGeMatrix3d& MT, double& gap, AcGePoint2d& label, AcGePoint2d& cell,
                                          AcGeVector3d& dirObj, AcGeVector3d& dirTB, AcGeVector3d& normal,
                                          AcGePoint2d* reference) const {
  if (const auto& service = vlt::rebar::interim::services().textBlockValues) {
    service(*this, draw, labelStyle, MO, MT, gap, label, cell, dirObj, dirTB, normal, reference);
    return;
  }
  vlt::rebar::interim::reportMissing("text-block values of views");
  MO = AcGeMatrix3d::kIdentity;
  MT = AcGeMatrix3d::kIdentity;
  gap = 0.0;
  label = cell = AcGePoint2d(0, 0);
  dirObj = dirTB = AcGeVector3d(1, 0, 0);
  normal = AcDbPolyline::normal();
  if (reference != nullptr) *reference = AcGePoint2d(0, 0);
}

int VLT_CViewObject::drawBlock(AcGiCommonDraw* draw, AcDbPolyline& frame) {
  if (const auto& service = vlt::rebar::interim::services().drawTextBlock) return service(*this, draw, frame);
  vlt::rebar::interim::reportMissing("text blocks of views");
  return 1;
}
