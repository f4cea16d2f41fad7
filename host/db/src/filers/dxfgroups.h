#pragma once
// Reading the groups of one DXF subclass, for every class of the database
// library that reads its DXF record subclass by subclass.
#include "acad/resbuf.h"
#include "db/dxfcode.h"
#include "db/dxffiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <memory>
#include <type_traits>

namespace vlt::db {

// What a reader hands each group to: any callable, looked at for the call
// and not kept (no copy, nothing allocated).
class GroupVisitor {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, GroupVisitor> && std::is_invocable_v<F&, const resbuf&>)
  GroupVisitor(F&& visit)  // NOLINT: made from the lambda at each call
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(visit)))),
        call_([](void* object, const resbuf& item) { (*static_cast<std::remove_reference_t<F>*>(object))(item); }) {}
  void operator()(const resbuf& item) const { call_(object_, item); }

 private:
  void* object_;
  void (*call_)(void*, const resbuf&);
};

// Reads the groups after subclass marker `subclass` (which must come next)
// up to the next marker, extended data or the end of the object, handing
// each to `visit`. eBadDxfSequence when the marker is missing.
Acad::ErrorStatus readDxfSubclass(AcDbDxfFiler* filer, const ACHAR* subclass, GroupVisitor visit);

// The same for a reader that has taken the marker itself: the groups up to
// the next marker, extended data or the end of the object.
Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, GroupVisitor visit);

// The point or vector of a group read with readDxfSubclass.
inline AcGePoint3d dxfPoint(const resbuf& item) {
  return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}
inline AcGeVector3d dxfVector(const resbuf& item) {
  return AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

}  // namespace vlt::db
