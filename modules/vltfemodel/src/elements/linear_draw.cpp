// What the line elements offer their subclasses' and the editor
// application's drawing: the element text (number, "QS"/"LC" and the
// section text) and the local axes at the mid point.
#include "vltdocument/usesystem.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/linear.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"

namespace {
// An index for Settings::getSize, not a size itself: the drawn length is whatever the settings in
// use hold under it.
constexpr unsigned kDrawRefSysSize = 6;
constexpr unsigned kDrawTextSize = 4;
}  // namespace

CString VLT_CPLFELinear::sectionText() const { return CString(); }

// The section text only decides whether anything is drawn. drawText ignores the string it is
// handed and writes the whole element text, number included.
void VLT_CPLFELinear::drawCrossSectionNumber(const vlt::settings::Settings& settings, vlt::AcadCommonDraw& draw,
                                             double offset) const {
  const CString section = sectionText();
  if (!section.IsEmpty()) drawText(settings, draw, section, offset);
}

// With the label LC and an empty section text, element 12 gives "12 LC " with a trailing blank,
// because the format keeps both separators.
CString VLT_CPLFELinear::elementText() const {
  CString text;
  text.Format(L"%u %s %s", static_cast<unsigned>(getNumber()), VLT_FE::vlt_plfeDbx_str(58001, L"LC").GetString(),
              sectionText().GetString());
  return text;
}

void VLT_CPLFELinear::drawText(const vlt::settings::Settings& settings, vlt::AcadCommonDraw& draw, const CString&,
                               double offset) const {
  // The size must be set before the text is drawn.
  draw.textSize(settings.getSize(kDrawTextSize));
  draw.text(getPointOnLine(0.5) + offset * getXAxis(), std::wstring(elementText().GetString()));
}

// The axes come from the local system, but its origin is then replaced by the mid point. When no
// system is found, size keeps the caller's value, so callers must initialise it; both callers
// below pass 1.0.
void VLT_CPLFELinear::getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z,
                                     double& size) const {
  getLocalCoordinateSystem(origin, x, y, z);
  origin = getPointOnLine(0.5);
  vlt::UseSystem system(this);
  if (system) size = system->visSettings().getSize(kDrawRefSysSize);
}

Acad::ErrorStatus VLT_CPLFELinear::drawLocalCoordinateSystem(AcGiWorldDraw* draw, double offset) const {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  double size = 1.0;
  getCSParameter(origin, x, y, z, size);
  vlt::AcadWorldDraw wrapper(*draw);
  vlt::drawCoordinateSystem(wrapper, origin + offset * x, x, y, z, size);
  return Acad::eOk;
}

void VLT_CPLFELinear::drawLocalCoordinateSystemText(AcGiViewportDraw* draw, double offset) const {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  double size = 1.0;
  getCSParameter(origin, x, y, z, size);
  vlt::AcadViewportDraw wrapper(*draw);
  vlt::drawCoordinateSystemText(wrapper, origin + offset * x, x, y, z, size, 0.2 * size);
}
