#pragma once
// Per-drawing sets of objects: an object that goes leaves the sets of its
// drawing and of the working drawing.
#include "db/dbmain.h"
#include "vltbase/docdata.h"

#include <set>

namespace vlt::rebar {

template <class T>
void leaveSets(VLT_CDocData<std::set<T*>>& sets, T* object) {
  if (std::set<T*>* own = sets.find(object->database())) own->erase(object);
  if (std::set<T*>* working = sets.find(nullptr)) working->erase(object);
}

}  // namespace vlt::rebar
