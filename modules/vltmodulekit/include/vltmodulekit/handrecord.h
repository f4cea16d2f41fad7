#pragma once
// For the records that stay by hand: the head every record repeats (the
// base part, the 100 subclass marker in DXF, the version, 301 for a newer
// record and the module's version notice) and the DXF items of a record
// read checked or by position, the first one that fails ending the record.
//
//   const vlt::kit::HandRecordHead kHead{L"VLT_CObjSetup", kCurrentVersion, L"VeltBASE.ARX"};
//   Acad::ErrorStatus VLT_CObjSetup::dwgInFields(AcDbDwgFiler* filer) {
//     int version = 0;
//     if (const auto es = kHead.dwgIn(*filer, [&] { return AcDbObject::dwgInFields(filer); }, version); es != Acad::eOk)
//       return es;
//     ... the fields of `version` ...
//   }
#include "vltmodulekit/fields.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/record.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vlt::kit {

// The boundary of a hand record's filer override: a null filer answers
// eNullFilerPointer; an exception that leaves `body` (called with the filer)
// ends the call as shielded() says, with kCaughtException and the message
// once for the caller's place.
template <class Filer, class Body>
Acad::ErrorStatus handFiler(Filer* filer, Body&& body, const SourceLocation where = SourceLocation::current()) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return shielded(kCaughtException, [&] { return body(*filer); }, where);
}

// The status of a hand record's calls, each taken in order: true while
// every one was eOk; the first that fails is kept. A record that ends at its
// first failing call chains them, the calls after a failure not made:
//
//   vlt::kit::FirstStatus ok;
//   if (!ok(filer.readPoint3d(&start)) || !ok(filer.readDouble(&radius))) return ok.status();
class FirstStatus {
 public:
  bool operator()(Acad::ErrorStatus status) {
    if (status_ == Acad::eOk) status_ = status;
    return status_ == Acad::eOk;
  }
  Acad::ErrorStatus status() const { return status_; }

 private:
  Acad::ErrorStatus status_ = Acad::eOk;
};

class HandRecordHead {
 public:
  HandRecordHead(const wchar_t* subclass, int current, const wchar_t* appName = nullptr,
                 Item versionItem = Item::Int32, Group dxf = {90, Item::Int32},
                 DxfForm form = DxfForm::Checked, Acad::ErrorStatus newer = kNewerRecord)
      : subclass_(subclass), current_(current), app_(appName), item_(versionItem), dxf_(dxf), form_(form),
        newer_(newer) {}

  // The status a DXF reader answers without the subclass marker (the filer's unless set).
  HandRecordHead& missingSubclass(Acad::ErrorStatus status) {
    missing_ = status;
    missingSet_ = true;
    return *this;
  }

  // The status a DXF reader answers without the version group (the filer's unless set).
  HandRecordHead& missingVersion(Acad::ErrorStatus status) {
    missingVersion_ = status;
    return *this;
  }
  // The text of the filer's error for a missing version group (the kit's
  // "nError: expected object version group code %d" unless set).
  HandRecordHead& expectedText(const wchar_t* text) {
    expected_ = text;
    return *this;
  }

  // A DXF record whose version group cannot be read (the record ends
  // there) answers that read's status, the filer's when it failed, and the
  // filer's error is left as it stands (a group of another code still fails
  // as missingVersion says).
  HandRecordHead& unreadVersionAsRead() {
    unreadAsRead_ = true;
    return *this;
  }
  // Readers hand back the stored version also when they refuse it as newer
  // (a member that keeps the version last read).
  HandRecordHead& givesRefusedVersion() {
    givesRefused_ = true;
    return *this;
  }

  // DXF by position, the version read as PositionalDxfReader reads an
  // integer under `rules` (its reports and its status for another kind).
  HandRecordHead& dxfRules(PositionalRules rules) {
    rules_ = rules;
    return *this;
  }
  // Binary records below `dwg` and DXF ones below `dxf` are refused as a
  // newer one is, before the version notice.
  HandRecordHead& oldestRead(int dwg, int dxf) {
    oldestDwg_ = dwg;
    oldestDxf_ = dxf;
    return *this;
  }

  int current() const { return current_; }

  // The base part, then the version.
  template <class Parent>
  Acad::ErrorStatus dwgOut(AcDbDwgFiler& filer, Parent&& parent) const {
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    writeDwg(filer, item_, current_);
    return filer.filerStatus();
  }
  // eOk and the stored version when the fields follow; otherwise the
  // status the reader answers (the base part's failure, the newer status).
  template <class Parent>
  Acad::ErrorStatus dwgIn(AcDbDwgFiler& filer, Parent&& parent, int& version) const {
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    std::int64_t stored = 0;
    readDwg(filer, item_, stored);
    if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
    if (stored > current_ || stored < oldestDwg_) {
      if (givesRefused_) version = static_cast<int>(stored);
      return newer_;
    }
    version = static_cast<int>(stored);
    notice(version);
    return Acad::eOk;
  }
  template <class Parent>
  Acad::ErrorStatus dxfOut(AcDbDxfFiler& filer, Parent&& parent) const {
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    filer.writeItem(AcDb::kDxfSubclass, subclass_);
    writeDxf(filer, dxf_, current_);
    return filer.filerStatus();
  }
  template <class Parent>
  Acad::ErrorStatus dxfIn(AcDbDxfFiler& filer, Parent&& parent, int& version) const {
    bool withPart = false;
    return dxfIn(filer, parent, version, withPart);
  }
  // ... telling whether the record holds the part (its subclass marker); one
  // without it answers as missingSubclass says, `version` untouched.
  template <class Parent>
  Acad::ErrorStatus dxfIn(AcDbDxfFiler& filer, Parent&& parent, int& version, bool& withPart) const {
    withPart = false;
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    if (!filer.atSubclassData(subclass_)) return missingSet_ ? missing_ : filer.filerStatus();
    withPart = true;
    return dxfVersion(filer, version);
  }

 private:
  Acad::ErrorStatus dxfVersion(AcDbDxfFiler& filer, int& version) const;
  void notice(int stored) const;

  const wchar_t* subclass_;
  int current_;
  const wchar_t* app_;
  Item item_;
  Group dxf_;
  DxfForm form_;
  Acad::ErrorStatus newer_;
  Acad::ErrorStatus missing_ = Acad::eOk;
  const wchar_t* expected_ = nullptr;
  std::optional<Acad::ErrorStatus> missingVersion_;
  bool missingSet_ = false;
  bool unreadAsRead_ = false;
  bool givesRefused_ = false;
  std::optional<PositionalRules> rules_;
  std::int64_t oldestDwg_ = INT64_MIN;
  std::int64_t oldestDxf_ = INT64_MIN;
};

// The DXF items of a hand record, in order: checked (each under its code)
// or by position (each the next group of its kind). The first item that
// fails keeps its member, leaves the filer failing and ends the record:
// every later item does nothing.
class DxfItemReader {
 public:
  explicit DxfItemReader(AcDbDxfFiler& filer, DxfForm form = DxfForm::Checked)
      : in_{filer, 0, form == DxfForm::ByCode ? DxfForm::Checked : form, false} {}

  template <class M>
  bool take(Group group, M& member) {
    if (!ok_) return false;
    resbuf item{};
    if (!in_.next(item, group.code)) return end();
    const bool taken = in_.form == DxfForm::ByPosition ? takePositional(in_.filer, item, group.item, member)
                                                       : takeDxf(in_.filer, item, member);
    if (taken) return true;
    in_.refuse(group.code);
    return end();
  }
  // The next group read over, whatever it holds.
  bool skip() {
    if (!ok_) return false;
    resbuf item{};
    DxfRead any{in_.filer, 0, DxfForm::ByPosition, false};
    return any.next(item, 0) || end();
  }
  bool ok() const { return ok_; }
  Acad::ErrorStatus status() const { return in_.filer.filerStatus(); }
  AcDbDxfFiler& filer() const { return in_.filer; }

 private:
  bool end() {
    ok_ = false;
    if (in_.filer.filerStatus() == Acad::eOk) in_.filer.setFilerStatus(Acad::eInvalidDxfCode);
    return false;
  }
  DxfRead in_;
  bool ok_ = true;
};

// The items of a hand record read one at a time by the codes the writer
// puts at each place: an item is taken only under one of those codes, one
// of another code is left to be read again. Values are taken only when the
// item holds a value of its code's kind (an integer of another width by its
// low bits). An item that must come and does not ends the record with the
// reader's failing status on the filer.
class CodedDxfItems {
 public:
  explicit CodedDxfItems(AcDbDxfFiler& filer, Acad::ErrorStatus failure = Acad::eInvalidDxfCode)
      : filer_(filer), failure_(failure) {}

  // True while the record has items left before its end or its extended data.
  bool more();
  // Reads the next item when its code is one of `codes` (and it holds a
  // value); otherwise leaves it to be read again: false.
  bool take(std::initializer_list<int> codes);
  // take(), else the filer's error is set to the failing status with
  // "\nError: expected group code %d" and the first code: false.
  bool expect(std::initializer_list<int> codes);
  // The code of the item taken last.
  int code() const { return item_.restype; }

  // The value of the item taken last.
  Adesk::Int16 int16() const { return item_.resval.rint; }
  Adesk::Int32 int32() const { return item_.resval.rlong; }
  double real() const { return item_.resval.rreal; }
  AcGePoint3d point() const { return {item_.resval.rpoint[0], item_.resval.rpoint[1], item_.resval.rpoint[2]}; }
  AcGeVector3d vector() const { return {item_.resval.rpoint[0], item_.resval.rpoint[1], item_.resval.rpoint[2]}; }
  CString text() const { return CString(item_.resval.rstring != nullptr ? item_.resval.rstring : L""); }
  // The object id the item names; null for a null reference or one that
  // does not convert.
  AcDbObjectId id() const;
  const resbuf& item() const { return item_; }

  AcDbDxfFiler& filer() { return filer_; }

 private:
  AcDbDxfFiler& filer_;
  Acad::ErrorStatus failure_;
  resbuf item_{};
};

// A block of bytes in a hand record's DXF form: its size under `countCode`
// (a 32-bit group), then the bytes in 310 chunks of at most 127 (none for an
// empty block). Answers the filer's status.
Acad::ErrorStatus writeDxfBytes(AcDbDxfFiler& filer, int countCode, const std::uint8_t* data, std::size_t size);
// Reads a block written so into `out`, which is emptied first and holds the
// bytes only when the block reads whole. The size's group must come (else
// eInvalidDxfCode, its value of the wrong kind eInvalidInput); a size below
// zero, an empty chunk or more bytes than the size names fail with
// eInvalidInput; a missing chunk or a group of another code or kind in its
// place with eInvalidDxfCode, the group left to be read again. The bytes
// are bounded by the chunks the record holds. Answers the filer's status.
Acad::ErrorStatus readDxfBytes(AcDbDxfFiler& filer, int countCode, std::vector<std::uint8_t>& out);

}  // namespace vlt::kit
