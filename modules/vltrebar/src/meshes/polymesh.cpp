// The outline data of polygonal mesh fields: holes, check and records
// (described on the kit, filed with the owner's version).
#include "vltrebar/polymesh.h"

#include "db/dbpl.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/hostobjectlists.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"

#include <limits>
#include <memory>

namespace {

bool g_polymeshCheckRunning = false;

// The components of a size.
constexpr unsigned X = 0;
constexpr unsigned Y = 1;

constexpr Adesk::Int32 kPolymeshEndMarker = 12345663;
// DXF records of owners from it on hold the holes after the end marker.
constexpr int kEmbeddedHolesVersion = 900;

}  // namespace

VLT_CPolyMesh::VLT_CPolyMesh() = default;

VLT_CPolyMesh::~VLT_CPolyMesh() = default;

void VLT_CPolyMesh::addHole(std::unique_ptr<AcDbPolyline> hole) {
  if (hole != nullptr) m_vecOfHoles.push_back(std::move(hole));
}

void VLT_CPolyMesh::removeHole(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= m_vecOfHoles.size()) return;
  m_vecOfHoles.erase(m_vecOfHoles.begin() + i);
}

void VLT_CPolyMesh::clearHoles() { m_vecOfHoles.clear(); }

void VLT_CPolyMesh::check() const {
  // Not re-entrant, and idle during UNDO and REDO; it does not follow the
  // module's debug switch.
  if (g_polymeshCheckRunning || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  g_polymeshCheckRunning = true;
  struct Release {
    ~Release() { g_polymeshCheckRunning = false; }
  } release;
  VLT_ASSERT(m_DrawExcess == Adesk::kTrue || m_DrawExcess == Adesk::kFalse);
  for (std::size_t i = 0; i < m_vecOfHoles.size(); ++i) {
    VLT_ASSERT(m_vecOfHoles[i] && m_vecOfHoles[i]->objectId() == AcDbObjectId::kNull)(i);
  }
  VLT_ASSERT(m_MinimalSize[X] >= 0. || EQUAL ( m_MinimalSize[X],-1., GL_EPS ));
  VLT_ASSERT(m_MinimalSize[Y] >= 0. || EQUAL ( m_MinimalSize[Y],-1., GL_EPS ));
  VLT_ASSERT(m_MinSizeRaster == VLT_CNBEnums::kAnySize || m_MinSizeRaster == VLT_CNBEnums::kLOnlyHalf || m_MinSizeRaster == VLT_CNBEnums::kLOnlyThird || m_MinSizeRaster == VLT_CNBEnums::kOnlyQuarter);
  for (const std::shared_ptr<AcDbPolyline>& pPoly : m_vecOfHoles) {
    VLT_ASSERT(pPoly && pPoly->numVerts() >= 1);
    VLT_ASSERT(pPoly && pPoly->isClosed());
  }
}

namespace {

// The binary reads report nothing of their own: only the holes report
// theirs.
const vlt::kit::Hooks kQuiet{};

}  // namespace

void VLT_CPolyMesh::describe(vlt::kit::Fields<VLT_CPolyMesh>& f) {
  using vlt::kit::Item;
  using P = VLT_CPolyMesh;
  f.field(L"draw excess", &P::m_DrawExcess, Item::Int32, {290, Item::Bool}).dxfReadsAs(Item::Int16);

  // The holes: each a polyline through its own filers (none for the
  // translation filer in binary). In DXF here in records of owners before
  // 900, and after the end marker, each an embedded object, in later ones.
  // A hole that does not read is reported and ends the holes; those read
  // before it stay.
  const auto holes = [](bool embedded) {
    vlt::kit::HostObjectList<P, AcDbPolyline> list{&P::m_vecOfHoles, [] { return std::make_shared<AcDbPolyline>(); }};
    list.countItem = Item::Int32;
    list.countDxf = {90, Item::Int32};
    list.most = std::numeric_limits<Adesk::Int32>::max();
    list.leastBytes = 0;
    list.leftOutForXlate = true;
    list.embedded = embedded;
    list.dxfByPosition = vlt::rebar::kDxfRules;
    list.reportsObject = [](Acad::ErrorStatus es) { VLT_ASSERT_STATUS(es); };
    return list;
  };
  f.custom(L"holes", holes(false)).binaryOnly();
  f.custom(L"older holes", holes(false)).before(kEmbeddedHolesVersion).dxfOnly();

  // A plane size, a point in DXF.
  vlt::kit::Step<P> size;
  size.dwgOut = [](const P& p, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::Point2d, p.m_MinimalSize); };
  size.dwgIn = [](P& p, AcDbDwgFiler& filer, int) { vlt::kit::readDwgKeeping(filer, Item::Point2d, p.m_MinimalSize); };
  size.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS(filer.writePoint3d(10, AcGePoint3d(p.m_MinimalSize.x, p.m_MinimalSize.y, 0.0)));
  };
  size.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    AcGePoint3d read;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).at(10).point(read)) return false;
    p.m_MinimalSize.set(read.x, read.y);
    return true;
  };
  f.custom(L"minimal size", size);
  f.field(L"size raster", &P::m_MinSizeRaster, Item::Int16, {70, Item::Int16});
  f.field(L"reserved", &P::m_Reserved, Item::BinaryChunk, 310);
  f.word(L"end marker", {static_cast<std::uint32_t>(kPolymeshEndMarker), Item::Int32});
  f.custom(L"holes", holes(true)).since(kEmbeddedHolesVersion).dxfOnly();
}

Acad::ErrorStatus VLT_CPolyMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  const vlt::kit::ReportsScope quiet(&kQuiet);
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CPolyMesh::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  const vlt::kit::ReportsScope quiet(&kQuiet);
  return vlt::kit::readPartDwg(*this, *filer, ownerVersion);
}

Acad::ErrorStatus VLT_CPolyMesh::dxfOutFields(AcDbDxfFiler* filer) const { return vlt::kit::writePartDxf(*this, *filer); }

Acad::ErrorStatus VLT_CPolyMesh::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRulesByCode);
}
