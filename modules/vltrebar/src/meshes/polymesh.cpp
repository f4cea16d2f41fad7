// Filed by hand: a part whose failed reads report nothing but its holes' (the kit's part readers report each failed call).
// The outline data of polygonal mesh fields: holes, check and records.
#include "vltrebar/polymesh.h"

#include "db/dbpl.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"

namespace {

bool g_polymeshCheckRunning = false;

// The components of a size.
constexpr unsigned X = 0;
constexpr unsigned Y = 1;

constexpr Adesk::Int32 kPolymeshEndMarker = 12345663;

Acad::ErrorStatus malformed(Acad::ErrorStatus current) { return current != Acad::eOk ? current : Acad::eInvalidInput; }

}  // namespace

VLT_CPolyMesh::VLT_CPolyMesh() = default;

VLT_CPolyMesh::~VLT_CPolyMesh() { clearHoles(); }

void VLT_CPolyMesh::addHole(std::unique_ptr<AcDbPolyline> hole) {
  if (hole != nullptr) m_vecOfHoles.push_back(hole.release());
}

void VLT_CPolyMesh::removeHole(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= m_vecOfHoles.size()) return;
  delete m_vecOfHoles[static_cast<std::size_t>(i)];
  m_vecOfHoles.erase(m_vecOfHoles.begin() + i);
}

void VLT_CPolyMesh::clearHoles() {
  for (AcDbPolyline* hole : m_vecOfHoles) delete hole;
  m_vecOfHoles.clear();
}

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
  for (const AcDbPolyline* pPoly : m_vecOfHoles) {
    VLT_ASSERT(pPoly && pPoly->numVerts() >= 1);
    VLT_ASSERT(pPoly && pPoly->isClosed());
  }
}

Acad::ErrorStatus VLT_CPolyMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  const bool holes = filer->filerType() != AcDb::kIdXlateFiler;
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_DrawExcess);
  if (holes) {
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(m_vecOfHoles.size()));
    for (const AcDbPolyline* hole : m_vecOfHoles) {
      VLT_ASSERT_STATUS(hole->dwgOutFields(filer));
    }
  }
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Point2d, m_MinimalSize);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_MinSizeRaster);
  vlt_dwgOutBinaryChunk(m_Reserved, filer);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kPolymeshEndMarker);
  return filer->filerStatus();
}

namespace {

// Reads `count` holes, each made new and read by `read`; a negative count
// or a hole that does not read fails the record. What was read stays.
template <class Read>
void readHoles(std::vector<AcDbPolyline*>& holes, Adesk::Int32 count, Acad::ErrorStatus (*status)(void*), void* filer,
               Read&& read) {
  if (count < 0) return;
  for (Adesk::Int32 i = 0; i < count && status(filer) == Acad::eOk; ++i) {
    auto hole = std::make_unique<AcDbPolyline>();
    const Acad::ErrorStatus es = read(*hole);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk || status(filer) != Acad::eOk) break;
    holes.push_back(hole.release());
  }
}

Acad::ErrorStatus dwgStatus(void* filer) { return static_cast<AcDbDwgFiler*>(filer)->filerStatus(); }
Acad::ErrorStatus dxfStatus(void* filer) { return static_cast<AcDbDxfFiler*>(filer)->filerStatus(); }

}  // namespace

Acad::ErrorStatus VLT_CPolyMesh::dwgInFields(AcDbDwgFiler* filer, int) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_DrawExcess);
  if (filer->filerType() != AcDb::kIdXlateFiler) {
    Adesk::Int32 count = 0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, count)) {
      clearHoles();
      if (count < 0) filer->setFilerStatus(malformed(filer->filerStatus()));
      readHoles(m_vecOfHoles, count, dwgStatus, filer, [&](AcDbPolyline& hole) { return hole.dwgInFields(filer); });
    }
  }
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Point2d, m_MinimalSize);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_MinSizeRaster);
  vlt_dwgInBinaryChunk(m_Reserved, filer);
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPolyMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeBool(290, m_DrawExcess != 0));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, AcGePoint3d(m_MinimalSize.x, m_MinimalSize.y, 0.0)));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_MinSizeRaster)));
  vlt_dxfOutBinaryChunk(m_Reserved, filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, kPolymeshEndMarker));
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_vecOfHoles.size())));
  for (const AcDbPolyline* hole : m_vecOfHoles) {
    VLT_ASSERT_STATUS(filer->writeEmbeddedObjectStart());
    VLT_ASSERT_STATUS(hole->dxfOutFields(filer));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPolyMesh::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  const auto holes = [&](bool embedded) {
    Adesk::Int32 count = 0;
    if (!in.at(90).int32(count)) return;
    clearHoles();
    if (count < 0) filer->setFilerStatus(malformed(filer->filerStatus()));
    readHoles(m_vecOfHoles, count, dxfStatus, filer, [&](AcDbPolyline& hole) {
      if (embedded) filer->atEmbeddedObjectStart();
      return hole.dxfInFields(filer);
    });
  };
  in.at(290).int16Into(m_DrawExcess);
  if (ownerVersion < 900) holes(false);
  AcGePoint3d size;
  if (in.at(10).point(size)) m_MinimalSize.set(size.x, size.y);
  in.at(70).int16Into(m_MinSizeRaster);
  in.at(310).chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.at(90).int32(marker);
  if (ownerVersion >= 900) holes(true);
  return in.status();
}
