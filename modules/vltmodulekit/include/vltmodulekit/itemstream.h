#pragma once
// Item streams: the values an archive files, one call per value, whatever
// the medium behind (the host's DWG filer, its DXF filer, a byte buffer with
// the ids queued beside it). The base module's archives (vltbase/archive.h)
// are one archive over an ItemWriter / ItemReader; the kit's plug-in
// descriptions (plugin.h) write and read through them. Key/value stores are
// KeyWriter / KeyReader: named values of any type.
//
// A writer or reader keeps the first failing status of its medium
// (status()); a reader over bytes may also throw where its medium says so.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "core/textcodec.h"
#include "db/dbid.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "vltmodulekit/items.h"

#include <boost/any.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace vlt::kit {

class ItemWriter {
 public:
  virtual ~ItemWriter() = default;

  // Bytes written so far, for media with a position; 0 otherwise.
  virtual unsigned int position() const { return 0; }
  // The first failing status of the medium; eOk while none failed.
  virtual Acad::ErrorStatus status() const { return Acad::eOk; }

  virtual void write(bool value) = 0;
  virtual void write(signed char value) = 0;
  virtual void write(unsigned char value) = 0;
  virtual void write(short value) = 0;
  virtual void write(unsigned short value) = 0;
  virtual void write(int value) = 0;
  virtual void write(unsigned int value) = 0;
  virtual void write(Adesk::Int64 value) = 0;
  virtual void write(Adesk::UInt64 value) = 0;
  virtual void write(float value) = 0;
  virtual void write(double value) = 0;
  virtual void write(const std::string& value) = 0;
  virtual void write(const std::wstring& value) = 0;
  virtual void write(const AcGePoint2d& value) = 0;
  virtual void write(const AcGePoint3d& value) = 0;
  virtual void write(const AcGeVector2d& value) = 0;
  virtual void write(const AcGeVector3d& value) = 0;
  virtual void write(const AcGeMatrix2d& value) = 0;
  virtual void write(const AcGeMatrix3d& value) = 0;
  virtual void write(const AcDbSoftPointerId& value) = 0;
  virtual void write(const AcDbHardPointerId& value) = 0;
  // A block of `size` bytes (a size word and the bytes, where the medium can
  // file one).
  virtual void writeBytes(const void* data, std::uint32_t size) = 0;

 protected:
  ItemWriter() = default;
  ItemWriter(const ItemWriter&) = default;
  ItemWriter& operator=(const ItemWriter&) = default;
};

class ItemReader {
 public:
  virtual ~ItemReader() = default;

  // Bytes read so far, for media with a position; 0 otherwise.
  virtual unsigned int position() const { return 0; }
  virtual Acad::ErrorStatus status() const { return Acad::eOk; }
  // How many ids of `kind` (Item::SoftPointer or Item::HardPointer) may
  // still be read; media that cannot tell answer the largest count.
  virtual std::size_t idsLeft(Item) const { return std::numeric_limits<std::size_t>::max(); }

  // Each read fills `value`; a failed read leaves it as it was.
  virtual void read(bool& value) = 0;
  virtual void read(signed char& value) = 0;
  virtual void read(unsigned char& value) = 0;
  virtual void read(short& value) = 0;
  virtual void read(unsigned short& value) = 0;
  virtual void read(int& value) = 0;
  virtual void read(unsigned int& value) = 0;
  virtual void read(Adesk::Int64& value) = 0;
  virtual void read(Adesk::UInt64& value) = 0;
  virtual void read(float& value) = 0;
  virtual void read(double& value) = 0;
  virtual void read(std::string& value) = 0;
  virtual void read(std::wstring& value) = 0;
  virtual void read(AcGePoint2d& value) = 0;
  virtual void read(AcGePoint3d& value) = 0;
  virtual void read(AcGeVector2d& value) = 0;
  virtual void read(AcGeVector3d& value) = 0;
  virtual void read(AcGeMatrix2d& value) = 0;
  virtual void read(AcGeMatrix3d& value) = 0;
  virtual void read(AcDbSoftPointerId& value) = 0;
  virtual void read(AcDbHardPointerId& value) = 0;
  // A stored block into `size` bytes at `data`: at most `size` bytes are
  // filled and the whole stored block is passed.
  virtual void readBytes(void* data, std::uint32_t size) = 0;
  // A stored block whole; false (the bytes as they were) when it could not
  // be read.
  virtual bool readBytes(std::vector<std::uint8_t>& bytes) = 0;

 protected:
  ItemReader() = default;
  ItemReader(const ItemReader&) = default;
  ItemReader& operator=(const ItemReader&) = default;
};

// Named values of any type (the key/value form of plug-ins).
class KeyWriter {
 public:
  virtual ~KeyWriter() = default;
  virtual void set(const std::string& key, const boost::any& value) = 0;
};

class KeyReader {
 public:
  virtual ~KeyReader() = default;
  // The value under `key`; empty when there is none.
  virtual boost::any get(const std::string& key) const = 0;
};

// The value of type V under `key` in a key/value store (a KeyReader or any
// store whose get(key) answers a boost::any); `absent` when the key is
// missing or holds a value of another type.
template <class V, class Store>
V keyOr(const Store& store, const std::string& key, V absent) {
  const boost::any value = store.get(key);
  const V* v = boost::any_cast<V>(&value);
  return v != nullptr ? *v : absent;
}

namespace detail {

template <class M>
inline constexpr bool kIsWide = std::is_same_v<M, std::wstring> || std::is_same_v<M, CString> ||
                                std::is_same_v<M, AcString>;

// Calls `body` with a value of the stream type of a number item.
template <class Body>
void withNumberItem(Item item, Body&& body) {
  switch (item) {
    case Item::Bool: body(bool{}); return;
    case Item::Int8: body(static_cast<signed char>(0)); return;
    case Item::UInt8: body(static_cast<unsigned char>(0)); return;
    case Item::Int16: body(static_cast<short>(0)); return;
    case Item::UInt16: body(static_cast<unsigned short>(0)); return;
    case Item::Int32: body(0); return;
    case Item::UInt32: body(0u); return;
    case Item::Int64: body(Adesk::Int64{0}); return;
    case Item::Double: body(0.0); return;
    default: body(0u); return;  // Boolean is filed as a 32-bit word
  }
}

template <class V, class M>
V numberAs(const M& member) {
  if constexpr (std::is_same_v<V, bool>) {
    return detail::integerOf(member) != 0;
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(member);
  } else {
    return static_cast<V>(detail::integerOf(member));
  }
}

}  // namespace detail

// Writes `value` as one item of `item` (numbers by their item, texts wide
// or narrow by the member's type, geometry and ids by theirs; ownership ids
// are queued as the pointers of their kind).
template <class M>
void writeItem(ItemWriter& writer, Item item, const M& value) {
  if constexpr (detail::kIsNumber<M>) {
    detail::withNumberItem(item, [&](auto kind) { writer.write(detail::numberAs<decltype(kind)>(value)); });
  } else if constexpr (std::is_same_v<M, std::string>) {
    writer.write(value);
  } else if constexpr (detail::kIsWide<M>) {
    writer.write(std::wstring(detail::textPtr(value)));
  } else if constexpr (std::is_same_v<M, AcGePoint2d> || std::is_same_v<M, AcGePoint3d> ||
                       std::is_same_v<M, AcGeVector2d> || std::is_same_v<M, AcGeVector3d> ||
                       std::is_same_v<M, AcGeMatrix2d> || std::is_same_v<M, AcGeMatrix3d>) {
    writer.write(value);
  } else if constexpr (detail::kIsId<M>) {
    if (item == Item::SoftPointer || item == Item::SoftOwnership) {
      writer.write(AcDbSoftPointerId(value));
    } else {
      writer.write(AcDbHardPointerId(value));
    }
  } else {
    static_assert(sizeof(M) == 0, "no item form for this member type");
  }
}

// Reads one item of `item` into `member`; a failed read leaves it as it was.
template <class M>
void readItem(ItemReader& reader, Item item, M& member) {
  if constexpr (detail::kIsNumber<M>) {
    detail::withNumberItem(item, [&](auto kind) {
      decltype(kind) v = detail::numberAs<decltype(kind)>(member);
      reader.read(v);
      if constexpr (std::is_floating_point_v<decltype(kind)>) {
        detail::setReal(member, v);
      } else {
        detail::setNumber(member, static_cast<std::int64_t>(v));
      }
    });
  } else if constexpr (std::is_same_v<M, std::string>) {
    reader.read(member);
  } else if constexpr (detail::kIsWide<M>) {
    std::wstring v(detail::textPtr(member));
    reader.read(v);
    member = M(v.c_str());
  } else if constexpr (std::is_same_v<M, AcGePoint2d> || std::is_same_v<M, AcGePoint3d> ||
                       std::is_same_v<M, AcGeVector2d> || std::is_same_v<M, AcGeVector3d> ||
                       std::is_same_v<M, AcGeMatrix2d> || std::is_same_v<M, AcGeMatrix3d>) {
    reader.read(member);
  } else if constexpr (detail::kIsId<M>) {
    if (item == Item::SoftPointer || item == Item::SoftOwnership) {
      AcDbSoftPointerId v(member);
      reader.read(v);
      member = M(v);
    } else {
      AcDbHardPointerId v(member);
      reader.read(v);
      member = M(v);
    }
  } else {
    static_assert(sizeof(M) == 0, "no item form for this member type");
  }
}

// The text of a member in listings (narrow texts too).
template <class M>
std::wstring itemListingText(const M& value) {
  if constexpr (std::is_same_v<M, std::string>) {
    return vlt::host::utf8ToWide(value);
  } else {
    return listingTextOf(value);
  }
}

}  // namespace vlt::kit

// The overrides of an item stream's medium, declared in its class.
#define VLT_KIT_ITEM_WRITER_OVERRIDES                                   \
  void write(bool value) override;                                      \
  void write(signed char value) override;                               \
  void write(unsigned char value) override;                             \
  void write(short value) override;                                     \
  void write(unsigned short value) override;                            \
  void write(int value) override;                                       \
  void write(unsigned int value) override;                              \
  void write(Adesk::Int64 value) override;                              \
  void write(Adesk::UInt64 value) override;                             \
  void write(float value) override;                                     \
  void write(double value) override;                                    \
  void write(const std::string& value) override;                        \
  void write(const std::wstring& value) override;                       \
  void write(const AcGePoint2d& value) override;                        \
  void write(const AcGePoint3d& value) override;                        \
  void write(const AcGeVector2d& value) override;                       \
  void write(const AcGeVector3d& value) override;                       \
  void write(const AcGeMatrix2d& value) override;                       \
  void write(const AcGeMatrix3d& value) override;                       \
  void write(const AcDbSoftPointerId& value) override;                  \
  void write(const AcDbHardPointerId& value) override;                  \
  void writeBytes(const void* data, std::uint32_t size) override

#define VLT_KIT_ITEM_READER_OVERRIDES                                   \
  void read(bool& value) override;                                      \
  void read(signed char& value) override;                               \
  void read(unsigned char& value) override;                             \
  void read(short& value) override;                                     \
  void read(unsigned short& value) override;                            \
  void read(int& value) override;                                       \
  void read(unsigned int& value) override;                              \
  void read(Adesk::Int64& value) override;                              \
  void read(Adesk::UInt64& value) override;                             \
  void read(float& value) override;                                     \
  void read(double& value) override;                                    \
  void read(std::string& value) override;                               \
  void read(std::wstring& value) override;                              \
  void read(AcGePoint2d& value) override;                               \
  void read(AcGePoint3d& value) override;                               \
  void read(AcGeVector2d& value) override;                              \
  void read(AcGeVector3d& value) override;                              \
  void read(AcGeMatrix2d& value) override;                              \
  void read(AcGeMatrix3d& value) override;                              \
  void read(AcDbSoftPointerId& value) override;                         \
  void read(AcDbHardPointerId& value) override;                         \
  void readBytes(void* data, std::uint32_t size) override;              \
  bool readBytes(std::vector<std::uint8_t>& bytes) override
