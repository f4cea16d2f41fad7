/*
 * Stands in for the editor application's side of the FE loads, so a test can see which operations
 * a load passes on. A test hands the address of one to a load class's setProtExt; from then on the
 * overrides append their names to calls in the order they arrive. Operations with a status go
 * through count, which also supplies the answer, while two of the text operations store their
 * value and point in texts. A test may clear both lists between steps to look at one step alone.
 */
#pragma once
// The FE loads' extension as the tests play it: every operation is counted
// by name and answers what it is told (eOk by default); the load-type text
// "LT", the clones make no clone.
#include "vltfemodel/feload.h"

#include <string>
#include <vector>

namespace vlt::fe::test {

class LoadExtension : public VLT_CPLFELoadARX {
 public:
  using L = VLT_CPLFELoad;
  void infoEdit(L*) override { calls.emplace_back("infoEdit"); }
  // The two output loads are left as the caller set them, even when the answer is eOk.
  Acad::ErrorStatus splitAt(const L*, double, L*&, L*&, double, double) override { return count("splitAt"); }
  void drawBoundaryLoad(const VLT_CPLFEBoundaryLoad*, AcGiWorldDraw*) override { calls.emplace_back("drawBoundaryLoad"); }
  void drawBoundaryLoadTypeText(const VLT_CPLFEBoundaryLoad*, AcGiWorldDraw*, double value,
                                const AcGePoint3d& point) override {
    calls.emplace_back("boundaryText");
    texts.push_back({value, point});
  }
  void drawLoadTypeText(const L*, AcGiViewportDraw*, double value, const AcGePoint3d& point) override {
    calls.emplace_back("text");
    texts.push_back({value, point});
  }
  // Leaves no entry in texts, unlike the viewport overload: the name in calls is its whole trace.
  void drawLoadTypeText(const L*, AcGiWorldDraw*, double, const AcGePoint3d&) override {
    calls.emplace_back("worldText");
  }
  void drawQuadLoad(const VLT_CPLQuadLoad*, AcGiCommonDraw*) override { calls.emplace_back("drawQuadLoad"); }
  Acad::ErrorStatus createADBEntry(const L*, tagADB_BEAM_DL&, double) override { return count("beamDL"); }
  Acad::ErrorStatus createADBEntry(const L*, tagADB_BEAM_SL&, double) override { return count("beamSL"); }
  Acad::ErrorStatus createADBEntry(const L*, tagADB_CABL_LOA&) override { return count("cable"); }
  Acad::ErrorStatus createADBEntry(const L*, tagADB_TRUS_LOA&) override { return count("truss"); }
  CString getLoadTypeText(const L*) override {
    calls.emplace_back("getLoadTypeText");
    return L"LT";
  }
  void loadCaseChanged(L*) override { calls.emplace_back("loadCaseChanged"); }
  Acad::ErrorStatus erase(L*, Adesk::Boolean) override { return count("erase"); }
  Acad::ErrorStatus deepClone(AcDbObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean, const L*) override {
    return count("deepClone");
  }
  Acad::ErrorStatus wblockClone(AcRxObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean, const L*) override {
    return count("wblockClone");
  }
  // The five class ID getters are const, so they cannot append to calls; they ignore answer and
  // leave the GUID unwritten.
  Acad::ErrorStatus getNodeLoadClassID(GUID*) const override { return Acad::eOk; }
  Acad::ErrorStatus getBeamLoadClassID(GUID*) const override { return Acad::eOk; }
  Acad::ErrorStatus getTrussLoadClassID(GUID*) const override { return Acad::eOk; }
  Acad::ErrorStatus getCableLoadClassID(GUID*) const override { return Acad::eOk; }
  Acad::ErrorStatus getQuadLoadClassID(GUID*) const override { return Acad::eOk; }

  // Logs before answering, so an operation told to fail still shows up as called.
  Acad::ErrorStatus count(const char* name) {
    calls.emplace_back(name);
    return answer;
  }
  bool called(const std::string& name) const {
    for (const std::string& c : calls)
      if (c == name) return true;
    return false;
  }
  struct Text {
    double value;
    AcGePoint3d point;
  };
  std::vector<std::string> calls;
  std::vector<Text> texts;
  // One status shared by the operations that go through count; changing it changes them together.
  Acad::ErrorStatus answer = Acad::eOk;
};

}  // namespace vlt::fe::test
