#pragma once
// The list of load points in the records of the line and area loads: the
// stored count word, then the number of pairs and each pair's value and
// position (the number bounded by the data left).
#include "vltloads/loadpnt.h"
#include "vltmodulekit/record.h"

#include <vector>

namespace vlt::loads {

template <class T>
void pointList(vlt::kit::Record<T>& r, Adesk::Int32 T::*storedCount, std::vector<VLT_CLoadPnt> T::*points) {
  using vlt::kit::Item;
  r.field(L"stored count", storedCount, Item::Int32, 90);
  r.list(L"load points", points, {Item::Int32, {90, Item::Int32}});
}

}  // namespace vlt::loads
