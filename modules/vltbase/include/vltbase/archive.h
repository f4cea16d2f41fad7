#pragma once
// Archives: one writing and one reading routine per sub-object serve every
// medium. A routine files its fields as one chain of `&` calls,
//
//   ar & m_version & m_name & m_origin;
//
// and the reader runs the same chain with the same types in the same order.
// The archives add no framing of their own between values; versions, magic
// words and end markers are the caller's, filed as ordinary values.
// Implementations exist over the host's DWG and DXF filers (dwgarchive.h,
// dxfarchive.h); others file into byte buffers.
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "vltadbaccess/blob.h"

#include <cstdint>
#include <string>

namespace vlt {

namespace serialization {

// A borrowed byte range: the archive files `size_` bytes from `data_`, or
// reads at most `size_` bytes into it.
struct VoidPtrData {
  void* data_ = nullptr;
  std::uint32_t size_ = 0;
};

// The writing side. Scalars are taken by value, class values by const
// reference; every operation returns the archive. No operation returns a
// status: a value that cannot be filed is reported through the smart
// assertion and the chain goes on.
struct IOutArchive {
  virtual ~IOutArchive() = default;

  // The position: bytes written since the archive began, for archives over
  // a byte buffer; 0 for archives without a position.
  virtual unsigned int marker() const = 0;

  virtual IOutArchive& operator&(const AcDbHardPointerId& value) = 0;
  virtual IOutArchive& operator&(const AcDbSoftPointerId& value) = 0;
  virtual IOutArchive& operator&(const AcGeMatrix3d& value) = 0;
  virtual IOutArchive& operator&(const AcGeVector3d& value) = 0;
  virtual IOutArchive& operator&(const AcGePoint3d& value) = 0;
  virtual IOutArchive& operator&(const AcGeMatrix2d& value) = 0;
  virtual IOutArchive& operator&(const AcGeVector2d& value) = 0;
  virtual IOutArchive& operator&(const AcGePoint2d& value) = 0;
  virtual IOutArchive& operator&(const vlt::Blob& value) = 0;
  virtual IOutArchive& operator&(const VoidPtrData& value) = 0;
  virtual IOutArchive& operator&(const std::wstring& value) = 0;
  virtual IOutArchive& operator&(const std::string& value) = 0;
  virtual IOutArchive& operator&(double value) = 0;
  virtual IOutArchive& operator&(float value) = 0;
  virtual IOutArchive& operator&(Adesk::Int64 value) = 0;
  virtual IOutArchive& operator&(int value) = 0;
  virtual IOutArchive& operator&(short value) = 0;
  virtual IOutArchive& operator&(signed char value) = 0;
  virtual IOutArchive& operator&(Adesk::UInt64 value) = 0;
  virtual IOutArchive& operator&(unsigned int value) = 0;
  virtual IOutArchive& operator&(unsigned short value) = 0;
  virtual IOutArchive& operator&(unsigned char value) = 0;
  virtual IOutArchive& operator&(bool value) = 0;

 protected:
  IOutArchive() = default;
  IOutArchive(const IOutArchive&) = default;
  IOutArchive& operator=(const IOutArchive&) = default;
};

// The reading side: the same operations in the same order, each filling
// the caller's variable in place.
struct IInArchive {
  virtual ~IInArchive() = default;

  // The position: bytes consumed since the archive began, for archives
  // over a byte buffer; 0 for archives without a position.
  virtual unsigned int marker() const = 0;

  virtual IInArchive& operator&(AcDbHardPointerId& value) = 0;
  virtual IInArchive& operator&(AcDbSoftPointerId& value) = 0;
  virtual IInArchive& operator&(AcGeMatrix3d& value) = 0;
  virtual IInArchive& operator&(AcGeVector3d& value) = 0;
  virtual IInArchive& operator&(AcGePoint3d& value) = 0;
  virtual IInArchive& operator&(AcGeMatrix2d& value) = 0;
  virtual IInArchive& operator&(AcGeVector2d& value) = 0;
  virtual IInArchive& operator&(AcGePoint2d& value) = 0;
  virtual IInArchive& operator&(vlt::Blob& value) = 0;
  virtual IInArchive& operator&(VoidPtrData& value) = 0;
  virtual IInArchive& operator&(std::wstring& value) = 0;
  virtual IInArchive& operator&(std::string& value) = 0;
  virtual IInArchive& operator&(double& value) = 0;
  virtual IInArchive& operator&(float& value) = 0;
  virtual IInArchive& operator&(Adesk::Int64& value) = 0;
  virtual IInArchive& operator&(int& value) = 0;
  virtual IInArchive& operator&(short& value) = 0;
  virtual IInArchive& operator&(signed char& value) = 0;
  virtual IInArchive& operator&(Adesk::UInt64& value) = 0;
  virtual IInArchive& operator&(unsigned int& value) = 0;
  virtual IInArchive& operator&(unsigned short& value) = 0;
  virtual IInArchive& operator&(unsigned char& value) = 0;
  virtual IInArchive& operator&(bool& value) = 0;

 protected:
  IInArchive() = default;
  IInArchive(const IInArchive&) = default;
  IInArchive& operator=(const IInArchive&) = default;
};

}  // namespace serialization
}  // namespace vlt
