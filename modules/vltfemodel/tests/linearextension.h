/*
 * Stands in for the editor application's extension of trusses, cables and beams and notes by name
 * which operations an element passes on to it. The overrides do no real work: they add to one list
 * of calls and give a fixed or preset answer, so a test sees both that a call arrived and that its
 * result was handed back. Tests preset the answers through the public members before they trigger
 * the element.
 */
#pragma once
// The line elements' extension as the tests play it: every operation is
// counted by name and answers eOk (the drawing true), the split answers
// what it is told, the class identifier as told.
#include "vltfemodel/linear.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::fe::test {

// Ext is the extension interface of one element class, while the overrides take the common
// VLT_CPLFELinear. Nothing is installed or removed here: the test passes the object to
// setProtExt() and has to reset that to null before the object ends.
template <class Ext>
class LinearExtension : public Ext {
 public:
  using E = VLT_CPLFELinear;
  void infoEdit(E*) override { calls.emplace_back("infoEdit"); }
  Acad::ErrorStatus audit(E*, AcDbAuditInfo*) override { return count("audit"); }
  Acad::ErrorStatus moveGripPointsAt(E*, const AcDbIntArray&, const AcGeVector3d&) override {
    // Overloads are told apart by a suffix: this one is recorded under the plain name, the one
    // taking grip pointers as "moveGripPointsAt(grips)".
    return count("moveGripPointsAt");
  }
  Acad::ErrorStatus transformBy(E*, const AcGeMatrix3d&) override { return count("transformBy"); }
  Acad::ErrorStatus onMoved(E*) override { return count("onMoved"); }
  Acad::ErrorStatus fixOnMovedNode(E*, const AcDbObjectId&, const AcGePoint3d&) override {
    return count("fixOnMovedNode");
  }
  Acad::ErrorStatus orientToGravity(E* e) override {
    // The callback runs before the call is recorded and may change the element, so a test can
    // imitate a real orientation.
    if (gravity) gravity(e);
    return count("orientToGravity");
  }
  void splitAt(std::pair<Acad::ErrorStatus, bool>& result, E*, const AcDbObjectId&, AcDbObjectId&,
               const AcDbObjectId&, short flag) override {
    calls.emplace_back("splitAt");
    lastFlag = flag;
    // The answer goes out through the first parameter. The writable object id is left as it came,
    // whatever splitAnswer says.
    result = splitAnswer;
  }
  Adesk::Boolean worldDraw(E*, AcGiWorldDraw*) override {
    calls.emplace_back("worldDraw");
    // True although nothing was drawn, so a drawing made with this extension stays empty.
    return Adesk::kTrue;
  }
  void viewportDraw(E*, AcGiViewportDraw*) override { calls.emplace_back("viewportDraw"); }
  Acad::ErrorStatus moveGripPointsAt(E*, const AcDbVoidPtrArray&, const AcGeVector3d&, int) override {
    return count("moveGripPointsAt(grips)");
  }
  Acad::ErrorStatus erase(E*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus deepClone(AcDbObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean, const E*) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(AcRxObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean, const E*) override {
    return count("wblockClone");
  }
  Acad::ErrorStatus extend(E*, double) override { return count("extend"); }
  Acad::ErrorStatus extend(E*, Adesk::Boolean, const AcGePoint3d&) override { return count("extend(point)"); }
  Acad::ErrorStatus getClosestPointTo(const E*, const AcGePoint3d&, AcGePoint3d& onCurve, Adesk::Boolean) override {
    // A fixed point that serves as a mark: a caller that gets (7, 7, 7) knows the result came from
    // the extension and not from the element's own geometry.
    onCurve = AcGePoint3d(7, 7, 7);
    return count("getClosestPointTo");
  }
  Acad::ErrorStatus getClosestPointTo(const E*, const AcGePoint3d&, const AcGeVector3d&, AcGePoint3d& onCurve,
                                      Adesk::Boolean) override {
    onCurve = AcGePoint3d(7, 7, 7);
    return count("getClosestPointTo(direction)");
  }
  Acad::ErrorStatus getSplitCurves(const E*, const AcGeDoubleArray&, AcDbVoidPtrArray&) override {
    // Answers eOk and leaves the array as it was, so success here does not mean that there are
    // pieces.
    return count("getSplitCurves");
  }
  Acad::ErrorStatus getEndPoint(const E*, AcGePoint3d& point) override {
    point = AcGePoint3d(7, 7, 7);
    return count("getEndPoint");
  }
  Adesk::Boolean isPlanar(const E*) override {
    calls.emplace_back("isPlanar");
    return Adesk::kFalse;
  }
  // The plane and the planarity are not written, so they keep the caller's values despite the eOk.
  Acad::ErrorStatus getPlane(const E*, AcGePlane&, AcDb::Planarity&) override { return count("getPlane"); }
  Acad::ErrorStatus getFirstDeriv(const E*, const AcGePoint3d&, AcGeVector3d&) override {
    return count("getFirstDeriv");
  }
  Acad::ErrorStatus getOffsetCurves(const E*, double, AcDbVoidPtrArray&) override { return count("getOffsetCurves"); }
  // The one override that leaves no entry in calls. Without a callback it answers eOk and does not
  // touch the identifier.
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return classId ? classId(clsid) : Acad::eOk; }

  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return Acad::eOk;
  }
  // In the order of arrival and never cleared here, so a test that looks at one step has to clear
  // the list or search it.
  std::vector<std::string> calls;
  std::function<Acad::ErrorStatus(GUID*)> classId;
  std::function<void(E*)> gravity;
  // The status and the flag that splitAt() hands back; by default a split that succeeds.
  std::pair<Acad::ErrorStatus, bool> splitAnswer{Acad::eOk, true};
  short lastFlag = 0;
};

}  // namespace vlt::fe::test
