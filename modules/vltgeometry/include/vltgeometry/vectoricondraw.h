#pragma once
// Draws a small vector icon (of a grip) from a few primitives in an icon
// space whose unit square maps onto the drawing through the icon transform.
// The traits are saved when it is made and restored when it goes; a host
// request to stop drawing becomes ApplicationWantsControlException, so that
// icon code needs no result checks.
#include "db/dbgrip.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/drawhelpers.h"

#include <exception>
#include <string>

class AcGiImageBGRA32;

namespace vlt {

class VectorIconDraw {
 public:
  class ApplicationWantsControlException : public std::exception {};

  VectorIconDraw(AcGiGeometry& geometry, AcGiSubEntityTraits& traits, const AcGeMatrix3d& xform);
  ~VectorIconDraw() = default;
  VectorIconDraw(const VectorIconDraw&) = delete;
  VectorIconDraw& operator=(const VectorIconDraw&) = delete;

  AcGiGeometry& geometry() { return m_geometry; }
  void setXform(const AcGeMatrix3d& xform) { m_xform = xform; }

  void colourIndex(unsigned short index);
  // The true colour: components clamped to 0..1, times 255, truncated.
  void colour(const ColourRGBA& colour);
  void colourRGB(unsigned char red, unsigned char green, unsigned char blue);

  void line2d(const AcGePoint2d& from, const AcGePoint2d& to);
  void line2d(const AcGePoint2d& from, const AcGeVector2d& direction, double length);
  // A filled quadrilateral; with an outline colour, outlined in that true
  // colour as well.
  void quad2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3, const AcGePoint2d& p4,
              const ColourRGBA* outline = nullptr);
  // A polygon through the points, drawn under the icon transform.
  void polyline(unsigned count, const AcGePoint2d* points);
  void circle(const AcGePoint2d& centre, double radius);
  // The text in the icon box at (0.1, 0.1), 0.8 high.
  void text2d(const std::wstring& text);
  // The image with its lower left corner at position, size wide and high
  // (the host's answer is not looked at).
  void image(const AcGePoint2d& position, const AcGiImageBGRA32& image, double size);
  // The grip's background: the filled unit square in colour 8, outlined in
  // 3 (hover), 1 (hot) or 50 (any other state).
  void iconBackground(AcDbGripOperations::DrawType type);

 private:
  AcGePoint3d toDrawing(const AcGePoint2d& p) const;
  void stopWhen(Adesk::Boolean stop) const;

  AcGiGeometry& m_geometry;
  AcGeMatrix3d m_xform;
  SaveEntityTraits m_saved;
  AcGiSubEntityTraits* m_traits;
};

}  // namespace vlt
