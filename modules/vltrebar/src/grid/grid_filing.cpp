// The bar-mark grid's record (version 1200) with the readers of older
// versions: stage by name, text entry, caption offset and cell from 900,
// directions from 1102 (older grids get theirs after loading).
#include "vltrebar/bmgrid.h"

#include "vltmodulekit/olderdxfformat.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "detailframes/filing.h"
#include "filing/dxfrules.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"
#include "vltrebar/vltrebar.h"

#include <climits>

namespace {

const wchar_t kSubclass[] = L"VLT_CBMGridGrid";
constexpr Adesk::Int32 kTypeVersion = 700;
constexpr Adesk::Int32 kStyleVersion = 900;
constexpr Adesk::Int32 kDirectionsVersion = 1102;
constexpr Adesk::Int32 kOldestDxfVersion = 200;

// The drawing whose stage list names the grid's stage: the grid's own,
// else the filer's, else the working drawing.
AcDbDatabase* stageDatabase(const AcDbObject& grid, AcDbDatabase* filerDb) {
  if (grid.database() != nullptr) return grid.database();
  if (filerDb != nullptr) return filerDb;
  return acdbHostApplicationServices()->workingDatabase();
}

// The stage's name in the drawing's list (empty when unknown).
CString stageName(AcDbDatabase* db, int socId) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
  return stages != nullptr ? stages->getName(socId) : CString();
}

}  // namespace

void VLT_CBMGrid::takeStageName(AcDbDatabase* db, const CString& name) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db);
  VLT_CSoCList* stages = params != nullptr ? params->getSoCListNc() : nullptr;
  if (stages == nullptr) return;
  m_SoCId = stages->doesNameExist(name) ? stages->getId(name) : stages->add(name, 1);
}

void VLT_CBMGrid::awaitDirections() { ms_GridsWithoutCalculatedDirs.get(nullptr).insert(this); }

void VLT_CBMGrid::describe(vlt::kit::Record<VLT_CBMGrid>& r) {
  using vlt::kit::Item;
  using G = VLT_CBMGrid;
  r.subclass(kSubclass).version(Item::Int32, kVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  // DXF records before 200 are not read: the grid stays a proxy.
  r.oldestRead(INT_MIN, kOldestDxfVersion);
  r.field(L"insertion point", &G::m_ptInsert, Item::Point3d, 10);
  r.field(L"cells in one row", &G::m_NrInOneRow, Item::Int16, 70);
  r.field(L"grid type", &G::m_GridType, Item::Int16, 70).since(kTypeVersion);
  // The stage by its name in the stage list of the grid's drawing.
  vlt::kit::Step<G> stage;
  stage.dwgOut = [](const G& g, AcDbDwgFiler& f) {
    vlt::kit::writeDwg(f, Item::String, stageName(stageDatabase(g, f.database()), g.m_SoCId));
  };
  stage.dwgIn = [](G& g, AcDbDwgFiler& f, int) {
    CString name;
    vlt::kit::readDwg(f, Item::String, name);
    if (f.filerStatus() == Acad::eOk) g.takeStageName(stageDatabase(g, f.database()), name);
  };
  stage.dxfOut = [](const G& g, AcDbDxfFiler& f) {
    vlt::kit::writeDxf(f, {1, Item::String}, stageName(stageDatabase(g, f.database()), g.m_SoCId));
  };
  stage.dxfIn = [](G& g, AcDbDxfFiler& f, int) {
    CString name;
    if (!vlt::kit::PositionalDxfReader(f, vlt::rebar::kDxfRules).text(name)) return false;
    g.takeStageName(stageDatabase(g, f.database()), name);
    return true;
  };
  r.custom(L"stage", stage, kStyleVersion);
  r.custom(L"text", vlt::rebar::frames::entryStep(&G::m_StyleText), kStyleVersion);
  r.field(L"offset to block", &G::m_vecToBlock, Item::Vector3d, 210).since(kStyleVersion);
  // The cell: a 2D point in binary, two reals in DXF.
  r.field(L"cell", &G::m_BMGridCell, Item::Point2d, 10).since(kStyleVersion).binaryOnly();
  r.field(L"cell x", [](G& g) -> double& { return g.m_BMGridCell.x; }, Item::Double, 40)
      .since(kStyleVersion)
      .dxfOnly()
      .unlisted();
  r.field(L"cell y", [](G& g) -> double& { return g.m_BMGridCell.y; }, Item::Double, 40)
      .since(kStyleVersion)
      .dxfOnly()
      .unlisted();
  r.field(L"x direction", &G::m_XDir, Item::Vector3d, 10).since(kDirectionsVersion);
  r.field(L"y direction", &G::m_YDir, Item::Vector3d, 10).since(kDirectionsVersion);
  r.field(L"reserved", &G::m_Reserved, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  // Older grids get their directions after loading.
  r.older(kDirectionsVersion, [](G& g, int) { g.awaitDirections(); });
}

Acad::ErrorStatus VLT_CBMGrid::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CBMGrid::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CBMGrid::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbEntity::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CBMGrid::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbEntity::dxfInFields(filer); });
}
