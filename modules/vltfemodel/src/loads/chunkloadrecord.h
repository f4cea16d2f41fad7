#pragma once
// The record of the line loads that add only a reserved chunk to the FE
// load's whole record: their subclass head, the chunk, and the conversion
// each runs after either reader with the version it read.
#include "bases/recordhead.h"
#include "vltfemodel/feload.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/record.h"

namespace vlt::fe::detail {

template <class T>
void describeChunkLoad(vlt::kit::Record<T>& r, const wchar_t* subclass, int version, int T::*storedVersion,
                       VLT_CBinaryChunk<Adesk::UInt8> T::*reserved, void (T::*afterRead)(unsigned long)) {
  using vlt::kit::Item;
  feRecordHead(r, subclass, version)
      .versionInto(storedVersion)
      .template listsBase<VLT_CPLFELoad>();
  r.field(L"chunk", reserved, Item::BinaryChunk, 310);
  r.afterRead([storedVersion, afterRead](T& t, Acad::ErrorStatus) {
    (t.*afterRead)(static_cast<unsigned long>(t.*storedVersion));
  });
}

}  // namespace vlt::fe::detail
