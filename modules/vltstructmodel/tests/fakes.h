#pragma once
// The editor application as the tests fake it: the right-click extension
// (counts its calls, answers a set status) and the element-with-loads
// extension (counts erase and unerase notices).
#include "vltbase/rightclickrx.h"
#include "vltfemodel/elementwithloads.h"

#include <string>
#include <vector>

namespace vlt::structmodel::test {

class RightClick : public VLT_CRightClickRx {
 public:
  Acad::ErrorStatus subErase(AcDbObject*, Adesk::Boolean erasing) override {
    calls.push_back(erasing ? "erase" : "unerase");
    return answer;
  }
  Acad::ErrorStatus audit(AcDbObject*, AcDbAuditInfo*) override {
    calls.push_back("audit");
    return answer;
  }
  Acad::ErrorStatus explode(const AcDbEntity*, AcDbVoidPtrArray&) override {
    calls.push_back("explode");
    return answer;
  }
  Acad::ErrorStatus getGeomExtents(AcDbEntity*, AcDbExtents&) override {
    calls.push_back("extents");
    return answer;
  }
  std::vector<std::string> calls;
  Acad::ErrorStatus answer = Acad::eOk;
};

class LoadsExtension : public VLT_CPLElementWithLoadsPE {
 public:
  bool onErase(VLT_CPLElementWithLoads*) override {
    ++erased;
    return true;
  }
  bool onUnerase(VLT_CPLElementWithLoads*) override {
    ++unerased;
    return true;
  }
  int erased = 0;
  int unerased = 0;
};

}  // namespace vlt::structmodel::test
