#pragma once
// The DXF writer's filer: objects' groups kept as items (for records the
// writer still reworks) or, while a text is named, written straight into it
// as the items would be, with no item made.
#include "db/memorydxffiler.h"
#include "filers/dxftextout.h"

namespace vlt::host {

class DxfWriteFiler : public MemoryDxfFiler {
 public:
  using MemoryDxfFiler::MemoryDxfFiler;

  // The text the groups go to from now on (null: the item list).
  void writeTo(DxfTextOut* text) { text_ = text; }

  Acad::ErrorStatus writeResBuf(const resbuf& item) override;
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
  Acad::ErrorStatus writeString(int code, const ACHAR* text) override;
  Acad::ErrorStatus writeString(int code, const AcString& text) override;
  Acad::ErrorStatus writeBChunk(int code, const ads_binary& chunk) override;
  Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle) override;
  Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value) override;
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) override;
  Acad::ErrorStatus writeUInt64(int code, Adesk::UInt64 value) override;
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) override;
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) override;
  Acad::ErrorStatus writeUInt8(int code, Adesk::UInt8 value) override;
  Acad::ErrorStatus writeBoolean(int code, Adesk::Boolean value) override;
  Acad::ErrorStatus writeBool(int code, bool value) override;
  Acad::ErrorStatus writeDouble(int code, double value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeVector2d(int code, const AcGeVector2d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeScale3d(int code, const AcGeScale3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeEmbeddedObjectStart() override;

 private:
  // Significant digits as the item filer takes them (-1: the shortest text).
  int digits(int prec) const;
  Acad::ErrorStatus integer(int code, std::int64_t value);
  Acad::ErrorStatus point(int code, double x, double y, double z, int dimensions, int digits);

  DxfTextOut* text_ = nullptr;
};

}  // namespace vlt::host
