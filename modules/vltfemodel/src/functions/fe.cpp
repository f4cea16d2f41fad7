// The functions on nodes and elements: classification, node queries by id,
// the connected-element lists, the direction-mode texts and the shade mode.
#include "vlt_assert/report.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/node.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"
#include "vltmodulekit/guard.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// A null object is of no kind. Null classes are skipped because desc() gives null until its class
// has been registered. isKindOf also accepts derived classes.
bool isKind(const AcRxObject* object, std::initializer_list<AcRxClass*> classes) {
  if (object == nullptr) return false;
  for (AcRxClass* c : classes) {
    if (c != nullptr && object->isKindOf(c)) return true;
  }
  return false;
}

// A manager on the drawing of the id (none without one).
std::unique_ptr<VLT_DOZTransactionManager> managerOf(const AcDbObjectId& id) {
  // A null id has no database and so yields no manager, which openNode turns into a null node.
  // Callers keep the manager in a local until they have finished with the node, since the node was
  // opened through it.
  AcDbDatabase* db = id.database();
  if (db == nullptr) return nullptr;
  return std::make_unique<VLT_DOZTransactionManager>(db);
}

// The node of the id opened through the manager, or null (a proxy or
// another class counts as none).
VLT_CPLNode* openNode(VLT_DOZTransactionManager* manager, const AcDbObjectId& id, AcDb::OpenMode mode,
                      bool openErased, bool unlock) {
  // A missing manager or null id ends quietly here, while a failed getObject is reported. Callers
  // that want a null id noticed must report it themselves.
  if (manager == nullptr || id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = manager->getObject(object, id, mode, openErased, unlock);
  if (es != Acad::eOk || object == nullptr) {
    VLT_REPORT("es == Acad::eOk").addValue(static_cast<long>(es), "es");
    return nullptr;
  }
  // The proxy test comes before the cast; the cast itself yields null for an object of another
  // class.
  if (object->isAProxy()) return nullptr;
  return VLT_CPLNode::cast(object);
}

// Indexed directly by the mode, so the rows must follow the NormalMode values from 0 without gaps:
// mode 0 gives 105, mode 4 gives 109. A new mode needs its row at the matching place.
const std::pair<int, const wchar_t*> kModeTexts[] = {
    {105, L"Automatisch"}, {106, L"Global X"}, {107, L"Global Y"},
    {108, L"Global Z"},    {109, L"Manuell"},  {110, L"Eigengewichtsrichtung"},
};

// The one holder behind getShadeMode and toggleShadeMode, built on first use; its initial value is
// 0.
VLT_CDocData<int>& shadeMode() {
  static VLT_CDocData<int> mode{0};
  return mode;
}

// A value of the node `nodeId`, read in its own drawing; `none` (reported)
// for a null id or an object that is no node.
template <class Value, class Read>
Value readOfNode(const AcDbObjectId& nodeId, Value none, Read read) {
  if (nodeId.isNull()) {
    VLT_REPORT("!nodeId.isNull()");
    return none;
  }
  return vlt::kit::shielded(none, [&]() -> Value {
    auto manager = managerOf(nodeId);
    VLT_CPLNode* node = openNode(manager.get(), nodeId, AcDb::kForRead, false, false);
    if (node == nullptr) {
      VLT_REPORT("pNode");
      return none;
    }
    // The value is returned by copy before the manager goes out of scope, so nothing of the node
    // is used afterwards.
    return read(*node);
  });
}

}  // namespace

namespace VLT_FE {

// Nodes count as elements here. The truss and the cable are listed themselves; their common line
// class is not, so a plain VLT_CPLFELinear does not match through these two entries.
bool isFEElement(const AcRxObject* object) {
  return isKind(object, {VLT_CPLNode::desc(), VLT_CBeam::desc(), VLT_CPLQuad::desc(), VLT_CPLFETruss::desc(),
                         VLT_CPLFECable::desc(), VLT_CPLFEBoundary::desc(), VLT_CPLFESpring::desc(),
                         VLT_CPLFEKinematicConstraint::desc()});
}

bool isFELoad(const AcRxObject* object) {
  return isKind(object, {VLT_CPLFENodeLoad::desc(), VLT_CBeamLoad::desc(), VLT_CPLQuadLoad::desc(),
                         VLT_CPLFETrussLoad::desc(), VLT_CPLFECableLoad::desc(), VLT_CPLFEBoundaryLoad::desc()});
}

bool isFE(const AcRxObject* object) { return isFEElement(object) || isFELoad(object); }

Acad::ErrorStatus getNodePoint(const AcDbObjectId& nodeId, AcGePoint3d& point) {
  // Set first so that failures leave the origin rather than the caller's old value. As (0,0,0) can
  // also be a real node position, the status has to be checked.
  point = AcGePoint3d::kOrigin;
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    if (!nodeId.isValid()) VLT_REPORT("nodeId.isValid() == Adesk::kTrue");
    auto manager = managerOf(nodeId);
    // Erased nodes are opened too, unlike in getNodeNumber and getNodeFix, which answer 0 for a
    // node that can't be opened.
    VLT_CPLNode* node = openNode(manager.get(), nodeId, AcDb::kForRead, true, false);
    if (node == nullptr) return Acad::eNotThatKindOfEntity;
    point = node->getKnotPoint();
    return Acad::eOk;
  });
}

// 0 stands for failure as well as for a stored 0, so the result alone does not prove that the node
// exists.
Adesk::UInt32 getNodeNumber(const AcDbObjectId& nodeId) {
  return readOfNode(nodeId, Adesk::UInt32{0}, [](const VLT_CPLNode& node) { return node.getNumber(); });
}

Adesk::Int32 getNodeFix(const AcDbObjectId& nodeId) {
  return readOfNode(nodeId, Adesk::Int32{0}, [](const VLT_CPLNode& node) { return node.getKnotFix(); });
}

Acad::ErrorStatus addConnectedElementToNode(const AcDbObjectId& nodeId, const AcDbObjectId& elemId) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    if (!nodeId.isValid() || !elemId.isValid())
      VLT_REPORT("nodeId.isValid() == Adesk::kTrue && elemId.isValid() == Adesk::kTrue");
    auto manager = managerOf(nodeId);
    // Opened for writing, with erased nodes and those on locked layers admitted, so that the list
    // can be kept up in these states too.
    VLT_CPLNode* node = openNode(manager.get(), nodeId, AcDb::kForWrite, true, true);
    if (node == nullptr) return Acad::eNotThatKindOfEntity;
    node->addConMember(elemId);
    return Acad::eOk;
  });
}

Acad::ErrorStatus removeConnectedElementFromNode(const AcDbObjectId& nodeId, const AcDbObjectId& elemId) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    if (!nodeId.isValid() || !elemId.isValid())
      VLT_REPORT("nodeId.isValid() == Adesk::kTrue && elemId.isValid() == Adesk::kTrue");
    auto manager = managerOf(nodeId);
    VLT_CPLNode* node = openNode(manager.get(), nodeId, AcDb::kForWrite, true, true);
    if (node == nullptr) return Acad::eNotThatKindOfEntity;
    node->deleteConMember(elemId);
    // Tested after the removal, so the list is already up to date. With elements A and B on a
    // generated node, removing A keeps the node and removing B erases it. Nodes not generated
    // automatically stay even when empty. The isErased test is needed because the node may have
    // been opened erased.
    if (node->isAutoGenerated() && !node->hasConMembers() && !node->isErased()) {
      const Acad::ErrorStatus es = node->erase();
      // A failed erase is only reported; the function still answers eOk because the element has
      // left the list.
      if (es != Acad::eOk) VLT_REPORT("es == Acad::eOk").addValue(static_cast<long>(es), "es");
    }
    return Acad::eOk;
  });
}

CString getStringForNormalMode(int mode) {
  // This range check protects the array access below; a mode outside it is reported and gives an
  // empty string.
  if (mode < kAutomatic || mode > kGravity) {
    VLT_REPORT("false").addValue(mode, "mode").error("no string defined for this normal mode.");
    return CString();
  }
  const auto& [id, builtIn] = kModeTexts[mode];
  return vlt_plfeDbx_str(static_cast<unsigned>(id), CString(builtIn));
}

NormalMode getNormalModeForString(const CString& text) {
  static std::map<std::wstring, NormalMode> table;
  // Filled on the first call from the texts valid at that moment and never rebuilt, so later
  // changes of those texts are not noticed. If two modes had the same text, emplace would keep the
  // lower one.
  if (table.empty()) {
    for (int mode = kAutomatic; mode <= kGravity; ++mode)
      table.emplace(std::wstring(getStringForNormalMode(mode).GetString()), static_cast<NormalMode>(mode));
  }
  const auto it = table.find(std::wstring(text.GetString()));
  // The comparison is exact, including case and spaces. Unknown text silently becomes kManual, so
  // the result cannot show whether the text was recognised.
  return it == table.end() ? kManual : it->second;
}

}  // namespace VLT_FE

namespace vlt {

int getShadeMode(AcDbDatabase* db) { return shadeMode().get(db); }

int toggleShadeMode() {
  // A reference, so the assignment changes the stored mode itself. 0 becomes 1, and any other
  // value goes back to 0.
  int& mode = shadeMode().get();
  mode = mode == 0 ? 1 : 0;
  return mode;
}

}  // namespace vlt
