// The settings record, DWG and DXF alike: the 44 items in order, the
// version behind the text "NEW VERSION" in place of the basic blocking
// lengths, each later item from the version that holds it on, and the
// conversions older records need at their places. Binary reads go on past
// an item that fails (its member kept); DXF is read by position, the first
// item that fails ending the record.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/vltcarpet.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"

#include <functional>
#include <map>
#include <string>

namespace {

using vlt::kit::Item;

const wchar_t kNewVersion[] = L"NEW VERSION";
const wchar_t kDefaultLayer[] = L"VLT_ROLMAT";

// The groups of the items' kinds: reals, texts and integers (flags as 0 or 1).
constexpr vlt::kit::Group kReal{40, Item::Double};
constexpr vlt::kit::Group kText{300, Item::String};
constexpr vlt::kit::Group kInteger{90, Item::Int32};

// A real as the listing shows it.
std::wstring number(const double& value) {
  CString text;
  text.Format(L"%.15g", value);
  return text.GetString();
}

// Item 34 is held by records of versions 10 to 25 and from 35 on.
bool holdsLabelMaterial(const VLT_CROLMAT_Properties&, int version) { return version <= 25 || version >= 35; }

}  // namespace

// The record's steps of its own: flags, the pairs per diameter and the
// conversions of older records (steps that read nothing).
struct VLT_CROLMAT_Properties::RecordSteps {
  using P = VLT_CROLMAT_Properties;

  // A flag filed as a 32-bit number, 0 or 1; only 1 sets it. A failed read
  // keeps the member.
  struct Flag {
    bool P::*member;
    void dwgOut(const P& o, AcDbDwgFiler& f) const { f.writeInt32(o.*member ? 1 : 0); }
    void dwgIn(P& o, AcDbDwgFiler& f, int) const {
      Adesk::Int32 word = 0;
      if (vlt::kit::readDwgKeeping(f, Item::Int32, word)) o.*member = word == 1;
    }
    void dxfOut(const P& o, AcDbDxfFiler& f) const { f.writeInt32(kInteger.code, o.*member ? 1 : 0); }
    bool dxfIn(P& o, AcDbDxfFiler& f, int) const { return vlt::kit::PositionalDxfReader(f).flag(o.*member); }
    std::wstring text(const P& o) const { return o.*member ? L"yes" : L"no"; }
  };

  // Values per bar diameter (items 30 and 32): a count, then the pairs in
  // ascending order of the diameter. A reader whose count reads replaces
  // the pairs with as many as the count says and the record holds (a
  // diameter read twice keeps its last value).
  template <class V>
  struct Pairs {
    std::map<double, V> P::*member;
    std::function<std::map<double, V>(const P&)> filed;
    Item item;  // the value's

    void dwgOut(const P& o, AcDbDwgFiler& f) const {
      const std::map<double, V> pairs = filed(o);
      f.writeInt32(static_cast<Adesk::Int32>(pairs.size()));
      for (const auto& [diameter, value] : pairs) {
        f.writeDouble(diameter);
        vlt::kit::writeDwg(f, item, value);
      }
    }
    void dwgIn(P& o, AcDbDwgFiler& f, int) const {
      Adesk::Int32 count = 0;
      if (!vlt::kit::readDwgKeeping(f, Item::Int32, count)) return;
      std::map<double, V>& pairs = o.*member;
      pairs.clear();
      for (Adesk::Int32 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
        double diameter = 0.0;
        V value{};
        if (vlt::kit::readDwgKeeping(f, Item::Double, diameter) && vlt::kit::readDwgKeeping(f, item, value))
          pairs.insert_or_assign(diameter, value);
      }
    }
    void dxfOut(const P& o, AcDbDxfFiler& f) const {
      const std::map<double, V> pairs = filed(o);
      f.writeInt32(kInteger.code, static_cast<Adesk::Int32>(pairs.size()));
      for (const auto& [diameter, value] : pairs) {
        f.writeDouble(kReal.code, diameter);
        vlt::kit::writeDxf(f, item == Item::Double ? kReal : kInteger, value);
      }
    }
    bool dxfIn(P& o, AcDbDxfFiler& f, int) const {
      vlt::kit::PositionalDxfReader in(f);
      Adesk::Int32 count = 0;
      if (!in.int32(count)) return false;
      std::map<double, V>& pairs = o.*member;
      pairs.clear();
      for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
        double diameter = 0.0;
        V value{};
        if (in.real(diameter) && in.value(item, value)) pairs.insert_or_assign(diameter, value);
      }
      return in.ok();
    }
    std::wstring text(const P& o) const {
      std::wstring text;
      for (const auto& [diameter, value] : filed(o)) {
        if (!text.empty()) text += L"; ";
        text += number(diameter) + L"=" + number(static_cast<double>(value));
      }
      return text;
    }
  };

  // Binary records name the standard of 1988 "DIN".
  struct OlderStandardName {
    void dwgIn(P& o, AcDbDwgFiler&, int) const {
      if (o.m_standard == L"DIN") o.m_standard = L"DIN 1045";
    }
  };
  // Steel-list tables of the older form become their settings files; the
  // application hears of the settings read.
  struct SteelListTables {
    static void convert(P& o) {
      o.convertStliTab();
      if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) app->settingsChanged();
    }
    void dwgIn(P& o, AcDbDwgFiler&, int) const { convert(o); }
    bool dxfIn(P& o, AcDbDxfFiler&, int) const {
      convert(o);
      return true;
    }
  };
  // Every read drops the layers looked up for the names before, also one
  // that ends before the names are read whole.
  struct LayerLookups {
    void dwgIn(P& o, AcDbDwgFiler&, int) const { o.m_keptLayers.fill({}); }
    bool dxfIn(P& o, AcDbDxfFiler&, int) const {
      o.m_keptLayers.fill({});
      return true;
    }
  };
  // The layer names as the settings file's are cleaned; the layers looked
  // up for the names before are looked up again.
  struct LayerNames {
    void dwgIn(P& o, AcDbDwgFiler&, int) const { o.layersPostIniCleanup(); }
    bool dxfIn(P& o, AcDbDxfFiler&, int) const {
      o.layersPostIniCleanup();
      return true;
    }
  };
};

void VLT_CROLMAT_Properties::describe(vlt::kit::Fields<VLT_CROLMAT_Properties>& f) {
  using P = VLT_CROLMAT_Properties;
  using S = RecordSteps;
  auto real = [&f](const wchar_t* name, double P::*member) {
    return f.field(name, member, Item::Double, kReal).listedAs(number);
  };
  auto text = [&f](const wchar_t* name, CString P::*member) { return f.field(name, member, Item::String, kText); };
  auto integer = [&f](const wchar_t* name, int P::*member) { return f.field(name, member, Item::Int32, kInteger); };
  auto flag = [&f](const wchar_t* name, bool P::*member) { return f.custom(name, S::Flag{member}); };
  auto layer = [&](const wchar_t* name, CString P::*member) { text(name, member).since(5, kDefaultLayer); };

  f.custom(L"layer lookups", S::LayerLookups{});
  // Items 1 to 12; in place of item 3, the basic blocking lengths of the
  // records without a version, the marker.
  real(L"join distance same diameter", &P::m_joinDistanceSameDiameter);
  real(L"join distance differing diameter", &P::m_joinDistanceDifferingDiameter);
  f.versionMarker(L"marker", &P::m_blockingLengthsBasicText, kNewVersion, kText);
  text(L"blocking lengths additional", &P::m_blockingLengthsAdditionalText);
  real(L"offset from boundary", &P::m_offsetFromBoundary);
  real(L"offset from hole", &P::m_offsetFromHole);
  text(L"default steel material", &P::m_defaultSteelMaterial);
  text(L"default concrete material", &P::m_defaultConcreteMaterial);
  text(L"production plan template", &P::m_productionPlanTemplateName);
  text(L"template directory", &P::m_templateDirectory);
  real(L"internal scale", &P::m_internalScale);
  text(L"standard", &P::m_standard);
  f.custom(L"older standard name", S::OlderStandardName{});
  // The version (a newer one is told and read on), then the later items.
  f.markedVersion(L"version", &P::m_blockingLengthsBasicText, kNewVersion, Item::Int32,
                  VLT_CROLMAT_Carpet::versionNumber(), kInteger, vlt::carpet::kRecordAppName);
  text(L"blocking lengths basic", &P::m_blockingLengthsBasicText).since(1);
  text(L"machine control files directory", &P::m_machineControlFilesDirectory).since(1, L"");
  text(L"last used element", &P::m_lastUsedElementName).since(2, L"");
  text(L"steel-list table", &P::m_stliTabToUse).since(3, L"");
  text(L"steel-list table directory", &P::m_stliTabDirectory).since(3, L"");
  f.custom(L"steel-list tables", S::SteelListTables{}).since(3);
  text(L"xsi name", &P::m_xsiName).since(4, L"XSI");
  text(L"eta name", &P::m_etaName).since(4, L"ETA");
  integer(L"label format", &P::m_labelFormat).since(4, 0);
  flag(L"show label in check plan", &P::m_showLabelInCheck).since(4).olderSets([](P& o) {
    o.m_showLabelInCheck = true;
  });
  flag(L"labels inside carpet", &P::m_labelsInsideCarpet).since(4).olderSets([](P& o) {
    o.m_labelsInsideCarpet = false;
  });
  layer(L"boundary layer", &P::m_boundaryLayerName);
  layer(L"hole layer", &P::m_boundaryHoleLayerName);
  // From version 8; records of 5 to 7 draw areas on the boundary layer.
  text(L"area layer", &P::m_boundaryAreaLayerName).sinceDerived(8, [](const P& o) { return o.m_boundaryLayerName; });
  layer(L"definition text layer", &P::m_definitionTextLayerName);
  layer(L"interconnects layer", &P::m_interconnectsLayerName);
  layer(L"label layer", &P::m_labelLayerName);
  f.custom(L"layer names", S::LayerNames{});
  f.custom(L"weights per metre", S::Pairs<double>{&P::m_cachedWeightPerMeter,
                                                  [](const P& o) { return o.getWeightPerMeter(); }, Item::Double})
      .since(6);
  flag(L"colour per diameter", &P::m_usePerDiameterColoring).since(7).olderSets([](P& o) {
    o.m_usePerDiameterColoring = false;
  });
  f.custom(L"colours per diameter",
           S::Pairs<int>{&P::m_colorPerDiameter, [](const P& o) { return o.m_colorPerDiameter; }, Item::Int32})
      .since(7)
      .olderSets([](P& o) { o.m_colorPerDiameter.clear(); });
  real(L"belt distance", &P::m_beltDistance).since(9, 1.55);
  text(L"label material", &P::m_englishLabelMaterialText)
      .since(10)
      .heldWhen(holdsLabelMaterial)
      .olderSets([](P& o) { o.m_englishLabelMaterialText = L"T"; });
  real(L"minimal bar distance", &P::m_minimalBarDistance).since(27, 0.05);
  real(L"maximal bar distance", &P::m_maximalBarDistance).since(27, 0.25);
  real(L"first interconnect", &P::m_interconnectsStandardPosition).since(27, 0.525);
  real(L"interconnect overhang", &P::m_interconnectMinimalBarDistance).since(27, 0.06);
  real(L"maximal bar length", &P::m_maxSteelbarLength).since(27, 15.0);
  integer(L"name format", &P::m_nameFormat).since(36, 0);
  text(L"name lower xsi", &P::m_nameAddLowerXsi).since(38, L"");
  text(L"name lower eta", &P::m_nameAddLowerEta).since(38, L"");
  text(L"name upper xsi", &P::m_nameAddUpperXsi).since(38, L"");
  text(L"name upper eta", &P::m_nameAddUpperEta).since(38, L"");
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

std::vector<VLT_CROLMAT_Properties::FiledItem> VLT_CROLMAT_Properties::filedItems() const {
  std::vector<FiledItem> items;
  for (vlt::kit::ListedField& listed : vlt::kit::partOf<VLT_CROLMAT_Properties>().listFields(*this))
    items.push_back({std::move(listed.name), std::move(listed.value)});
  return items;
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

// Records without the marker are of version 0.
Acad::ErrorStatus VLT_CROLMAT_Properties::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readPartDwg(*this, *filer, 0);
}

Acad::ErrorStatus VLT_CROLMAT_Properties::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readPartDxf(*this, *filer, 0, vlt::kit::PositionalRules{});
}
