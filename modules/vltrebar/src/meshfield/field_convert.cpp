// A mesh field of the single-bars view stands for a bent stirrup mesh: it
// becomes a bar mark with one or two bar-mark views in the field's place,
// and the field goes. A field that gives nothing to build from stays, and
// so does one whose conversion failed (what it had made is taken back).
#include "vltrebar/meshfield.h"

#include "classes/takeback.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/doclock.h"
#include "vltbase/ostream.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/shapeadds.h"

#include <cfloat>
#include <stdexcept>
#include <vector>

namespace {

// What a conversion has appended to the drawing so far, in order.
std::vector<AcDbObjectId>* g_made = nullptr;

class Recording {
 public:
  explicit Recording(std::vector<AcDbObjectId>& made) : m_Previous(g_made) { g_made = &made; }
  ~Recording() { g_made = m_Previous; }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

 private:
  std::vector<AcDbObjectId>* m_Previous;
};

// Whether each drawing was told of fields kept for want of a shape, and of
// fields whose conversion failed.
VLT_CDocData<int> g_toldKept(0);
VLT_CDocData<int> g_toldFailed(0);

void tellOnce(VLT_CDocData<int>& told, AcDbDatabase* db, int id, const wchar_t* fallback) {
  int& flag = told.get(db);
  if (flag != 0) return;
  flag = 1;
  vltBeep << vlt_loadResString(id, fallback) << endl;
}

// The key of the per-viewport records the conversion reads and writes.
AcDbObjectId conversionKey(AcDbDatabase* db) {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(db);
  return param != nullptr && param->getTbPerVp() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull;
}

// Appends the entity to the block and opens it again for write through the
// manager; throws when it cannot be appended (the entity is then freed).
template <class T>
T* appendAndOpen(VLT_DOZTransactionManager& manager, T* entity, const AcDbObjectId& blockId) {
  AcDbObjectId id;
  if (vlt_AddToDatabaseDbx(entity, id, blockId) == 0) {
    delete entity;
    throw std::runtime_error("an entity of the conversion is not appended");
  }
  if (g_made != nullptr) g_made->push_back(id);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForWrite);
  VLT_ASSERT_STATUS(es);
  T* open = es == Acad::eOk ? T::cast(object) : nullptr;
  if (open == nullptr) throw std::runtime_error("an entity of the conversion does not open again");
  return open;
}

// The field's first placed mesh, null without one.
VLT_CMeshPlaced* firstPlaced(const VLT_CAcMeshField& field) {
  if (field.getSize() == 0) return nullptr;
  const std::vector<VLT_CMeshPlaced*>& placed = field[0].getMeshPlacedArray();
  return placed.empty() ? nullptr : placed.front();
}

AcDbObjectId styleIdOf(const VLT_CAcMeshField& field) {
  const VLT_CMeshStyle* style = field.getMS();
  return style != nullptr ? style->objectId() : field.getMeshStyleId();
}

// Start point, angle and placement of a new view from the placed mesh's
// record for the key.
AcGePoint3d placeView(VLT_CRcBMView& view, const VLT_CMeshRwPlData& placement, double nmCorrection) {
  AcGePoint3d start = AcGePoint3d::kOrigin;
  const Acad::ErrorStatus es = view.getStartPoint(start);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) start = AcGePoint3d::kOrigin;
  const double angle = placement.getLocationAngle();
  view.initGeoVO(&start, &angle, nullptr, &angle);
  view.setNmCorrect(nmCorrection);
  return start;
}

}  // namespace

void VLT_CAcMeshField::convertToSteelbar() {
  AcDbDatabase* db = database();
  VLT_CMeshPlaced* placed = firstPlaced(*this);
  if (m_pExtractAdds == nullptr || placed == nullptr || db == nullptr) {
    // Nothing to build a bar from: the field stays a mesh field.
    tellOnce(g_toldKept, db, 41401,
             L"Mattenfelder in Einzelstabdarstellung ohne Biegeform bleiben Mattenfelder");
    return;
  }
  std::vector<AcDbObjectId> made;
  VLT_CBarMark* registered = nullptr;
  {
    VLT_CDisableUndoRecording noUndo(true);
    try {
      Recording recording(made);
      VLT_DOZTransactionManager manager(db);
      const AcDbObjectId key = conversionKey(db);
      VLT_CMeshRwPlData& placement = placed->plDataMapNc().get(key);

      VLT_CBarMark* mark = appendAndOpen(
          manager,
          new VLT_CBarMark(*m_pExtractAdds, *m_pExtractAdds, VLT_CBarEndDefAcad(), 0.0, m_Mesh.getMaterial(),
                           CString(), 0, VLT_CNBEnums::kNoBlock, nullptr, m_BSdbr, -FLT_MAX),
          blockId());

      auto* main = new VLT_CRcBMView(mark, VLT_CViewObject::kOrig_BM, AcGePoint3d::kOrigin, 0.0,
                                     AcGeVector3d(0.0, 0.0, 0.0), 0);
      main->setNmCorrect(m_nmCorrection);
      VLT_ASSERT_STATUS(vlt_copyPoly(*this, *main));
      main = appendAndOpen(manager, main, blockId());
      mark->addViewDBX(main);

      VLT_ASSERT_STATUS(mark->setLayer(layerId()));
      mark->setSMTypeDBX(getNakedType());
      mark->setSMLongDBX(m_pExtractAdds->getIsLong());
      mark->setSMLength(m_pExtractAdds->getIsLong() != 0 ? placed->getRealWidth() : placed->getRealLength());
      static_cast<VLT_CMeshBarBase*>(mark)->setLabel(placed->getLabel());

      VLT_ASSERT_STATUS(main->setLayer(layerId()));
      main->setRcStyleId(styleIdOf(*this));
      const AcGePoint3d start = placeView(*main, placement, m_nmCorrection);
      main->getBMViewDataIdNc(key).setVecToBlock(m_PtInsert - start);
      main->setSMMBView(placement.getMBView());

      if (m_pExtractAdds->getShowExtrFW() != 0) convertToSteelbarFW(mark);

      if (mark->database() == acdbHostApplicationServices()->workingDatabase()) {
        vlt_getPM().add(mark);
        registered = mark;
      }
      VLT_ASSERT_STATUS(erase(true));
      return;
    } catch (...) {
    }
  }
  // The conversion failed: what it made goes, the field stays.
  if (registered != nullptr && vlt_getPM().contains(registered)) vlt_getPM().remove(registered);
  if (isErased()) {
    VLT_ASSERT_STATUS(erase(false));
  }
  {
    VLT_CDisableUndoRecording noUndo(true);
    vlt::rebar::TakeBack takeBack(made);
    takeBack.eraseAll(db);
  }
  tellOnce(g_toldFailed, db, 41402,
           L"Ein Mattenfeld in Einzelstabdarstellung konnte nicht in eine Stabstahlposition umgewandelt werden, "
           L"es bleibt ein Mattenfeld");
}

void VLT_CAcMeshField::convertToSteelbarFW(VLT_CBarMark* mark) const {
  VLT_CMeshPlaced* placed = firstPlaced(*this);
  if (mark == nullptr || placed == nullptr || m_pExtractAdds == nullptr) return;
  VLT_DOZTransactionManager manager(database());
  const AcDbObjectId key = conversionKey(database());
  auto* shifted = new VLT_CRcBMView(mark, VLT_CViewObject::kFormwork_BM, AcGePoint3d::kOrigin, 0.0,
                                    AcGeVector3d(0.0, 0.0, 0.0), 0);
  VLT_ASSERT_STATUS(vlt_copyPoly(*this, *shifted));
  VLT_ASSERT_STATUS(
      shifted->transformByAsPolyline(AcGeMatrix3d::translation(m_pExtractAdds->getTransVector() * m_nmCorrection)));
  shifted->setNmCorrect(m_nmCorrection);
  shifted = appendAndOpen(manager, shifted, blockId());
  mark->addViewDBX(shifted);
  VLT_ASSERT_STATUS(shifted->setLayer(layerId()));
  shifted->setRcStyleId(styleIdOf(*this));
  placeView(*shifted, placed->plDataMapNc().get(key), m_nmCorrection);
}

void vlt_convertSingleBarFields(AcDbDatabase* db) {
  db = db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
  const std::vector<AcDbObjectId> ids = VLT_CAcMeshField::takeSingleBars2Convert(db);
  if (ids.empty() || db == nullptr) return;
  for (const AcDbObjectId& id : ids) {
    try {
      VLT_DOZTransactionManager manager(db);
      AcDbObject* object = nullptr;
      // A field erased or gone meanwhile is left.
      if (id.isNull() || id.isErased() || manager.getObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
      auto* field = VLT_CAcMeshField::cast(object);
      if (field != nullptr && field->getMeshView() == VLT_CNBEnums::kSingleBars) field->convertToSteelbar();
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no access to the drawing").warning("a single-bars field stays a mesh field");
    }
  }
}
