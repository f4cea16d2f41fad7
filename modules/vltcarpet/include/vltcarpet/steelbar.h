#pragma once
// One straight steel bar of a reinforcement layer between two points of the
// carpet's plane, and the segmented bar of the basic layer, laid in several
// overlapping pieces. Layers own their bars; the realised bars of the
// carpet share them through counted pointers.
#include "ge/line2d.h"
#include "ge/point2d.h"
#include "vltcarpet/refcount.h"
#include "vltcarpet/subentity.h"

#include <cstdint>
#include <vector>

class VLT_CROLMAT_Reinforcement;

class VLT_CROLMAT_Steelbar : public VLT_CSubEntity, public VLT_CRefCountBase {
 public:
  VLT_CROLMAT_Steelbar() = default;
  VLT_CROLMAT_Steelbar(VLT_CROLMAT_Carpet* carpet, const AcGePoint2d& start, const AcGePoint2d& end,
                       bool staggered1, bool staggered2, double diameter, VLT_CROLMAT_Reinforcement* owner);
  VLT_CROLMAT_Steelbar(const VLT_CROLMAT_Steelbar& other);
  VLT_CROLMAT_Steelbar& operator=(const VLT_CROLMAT_Steelbar& other);
  ~VLT_CROLMAT_Steelbar() override = default;

  // A new bar of type 1 (segmented) or, for any other type, a plain one.
  static VLT_CROLMAT_Steelbar* createBarType(std::uint32_t type);

  // The sub-entity operations a bar has.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  bool worldDraw(AcGiViewportDraw* draw, bool flag, double scale, const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                 double value) override;
  void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                      const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) const override;

  // Its own, after the sub-entity's. The readers reconnect the bar to its
  // realised bar right after the descriptor; `reconnected` tells whether
  // the realisation took it.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected);
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected);
  // The record's fields (after the sub-entity's part).
  static void describe(vlt::kit::Fields<VLT_CROLMAT_Steelbar>& fields);
  virtual std::uint32_t barType() const { return 0; }
  virtual bool isSegmented() const { return false; }
  // True when the host's drawing reports that it was stopped.
  virtual bool drawBarAs(const AcGePoint2d& start, const AcGePoint2d& end, double diameter, AcGiViewportDraw* draw,
                         bool flag, bool segmented);

  void points(AcGePoint2d& start, AcGePoint2d& end) const {
    start = m_start;
    end = m_end;
  }
  void setPoints(const AcGePoint2d& start, const AcGePoint2d& end) {
    m_start = start;
    m_end = end;
  }
  double diameter() const { return m_diameter; }
  std::uint32_t descriptor() const { return m_descriptor; }
  void descriptor(std::uint32_t value) { m_descriptor = value; }
  VLT_CROLMAT_Reinforcement* owner() const { return m_owner; }
  void owner(VLT_CROLMAT_Reinforcement* layer) { m_owner = layer; }
  bool is1Staggered() const { return m_staggered1; }
  bool is2Staggered() const { return m_staggered2; }
  bool containsAnchorage() const { return m_containsAnchorage; }
  void containsAnchorage(bool value) { m_containsAnchorage = value; }
  bool isCapped() const { return m_capped; }
  void setCapped(bool value) { m_capped = value; }

  double length() const { return m_start.distanceTo(m_end); }
  AcGeLineSeg2d asSegment() const { return AcGeLineSeg2d(m_start, m_end); }
  void mirrorXDirections();
  // 0 when the bar contains its anchorage; else the carpet's anchorage
  // length of the diameter (in metres).
  double anchorageLength() const;

  // Both sub-entity reader slots stand beside the bar's own.
  using VLT_CSubEntity::dwgInFields;
  using VLT_CSubEntity::dxfInFields;

 protected:
  // Asks the owning layer to let go of the bar and frees it once no entry
  // of the layer holds it; a bar without layer belongs to its creator.
  void harakiri() override;

  // The bar drawn plainly (or as damaged) between the two points.
  bool drawPlain(const AcGePoint2d& start, const AcGePoint2d& end, double diameter, AcGiViewportDraw* draw, bool flag);

 private:
  void reconnect(bool& reconnected);
  friend class VLT_CROLMAT_Reinforcement;
  // The owning layer went away while others still held the bar.
  void ownerGone() {
    m_owner = nullptr;
    m_ownerGone = true;
  }

  AcGePoint2d m_start;
  AcGePoint2d m_end;
  double m_diameter = -1.0;
  std::uint32_t m_descriptor = 0;
  bool m_staggered1 = false;
  bool m_staggered2 = false;
  bool m_containsAnchorage = false;
  bool m_capped = false;
  VLT_CROLMAT_Reinforcement* m_owner = nullptr;
  bool m_ownerGone = false;
};

class VLT_CROLMAT_SegmentedSteelbar : public VLT_CROLMAT_Steelbar {
 public:
  // 0 no segmentation, 1 and 4 the rest at the end, 2 and 3 at the start,
  // 5 equal parts (the basic layer cuts the bar).
  enum SegmentationType : std::uint32_t { kNone = 0, kType1 = 1, kType2 = 2, kType3 = 3, kType4 = 4, kType5 = 5 };

  using VLT_CROLMAT_Steelbar::VLT_CROLMAT_Steelbar;
  VLT_CROLMAT_SegmentedSteelbar() = default;
  VLT_CROLMAT_SegmentedSteelbar(const VLT_CROLMAT_SegmentedSteelbar&) = default;
  VLT_CROLMAT_SegmentedSteelbar& operator=(const VLT_CROLMAT_SegmentedSteelbar&) = default;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version, bool& reconnected) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version, bool& reconnected) override;
  using VLT_CROLMAT_Steelbar::dwgInFields;
  using VLT_CROLMAT_Steelbar::dxfInFields;
  std::uint32_t barType() const override { return 1; }
  bool isSegmented() const override { return true; }
  bool drawBarAs(const AcGePoint2d& start, const AcGePoint2d& end, double diameter, AcGiViewportDraw* draw, bool flag,
                 bool segmented) override;

  SegmentationType strategy() const { return m_strategy; }
  void setStrategy(SegmentationType strategy) { m_strategy = strategy; }
  static void describe(vlt::kit::Fields<VLT_CROLMAT_SegmentedSteelbar>& fields);
  // The segment end points, two per segment; with `plain` no offset and no
  // alternating shift.
  std::vector<AcGePoint2d> pointsForSegments(bool plain) const;

 private:
  // Unit direction, offset and shift of the pieces, and whether the bar
  // runs against the carpet's axes.
  struct Layout {
    AcGeVector2d u;
    AcGeVector2d offset;
    AcGeVector2d shift;
    bool reversed = false;
  };
  Layout layout(const AcGePoint2d& start, const AcGePoint2d& end) const;

  SegmentationType m_strategy = kNone;
};
