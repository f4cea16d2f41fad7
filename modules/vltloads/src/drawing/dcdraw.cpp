// The device-context back-end of the older drawing interface: pens,
// brushes and polygons on a window's client area.
#include "core/textcodec.h"
#include "mfc/gdi.h"
#include "report.h"
#include "vltloads/vltczeichne.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The setter lets numbers up to 15 through, but those from 5 on share the magenta of the default.
COLORREF colourOf(int number) {
  switch (number) {
    case 0: return RGB(255, 255, 255);
    case 1: return RGB(0, 0, 0);
    case 2: return RGB(255, 0, 0);
    case 3: return RGB(0, 255, 0);
    case 4: return RGB(0, 0, 255);
    default: return RGB(255, 0, 255);
  }
}

// A coordinate truncated toward zero; one beyond the device's range stops
// at its end, one that is not a number at 0.
int logical(float value) {
  // Tested first because clamp would let a NaN through, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  // Doubles hold both int limits exactly; as a float the upper one would round up to 2147483648,
  // which no int can hold.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(static_cast<double>(value), lo, hi));
}

// The z coordinate is dropped, so the picture is a view along the z axis.
POINT logical(const VLT_Point3d& p) { return POINT{logical(p.x), logical(p.y)}; }

}  // namespace

CVltZeichneDC::CVltZeichneDC(CClientDC* dc) : m_pDC(dc) {}

void CVltZeichneDC::setLineColor(int color) {
  if (color < 0 || color > 15) {
    VLT_REPORT("color >= 0 && color <= 15").addValue(color, "color");
    // A refused number leaves the former colour in force.
    return;
  }
  m_iLineColor = color;
}

// A single point only moves the pen position and draws no line.
void CVltZeichneDC::Polyline(int n, VLT_Point3d* points) {
  if (m_pDC == nullptr || points == nullptr || n < 1) return;
  CPen pen(PS_SOLID, 1, colourOf(m_iLineColor));
  CPen* previous = m_pDC->SelectObject(&pen);
  const POINT first = logical(points[0]);
  m_pDC->MoveTo(first.x, first.y);
  for (int i = 1; i < n; ++i) {
    const POINT p = logical(points[i]);
    m_pDC->LineTo(p.x, p.y);
  }
  // The local pen must be out of the device context before it is destroyed at the end of the
  // function; the same holds for the brush in Fillarea.
  m_pDC->SelectObject(previous);
}

// The fill is blue whatever colour was set, and the border uses the pen that the context holds at
// the time.
void CVltZeichneDC::Fillarea(int n, VLT_Point3d* points) {
  if (m_pDC == nullptr || points == nullptr || n < 1) return;
  std::vector<POINT> corners;
  corners.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) corners.push_back(logical(points[i]));
  CBrush brush(RGB(0, 0, 255));
  CBrush* previous = m_pDC->SelectObject(&brush);
  m_pDC->Polygon(corners.data(), n);
  m_pDC->SelectObject(previous);
}

void CVltZeichneDC::Text(VLT_Point3d position, const char* text) {
  if (m_pDC == nullptr || text == nullptr) return;
  const POINT at = logical(position);
  // Added in 64 bits so that a position near the int limit cannot overflow: 2147483600 gives
  // 2147483647. The text is clipped to this box of 100 by 100 units.
  const auto far = [](LONG v) { return static_cast<LONG>(std::min<long long>(v + 100LL, std::numeric_limits<int>::max())); };
  CRect box(at.x, at.y, far(at.x), far(at.y));
  m_pDC->DrawText(CString(vlt::host::ansiToWide(text).c_str()), &box, 0);
}

// Fills first so that the edges stay visible on top. Both walks get the length already checked, so
// a bad entry is reported once and not again by each of them.
void CVltZeichneDC::Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) {
  const int length = validFaceListLength(vertexCount, faceListLength, faceList);
  fillFaces(vertexCount, vertices, length, faceList);
  outlineFaces(vertexCount, vertices, length, faceList);
}
