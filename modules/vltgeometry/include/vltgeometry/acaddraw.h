#pragma once
// The draw wrappers of the structural entities. An entity places one on the
// stack at the start of its world or viewport drawing; for that call it
// fixes the entity, the view frame (direction, up, right), the text
// defaults and the current colour, and it puts every drawing trait back as
// it found it when it goes. Beside its primitives (lines, texts, multiline
// texts, colours, linetypes, text styles) come free drawing functions:
// arrows, a box, a coordinate-system tripod and readable text.
//
// Drawing calls answer true when the host asked to stop drawing.
#include "db/dbmtext.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/drawhelpers.h"

#include <string>

class AcDbEntity;
class AcGsView;

namespace vlt {

class AcadCommonDraw {
 public:
  // Update flags of the multiline text.
  enum Pending : Adesk::UInt32 {
    kAll = 0x01,
    kTextHeight = 0x02,
    kTextStyle = 0x04,
    kColourIndex = 0x08,
    kTrueColour = 0x10,
    kAttachment = 0x20,
    kMTextColour = 0x40,
  };

  explicit AcadCommonDraw(AcGiCommonDraw& draw);
  AcadCommonDraw(AcGiCommonDraw& draw, AcDbEntity& entity);
  virtual ~AcadCommonDraw();
  AcadCommonDraw(const AcadCommonDraw&) = delete;
  AcadCommonDraw& operator=(const AcadCommonDraw&) = delete;

  AcGiGeometry& geometry() const { return *m_geometry; }
  // Asked from the draw on every call.
  AcGiSubEntityTraits& subEntityTraits() const { return m_draw->subEntityTraits(); }
  AcGiCommonDraw& commonDraw() const { return *m_draw; }
  // Null for a wrapper without entity.
  AcDbEntity* entity() const { return m_entity; }

  // A two-point polyline.
  bool line(const AcGePoint3d& from, const AcGePoint3d& to);
  // Single-line text facing the viewer (top left: starting at the point;
  // middle centre: centred on it), and in a given plane, placed by the
  // current attachment.
  bool text(const AcGePoint3d& position, const std::wstring& text);
  bool text(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
            const AcGeVector3d& normal);
  // The same with the text's extents (textExtents) already measured: the
  // style and size must not have changed since.
  bool text(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
            const AcGeVector3d& normal, const AcGePoint2d& extents);
  // Multiline text facing the viewer, and in a given plane.
  bool mtext(const AcGePoint3d& position, const std::wstring& text);
  bool mtext(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
             const AcGeVector3d& normal);
  // Width and height of the text in the current style.
  AcGePoint2d textExtents(const std::wstring& text);

  // The text style of that name (font "geniso.shx").
  void textStyle(const std::wstring& name);
  double textSize();
  void textSize(double size);
  void textAttachment(int attachment);
  int textAttachment() const { return textAttach_; }

  void color(unsigned short index);
  // A colour number of the older graphics layer (vlt_MapColorGlibAcad).
  void glibColor(int number);
  void color(const ColourRGBA& colour);
  void mtextColor(const AcCmColor& colour);
  // The linetype of that name (also under its other-language names); false
  // when the drawing has none of them.
  bool lineType(const std::wstring& name);
  void lineTypeScale(double scale);

  // The view, asked of the draw when first needed.
  const AcGeVector3d& viewDir() const {
    knowView();
    return viewDir_;
  }
  const AcGeVector3d& viewUp() const {
    knowView();
    return viewUp_;
  }
  const AcGeVector3d& viewRight() const {
    knowView();
    return viewRight_;
  }

  // The drawing the wrapper looks names up in: the entity's, else the
  // draw's, else the working one.
  AcDbDatabase* database() const;

 private:
  void knowView() const {
    if (!viewKnown_) initView();
  }
  void initView() const;
  void ensureTextStyle();
  void applyPendingMText();

  SaveEntityTraits m_savedTraits;
  AcDbEntity* m_entity = nullptr;
  AcGiGeometry* m_geometry = nullptr;
  AcGiCommonDraw* m_draw = nullptr;
  int textAttach_ = AcDbMText::kTopLeft;
  AcGiTextStyle textStyle_;
  double textSize_ = 0.2;
  AcDbObjectId textStyleId_;
  bool m_styleSet = false;  // a text style set on this wrapper
  AcDbObjectId lineTypeId_;
  AcDbMText mtext_;
  Adesk::UInt32 m_pending = kAll;
  unsigned short colorIndex_ = 0;
  ColourRGBA colorRGB_{1.0, 1.0, 1.0, 1.0};
  AcCmColor colorAcCm_;
  mutable AcGeVector3d viewDir_;
  mutable AcGeVector3d viewUp_;
  mutable AcGeVector3d viewRight_;
  mutable bool viewKnown_ = false;
};

class AcadWorldDraw : public AcadCommonDraw {
 public:
  explicit AcadWorldDraw(AcGiWorldDraw& draw);
  AcadWorldDraw(AcGiWorldDraw& draw, AcDbEntity& entity);
  ~AcadWorldDraw() override = default;
  AcGiWorldDraw& wd() const { return *m_wd; }

 private:
  AcGiWorldDraw* m_wd;
};

class AcadViewportDraw : public AcadCommonDraw {
 public:
  explicit AcadViewportDraw(AcGiViewportDraw& draw);
  AcadViewportDraw(AcGiViewportDraw& draw, AcDbEntity& entity);
  ~AcadViewportDraw() override = default;
  AcGiViewportDraw& vd() const { return *m_vd; }
  // The viewport's camera location.
  AcGePoint3d cameraLocation() const;

 private:
  AcGiViewportDraw* m_vd;
};

// An arrow from start along the unit direction, length long (shaft 3/4,
// head 1/4).
bool drawArrow(AcadCommonDraw& draw, const AcGePoint3d& start, const AcGeVector3d& direction, double length);
// A filled cone of eight facets from the base centre along the axis.
bool drawArrowHead(AcadCommonDraw& draw, const AcGePoint3d& base, const AcGeVector3d& axis,
                   const AcGeVector3d& width, double size);
// A head whose apex lies at the tip; the direction points away from the tip.
bool drawArrowHeadTo(AcadCommonDraw& draw, const AcGePoint3d& tip, const AcGeVector3d& direction, double size,
                     bool twoHeads);
// A flat head in the view plane (a cone when allowed and the direction
// points nearly at the viewer).
bool drawArrowHead2D(AcadCommonDraw& draw, const AcGePoint3d& tip, const AcGeVector3d& direction, double size,
                     bool twoHeads, bool allow3D);
bool drawAxisAlignedBox(AcadWorldDraw& draw, const AcGePoint3d& first, const AcGePoint3d& opposite);
bool drawCoordinateSystem(AcadCommonDraw& draw, const AcGePoint3d& origin, const AcGeVector3d& x,
                          const AcGeVector3d& y, const AcGeVector3d& z, double size);
bool drawCoordinateSystemText(AcadViewportDraw& draw, const AcGePoint3d& origin, const AcGeVector3d& x,
                              const AcGeVector3d& y, const AcGeVector3d& z, double size, double textHeight);
// The text beside the anchor, on the side opposite the direction, reading
// from left to right.
void drawOrientedReadableText(AcadViewportDraw& draw, const AcGePoint3d& anchor, const AcGeVector3d& direction,
                              const std::wstring& text);

// The host's graphics view of the viewport drawn into, or null.
AcGsView* getGsView(AcGiViewportDraw* draw);

}  // namespace vlt
