// The settings taken from the carpet application's settings file: the keys
// only the file holds (the merge step), the keys drawings also store (the
// settings list), the units and acceptable distances, the directories and
// the application's choice of scale, standard and steel-list table.
#include "settings/textlists.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/inisettings.h"
#include "vltcarpet/properties.h"

#include "core/wcrt.h"
#include "vltbase/gl.h"
#include "win/crt.h"

#include <algorithm>

namespace {

// The application's answer of the kind of `defaultValue`.
template <class T>
T profile(const wchar_t* section, const wchar_t* key, T defaultValue, VLT_CROLMAT_ARX_Interface* app) {
  // The type of the default picks the overload. Callers wrap texts in CString because a bare
  // literal would make T a character pointer, and the answer would be returned as a pointer into a
  // temporary.
  return VLT_CROLMAT_Properties::getProfile(section, key, defaultValue, app);
}

// The drive and directory of a path, with the directory's closing separator.
CString directoryOf(const CString& path) {
  wchar_t drive[_MAX_DRIVE] = {};
  wchar_t dir[_MAX_DIR] = {};
  _wsplitpath(path.Left(_MAX_PATH - 1).GetString(), drive, dir, nullptr, nullptr);
  return CString(drive) + dir;
}

}  // namespace

// Without an application the default comes back unchanged, as in the two overloads below. Settings
// can thus be built before the application exists and still hold usable values.
int VLT_CROLMAT_Properties::getProfile(const CString& section, const CString& key, int defaultValue,
                                       VLT_CROLMAT_ARX_Interface* application) {
  return application != nullptr ? application->getProfileInt(section, key, defaultValue) : defaultValue;
}

double VLT_CROLMAT_Properties::getProfile(const CString& section, const CString& key, double defaultValue,
                                          VLT_CROLMAT_ARX_Interface* application) {
  return application != nullptr ? application->getProfileDouble(section, key, defaultValue) : defaultValue;
}

CString VLT_CROLMAT_Properties::getProfile(const CString& section, const CString& key, const CString& defaultValue,
                                           VLT_CROLMAT_ARX_Interface* application) {
  return application != nullptr ? application->getProfileString(section, key, defaultValue) : defaultValue;
}

// Fills a new object in two parts: the merge step for keys only the file holds, then the list for
// keys a drawing may replace. The layer cleanup comes last because it trims names the list has
// just read.
void VLT_CROLMAT_Properties::initFromFile() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  // Without the application both parts yield defaults, so forDatabase is told to repeat the merge
  // step once the application is there. Detached settings have no database to file this request
  // under.
  if (app == nullptr && m_db != nullptr) m_reinitNeeded.get(m_db) = true;
  mergeInitFromFile();
  VLT_CROLMAT_IniSettings list;
  createInitList(list);
  list.readFromIni(app, true);
  layersPostIniCleanup();
}

// May run again on settings already in use: it assigns no member that createInitList or the
// drawing's record holds. Keep it so when adding a key, or the late merge from forDatabase would
// overwrite values read from a drawing.
void VLT_CROLMAT_Properties::mergeInitFromFile() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  const wchar_t* colors = L"COLORS";
  m_boundaryColor = profile(colors, L"Boundary", 8, app);
  m_boundaryHoleColor = profile(colors, L"Hole", 6, app);
  m_definitionColor = profile(colors, L"Definition", 5, app);
  m_definitionTextColor = profile(colors, L"DefinitionText", 3, app);
  m_interconnectsColor = profile(colors, L"Interconnects", 3, app);
  m_labelColor = profile(colors, L"Label", 40, app);
  m_steelbarColor = profile(colors, L"Steelbar", 4, app);
  m_incorrectSteelbarColor = profile(colors, L"DefectiveSteelbar", 1, app);
  m_nonExistingDiameterColor = profile(colors, L"NonExistingDiameter", 1, app);
  m_steelListColor = profile(colors, L"Steellist", 5, app);

  const wchar_t* heights = L"TEXTHEIGHTS";
  m_boundaryTextHeight = profile(heights, L"Boundary", 2.5, app);
  m_definitionTextHeight = profile(heights, L"Definition", 4.0, app);
  m_definitionProductionPlanTextHeight = profile(heights, L"ProductionPlan", 2.0, app);
  m_labelTextHeight = profile(heights, L"Label", 2.5, app);
  m_steelListTextHeight = profile(heights, L"Steellist", 1.5, app);

  m_diametersBasicText = profile(L"NOT_USEABLE_DIAMETERS", L"BasicLaying", CString(), app);
  m_diametersAdditionalText = profile(L"NOT_USEABLE_DIAMETERS", L"AdditionalLaying", CString(), app);

  const wchar_t* misc = L"MISC";
  // The file lists these distances in centimetres; parsing stores them in metres, so 12.5 becomes
  // 0.125.
  parseAcceptableDistances(
      profile(misc, L"AcceptableDistancesASSV", CString(L"5;6;7;7.5;8;9;10;12.5;15;17.5;20;25"), app),
      m_acceptableDistances);
  m_additionalSpaceInProductionPlan = profile(misc, L"AdditionalSpaceOnProductionPlan", 0.1, app);
  m_optimizationStrategy = profile(misc, L"OptimizationStrategy", 2, app);
  m_numberOfStripesToUse = profile(misc, L"StripCountInAsAreas", 3, app);
  // A negative count returns to the default of 3; zero is kept.
  if (m_numberOfStripesToUse < 0) m_numberOfStripesToUse = 3;
  const CString units = profile(misc, L"DrawingUnits", CString(L"m"), app);
  // Stays 1.0, the factor for metres, when the text matches no listed unit. Unlike
  // unitToInputUnit, this comparison respects case.
  m_defaultScale = 1.0;
  for (const auto& [unit, factor] : scaleList()) {
    if (units == unit) m_defaultScale = factor;
  }
  m_defaultStandard = profile(misc, L"Standard", CString(L"DIN 1045-1"), app);
  m_maximalCarpetWeight = profile(misc, L"MaxWeight", 1.5, app);
  m_distanceBetweenGapsForSonicPileDriver = profile(misc, L"DistanceBetweenGapsForSonicPileDriver", 0.5, app);
  m_basicReinforcementLowerPreferredDiameter = profile(misc, L"OptimiseBarLower", 14.0, app);
  m_basicReinforcementUpperPreferredDiameter = profile(misc, L"OptimiseBarUpper", 16.0, app);
  // Keeps the preferred range in order: a lower diameter of 20 with an upper one of 16 makes both
  // 20.
  m_basicReinforcementUpperPreferredDiameter =
      std::max(m_basicReinforcementUpperPreferredDiameter, m_basicReinforcementLowerPreferredDiameter);

  // The default section, then each scale's section with the default
  // section's units as its defaults.
  const wchar_t* sections[] = {L"UNITS_DEFAULT", L"UNITS_M", L"UNITS_CM", L"UNITS_MM", L"UNITS_INCH", L"UNITS_FEET"};
  // Start units in the order lengths, diameters, widths, bar distances. The arrays members,
  // defaults and keys share this order through index k, so a new unit kind must be added at the
  // same place in each.
  const CString startUnits[] = {L"m", L"mm", L"cm", L"cm"};
  // Set 0 must be filled first, since the later sets take their defaults from it. The sections
  // array is indexed alongside, so it needs a name for each set.
  for (std::size_t s = 0; s < m_inputUnitSets.size(); ++s) {
    InputUnitSet& set = m_inputUnitSets[s];
    const InputUnitSet& fallback = m_inputUnitSets[0];
    InputUnit* members[] = {&set.lengths, &set.diameters, &set.widths, &set.barDistances};
    const InputUnit* defaults[] = {&fallback.lengths, &fallback.diameters, &fallback.widths, &fallback.barDistances};
    const wchar_t* keys[] = {L"Linear", L"Diameter", L"SlabWidth", L"BarDistance"};
    for (std::size_t k = 0; k < 4; ++k) {
      // If UNITS_CM has no Diameter key, it takes the unit UNITS_DEFAULT ended up with, which is
      // mm when that section does not name one either.
      const CString defaultUnit = s == 0 ? startUnits[k] : defaults[k]->unit;
      *members[k] = unitToInputUnit(profile(sections[s], keys[k], defaultUnit, app));
    }
  }
}

// Ties each member to its section, key and default. These values are read when the settings are
// created and not in the later merge, so what a drawing's record puts into them stays.
void VLT_CROLMAT_Properties::createInitList(VLT_CROLMAT_IniSettings& list) {
  list.add(L"JOINDISTANCE", L"SameDiameter", m_joinDistanceSameDiameter, 0.3);
  list.add(L"JOINDISTANCE", L"DifferentDiameter", m_joinDistanceDifferingDiameter, 0.0);
  list.add(L"BLOCKINGLENGTHS", L"BasicLaying", m_blockingLengthsBasicText, L":0.0", true);
  list.add(L"BLOCKINGLENGTHS", L"AdditionalLaying", m_blockingLengthsAdditionalText, L":0.1", true);
  list.add(L"MISC", L"OffsetFromBoundary", m_offsetFromBoundary, 0.1);
  list.add(L"MISC", L"OffsetFromHole", m_offsetFromHole, 0.05);
  list.add(L"MISC", L"SteelMaterial", m_defaultSteelMaterial, L"BST 500 (DIN 1045)", false);
  list.add(L"MISC", L"ConcreteMaterial", m_defaultConcreteMaterial, L"B 25 (DIN 1045)", false);
  // Not an item of the record itself, but convertStliTab passes it to the table conversions when a
  // drawing is read. As a list key it is not reset by the later merge.
  list.add(L"MISC", L"StliTabFile", m_defaultStliTabFile, L"din_1045-1.ini", false);
  // The defaults of these six machine parameters equal those describe gives to records too old to
  // hold them. Change both places together, or old drawings and new ones start from different
  // machines.
  list.add(L"MACHINE_PARAMETERS", L"BeltDistance", m_beltDistance, 1.55);
  list.add(L"MACHINE_PARAMETERS", L"MinBarDistance", m_minimalBarDistance, 0.05);
  list.add(L"MACHINE_PARAMETERS", L"MaxBarDistance", m_maximalBarDistance, 0.25);
  list.add(L"MACHINE_PARAMETERS", L"PositionFirstStrap", m_interconnectsStandardPosition, 0.525);
  list.add(L"MACHINE_PARAMETERS", L"OverhangStraps", m_interconnectMinimalBarDistance, 0.06);
  list.add(L"MACHINE_PARAMETERS", L"MaxBarLen", m_maxSteelbarLength, 15.0);
  list.add(L"TEXTS", L"XSIName", m_xsiName, L"XSI", true);
  list.add(L"TEXTS", L"ETAName", m_etaName, L"ETA", true);
  list.add(L"DISPLAY", L"LabelFormat", m_labelFormat, 0);
  list.add(L"DISPLAY", L"ShowLabelInCheckPlan", m_showLabelInCheck, true);
  list.add(L"DISPLAY", L"BarMarkPos", m_labelsInsideCarpet, true);
  list.add(L"DISPLAY", L"LabelMaterial", m_englishLabelMaterialText, L"T", true);
  list.add(L"DISPLAY", L"NameFormat", m_nameFormat, 0);
  list.add(L"DISPLAY", L"NameAddLowerXsi", m_nameAddLowerXsi, L"", false);
  list.add(L"DISPLAY", L"NameAddLowerEta", m_nameAddLowerEta, L"", false);
  list.add(L"DISPLAY", L"NameAddUpperXsi", m_nameAddUpperXsi, L"", false);
  list.add(L"DISPLAY", L"NameAddUpperEta", m_nameAddUpperEta, L"", false);
  list.add(L"COLORS", L"UsePerDiameter", m_usePerDiameterColoring, false);
  // The layer defaults repeat the name the record uses for drawings older than the layer items.
  list.add(L"LAYERS", L"Boundary", m_boundaryLayerName, L"VLT_ROLMAT", true);
  list.add(L"LAYERS", L"Hole", m_boundaryHoleLayerName, L"VLT_ROLMAT", true);
  list.add(L"LAYERS", L"Area", m_boundaryAreaLayerName, L"VLT_ROLMAT", true);
  list.add(L"LAYERS", L"DefinitionText", m_definitionTextLayerName, L"VLT_ROLMAT", true);
  list.add(L"LAYERS", L"Interconnects", m_interconnectsLayerName, L"VLT_ROLMAT", true);
  list.add(L"LAYERS", L"Label", m_labelLayerName, L"VLT_ROLMAT", true);
}

// Runs after the settings file and after a record's layer names are read. Only spaces at the ends
// are removed. The kept layers were looked up for the previous names, so they are dropped and must
// be looked up again.
void VLT_CROLMAT_Properties::layersPostIniCleanup() {
  for (CString* name : {&m_boundaryLayerName, &m_boundaryHoleLayerName, &m_boundaryAreaLayerName,
                        &m_definitionTextLayerName, &m_interconnectsLayerName, &m_labelLayerName})
    name->Trim(L' ');
  m_keptLayers.fill({});
}

// Drawing units per metre: an inch is 0.0254 m, hence 1 / 0.0254 = 39.37. The table serves both
// the drawing units and the input units.
std::vector<std::pair<CString, double>> VLT_CROLMAT_Properties::scaleList() {
  return {{L"m", 1.0},
          {L"cm", 100.0},
          {L"mm", 1000.0},
          {L"inch", 39.37007874015748},
          {L"feet", 3.280839895013124}};
}

// Ignores case and returns the table's own spelling, so "CM" gives "cm" with factor 100. An
// unknown text returns InputUnit as it is default-constructed.
VLT_CROLMAT_Properties::InputUnit VLT_CROLMAT_Properties::unitToInputUnit(const CString& text) {
  InputUnit unit;
  for (const auto& [name, factor] : scaleList()) {
    if (text.CompareNoCase(name) == 0) {
      unit.factor = factor;
      unit.unit = name;
      return unit;
    }
  }
  return unit;
}

// Replaces the previous contents of out. Entries that are not numbers read as 0 and are dropped
// together with zero and negative ones; duplicates stay. The entries 20, x and 7.5 give 0.075 and
// 0.2, in ascending order.
void VLT_CROLMAT_Properties::parseAcceptableDistances(const CString& text, std::vector<double>& out) {
  out.clear();
  for (const CString& entry : vlt::carpet::splitEntries(text)) {
    const double value = _wtof(entry.GetString());
    if (value > GL_EPS) out.push_back(value / 100.0);
  }
  std::sort(out.begin(), out.end());
}

// Leaves the current choice untouched when there is no application to ask.
void VLT_CROLMAT_Properties::changeStandards() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return;
  // Copies serve as the starting values because the members themselves are passed as the last
  // three arguments, where the call delivers the choice.
  double scale = m_internalScale;
  CString standard = m_standard;
  CString table = m_stliTabToUse;
  // A negative internal scale means that nothing has been chosen for this drawing yet, so the
  // file's defaults are proposed in place of the stored values.
  if (m_internalScale < 0.0) {
    scale = m_defaultScale;
    standard = m_defaultStandard;
    table = m_defaultStliTabFile;
  }
  app->standardSettings(scale, standard, table, m_internalScale, m_standard, m_stliTabToUse);
}

// Names may repeat: with the default settings all six are the same, and createLayer is called six
// times with that name.
void VLT_CROLMAT_Properties::createLayers() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return;
  for (const CString* name : {&m_boundaryLayerName, &m_boundaryHoleLayerName, &m_boundaryAreaLayerName,
                              &m_definitionTextLayerName, &m_interconnectsLayerName, &m_labelLayerName})
    app->createLayer(*name);
}

// A directory read from the drawing or set from a path has precedence; the application is asked
// only while the member is empty. An empty answer is not remembered, so the next call asks again.
CString VLT_CROLMAT_Properties::templateDirectory() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (m_templateDirectory.IsEmpty() && app != nullptr) m_templateDirectory = app->templateDirectory();
  return m_templateDirectory;
}

// Works like templateDirectory. convertStliTab empties the member when it replaces an older table,
// after which the next call here asks the application.
CString VLT_CROLMAT_Properties::stliTabDirectory() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (m_stliTabDirectory.IsEmpty() && app != nullptr) m_stliTabDirectory = app->stliTabDirectory();
  return m_stliTabDirectory;
}

// A path without a directory empties the member, so templateDirectory turns to the application
// again.
void VLT_CROLMAT_Properties::setTemplateDirectoryFromPath(const CString& path) {
  m_templateDirectory = directoryOf(path);
}

void VLT_CROLMAT_Properties::setStliTabDirectoryFromPath(const CString& path) {
  m_stliTabDirectory = directoryOf(path);
}

// Gives a form for comparing names that differ in case, spaces or parentheses: "BST 500 (DIN
// 1045)" becomes "bst500din1045". Other characters stay, so the hyphen in "DIN 1045-1" still tells
// it from "DIN 1045".
CString VLT_CROLMAT_Properties::normalizeMaterialName(const CString& name) {
  CString normal = name;
  normal.MakeLower();
  normal.Remove(L' ');
  normal.Remove(L'(');
  normal.Remove(L')');
  return normal;
}
