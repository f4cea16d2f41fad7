#pragma once
// Fake editor applications for detail frames and layings: each operation
// records its name and what it was given, and answers `answer` (or throws);
// its grips are at `gripPoints`.
#include "vltbase/gripappdata.h"
#include "vltrebar/cprmframe.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::rebar::testing {

template <class Base, class Entity>
struct EditingApp : Base {
  Acad::ErrorStatus decompose(Entity* entity, AcDb::AcDbDwgVersion version, AcDbObject*&, AcDbObjectId&,
                              Adesk::Boolean&) override {
    return called("decompose", entity, static_cast<int>(version));
  }
  Acad::ErrorStatus erase(Entity* entity, Adesk::Boolean erasing) override { return called("erase", entity, erasing); }
  Acad::ErrorStatus explode(Entity* entity, AcDbVoidPtrArray&) override { return called("explode", entity); }
  Acad::ErrorStatus transform(Entity* entity, const AcGeMatrix3d& xform) override {
    matrix = xform;
    return called("transform", entity);
  }
  Acad::ErrorStatus getGripPoints(Entity* entity, AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                  const AcGeVector3d&, int bitflags) override {
    unitSize = viewUnitSize;
    for (const AcGePoint3d& point : gripPoints) vltAddGripPoint(grips, point, 0);
    // Packs two numbers into one: a grip size of 5 with flags 2 is recorded as 502. They can be
    // told apart as long as the flags stay within 0 to 99.
    return called("getGripPoints", entity, gripSize * 100 + bitflags);
  }
  Acad::ErrorStatus moveGripPoints(Entity* entity, const AcDbIntArray& indices, const AcGeVector3d& by,
                                   int bitflags) override {
    moved = indices;
    offset = by;
    return called("moveGripPoints", entity, bitflags);
  }

  Acad::ErrorStatus called(const char* name, Entity* entity, int value = 0) {
    calls.push_back(name);
    // Throws after the name is logged but before `seen` and `values` are touched, so a throwing
    // call leaves `calls` one entry longer than `values`.
    if (throws) throw std::runtime_error(name);
    seen = entity;
    values.push_back(value);
    return answer;
  }

  Acad::ErrorStatus answer = Acad::eOk;
  bool throws = false;
  std::vector<AcGePoint3d> gripPoints;
  std::vector<std::string> calls;
  std::vector<int> values;
  Entity* seen = nullptr;
  AcGeMatrix3d matrix;
  double unitSize = -1.0;
  AcDbIntArray moved;
  AcGeVector3d offset;
};

using FrameApp = EditingApp<VLT_CCPRMFrame2ARX, VLT_CCPRMFrame>;

struct LayingApp : EditingApp<VLT_CCPRMLaying2ARX, VLT_CCPRMLaying> {
  Acad::ErrorStatus audit(VLT_CCPRMLaying* laying, AcDbAuditInfo*) override { return called("audit", laying); }
};

}  // namespace vlt::rebar::testing
