// The axis label: each label's text beside its point and a leader with an
// arrow head from the point to the target, per viewport (the point's
// proxy graphics keep it).
#include "vltaxisplace/labels.h"

#include "vlt_assert/report.h"
#include "gi/gidraw.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bepoint.h"

namespace vlt {
namespace {

constexpr unsigned kLabelsHeight = 4;
constexpr double kArrowSize = 0.1;

}  // namespace

void Plugin_Label_RefToAxis::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) { drawLabels(vd, system); }

void Plugin_Label_RefToAxis::drawLabels(vlt::AcadCommonDraw& draw, vlt::System& system) {
  const boost::optional<bool> cme = system.properties().getValueNotThrow<bool>("cme_is_active");
  if (cme && *cme) return;
  assertReadEnabled();
  if (owner() == nullptr) VLT_REPORT("owner()");
  const auto* point = dynamic_cast<const vlt::be::VLT_BEPoint*>(owner());
  if (point == nullptr) {
    VLT_REPORT("elem");
    return;
  }
  const AcGeVector3d x = point->getLocalX();
  const AcGeVector3d z = point->getLocalZ();
  const AcGePoint3d position = point->getPosition();
  const double height = system.visSettings().getSize(kLabelsHeight);
  for (const auto& [index, label] : labels()) {
    draw.textAttachment(label.attachment);
    draw.textSize(height);
    draw.text(position + label.offset, label.text, x, z);
  }
  draw.line(position, m_target);
  AcGeVector3d direction = position - m_target;
  if (!direction.isZeroLength()) direction.normalize();
  drawArrowHead2D(draw, m_target, direction, kArrowSize * system.converter().fromAdb(1.0), false, true);
}

}  // namespace vlt
