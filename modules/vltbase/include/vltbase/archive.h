#pragma once
// Archives: one writing and one reading routine per sub-object serve every
// medium. A routine files its fields as one chain of `&` calls,
//
//   ar & m_version & m_name & m_origin;
//
// and the reader runs the same chain with the same types in the same order.
// The archives add no framing of their own between values; versions, magic
// words and end markers are the caller's, filed as ordinary values.
//
// There is one archive, ItemOutArchive / ItemInArchive, over an item stream
// of the module kit (vltmodulekit/itemstream.h): each value one call of the
// stream. The media are the streams: the host's DWG and DXF filers
// (dwgarchive.h, dxfarchive.h) and byte buffers (the document module's
// binaryarchive.h). New code files through item streams (a plug-in through
// its description, vltmodulekit/plugin.h) rather than `&` chains; itemsOf
// gives the stream of an archive.
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "vltadbaccess/blob.h"
#include "vltmodulekit/itemstream.h"

#include <cstdint>
#include <string>
#include <utility>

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
  // The item stream the archive files through; null for an archive over
  // none (itemsOf).
  virtual vlt::kit::ItemWriter* itemStream() { return nullptr; }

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
  // The item stream the archive files through; null for an archive over
  // none (itemsOf).
  virtual vlt::kit::ItemReader* itemStream() { return nullptr; }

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

// The archive over an item writer: each value one call of the writer;
// marker() is its position. A blob and a narrow string go through the
// archive's own VoidPtrData operation.
class ItemOutArchive : public IOutArchive {
 public:
  explicit ItemOutArchive(vlt::kit::ItemWriter& items) : m_items(items) {}
  ItemOutArchive(const ItemOutArchive&) = delete;
  ItemOutArchive& operator=(const ItemOutArchive&) = delete;
  ~ItemOutArchive() override = default;

  vlt::kit::ItemWriter& items() const { return m_items; }
  unsigned int marker() const override { return m_items.position(); }
  vlt::kit::ItemWriter* itemStream() override { return &m_items; }

  IOutArchive& operator&(const AcDbHardPointerId& value) override;
  IOutArchive& operator&(const AcDbSoftPointerId& value) override;
  IOutArchive& operator&(const AcGeMatrix3d& value) override;
  IOutArchive& operator&(const AcGeVector3d& value) override;
  IOutArchive& operator&(const AcGePoint3d& value) override;
  IOutArchive& operator&(const AcGeMatrix2d& value) override;
  IOutArchive& operator&(const AcGeVector2d& value) override;
  IOutArchive& operator&(const AcGePoint2d& value) override;
  IOutArchive& operator&(const vlt::Blob& value) override;
  IOutArchive& operator&(const VoidPtrData& value) override;
  IOutArchive& operator&(const std::wstring& value) override;
  IOutArchive& operator&(const std::string& value) override;
  IOutArchive& operator&(double value) override;
  IOutArchive& operator&(float value) override;
  IOutArchive& operator&(Adesk::Int64 value) override;
  IOutArchive& operator&(int value) override;
  IOutArchive& operator&(short value) override;
  IOutArchive& operator&(signed char value) override;
  IOutArchive& operator&(Adesk::UInt64 value) override;
  IOutArchive& operator&(unsigned int value) override;
  IOutArchive& operator&(unsigned short value) override;
  IOutArchive& operator&(unsigned char value) override;
  IOutArchive& operator&(bool value) override;

 private:
  vlt::kit::ItemWriter& m_items;
};

// The archive over an item reader.
class ItemInArchive : public IInArchive {
 public:
  explicit ItemInArchive(vlt::kit::ItemReader& items) : m_items(items) {}
  ItemInArchive(const ItemInArchive&) = delete;
  ItemInArchive& operator=(const ItemInArchive&) = delete;
  ~ItemInArchive() override = default;

  vlt::kit::ItemReader& items() const { return m_items; }
  unsigned int marker() const override { return m_items.position(); }
  vlt::kit::ItemReader* itemStream() override { return &m_items; }

  IInArchive& operator&(AcDbHardPointerId& value) override;
  IInArchive& operator&(AcDbSoftPointerId& value) override;
  IInArchive& operator&(AcGeMatrix3d& value) override;
  IInArchive& operator&(AcGeVector3d& value) override;
  IInArchive& operator&(AcGePoint3d& value) override;
  IInArchive& operator&(AcGeMatrix2d& value) override;
  IInArchive& operator&(AcGeVector2d& value) override;
  IInArchive& operator&(AcGePoint2d& value) override;
  IInArchive& operator&(vlt::Blob& value) override;
  IInArchive& operator&(VoidPtrData& value) override;
  IInArchive& operator&(std::wstring& value) override;
  IInArchive& operator&(std::string& value) override;
  IInArchive& operator&(double& value) override;
  IInArchive& operator&(float& value) override;
  IInArchive& operator&(Adesk::Int64& value) override;
  IInArchive& operator&(int& value) override;
  IInArchive& operator&(short& value) override;
  IInArchive& operator&(signed char& value) override;
  IInArchive& operator&(Adesk::UInt64& value) override;
  IInArchive& operator&(unsigned int& value) override;
  IInArchive& operator&(unsigned short& value) override;
  IInArchive& operator&(unsigned char& value) override;
  IInArchive& operator&(bool& value) override;

 private:
  vlt::kit::ItemReader& m_items;
};

namespace detail {

// An archive and the item stream it files through, held together: the
// stream is made first (the archives of the media derive from this).
template <class Items, class Archive>
struct ArchiveOver : private Items, public Archive {
  template <class... Args>
  explicit ArchiveOver(Args&&... args) : Items(std::forward<Args>(args)...), Archive(static_cast<Items&>(*this)) {}
  Items& stream() { return *this; }
  const Items& stream() const { return *this; }
  // The first failing status of the stream; eOk while none failed.
  Acad::ErrorStatus status() const override { return Items::status(); }
};

}  // namespace detail

// The item stream of an item archive (every archive of the system is one);
// null for another archive.
vlt::kit::ItemWriter* itemsOf(IOutArchive& archive);
vlt::kit::ItemReader* itemsOf(IInArchive& archive);

}  // namespace serialization
}  // namespace vlt
