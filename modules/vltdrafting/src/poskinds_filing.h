#pragma once
// The pieces the three symbol kinds' records share: the base part and the
// kind's version word (a newer version refused with eMakeMeProxy), flags,
// the reserved chunk and the end word from version 101 on.
#include "chunks.h"
#include "common.h"
#include "vltmodulekit/handrecord.h"
#include "vltdrafting/possymbol.h"

namespace vlt::drafting {

inline Acad::ErrorStatus readKindVersion(AcDbDwgFiler* filer, Adesk::UInt32& version) {
  const Acad::ErrorStatus es = filer->readUInt32(&version);
  if (es != Acad::eOk) return es;
  return version > VLT_CPosSymbol::kCurrentVersionNumber ? Acad::eMakeMeProxy : Acad::eOk;
}

// The base part, then the kind's version.
template <class T>
Acad::ErrorStatus readKindHeader(T& symbol, AcDbDwgFiler* filer, Adesk::UInt32& version) {
  const Acad::ErrorStatus es = symbol.VLT_CPosSymbol::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return readKindVersion(filer, version);
}

template <class T>
Acad::ErrorStatus readKindHeader(T& symbol, AcDbDxfFiler* filer, const wchar_t* subclass, vlt::kit::CodedDxfItems& items,
                                 Adesk::UInt32& version) {
  const Acad::ErrorStatus es = symbol.VLT_CPosSymbol::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
  if (!items.take({90})) {
    filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d (version #)", 90);
    return filer->filerStatus();
  }
  version = static_cast<Adesk::UInt32>(items.int32());
  return version > VLT_CPosSymbol::kCurrentVersionNumber ? Acad::eMakeMeProxy : Acad::eOk;
}

inline int readFlag(AcDbDwgFiler* filer) {
  Adesk::Boolean flag = 0;
  VLT_DRAFTING_CHECK(filer->readBoolean(&flag));
  return flag ? 1 : 0;
}

inline void readEndWord(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version <= 100) return;
  Adesk::Int32 endWord = 0;
  VLT_DRAFTING_CHECK(filer->readInt32(&endWord));
}

// The reserved chunk and, from version 101 on, the end word.
inline Acad::ErrorStatus readKindTail(vlt::kit::CodedDxfItems& items, Adesk::UInt32 version, unsigned char& reserved) {
  if (!items.expect({310})) return items.filer().filerStatus();
  takeChunk(items.item().resval.rbinary, reserved);
  if (version > 100) items.expect({90});
  return items.filer().filerStatus();
}

}  // namespace vlt::drafting
