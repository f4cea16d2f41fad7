// The mesh parameters' record (version 1200; every version from 22 read),
// filed inside the record of their keeper, VLT_CDictParam. DXF holds the
// binary record's items in its order, read by position whatever their
// codes; old standard names are replaced by their INI files.
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "meshparams/meshparam_record.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/stlitab.h"

namespace record = vlt::rebar::meshparam;

namespace {

using vlt::kit::Item;

// Records before 600 name the standard by a selector, before 900 by an old
// steel-list table.
constexpr int kNamedStandardVersion = 600;
// Together with the limit of 600 this splits the records so that one form of the standard applies
// to a version: a record of 550 holds a selector, one of 750 an old table's name, one of 900 or
// later the name that is filed today.
constexpr int kIniStandardVersion = 900;
// Records from 700 on hold the grades per layout, from 400 one of each.
constexpr int kLayoutGradesVersion = 700;
// The grades have three cases: version 350 has none and may take defaults, 650 has one string for
// each grade, 700 has three maps. The read steps in describe rely on these ranges meeting without
// a gap or an overlap.
constexpr int kGradesVersion = 400;

// The layouts' grades: the count of entries with a layout, then each layout
// and its grade; a reader replaces the map and drops pairs of a null (or,
// binary, invalid) layout.
void writeGrades(AcDbDwgFiler& filer, const VLT_CMeshParam::GradeMap& grades) {
  // The count leaves out null layouts just as the loop below does. If the two disagreed, a reader
  // would take too many or too few pairs, and the items after the grades would be read from wrong
  // positions.
  vlt::kit::writeDwg(filer, Item::Int16, record::writtenCount(grades));
  for (const auto& [layout, grade] : grades) {
    if (layout.isNull()) continue;
    VLT_ASSERT_STATUS(filer.writeSoftPointerId(AcDbSoftPointerId(layout)));
    vlt::kit::writeDwg(filer, Item::String, grade);
  }
}
void readGrades(AcDbDwgFiler& filer, VLT_CMeshParam::GradeMap& grades) {
  // The map is emptied before the count is read, so a failed read leaves it empty here. The DXF
  // reader below keeps the old map in that case.
  grades.clear();
  Adesk::Int16 count = 0;
  vlt::kit::readDwg(filer, Item::Int16, count);
  if (filer.filerStatus() != Acad::eOk) count = 0;
  // A zero or negative count reads nothing, and a filer that fails midway ends the loop with the
  // pairs read so far.
  for (Adesk::Int16 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId layout;
    VLT_ASSERT_STATUS(filer.readSoftPointerId(&layout));
    CString grade;
    // Layout and grade are both read before the pair is judged, so a dropped pair still uses up
    // its two items. If a layout comes twice, the later grade stays.
    if (vlt::kit::readDwgKeeping(filer, Item::String, grade) && !layout.isNull() && layout.isValid()) grades[layout] = grade;
  }
}
void writeGrades(AcDbDxfFiler& filer, const VLT_CMeshParam::GradeMap& grades) {
  vlt::kit::writeDxf(filer, {70, Item::Int16}, record::writtenCount(grades));
  for (const auto& [layout, grade] : grades) {
    if (layout.isNull()) continue;
    VLT_ASSERT_STATUS(filer.writeObjectId(330, layout));
    vlt::kit::writeDxf(filer, {1, Item::String}, grade);
  }
}
void readGrades(vlt::kit::PositionalDxfReader& in, VLT_CMeshParam::GradeMap& grades) {
  Adesk::Int16 count = 0;
  // Leaving before the clear keeps the grades held so far when the count can't be read.
  if (!in.int16(count)) return;
  grades.clear();
  for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
    AcDbObjectId layout;
    CString grade;
    if (in.id(layout) && in.text(grade) && !layout.isNull()) grades[layout] = grade;
  }
}

}  // namespace

// The order of the calls is the order of the items in the record. An item put in between without a
// version limit would shift the ones after it in records already stored, so new items need a
// version from which they are held.
void VLT_CMeshParam::describe(vlt::kit::Fields<VLT_CMeshParam>& f) {
  using P = VLT_CMeshParam;
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group flag{290, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  f.version(Item::Int32, kCurrentVersion, {90, Item::Int32}, record::kAppName, record::kOldestVersion);
  f.word(L"marker", {static_cast<std::uint32_t>(record::kMarker), Item::Int32});

  // The standard: a selector of one of two old standards before 600, its
  // name from 600 on (an old steel-list table's before 900).
  vlt::kit::Step<P> standard;
  // This step can write as well as read, while the two for older records below can only read.
  // Whatever version was read, the standard is therefore written back as a name.
  standard.dwgOut = [](const P& p, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::String, p.m_UsedNorm); };
  standard.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    if (!vlt::kit::readDwgKeeping(filer, Item::String, p.m_UsedNorm)) return;
    // The mapping works on the name just read, so it comes after the read; a failed read returns
    // above and maps nothing.
    vltStliMapIni(p.m_UsedNorm);
  };
  standard.dxfOut = [](const P& p, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, {1, Item::String}, p.m_UsedNorm); };
  // A DXF step answers whether its item was read. The binary steps return nothing, and a failure
  // shows in the filer's status alone.
  standard.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(p.m_UsedNorm)) return false;
    vltStliMapIni(p.m_UsedNorm);
    return true;
  };
  standard.text = [](const P& p) { return std::wstring(p.m_UsedNorm.GetString()); };
  f.custom(L"standard", standard, kIniStandardVersion);
  // An old steel-list table's name, converted.
  vlt::kit::Step<P> oldTable;
  // The name goes into a local variable and reaches m_UsedNorm through convertOldStandard, because
  // it names a table and not yet a standard of today's kind.
  oldTable.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    CString name;
    if (!vlt::kit::readDwgKeeping(filer, Item::String, name)) return;
    // m_readDb is the drawing that dwgInFields was given. The DXF step has none to pass and leaves
    // the choice to drawing().
    p.convertOldStandard(name, filer.filerType(), p.m_readDb);
    vltStliMapIni(p.m_UsedNorm);
  };
  oldTable.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    CString name;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name)) return false;
    p.convertOldStandard(name, filer.filerType(), nullptr);
    vltStliMapIni(p.m_UsedNorm);
    return true;
  };
  f.heldIn(L"old standard table", kNamedStandardVersion, kIniStandardVersion,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"standard table", oldTable); });
  // A selector of one of the two old standards.
  vlt::kit::Step<P> selector;
  selector.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    Adesk::Int16 stored = 0;
    vlt::kit::readDwg(filer, Item::Int16, stored);
    // Without this return a failed read would leave 0 in the selector, and 0 is taken as the
    // second pair: vltbsusr_49.dvb and OEN_4300.INI would replace what is held.
    if (filer.filerStatus() != Acad::eOk) return;
    // Records below 600 have no project file item of their own, so the selector supplies it as
    // well as the standard. With 1 stored these are vltbsusr_43.dvb and DIN_1045.INI.
    p.m_OldDvbFileName = record::oldProjectFile(stored);
    p.m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
    p.convertOldStandard(record::oldStandard(stored), filer.filerType(), p.m_readDb);
    vltStliMapIni(p.m_UsedNorm);
  };
  selector.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    Adesk::Int16 stored = 0;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).int16(stored)) return false;
    p.m_OldDvbFileName = record::oldProjectFile(stored);
    p.m_UsedStandardSettings = StdDepReinfSettings::kNoSettings;
    p.convertOldStandard(record::oldStandard(stored), filer.filerType(), nullptr);
    vltStliMapIni(p.m_UsedNorm);
    return true;
  };
  f.heldBelow(L"old standard", kNamedStandardVersion,
              [&](vlt::kit::Fields<P>& old) { old.custom(L"standard selector", selector); });
  // Binary records hold the settings from 1103 on, DXF ones from 1003.
  f.field(L"standard settings", &P::m_UsedStandardSettings, Item::Int16, integer)
      .since(1103, StdDepReinfSettings::kNoSettings)
      .binaryOnly();
  // The same member is declared a second time because the two formats took it up at different
  // versions: a record of version 1050 holds it in DXF but not in binary form.
  f.field(L"standard settings", &P::m_UsedStandardSettings, Item::Int16, integer)
      .since(1003, StdDepReinfSettings::kNoSettings)
      .dxfOnly()
      .unlisted();
  // For older records the selector step above has already set this member.
  f.field(L"old project file", &P::m_OldDvbFileName, Item::String, text).since(kNamedStandardVersion);
  // The steel list's INI name, that of the drawing's table.
  vlt::kit::Step<P> ini;
  // The name belongs to the drawing's steel-list table and not to these parameters, so writing
  // fetches it from there and reading changes that other object.
  ini.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::String, VLT_CStliTab::instance(p.drawing(nullptr))->getIniName());
  };
  ini.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    CString name;
    if (!vlt::kit::readDwgKeeping(filer, Item::String, name)) return;
    // The local name is mapped before it is handed on, so the table gets the mapped name and not
    // the stored one.
    vltStliMapIni(name);
    // The drawing being read comes first here. Without m_readDb the name could go to the table of
    // the working drawing instead.
    VLT_CStliTab::instance(p.drawing(p.m_readDb))->setIniName(name);
  };
  ini.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {1, Item::String}, VLT_CStliTab::instance(p.drawing(nullptr))->getIniName());
  };
  ini.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    CString name;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name)) return false;
    vltStliMapIni(name);
    VLT_CStliTab::instance(p.drawing(nullptr))->setIniName(name);
    return true;
  };
  // Records of 900 and 901 hold a standard but no steel-list name, so reading them leaves the
  // drawing's table alone.
  f.custom(L"steel list", ini, 902);
  f.field(L"count mode", &P::m_CountMode, Item::Int16, integer);
  // Prefix, count variable and suffix share group code 1 in DXF. Only their order tells them
  // apart, and so it is with the four tolerances below under code 40.
  f.field(L"prefix", &P::m_Prefix, Item::String, text);
  f.field(L"count variable", &P::m_CountVar, Item::String, text);
  f.field(L"suffix", &P::m_Suffix, Item::String, text);
  f.field(L"equal along", &P::m_TolEqLong, Item::Double, real);
  f.field(L"equal across", &P::m_TolEqCross, Item::Double, real);
  f.field(L"similar along", &P::m_TolSimLong, Item::Double, real);
  f.field(L"similar across", &P::m_TolSimCross, Item::Double, real);
  f.field(L"alike for polygons", &P::m_UseLike4Poly, Item::Int32, flag).since(700);
  // No member takes this value. The item is declared so that the items behind it are found at
  // their places in the records that hold it.
  f.dropped(L"old flag", Item::Int32, flag, 900, 800);
  f.field(L"text blocks per viewport", &P::m_TbPerVp, Item::Int32, flag).since(800, 0);
  f.field(L"length factor", &P::m_LengthFac, Item::Int16, integer).since(200);

  // The steel, mesh and concrete grades: per layout from 700 on, before
  // that one of each for the current layout.
  vlt::kit::Step<P> grades;
  // Steel, mesh, concrete: nothing in the record says which map is which, so this order has to be
  // the same in all the grade steps, those for the older records included.
  grades.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    for (const GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) writeGrades(filer, *map);
  };
  grades.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    for (GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) readGrades(filer, *map);
  };
  grades.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    for (const GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) writeGrades(filer, *map);
  };
  grades.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    // One reader runs through all three maps, and its state at the end is the answer for the whole
    // step.
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    for (GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) readGrades(in, *map);
    return in.ok();
  };
  f.custom(L"grades", grades, kLayoutGradesVersion);
  vlt::kit::Step<P> currentGrades;
  currentGrades.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    for (GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) {
      CString grade;
      // The whole map is replaced by a single entry. A record of 500 with one steel grade gives a
      // map of just the current layout and that grade, and a grade that can't be read leaves its
      // map as it was.
      if (vlt::kit::readDwgKeeping(filer, Item::String, grade)) *map = GradeMap{{p.currentLayoutKey(), grade}};
    }
  };
  currentGrades.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    for (GradeMap* map : {&p.m_SteelGrade, &p.m_MeshGrade, &p.m_ConcreteGrade}) {
      CString grade;
      if (in.text(grade)) *map = GradeMap{{p.currentLayoutKey(), grade}};
    }
    return in.ok();
  };
  f.heldIn(L"old grades", kGradesVersion, kLayoutGradesVersion,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"grades of the layout", currentGrades); });
  // Records before 400 take a host's defaults, without the editor
  // application.
  f.setBelow(L"older defaults", kGradesVersion, [](P& p) {
    if (VLT_CAcMeshField::getProtExt() == nullptr) p.initDefaultValuesDBX();
  });
  f.field(L"concrete lap length", &P::m_ConcreteLapLength, Item::Double, real).since(kGradesVersion);
  // A pointer to member can't name an array element, so both factors are reached through a
  // function that returns a reference, which serves reading and writing alike.
  f.field(
       L"influence factor 1", [](P& p) -> double& { return p.m_TessmorInfluenceFactor[0]; }, Item::Double, real)
      .since(800);
  f.field(
       L"influence factor 2", [](P& p) -> double& { return p.m_TessmorInfluenceFactor[1]; }, Item::Double, real)
      .since(800);
  // The catalogue of mesh types, with the record's version.
  vlt::kit::Step<P> catalogue;
  catalogue.dwgOut = [](const P& p, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(p.m_AllLima.dwgOutFields(&filer)); };
  catalogue.dwgIn = [](P& p, AcDbDwgFiler& filer, int v) {
    // A filer that has already failed is not passed on, so the catalogue held so far isn't touched
    // by a broken record.
    if (filer.filerStatus() == Acad::eOk) {
      VLT_ASSERT_STATUS(p.m_AllLima.dwgInFields(&filer, v, p.drawing(p.m_readDb)));
    }
  };
  catalogue.dxfOut = [](const P& p, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(p.m_AllLima.dxfOutFields(&filer)); };
  catalogue.dxfIn = [](P& p, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(p.m_AllLima.dxfInFields(&filer, v));
    // The catalogue's own status only goes to the assertion; whether reading goes on is decided by
    // the filer's status.
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"mesh types", catalogue, 600);
  f.field(L"scale", &P::m_MuMScale, Item::BinaryChunk, 310).since(100);
  // The same value as the marker behind the version. It has to stay the last item, so new ones
  // belong above it.
  f.word(L"end marker", {static_cast<std::uint32_t>(record::kMarker), Item::Int32});
}

// The filer is dereferenced without a test and must not be null. The answer is the status of the
// write, or kCaughtException if it throws.
Acad::ErrorStatus VLT_CMeshParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDwg(*this, *filer); });
}

Acad::ErrorStatus VLT_CMeshParam::dwgInFields(AcDbDwgFiler* filer, AcDbDatabase* db) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // The read steps receive the object and the filer but no database, so the drawing is lent to
    // them through this member while the record is read.
    m_readDb = db;
    const Acad::ErrorStatus es = vlt::kit::readPartDwg(*this, *filer, 0);
    m_readDb = nullptr;
    // Any status but kNewerRecord marks the parameters as initialised, that of a failed read
    // included; a record from a newer version leaves the mark as it was.
    if (es != vlt::kit::kNewerRecord) m_InitDone = 1;
    return es;
  });
}

Acad::ErrorStatus VLT_CMeshParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CMeshParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    const Acad::ErrorStatus es = vlt::kit::readPartDxf(*this, *filer, 0, vlt::rebar::kDxfRulesAnyWord);
    if (es != vlt::kit::kNewerRecord) m_InitDone = 1;
    return es;
  });
}

// The given database comes first, then the object's own, then the working database of the host.
// Callers with no drawing at hand pass null.
AcDbDatabase* VLT_CMeshParam::drawing(AcDbDatabase* db) const {
  if (db != nullptr) return db;
  return m_pDb != nullptr ? m_pDb : acdbHostApplicationServices()->workingDatabase();
}

void VLT_CMeshParam::convertOldStandard(const CString& oldName, AcDb::FilerType type, AcDbDatabase* db) {
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  const bool fromFile = type == AcDb::kFileFiler;
  // The conversion fills m_UsedNorm, which the pair below stores, so it has to run first. The last
  // argument is 1 only for a file read without the editor application.
  vltStliTab2Ini(oldName, m_UsedNorm, fromFile && app == nullptr ? 1 : 0);
  // With other filers, such as those for undo or cloning, the name is converted and nothing else
  // happens: the note per drawing and the application are left alone.
  if (!fromFile) return;
  VLT_CAcMeshField::ms_Tab2Ini.get(drawing(db)) = std::make_pair(oldName, m_UsedNorm);
  // The application is told last, when the old and new names are already noted for the drawing.
  if (app != nullptr) app->onStandardFileConverted();
}
