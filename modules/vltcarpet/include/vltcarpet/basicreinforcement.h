#pragma once
// The basic reinforcement layer of a carpet: parallel bars at one diameter
// and distance over the whole carpet. Beyond every layer's data it chooses
// its diameter and distance for a required steel area, says whether it
// lays bars, cuts long bars into overlapping segments by one of six types
// and blocks the rest pieces to a few standard lengths.
#include "vltcarpet/reinforcement.h"
#include "vltcarpet/carpetrealisation.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class VLT_CROLMAT_FEA_Output;

class VLT_CROLMAT_BasicReinforcement : public VLT_CROLMAT_Reinforcement {
 public:
  using LayoutRule = std::uint32_t;
  using SegmentationType = VLT_CROLMAT_SegmentedSteelbar::SegmentationType;
  using Pairs = std::vector<std::pair<double, double>>;

  VLT_CROLMAT_BasicReinforcement() = default;
  VLT_CROLMAT_BasicReinforcement(const VLT_CROLMAT_BasicReinforcement&) = default;
  VLT_CROLMAT_BasicReinforcement& operator=(const VLT_CROLMAT_BasicReinforcement&) = default;
  ~VLT_CROLMAT_BasicReinforcement() override = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The record's fields (after the layer's).
  static void describe(vlt::kit::Fields<VLT_CROLMAT_BasicReinforcement>& fields);
  bool worldDraw(AcGiViewportDraw*, bool, double, const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) override {
    return false;
  }
  double vorhAs() const override { return m_vorhAs; }
  bool isBasicReinforcement() const override { return true; }

  void createBars(bool create) { m_noBars = !create; }
  bool createBars() const { return !m_noBars; }
  void layoutRule(LayoutRule rule);
  LayoutRule layoutRule() const { return m_layoutRule; }
  void maxSegmentedBarLen(double length);
  double maxSegmentedBarLen() const { return m_maxSegmentedBarLen; }
  void minSegmentedBarLen(double length);
  double minSegmentedBarLen() const { return m_minSegmentedBarLen; }
  void segmentedOverlap(double overlap) { m_segmentOverlap = overlap; }
  double segmentedOverlap() const { return m_segmentOverlap; }
  // The blocking tolerance.
  void addSegmentedBarOverlap(double tolerance);
  double addSegmentedBarOverlap() const { return m_blockingTolerance; }
  int slots() const { return m_slots; }
  const std::set<double>& blockingLengths() const { return m_blockingLengths; }

  // The cut positions of a bar of length L: start and end of each segment,
  // from 0 to L along the bar.
  std::vector<double> segment(SegmentationType type, double length, bool reversed) const;
  // The blocking passes: record the rest lengths, then thin them to the
  // standard lengths that the next layout snaps to.
  void recordSegBars();
  void blockSegBars();
  double getSegmentBlockingLength(double rest) const;

  // The admissible (diameter, distance) pairs for a required steel area.
  static Pairs distanceForErfAs(const std::vector<double>& diameters, double erfAs, bool automaticLaying);
  Pairs distanceForErfAs(double erfAs) const;
  // The chosen pair.
  static void chooseDiameterDistance(const std::vector<double>& diameters, double erfAs, double& diameter,
                                     double& distance, bool automaticLaying);
  void chooseDiameterDistance(double erfAs, double& diameter, double& distance) const;

  // The layer's share of the FE export.
  void exportFEA(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;

 protected:
  void selectBar(double erfAs) override;

 private:
  void segmentation(SegmentationType& first, SegmentationType& second) const;
  std::vector<double> segmentFullMatch(double length, bool fromStart) const;
  std::vector<double> segmentEqualParts(double length) const;
  static Pairs distanceForErfAs(const std::vector<double>& diameters, double erfAs, bool automaticLaying,
                                double& fallbackDiameter, double& fallbackDistance);

  int m_slots = -1;
  double m_vorhAs = 0.0;
  bool m_noBars = false;
  double m_segmentOverlap = -1.0;
  LayoutRule m_layoutRule = 0;
  double m_maxSegmentedBarLen = 0.0;
  double m_minSegmentedBarLen = 0.0;
  double m_blockingTolerance = 0.0;
  mutable std::set<double> m_blockingLengths;
  bool m_recording = false;
};
