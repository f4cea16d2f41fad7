#pragma once
// Members filed as binary chunks of their own bytes: the writers file the
// member's bytes; the readers copy the first bytes of a stored chunk that
// is not empty (no more than the member holds) and leave the member as it
// is otherwise.
#include "acad/resbuf.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

#include <algorithm>
#include <cstring>

namespace vlt::drafting {

template <class T>
Acad::ErrorStatus dwgOutChunk(AcDbDwgFiler* filer, const T& member) {
  ads_binary chunk{static_cast<Adesk::Int16>(sizeof(T)), const_cast<char*>(reinterpret_cast<const char*>(&member))};
  return filer->writeBChunk(chunk);
}

template <class T>
void takeChunk(const ads_binary& stored, T& member) {
  if (stored.clen <= 0 || stored.buf == nullptr) return;
  std::memcpy(&member, stored.buf, std::min<std::size_t>(static_cast<std::size_t>(stored.clen), sizeof(T)));
}

template <class T>
Acad::ErrorStatus dwgInChunk(AcDbDwgFiler* filer, T& member) {
  ads_binary stored{0, nullptr};
  const Acad::ErrorStatus es = filer->readBChunk(&stored);
  if (es == Acad::eOk) takeChunk(stored, member);
  if (stored.buf != nullptr) acdbFree(stored.buf);
  return es;
}

template <class T>
Acad::ErrorStatus dxfOutChunk(AcDbDxfFiler* filer, const T& member) {
  ads_binary chunk{static_cast<Adesk::Int16>(sizeof(T)), const_cast<char*>(reinterpret_cast<const char*>(&member))};
  return filer->writeBChunk(310, chunk);
}

// Takes the next item when it holds a chunk; another item is left to be
// read again (eInvalidDxfCode).
template <class T>
Acad::ErrorStatus dxfInChunk(AcDbDxfFiler* filer, T& member) {
  resbuf item{};
  const Acad::ErrorStatus es = filer->readResBuf(&item);
  if (es != Acad::eOk) return es;
  if (!vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::Binary)) {
    filer->pushBackItem();
    return Acad::eInvalidDxfCode;
  }
  takeChunk(item.resval.rbinary, member);
  return Acad::eOk;
}

}  // namespace vlt::drafting
