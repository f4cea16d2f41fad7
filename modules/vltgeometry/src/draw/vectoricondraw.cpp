/*
 * Draws flat icons from 2D icon coordinates, mapping them through one matrix into AutoCAD geometry
 * calls. Colours are set on the shared traits and so apply to the shapes that follow, until
 * another colour is set. When the host asks for a stop during a line, circle, text or polyline,
 * the method throws ApplicationWantsControlException, so a sequence of calls needs no checks in
 * between.
 */
#include "vltgeometry/vectoricondraw.h"

#include "gi/giimage.h"

#include <array>
#include <vector>

namespace vlt {

// Keeps a pointer to the caller's traits, which must therefore outlive this object.
VectorIconDraw::VectorIconDraw(AcGiGeometry& geometry, AcGiSubEntityTraits& traits, const AcGeMatrix3d& xform)
    : m_geometry(geometry), m_xform(xform), m_saved(traits), m_traits(&traits) {}

AcGePoint3d VectorIconDraw::toDrawing(const AcGePoint2d& p) const {
  AcGePoint3d q(p.x, p.y, 0.0);
  return q.transformBy(m_xform);
}

void VectorIconDraw::stopWhen(Adesk::Boolean stop) const {
  if (stop) throw ApplicationWantsControlException();
}

void VectorIconDraw::colourIndex(unsigned short index) { m_traits->setColor(index); }

void VectorIconDraw::colour(const ColourRGBA& c) { m_traits->setTrueColor(c.toEntityColor()); }

void VectorIconDraw::colourRGB(unsigned char red, unsigned char green, unsigned char blue) {
  colour(ColourRGBA(red / 255.0, green / 255.0, blue / 255.0, 1.0));
}

void VectorIconDraw::line2d(const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[2] = {toDrawing(from), toDrawing(to)};
  stopWhen(m_geometry.worldLine(points));
}

// The direction may have any length but zero; the length counts in icon units, before the matrix.
void VectorIconDraw::line2d(const AcGePoint2d& from, const AcGeVector2d& direction, double length) {
  line2d(from, from + direction.normal() * length);
}

void VectorIconDraw::quad2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                            const AcGePoint2d& p4, const ColourRGBA* outline) {
  const AcGiFillType fill = m_traits->fillType();
  m_traits->setFillType(kAcGiFillAlways);
  const std::array<AcGePoint3d, 4> corners{toDrawing(p1), toDrawing(p2), toDrawing(p3), toDrawing(p4)};
  if (m_geometry.polygon(4, corners.data())) {
    // The fill type is put back before the throw, as the line at the end of the method is then not
    // reached.
    m_traits->setFillType(fill);
    throw ApplicationWantsControlException();
  }
  if (outline != nullptr) {
    // The outline changes the true colour, so the current one is kept and restored for the shapes
    // that follow.
    const AcCmEntityColor trueColour = m_traits->trueColor();
    colour(*outline);
    m_traits->setFillType(kAcGiFillNever);
    m_geometry.polygon(4, corners.data());
    m_traits->setTrueColor(trueColour);
  }
  m_traits->setFillType(fill);
}

void VectorIconDraw::polyline(unsigned count, const AcGePoint2d* points) {
  std::vector<AcGePoint3d> flat;
  flat.reserve(count);
  for (unsigned i = 0; i < count; ++i) flat.emplace_back(points[i].x, points[i].y, 0.0);
  m_geometry.pushModelTransform(m_xform);
  const Adesk::Boolean stop = m_geometry.polygon(count, flat.data());
  // The pop must come before stopWhen, because a throw would otherwise leave the matrix on the
  // geometry's transform stack.
  m_geometry.popModelTransform();
  stopWhen(stop);
}

void VectorIconDraw::circle(const AcGePoint2d& centre, double radius) {
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  normal.transformBy(m_xform);
  // The matrix moves the centre, but a plain radius has to be scaled separately: 0.5 at a matrix
  // scale of 20 gives 10.
  stopWhen(m_geometry.circle(toDrawing(centre), radius * m_xform.scale(), normal));
}

void VectorIconDraw::text2d(const std::wstring& text) {
  AcGeVector3d normal = AcGeVector3d::kZAxis, direction = AcGeVector3d::kXAxis;
  normal.transformBy(m_xform);
  direction.transformBy(m_xform);
  // Starting at 0.1 with a height of 0.8, the text leaves an equal margin below and above in the
  // unit square.
  const double size = 0.8 * m_xform.scale();
  stopWhen(m_geometry.text(toDrawing(AcGePoint2d(0.1, 0.1)), normal, direction, size, size, 1.0, text.c_str()));
}

void VectorIconDraw::image(const AcGePoint2d& position, const AcGiImageBGRA32& picture, double size) {
  AcGeVector3d u = AcGeVector3d::kXAxis, v = AcGeVector3d::kYAxis;
  u.transformBy(m_xform);
  v.transformBy(m_xform);
  const double scale = size * m_xform.scale();
  // Normalising removes the scale that the matrix gave u and v, so that it counts once, through
  // the factor.
  m_geometry.image(picture, toDrawing(position), u.normal() * scale, v.normal() * scale,
                   AcGiGeometry::kTransparency8Bit);
}

void VectorIconDraw::iconBackground(AcDbGripOperations::DrawType type) {
  colourIndex(8);
  quad2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1));
  // Set after the square is filled, so that only the four edges show the state of the grip.
  colourIndex(type == AcDbGripOperations::kHoverGrip ? 3 : type == AcDbGripOperations::kHotGrip ? 1 : 50);
  line2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
  line2d(AcGePoint2d(1, 0), AcGePoint2d(1, 1));
  line2d(AcGePoint2d(1, 1), AcGePoint2d(0, 1));
  line2d(AcGePoint2d(0, 1), AcGePoint2d(0, 0));
}

}  // namespace vlt
