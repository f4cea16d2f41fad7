#pragma once
// The record of the line loads that add only a reserved chunk to the FE
// load's whole record: their subclass head and the chunk.
#include "bases/recordhead.h"
#include "vltfemodel/feload.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/record.h"

namespace vlt::fe::detail {

template <class T>
void describeChunkLoad(vlt::kit::Record<T>& r, const wchar_t* subclass, int version,
                       VLT_CBinaryChunk<Adesk::UInt8> T::*reserved) {
  using vlt::kit::Item;
  feRecordHead(r, subclass, version).template listsBase<VLT_CPLFELoad>();
  r.field(L"chunk", reserved, Item::BinaryChunk, 310);
}

}  // namespace vlt::fe::detail
