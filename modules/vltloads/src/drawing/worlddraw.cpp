// The world back-end of the older drawing interface: primitives into the
// world-draw context of an entity being drawn.
#include "core/textcodec.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "report.h"
#include "vltgeometry/drawhelpers.h"
#include "vltloads/vltczeichne.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool isValid(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

void reportInvalid(const AcGePoint3d& pt) {
  char text[96];
  std::snprintf(text, sizeof text, "%g, %g, %g", pt.x, pt.y, pt.z);
  VLT_REPORT("isValid(pt)").addValue(std::string(text), "pt").level(::vlt::smartassert::kDefaultLevel, "invalid 3d point");
}

AcGePoint3d widened(const VLT_Point3d& p) { return AcGePoint3d(p.x, p.y, p.z); }

AcGeVector3d vectorOf(const double (&v)[3]) { return AcGeVector3d(v[0], v[1], v[2]); }

}  // namespace

CVltZeichne::CVltZeichne(AcGiWorldDraw* worldDraw) : m_pWorldDraw(worldDraw) {}

// The number is mapped to the host's colour index. Lines, text and fills share this one trait, so
// the last setter called decides for all three.
void CVltZeichne::setLineColor(int color) {
  if (m_pWorldDraw == nullptr) return;
  m_pWorldDraw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(vlt_MapColorGlibAcad(color)));
}

// The qualified call stays with this class's own version even if a derived class overrides
// setLineColor.
void CVltZeichne::setTextColor(int color) { CVltZeichne::setLineColor(color); }

void CVltZeichne::setTextHeight(float height) { m_dTextHeight = height; }

void CVltZeichne::setFillareaColor(int color) { setLineColor(color); }

// Points with an infinite or NaN coordinate are reported and left out, and their neighbours are
// joined directly: A, bad, B draws A to B. Fewer than two remaining points draw nothing.
void CVltZeichne::Polyline(int n, VLT_Point3d* points) {
  if (m_pWorldDraw == nullptr || points == nullptr) return;
  std::vector<AcGePoint3d> valid;
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d pt = widened(points[i]);
    if (isValid(pt)) {
      valid.push_back(pt);
    } else {
      reportInvalid(pt);
    }
  }
  if (valid.size() > 1) {
    // The null normal and the marker -1 mean that neither is supplied.
    m_pWorldDraw->geometry().polyline(static_cast<Adesk::UInt32>(valid.size()), valid.data(), nullptr, -1);
  }
}

void CVltZeichne::Text(VLT_Point3d position, const char* text) {
  if (m_pWorldDraw == nullptr || text == nullptr) return;
  const std::wstring wide = vlt::host::ansiToWide(text);
  // 0.8 is the width factor and 0.0 the oblique angle.
  m_pWorldDraw->geometry().text(widened(position), vectorOf(m_vecTextNormal), vectorOf(m_vecTextDirection),
                                m_dTextHeight, 0.8, 0.0, wide.c_str());
}

void CVltZeichne::Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) {
  if (m_pWorldDraw == nullptr) return;
  AcGiSubEntityTraits& traits = m_pWorldDraw->subEntityTraits();
  traits.setFillType(kAcGiFillAlways);
  // These two reports do not end the call; the length check further down then gives 0, and no face
  // is drawn.
  if (vertexCount < 1) VLT_REPORT("n > 0").addValue(vertexCount, "n");
  if (faceListLength < 1) VLT_REPORT("numFace > 0").addValue(faceListLength, "numFace");
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < vertexCount && vertices != nullptr; ++i) {
    const AcGePoint3d pt = widened(vertices[i]);
    if (!isValid(pt)) {
      reportInvalid(pt);
      // One bad vertex gives up the whole shell, unlike in Polyline: the faces refer to vertices
      // by position, and leaving one out would shift all those after it.
      return;
    }
    points.push_back(pt);
  }
  // Faces from the first malformed one on are left out of both the shell and the outlines.
  const int length = validFaceListLength(vertexCount, faceListLength, faceList);
  if (length > 0) {
    const std::vector<Adesk::Int32> faces(faceList, faceList + length);
    m_pWorldDraw->geometry().shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                                   static_cast<Adesk::UInt32>(faces.size()), faces.data());
  }
  if (m_bShellEdges) {
    // The outlines get colour 1, and the former colour is put back so that later primitives keep
    // it. The saved value is already a host index, so it goes straight to the traits; setLineColor
    // would map it a second time.
    const Adesk::UInt16 saved = traits.color();
    setLineColor(1);
    outlineFaces(vertexCount, vertices, length, faceList);
    traits.setColor(saved);
  } else {
    // Without the edge flag the outlines take whatever colour is current.
    outlineFaces(vertexCount, vertices, length, faceList);
  }
}
