#pragma once
// One field of a described record or part (Field<T>), what its binary and
// DXF readers know while they read (DwgRead, DxfRead), and the texts and
// words the forms check a record against. The forms that make fields stand
// in the headers beside this one; fields.h gathers them into Fields<T>.
#include "db/fieldlisting.h"
#include "vltmodulekit/fields/partdescription.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"
#include "vltmodulekit/itemstream.h"
#include "vltmodulekit/positionaldxf.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

// Audit: the reference an id member holds, named `name`, taking objects of
// `takes` (null: any); the entry mends the member (a step of a class's own
// gives its references through this, see Fields::custom).
template <class M>
  requires std::is_base_of_v<AcDbObjectId, M>
void addReference(std::vector<vlt::host::FieldReference>& out, std::wstring name, M& member, bool owns = false,
                  AcRxClass* (*takes)() = nullptr) {
  vlt::host::FieldReference r;
  r.field = std::move(name);
  r.id = member;
  r.owns = owns;
  r.takes = takes;
  r.set = [&member](const AcDbObjectId& id) { member = M(id); };
  out.push_back(std::move(r));
}

// One listed field: its name and its value as text.
struct ListedField {
  std::wstring name;
  std::wstring value;
};

// Reads the next DXF group, which must have `code`; otherwise the group is
// pushed back, the filer's error set (eInvalidDxfCode, "nError: expected
// group code %d", for the version "nError: expected object version group
// code %d") and false returned.
// `message`, when given, is the record's own text (formatted with the code).
bool expectGroup(AcDbDxfFiler& filer, resbuf& item, int code, bool isVersion = false,
                 const wchar_t* message = nullptr);
// Marks a group that holds no value of the kind its field needs: the filer
// fails with eInvalidInput.
void refuseGroup(AcDbDxfFiler& filer, int code);
// Reads the next group, which must have `code` and hold a value of the
// member's kind (items.h): the member takes it. Otherwise the filer fails as
// expectGroup and refuseGroup say, the member is unchanged and false returned.
template <class M>
bool takeGroup(AcDbDxfFiler& filer, int code, M& member) {
  resbuf item{};
  if (!expectGroup(filer, item, code)) return false;
  if (takeDxf(filer, item, member)) return true;
  refuseGroup(filer, code);
  return false;
}

// How a DXF record is read.
enum class DxfForm {
  Checked,     // each item under the code its writer gives, in record order
  ByPosition,  // each item the next group holding a value of its kind, whatever its code
  ByCode,      // groups to the end of the object, each taken by its code, others skipped
  DwgRecord,   // after the subclass marker and the version, the binary record's fields as a byte count
               // (91) and 310 chunks, then its references (92 count, one group each): read as in binary
  ByKind,      // each item the next group whatever its code, taking what the group holds as its own kind;
               // a missing group keeps the member and the record goes on (bykind.h)
};

// The status of a record this class cannot read (newer, or of a layout it
// does not know): the object stays a proxy.
inline constexpr Acad::ErrorStatus kNewerRecord = Acad::eMakeMeProxy;  // 301

// How a reader treats an end word (or a fixed word inside a part).
enum class EndCheck {
  Skip,     // read, not compared
  Report,   // compared; a mismatch is reported and reading goes on
  Compare,  // compared; a mismatch is reported and the reader answers 301
};

// The texts a reader reports a failed check of a record with, as the
// record's class states them: the condition and its note (either may be
// null: the module's hooks give their own).
struct Report {
  const char* condition = nullptr;
  const char* note = nullptr;
};

// A fixed word: after a record's fields (Record::endWord) or at its place
// in a part (Fields::word).
struct EndWord {
  std::uint32_t value = 0;
  Item item = Item::UInt32;  // Int32 or UInt32
  EndCheck check = EndCheck::Skip;
  bool binaryOnly = false;
  int since = 0;  // in records from this version on
  int code = 90;  // its DXF group
  // DXF: the word stands before the groups of the dxfAfter() fields (the
  // groups later writers added after a record's end), and a word that
  // differs is reported there although the binary word is only read.
  bool dxfBeforeLater = false;
  bool dxfReports = false;
  Report report{};  // a word that differs is reported with these texts

  // The same word, a mismatch reported with the record's own texts.
  EndWord reported(Report texts) const {
    EndWord word = *this;
    word.report = texts;
    return word;
  }
};

// Whether a word read matches `word` (always for Skip); a mismatch is
// reported through the module's hooks.
bool wordMatches(const EndWord& word, std::uint32_t read);

// Whether `count` items of at least `bytes` bytes each may still follow in
// the binary filer (true for filers that cannot tell).
bool mayHold(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t bytes);
// Room for at most this many elements is taken ahead of a count read (a
// count the data left bounds only at its least size, which may be none); a
// longer list grows as it is read.
inline constexpr std::int64_t kReservedAhead = 256;
// The least number of bytes a binary item of `item` takes (fixed layout).
std::uint64_t leastBytes(Item item);

// What a binary reader of a record knows while it reads.
struct DwgRead {
  AcDbDwgFiler& filer;
  int version = 0;
  bool lenient = false;  // a failed read keeps its member and every failure is reported
};

// DXF records end at the first group that fails, lenient or not.

// What a DXF reader of a record knows while it reads.
struct DxfRead {
  AcDbDxfFiler& filer;
  int version = 0;
  DxfForm form = DxfForm::Checked;
  bool lenient = false;
  bool olderLayout = false;  // the record is read by the class's own reader
  const wchar_t* expected = nullptr;  // the record's text for a missing group (expectGroup's unless set)
  const PositionalRules* rules = nullptr;  // by position: the record's rules (PositionalDxfReader's)

  // The next group of a value under `code`: in the checked form it must
  // have that code (else the filer fails as expectGroup says); by position
  // any group that can be read.
  bool next(resbuf& item, int code) const;
  // The group just read holds no value of its field's kind: checked, the
  // filer fails with eInvalidInput; by position with eInvalidDxfCode.
  void refuse(int code) const;
  // Whether the next group has `code` (false at the end of the object).
  bool nextHas(int code) const;
};

template <class T>
struct Field {
  enum class Role { Field, Base, Version, Layout };
  // What a binary read of the fields looks at stands together at the start:
  // a record's read walks every field.
  Role role = Role::Field;
  bool reportsItself = false;  // a failure its reader or writer leaves was reported by it
  int since = 0;             // the version from which the record holds it (0: every record, even one of a
                             // version below 0)
  int before = INT_MAX;      // the version from which records no longer hold it (INT_MAX: none of them)
  // Held, within since and before, only where this answers true for the
  // object as filed so far and the record's version (null: in every record
  // of those versions): a layout that what was read before it selects.
  std::function<bool(const T&, int version)> when;
  std::function<bool(T&, DwgRead&)> dwgIn;  // false ends the read
  std::wstring name;
  bool dxfAfter = false;     // DXF holds it after the listed groups
  bool dxfOptional = false;  // its DXF group may be absent (the member keeps its value)
  bool repeats = false;      // read by code: takes every group of its code
  int code = -1;             // its (first) DXF group code, -1 for none
  std::uint64_t bytes = 0;   // the least its binary form takes
  std::function<void(const T&, AcDbDwgFiler&)> dwgOut;
  std::function<void(const T&, AcDbDxfFiler&)> dxfOut;
  std::function<bool(T&, DxfRead&)> dxfIn;  // false ends the read
  // Read by code: takes `item`, a group of its code just read.
  std::function<bool(T&, DxfRead&, const resbuf& item)> dxfTake;
  std::function<std::vector<ListedField>(const T&)> listed;
  std::function<void(T&)> clear;            // read by code: empties a repeating list first
  std::function<void(T&)> older;            // a reader of a record without the field sets this
  std::function<void(T&)> olderDxf;         // ... in DXF, where it differs from the binary one
  std::function<bool(const T&)> check;      // audit: false when the value is not sound
  // Audit: the references the field holds (an id, or those of a part or of a
  // list's elements), each named after `name`; `takes` and `mayBeItself`
  // (FieldOptions) apply to every one of them.
  std::function<void(T&, std::vector<vlt::host::FieldReference>&, const std::wstring& name)> references;
  AcRxClass* (*takes)() = nullptr;  // the class a reference field takes (null: any)
  bool mayBeItself = false;         // a reference to the object itself may be meant
  bool whole = false;               // the value itself (a list's element): named as its element
  // A part's version written from the object (Fields::versionOf): the
  // version the fields after it are written for.
  std::function<int(const T&)> writesVersion;
  // Through item streams (false from itemIn ends the read) and key/value
  // stores under `key`.
  std::function<void(const T&, ItemWriter&)> itemOut;
  std::function<bool(T&, ItemReader&, int version)> itemIn;
  std::string key;
  std::function<void(const T&, KeyWriter&)> keyOut;
  std::function<void(T&, const KeyReader&)> keyIn;

  // Whether a record of `version` holds the field.
  bool heldIn(int version) const { return !(since > 0 && version < since) && (before == INT_MAX || version < before); }
  // ... and, with `when`, at this place of `object`'s record: the one gate
  // of a field's versions, for every form and format.
  bool holds(const T& object, int version) const { return heldIn(version) && (!when || when(object, version)); }
  // What a reader of a record without the field sets (`dxf`: the DXF reader).
  void setOlder(T& object, bool dxf) const {
    if (dxf && olderDxf) {
      olderDxf(object);
    } else if (older) {
      older(object);
    }
  }
};

template <class T>
class Fields;

// The description of a struct E filed inside records, from E::describe or
// from outside (partdescription.h).
template <class E>
concept DescribedPart = requires(Fields<E>& f) { PartDescription<E>::describe(f); };

template <class E>
const Fields<E>& partOf();

// The counted list's count: its binary item and DXF group.
struct Count {
  Item item = Item::Int32;
  Group dxf{90, Item::Int32};
};

}  // namespace vlt::kit
