#pragma once
// What the FE module's tests share: the kit's module fixture with the loads
// module and this one loaded, an assertion recorder, a drawing with an
// analysis system, nodes made to order, the editor application's
// extensions as tests play them, and the binary and DXF records of an
// object through the host's filers.
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/node.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltmodulekit/testing/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::settings {
class Settings;
}

namespace vlt::fe::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class FeTest : public vlt::kit::testing::ModuleTest {
 protected:
  FeTest() : ModuleTest({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx"}) {}

  // Gives `into` (the fixture's drawing by default) the store "DIZID" with a
  // spatial system of gravity along -Z, identity axes and unit 1, point
  // size 0.2 and the fresh visual settings; answers the store's id.
  AcDbObjectId addSystem(AcDbDatabase* into = nullptr, int type = 0);
  // A node at the point with the code, of the store when given, appended to
  // model space of `into`.
  AcDbObjectId addNode(const AcGePoint3d& point, Adesk::Int32 fixation = VLT_CPLNode::kDefaultFixation,
                       AcDbObjectId store = AcDbObjectId::kNull, AcDbDatabase* into = nullptr);
  AcDbObjectId addLine(AcDbDatabase* into = nullptr);
  // Sets a switch of the visual settings of the store's system.
  void setSystemSwitch(unsigned index, std::uint8_t value);
  // Changes the visual settings of the store's system.
  void changeSystemSettings(const std::function<void(vlt::settings::Settings&)>& change);
  // The clone of `id` in the mapping, or null when it was not cloned.
  static AcDbObjectId cloneOf(const AcDbIdMapping& map, AcDbObjectId id);
  // Copies `id` within the fixture's drawing (deep clone into model
  // space), or into the model space of `target` (wblock clone); answers
  // the copy.
  AcDbObjectId copied(AcDbObjectId id, AcDbDatabase* target = nullptr);

  vlt::smartassert::testing::AssertRecorder asserts;
};

// The FE-element extension: records the numbering requests, answers a
// chosen status; numbers the element when told.
class NumberingExtension : public VLT_CPLFEBasePE {
 public:
  NumberingExtension() { VLT_CPLFEBase::setFEBaseProtExt(this); }
  ~NumberingExtension() override { VLT_CPLFEBase::setFEBaseProtExt(nullptr); }
  Acad::ErrorStatus setNumber(VLT_CPLFEBase* element, AcRxClass* type, Adesk::UInt32 number) override;
  bool onRenumberAfterClone(VLT_CPLFEBase*) override { return false; }
  bool onErase(VLT_CPLFEBase*) override { return eraseAnswer; }
  bool onUnerase(VLT_CPLFEBase*) override { return eraseAnswer; }

  struct Call {
    VLT_CPLFEBase* element;
    AcRxClass* type;
    Adesk::UInt32 number;
  };
  std::vector<Call> calls;
  Acad::ErrorStatus answer = Acad::eOk;
  bool eraseAnswer = false;
};

// The node extension: everything answers eOk and is counted.
class NodeExtension : public VLT_CPLNodeARX {
 public:
  NodeExtension() { VLT_CPLNode::setProtExt(this); }
  ~NodeExtension() override { VLT_CPLNode::setProtExt(nullptr); }
  Acad::ErrorStatus audit(VLT_CPLNode*, AcDbAuditInfo*) override { return count("audit"); }
  Acad::ErrorStatus moveGripPointsAt(VLT_CPLNode*, const AcDbIntArray&, const AcGeVector3d&) override {
    return count("moveGripPointsAt");
  }
  Acad::ErrorStatus transformBy(VLT_CPLNode*, const AcGeMatrix3d&) override { return count("transformBy"); }
  double getNodeRadius(const VLT_CPLNode*) override { return radius; }
  Acad::ErrorStatus onMoved(VLT_CPLNode*) override { return count("onMoved"); }
  Adesk::Boolean worldDraw(const VLT_CPLNode*, AcGiWorldDraw*) override {
    count("worldDraw");
    return Adesk::kTrue;
  }
  Acad::ErrorStatus erase(VLT_CPLNode*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus deepClone(const VLT_CPLNode*, AcDbObject*, AcDbObject*&, AcDbIdMapping&,
                              Adesk::Boolean) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(const VLT_CPLNode*, AcRxObject*, AcDbObject*&, AcDbIdMapping&,
                                Adesk::Boolean) override {
    return count("wblockClone");
  }
  Acad::ErrorStatus getClassID(GUID* clsid) const override;

  Acad::ErrorStatus count(const std::string& name) {
    calls.push_back(name);
    return Acad::eOk;
  }
  std::vector<std::string> calls;
  double radius = 0.75;
};

// The boundary element's extension: every operation answers eOk and is
// counted; the class identifier as told.
class BoundaryExtension : public VLT_CPLFEBoundaryPE {
 public:
  BoundaryExtension() { VLT_CPLFEBoundary::setProtExt(this); }
  ~BoundaryExtension() override { VLT_CPLFEBoundary::setProtExt(nullptr); }
  void infoEdit(AcDbEntity*) override { calls.push_back("infoEdit"); }
  Acad::ErrorStatus moveGripPointsAt(AcDbEntity*, const AcDbIntArray&, const AcGeVector3d&) override {
    return count("moveGripPointsAt");
  }
  Acad::ErrorStatus transformBy(AcDbEntity*, const AcGeMatrix3d&) override { return count("transformBy"); }
  Acad::ErrorStatus fixOnMovedNode(AcDbEntity*, const AcDbObjectId&, const AcGePoint3d&) override {
    return count("fixOnMovedNode");
  }
  Acad::ErrorStatus onMoved(VLT_CPLFEBoundary*) override { return count("onMoved"); }
  Acad::ErrorStatus erase(AcDbEntity*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus deepClone(const VLT_CPLFEBoundary*, AcDbObject*, AcDbObject*&, AcDbIdMapping&,
                              Adesk::Boolean) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(const VLT_CPLFEBoundary*, AcRxObject*, AcDbObject*&, AcDbIdMapping&,
                                Adesk::Boolean) override {
    return count("wblockClone");
  }
  Acad::ErrorStatus explode(const VLT_CPLFEBoundary*, AcDbVoidPtrArray&) override { return count("explode"); }
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return classId ? classId(clsid) : Acad::eOk; }
  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return Acad::eOk;
  }
  std::vector<std::string> calls;
  std::function<Acad::ErrorStatus(GUID*)> classId;
};

// The kinematic constraint's extension: every operation is counted; the
// class identifier as told.
class ConstraintExtension : public VLT_CPLFEKinematicConstraintPE {
 public:
  ConstraintExtension() { VLT_CPLFEKinematicConstraint::setProtExt(this); }
  ~ConstraintExtension() override { VLT_CPLFEKinematicConstraint::setProtExt(nullptr); }
  void infoEdit(AcDbEntity*) override { calls.emplace_back("infoEdit"); }
  Acad::ErrorStatus transformBy(AcDbEntity*, const AcGeMatrix3d&) override { return count("transformBy"); }
  void updateNormal(VLT_CPLFEKinematicConstraint*) override { calls.emplace_back("updateNormal"); }
  Acad::ErrorStatus fixOnMovedNode(AcDbEntity*, const AcDbObjectId&, const AcGePoint3d&) override {
    return count("fixOnMovedNode");
  }
  Acad::ErrorStatus onMoved(VLT_CPLFEKinematicConstraint*) override { return count("onMoved"); }
  Acad::ErrorStatus erase(AcDbEntity*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus deepClone(const VLT_CPLFEKinematicConstraint*, AcDbObject*, AcDbObject*&, AcDbIdMapping&,
                              Adesk::Boolean) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(const VLT_CPLFEKinematicConstraint*, AcRxObject*, AcDbObject*&, AcDbIdMapping&,
                                Adesk::Boolean) override {
    return count("wblockClone");
  }
  Acad::ErrorStatus audit(VLT_CPLFEKinematicConstraint*, AcDbAuditInfo*) override { return count("audit"); }
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return classId ? classId(clsid) : Acad::eOk; }
  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return Acad::eOk;
  }
  std::vector<std::string> calls;
  std::function<Acad::ErrorStatus(GUID*)> classId;
};

// An object's binary record, its DXF items and a filer that reads them.
using vlt::kit::testing::dwgOf;
using vlt::kit::testing::dxfOf;
using vlt::kit::testing::dxfReading;

}  // namespace vlt::fe::test
