// The support line's picture: the curve in colour 6 and the two values at
// its ends (drawn together, in one text style).
#include "report.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltloads/tendonsupportline.h"
#include "vltloads/utilities.h"
#include "vltmodulekit/guard.h"

#include "gi/gidraw.h"

namespace vlt {

// The answer kFalse is what makes the host go on to subViewportDraw for each viewport, where the
// values at the ends are drawn; kTrue would leave them out.
Adesk::Boolean VLT_TendonSupportLine::subWorldDraw(AcGiWorldDraw* wd) {
  return vlt::kit::shielded(Adesk::Boolean(Adesk::kFalse), [&]() -> Adesk::Boolean {
    VLT_ASSERT(wd);
    if (wd == nullptr || !m_curve) return Adesk::kFalse;
    wd->subEntityTraits().setColor(6);
    m_curve->setColorIndex(6);
    m_curve->worldDraw(wd);
    return Adesk::kFalse;
  });
}

void VLT_TendonSupportLine::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::kit::shieldedVoid([&] {
    vlt::UseSystem system(this);
    if (!system) VLT_REPORT("system");
    VLT_ASSERT(vd);
    if (vd == nullptr) return;
    if (m_curve) {
      vd->subEntityTraits().setColor(6);
      m_curve->setColorIndex(6);
      m_curve->viewportDraw(vd);
    }
    vd->subEntityTraits().setColor(6);
    AcGePoint3d start, end;
    if (getStartPoint(start) != Acad::eOk) VLT_REPORT("es == Acad::eOk");
    // A set extension takes over the annotation, and the return keeps the two values from being
    // written as well.
    if (ms_protocolExtension != nullptr) {
      ms_protocolExtension->drawAnnotation(this, vd);
      return;
    }
    if (!system) {
      VLT_REPORT("system");
      return;
    }
    // The stored values and the text height are both multiplied by this factor, so they keep their
    // proportion: were it 1000, a value of 0.1 would be passed on as 100 with a text height of
    // 150.
    const double s = system->converter().fromAdb(1.0);
    if (getEndPoint(end) != Acad::eOk) VLT_REPORT("es == Acad::eOk");
    const VltgText values[2] = {{vltg_valueText(getValue1() * s), start}, {vltg_valueText(getValue2() * s), end}};
    vltg_texts(vd, values, 0.15 * s, L"Standard", 6);
  });
}

}  // namespace vlt
