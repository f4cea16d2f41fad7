#pragma once
// The carpet definition: where and how a carpet lies in its own plane (the
// definition line with the bars' direction, the roll direction, the edges,
// the belts, the visual offset of bars and belts) with the carpet's area.
// Here stand the members and queries the reinforcement layers rely on; the
// carpet-entity part of the module completes the class.
#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "vltcarpet/area.h"
#include "vltcarpet/interconnect.h"
#include "vltcarpet/subentity.h"

#include <vector>

class VLT_CROLMAT_CarpetDefinition : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_CarpetDefinition() = default;
  VLT_CROLMAT_CarpetDefinition(const VLT_CROLMAT_CarpetDefinition&) = default;
  ~VLT_CROLMAT_CarpetDefinition() override = default;

  // The definition, then its area and belts.
  void setCarpet(VLT_CROLMAT_Carpet* carpet) override;

  const VLT_CROLMAT_Area& getArea() const { return m_area; }
  VLT_CROLMAT_Area& getArea() { return m_area; }
  // A copy of `area`, owned by the definition's carpet.
  void setArea(const VLT_CROLMAT_Area& area);

  // The unit roll direction (across the bars, into the carpet).
  AcGeVector2d rollDirection() const { return m_rollDirection; }
  AcGeVector2d definitionDirection() const { return m_definitionDirection; }
  void setDefinitionLine(const AcGePoint2d& start, const AcGeVector2d& direction);
  void setRollDirection(const AcGeVector2d& direction) { m_rollDirection = direction; }
  // Mirrors the definition line, the roll direction and the area in x.
  void mirrorXDirections();
  double visualBarOffset() const { return m_visualBarOffset; }
  void visualBarOffset(double offset) { m_visualBarOffset = offset; }
  // The visual bar offset times the roll direction.
  AcGeVector2d visualBarOffsetVector() const { return m_rollDirection * m_visualBarOffset; }
  // The relative position of a point: its distance from the line through
  // the start point in the roll direction, negative against the bars'
  // direction.
  double pointToRelPos(const AcGePoint2d& point) const;

  // The belts, in order of increasing position.
  const std::vector<VLT_CROLMAT_Interconnect>& interconnects() const { return m_interconnects; }
  void setInterconnects(const std::vector<VLT_CROLMAT_Interconnect>& belts);
  // Whether at least two belts lie between the bar's ends (within GL_EPS).
  bool barConnected(const AcGePoint2d& a, const AcGePoint2d& b) const;
  // Whether an end of the bar lies strictly nearer to a belt than the
  // settings' minimal bar distance at a belt.
  bool barToNearToBelt(const AcGePoint2d& a, const AcGePoint2d& b) const;

 private:
  AcGeVector2d m_rollDirection{0.0, 1.0};
  AcGePoint2d m_startPoint;
  AcGeVector2d m_definitionDirection{1.0, 0.0};
  VLT_CROLMAT_Area m_area;
  double m_visualBarOffset = 0.0;
  std::vector<VLT_CROLMAT_Interconnect> m_interconnects;
};
