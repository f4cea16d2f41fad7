// The stress point's drawing: a red circle outside the section's drawing;
// in it (the analysis system "DIZID") a cross in a circle and, with switch
// 201, the label of the record's name and number. The proxy graphics hold
// the same.
#include <cstdio>
#include <cstring>

#include "common/sectionpoint.h"
#include "db/dbmain.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/framecontext.h"
#include "vltsection/stresspoint.h"

namespace {

// The switch of the visual settings that shows the stress points' labels.
constexpr unsigned kShowLabels = 201;
// The same place as kNumberOffset in stresspoint.cpp; the two must change together.
constexpr std::uint32_t kDrawnNumberOffset = 4;

// Gives the name alone for number 0, else both: the name A with number 12 becomes "A (12)". The
// record must hold at least 8 bytes; drawMarker checks its size before the call.
std::wstring label(const vlt::Blob& record) {
  const std::wstring name = vlt::ck::point::convertedName(record);
  std::int32_t number = 0;
  std::memcpy(&number, record.data() + kDrawnNumberOffset, sizeof number);
  if (number == 0) return name;
  wchar_t text[64] = {};
  std::swprintf(text, sizeof text / sizeof text[0], L"%ls (%d)", name.c_str(), number);
  return text;
}

}  // namespace

Adesk::Boolean VLT_CKstressPoint::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kTrue;
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    VLT_DOZTransactionManager manager(acdbCurDwg());
    // Inside the section's drawing kFalse passes the work on to subViewportDraw, which draws the
    // marker. Outside it the red circle is the whole picture, and kTrue ends the drawing there.
    if (vlt::ck::point::sectionSystem(*this)) return Adesk::kFalse;
    vlt::ck::point::drawRedCircle(*wd, *this, position());
    return Adesk::kTrue;
  });
}

void VLT_CKstressPoint::subViewportDraw(AcGiViewportDraw* vd) {
  vlt::ck::point::drawInSection(*this, vd, [&](vlt::AcadCommonDraw& draw, const vlt::System& system) {
    drawMarker(draw, system);
  });
}

void VLT_CKstressPoint::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  if (mode == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    // Proxy graphics get no viewport pass, so the choice between marker and red circle is made
    // here. The shared pointer keeps the system alive while drawMarker uses it.
    std::shared_ptr<vlt::System> system = vlt::ck::point::sectionSystem(*this);
    if (system) {
      vlt::AcadCommonDraw draw(*mode, *this);
      drawMarker(draw, *system);
    } else {
      VLT_DOZTransactionManager manager(acdbCurDwg());
      vlt::ck::point::drawRedCircle(*mode, *this, position());
    }
  });
}

// Sizes follow the frame's scale: at a scale of 2 the cross reaches 0.3 to each side, the circle
// has radius 0.3 and the text is 0.5 high, starting 0.3 above the point.
void VLT_CKstressPoint::drawMarker(vlt::AcadCommonDraw& draw, const vlt::System& system) const {
  VLT_DOZTransactionManager manager(database());
  const VLT_CKframeContext context(this);
  const double s = context.scale;
  const AcGePoint3d at = position();
  if (!m_markerSuppressed) {
    const AcGePoint3d alongX[2] = {at - AcGeVector3d(0.15 * s, 0, 0), at + AcGeVector3d(0.15 * s, 0, 0)};
    const AcGePoint3d alongY[2] = {at - AcGeVector3d(0, 0.15 * s, 0), at + AcGeVector3d(0, 0.15 * s, 0)};
    draw.geometry().worldLine(alongX);
    draw.geometry().worldLine(alongY);
    draw.geometry().circle(at, 0.15 * s, context.normal);
  }
  // Suppressing the marker hides the label too. An empty record is a normal case and just gives no
  // label.
  if (!system.visSettings().isOn(kShowLabels) || m_blob.empty() || m_markerSuppressed) return;
  VLT_ASSERT(m_blob.size() >= kRecordSize);
  // The assertion reports a short record; this test also keeps label from reading past its end.
  if (m_blob.size() < kRecordSize) return;
  draw.textSize(0.25 * s);
  draw.text(at + AcGeVector3d(0, 0.15 * s, 0), label(m_blob));
}
