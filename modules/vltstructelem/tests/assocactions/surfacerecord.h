#pragma once
// The record of the external-surface link action written by hand, part by
// part, for the action's record tests and its kept table.
#include "vltstructelem/refexternalsurface.h"

#include "db/binarydwgfiler.h"
#include "db/dbassocpersubentid.h"
#include "db/dbid.h"
#include "db/dbsubent.h"

namespace vlt::be::test::surfacerecord {

using Action = vlt::AssocAction_RefToExternalSurface;

// What a hand-written record holds.
struct Parts {
  Adesk::UInt32 version = Action::kVersion;
  AcDbObjectId source;
  bool withFace = true;
  AcDbSubentId face{AcDb::kFaceSubentType, 2};
  AcDbObjectId assocVar;
  Adesk::UInt32 magic = Action::kMagic;
  const wchar_t* name = L"surface";
  // The face record under another class name.
  const wchar_t* faceClass = nullptr;
  // The base action's record version (a newer one: 9).
  Adesk::UInt32 baseVersion = 3;
};

inline void writeRecord(vlt::host::BinaryDwgFiler& out, const Parts& p) {
  out.writeUInt32(p.version);
  // The link action's base record: version 3, priority, name, flags, end word.
  out.writeUInt32(p.baseVersion);
  out.writeInt32(5);
  out.writeString(p.name);
  out.writeUInt32(2);
  out.writeUInt32(0x12340001u);
  if (p.version > 1) {
    out.writeBool(p.withFace);
    if (p.withFace) {
      out.writeSoftPointerId(AcDbSoftPointerId(p.source));
      out.writeAcDbHandle(p.source.handle());
      if (p.faceClass == nullptr) {
        AcDbAssocSimplePersSubentId(p.face).dwgOutFields(&out);
      } else {
        out.writeString(p.faceClass);
        out.writeInt16(static_cast<Adesk::Int16>(p.face.type()));
        out.writeInt64(p.face.index());
      }
    }
  }
  if (p.version > 2) out.writeHardPointerId(AcDbHardPointerId(p.assocVar));
  out.writeUInt32(p.magic);
}

}  // namespace vlt::be::test::surfacerecord
