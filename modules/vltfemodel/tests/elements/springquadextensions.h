#pragma once
// The spring's and the quad's extensions as the tests play the editor
// application: every operation is counted; statuses and the class
// identifier as told.
#include "vltfemodel/quad.h"
#include "vltfemodel/spring.h"

#include <functional>
#include <string>
#include <vector>

namespace vlt::fe::test {

// Keep one alive at a time: the destructor sets the registration to nullptr and does not bring
// back an earlier extension.
class SpringExtension : public VLT_CPLFESpringPE {
 public:
  SpringExtension() { VLT_CPLFESpring::setProtExt(this); }
  // Clears the registration so that the spring class does not keep a pointer to a destroyed
  // object.
  ~SpringExtension() override { VLT_CPLFESpring::setProtExt(nullptr); }
  void infoEdit(VLT_CPLFESpring*) override { calls.emplace_back("infoEdit"); }
  Acad::ErrorStatus audit(VLT_CPLFESpring*, AcDbAuditInfo*) override { return count("audit"); }
  Acad::ErrorStatus moveGripPointsAt(VLT_CPLFESpring*, const AcDbIntArray&, const AcGeVector3d&) override {
    return count("moveGripPointsAt");
  }
  Acad::ErrorStatus transformBy(VLT_CPLFESpring*, const AcGeMatrix3d&) override { return count("transformBy"); }
  void updateNormal(VLT_CPLFESpring*) override { calls.emplace_back("updateNormal"); }
  Acad::ErrorStatus fixOnMovedNode(VLT_CPLFESpring*, const AcDbObjectId&, const AcGePoint3d&) override {
    return count("fixOnMovedNode");
  }
  Acad::ErrorStatus onMoved(VLT_CPLFESpring*) override { return count("onMoved"); }
  Acad::ErrorStatus erase(VLT_CPLFESpring*, Adesk::Boolean) override { return count("erase"); }
  // Leaves the clone pointer as it came in, even with eOk, so a caller must not expect an object
  // from it.
  Acad::ErrorStatus deepClone(const VLT_CPLFESpring*, AcDbObject*, AcDbObject*&, AcDbIdMapping&,
                              Adesk::Boolean) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(const VLT_CPLFESpring*, AcRxObject*, AcDbObject*&, AcDbIdMapping&,
                                Adesk::Boolean) override {
    return count("wblockClone");
  }
  // Leaves no entry in calls, since a const method cannot append to it. Without classId it returns
  // eOk and writes nothing to clsid. The test for an empty function matters because calling one
  // throws.
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return classId ? classId(clsid) : Acad::eOk; }

  // Logs before it answers, so an operation told to fail still appears in calls.
  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return answer;
  }
  std::vector<std::string> calls;
  // One status for all operations that go through count; a test may change it between two calls.
  Acad::ErrorStatus answer = Acad::eOk;
  std::function<Acad::ErrorStatus(GUID*)> classId;
};

// Works like the spring's extension, with drawing and node replacement added.
class QuadExtension : public VLT_CPLQuadARX {
 public:
  QuadExtension() { VLT_CPLQuad::setProtExt(this); }
  ~QuadExtension() override { VLT_CPLQuad::setProtExt(nullptr); }
  void infoEdit(VLT_CPLQuad*) override { calls.emplace_back("infoEdit"); }
  Acad::ErrorStatus moveGripPointsAt(VLT_CPLQuad*, const AcDbIntArray&, const AcGeVector3d&) override {
    return count("moveGripPointsAt");
  }
  Acad::ErrorStatus transformBy(VLT_CPLQuad*, const AcGeMatrix3d&) override { return count("transformBy"); }
  Acad::ErrorStatus audit(VLT_CPLQuad*, AcDbAuditInfo*) override { return count("audit"); }
  // Has an answer of its own because it returns a Boolean and not a status.
  Adesk::Boolean worldDraw(VLT_CPLQuad*, AcGiWorldDraw*) override {
    calls.emplace_back("worldDraw");
    return worldDrawAnswer;
  }
  void viewportDraw(VLT_CPLQuad*, AcGiViewportDraw*) override { calls.emplace_back("viewportDraw"); }
  Acad::ErrorStatus deepClone(const VLT_CPLQuad*, AcDbObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(const VLT_CPLQuad*, AcRxObject*, AcDbObject*&, AcDbIdMapping&,
                                Adesk::Boolean) override {
    return count("wblockClone");
  }
  Acad::ErrorStatus fixOnMovedNode(VLT_CPLQuad*, const AcDbObjectId&, const AcGePoint3d&) override {
    return count("fixOnMovedNode");
  }
  Acad::ErrorStatus onMoved(VLT_CPLQuad*) override { return count("onMoved"); }
  // Records the name alone; which nodes were passed cannot be read from the log.
  void onReplaceReferencesToNode(VLT_CPLQuad*, const AcDbObjectId&, const AcDbObjectId&) override {
    calls.emplace_back("onReplaceReferencesToNode");
  }
  Acad::ErrorStatus erase(VLT_CPLQuad*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return classId ? classId(clsid) : Acad::eOk; }

  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return answer;
  }
  std::vector<std::string> calls;
  Acad::ErrorStatus answer = Acad::eOk;
  // In AcGi, kFalse from worldDraw asks for viewportDraw as well; set kTrue to play a drawing that
  // is complete.
  Adesk::Boolean worldDrawAnswer = Adesk::kFalse;
  std::function<Acad::ErrorStatus(GUID*)> classId;
};

}  // namespace vlt::fe::test
