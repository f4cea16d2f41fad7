// The node's drawing (a circle with a cross, the support symbol, the number
// in the viewport), its radius and its listing.
#include "acad/commandline.h"
#include "db/dbunits.h"
#include "acad/resbuf.h"
#include "db/dbcolor.h"
#include "gi/gidraw.h"
#include "gi/gienums.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "node/layerreference.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/node.h"
#include "vltfemodel/supportsymbol.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/vltczeichne.h"
#include "vltmodulekit/guard.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr unsigned kNodeShowStructure = 0;
constexpr unsigned kShowSupports = 3;
constexpr unsigned kShowNodes = 21;
constexpr unsigned kShowNodeNumbers = 41;
constexpr unsigned kSupportColour = 1;
constexpr unsigned kNodeColour = 51;
constexpr unsigned kNodeTextHeight = 4;
constexpr unsigned kNodeSymbolSize = 5;

bool nodesShown(const vlt::settings::Settings& settings) {
  return !settings.isOff(kShowNodes) && settings.isOn(kNodeShowStructure);
}

VLT_Point3d nodePoint3(const AcGePoint3d& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}
VLT_Point3d nodePoint3(const AcGeVector3d& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// What a plan view shows of a support symbol, for the proxy graphics: its
// lines and the faces of its solids flattened onto the node's plane, the
// faces that do not stand edge-on filled and outlined (as a solid drawn
// from above shows, its outline and cross). Viewers that read each point's
// z otherwise (as a bulge, say) then draw it as the module does.
class PlanViewDraw : public CVltZeichne {
 public:
  PlanViewDraw(AcGiWorldDraw* draw, double z) : CVltZeichne(draw), m_draw(draw), m_z(static_cast<float>(z)) {}

  void Polyline(int n, VLT_Point3d* points) override {
    if (points == nullptr || n < 2) return;
    std::vector<VLT_Point3d> flat(points, points + n);
    for (VLT_Point3d& p : flat) p.z = m_z;
    m_draw->subEntityTraits().setFillType(kAcGiFillNever);
    CVltZeichne::Polyline(n, flat.data());
  }

  void Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) override {
    const int length = validFaceListLength(vertexCount, faceListLength, faceList);
    std::vector<std::vector<AcGePoint3d>> faces;
    for (int at = 0; at < length; at += std::abs(faceList[at]) + 1) {
      std::vector<AcGePoint3d> face;
      for (int j = 1; j <= std::abs(faceList[at]); ++j) {
        const VLT_Point3d& v = vertices[faceList[at + j]];
        face.emplace_back(v.x, v.y, m_z);
      }
      if (face.size() >= 3 && std::fabs(area(face)) > 1e-9) faces.push_back(std::move(face));  // else edge-on
    }
    // The faces filled, then their edges over them, as a shell is drawn.
    AcGiSubEntityTraits& traits = m_draw->subEntityTraits();
    const AcCmEntityColor caller = traits.trueColor();
    traits.setFillType(kAcGiFillAlways);
    for (const auto& face : faces) m_draw->geometry().polygon(static_cast<Adesk::UInt32>(face.size()), face.data());
    // The edges as CVltZeichne gives a shell's, in its colour 1.
    traits.setFillType(kAcGiFillNever);
    setLineColor(1);
    for (auto& face : faces) {
      face.push_back(face.front());
      m_draw->geometry().polyline(static_cast<Adesk::UInt32>(face.size()), face.data(), nullptr, -1);
    }
    traits.setTrueColor(caller);  // the caller's colour for what follows
  }

 private:
  static double area(const std::vector<AcGePoint3d>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const AcGePoint3d& a = ring[i];
      const AcGePoint3d& b = ring[(i + 1) % ring.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
  }

  AcGiWorldDraw* m_draw;
  float m_z;
};

// A system axis as a drawing direction.
AcGeVector3d drawingAxis(const vlt::Converter& converter, const AcGeVector3d& axis) {
  const AcGeVector3d v = converter.fromAdb(axis);
  return v.length() > 1e-12 ? v.normal() : v;
}

}  // namespace

double VLT_CPLNode::getNodeRadius() const {
  if (ms_pProtExt != nullptr) return ms_pProtExt->getNodeRadius(this);
  vlt::UseSystem system(this);
  if (!system) return 0.1;
  return 0.5 * system->converter().fromAdb(system->pointSize());
}

void VLT_CPLNode::drawSupport(AcGiWorldDraw* draw, vlt::UseSystem& system) const {
  tagLager lager;
  lager.kind = 0;
  lager.options = kSupportShadedSolids | kSupportCallerTraits;
  const SYSTEM type = system->get_type();
  if (static_cast<int>(type) == 1) lager.options |= kSupportPlaneSystem;
  if (static_cast<int>(type) == 3) lager.options |= kSupportPlateSystem;
  lager.mask = supportMask(m_lKnotFix);
  lager.position = nodePoint3(m_ptKnot);
  const vlt::Converter& converter = system->converter();
  const AcGeVector3d axes[3] = {drawingAxis(converter, AcGeVector3d::kXAxis),
                                drawingAxis(converter, AcGeVector3d::kYAxis),
                                drawingAxis(converter, AcGeVector3d::kZAxis)};
  for (int i = 0; i < 3; ++i) {
    lager.axes1[i] = nodePoint3(axes[i]);
    lager.axes2[i] = nodePoint3(axes[i]);
  }
  lager.gravityAxis = static_cast<int>(system->gravityDirection());
  lager.size = static_cast<float>(system->visSettings().getSize(kNodeSymbolSize));
  // The caller's own value: the layer's tail (the symbols never read it;
  // kept while the drawing runs).
  ACHAR* layerName = layer();
  const std::wstring tail = vlt::fe::layerReference(layerName);
  acutDelBuffer(layerName);
  lager.userRef = reinterpret_cast<std::intptr_t>(tail.c_str());
  lager.userValue = 1;
  // The proxy graphics show the symbol as seen from above, the module's own
  // drawing the solids.
  if (draw->regenType() == kAcGiSaveWorldDrawForProxy) {
    PlanViewDraw plan(draw, m_ptKnot.z);
    drawSupportSymbol(&lager, &plan);
    return;
  }
  CVltZeichne back(draw);
  drawSupportSymbol(&lager, &back);
}

Adesk::Boolean VLT_CPLNode::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) return Adesk::kTrue;
    const vlt::settings::Settings& settings = system->visSettings();
    if (!nodesShown(settings)) return Adesk::kTrue;
    vlt::AcadWorldDraw wrapper(*draw, *this);
    wrapper.color(settings.getColour(kNodeColour));
    const double radius = getNodeRadius();
    if (ms_pProtExt != nullptr) ms_pProtExt->worldDraw(this, draw);
    draw->geometry().circle(m_ptKnot, radius, AcGeVector3d::kZAxis);
    const double a = radius / std::sqrt(2.0);
    wrapper.line(AcGePoint3d(m_ptKnot.x - a, m_ptKnot.y - a, m_ptKnot.z),
                 AcGePoint3d(m_ptKnot.x + a, m_ptKnot.y + a, m_ptKnot.z));
    wrapper.line(AcGePoint3d(m_ptKnot.x - a, m_ptKnot.y + a, m_ptKnot.z),
                 AcGePoint3d(m_ptKnot.x + a, m_ptKnot.y - a, m_ptKnot.z));
    if (m_lKnotFix >= 0 && settings.isOn(kShowSupports)) {
      wrapper.color(settings.getColour(kSupportColour));
      drawSupport(draw, system);
    }
    return Adesk::kFalse;
  });
}

void VLT_CPLNode::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system) return;
    const vlt::settings::Settings& settings = system->visSettings();
    if (!nodesShown(settings) || !settings.isOn(kShowNodeNumbers)) return;
    vlt::AcadViewportDraw wrapper(*draw, *this);
    wrapper.textSize(settings.getSize(kNodeTextHeight));
    wrapper.color(settings.getColour(kNodeColour));
    wchar_t number[16];
    std::swprintf(number, 16, L"%d", static_cast<int>(const_cast<VLT_CPLNode*>(this)->numberField()));
    wrapper.text(m_ptKnot, number);
  });
}

void VLT_CPLNode::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  auto text = [](unsigned id) {
    CString s;
    s.LoadString(id);
    return s;
  };
  const int number = static_cast<int>(const_cast<VLT_CPLNode*>(this)->numberField());
  acutPrintf(L"%s %d\n", text(10753).GetString(), number);
  acutPrintf(L"%s %d\n", text(10754).GetString(), static_cast<int>(m_lKnotInr));
  acutPrintf(L"%s %d\n", text(10755).GetString(), static_cast<int>(m_lKnotFix));
  acutPrintf(L"%s %3f, %3f, %3f\n", text(10756).GetString(), m_ptKnot.x, m_ptKnot.y, m_ptKnot.z);
  const AcGePoint3d ucs = acdbWcs2Ucs(m_ptKnot, database());
  acutPrintf(L"%s %3f, %3f, %3f\n", text(10757).GetString(), ucs.x, ucs.y, ucs.z);
}
