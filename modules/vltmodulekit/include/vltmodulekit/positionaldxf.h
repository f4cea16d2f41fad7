#pragma once
// The reader of DXF records that are read by position: each value is the
// next group, whatever its code, taken when the group holds a value of the
// kind asked for (any integer width for an integer, never a real for one,
// unless the rules take numbers of either kind). A group that cannot be
// read, or that holds no value of the kind asked for, ends the record: the
// member keeps its value, the filer is left failing (the rules' status for
// a group of the wrong kind) and every later read of the record does
// nothing.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "mfc/cstring.h"
#include "vltmodulekit/items.h"

#include "acad/resbuf.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <initializer_list>

class AcDbDxfFiler;
class AcDbObjectId;
class AcGePoint3d;
class AcGeVector3d;
struct resbuf;
namespace vlt::host {
enum class ResbufValue;
}

namespace vlt::kit {

// How a positional record takes its values.
struct PositionalRules {
  // A number of either kind is taken as the number asked for: an integer
  // under a real's code as that integer, a real as its integer part (when
  // it is a finite one of 64 bits).
  bool eitherNumber = false;
  // The status a group of another kind leaves on the filer.
  Acad::ErrorStatus wrongKind = Acad::eInvalidDxfCode;
  // Failed reads and references the drawing cannot resolve are reported
  // through the module's hooks (failedCall).
  bool report = false;
  // A value is taken only from a group whose code holds the kind asked for
  // (a real only under a real's code, a point only under a point's).
  bool kindByCode = false;
  // A word of a part or record read by these rules (Fields::word) is taken
  // as its item; with this rule one read past (EndCheck::Skip) takes the
  // next group whatever its kind, as skip() does.
  bool wordsOfAnyKind = false;
  // A described field's value (and a word, or an item read over) is taken
  // only from a group under the code its writer gives, as at() asks of one
  // read: a group of another code ends the record as one of another kind.
  bool codesChecked = false;
  // With codesChecked: a group under another code is pushed back and the
  // filer's error set with this text (formatted with the code asked for),
  // the status wrongKind; null: the group is taken and the filer fails.
  const wchar_t* wrongCodeText = nullptr;
};

class PositionalDxfReader {
 public:
  explicit PositionalDxfReader(AcDbDxfFiler& filer, PositionalRules rules = {}) : filer_(filer), rules_(rules) {}

  // An integer group of any width, taken as its low 16 or 32 bits.
  bool int16(Adesk::Int16& value);
  bool uint16(Adesk::UInt16& value);
  bool int32(Adesk::Int32& value);
  bool uint32(Adesk::UInt32& value);
  bool real(double& value);
  bool text(CString& value);
  // A flag: an integer group, true exactly when its value is 1.
  bool flag(bool& value);
  // A point group (any point kind).
  bool point(AcGePoint3d& value);
  bool vector(AcGeVector3d& value);
  // An object name group (soft and hard pointers and owners); a reference
  // the drawing cannot resolve (or handle 0) reads as null.
  bool objectId(AcDbObjectId& value);
  bool id(AcDbObjectId& value) { return objectId(value); }
  // A binary chunk (310) into a chunk member (items.h: the one-byte rule);
  // another group ends the record with eInvalidDxfCode.
  template <detail::Chunk M>
  bool chunk(M& value) {
    resbuf item{};
    if (!binary(item)) return false;
    value.assign(item.resval.rbinary);
    return true;
  }
  // A group of any kind, read over.
  bool skip();

  // The value of a described field: the read its item kind asks for (items.h),
  // into a member of any type the description files.
  template <class M>
  bool value(Item as, M& member) {
    if constexpr (detail::kIsNarrowText<M>) {
      CString v;
      if (!text(v)) return false;
      member = detail::narrowOf(v);
      return true;
    } else if constexpr (detail::kIsNumber<M>) {
      if (as == Item::Double) {
        double v = 0.0;
        if (!real(v)) return false;
        detail::setReal(member, v);
        return true;
      }
      if (as == Item::BinaryChunk) {
        resbuf item{};
        if (!binary(item)) return false;
        detail::takeOwnBytes(item.resval.rbinary, member);
        return true;
      }
      Adesk::Int64 v = 0;
      if (!integer(v)) return false;
      detail::setNumber(member, narrowed(v, as));
      return true;
    } else if constexpr (detail::kIsText<M>) {
      CString v;
      if (!text(v)) return false;
      member = M(v.GetString());
      return true;
    } else if constexpr (std::is_same_v<M, AcGePoint3d>) {
      return point(member);
    } else if constexpr (std::is_same_v<M, AcGeVector3d>) {
      return vector(member);
    } else if constexpr (std::is_same_v<M, AcGePoint2d> || std::is_same_v<M, AcGeVector2d>) {
      AcGePoint3d p;
      if (!point(p)) return false;
      member.set(p.x, p.y);
      return true;
    } else if constexpr (detail::Chunk<M>) {
      return chunk(member);
    } else if constexpr (detail::kIsId<M>) {
      AcDbObjectId id;
      if (!objectId(id)) return false;
      member = M(id);
      return true;
    } else {
      static_assert(sizeof(M) == 0, "no positional form for this member type");
    }
  }

  // A 16-bit value widened into a member of any integer or enumeration type.
  template <class M>
  bool int16Into(M& member) {
    Adesk::Int16 v = 0;
    if (!int16(v)) return false;
    member = static_cast<M>(v);
    return true;
  }
  // A 16-bit flag, 1 when the value is not 0.
  template <class M>
  bool flagInto(M& member) {
    Adesk::Int16 v = 0;
    if (!int16(v)) return false;
    member = static_cast<M>(v != 0 ? 1 : 0);
    return true;
  }

  // The next read takes its group only under `code`: a group of another
  // code ends the record as a value of another kind does.
  PositionalDxfReader& at(int code) {
    code_ = code;
    return *this;
  }

  // False once the record has ended early or the filer failed.
  bool ok() const;
  bool ended() const { return !ok(); }
  Acad::ErrorStatus status() const;
  AcDbDxfFiler& filer() const { return filer_; }

 private:
  bool next(resbuf& item);
  // The next group when it holds a value of one of `kinds`; else the record ends.
  bool take(resbuf& item, std::initializer_list<vlt::host::ResbufValue> kinds);
  bool integer(Adesk::Int64& value);
  // An integer taken as the width of `as` (Bool and Boolean as 16 bits).
  static Adesk::Int64 narrowed(Adesk::Int64 value, Item as);
  bool binary(resbuf& item);
  void end(Acad::ErrorStatus status);

  AcDbDxfFiler& filer_;
  PositionalRules rules_;
  bool ok_ = true;
  int code_ = -1;
};

}  // namespace vlt::kit
