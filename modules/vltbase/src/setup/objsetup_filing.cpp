// The setup object's record, described once: the binary record of every
// version and the DXF record, whose values from version 10 on are read one
// after another by the kind of value each group holds and whose older
// records hold their values by group code.
#include "db/dbdatabase.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "setupinternal.h"
#include "vltbase/objsetup.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/filing.h"

namespace {

using vlt::base::setup::takeLineWeight;
using vlt::kit::EntryRange;
using vlt::kit::Item;

using Setup = VLT_CObjSetup;

constexpr const ACHAR* kSubclass = L"VLT_CObjSetup";

// The entries records before version 11 hold: 0 to 4, and before version 2
// the colours 1 to 5.
EntryRange olderEntries(int version) { return version >= 2 ? EntryRange{0, 4} : EntryRange{1, 5}; }

// A line weight read as its low 16 bits; a value that is no line weight
// leaves the entry as it was.
void takeWeight(AcDb::LineWeight& entry, int value) { takeLineWeight(entry, static_cast<Adesk::Int16>(value)); }

// DXF for drawings from release 2000 on files line weights under 370, for
// older ones under 90.
int weightCode(AcDbDxfFiler& filer) {
  AcDb::AcDbDwgVersion dwgVersion = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  VLT_ASSERT_STATUS(filer.dwgVersion(dwgVersion, maintenance));
  return dwgVersion >= AcDb::kDHL_1500 ? 370 : 90;
}

// The proxy-graphics setting written into the records: the host's, of the
// drawing the object belongs to (the working one while it is in none).
Adesk::Int32 hostSaveProxy(const AcDbObject& object) {
  AcDbDatabase* db = object.database();
  if (db == nullptr) db = vlt::base::detail::workingDatabase();
  if (db != nullptr) vlt::base::setup::saveProxyHolder(db);
  return db != nullptr ? static_cast<Adesk::Int32>(db->saveproxygraphics()) : 1;
}

}  // namespace

// The save-proxy value: written as the drawing's setting, read into the
// value the record held.
struct VLT_CObjSetup::SaveProxyStep {
  void dwgOut(const Setup& o, AcDbDwgFiler& f) const { vlt::kit::writeDwg(f, Item::Int32, hostSaveProxy(o)); }
  void dwgIn(Setup& o, AcDbDwgFiler& f, int) const { vlt::kit::readDwg(f, Item::Int32, o.m_SaveProxy); }
  void dxfOut(const Setup& o, AcDbDxfFiler& f) const {
    vlt::kit::writeDxf(f, {90, Item::Int32}, hostSaveProxy(o));
  }
  bool dxfIn(Setup& o, AcDbDxfFiler& f, int) const {
    vlt::kit::readByKind(f, Item::Int16, o.m_SaveProxy);
    return true;
  }
  std::wstring text(const Setup& o) const { return vlt::kit::listingText(o.m_SaveProxy); }
};

// The units reconciliation of a record read: after the setup direction's
// values in binary, at the end in DXF.
struct VLT_CObjSetup::UnitsStep {
  void dwgIn(Setup& o, AcDbDwgFiler&, int version) const { o.checkInsUnits(version); }
  bool dxfIn(Setup& o, AcDbDxfFiler&, int version) const {
    o.checkInsUnits(version);
    return true;
  }
};

void VLT_CObjSetup::describe(vlt::kit::Record<VLT_CObjSetup>& r) {
  // Binary records state the highest entry index from version 11 on, DXF
  // ones (read by kind from version 10 on) always.
  static const vlt::kit::EntryIndex<Setup> grades(&Setup::m_highestIndex, kEntries, 11, &olderEntries, 10);
  r.subclass(kSubclass).version(Item::Int16, kCurrentVersion, {70, Item::Int16}).versionInto(&Setup::m_SetupObjDwgVersion);
  r.dxfForm(vlt::kit::DxfForm::ByKind).missingSubclass(Acad::eBadDxfSequence);
  r.olderLayout(10, nullptr, &Setup::readOldDxf);
  r.lastIndex(L"highest entry index", grades, Item::Int16, {70, Item::Int16}).binaryOnly();
  r.lastIndex(L"highest entry index", grades, Item::Int16, {70, Item::Int16}).since(10).dxfOnly().unlisted();
  r.entries(L"colours", grades, &Setup::m_Color, Item::Int16, {70, Item::Int16});
  r.field(L"thp", &Setup::m_Thp, Item::Double, 40);
  r.field(L"layer definition file", &Setup::m_LayDefFile, Item::String, 1);
  r.field(L"drawing scale", &Setup::m_Masstab, Item::Double, 40);
  r.field(L"version text", &Setup::m_DaradavUersion, Item::String, 1);
  r.dropped(L"older word", Item::Int16, {70, Item::Int16}, kCurrentVersion);
  r.entries(L"line weights", grades, &Setup::m_LineWeight,
            vlt::kit::EntryItems<AcDb::LineWeight, int>{Item::Int16, {370, Item::Int32}, &takeWeight, &weightCode})
      .since(2);
  r.field(L"viewport scale", &Setup::m_VportSecScale, Item::Int16, 70).since(3, Adesk::Int16(0));
  r.field(L"dimension rounding", &Setup::m_DimRoundMode, Item::Int16, 70).since(3, Adesk::Int16(1));
  r.field(L"opaque byte", &Setup::m_opaque, Item::BinaryChunk, 310).since(4);
  r.word(L"marker", {static_cast<std::uint32_t>(ms_rEvezOdade), Item::Int32, vlt::kit::EndCheck::Skip,
                     /*binaryOnly*/ true, /*since*/ 4});
  r.field(L"small millimetres", &Setup::m_SmallMm, Item::Int16, 70).since(5, Adesk::Int16(0));
  r.field(L"metre factor", &Setup::m_ScaleFacToMeter, Item::Double, 40).since(6, 1.0);
  r.field(L"setup direction", &Setup::m_SetupZDir, Item::Vector3d, 210).since(6, AcGeVector3d(0.0, 0.0, 1.0));
  r.field(L"setup angle", &Setup::m_SetupAng, Item::Double, 40).since(6, 0.0);
  r.field(L"older opaque byte", &Setup::m_opaque, Item::BinaryChunk, 310).binaryOnly().since(6).before(11);
  r.custom(L"units", UnitsStep{}).binaryOnly().unlisted();
  r.field(L"by layer only", &Setup::m_ByLayerOnly, Item::Int32, 90).since(7, Adesk::Int32(0)).dxfReadsAs(Item::Int16);
  r.field(L"z values", &Setup::m_DispCoorZval, Item::Int32, 90).since(7, Adesk::Int32(0)).dxfReadsAs(Item::Int16);
  r.custom(L"save proxy", SaveProxyStep{}).since(8).olderSets([](Setup& o) { o.m_SaveProxy = 1; });
  r.field(L"last position", &Setup::m_LastPosition, Item::String, 1).since(9, CString(L"POS0"));
  // Binary records hold the last three from version 11 on, DXF ones (read
  // by kind from version 10 on) always.
  r.entries(L"text heights", grades, &Setup::m_TxtHeight, Item::Double, {40, Item::Double}).since(11).binaryOnly();
  r.entries(L"dimension styles", grades, &Setup::m_DimStyle, Item::String, {1, Item::String}).since(11).binaryOnly();
  r.field(L"annotative", &Setup::m_UseAnnotativeMode, Item::Int16, {90, Item::Int16})
      .since(11, Adesk::Int16(0))
      .binaryOnly();
  r.entries(L"text heights", grades, &Setup::m_TxtHeight, Item::Double, {40, Item::Double}).dxfOnly().unlisted();
  r.entries(L"dimension styles", grades, &Setup::m_DimStyle, Item::String, {1, Item::String}).dxfOnly().unlisted();
  r.field(L"annotative", &Setup::m_UseAnnotativeMode, Item::Int16, {90, Item::Int16}).dxfOnly().unlisted();
  r.custom(L"units", UnitsStep{}).dxfOnly().unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_CObjSetup, AcDbObject);

// Records before version 10 hold their values by group code, in any order,
// to the end of the object, each taken by the kind of value it holds;
// running out of groups ends such a record and is no failure. The units are
// reconciled after it.
Acad::ErrorStatus VLT_CObjSetup::readOldDxf(VLT_CObjSetup& o, AcDbDxfFiler& filer, int version) {
  using vlt::kit::takeByKind;
  while (true) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk) break;
    const int code = item.restype;
    const auto int16 = [&] { return static_cast<Adesk::Int16>(vlt::kit::bykind::integerOf(filer, item, Item::Int16)); };
    const auto real = [&] { return vlt::kit::bykind::realOf(filer, item); };
    if (code >= 71 && code <= 75) {
      o.m_Color[code - 71] = int16();
    } else if (code >= 90 && code <= 94) {
      takeLineWeight(o.m_LineWeight[code - 90], int16());
    } else if (code >= 370 && code <= 374) {
      takeLineWeight(o.m_LineWeight[code - 370], int16());
    } else {
      switch (code) {
        case 1: takeByKind(filer, item, Item::String, o.m_LayDefFile); break;
        case 2: takeByKind(filer, item, Item::String, o.m_DaradavUersion); break;
        case 3: takeByKind(filer, item, Item::String, o.m_LastPosition); break;
        case 40: o.m_Thp = real(); break;
        case 41: o.m_Masstab = real(); break;
        case 42: o.m_ScaleFacToMeter = real(); break;
        case 43: o.m_SetupAng = real(); break;
        case 77: o.m_VportSecScale = int16(); break;
        case 78: o.m_DimRoundMode = int16(); break;
        case 95: o.m_ByLayerOnly = int16(); break;
        case 96: o.m_DispCoorZval = int16(); break;
        case 97: o.m_SaveProxy = int16(); break;
        // A whole vector, or its x alone when y and z follow on their own.
        case 210: takeByKind(filer, item, Item::Vector3d, o.m_SetupZDir); break;
        case 220: o.m_SetupZDir.y = real(); break;
        case 230: o.m_SetupZDir.z = real(); break;
        case 310: takeByKind(filer, item, Item::BinaryChunk, o.m_opaque); break;
        default: break;
      }
    }
  }
  filer.resetFilerStatus();
  o.checkInsUnits(version);
  return Acad::eOk;
}
