#pragma once
// The grid axis: one labelled line of a structural grid, a straight segment
// or a circular arc with its label written in a bubble at its start, at its
// end or at both. A custom curve of the host, so that the host's curve
// queries and snaps work on it. An axis stands alone in a drawing or is a
// member axis of an axis raster, which owns it and lends it several of its
// settings (normal, text style, linetype, symbol kind, the label switches).
//
// Sizes of the label (text height, bubble) are millimetres on paper; the
// display turns them into drawing units with the millimetre scale of the
// draw (getmmScale).
#include "core/acad_status.h"
#include "db/dbcurve.h"
#include "db/dbid.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"
#include "vltbase/docdata.h"

#include <cstddef>
#include <memory>

class AcDbMText;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CAxisRaster;
class VLT_CAxisRightClick;
namespace vlt::kit {
template <class T>
class Record;
}

// The per-drawing switches of the display (both off in a new drawing; not
// filed). Clipping: axes drawn in layout viewports are cut at the viewport
// border so that their bubbles stay inside. Adjusting: the millimetre scale
// in viewports follows the screen resolution. They act on the working drawing.
void vlt_setAxisVpClip(bool on);
bool vlt_getAxisVpClip();
void vlt_setAxisVpAdjust(bool on);
bool vlt_getAxisVpAdjust();

class VLT_CAxis : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAxis);

  enum AxisType : Adesk::Int32 { kLine = 0, kArc = 1 };

  // The record's format version and the word that ends its binary form.
  static constexpr Adesk::UInt16 kCurrentVersion = 102;
  static constexpr Adesk::UInt32 kEndMarker = 0x123ABC12;

  // A straight axis from start to end.
  explicit VLT_CAxis(const AcGePoint3d& start = AcGePoint3d(0.0, 0.0, 0.0),
                     const AcGePoint3d& end = AcGePoint3d(1.0, 0.0, 0.0));
  // An arc axis about `center`, angles counter-clockwise about `normal` from
  // the arbitrary x axis of the normal.
  VLT_CAxis(const AcGePoint3d& center, double radius, double startAng, double endAng, const AcGeVector3d& normal);
  ~VLT_CAxis() override;
  VLT_CAxis(const VLT_CAxis&) = delete;
  VLT_CAxis& operator=(const VLT_CAxis&) = delete;

  // ---- Data (member axes take the marked settings from their raster) ----
  AxisType axisType() const { return m_axisType; }
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
  AcGePoint3d centerPoint() const;
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
  double radius() const;
  Acad::ErrorStatus setRadius(double radius);
  double startAng() const;
  Acad::ErrorStatus setStartAng(double angle);
  double endAng() const;
  Acad::ErrorStatus setEndAng(double angle);

  // Raster's: normal, text style, linetype, symbol kind, "Direction 0°",
  // "Minimum size of symbol", the turned-label flag, the caption switches.
  AcGeVector3d normal() const;
  // A normal pointing straight down is stored pointing up.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double dTHmm() const { return m_dTHmm; }
  Acad::ErrorStatus setDTHmm(double height);
  const CString& posNumber() const;
  Acad::ErrorStatus setPosNumber(const CString& label);
  const AcDbObjectId& textStyleId() const;
  Acad::ErrorStatus setTextStyleId(const AcDbObjectId& id);
  Adesk::UInt16 textColorIndex() const;
  Acad::ErrorStatus setTextColorIndex(Adesk::UInt16 color);
  // The linetype's name in a new buffer the caller frees.
  ACHAR* linetype() const;
  AcDbObjectId linetypeId() const;
  Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true) override;
  int bCircleSize() const;
  Acad::ErrorStatus setbCircleSize(int on);
  Adesk::UInt16 symbolType() const;
  Acad::ErrorStatus setSymbolType(int type);
  int angleZero() const;
  Acad::ErrorStatus setAngleZero(int on);
  int captionStart() const;
  int captionEnd() const;
  Acad::ErrorStatus setCaptionStart(int on);
  Acad::ErrorStatus setCaptionEnd(int on);
  int bExplTurnText() const;
  Acad::ErrorStatus setbExplTurnText(int turned);
  // The reserved byte carried through every record.
  char reservedByte() const;

  const VLT_CAxisRaster* getAxisRaster() const { return m_pAxisRaster; }
  void setAxisRaster(VLT_CAxisRaster* raster) { m_pAxisRaster = raster; }
  // 1 for an axis of its raster's along family.
  int isAlong() const;
  // The drawing the axis lives in: its raster's for a member axis, the
  // working drawing for an axis in none.
  AcDbDatabase* axisDatabase() const;

  // ---- The last label per drawing (for the editor application) ----
  // Index 0 starts at "A", 1 at "1"; another index is reported and stands
  // for 0. They act on the working drawing.
  static const CString& lastLabel(int i);
  static CString& lastLabelNc(int i);
  static void setLastLabel(int i, const CString& label);
  static VLT_CDocData<CString> ms_LastLabel[2];
  // The editor application's extension; null while none is loaded.
  static VLT_CAxisRightClick* ms_protExt;

  // ---- Filing ----
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  static void describe(vlt::kit::Record<VLT_CAxis>& record);

  // ---- Display ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* wd, AcDb::SaveType st) override;
  virtual Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;
  virtual void commonDraw(AcGiCommonDraw* draw);

  // Drawing units per millimetre of paper in this draw (the int is not used).
  double getmmScale(AcGiCommonDraw* draw, int) const;
  // The bubble radius measured with a text style instead of a text object.
  double getCircleRadius(double mmScale) const;
  AcGePoint3d symbCenterPt(const AcGeLineSeg3d& seg, double r, int atStart) const;
  AcGePoint3d symbCenterPt(const AcGeCircArc3d& arc, double r, int atStart) const;
  void getTextVectors(AcGeVector3d& a, AcGeVector3d& b) const;
  void getTextVectors(AcGeCircArc3d& arc, AcGeVector3d& aStart, AcGeVector3d& bStart, AcGeVector3d& aEnd,
                      AcGeVector3d& bEnd) const;
  void getTextAngleZeroVectors(const AcGiViewportDraw* draw, AcGeVector3d& a, AcGeVector3d& b,
                               int& viewportFound) const;
  void vlt_turnText(AcGePoint3d& at, AcGePoint3d& probe, AcGeVector3d& normal, AcGeVector3d& dir, AcGeVector3d& a,
                    AcGeVector3d& b, const AcGePoint2d&, const int&, const AcGiCommonDraw* draw);
  // Start, end and middle point of an arc axis; nothing for a straight one.
  void calcArcPoints(AcGePoint3d& start, AcGePoint3d& end, AcGePoint3d& middle) const;
  double vlt_lengthAxis(const AcGePoint3d& p, const AcGePoint3d& q, const int& useP, const int& useQ) const;
  int vlt_interceptPoints(const AcGePoint2d& pick, const AcGePoint3d& from, AcGePoint3d& to, const AcGePoint3d& c,
                          const AcGePoint3d& d, AcGePoint3d& hit, const AcGeMatrix3d& m,
                          AcArray<AcGePoint3d>& points) const;
  void vlt_newStartPoint(const AcArray<AcGePoint3d>& points, AcGePoint3d& start, int& found) const;

  // ---- Viewport clipping (the display shortens the axis for one viewport) ----
  void cutAxisLineWithViewPort(const AcGiViewportDraw* draw, const AcGePoint2d& ll, const AcGePoint2d& ur,
                               const AcGeMatrix3d& worldToEye, const AcGeLineSeg3d* const border, double r,
                               AcGeLineSeg3d& seg) const;
  void cutAxisArcWithViewPort(const AcGiViewportDraw* draw, const AcGePoint2d& ll, const AcGePoint2d& ur,
                              const AcGeMatrix3d& worldToEye, const AcGeLineSeg3d* const border, double r,
                              AcGeCircArc3d& arc) const;

  // ---- Curve interface ----
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;
  VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, closest, offsets, splits, extend);
  // The tangent at a point only; at a parameter the host's answer.
  using AcDbCurve::getFirstDeriv;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  // ---- Editing ----
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // One grip of the table moved by the offset: 0, or 3 when an arc would
  // not go through its points.
  Acad::ErrorStatus movePointAt(int index, const AcDbIntArray& indices, const AcGeVector3d& offset);
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The label settings and entity properties of this axis onto `dest`.
  Acad::ErrorStatus copyProps(VLT_CAxis& dest) const;

  // ---- Explosion and listing ----
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  void subList() const override;

 protected:
  // Arrays of axes cannot be allocated.
  void* operator new[](std::size_t) noexcept { return nullptr; }
  void operator delete[](void*) noexcept {}

  // The geometry of the axis: its segment, or its arc about `normal`.
  AcGeLineSeg3d lineGeometry() const;
  AcGeCircArc3d arcGeometry(const AcGeVector3d& normal) const;
  // Start and end point: a straight axis's own, an arc's computed ones.
  void getEnds(AcGePoint3d& start, AcGePoint3d& end) const;
  bool isRasterObject() const;
  // The raster at the top of the chain of raster pointers (this axis when
  // it has none).
  const VLT_CAxis& topOfChain() const;

 private:
  friend class VLT_CAxisRaster;

  // A member axis about to be read into `raster`: it takes the raster's
  // text style, which the read replaces, instead of looking up the
  // drawing's.
  explicit VLT_CAxis(VLT_CAxisRaster& raster);

  void drawAxis(AcGiCommonDraw* draw);
  // Turns one caption (vlt_turnText); `remember` keeps the turn for the
  // explosion (the start caption's).
  void turnCaption(bool remember, AcGeVector3d& normal, AcGeVector3d& dir, AcGeVector3d& a, AcGeVector3d& b,
                   const AcGiCommonDraw* draw);
  // The "CONTINUOUS" linetype of the axis's drawing.
  AcDbObjectId continuousLinetype() const;
  void moveArcPoint(int index, const AcGeVector3d& offset, Acad::ErrorStatus& status);
  void explodeCaptions(AcDbVoidPtrArray& entitySet, double mm) const;

  AxisType m_axisType = kLine;
  AcGePoint3d m_startPoint;
  AcGePoint3d m_endPoint;
  double m_dRadius = 0.0;
  double m_dStartAng = 0.0;
  double m_dEndAng = 0.0;
  AcGePoint3d m_centerPoint;
  CString m_strPosNumber;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  double m_dTHmm = 5.0;
  AcDbObjectId m_textStyleId;
  Adesk::UInt16 m_textColorIndex = 256;
  Adesk::UInt16 m_symbolType = 1;
  Adesk::Int32 m_bAngleZero = 0;
  Adesk::Int32 m_bCircleSize = 0;
  Adesk::Int32 m_bCaptionStart = 1;
  Adesk::Int32 m_bCaptionEnd = 0;
  VLT_CAxisRaster* m_pAxisRaster = nullptr;
  // The reserved byte and the one-byte chunk it is filed through.
  VLT_CBinaryChunk<char> m_binReserved;
  Adesk::Int32 m_bExplTurnText = 0;
  // The drawing's "CONTINUOUS" linetype, kept from its last lookup.
  mutable AcDbObjectId m_continuousLinetypeId;
};
