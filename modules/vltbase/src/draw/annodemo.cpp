// The annotative demonstration entity.
#include "vltbase/annodemo.h"

#include "db/dbannoscale.h"
#include "db/dbdatabase.h"
#include "db/dbobjptr.h"
#include "db/dbviewport.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "vltbase/vltbase.h"

#include <cmath>
#include <memory>

ACRX_DEFINE_MEMBERS_EX(vlt::acad::annotative::VLT_AnnoDemo, L"VLT_AnnoDemo", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::acad::annotative::VLT_AnnoDemo>, L"VLT_ANNODEMO",
                       vlt::base::kLoaderAppName)

namespace vlt::acad::annotative {

namespace {

const AcGeVector3d kNormal(0.0, 0.0, 1.0);

// The value of a scale when it is one to draw by (a copy handed out by the
// host, deleted here).
bool usableScale(AcDbAnnotationScale* handedOut, double& value) {
  const std::unique_ptr<AcDbAnnotationScale> scale(handedOut);
  double s = 0.0;
  if (scale == nullptr || scale->getScale(s) != Acad::eOk) return false;
  // A scale of no size (or no number) would give a circle without end.
  if (!std::isfinite(s) || s <= 0.0) return false;
  value = s;
  return true;
}

}  // namespace

double annotationScaleOf(AcGiViewportDraw* vd) {
  AcGiContext* context = vd != nullptr ? vd->context() : nullptr;
  if (context == nullptr) return 1.0;
  double s = 1.0;
  {
    AcDbObjectPointer<AcDbViewport> viewport(vd->viewportObjectId(), AcDb::kForRead);
    if (viewport.openStatus() == Acad::eOk && usableScale(viewport->annotationScale(), s)) return s;
  }
  AcDbDatabase* db = context->database();
  if (db != nullptr && usableScale(db->cannoscale(), s)) return s;
  return 1.0;
}

VLT_AnnoDemo::VLT_AnnoDemo() = default;
VLT_AnnoDemo::~VLT_AnnoDemo() = default;

const AcGePoint3d& VLT_AnnoDemo::position() const {
  assertReadEnabled();
  return m_position;
}

void VLT_AnnoDemo::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
}

std::set<int>& VLT_AnnoDemo::__scales() { return m_scales; }

Adesk::Boolean VLT_AnnoDemo::subWorldDraw(AcGiWorldDraw* wd) {
  wd->geometry().circle(m_position, 1.0, kNormal);
  return Adesk::kFalse;
}

void VLT_AnnoDemo::subViewportDraw(AcGiViewportDraw* vd) {
  vd->subEntityTraits().setColor(1);
  const double s = annotationScaleOf(vd);
  vd->geometry().circle(m_position, 1.0 / s, kNormal);
}

}  // namespace vlt::acad::annotative
