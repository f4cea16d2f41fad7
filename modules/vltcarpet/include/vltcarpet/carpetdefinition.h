#pragma once
// The carpet definition: where and how a carpet lies in its own plane. The
// definition line runs through the start point in the bars' direction, the
// roll direction points across the bars into the carpet; edges, belt
// positions and the arrow are relative positions along the bars (signed
// distances from the line through the start point in the roll direction).
// It holds the carpet's area, its belts and (owned) its name, places the
// roll arrow, roll symbol and name text, and converts between points and
// relative positions.
#include "db/dbid.h"
#include "db/dbentityenums.h"
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "mfc/cstring.h"
#include "vltcarpet/area.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/interconnect.h"
#include "vltcarpet/subentity.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class VLT_CROLMAT_CarpetDefinition : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_CarpetDefinition();
  // A new carpet's definition; it takes the name.
  VLT_CROLMAT_CarpetDefinition(const VLT_CROLMAT_Area& area, VLT_CROLMAT_CarpetName* name,
                               const AcGeVector2d& rollDirection);
  // Every member copied, the name cloned; no carpet until setCarpet.
  VLT_CROLMAT_CarpetDefinition(const VLT_CROLMAT_CarpetDefinition& other);
  VLT_CROLMAT_CarpetDefinition& operator=(const VLT_CROLMAT_CarpetDefinition&) = delete;
  ~VLT_CROLMAT_CarpetDefinition() override;

  // The definition, then its area, name and belts.
  void setCarpet(VLT_CROLMAT_Carpet* carpet) override;

  const VLT_CROLMAT_Area& getArea() const { return m_area; }
  VLT_CROLMAT_Area& getArea() { return m_area; }
  // A copy of `area`, owned by the definition's carpet.
  void setArea(const VLT_CROLMAT_Area& area);
  const VLT_CROLMAT_CarpetName* getCarpetName() const { return m_carpetName.get(); }
  VLT_CROLMAT_CarpetName* getCarpetName() { return m_carpetName.get(); }
  // Through the name; 0, empty and nothing while there is none.
  std::uint32_t carpetNumber() const;
  void setCarpetNumber(unsigned long number);
  CString elementName() const;
  // The module's non-plottable layer.
  static CString nonPlottableLayer() { return L"VLT_ROLMAT_NP"; }

  // Geometry.
  void definitionLine(AcGePoint2d& start, AcGeVector2d& direction) const {
    start = m_startPoint;
    direction = m_definitionDirection;
  }
  AcGeLine2d definitionLine() const { return AcGeLine2d(m_startPoint, m_definitionDirection); }
  AcGePoint2d startPoint() const { return m_startPoint; }
  AcGeVector2d rollDirection() const { return m_rollDirection; }
  AcGeVector2d definitionDirection() const { return m_definitionDirection; }
  void setRollDirection(const AcGeVector2d& direction) { m_rollDirection = direction; }
  double leftEdge() const { return m_leftEdge; }
  double rightEdge() const { return m_rightEdge; }
  double carpetLength() const { return m_carpetLength; }
  double carpetWidth() const;
  double leftOverlapLength() const { return m_leftOverlapLength; }
  void leftOverlapLength(double length) { m_leftOverlapLength = length; }
  double rightOverlapLength() const { return m_rightOverlapLength; }
  void rightOverlapLength(double length) { m_rightOverlapLength = length; }
  double visualBarOffset() const { return m_visualBarOffset; }
  void visualBarOffset(double offset) { m_visualBarOffset = offset; }
  // The visual bar offset times the roll direction.
  AcGeVector2d visualBarOffsetVector() const { return m_rollDirection * m_visualBarOffset; }
  const AcGeLineSeg2d& baseLine() const { return m_baseLine; }
  AcGePoint2d arrowPoint() const { return m_arrowPoint; }
  double rollSymbolPosition() const { return m_rollSymbolPosition; }
  AcGePoint2d textPosition() const { return m_textPosition; }
  bool textPositionSet() const { return m_textPositionSet; }
  AcDbObjectId rollSymbolBlockId() const { return m_rollSymbolBlockId; }
  AcDbObjectId definitionLinetypeId() const { return m_definitionLinetypeId; }

  // The signed distance from the line through the start point in the roll
  // direction, negative against the bars' direction.
  double pointToRelPos(const AcGePoint2d& point) const;
  AcGePoint2d relPosToPoint(double x) const { return m_startPoint + m_definitionDirection * x; }
  // Between the edges (either order) within the tolerance.
  bool relPosInCarpet(double x) const;
  // Between the edges and within the carpet length across the bars.
  bool isInsideCarpetRect(const AcGePoint2d& point) const;
  AcGePoint2d pointOnLeftEdge() const { return relPosToPoint(m_leftEdge); }
  AcGePoint2d pointOnRightEdge() const { return relPosToPoint(m_rightEdge); }
  // The middle line across the bars (true) or along them (false).
  AcGeLineSeg2d getCentralAxis(bool alongRoll) const;
  double relPosOfArrow() const { return pointToRelPos(m_arrowPoint); }

  // Parameters.
  void setDefinitionLine(const AcGePoint2d& start, const AcGeVector2d& direction);
  void setParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start, const AcGeVector2d& direction,
                     double left, double right);
  void updateParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start, const AcGeVector2d& direction,
                        double left, double right, bool keepBeltStart);
  // New edges; the belts keep their places in the carpet and are rebuilt.
  void setEdges(double left, double right);
  void setStartOfInterconnects(double start);
  double startOfInterconnects() const { return m_startOfInterconnects; }
  void calculateStartingEdge();
  // Turns the carpet end for end.
  void swapRollDirection();
  // Mends a mirror-inverted carpet after its matrix's x axis was negated.
  void mirrorXDirections();

  // Belts.
  void calculateInterconnects(const AcGeMatrix3d& matrix);
  // l + s, then in steps of the belt distance while below r (none for a
  // belt distance that is not positive).
  std::vector<double> positionOfInterconnects() const;
  std::vector<double> interconnectsLengths() const;
  int numberOfInterconnects() const { return static_cast<int>(m_interconnects.size()); }
  const std::vector<VLT_CROLMAT_Interconnect>& interconnects() const { return m_interconnects; }
  void setInterconnects(const std::vector<VLT_CROLMAT_Interconnect>& belts);
  // Whether at least two belts lie between the bar's ends (within GL_EPS).
  bool barConnected(const AcGePoint2d& a, const AcGePoint2d& b) const;
  // Whether an end of the bar lies strictly nearer to a belt than the
  // settings' minimal bar distance at a belt.
  bool barToNearToBelt(const AcGePoint2d& a, const AcGePoint2d& b) const;

  // Drawing (true: the host stopped it while dragging) and extents.
  bool drawBaseLine(AcGiViewportDraw* draw);
  bool drawArrow(AcGiViewportDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to);
  bool drawInterconnects(AcGiViewportDraw* draw, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                         double value);
  void baseLineGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix) const;
  void arrowGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix) const;

  // The plans: the base pass before the bars, the top pass after them (the
  // production, laying and check plans that are on, else the overview);
  // true: the host stopped the drawing while dragging.
  bool worldDraw(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                 const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale) override;
  bool worldDrawTop(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                    const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale);
  // The room the plans of `def` take, under the carpet's matrix.
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix, const VLT_CROLMAT_PaperSpaceDefinition::Def& def,
                      double viewportScale) const override;
  // Where the name text shows at the viewport scale: where it was placed,
  // else beside the arrow point.
  AcGePoint2d shownTextPosition(double viewportScale) const;

  // Grips: arrow, roll symbol, name text, then the area's.
  void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                     const AcGeMatrix3d& matrix, double scale, int& counter) const override;
  void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                        double scale, bool flag, int& counter) override;
  void list(const AcGeMatrix3d& matrix) const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  // The record inside the carpet's, with the carpet's version.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_CarpetDefinition>& f);

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) { ::operator delete(p); }

 private:
  struct NameStep;
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  CString getCarpetNameText() const;
  // The unit of the symbols and the height of the name text at the scale.
  double symbolUnit(double viewportScale) const;
  double nameTextHeight(double viewportScale) const;
  bool drawPlans(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                 const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale, bool top);
  bool worldDrawProductionPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                               const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale, bool top);
  bool worldDrawLayingPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                           const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale, bool top);
  bool worldDrawCheckPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                          const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale, bool top);
  bool worldDrawOverviewPlan(AcGiViewportDraw* draw, bool isDragging, double twistAngle,
                             const VLT_CROLMAT_PaperSpaceDefinition::Def& def, double viewportScale, bool top);
  // With `shown`: base line and roll arrow in the base pass, roll symbol
  // and name in the top pass, in the laying plan's traits.
  bool drawMarks(AcGiViewportDraw* draw, double twistAngle, double viewportScale, bool top, bool shown);
  // The symbols and texts; the framed text answers its frame's length.
  bool drawRollSymbol(AcGiViewportDraw* draw, const AcGePoint2d& base, double viewportScale);
  double drawTextAtPnt(AcGiViewportDraw* draw, double twistAngle, const AcGePoint2d& point, bool centred,
                       const AcGeVector2d& direction, double height, AcDbObjectId textStyle, AcDb::LineWeight lineWeight,
                       const CString& text, bool);
  bool drawText(AcGiViewportDraw* draw, double twistAngle, double viewportScale);
  bool drawStartOfCarpetSymbol(AcGiViewportDraw* draw, double twistAngle, double viewportScale);
  void rollSymbolGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix, double viewportScale) const;
  void textGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix, double viewportScale) const;
  void startOfCarpetSymbolGeomExt(AcDbExtents& extents, const AcGeMatrix3d& matrix, double viewportScale) const;
  AcGePoint2d getArrowBasePoint() const;
  AcGePoint2d rollSymbolPoint() const { return getArrowBasePoint() + m_rollDirection * m_rollSymbolPosition; }
  // Steps 2 to 4 of setting the parameters; the offset of the start.
  AcGeVector2d takeParameters(const AcGeLineSeg2d& baseLine, const AcGePoint2d& start, const AcGeVector2d& direction,
                              double left, double right);
  // The settings' belt distance.
  double beltDistance() const;
  // x reduced modulo the belt distance (0 for a distance that is not positive).
  double reduced(double x) const;
  void rebuildBaseLine() { m_baseLine.set(pointOnLeftEdge(), pointOnRightEdge()); }
  void initBlock();

  AcGeVector2d m_rollDirection;
  AcGePoint2d m_startPoint;
  AcGeVector2d m_definitionDirection;
  double m_leftEdge = 0.0;
  double m_rightEdge = 0.0;
  double m_leftOverlapLength = 0.0;
  double m_rightOverlapLength = 0.0;
  AcGeLineSeg2d m_baseLine{AcGePoint2d(0, 0), AcGePoint2d(1, 0)};
  VLT_CROLMAT_Area m_area;
  std::unique_ptr<VLT_CROLMAT_CarpetName> m_carpetName;
  double m_visualBarOffset = 0.0;
  AcDbObjectId m_rollSymbolBlockId;
  AcDbObjectId m_definitionLinetypeId;
  AcGePoint2d m_arrowPoint;
  double m_carpetLength = 0.0;
  double m_rollSymbolPosition = 0.0;
  AcGePoint2d m_textPosition;
  bool m_textPositionSet = false;
  double m_startOfInterconnects = 0.0;
  std::vector<VLT_CROLMAT_Interconnect> m_interconnects;
};
