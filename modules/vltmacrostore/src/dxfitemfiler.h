#pragma once
// A binary filer over a DXF filer: each number, flag and text the binary
// form files becomes one DXF group (16-bit integers 70, 32-bit integers 90,
// reals 40, flags 290, texts 1), and reading takes the groups back by
// position, checking each group code. Items the macro content never files
// (ids, points, chunks, raw bytes) are refused with eNotImplementedYet.
#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

namespace vlt::macrostore {

class DxfItemFiler : public AcDbDwgFiler {
 public:
  explicit DxfItemFiler(AcDbDxfFiler* dxf) : m_dxf(dxf) {}

  AcDb::FilerType filerType() const override { return m_dxf->filerType(); }
  AcDbDatabase* database() const override { return m_dxf->database(); }

  Acad::ErrorStatus readString(ACHAR** text) override;
  Acad::ErrorStatus writeString(const ACHAR* text) override;
  Acad::ErrorStatus readString(AcString& text) override;
  Acad::ErrorStatus writeString(const AcString& text) override;

  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;

  // Not used by the macro content.
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override { return refuse(); }
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId&) override { return refuse(); }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override { return refuse(); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId&) override { return refuse(); }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override { return refuse(); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId&) override { return refuse(); }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override { return refuse(); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId&) override { return refuse(); }
  Acad::ErrorStatus readBChunk(ads_binary*) override { return refuse(); }
  Acad::ErrorStatus writeBChunk(const ads_binary&) override { return refuse(); }
  Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override { return refuse(); }
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle&) override { return refuse(); }
  Acad::ErrorStatus readInt64(Adesk::Int64*) override { return refuse(); }
  Acad::ErrorStatus writeInt64(Adesk::Int64) override { return refuse(); }
  Acad::ErrorStatus readInt8(Adesk::Int8*) override { return refuse(); }
  Acad::ErrorStatus writeInt8(Adesk::Int8) override { return refuse(); }
  Acad::ErrorStatus readUInt64(Adesk::UInt64*) override { return refuse(); }
  Acad::ErrorStatus writeUInt64(Adesk::UInt64) override { return refuse(); }
  Acad::ErrorStatus readUInt8(Adesk::UInt8*) override { return refuse(); }
  Acad::ErrorStatus writeUInt8(Adesk::UInt8) override { return refuse(); }
  Acad::ErrorStatus readBoolean(Adesk::Boolean*) override { return refuse(); }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean) override { return refuse(); }
  Acad::ErrorStatus readPoint2d(AcGePoint2d*) override { return refuse(); }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d&) override { return refuse(); }
  Acad::ErrorStatus readPoint3d(AcGePoint3d*) override { return refuse(); }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d&) override { return refuse(); }
  Acad::ErrorStatus readVector2d(AcGeVector2d*) override { return refuse(); }
  Acad::ErrorStatus writeVector2d(const AcGeVector2d&) override { return refuse(); }
  Acad::ErrorStatus readVector3d(AcGeVector3d*) override { return refuse(); }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d&) override { return refuse(); }
  Acad::ErrorStatus readScale3d(AcGeScale3d*) override { return refuse(); }
  Acad::ErrorStatus writeScale3d(const AcGeScale3d&) override { return refuse(); }
  Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return refuse(); }
  Acad::ErrorStatus writeBytes(const void*, Adesk::UIntPtr) override { return refuse(); }
  Acad::ErrorStatus readAddress(void**) override { return refuse(); }
  Acad::ErrorStatus writeAddress(const void*) override { return refuse(); }
  Acad::ErrorStatus seek(Adesk::Int64, int) override { return refuse(); }
  Adesk::Int64 tell() const override { return 0; }

 private:
  Acad::ErrorStatus refuse();
  Acad::ErrorStatus written(Acad::ErrorStatus es);
  // Reads the next group into m_item; a group of another code is pushed
  // back and reported on the DXF filer as eInvalidDxfCode.
  Acad::ErrorStatus take(int code);

  AcDbDxfFiler* m_dxf;
  resbuf m_item{};  // the group last taken; its text belongs to the DXF filer
};

}  // namespace vlt::macrostore
