#pragma once
// The label of a group of bar pieces of one carpet position on the plans:
// the pieces it labels as (bar descriptor, sub-descriptor) pairs, the
// position number it shows, the centre of its position mark and an
// optional anchor its leader runs to, the spacing of its bars; its record,
// its geometric queries, its blocks of bars, its drawing and its grips.
// The text size and direction are a cache the drawing writes.
#include "ge/interval.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "vltcarpet/subentity.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class AcGeLine2d;
class AcGeLineSeg2d;
class AcGeLinearEnt2d;
class AcGiViewportDraw;

class VLT_CROLMAT_PositionLabel : public VLT_CSubEntity {
 public:
  using Entry = std::pair<std::uint32_t, std::uint32_t>;
  using Entries = std::set<Entry>;
  // A block: entries whose extents along the bars overlap.
  using Block = std::set<Entry>;

  // At the origin, without anchor, position -1, no bars, distance -1.
  VLT_CROLMAT_PositionLabel() = default;
  VLT_CROLMAT_PositionLabel(const AcGePoint2d& insertPoint, int position);
  VLT_CROLMAT_PositionLabel(const VLT_CROLMAT_PositionLabel&) = default;
  VLT_CROLMAT_PositionLabel(VLT_CROLMAT_PositionLabel&&) = default;
  VLT_CROLMAT_PositionLabel& operator=(const VLT_CROLMAT_PositionLabel&) = default;
  VLT_CROLMAT_PositionLabel& operator=(VLT_CROLMAT_PositionLabel&&) = default;
  ~VLT_CROLMAT_PositionLabel() override = default;

  // The record inside the realisation's, read with the carpet's version:
  // sub-descriptors from version 32 on; the text cache only through
  // filers other than the file filer (undo, copy, clone).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_PositionLabel>& fields);

  // Drawing at the display scale; true when the host stopped it while
  // dragging. The extents hold the mark, the bar text's end and the anchor.
  bool worldDraw(AcGiViewportDraw* draw, bool dragging, double twist, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                 double scale) override;
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double scale) const override;
  // The room the label takes at the scale (along, across; swapped when
  // asked); `half` half the mark's size. Measures the label anew.
  AcGePoint2d extents(bool swap, double& half, double scale);

  // One grip at the label point; moving it drops the anchor. The running
  // index grows by what the application reports for the grip, by one for
  // a move.
  void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                     const AcGeMatrix3d& matrix, double scale, int& counter) const override;
  void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                        double scale, bool flag, int& counter) override;
  void getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double scale,
                        int& counter) const override;
  void moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                           double scale, bool flag, int& counter) override;

  // Labelled bars; the spacing follows every change but an exchange.
  void addSteelbar(std::uint32_t descriptor, std::uint32_t subDescriptor);
  void removeSteelbar(std::uint32_t descriptor, std::uint32_t subDescriptor);
  // The entry of the descriptor with the smallest sub-descriptor.
  void removeSteelbarFirst(std::uint32_t descriptor);
  void exchangeDescriptor(std::uint32_t oldDescriptor, std::uint32_t oldSub, std::uint32_t newDescriptor,
                          std::uint32_t newSub);
  bool contains(std::uint32_t descriptor, std::uint32_t subDescriptor) const;
  bool containsAny(std::uint32_t descriptor) const;
  std::set<std::uint32_t> containedSubDesc(std::uint32_t descriptor) const;
  bool isEmpty() const { return m_labelledBars.empty(); }
  const Entries& bars() const { return m_labelledBars; }
  Entries& bars() { return m_labelledBars; }

  int position() const { return m_position; }
  void position(int number) { m_position = number; }
  AcGePoint2d insertPoint() const { return m_insertPoint; }
  // A new label point drops the anchor (its point is kept).
  void insertPoint(const AcGePoint2d& point);
  void insertPoint(const AcGePoint2d& point, const AcGePoint2d& anchor);
  AcGePoint2d anchorPoint() const { return m_anchorPoint; }
  bool hasAnchor() const { return m_hasAnchor; }
  // The uniform spacing of the bars across the carpet; -1 when none.
  double getDistance() const { return m_distance; }
  // The text cache of the last drawing or measurement.
  double textWidth() const { return m_textWidth; }
  double textHeight() const { return m_textHeight; }
  AcGeVector2d storedTextDirection() const { return m_textDirection; }
  bool textAlongDirection() const { return m_textAlongDirection; }

  // Geometric queries; an entry naming no realised bar throws the
  // realisation's integer 1.
  // The reading direction along `v` when every piece crosses the line
  // through the reference point along it, else the normal away from the
  // first piece wholly on one side (`along` false).
  AcGeVector2d textDirection(const AcGeVector2d& v, bool& along) const;
  // The mean signed distance of the pieces' first points from the middle
  // line of the carpet; 0 without bars.
  double getWeight() const;
  // Whether the pieces lie on both sides of the carpet's middle line.
  bool extendingOverCenter() const;
  // The least and greatest signed distance of the pieces' first points from
  // the line (carpet length and -1 without bars).
  void distancesFrom(const AcGeLine2d& line, double& min, double& max) const;

  // The bars split into blocks whose stretches along the bars overlap, the
  // first block first; the first block's common stretch, and the middle of
  // its width across the bars. Without bars the outputs stay as they were.
  void getMoveableBlocks(std::vector<Block>& blocks) const;
  void getMoveableArea(double& lower, double& upper) const;
  void getMoveableArea(double& lower, double& upper, double& middle) const;

 private:
  friend struct PositionLabelRecord;
  friend class PositionLabelPainter;

  void calculateDistance();
  // Crossings of the shifted pieces' lines with the line through the
  // reference point along v, signed along v, in set order.
  std::vector<double> getIntersectionPoints(const AcGeLinearEnt2d& line, const AcGeVector2d& v) const;
  bool isLinearLaying(const AcGeVector2d& v) const;
  // Moves start onto the mark's outline along the segment to end.
  bool clipLine(AcGePoint2d& start, const AcGePoint2d& end) const;
  bool circularLabel() const { return m_textHeight > m_textWidth; }
  double radiusLabel() const { return 1.2 * m_textHeight; }
  void controllPointsNonCircularLabel(AcGePoint2d& p1, AcGePoint2d& p2) const;
  // The anchor when there is one, else the label point.
  AcGePoint2d referencePoint() const { return m_hasAnchor ? m_anchorPoint : m_insertPoint; }
  // A labelled piece: its segment (shifted by `offset`).
  AcGeLineSeg2d piece(const Entry& entry, const AcGeVector2d& offset) const;
  void firstPoint(const Entry& entry, AcGePoint2d& point) const;
  void findBlocks(std::vector<Block>& blocks, std::vector<AcGeInterval>& stretches) const;
  void findBlocks(std::vector<Block>& blocks, std::vector<AcGeInterval>& stretches,
                  std::vector<AcGeInterval>& widths) const;

  AcGePoint2d m_insertPoint;
  AcGePoint2d m_anchorPoint;
  bool m_hasAnchor = false;
  std::int32_t m_position = -1;
  Entries m_labelledBars;
  double m_distance = -1.0;
  double m_textWidth = 0.0;
  double m_textHeight = 0.0;
  AcGeVector2d m_textDirection = AcGeVector2d(1.0, 0.0);
  bool m_textAlongDirection = false;
};
