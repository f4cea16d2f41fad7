// The bar mark's drawing (it registers itself and erases itself without
// views; its views draw the bars), its links to the placed meshes under its
// label, its listing and its invariant check.
#include "vltrebar/barmark.h"

#include "barmark/writable.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/polylinequeries.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/stlitab.h"
#include "constants.h"

#include <cfloat>
#include <stdexcept>

namespace {

// One flag for all bar marks, not one per object: it is handed to the CheckScope in check(), which
// does nothing when that scope says not to run.
bool g_barmarkDrawCheckRunning = false;

// A full turn and the bound of the rotations.
using vlt::rebar::constants::M_2PI;

// Null for a placed mesh without a row, so callers must test the result.
const VLT_CAcMeshField* fieldOf(const VLT_CMeshPlaced& placed) {
  return placed.getMeshRow() != nullptr ? placed.getMeshRow()->getMeshField() : nullptr;
}

// The objects of the mesh-bar manager in manager order, from the first one
// of the first label whose first object `starts` on.
template <class Start, class Visit>
void walkFrom(Start&& starts, Visit&& visit) {
  // Until the start is found, only the first member of each label is offered to starts. From then
  // on the walk runs on across label borders, so a visitor that wants one label must return false
  // at the first foreign object. Its second argument is true just for the starting object.
  const VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM();
  bool walking = false;
  for (const auto& [label, members] : manager.positions()) {
    for (VLT_CMeshBarBase* object : members) {
      if (!walking) {
        // Leaves only the inner loop: the search goes on with the next label.
        if (object != *members.begin() || !starts(*object)) break;
        walking = true;
        if (!visit(*object, true)) return;
        continue;
      }
      if (!visit(*object, false)) return;
    }
  }
}

}  // namespace

// Returning kFalse makes the graphics system call subViewportDraw for each viewport, where
// commonDraw does its work.
Adesk::Boolean VLT_CBarMark::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CBarMark::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

void VLT_CBarMark::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    // The scale matrix must be in force for both the base class output and commonDraw, and be
    // popped afterwards so that later output is not scaled.
    draw->geometry().pushModelTransform(VLT_CDrawScaler::getScaleMatrix());
    AcDbEntity::saveAs(draw, type);
    commonDraw(draw);
    draw->geometry().popModelTransform();
  });
}

// Outputs no geometry, but uses the draw call to keep the drawing in step: a mark with views is
// registered with the manager, one without is erased. It can therefore change the database, which
// is why so many conditions come first.
void VLT_CBarMark::commonDraw(AcGiCommonDraw* draw) {
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt(); app != nullptr && app->isDrawSuppressed()) return;
  if (VLT_CRcBase::containEraseList(this)) return;
  if (VLT_CViewObject::getExportLayoutIsActive()) return;
  // Dragging and regenerations other than the standard display leave the drawing unchanged. The
  // null test must come first, as the other two use draw.
  if (draw == nullptr || draw->isDragging() || draw->regenType() != kAcGiStandardDisplay) return;
  if (database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    if (!m_ViewIdList.isEmpty()) {
      const CString command = vltGetCurrentCmd();
      // A mesh mark with no placed mesh still has its type entered as used. The commands 3DORBIT
      // and WBLOCK skip this step but not the registration below.
      if (isAStirrup() && ms_pProtExt != nullptr && command != L"3DORBIT" && command != L"WBLOCK") {
        std::vector<VLT_CMeshPlaced*> placed;
        getAllMeshPlaced(placed, -1);
        if (placed.empty()) {
          VLT_CStliTab* table = VLT_CStliTab::instance();
          // The mark's own type is used if the table knows it, otherwise the naked type. If the
          // table lacks that too, an entry with only the name filled in is added.
          const CString name = table != nullptr && table->findMesh(m_SMType) >= 0 ? m_SMType : getNakedType();
          VLT_CMeshParam::instanceNc(nullptr)->getAllLimaNc().addUsedStdMesh(name);
          if (table != nullptr && table->findMesh(name) < 0) {
            VLT_MeshInfo info;
            info.m_Type = name;
            table->addMeshInfo(info);
          }
        }
      }
      correctPM(1);
    } else if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
      if (vlt::rebar::writable(manager, this) && !isErased()) {
        VLT_ASSERT_STATUS(erase());
      }
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: nothing to keep in step.
  }
}

// Collects the placed meshes under this mark's label, appending to out without clearing it. Stage
// -1 takes them all, even those without a field; any other stage needs a field with that id. The
// result is 1 for each stirrup mark, even if nothing was found, and 0 otherwise.
int VLT_CBarMark::getAllMeshPlaced(std::vector<VLT_CMeshPlaced*>& out, int stage) const {
  if (!isAStirrup()) return 0;
  const auto inStage = [&](const VLT_CMeshPlaced& placed) {
    const VLT_CAcMeshField* field = fieldOf(placed);
    return stage == -1 || (field != nullptr && field->getSoCId() == stage);
  };
  walkFrom([&](const VLT_CMeshBarBase& first) { return first.getLabel() == m_Label; },
           [&](VLT_CMeshBarBase& object, bool first) {
             auto* placed = dynamic_cast<VLT_CMeshPlaced*>(&object);
             // The first object under the label may be the bar mark itself, so one that is not a
             // placed mesh must not end the walk. Later on, such an object or another label does.
             if (first) {
               if (placed != nullptr && inStage(*placed)) out.push_back(placed);
               return true;
             }
             if (placed == nullptr || placed->getLabel() != m_Label) return false;
             if (inStage(*placed)) out.push_back(placed);
             return true;
           });
  return 1;
}

// Unlike getAllMeshPlaced, the walk starts at this very object, so it finds nothing unless the
// mark is the first under its label. The set keeps a field once however many of its meshes carry
// the label, and any negative stage takes all fields.
int VLT_CBarMark::getAllMeshFields(std::set<VLT_CAcMeshField*>& out, int stage) const {
  if (!isAStirrup()) return 0;
  walkFrom([&](const VLT_CMeshBarBase& first) { return &first == static_cast<const VLT_CMeshBarBase*>(this); },
           [&](VLT_CMeshBarBase& object, bool first) {
             if (first) return true;
             auto* placed = dynamic_cast<VLT_CMeshPlaced*>(&object);
             if (placed == nullptr || placed->getLabel() != m_Label) return false;
             if (auto* field = const_cast<VLT_CAcMeshField*>(fieldOf(*placed)))
               if (stage < 0 || field->getSoCId() == stage) out.insert(field);
             return true;
           });
  return 1;
}

int VLT_CBarMark::getSMLayed() const {
  // Without a mesh type the answer depends only on whether the mark has children; the manager is
  // not searched.
  if (m_SMType.IsEmpty()) return m_ChildIdList.isEmpty() ? 0 : 1;
  int laid = 0;
  walkFrom([&](const VLT_CMeshBarBase& first) { return first.getLabel() == m_Label; },
           [&](VLT_CMeshBarBase& object, bool first) {
             if (first) return true;
             if (object.getLabel() != m_Label) return false;
             const auto* placed = dynamic_cast<const VLT_CMeshPlaced*>(&object);
             const VLT_CAcMeshField* field = placed != nullptr ? fieldOf(*placed) : nullptr;
             // A field in the kMPOS view does not count as laid. The first field in another view
             // settles the answer, so the walk stops there.
             if (field != nullptr && field->getMeshView() != kMPOS) {
               laid = 1;
               return false;
             }
             return true;
           });
  return laid;
}

const VLT_CMesh* VLT_CBarMark::getMesh() const {
  if (!isAStirrup()) return nullptr;
  std::set<VLT_CAcMeshField*> setOfMeshFields;
  VLT_ASSERT(getAllMeshFields(setOfMeshFields, -1));
  // The set is ordered by address, so with several fields it is not predictable which one supplies
  // the mesh.
  return setOfMeshFields.empty() ? nullptr : (*setOfMeshFields.begin())->getMesh();
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CBarMark& barMark) {
  stream << L"\n" << L"Das ist ein Auszug" << L"\n" << L"Position/Mark" << L":     " << L"\"" << barMark.m_Label
         << L"\"" << L"\n" << L"Material     " << L":     " << L"\"" << barMark.m_Material << L"\"" << L"\n"
         << L"Zus\u00e4tze" << L":   " << L"keine";
  return stream;
}

void VLT_CBarMark::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    vltBeep << *this << endl;
  });
}

// First checks the ranges of the members, then the base class, and finally whether the 3D bars of
// the views agree. Several members also accept -FLT_MAX beside their normal range: a bending
// radius of 0 or -FLT_MAX passes, one of -0.5 does not.
void VLT_CBarMark::check() const {
  vlt::rebar::CheckScope scope(g_barmarkDrawCheckRunning);
  if (!scope.run()) return;
  const int ms_LongInfo = getLongInfo();
  const int ms_AskForLike = getAskForLike();
  VLT_ASSERT(ms_LongInfo == TRUE || ms_LongInfo == FALSE);
  VLT_ASSERT(ms_AskForLike == TRUE || ms_AskForLike == FALSE);
  VLT_ASSERT(m_AddNumber >= 0);
  VLT_ASSERT((m_VECurrentMeter > -GL_EPS && m_VECurrentMeter < FLT_MAX) || EQUAL ( m_VECurrentMeter, -FLT_MAX, 1. ));
  VLT_ASSERT(( m_VELapLength > -GL_EPS && m_VELapLength < FLT_MAX) || EQUAL ( m_VELapLength, -FLT_MAX, 1. ));
  VLT_ASSERT(( m_VECPRMAddition > -GL_EPS && m_VECPRMAddition < FLT_MAX) || EQUAL ( m_VECPRMAddition, -FLT_MAX, 1. ));
  VLT_ASSERT(m_BendingRadius >= 0. || EQUAL ( m_BendingRadius, -FLT_MAX, GL_EPS));
  VLT_ASSERT(m_BendingRadiusHook >= 0. || EQUAL ( m_BendingRadiusHook, -FLT_MAX, GL_EPS));
  VLT_ASSERT(m_SMLong == Adesk::kTrue || m_SMLong == Adesk::kFalse);
  VLT_ASSERT(EQUAL(m_SMLength, -FLT_MAX, GL_EPS) || m_SMLength > GL_EPS);
  VLT_ASSERT(m_RotateXAxis >= 0. && m_RotateXAxis <= M_2PI+GL_EPS);
  VLT_ASSERT(m_RotateYAxis >= 0. && m_RotateYAxis <= M_2PI+GL_EPS);
  VLT_ASSERT(EQUAL(m_SMLength, -FLT_MAX, GL_EPS) || m_SMLength > GL_EPS);
  VLT_CRcBase::check();
  // Comparing views needs at least two of them and a database to open them from.
  if (isNewObject() || m_ViewIdList.length() < 2 || database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    const auto* first = vltGetObject<VLT_CRcBMView>(manager, m_ViewIdList[0], AcDb::kForRead, true);
    if (first == nullptr || first->isNewObject() || first->isA3DBar() == 0) return;
    AcGePoint3dArray firstPts;
    first->get3DBarPts(firstPts);
    AcGeMatrix3d matrices[3];
    first->rotate3DBarToZero(0, matrices);
    // The first view's points in zero position are the reference; each other view is turned by its
    // own matrix before comparing, so different placements do not count as differences.
    for (AcGePoint3d& p : firstPts) p.transformBy(matrices[0]);
    for (int v = 1; v < m_ViewIdList.length(); ++v) {
      const auto* view = vltGetObject<VLT_CRcBMView>(manager, m_ViewIdList[v], AcDb::kForRead, true);
      // Views that cannot be opened, are new, are not to be re-established, are mirrored
      // differently from the first or hold no 3D bar are passed over.
      if (view == nullptr || view->isNewObject() || view->getExInFwReestablish() == 0 ||
          view->getMirrorFlag() != first->getMirrorFlag() || view->isA3DBar() == 0)
        continue;
      AcGePoint3dArray pts;
      view->get3DBarPts(pts);
      AcGeMatrix3d own[3];
      view->rotate3DBarToZero(0, own);
      for (int j = 0; j < pts.length() && j < firstPts.length(); ++j) {
        pts[j].transformBy(own[0]);
        // A deviating point is only written to the output stream with its index and both
        // positions; it raises no assertion, and the comparison continues with the next point.
        if (pts[j].isEqualTo(firstPts[j])) continue;
        vltBeep << L"j :" << j << endl;
        vltBeep << L"pts[j] :" << pts[j] << endl;
        vltBeep << L"pts1st[j] :" << firstPts[j] << endl;
      }
    }
  } catch (const std::runtime_error&) {
  }
}
