/*
 * Provides two in-memory filers that stand in for DWG and DXF filing. In both, the write calls
 * that are supported end in a private put that appends to a public vector, and reads take entries
 * from that vector at pos. Writing does not move pos, so a test can write and then read the same
 * filer, or fill the vector by hand and only read. A failed read is recorded in the filer status
 * as well as returned, so a filer that is to be read again should be rewound first, which resets
 * both the position and the status.
 */
#pragma once
// Test filers that keep what is filed as a list of typed items, so that tests
// can check exact write sequences and feed readers any sequence they like.
//
// TypedDwgFiler: every write appends (type, value); every read takes the
// next item and fails (eInvalidInput, zero value, recorded in the filer
// status) when there is none or it has another type. `throwAt` makes the
// n-th call (counting reads and writes from 1) throw.
#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "acad/resbuf.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vlt::macrostore::testing {

// The type is kept beside the value because the integer types and Bool all share the long long
// alternative of the variant, which could not tell them apart.
enum class T { Int16, UInt16, Int32, UInt32, Double, Bool, String };

struct Item {
  T type;
  std::variant<long long, double, std::wstring> value;
  // Compares type and value, so i16(5) and u16(5) differ although they hold the same number.
  bool operator==(const Item&) const = default;
};

// These makers do not narrow: i16(40000) holds 40000. A value that comes through writeInt16 has
// already been narrowed by the parameter type, so expected lists have to give the narrowed number.
inline Item i16(int v) { return {T::Int16, static_cast<long long>(v)}; }
inline Item u16(int v) { return {T::UInt16, static_cast<long long>(v)}; }
inline Item u32(long long v) { return {T::UInt32, v}; }
inline Item dbl(double v) { return {T::Double, v}; }
inline Item bl(bool v) { return {T::Bool, static_cast<long long>(v)}; }
inline Item str(const std::wstring& v) { return {T::String, v}; }

class TypedDwgFiler : public AcDbDwgFiler {
 public:
  std::vector<Item> items;
  // Index of the next item to read. It advances only when a read succeeds.
  std::size_t pos = 0;
  // 0 means no throw, since calls is incremented before it is compared and so starts at 1.
  int throwAt = 0;
  // Not reset by rewind(), so the count runs on from writing to reading: after 9 writes, throwAt =
  // 10 throws at the first read.
  int calls = 0;
  // Public so that a test can make the filer present itself as another kind.
  AcDb::FilerType type = AcDb::kFileFiler;

  AcDb::FilerType filerType() const override { return type; }

  Acad::ErrorStatus writeInt16(Adesk::Int16 v) override { return put(i16(v)); }
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) override { return put(u16(v)); }
  Acad::ErrorStatus writeInt32(Adesk::Int32 v) override { return put({T::Int32, static_cast<long long>(v)}); }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override { return put(u32(v)); }
  Acad::ErrorStatus writeDouble(double v) override { return put(dbl(v)); }
  Acad::ErrorStatus writeBool(bool v) override { return put(bl(v)); }
  Acad::ErrorStatus writeString(const AcString& v) override { return put(str(v.kwszPtr())); }
  // A null text is filed as the empty text, so it cannot be told from one when read back.
  Acad::ErrorStatus writeString(const ACHAR* v) override { return put(str(v ? v : L"")); }

  Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return getInt(T::Int16, v); }
  Acad::ErrorStatus readUInt16(Adesk::UInt16* v) override { return getInt(T::UInt16, v); }
  Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return getInt(T::Int32, v); }
  Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return getInt(T::UInt32, v); }
  // Reads through a long long because that is how the item is stored. A failed read leaves raw at
  // 0 and so gives false.
  Acad::ErrorStatus readBool(bool* v) override {
    long long raw = 0;
    Acad::ErrorStatus es = getInt(T::Bool, &raw);
    *v = raw != 0;
    return es;
  }
  Acad::ErrorStatus readDouble(double* v) override {
    *v = 0.0;
    const Item* item = next(T::Double);
    // next() has already set the status through fail(), so this returns the recorded error.
    if (!item) return filerStatus();
    *v = std::get<double>(item->value);
    return Acad::eOk;
  }
  Acad::ErrorStatus readString(AcString& v) override {
    v = AcString();
    const Item* item = next(T::String);
    if (!item) return filerStatus();
    v = AcString(std::get<std::wstring>(item->value));
    return Acad::eOk;
  }
  // The text is a new copy from acutNewString that the caller owns and releases with
  // acutDelString. On failure the pointer is null, so there is nothing to release.
  Acad::ErrorStatus readString(ACHAR** v) override {
    *v = nullptr;
    const Item* item = next(T::String);
    if (!item) return filerStatus();
    *v = acutNewString(std::get<std::wstring>(item->value).c_str());
    return Acad::eOk;
  }

  // The item kinds from here to writeAddress are refused: the call sets the error status, leaves
  // the output argument untouched and files nothing. These calls bypass count(), so they do not
  // count towards throwAt.
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override { return fail(); }
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId&) override { return fail(); }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override { return fail(); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId&) override { return fail(); }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override { return fail(); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId&) override { return fail(); }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override { return fail(); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId&) override { return fail(); }
  Acad::ErrorStatus readBChunk(ads_binary*) override { return fail(); }
  Acad::ErrorStatus writeBChunk(const ads_binary&) override { return fail(); }
  Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override { return fail(); }
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle&) override { return fail(); }
  Acad::ErrorStatus readInt64(Adesk::Int64*) override { return fail(); }
  Acad::ErrorStatus writeInt64(Adesk::Int64) override { return fail(); }
  Acad::ErrorStatus readInt8(Adesk::Int8*) override { return fail(); }
  Acad::ErrorStatus writeInt8(Adesk::Int8) override { return fail(); }
  Acad::ErrorStatus readUInt64(Adesk::UInt64*) override { return fail(); }
  Acad::ErrorStatus writeUInt64(Adesk::UInt64) override { return fail(); }
  Acad::ErrorStatus readUInt8(Adesk::UInt8*) override { return fail(); }
  Acad::ErrorStatus writeUInt8(Adesk::UInt8) override { return fail(); }
  Acad::ErrorStatus readBoolean(Adesk::Boolean*) override { return fail(); }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean) override { return fail(); }
  Acad::ErrorStatus readPoint2d(AcGePoint2d*) override { return fail(); }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d&) override { return fail(); }
  Acad::ErrorStatus readPoint3d(AcGePoint3d*) override { return fail(); }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d&) override { return fail(); }
  Acad::ErrorStatus readVector2d(AcGeVector2d*) override { return fail(); }
  Acad::ErrorStatus writeVector2d(const AcGeVector2d&) override { return fail(); }
  Acad::ErrorStatus readVector3d(AcGeVector3d*) override { return fail(); }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d&) override { return fail(); }
  Acad::ErrorStatus readScale3d(AcGeScale3d*) override { return fail(); }
  Acad::ErrorStatus writeScale3d(const AcGeScale3d&) override { return fail(); }
  Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return fail(); }
  Acad::ErrorStatus writeBytes(const void*, Adesk::UIntPtr) override { return fail(); }
  Acad::ErrorStatus readAddress(void**) override { return fail(); }
  Acad::ErrorStatus writeAddress(const void*) override { return fail(); }
  // Offsets are item indexes, not bytes. A value from tell() passed back with method 0 returns to
  // the same item.
  Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override {
    if (method == 0) pos = static_cast<std::size_t>(offset);
    return Acad::eOk;
  }
  Adesk::Int64 tell() const override { return static_cast<Adesk::Int64>(pos); }

  // Starts reading from the first item with a clean status.
  void rewind() {
    // The items and the call count are kept; only the position and the status go back.
    pos = 0;
    resetFilerStatus();
  }

 private:
  // Runs first in put() and next(), so a call that throws has neither added an item nor moved pos.
  void count() {
    if (++calls == throwAt) throw std::runtime_error("filer failure");
  }
  // The item is built in place and its value assigned: moving a whole
  // variant into the vector makes GCC's optimiser warn of the string
  // alternative's length as maybe uninitialised, a known false positive.
  Acad::ErrorStatus put(const Item& item) {
    count();
    Item& kept = items.emplace_back();
    kept.type = item.type;
    kept.value = item.value;
    return Acad::eOk;
  }
  // Sets the status and also returns the error, so the failure shows both to a caller that checks
  // each result and to one that asks the filer once at the end.
  Acad::ErrorStatus fail() {
    setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  // Gives the item at pos and steps past it, or null after recording the failure. A mismatch
  // leaves pos where it is: with a text at pos, readDouble fails and a following readString still
  // gets that text. The pointer goes into items, so it is valid only until the vector is next
  // changed.
  const Item* next(T type) {
    count();
    if (pos >= items.size() || items[pos].type != type) {
      fail();
      return nullptr;
    }
    return &items[pos++];
  }
  // The value is zeroed before the item is looked up, so a failed read gives 0 rather than what
  // the variable held. The cast narrows to the caller's type: a hand-made u16(70000) is read by
  // readUInt16 as 4464.
  template <class V>
  Acad::ErrorStatus getInt(T type, V* v) {
    *v = 0;
    const Item* item = next(type);
    if (!item) return filerStatus();
    *v = static_cast<V>(std::get<long long>(item->value));
    return Acad::eOk;
  }
};

// TypedDxfFiler: (group code, value) items; readResBuf fills integers
// sign-extended over the union, reals and texts (owned by the filer).
struct Group {
  int code;
  std::variant<long long, double, std::wstring> value;
  // The integer width is not kept, unlike in Item: writeInt16(70, 1) and writeInt32(70, 1) give
  // equal groups. An integer 1 and a real 1.0 still differ, because they are different
  // alternatives of the variant.
  bool operator==(const Group&) const = default;
};

class TypedDxfFiler : public AcDbDxfFiler {
 public:
  std::vector<Group> groups;
  std::size_t pos = 0;
  // Lets a test see that a reader returned a group. It stays true once set; rewindFiler() does not
  // clear it.
  bool pushedBack = false;

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  int rewindFiler() override {
    pos = 0;
    resetFilerStatus();
    return 0;
  }

  Acad::ErrorStatus readResBuf(resbuf* rb) override {
    *rb = resbuf{};
    // Reading past the end gives an invalid group code with a zeroed value and does not move pos,
    // so each further read meets the same end.
    if (pos >= groups.size()) {
      rb->restype = AcDb::kDxfInvalid;
      setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    const Group& g = groups[pos++];
    rb->restype = static_cast<Adesk::Int16>(g.code);
    // Exactly one of these three matches, as the variant holds one alternative. Writing all 64
    // bits means that on a little-endian platform the union's narrower integer members read
    // correctly too: -3 is -3 as 16, 32 or 64 bits.
    if (auto* i = std::get_if<long long>(&g.value)) rb->resval.mnInt64 = *i;
    if (auto* d = std::get_if<double>(&g.value)) rb->resval.rreal = *d;
    // The pointer goes into the stored group without a copy. The reader must not free or change
    // the text, and it is valid only while groups is unchanged.
    if (auto* t = std::get_if<std::wstring>(&g.value)) rb->resval.rstring = const_cast<ACHAR*>(t->c_str());
    return Acad::eOk;
  }
  Acad::ErrorStatus pushBackItem() override {
    // At the first group there is nothing to go back to, so pos stays 0 instead of wrapping round.
    if (pos > 0) --pos;
    pushedBack = true;
    return Acad::eOk;
  }
  bool atEOF() override { return pos >= groups.size(); }
  bool atSubclassData(const ACHAR* name) override {
    // The marker is consumed only when the name matches, so after a false answer the caller can
    // try another name or read the group normally. A hand-made group with code 100 has to hold a
    // text, since std::get throws for any other alternative.
    if (pos < groups.size() && groups[pos].code == 100 &&
        std::get<std::wstring>(groups[pos].value) == name) {
      ++pos;
      return true;
    }
    return false;
  }
  bool atExtendedData() override { return false; }
  // The list stands for a single object, so its end is the end of the object as well as of the
  // file.
  bool atEndOfObject() override { return pos >= groups.size(); }
  bool atEmbeddedObjectStart() override { return false; }

  Acad::ErrorStatus writeString(int code, const ACHAR* v) override { return put(code, std::wstring(v ? v : L"")); }
  Acad::ErrorStatus writeString(int code, const AcString& v) override { return put(code, std::wstring(v.kwszPtr())); }
  Acad::ErrorStatus writeInt64(int code, Adesk::Int64 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 v) override { return put(code, static_cast<long long>(v)); }
  // Values above the signed 64-bit range are stored as negative numbers: the largest unsigned
  // value is kept as -1.
  Acad::ErrorStatus writeUInt64(int code, Adesk::UInt64 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeUInt8(int code, Adesk::UInt8 v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeBoolean(int code, Adesk::Boolean v) override { return put(code, static_cast<long long>(v)); }
  Acad::ErrorStatus writeBool(int code, bool v) override { return put(code, static_cast<long long>(v)); }
  // The precision argument is ignored and the double kept exactly, so tests can compare it without
  // rounding.
  Acad::ErrorStatus writeDouble(int code, double v, int) override { return put(code, v); }

  // The writers from here on add no group and leave the filer status as it was, so only the
  // returned code shows the refusal.
  Acad::ErrorStatus writeResBuf(const resbuf&) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeObjectId(int, const AcDbObjectId&) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeBChunk(int, const ads_binary&) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeAcDbHandle(int, const AcDbHandle&) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writePoint2d(int, const AcGePoint2d&, int) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writePoint3d(int, const AcGePoint3d&, int) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeVector2d(int, const AcGeVector2d&, int) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeVector3d(int, const AcGeVector3d&, int) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeScale3d(int, const AcGeScale3d&, int) override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeEmbeddedObjectStart() override { return Acad::eNotImplementedYet; }
  Acad::ErrorStatus writeXDataStart() override { return Acad::eNotImplementedYet; }

 private:
  // Built in place for the reason given at TypedDwgFiler::put.
  template <class V>
  Acad::ErrorStatus put(int code, V&& value) {
    // The type of the value picks the variant's alternative, which is why the integer writers cast
    // to long long first. Texts arrive as temporaries and are moved in.
    Group& kept = groups.emplace_back();
    kept.code = code;
    kept.value = std::forward<V>(value);
    return Acad::eOk;
  }
};

}  // namespace vlt::macrostore::testing
