// The bar-mark grid: construction, the per-drawing registry, the count of
// extracts and the row layout, cell coordinates, the directions of grids
// of older records and the invariant check.
#include "vltrebar/bmgrid.h"

#include "barmark/docvalues.h"
#include "classes/docsets.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/slview.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

VLT_CBMGrid2ARX* VLT_CBMGrid::ms_pProtExt = nullptr;
double VLT_CBMGrid::ms_VPCorrect = 1.0;
VLT_CBMGridContextMenu* VLT_CBMGrid::ms_pBMGridContextMenu = nullptr;
// Grids still waiting for directions, kept per drawing. calculateGridsWithoutDirs() empties a
// drawing's set, and the destructor takes a grid out of it.
VLT_CDocData<std::set<VLT_CBMGrid*>> VLT_CBMGrid::ms_GridsWithoutCalculatedDirs;

namespace {

bool g_gridCheckRunning = false;

// The kGridRC grids per drawing, keyed by stage number; a negative stage stands for no particular
// stage. The static inside the function is built at the first call, so it is ready whenever a grid
// needs it. The pointers do not own their grids.
VLT_CDocData<VLT_CBMGrid::GridMap>& gridsRC() {
  static VLT_CDocData<VLT_CBMGrid::GridMap> grids;
  return grids;
}
// The same registry for kGridSM grids, which getBMGrid() picks for stirrups.
VLT_CDocData<VLT_CBMGrid::GridMap>& gridsSM() {
  static VLT_CDocData<VLT_CBMGrid::GridMap> grids;
  return grids;
}

AcDbDatabase* gridWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The entry of a stage, entered empty when there is none; an erased grid
// is dropped first.
VLT_CBMGrid* lookUp(VLT_CBMGrid::GridMap& grids, int socId) {
  // A reference into the map, so that dropping an erased grid also clears the registry and not
  // just the answer.
  VLT_CBMGrid*& entry = grids[socId];
  if (entry != nullptr && entry->isErased()) entry = nullptr;
  return entry;
}

VLT_CBMGrid* openForWrite(VLT_CBMGrid* grid) {
  // A grid outside a database cannot be opened by its id, so it gives null, as do a failed open
  // and a runtime_error.
  if (grid == nullptr || grid->database() == nullptr) return nullptr;
  try {
    VLT_DOZTransactionManager manager(grid->database());
    AcDbObject* object = nullptr;
    if (manager.getObject(object, grid->objectId(), AcDb::kForWrite) != Acad::eOk) return nullptr;
    return VLT_CBMGrid::cast(object);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const VLT_CBarMark* firstMarkOf(const VLT_CPM<VLT_CBarMark>::Members& members) {
  return members.empty() ? nullptr : *members.begin();
}

// The first extract of the mesh-bar manager's label, as a bar mark.
const VLT_CBarMark* firstExtractOf(const VLT_CPM<VLT_CMeshBarBase>::Members& members) {
  // Only the first member is asked: if it is no extract, or an extract that is not a bar mark, the
  // label gives null.
  if (members.empty() || !(*members.begin())->isExtract()) return nullptr;
  return dynamic_cast<const VLT_CBarMark*>(*members.begin());
}

bool hasStageView(const VLT_CBarMark& mark, int socId) {
  const AcArray<AcDbObjectId>& ids = mark.getViewIds();
  for (int i = 0; i < ids.length(); ++i) {
    // Null ids are passed over before the view is fetched, and a view that cannot be had is
    // skipped as well.
    if (ids[i].isNull()) continue;
    const VLT_CRcBMView* view = mark.getViewNr(i);
    if (view != nullptr && view->getViewType() == VLT_CViewObject::kSoC_BM && view->getSoCId() == socId) return true;
  }
  return false;
}

// The view whose angle and normal give a grid of an older record its
// directions.
const VLT_CRcBMView* referenceView(const VLT_CBMGrid& grid) {
  const int stage = grid.getSoCId();
  // A negative stage asks for the mark's original view, any other for its view in that stage. The
  // first label that yields a view decides.
  const auto viewOf = [stage](const VLT_CBarMark& mark) { return stage >= 0 ? mark.getBMSoC(stage) : mark.getBMOrig(); };
  if (grid.getGridType() == VLT_CBMGrid::kGridRC) {
    for (const auto& [label, members] : vlt_RcEnginePM().positions())
      if (const VLT_CBarMark* mark = firstMarkOf(members))
        if (const VLT_CRcBMView* view = viewOf(*mark)) return view;
  } else if (grid.getGridType() == VLT_CBMGrid::kGridSM) {
    for (const auto& [label, members] : vlt_getPM().positions())
      if (const VLT_CBarMark* mark = firstExtractOf(members))
        if (const VLT_CRcBMView* view = viewOf(*mark)) return view;
  }
  return nullptr;
}

}  // namespace

VLT_CBMGrid::VLT_CBMGrid(GRID_TYPE type, int socId, const AcGePoint3d& insertion, int registerGrid,
                         AcDbObjectId viewportId)
    : m_ptInsert(insertion),
      m_GridType(type),
      m_SoCId(socId),
      m_vecToBlock(-FLT_MAX, -FLT_MAX, -FLT_MAX),
      m_BMGridCell(VLT_CRcParam::instance(nullptr)->getBMGridCell()) {
  AcDbDatabase* db = gridWorkingDatabase();
  if (!viewportId.isValid()) {
    if (db != nullptr) setXYDir(db->ucsxdir(), db->ucsydir());
  } else {
    // Without access to the viewport the directions stay unset.
    AcGeMatrix3d toPaper;
    if (vltViewportModelToPaper(db, viewportId, toPaper)) {
      AcGePoint3d origin;
      AcGeVector3d x;
      AcGeVector3d y;
      AcGeVector3d z;
      // The inverse carries the paper axes into model space, so the grid lines up with the sheet
      // even in a twisted viewport. The axes come out scaled, for example 50 long at 1:50, and
      // setXYDir() brings them back to unit length.
      toPaper.inverse().getCoordSystem(origin, x, y, z);
      setXYDir(x, y);
    }
  }
  // A registered grid takes the place of the one held for its type and stage, and gets its row
  // length from the extracts counted now.
  if (registerGrid != 0) {
    (type == kGridSM ? gridsSM() : gridsRC()).get(nullptr)[socId] = this;
    const int extracts = getNrOfExtracts(type, socId);
    // Aims at a square layout with at least 3 cells in a row: 10 extracts have a root of about
    // 3.16 and give 4, while 4 extracts give 2, raised to 3.
    const int cells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(extracts))));
    m_NrInOneRow = static_cast<Adesk::Int16>(cells < 3 ? 3 : cells);
  } else if (m_InABlock == 0) {
    calcIsInABlock();
  }
}

// The per-drawing sets and registries hold plain pointers, so the grid has to leave all of them
// here or they would dangle. Each drawing is gone through, and a registry entry is set to null
// while its stage key stays.
VLT_CBMGrid::~VLT_CBMGrid() {
  vlt::rebar::leaveSets(ms_GridsWithoutCalculatedDirs, this);
  vlt::rebar::barMarkDocData().forEach([this](vlt::rebar::BarMarkDocValues& values) { values.gridsToBeRedrawn.erase(this); });
  for (auto* registry : {&gridsRC(), &gridsSM()})
    registry->forEach([this](GridMap& grids) {
      for (auto& entry : grids)
        if (entry.second == this) entry.second = nullptr;
    });
}

void VLT_CBMGrid::setXYDir(AcGeVector3d x, AcGeVector3d y) {
  // Only the lengths are changed; x and y are not made perpendicular to each other.
  m_XDir = x.normal();
  m_YDir = y.normal();
}

int VLT_CBMGrid::calcIsInABlock() {
  const wchar_t* name = vlt_BlockTable(this);
  // Without a block name the last answer stands.
  if (name == nullptr) return m_InABlock;
  const CString block(name);
  m_InABlock = block.CompareNoCase(L"*Model_Space") == 0 || block.CompareNoCase(L"*Paper_Space") == 0 ? 0 : 1;
  return m_InABlock;
}

const VLT_CBMGrid::GridMap& VLT_CBMGrid::getAllBMGridsRC() { return gridsRC().get(nullptr); }
VLT_CBMGrid::GridMap& VLT_CBMGrid::getAllBMGridsRCNc() { return gridsRC().get(nullptr); }
const VLT_CBMGrid::GridMap& VLT_CBMGrid::getAllBMGridsSM() { return gridsSM().get(nullptr); }
VLT_CBMGrid::GridMap& VLT_CBMGrid::getAllBMGridsSMNc() { return gridsSM().get(nullptr); }
VLT_CBMGrid* VLT_CBMGrid::getBMGridRC(int socId) { return lookUp(gridsRC().get(nullptr), socId); }
VLT_CBMGrid* VLT_CBMGrid::getBMGridSM(int socId) { return lookUp(gridsSM().get(nullptr), socId); }
// Looks the grid up, which drops an erased one, and then opens it for write; null when either step
// yields nothing.
VLT_CBMGrid* VLT_CBMGrid::getBMGridRCNc(int socId) { return openForWrite(getBMGridRC(socId)); }
VLT_CBMGrid* VLT_CBMGrid::getBMGridSMNc(int socId) { return openForWrite(getBMGridSM(socId)); }
void VLT_CBMGrid::setBMGridRC(int socId, VLT_CBMGrid* grid) { gridsRC().get(nullptr)[socId] = grid; }
void VLT_CBMGrid::setBMGridSM(int socId, VLT_CBMGrid* grid) { gridsSM().get(nullptr)[socId] = grid; }

VLT_CBMGrid* VLT_CBMGrid::getBMGrid(int socId, const VLT_CBarMark* mark) {
  if (mark == nullptr) return nullptr;
  // Asking for a stage not met before enters it with a null grid, so even a query can add a key.
  return (mark->isAStirrup() ? gridsSM() : gridsRC()).get(nullptr)[socId];
}

VLT_CBMGrid* VLT_CBMGrid::getBMGrid(const VLT_CRcBMView* view) {
  if (view == nullptr) return nullptr;
  const VLT_CBarMark* mark = view->getBarMark();
  if (mark == nullptr) return nullptr;
  // Views of type kVE_BM belong to the grid registered under stage -1, whatever stage number they
  // carry.
  const int stage = view->getViewType() == VLT_CViewObject::kVE_BM ? -1 : view->getSoCId();
  return getBMGrid(stage, mark);
}

std::set<VLT_CBMGrid*>& VLT_CBMGrid::getGridsWithoutCalculatedDirs() { return ms_GridsWithoutCalculatedDirs.get(nullptr); }

void VLT_CBMGrid::calculateGridsWithoutDirs(AcDbDatabase* db) {
  std::set<VLT_CBMGrid*>& grids = ms_GridsWithoutCalculatedDirs.get(db);
  AcDbDatabase* working = gridWorkingDatabase();
  for (VLT_CBMGrid* grid : grids) {
    if (const VLT_CRcBMView* view = referenceView(*grid)) {
      const double angle = view->getAngle();
      const AcGeVector3d normal = view->normal();
      AcGeVector3d x = AcGeVector3d::kXAxis;
      AcGeVector3d y = AcGeVector3d::kYAxis;
      // Turns the world axes by the view's angle about its normal: 90 degrees about +Z gives x =
      // (0,1,0) and y = (-1,0,0).
      grid->setXYDir(x.rotateBy(angle, normal), y.rotateBy(angle, normal));
    } else if (working != nullptr) {
      grid->setXYDir(working->ucsxdir(), working->ucsydir());
    }
  }
  // The whole set is dropped, so a grid that found neither a view nor a working drawing keeps the
  // directions it had and is not tried again from here.
  grids.clear();
}

int getNrOfExtracts(VLT_CBMGrid::GRID_TYPE type, int socId) {
  int count = 0;
  if (type == VLT_CBMGrid::kGridRC) {
    const auto& marks = vlt_RcEnginePM().positions();
    const auto& layings = vlt_getNSPM().positions();
    // Without a stage, every label of a bar mark or a laying counts as one extract.
    if (socId < 0) return static_cast<int>(marks.size() + layings.size());
    for (const auto& [label, members] : marks)
      if (const VLT_CBarMark* mark = firstMarkOf(members))
        if (mark->getBMSoC(socId) != nullptr || mark->existChild4SoC(socId) != 0) ++count;
    // All layings of a stage share a single extract: 5 marks and 3 layings of the stage give 6.
    for (const auto& [label, members] : layings)
      if (!members.empty() && (*members.begin())->getSoCId() == socId) return count + 1;
    return count;
  }
  for (const auto& [label, members] : vlt_getPM().positions()) {
    const VLT_CBarMark* mark = firstExtractOf(members);
    if (mark == nullptr) continue;
    // A negative stage takes every extract; otherwise the mark needs a kSoC_BM view of that very
    // stage.
    if (socId < 0 || hasStageView(*mark, socId)) ++count;
  }
  return count;
}

void VLT_CBMGrid::getNrOfExtents(int& rows, int& rest) const {
  rows = 0;
  rest = 0;
  // Guards the divisions below; both results are then 0.
  if (m_NrInOneRow <= 0) return;
  int extracts = getNrOfExtracts(m_GridType, m_SoCId);
  // An empty grid is laid out as if it had one extract, giving 0 full rows and a rest of 1. With
  // 10 extracts and 4 in a row, the answer is 2 full rows and a rest of 2.
  if (extracts == 0) extracts = 1;
  rows = extracts / m_NrInOneRow;
  rest = extracts % m_NrInOneRow;
}

bool VLT_CBMGrid::getCoordinatesCellNr(int n, AcGePoint3d corners[2]) const {
  if (m_NrInOneRow <= 0) {
    // Without a row length both corners fall on the insertion point, and false tells the caller
    // that there is no cell.
    corners[0] = corners[1] = m_ptInsert;
    return false;
  }
  // Cells count from 0, left to right and then downwards from the insertion point. With 4 in a
  // row, cells of 10 by 8 and insertion at the origin, cell 5 is column 1, row 1: its lower left
  // corner is (10,-16), its upper right (20,-8). m_XDir and m_YDir play no part here.
  const int col = n % m_NrInOneRow;
  const int row = n / m_NrInOneRow;
  const AcGePoint2d& c = m_BMGridCell;
  corners[0].set(m_ptInsert.x + col * c.x, m_ptInsert.y - (row + 1) * c.y, m_ptInsert.z);
  corners[1] = corners[0] + AcGeVector3d(c.x, c.y, 0.0);
  return true;
}

void VLT_CBMGrid::check() const {
  vlt::rebar::CheckScope scope(g_gridCheckRunning);
  if (!scope.run()) return;
  // Besides real lengths only -1 is accepted, which the layout methods treat as no layout; 0 fails
  // here.
  VLT_ASSERT(m_NrInOneRow >= 1 || m_NrInOneRow == -1);
  VLT_ASSERT(m_GridType == kGridRC || m_GridType == kGridSM);
  VLT_ASSERT(m_BMGridCell.x > 0. && m_BMGridCell.y > 0.);
}
