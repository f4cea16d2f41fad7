#pragma once
// The collector of what the bar ends draw besides their polyline during one
// draw call of a bar-mark view: hook-length dimensions, coupler texts with
// their leader switch, and coupler symbols (a block with its transform and
// the line entry it is drawn with); afterwards it draws them and answers the
// grip points of the texts.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <memory>
#include <string>
#include <vector>

class AcDbEntity;
class AcGiCommonDraw;
class VLT_CMeshStyle;
class VLT_CRcStyle;

// A collected text: where it stands, the direction of what it labels, the
// normal of the bar polyline, the side it stands on, the view type.
class VLT_CBarEndLabelData {
 public:
  VLT_CBarEndLabelData(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& normal,
                       const AcGeVector3d& side, int viewType)
      : m_position(position), m_direction(direction), m_normal(normal), m_side(side), m_viewType(viewType) {}
  virtual ~VLT_CBarEndLabelData() = default;

  // Draws the text under the selection marker (none when negative) for the
  // entity; noLeader leaves out a leader line.
  virtual void draw(int marker, const AcDbEntity* entity, bool noLeader, AcGiCommonDraw* drawContext,
                    const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, double scale) const = 0;
  // Appends the text's grip point, where it has one.
  virtual void addGripPoints(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, AcGiCommonDraw* drawContext,
                             double scale, std::vector<AcGePoint3d>& points) const = 0;

  const AcGePoint3d& position() const { return m_position; }
  const AcGeVector3d& direction() const { return m_direction; }
  const AcGeVector3d& normal() const { return m_normal; }
  const AcGeVector3d& side() const { return m_side; }
  int viewType() const { return m_viewType; }

 protected:
  AcGePoint3d m_position;
  AcGeVector3d m_direction;
  AcGeVector3d m_normal;
  AcGeVector3d m_side;
  int m_viewType = 0;
};

// A hook-length dimension; the value in metres.
class VLT_CBarEndDimData : public VLT_CBarEndLabelData {
 public:
  VLT_CBarEndDimData(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& normal,
                     const AcGeVector3d& side, int viewType, double value)
      : VLT_CBarEndLabelData(position, direction, normal, side, viewType), m_value(value) {}
  double value() const { return m_value; }

  // The value rounded by the drawing's part-length step and written in the
  // style's unit, read from the reader's side, centred along the leg and
  // standing on the side; the bar-mark style's text, else the mesh
  // style's. Nothing without a style or with a text size of none.
  void draw(int marker, const AcDbEntity* entity, bool noLeader, AcGiCommonDraw* drawContext,
            const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, double scale) const override;
  // One text height off the position towards the side (none without a
  // style).
  void addGripPoints(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, AcGiCommonDraw* drawContext,
                     double scale, std::vector<AcGePoint3d>& points) const override;

 private:
  double m_value = 0.0;
};

// A coupler's text, its leader switch and target, its rotation (radians).
class VLT_CBarEndCouplerTextData : public VLT_CBarEndLabelData {
 public:
  VLT_CBarEndCouplerTextData(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& normal,
                             const AcGeVector3d& side, int viewType, std::wstring text, bool leader,
                             const AcGePoint3d& target, double angle)
      : VLT_CBarEndLabelData(position, direction, normal, side, viewType),
        m_text(std::move(text)),
        m_leader(leader),
        m_target(target),
        m_angle(angle) {}
  const std::wstring& text() const { return m_text; }
  bool leader() const { return m_leader; }
  const AcGePoint3d& target() const { return m_target; }
  double angle() const { return m_angle; }

  // Centred one text height beside the coupler, turned by the angle, with
  // the leader from the target to the text's end nearer to it. Only with a
  // bar-mark style.
  void draw(int marker, const AcDbEntity* entity, bool noLeader, AcGiCommonDraw* drawContext,
            const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, double scale) const override;
  // Only for the texts of the original view.
  void addGripPoints(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, AcGiCommonDraw* drawContext,
                     double scale, std::vector<AcGePoint3d>& points) const override;

 private:
  std::wstring m_text;
  bool m_leader = false;
  AcGePoint3d m_target;
  double m_angle = 0.0;
};

// A coupler symbol: the block, its transform, the style's line entry.
struct VLT_CBarEndSymbolData {
  AcDbObjectId m_blockId;
  AcGeMatrix3d m_transform;
  int m_lineEntry = 5;
};

class VLT_CBarEndAddDraw {
 public:
  // Nothing is owned; copies share the labels.
  VLT_CBarEndAddDraw(AcGiCommonDraw* drawContext, const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle,
                     int viewType, double scale)
      : m_drawContext(drawContext), m_rcStyle(rcStyle), m_meshStyle(meshStyle), m_scale(scale), m_viewType(viewType) {}

  void createDimensioning(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& normal,
                          const AcGeVector3d& side, double value);
  void createCouplerMarking(const AcGePoint3d& position, const AcGeVector3d& direction, const AcGeVector3d& normal,
                            const AcGeVector3d& side, const std::wstring& text, AcGePoint3d& target, bool leader,
                            double angle);
  // Recorded only for a valid block: line entry 6 for a thread coupler, 7
  // for an anchor nut, 5 for any other class.
  void createSymbolFromABlock(AcDbObjectId blockId, AcGeMatrix3d transform, std::string className);

  // Draws label i under the selection marker firstMarker + i.
  void drawBarEndLabels(int firstMarker, const AcDbEntity* entity, bool noLeader);
  // Draws the symbols' blocks in their line entries on the entity's layer,
  // scaled to the drawing (hatches in the line entry's colour). Nothing
  // without a bar-mark style.
  void drawSymbols(const AcDbEntity* entity);
  // The grip points of the labels, in their order.
  std::vector<AcGePoint3d> getGripPoints() const;

  const std::vector<std::shared_ptr<VLT_CBarEndLabelData>>& labels() const { return m_labels; }
  const std::vector<VLT_CBarEndSymbolData>& symbols() const { return m_symbols; }
  AcGiCommonDraw* drawContext() const { return m_drawContext; }
  const VLT_CRcStyle* rcStyle() const { return m_rcStyle; }
  const VLT_CMeshStyle* meshStyle() const { return m_meshStyle; }
  double scale() const { return m_scale; }
  int viewType() const { return m_viewType; }

 private:
  AcGiCommonDraw* m_drawContext = nullptr;
  const VLT_CRcStyle* m_rcStyle = nullptr;
  const VLT_CMeshStyle* m_meshStyle = nullptr;
  double m_scale = 1.0;
  int m_viewType = 0;
  std::vector<std::shared_ptr<VLT_CBarEndLabelData>> m_labels;
  std::vector<VLT_CBarEndSymbolData> m_symbols;
};
