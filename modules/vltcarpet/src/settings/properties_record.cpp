// Filed by hand: a version behind a marker text read at item 3, with conversions between the items.
// The settings record, DWG and DXF alike: the 44 items in order, the
// version behind the text "NEW VERSION" in place of the basic blocking
// lengths, each later item from the version that holds it on.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/vltcarpet.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/handitems.h"
#include "vltmodulekit/positionaldxf.h"

namespace {

const wchar_t kNewVersion[] = L"NEW VERSION";
const wchar_t kDefaultLayer[] = L"VLT_ROLMAT";

// Binary items: the kit's hand items (each failing call reported, its
// member kept, reading goes on; a flag word true exactly when it is 1).
struct DwgItems : vlt::kit::hand::DwgIn {
  using DwgIn::DwgIn;
  bool real(double& value) { return DwgIn::real(0, value); }
  bool text(CString& value) { return DwgIn::text(0, value); }
  bool int32(int& value) { return DwgIn::int32(0, value); }
  bool flag(bool& value) { return DwgIn::boolean(0, value); }
};

// DXF items by position (the kit's reader): a group of another kind ends the record.
using DxfItems = vlt::kit::PositionalDxfReader;

// The pairs of items 30 and 32: a count, then the pairs in ascending order
// of the diameter.
template <class Out, class Map, class Value>
void writePairs(Out& out, const Map& pairs, Value&& value) {
  out.int32(nullptr, static_cast<int>(pairs.size()));
  for (const auto& [diameter, v] : pairs) {
    out.real(nullptr, diameter);
    value(v);
  }
}

// The items in each format: reals, texts and integers (flags as 0 or 1).
void put(AcDbDwgFiler& f, double value) { VLT_ASSERT_STATUS(f.writeDouble(value)); }
void put(AcDbDwgFiler& f, const CString& value) { VLT_ASSERT_STATUS(f.writeString(value.GetString())); }
void put(AcDbDwgFiler& f, int value) { VLT_ASSERT_STATUS(f.writeInt32(value)); }
void put(AcDbDxfFiler& f, double value) { VLT_ASSERT_STATUS(f.writeDouble(40, value)); }
void put(AcDbDxfFiler& f, const CString& value) { VLT_ASSERT_STATUS(f.writeString(300, value.GetString())); }
void put(AcDbDxfFiler& f, int value) { VLT_ASSERT_STATUS(f.writeInt32(90, value)); }

template <class Filer>
class RecordOut {
 public:
  explicit RecordOut(Filer& filer) : filer_(filer) {}
  void real(const wchar_t*, double value) { put(filer_, value); }
  void text(const wchar_t*, const CString& value) { put(filer_, value); }
  void int32(const wchar_t*, int value) { put(filer_, value); }
  void flag(const wchar_t* name, bool value) { int32(name, value ? 1 : 0); }
  void weights(const wchar_t*, const std::map<double, double>& pairs) {
    writePairs(*this, pairs, [&](double w) { real(nullptr, w); });
  }
  void colors(const wchar_t*, const std::map<double, int>& pairs) {
    writePairs(*this, pairs, [&](int c) { int32(nullptr, c); });
  }

 private:
  Filer& filer_;
};

// The items by name with their values as text.
struct ListOut {
  std::vector<VLT_CROLMAT_Properties::FiledItem> items;

  static std::wstring number(double value) {
    CString text;
    text.Format(L"%.15g", value);
    return text.GetString();
  }
  void real(const wchar_t* name, double value) { items.push_back({name, number(value)}); }
  void text(const wchar_t* name, const CString& value) { items.push_back({name, value.GetString()}); }
  void int32(const wchar_t* name, int value) { items.push_back({name, std::to_wstring(value)}); }
  void flag(const wchar_t* name, bool value) { items.push_back({name, value ? L"yes" : L"no"}); }
  template <class Map>
  void pairs(const wchar_t* name, const Map& map) {
    std::wstring text;
    for (const auto& [diameter, value] : map) {
      if (!text.empty()) text += L"; ";
      text += number(diameter) + L"=" + number(static_cast<double>(value));
    }
    items.push_back({name, text});
  }
  void weights(const wchar_t* name, const std::map<double, double>& map) { pairs(name, map); }
  void colors(const wchar_t* name, const std::map<double, int>& map) { pairs(name, map); }
};

// Item 34 is held by records of versions 10 to 25 and from 35 on.
bool holdsLabelMaterial(int version) { return (version >= 10 && version <= 25) || version >= 35; }

}  // namespace

template <class Items>
void VLT_CROLMAT_Properties::readRecord(Items& in, bool dwg) {
  // Items 1 to 12.
  in.real(m_joinDistanceSameDiameter);
  in.real(m_joinDistanceDifferingDiameter);
  in.text(m_blockingLengthsBasicText);
  in.text(m_blockingLengthsAdditionalText);
  in.real(m_offsetFromBoundary);
  in.real(m_offsetFromHole);
  in.text(m_defaultSteelMaterial);
  in.text(m_defaultConcreteMaterial);
  in.text(m_productionPlanTemplateName);
  in.text(m_templateDirectory);
  in.real(m_internalScale);
  in.text(m_standard);
  if (in.ended()) return;
  if (dwg && m_standard == L"DIN") m_standard = L"DIN 1045";

  int version = 0;
  if (m_blockingLengthsBasicText == kNewVersion) {
    if (!in.int32(version)) return;
    if (version > VLT_CROLMAT_Carpet::versionNumber())
      vlt_warnOnNewVersion(version, VLT_CROLMAT_Carpet::versionNumber(), vlt::carpet::kRecordAppName);
  }

  // Each later item: read from the version that holds it on, else the
  // value of records without it. A record that ended keeps what it has.
  auto text = [&](int since, CString& member, const wchar_t* older) {
    if (in.ended()) return;
    if (version >= since) {
      in.text(member);
    } else {
      member = older;
    }
  };
  auto real = [&](int since, double& member, double older) {
    if (in.ended()) return;
    if (version >= since) {
      in.real(member);
    } else {
      member = older;
    }
  };

  if (version >= 1) in.text(m_blockingLengthsBasicText);
  text(1, m_machineControlFilesDirectory, L"");
  text(2, m_lastUsedElementName, L"");
  text(3, m_stliTabToUse, L"");
  text(3, m_stliTabDirectory, L"");
  if (in.ended()) return;
  if (version >= 3) {
    convertStliTab();
    if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) app->settingsChanged();
  }
  text(4, m_xsiName, L"XSI");
  text(4, m_etaName, L"ETA");
  if (in.ended()) return;
  if (version >= 4) {
    in.int32(m_labelFormat);
    in.flag(m_showLabelInCheck);
    in.flag(m_labelsInsideCarpet);
  } else {
    m_labelFormat = 0;
    m_showLabelInCheck = true;
    m_labelsInsideCarpet = false;
  }
  text(5, m_boundaryLayerName, kDefaultLayer);
  text(5, m_boundaryHoleLayerName, kDefaultLayer);
  text(8, m_boundaryAreaLayerName, version >= 5 ? m_boundaryLayerName.GetString() : kDefaultLayer);
  text(5, m_definitionTextLayerName, kDefaultLayer);
  text(5, m_interconnectsLayerName, kDefaultLayer);
  text(5, m_labelLayerName, kDefaultLayer);
  layersPostIniCleanup();
  if (in.ended()) return;

  // The pairs of items 30 and 32: as many as the count says and the
  // record holds.
  if (version >= 6) {
    int count = 0;
    if (in.int32(count)) {
      m_cachedWeightPerMeter.clear();
      for (int i = 0; i < count && in.ok(); ++i) {
        double diameter = 0.0;
        double weight = 0.0;
        if (in.real(diameter) && in.real(weight)) m_cachedWeightPerMeter.insert_or_assign(diameter, weight);
      }
    }
  }
  if (in.ended()) return;
  if (version >= 7) {
    in.flag(m_usePerDiameterColoring);
    int count = 0;
    if (in.int32(count)) {
      m_colorPerDiameter.clear();
      for (int i = 0; i < count && in.ok(); ++i) {
        double diameter = 0.0;
        int color = 0;
        if (in.real(diameter) && in.int32(color)) m_colorPerDiameter.insert_or_assign(diameter, color);
      }
    }
  } else {
    m_colorPerDiameter.clear();
    m_usePerDiameterColoring = false;
  }
  real(9, m_beltDistance, 1.55);
  if (in.ended()) return;
  if (holdsLabelMaterial(version)) {
    in.text(m_englishLabelMaterialText);
  } else {
    m_englishLabelMaterialText = L"T";
  }
  real(27, m_minimalBarDistance, 0.05);
  real(27, m_maximalBarDistance, 0.25);
  real(27, m_interconnectsStandardPosition, 0.525);
  real(27, m_interconnectMinimalBarDistance, 0.06);
  real(27, m_maxSteelbarLength, 15.0);
  if (in.ended()) return;
  if (version >= 36) {
    in.int32(m_nameFormat);
  } else {
    m_nameFormat = 0;
  }
  text(38, m_nameAddLowerXsi, L"");
  text(38, m_nameAddLowerEta, L"");
  text(38, m_nameAddUpperXsi, L"");
  text(38, m_nameAddUpperEta, L"");
}

void VLT_CROLMAT_Properties::convertStliTab() {
  const int length = m_stliTabToUse.GetLength();
  if (length > 4 && m_stliTabToUse.Right(4).CompareNoCase(L".tab") == 0) {
    vltStliTab2Ini(m_stliTabToUse, m_defaultStliTabFile, 0);
    m_stliTabToUse.Empty();
    m_stliTabDirectory.Empty();
  }
  vltStliMapIni(m_stliTabToUse);
  vltStliMapIni(m_defaultStliTabFile);
}

template <class Out>
void VLT_CROLMAT_Properties::writeRecord(Out& out) const {
  out.real(L"join distance same diameter", m_joinDistanceSameDiameter);
  out.real(L"join distance differing diameter", m_joinDistanceDifferingDiameter);
  out.text(L"marker", kNewVersion);
  out.text(L"blocking lengths additional", m_blockingLengthsAdditionalText);
  out.real(L"offset from boundary", m_offsetFromBoundary);
  out.real(L"offset from hole", m_offsetFromHole);
  out.text(L"default steel material", m_defaultSteelMaterial);
  out.text(L"default concrete material", m_defaultConcreteMaterial);
  out.text(L"production plan template", m_productionPlanTemplateName);
  out.text(L"template directory", m_templateDirectory);
  out.real(L"internal scale", m_internalScale);
  out.text(L"standard", m_standard);
  out.int32(L"version", VLT_CROLMAT_Carpet::versionNumber());
  out.text(L"blocking lengths basic", m_blockingLengthsBasicText);
  out.text(L"machine control files directory", m_machineControlFilesDirectory);
  out.text(L"last used element", m_lastUsedElementName);
  out.text(L"steel-list table", m_stliTabToUse);
  out.text(L"steel-list table directory", m_stliTabDirectory);
  out.text(L"xsi name", m_xsiName);
  out.text(L"eta name", m_etaName);
  out.int32(L"label format", m_labelFormat);
  out.flag(L"show label in check plan", m_showLabelInCheck);
  out.flag(L"labels inside carpet", m_labelsInsideCarpet);
  out.text(L"boundary layer", m_boundaryLayerName);
  out.text(L"hole layer", m_boundaryHoleLayerName);
  out.text(L"area layer", m_boundaryAreaLayerName);
  out.text(L"definition text layer", m_definitionTextLayerName);
  out.text(L"interconnects layer", m_interconnectsLayerName);
  out.text(L"label layer", m_labelLayerName);
  out.weights(L"weights per metre", getWeightPerMeter());
  out.flag(L"colour per diameter", m_usePerDiameterColoring);
  out.colors(L"colours per diameter", m_colorPerDiameter);
  out.real(L"belt distance", m_beltDistance);
  out.text(L"label material", m_englishLabelMaterialText);
  out.real(L"minimal bar distance", m_minimalBarDistance);
  out.real(L"maximal bar distance", m_maximalBarDistance);
  out.real(L"first interconnect", m_interconnectsStandardPosition);
  out.real(L"interconnect overhang", m_interconnectMinimalBarDistance);
  out.real(L"maximal bar length", m_maxSteelbarLength);
  out.int32(L"name format", m_nameFormat);
  out.text(L"name lower xsi", m_nameAddLowerXsi);
  out.text(L"name lower eta", m_nameAddLowerEta);
  out.text(L"name upper xsi", m_nameAddUpperXsi);
  out.text(L"name upper eta", m_nameAddUpperEta);
}

std::vector<VLT_CROLMAT_Properties::FiledItem> VLT_CROLMAT_Properties::filedItems() const {
  ListOut out;
  writeRecord(out);
  return out.items;
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dwgOutFields(AcDbDwgFiler* filer) const {
  RecordOut<AcDbDwgFiler> out(*filer);
  writeRecord(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dxfOutFields(AcDbDxfFiler* filer) const {
  RecordOut<AcDbDxfFiler> out(*filer);
  writeRecord(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dwgInFields(AcDbDwgFiler* filer) {
  DwgItems in(*filer);
  readRecord(in, true);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dxfInFields(AcDbDxfFiler* filer) {
  DxfItems in(*filer);
  readRecord(in, false);
  return filer->filerStatus();
}
