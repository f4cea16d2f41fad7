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

namespace {

CString partText(const VLT_CViewObject& view, AcGiCommonDraw* draw, int part, int turn) {
  if (const auto& service = vlt::rebar::interim::services().partText) return service(view, draw, part, turn);
  vlt::rebar::interim::reportMissing("texts of text-block parts");
  return CString();
}

}  // namespace

CString VLT_CViewObject::getNrDiamStr(AcGiCommonDraw* draw, int turn) const { return partText(*this, draw, 1, turn); }
CString VLT_CViewObject::getStrDist(AcGiCommonDraw* draw) const { return partText(*this, draw, 2, 0); }
CString VLT_CViewObject::getStrText() const { return partText(*this, nullptr, 3, 0); }
CString VLT_CViewObject::getStrMult() const { return partText(*this, nullptr, 4, 0); }
