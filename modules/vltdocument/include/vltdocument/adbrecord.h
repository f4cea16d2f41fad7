#pragma once
// The objects that carry the bytes of one analysis-database record inside a
// drawing. Plain byte containers: they know nothing of the record's meaning,
// keys or neighbours, and live in the dictionary that holds them.
//
// vlt::VLT_AdbRecord is what the in-drawing store writes, one per record;
// VLT_CObjAdbRecord is the older class with its own record, which the store
// still reads and the general data is kept in. Both share the DXF name
// "VLT_ADBRECORD"; in DXF the subclass marker tells them apart.
#include "db/dbmain.h"
#include "rx/rxclass.h"
#include "vltbase/archive.h"

#include <cstdint>
#include <memory>

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt {

class VLT_AdbRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_AdbRecord);

  static constexpr Adesk::UInt32 kVersion = 1;
  static constexpr Adesk::UInt32 kEndMarker = 0xABF7D542u;

  VLT_AdbRecord() = default;
  // A copy of `size` bytes at `data`.
  VLT_AdbRecord(const void* data, unsigned size);
  ~VLT_AdbRecord() override;

  // Read access required. Null and 0 without data.
  const void* getDataPtr() const;
  unsigned getDataSize() const;

  // Binary record: version 1 (UInt32), byte count (UInt32), the bytes (when
  // there are any), end marker 0xABF7D542. A newer record answers 67.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: 100 "VLT_AdbRecord", 90 version, 91 byte count, 310 chunks. A
  // record without the marker reads as an empty one; a newer one answers
  // 301.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // Filed through the kit's record description (src/records/adbrecord.cpp).
  static void describe(vlt::kit::Record<VLT_AdbRecord>& r);

 private:
  vlt::Blob m_data;
};

}  // namespace vlt

class VLT_CObjAdbRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CObjAdbRecord);

  VLT_CObjAdbRecord() = default;
  // Version 0 and a copy of `length` bytes at `data`; a buffer that cannot
  // be had is reported ("bytes") and the object stays empty.
  VLT_CObjAdbRecord(const void* data, long length);
  ~VLT_CObjAdbRecord() override;

  // No open-state check.
  long getLen() const { return m_bytes.length; }
  void* getData() { return m_bytes.bytes.get(); }
  const void* getData() const { return m_bytes.bytes.get(); }
  // Write access required. The buffer is kept when the length stays.
  void setData(const void* data, long length);

  // Binary record: version 0 (Int16), length (Int32), the bytes; no end
  // marker. A newer record answers 67.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: 100 "VLT_CObjAdbRecord", 70 version, 90 length, 310 chunks; as for
  // vlt::VLT_AdbRecord otherwise.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // Filed through the kit's record description (src/records/objadbrecord.cpp).
  static void describe(vlt::kit::Record<VLT_CObjAdbRecord>& r);

 private:
  static constexpr Adesk::Int16 kVersion = 0;

  // The bytes and their length, filed as one block.
  struct Bytes {
    std::unique_ptr<unsigned char[]> bytes;
    Adesk::Int32 length = 0;
    std::uint32_t size() const { return static_cast<std::uint32_t>(length); }
    unsigned char* data() const { return bytes.get(); }
    // `n` zero bytes (the buffer kept when the length stays); a buffer
    // that cannot be had is reported ("bytes") and leaves none.
    void reset(std::uint32_t n);
  };

  Bytes m_bytes;
};
