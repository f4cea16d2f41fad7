/*
 * Stands in for the carpet application while its object lives: construction registers it as the
 * module's instance and destruction clears that again, so it has to outlive the work that asks it.
 * Requests for a choice get the proposed or default value back, lookups get zero, an empty result
 * or null, and notifications do nothing. Only the steel area, the bar weight and the texts are
 * worked out. No answer depends on an earlier call, as the class keeps no data of its own.
 */
#pragma once
// The carpet application as the sample helper plays it while it adds the
// carpet's plans: the allowed diameters with their weights per metre (of
// steel at 7850 kg/m³), so that steel lists and legends weigh the bars,
// and the module's own texts; every other answer is the module's default.
#include "vltcarpet/arxinterface.h"

class SampleCarpetApplication : public VLT_CROLMAT_ARX_Interface {
 public:
  SampleCarpetApplication() { setInstance(this); }
  ~SampleCarpetApplication() override { setInstance(nullptr); }
  // A copy would not register itself, yet its destructor would clear the registration while the
  // first object is still alive.
  SampleCarpetApplication(const SampleCarpetApplication&) = delete;
  SampleCarpetApplication& operator=(const SampleCarpetApplication&) = delete;

  void beforeCarpetErase() override {}
  // Diameters are in millimetres, the unit in which getAs and weightPerMeter take them.
  std::vector<double> allowedDiameters() override { return {8.0, 10.0, 12.0, 14.0, 16.0}; }
  std::vector<std::pair<double, double>> distancesForErfAs(double, bool) override { return {}; }
  double distanceForErfAs(double, double, bool) override { return 0.0; }
  // Diameter in millimetres and distance in metres give cm² per metre: 12 mm bars every 0.15 m
  // make 144 · π / 400 / 0.15, about 7.54. A distance of zero or less gives 0 instead of a
  // division.
  double getAs(double diameter, double distance) override;
  // The proposal comes back as it is, without a look at allowedDiameters.
  double chooseDiameter(const VLT_CROLMAT_SteelbarRealisation&, double proposed,
                        VLT_CROLMAT_Properties::InputUnit) override {
    return proposed;
  }
  // Converts the diameter to metres before taking the circle's area: 12 mm gives about 0.888 kg
  // per metre.
  double weightPerMeter(double diameter) override;
  void reservedOperation7() override {}
  void standardSettings(double proposedScale, const CString& proposedStandard, const CString& proposedTable,
                        double& scale, CString& standard, CString& table) override {
    scale = proposedScale;
    standard = proposedStandard;
    table = proposedTable;
  }
  void settingsChanged() override {}
  int barColorIndex(double) override { return 1; }
  CString getProfileString(const CString&, const CString&, const CString& defaultValue) override {
    return defaultValue;
  }
  double getProfileDouble(const CString&, const CString&, double defaultValue) override { return defaultValue; }
  int getProfileInt(const CString&, const CString&, int defaultValue) override { return defaultValue; }
  void createLayer(const CString&) override {}
  void reservedOperation15() override {}
  AcDbObjectId currentViewport() override { return AcDbObjectId::kNull; }
  CString templateDirectory() override { return CString(); }
  CString stliTabDirectory() override { return CString(); }
  std::vector<CString> stliTabFiles() override { return {}; }
  double anchorageLength(const CString&, bool, double, const CString&, const CString&, double, double, double,
                         double) override {
    return 0.0;
  }
  double anchorageLength(const CString&, bool, double, const CString&, const CString&, double, double) override {
    return 0.0;
  }
  double overlapLength(const CString&, bool, double, const CString&, const CString&, double, double, double, double,
                       double, double) override {
    return 0.0;
  }
  double overlapLength(const CString&, bool, double, const CString&, const CString&, double, double, double,
                       double) override {
    return 0.0;
  }
  void refreshPlanViewports(AcDbObjectIdArray&) override {}
  void viewportsOfLayout(AcDbObjectId, AcDbObjectIdArray&) override {}
  void refreshLegendViewports(AcDbObjectIdArray&) override {}
  AcDbObjectId findTitleBlock(AcDbBlockTableRecord*, const CString&, bool) override { return AcDbObjectId::kNull; }
  int appendPointToArray(AcGePoint3dArray&, const AcGePoint3d&) override { return 0; }
  void carpetErased(AcDbObjectId) override {}
  // The three overloads leave the last argument untouched, so the caller's own value of that flag
  // stands after the call.
  void calculateBars(VLT_CROLMAT_AdditionalReinforcement&, const AcGeMatrix3d&, bool, bool&) override {}
  void calculateBars(VLT_CROLMAT_AdditionalReinforcementTypeB&, const AcGeMatrix3d&, bool, bool&) override {}
  void calculateBars(VLT_CROLMAT_AdditionalReinforcementInbetween&, const AcGeMatrix3d&, bool, bool&) override {}
  void reservedOperation33() override {}
  void reservedOperation34() override {}
  bool confirmTransform(AcDbObjectId) override { return true; }
  // The module's own text of that id.
  CString getString(int id) override;
  // With no page to show, the matching transferFromDlgToObj has nothing to carry back and leaves
  // the plug-in as it is.
  std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_PartitionEdgePlugin&) override { return nullptr; }
  std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_SlabPlugin&) override { return nullptr; }
  void transferFromDlgToObj(VLT_CROLMAT_PartitionEdgePlugin&, CPropertyPage*) override {}
  void transferFromDlgToObj(VLT_CROLMAT_SlabPlugin&, CPropertyPage*) override {}
};
