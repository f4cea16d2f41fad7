// The section polygon's display: the outline (a region with the part's
// material in shaded displays), the vertex discs, the vertex labels and the
// edge texts beside their dashed lines, and the proxy graphics.
#include "vltsection/sectionpolygon.h"

#include "common/sectionpoint.h"
#include "common/shadedregion.h"
#include "common/status.h"
#include "core/textcodec.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/framecontext.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <string>

namespace {

// Switches of the visual settings: the discs at the vertices, the vertex
// labels with the edge texts.
constexpr unsigned kShowVertexDiscs = 202;
// With this switch off, marked vertices still get their label and edge text.
constexpr unsigned kShowVertexLabels = 203;
// The two element types that drawing tells apart, compared letter for letter with m_elemType; any
// other text is treated as neither.
constexpr const wchar_t* kDrawnOpening = L"Aussparung";
constexpr const wchar_t* kOutline = L"Umfahrung";

// Text made up of white space alone comes back empty, which lets drawLabels skip it; inner spaces
// stay.
std::wstring trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n\f\v");
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

// " (material)", the material as the signed number the labels show.
std::wstring materialSuffix(Adesk::UInt32 material) {
  // digits10 is 9 for a 32-bit int, so the buffer has 11 places: ten digits and a sign, just
  // enough for -2147483648. to_chars writes no terminator, hence the append by range.
  char digits[std::numeric_limits<int>::digits10 + 2];
  // The cast makes large unsigned values negative: 4294967295 is shown as " (-1)".
  const char* end = std::to_chars(std::begin(digits), std::end(digits), static_cast<int>(material)).ptr;
  std::wstring suffix = L" (";
  suffix.append(std::cbegin(digits), end);
  suffix += L')';
  return suffix;
}

}  // namespace

Adesk::Boolean VLT_CKsectionPolygon::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    // The region is tried only in a shaded regeneration; if that does not apply or drawing it
    // fails, the plain outline follows, so the polygon is not left without a shape.
    const bool drawn = vlt::ck::isShadedRegen(*wd) &&
                       vlt::ck::drawShadedRegion(*wd, *this, m_elemType == kDrawnOpening ? L"Global"
                                                                                    : L"Veltrane_StructuralArea");
    if (!drawn) VLT_SegmentedCurve::subWorldDraw(wd);

    std::shared_ptr<vlt::System> system = vlt::ck::point::sectionSystem(*this);
    // Without a system there are no settings for discs or labels; kTrue tells the host that no
    // viewport drawing is needed.
    if (!system) return Adesk::kTrue;
    const VLT_CKframeContext context(this);
    const bool discs = system->visSettings().isOn(kShowVertexDiscs);
    if (!discs && m_markedVertices.empty()) return Adesk::kFalse;

    // A scale of 100 gives discs of radius 5, and 10 for marked vertices.
    const double r = context.scale / 20;
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    const AcGiFillType fill = traits.fillType();
    // The discs need a solid fill; the fill type found before is put back after the loop so that
    // it does not leak into later graphics.
    traits.setFillType(kAcGiFillAlways);
    // The segment and vertex lists can differ in length, and the shorter one bounds the index into
    // both.
    const std::size_t count = std::min<std::size_t>(getSegmentCount(), m_vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
      AcGePoint3d p;
      vlt::ck::reportStatus(getSegmentAt(static_cast<unsigned>(i))->getStartPoint(p));
      // Marked vertices are drawn even with the disc switch off.
      if (m_markedVertices.count(static_cast<unsigned>(i)) != 0) {
        wd->geometry().circle(p, 2 * r, context.normal);
      } else if (discs) {
        wd->geometry().circle(p, r, context.normal);
      }
    }
    traits.setFillType(fill);
    return Adesk::kFalse;
  });
}

void VLT_CKsectionPolygon::subViewportDraw(AcGiViewportDraw* vd) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    std::shared_ptr<vlt::System> system = vlt::ck::point::sectionSystem(*this);
    if (!system) return;
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onViewportDraw(this, vd);
    VLT_DOZTransactionManager manager(database());
    vlt::AcadViewportDraw draw(*vd, *this);
    drawLabels(draw, *system);
  });
}

void VLT_CKsectionPolygon::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  if (mode == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    // Proxy graphics have no viewport pass, so the world drawing and the labels are both written
    // here, one after the other.
    subWorldDraw(mode);
    std::shared_ptr<vlt::System> system = vlt::ck::point::sectionSystem(*this);
    if (!system) return;
    VLT_DOZTransactionManager manager(database());
    vlt::AcadCommonDraw draw(*mode, *this);
    drawLabels(draw, *system);
  });
}

// Shared by the viewport drawing and the proxy graphics, which differ only in the draw object they
// pass. Label i stands at the start of segment i, and its edge text belongs to that segment.
void VLT_CKsectionPolygon::drawLabels(vlt::AcadCommonDraw& draw, const vlt::System& system) {
  const VLT_CKframeContext context(this);
  const bool labels = system.visSettings().isOn(kShowVertexLabels);
  if (!labels && m_markedVertices.empty()) return;

  // The side of the edge texts: outward of an outline, inward of an
  // opening, as the orientation about the section's normal says; another
  // kind keeps them on the side of the edge crossed with the normal, and
  // its orientation is never asked.
  const AcGeVector3d& n = context.normal;
  const bool outline = m_elemType == kOutline;
  const bool opening = !outline && m_elemType == kDrawnOpening;
  double sign = 0.0;  // 0 until an edge text needs it
  const auto side = [&] {
    // Since the result is -1 or 1, 0 can mark "not asked yet", and the orientation is worked out
    // at most once per call. Take the normal along +z and an edge along +x: the cross product
    // points to -y, which is outside a counterclockwise outline, so the sign stays 1; a clockwise
    // outline needs -1. Openings are the other way round.
    if (sign == 0.0) {
      const bool clockwise = (outline || opening) && isDefinedClockwise(n);
      sign = (outline && clockwise) || (opening && !clockwise) ? -1.0 : 1.0;
    }
    return sign;
  };
  const double t = context.scale * 0.25;
  draw.textSize(t);

  const std::wstring suffix = materialSuffix(m_sectionMaterial);
  std::wstring label;
  const std::size_t count = std::min<std::size_t>(getSegmentCount(), m_vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!labels && m_markedVertices.count(static_cast<unsigned>(i)) == 0) continue;
    const vlt::geom::VLT_GeomCurve* segment = getSegmentAt(static_cast<unsigned>(i));
    AcGePoint3d a;
    vlt::ck::reportStatus(segment->getStartPoint(a));
    const Vertex& vertex = m_vertices[i];
    label.assign(vertex.externalName.GetString()).append(suffix);
    draw.text(a, label);

    if (vertex.edgeText.empty()) continue;
    const std::wstring edgeText = trimmed(vlt::host::ansiToWide(vertex.edgeText));
    if (edgeText.empty()) continue;
    AcGePoint3d b;
    vlt::ck::reportStatus(segment->getEndPoint(b));
    // Only the end points count, so for an arc the dashed line and the text follow the chord.
    const double length = a.distanceTo(b);
    AcGeVector3d d = b - a;
    // An edge of length zero keeps a zero direction, which avoids a division by zero; both offsets
    // vanish and the text lands on the vertex.
    if (length > 0) d /= length;
    AcGeVector3d e = d.crossProduct(n);
    if (e.length() > 0) e.normalize();
    const double g = side();
    const AcGeVector3d o = e * (t * 0.25) * g;
    draw.lineType(L"STRICHLINIE");
    draw.line(a + o, b + o);
    // The line type is set back before the text, so the dashes do not carry over to what is drawn
    // next.
    draw.lineType(L"AUSGEZOGEN");
    draw.text(a + d * (length / 2) + e * (t * 0.35) * g, edgeText);
  }
}
