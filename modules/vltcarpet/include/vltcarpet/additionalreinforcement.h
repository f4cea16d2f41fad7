#pragma once
// The additional reinforcement layers of a carpet, each laying extra bars
// over one typed sub-area of the carpet's area: the plain kind, type B and
// the in-between kind. A layer chooses its bar for a required steel area,
// answers whether a bar of it is suppressed by another layer, which layers
// share realised bars with it, and how its bars go to the FE export; the
// carpet application lays its bars.
#include "ge/matrix3d.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/reinforcement.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class VLT_CROLMAT_FEA_Output;

class VLT_CROLMAT_AdditionalReinforcement : public VLT_CROLMAT_Reinforcement {
 public:
  static constexpr std::uint32_t kAddReinf = 0;
  static constexpr std::uint32_t kTypeBAddReinf = 1;
  static constexpr std::uint32_t kInbetweenAddReinf = 2;
  // Layers in the order of the carpet's list.
  struct ByListPosition {
    bool operator()(const VLT_CROLMAT_AdditionalReinforcement* a, const VLT_CROLMAT_AdditionalReinforcement* b) const;
  };
  using LayerSet = std::set<const VLT_CROLMAT_AdditionalReinforcement*, ByListPosition>;

  VLT_CROLMAT_AdditionalReinforcement() = default;
  explicit VLT_CROLMAT_AdditionalReinforcement(int descriptor) : m_descriptor(descriptor) {}
  VLT_CROLMAT_AdditionalReinforcement(const VLT_CROLMAT_AdditionalReinforcement&) = default;
  ~VLT_CROLMAT_AdditionalReinforcement() override = default;

  // A new layer of the kind (0, 1, 2); null for any other kind.
  static VLT_CROLMAT_AdditionalReinforcement* createAddLaying(std::uint32_t kind);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The record's fields (after the layer's).
  static void describe(vlt::kit::Fields<VLT_CROLMAT_AdditionalReinforcement>& fields);
  bool worldDraw(AcGiViewportDraw*, bool, double, const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) override {
    return false;
  }
  double erfAs() const override;
  bool isBasicReinforcement() const override { return false; }
  bool usesErfAs() const override { return m_usesErfAs; }

  // Its own, after the layer's.
  virtual std::uint32_t typeOfAddLaying() const { return kAddReinf; }
  // Fixed bars: no required area, this diameter and distance.
  virtual void setParameters(double diameter, double distance);
  // The carpet application lays the bars.
  virtual void calculateBars(const AcGeMatrix3d& transform, bool flag, bool& outFlag);
  // Whether a bar of this layer between the points is suppressed by an
  // exclusive layer; `contained` receives the layers this exclusive layer
  // suppresses in turn.
  virtual bool suppressArea(const AcGePoint2d& p1, const AcGePoint2d& p2,
                            std::vector<const VLT_CROLMAT_AdditionalReinforcement*>& contained) const;

  int areaDescriptor() const { return m_descriptor; }
  void setToExclusive(bool exclusive) { m_exclusive = exclusive; }
  bool isExclusive() const { return m_exclusive; }
  // The layers connected to this one through realised bars that join their
  // bars, all of one diameter.
  void getAreasWithVirazuBars(LayerSet& areas) const;

  // The FE export variants.
  bool exportFEASimpleArea(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;
  bool exportFEABrokenSimpleArea(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;
  bool exportFEACompoundArea(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport,
                             const LayerSet& group) const;
  void exportFEAVirazuArea(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;
  void exportFEAMultiDiameter(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;
  void exportFEABreakArea(VLT_CROLMAT_FEA_Output& sink, VLT_CROLMAT_RealisedBarSet& stillToExport) const;

 protected:
  void selectBar(double erfAs) override;
  bool suppressNonexclusive(const AcGePoint2d& p1, const AcGePoint2d& p2) const;
  bool suppressExclusive(const AcGePoint2d& p1, const AcGePoint2d& p2,
                         std::vector<const VLT_CROLMAT_AdditionalReinforcement*>& contained) const;

  // The realised bars of this layer's bars, in bar order (empty entries and
  // descriptors beyond the realisation are passed over).
  std::vector<const VLT_CROLMAT_SteelbarRealisation*> realisedBars() const;

  // A run of usable bars of a broken simple area, in sorted order.
  struct BrokenPair {
    const VLT_CROLMAT_SteelbarRealisation* bar;
    bool usable;
  };
  struct BrokenContext {
    VLT_CROLMAT_FEA_Output& sink;
    VLT_CROLMAT_RealisedBarSet& stillToExport;
    std::vector<AcGePoint2d> outline;
    std::vector<BrokenPair> pairs;
    AcGeVector2d dir;
    double anchorage = 0.0;
    double widthLimit = 0.0;
    std::size_t index = 0;
  };
  void exportFEABSA_Head(BrokenContext& context) const;
  void exportFEABSA_Mid(BrokenContext& context, std::vector<AcGePoint2d>& polygon,
                        std::vector<const VLT_CROLMAT_SteelbarRealisation*>& piece) const;
  void exportFEABSA_Tail(BrokenContext& context, std::vector<AcGePoint2d>& polygon,
                         std::vector<const VLT_CROLMAT_SteelbarRealisation*>& piece) const;
  void exportFEABSA_Rest(BrokenContext& context) const;

 private:
  int m_descriptor = -1;
  bool m_usesErfAs = true;
  bool m_exclusive = false;
};

class VLT_CROLMAT_AdditionalReinforcementTypeB : public VLT_CROLMAT_AdditionalReinforcement {
 public:
  using VLT_CROLMAT_AdditionalReinforcement::VLT_CROLMAT_AdditionalReinforcement;
  ~VLT_CROLMAT_AdditionalReinforcementTypeB() override = default;
  std::uint32_t typeOfAddLaying() const override { return kTypeBAddReinf; }
  void calculateBars(const AcGeMatrix3d& transform, bool flag, bool& outFlag) override;
};

class VLT_CROLMAT_AdditionalReinforcementInbetween : public VLT_CROLMAT_AdditionalReinforcement {
 public:
  using VLT_CROLMAT_AdditionalReinforcement::VLT_CROLMAT_AdditionalReinforcement;
  ~VLT_CROLMAT_AdditionalReinforcementInbetween() override = default;
  std::uint32_t typeOfAddLaying() const override { return kInbetweenAddReinf; }
  void calculateBars(const AcGeMatrix3d& transform, bool flag, bool& outFlag) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  static void describe(vlt::kit::Fields<VLT_CROLMAT_AdditionalReinforcementInbetween>& fields);
  void setParametersInbetween(double diameter, int count);
  int inbetweenCount() const { return m_count; }

 private:
  int m_count = -1;
};
