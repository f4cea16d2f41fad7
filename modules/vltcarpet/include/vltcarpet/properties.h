#pragma once
// The carpet settings of one drawing: join and blocking lengths, machine
// parameters, layer names, label and name formats, materials, the standard
// and steel-list table in use, colours and weights per bar diameter,
// directories and the drawing scale. One object per drawing database,
// created on first use from the carpet application's settings file and kept
// in the drawing under the named-objects dictionary's entry
// "VLT_ROLMAT_PROPERTIES" (a VLT_CROLMAT_PropDictProxy that files this
// object's record). Lengths in metres, bar diameters in millimetres, weights
// in kilograms per metre.
//
// Everything an object of this class looks up (layers, linetypes, title
// blocks, the scale, the standard) is looked up in its own drawing.
#include "db/dbchanges.h"
#include "db/dbid.h"
#include "db/dbcolor.h"
#include "core/acad_status.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class VLT_CROLMAT_ARX_Interface;
class VLT_CROLMAT_IniSettings;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CROLMAT_Properties {
 public:
  // A factor (units per metre) and its unit text.
  struct InputUnit {
    double factor = 1.0;
    CString unit = L"m";
  };
  // The input units of one drawing scale.
  struct InputUnitSet {
    InputUnit lengths;       // "Linear"
    InputUnit diameters;     // "Diameter"
    InputUnit widths;        // "SlabWidth"
    InputUnit barDistances;  // "BarDistance"
  };
  enum LabelDisplayFormat { kLabelFormat0 = 0, kLabelFormat1 = 1 };
  enum CarpetNameFormat { kNameFormat0 = 0, kNameFormat1 = 1, kNameFormat2 = 2, kNameFormat3 = 3 };

  // One filed item by name with its value as text, in record order.
  struct FiledItem {
    std::wstring name;
    std::wstring value;
  };

  ~VLT_CROLMAT_Properties();
  VLT_CROLMAT_Properties(const VLT_CROLMAT_Properties&) = delete;
  VLT_CROLMAT_Properties& operator=(const VLT_CROLMAT_Properties&) = delete;

  // The settings of `db` (the working database when null), created on first
  // use from the settings file; the drawing gets its dictionary entry then
  // when it has none. A drawing marked for a new merge is merged again once
  // a carpet application is registered.
  static VLT_CROLMAT_Properties& instance(AcDbDatabase* db = nullptr);
  // The drawing the settings belong to.
  AcDbDatabase* database() const { return m_db; }

  // The settings record (called by the dictionary entry's filers): its
  // version behind a marker text, fields coming and going by version.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // The filed items by name and value, in record order (listing, checks).
  std::vector<FiledItem> filedItems() const;
  // The record's description (properties_record.cpp).
  static void describe(vlt::kit::Fields<VLT_CROLMAT_Properties>& fields);

  double maximalCarpetWidth(bool unlimited) const;
  bool noBelts() const;
  // Drawing units per metre as the drawing's setup gives them.
  double scale() const;
  // Marks the dictionary entry of `db` (the working database when null) as
  // modified, so that the next save files the settings.
  static void markAsChanged(AcDbDatabase* db = nullptr);

  // --- The settings file -------------------------------------------------
  static int getProfile(const CString& section, const CString& key, int defaultValue,
                        VLT_CROLMAT_ARX_Interface* application);
  static double getProfile(const CString& section, const CString& key, double defaultValue,
                           VLT_CROLMAT_ARX_Interface* application);
  static CString getProfile(const CString& section, const CString& key, const CString& defaultValue,
                            VLT_CROLMAT_ARX_Interface* application);

  // Lets the carpet application choose scale, standard and steel-list table.
  void changeStandards();
  void setDefaultScale(double scale) { m_defaultScale = scale; }
  void setDefaultStandard(const CString& standard) { m_defaultStandard = standard; }
  double defaultScale() const { return m_defaultScale; }
  CString defaultStandard() const { return m_defaultStandard; }
  CString defaultStliTabFile() const { return m_defaultStliTabFile; }
  // Hands the six layer names to the carpet application's createLayer.
  void createLayers();

  CString templateDirectory();
  CString stliTabDirectory();
  CString machineControlFilesDirectory() const { return m_machineControlFilesDirectory; }
  void setTemplateDirectoryFromPath(const CString& path);
  void setStliTabDirectoryFromPath(const CString& path);
  // ("m", 1), ("cm", 100), ("mm", 1000), ("inch", ...), ("feet", ...).
  static std::vector<std::pair<CString, double>> scaleList();

  double minimalBarDistance() const { return m_minimalBarDistance; }
  double maximalBarDistance(double diameter) const;
  double maximalCarpetWeight() const { return m_maximalCarpetWeight; }
  double beltDistance() const { return m_beltDistance; }
  double interconnectDistance() const { return m_beltDistance; }
  double interconnectsStandardPosition() const { return m_interconnectsStandardPosition; }
  double interconnectMinimalBarDistance() const { return m_interconnectMinimalBarDistance; }
  double interconnectsWeightPerMeter() const { return 0.222; }
  double minSteelbarLength(bool absolute) const;
  double minInnerSteelbarLength(bool absolute) const { return absolute ? 0.3 : 0.1; }
  double joinDistanceSameDiameter() const { return m_joinDistanceSameDiameter; }
  double joinDistanceDifferingDiameter() const { return m_joinDistanceDifferingDiameter; }
  double basicReinforcementLowerPreferredDiameter() const { return m_basicReinforcementLowerPreferredDiameter; }
  double basicReinforcementUpperPreferredDiameter() const { return m_basicReinforcementUpperPreferredDiameter; }
  double distanceBetweenGapsForSonicPileDriver() const { return m_distanceBetweenGapsForSonicPileDriver; }
  double additionalSpaceInProductionPlan() const { return m_additionalSpaceInProductionPlan; }
  int optimizationStrategy() const { return m_optimizationStrategy; }
  unsigned int numberOfStripesToUse() const { return static_cast<unsigned int>(m_numberOfStripesToUse); }
  double offsetFromBoundary() const { return m_offsetFromBoundary; }
  void offsetFromBoundary(double offset) { m_offsetFromBoundary = offset; }
  double offsetFromHole() const { return m_offsetFromHole; }
  void offsetFromHole(double offset) { m_offsetFromHole = offset; }
  double boundaryTextHeight() const { return m_boundaryTextHeight; }
  double definitionTextHeight() const { return m_definitionTextHeight; }
  double definitionProductionPlanTextHeight() const { return m_definitionProductionPlanTextHeight; }
  double labelTextHeight() const { return m_labelTextHeight; }
  double steelListTextHeight() const { return m_steelListTextHeight; }
  bool usePerDiameterColoring() const { return m_usePerDiameterColoring; }
  CString defaultSteelMaterial() const { return m_defaultSteelMaterial; }
  CString defaultConcreteMaterial() const { return m_defaultConcreteMaterial; }
  CString xsiName() const { return m_xsiName; }
  CString etaName() const { return m_etaName; }
  CString englishLabelMaterialText() const { return m_englishLabelMaterialText; }
  bool labelsInsideCarpet() const { return m_labelsInsideCarpet; }
  bool showLabelInCheck(bool force) const { return force || m_showLabelInCheck; }
  LabelDisplayFormat labelFormat() const { return m_labelFormat == 1 ? kLabelFormat1 : kLabelFormat0; }
  CarpetNameFormat carpetNameFormat() const;
  void carpetNameLayerDirStr(CString& lowerXsi, CString& lowerEta, CString& upperXsi, CString& upperEta) const;
  CString lastUsedElementName() const { return m_lastUsedElementName; }
  void lastUsedElementName(const CString& name) { m_lastUsedElementName = name; }
  double baseScale() const { return 0.02; }
  double scaleFactor() const { return 1.4142135623730951; }
  static CString softwareVersion() { return L"VeltCAD ROLMAT 19.1"; }
  CString titleBlockName() const { return L"plko-"; }
  CString titleBlockAttribute_ProjectNr() const { return L"PROJ"; }
  CString titleBlockAttribute_BuildingProject() const { return L"BAUV"; }
  CString titleBlockAttribute_Scale() const { return L"MASST"; }
  // Lower case, without blanks and parentheses: "BST 500 (DIN 1045)" gives
  // "bst500din1045".
  static CString normalizeMaterialName(const CString& name);

  // --- Drawing resources ---------------------------------------------------
  AcDbObjectId boundaryLayer();
  AcDbObjectId boundaryHoleLayer();
  AcDbObjectId boundaryAreaLayer();
  AcDbObjectId definitionTextLayer();
  AcDbObjectId interconnectsLayer();
  AcDbObjectId labelLayer();
  std::set<AcDbObjectId> allLayers();

  AcDbObjectId boundaryLinetype() const;
  AcDbObjectId boundaryHoleLinetype() const;
  AcDbObjectId boundaryInnerLinetype() const;
  AcDbObjectId definitionLinetype() const;
  AcDbObjectId defectiveSteelbarLinetype() const;
  AcDbObjectId steelbarLinetype() const;
  AcDbObjectId interconnectsLinetype() const;

  AcDbObjectId boundaryTextStyle() const;
  AcDbObjectId definitionTextStyle() const;
  AcDbObjectId labelTextStyle() const;
  AcDbObjectId steelListTextStyle() const;

  AcCmColor boundaryColor() const;
  AcCmColor boundaryHoleColor() const;
  AcCmColor definitionColor() const;
  AcCmColor definitionTextColor() const;
  AcCmColor interconnectsColor() const;
  AcCmColor labelColor() const;
  AcCmColor steelbarColor() const;
  AcCmColor incorrectSteelbarColor() const;
  AcCmColor nonExistingDiameterColor() const;
  AcCmColor steelListColor() const;
  AcCmColor barColorForDiameter(double diameter);
  void resetBarColors() { m_colorPerDiameter.clear(); }

  int boundaryLineWeight() const { return 35; }
  int steelbarLineWeight() const { return 35; }
  int definitionLineWeight() const { return 25; }
  int definitionTextLineweight() const { return 70; }
  int labelLineWeight() const { return 18; }
  int layingLineWeight() const { return 18; }
  int interconnectsLineWeight() const { return 50; }
  double boundaryLinetypeScale() const { return 1.0; }
  double boundaryHoleLinetypeScale() const { return 0.3; }
  double boundaryInnerLinetypeScale() const { return 0.3; }
  double layingScaleLimitingLine() const { return 0.3; }
  CString checkPlanPlotStyle() const { return L"Pr\u00fcfPlan"; }
  CString layingPlanPlotStyle() const { return L"VerlegePlan"; }
  CString productionPlanPlotStyle() const { return L"FertigungsPlan"; }
  double arrowLength() const { return 0.4; }
  double arrowWidth() const { return 0.6; }
  double layingArrowHeadLength() const { return 0.25; }
  double layingCutMarks() const { return 0.0028; }

  InputUnit inputUnitForLengths() { return selectInputUnitForScale().lengths; }
  InputUnit inputUnitForDiameters() { return selectInputUnitForScale().diameters; }
  InputUnit inputUnitForWidths() { return selectInputUnitForScale().widths; }
  InputUnit inputUnitForBarDistances() { return selectInputUnitForScale().barDistances; }

  // Records a carpet read from a drawing file for a redraw; the list of the
  // carpet's own drawing (the working one for a null id).
  static void recordCarpet(const AcDbObjectId& carpetId);
  // Redraws and forgets the recorded carpets of the working drawing.
  static void redrawRecordedCarpets();

  // --- Title blocks and project data --------------------------------------
  CString projectNr();
  CString buildingProject();
  std::set<CString> titleBlockAttributesToBeCopied() const;
  CString productionPlanTemplateName() const { return m_productionPlanTemplateName; }
  void setProductionPlanTemplateName(const CString& name) { m_productionPlanTemplateName = name; }
  // The directory of machine-control files: `path` (the drawing's folder
  // when empty) with a subdirectory named after the drawing, created when
  // missing; a drawing without file name gets no subdirectory.
  void setMachineControlFilesDirectoryFromPath(const CString& path);

  // --- Materials, lengths and weights --------------------------------------
  CString standard() const;
  CString stliTabToUse() const;
  static void databaseIsAboutToBeLoaded(AcDbDatabase* db);
  static void databaseIsLoaded(AcDbDatabase* db);
  std::vector<CString> stliTabFiles();
  CString findMatchingMaterial(const CString& material, const std::vector<CString>& candidates,
                               const CString& suffix);
  double anchorageLength(bool flag, double diameter, const CString& concrete, const CString& steel,
                         double value) const;
  double anchorageLength(bool flag, double diameter, const CString& concrete, const CString& steel, double value,
                         double extra1, double extra2) const;
  double overlapLength(bool flag, double diameter, const CString& concrete, const CString& steel,
                       double value) const;
  double overlapLength(bool flag, double diameter, const CString& concrete, const CString& steel, double value,
                       double extra1, double extra2) const;
  double getCachedWeightPerMeter(double diameter) const;
  std::vector<std::pair<double, double>> blockingLengthsBasicReinforcement() const;
  std::vector<std::pair<double, double>> blockingLengthsAdditionalReinforcement() const;
  std::vector<std::pair<double, bool>> diametersToBeUsedBasicReinforcement() const;
  std::vector<std::pair<double, bool>> diametersToBeUsedAdditionalReinforcement() const;
  void acceptableDistances(std::vector<double>& out) const { out = m_acceptableDistances; }
  // The maximal bar length; with `ask` (an automatically laid carpet) and a
  // carpet application, the detailing application's automation server is
  // asked. Any failure keeps the stored length; nothing is thrown.
  double maxSteelbarLength(bool ask) const;
  void setBeltDistance(double distance);

  // --- Per-drawing state ----------------------------------------------------
  // The settings object of each drawing (freed with the drawing).
  static VLT_CDocDataP<VLT_CROLMAT_Properties*> m_instance;
  // Drawings whose settings wait for a merge with the settings file.
  static VLT_CDocData<bool> m_reinitNeeded;
  // Drawings whose file the host is opening.
  static std::set<AcDbDatabase*> m_curLoadingDBs;
  // Carpets to redraw once their drawing is loaded.
  static VLT_CDocData<std::vector<AcDbObjectId>> ms_recordedCarpets;

 private:
  friend class VLT_CROLMAT_PropDictProxy;
  explicit VLT_CROLMAT_Properties(AcDbDatabase* db);

  // The settings of `db`, created (from the settings file) when it has none;
  // `addEntry`: the drawing gets its dictionary entry when it lacks one.
  static VLT_CROLMAT_Properties& forDatabase(AcDbDatabase* db, bool addEntry);
  // Settings of no drawing (a copy of the dictionary entry in none).
  static VLT_CROLMAT_Properties* makeDetached();
  static void addDictionaryEntry(AcDbDatabase* db);

  void initFromFile();
  void mergeInitFromFile();
  void createInitList(VLT_CROLMAT_IniSettings& list);
  void layersPostIniCleanup();
  static InputUnit unitToInputUnit(const CString& text);
  static void parseAcceptableDistances(const CString& text, std::vector<double>& out);

  struct RecordSteps;
  void convertStliTab();

  AcDbObjectId getLayerId(const CString& name, std::size_t slot) const;
  // The pairs of linetype names the settings use, German and English.
  enum LinetypeNames { kDashDotNames, kDashedNames, kContinuousNames, kLinetypeNames };
  AcDbObjectId getLineType(LinetypeNames names) const;
  AcDbObjectId standardTextStyle() const;
  std::map<double, int> getColorPerDiameter() const;
  const InputUnitSet& selectInputUnitForScale();

  AcDbObjectId findTitleBlock(AcDbBlockTableRecord* space, bool flag) const;
  AcDbObjectId findMasterTitleBlock() const;
  CString getAttributeValue(AcDbObjectId blockReference, const CString& tag) const;
  void copyAttributesToTitleBlock(AcDbBlockTableRecord* space, const std::map<CString, CString>& values,
                                  bool overwrite) const;

  double internalScale() const;
  void fixStandards() const;
  std::map<double, double> getWeightPerMeter() const;
  std::vector<std::pair<double, double>> blockingLength(const CString& text) const;
  std::vector<std::pair<double, bool>> diametersToBeUsed(const CString& text) const;

  AcDbDatabase* m_db = nullptr;

  // Filed members (record order).
  double m_joinDistanceSameDiameter = 0.0;
  double m_joinDistanceDifferingDiameter = 0.0;
  CString m_blockingLengthsBasicText;
  CString m_blockingLengthsAdditionalText;
  double m_offsetFromBoundary = 0.0;
  double m_offsetFromHole = 0.0;
  CString m_defaultSteelMaterial;
  CString m_defaultConcreteMaterial;
  CString m_productionPlanTemplateName;
  CString m_templateDirectory;
  mutable double m_internalScale = -1.0;
  mutable CString m_standard;
  CString m_machineControlFilesDirectory;
  CString m_lastUsedElementName;
  mutable CString m_stliTabToUse;
  CString m_stliTabDirectory;
  CString m_xsiName;
  CString m_etaName;
  int m_labelFormat = 0;
  bool m_showLabelInCheck = false;
  bool m_labelsInsideCarpet = false;
  CString m_boundaryLayerName;
  CString m_boundaryHoleLayerName;
  CString m_boundaryAreaLayerName;
  CString m_definitionTextLayerName;
  CString m_interconnectsLayerName;
  CString m_labelLayerName;
  std::map<double, double> m_cachedWeightPerMeter;
  bool m_usePerDiameterColoring = false;
  std::map<double, int> m_colorPerDiameter;
  double m_beltDistance = 0.0;
  CString m_englishLabelMaterialText;
  double m_minimalBarDistance = 0.0;
  double m_maximalBarDistance = 0.0;
  double m_interconnectsStandardPosition = 0.0;
  double m_interconnectMinimalBarDistance = 0.0;
  mutable double m_maxSteelbarLength = 0.0;
  int m_nameFormat = 0;
  CString m_nameAddLowerXsi;
  CString m_nameAddLowerEta;
  CString m_nameAddUpperXsi;
  CString m_nameAddUpperEta;

  // From the settings file only.
  double m_defaultScale = 1.0;
  CString m_defaultStandard;
  CString m_defaultStliTabFile;
  int m_boundaryColor = 0;
  int m_boundaryHoleColor = 0;
  int m_definitionColor = 0;
  int m_definitionTextColor = 0;
  int m_interconnectsColor = 0;
  int m_labelColor = 0;
  int m_steelbarColor = 0;
  int m_incorrectSteelbarColor = 0;
  int m_nonExistingDiameterColor = 0;
  int m_steelListColor = 0;
  double m_boundaryTextHeight = 0.0;
  double m_definitionTextHeight = 0.0;
  double m_definitionProductionPlanTextHeight = 0.0;
  double m_labelTextHeight = 0.0;
  double m_steelListTextHeight = 0.0;
  CString m_diametersBasicText;
  CString m_diametersAdditionalText;
  double m_additionalSpaceInProductionPlan = 0.0;
  int m_optimizationStrategy = 0;
  int m_numberOfStripesToUse = 0;
  double m_maximalCarpetWeight = 0.0;
  double m_distanceBetweenGapsForSonicPileDriver = 0.0;
  std::vector<double> m_acceptableDistances;
  double m_basicReinforcementLowerPreferredDiameter = 0.0;
  double m_basicReinforcementUpperPreferredDiameter = 0.0;
  // unitsDefault, unitsM, unitsCm, unitsMm, unitsInch, unitsFeet.
  std::array<InputUnitSet, 6> m_inputUnitSets{};
  std::vector<CString> m_stliTabFiles;
  // A record found by its name, with the stamp of the table it was found in.
  struct KeptRecord {
    vlt::db::ChangeStamp table;
    AcDbObjectId id;
  };
  // The configured layers found; the record found for each pair of linetype
  // names, and the standard text style.
  mutable std::array<KeptRecord, 6> m_keptLayers{};
  mutable std::array<KeptRecord, kLinetypeNames> m_keptLinetypes{};
  mutable KeptRecord m_keptTextStyle;
};
