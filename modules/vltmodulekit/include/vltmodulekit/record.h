#pragma once
// A class's record, described once: its DXF subclass marker, its format
// version, its fields in record order (fields.h) and the steps of its own.
// From the one description come the four filers (through the boundary of
// filing.h), the listing by field name and the checks of audit.
//
// A class describes itself in a static member (so that it may name its
// private members):
//
//   void VLT_CSecondaryScale::describe(vlt::kit::Record<VLT_CSecondaryScale>& r) {
//     using vlt::kit::Item;
//     r.subclass(L"VLT_CSecondaryScale").version(Item::UInt16, kCurrentVersion).warnAs(L"VeltBASE.ARX");
//     r.field(L"scale factor", &VLT_CSecondaryScale::m_scale, Item::Double, {40, Item::Double}).since(1, 0.0);
//   }
//
// Binary record: the base part, the version, the fields (each from its
// version on; a reader of an older record sets the field's older value),
// the end word. DXF record: the base part, the 100 subclass marker, the
// version group, the fields' groups in order (checked: a missing or other
// group fails; or by position; or by code), the groups DXF gained later
// (dxfAfter), the end word. Where the base part and the version stand may
// be placed (base(), versionAt, layoutMarker).
#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/binaryrecord.h"

#include "db/binarydwgfiler.h"
#include "db/dbaudit.h"
#include "db/dwgrecorddxf.h"
#include "db/dxfcode.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>


namespace vlt::kit {

// Where the format version stands.
enum class VersionAt {
  AfterBase,          // after the base part (the entity's fields)
  BeforeBase,         // binary: before the base part, so a newer record answers before it is read
  AfterLayoutMarker,  // after the layout marker (layoutMarker())
  None,               // no version: the record is always of the current one
};

template <class T>
class Record : public BinaryRecordForms<Fields<T>> {
  using F = Field<T>;
  using Role = typename F::Role;

 public:
  using BinaryRecordForms<Fields<T>>::list;

  // The format version: its binary item, its current value and its DXF group.
  Record& version(Item item, int current, Group dxf = {70, Item::Int16}) {
    versionItem_ = item;
    current_ = current;
    versionGroup_ = dxf;
    return *this;
  }
  // The member that holds the version a reader found, set as soon as it
  // is read: a refused newer record leaves the stored one in it.
  template <class M>
  Record& versionInto(M T::*member) {
    keepVersion_ = [member](T& object, std::int64_t stored) { object.*member = static_cast<M>(stored); };
    return *this;
  }
  Record& versionAt(VersionAt at) {
    versionAt_ = at;
    return *this;
  }
  // DXF carries no version (the binary record does): none is written, a
  // DXF record reads as of the current version.
  Record& dxfWithoutVersion() {
    dxfNoVersion_ = true;
    return *this;
  }
  // The binary reader gives the version notice before it refuses a newer
  // record (by default a newer record is refused without one).
  Record& warnsBeforeRefusing() {
    warnFirst_ = true;
    return *this;
  }
  // DXF read by position: the group after the subclass marker must be the
  // version group (its code); any other is put back and the read answers
  // `status`.
  Record& dxfVersionGroupRequired(Acad::ErrorStatus status) {
    versionGroupRequired_ = status;
    return *this;
  }
  // A newer record is read with the current layout (the version notice
  // given), not refused.
  Record& readsNewer() {
    readsNewer_ = true;
    return *this;
  }
  // DXF (checked or by position): a word between the subclass marker and
  // the version group, treated by word.check; with `mayEnd`, a record that
  // ends after it, or goes on with another group than the version's, is
  // read as far as that: the object keeps its members.
  Record& dxfLead(EndWord word, bool mayEnd = false) {
    dxfLead_ = word;
    leadMayEnd_ = mayEnd;
    return *this;
  }
  Record& subclass(const wchar_t* marker) {
    subclass_ = marker;
    return *this;
  }
  // Readers report the stored version under this application name.
  Record& warnAs(const wchar_t* appName) {
    warnApp_ = appName;
    return *this;
  }
  // How DXF is read (checked by default).
  Record& dxfForm(DxfForm form) {
    form_ = form;
    return *this;
  }
  // By position with the rules of PositionalDxfReader (positionaldxf.h):
  // numbers of either kind, the status of a group of another kind, reports.
  Record& dxfForm(DxfForm form, PositionalRules rules) {
    form_ = form;
    rules_ = rules;
    return *this;
  }
  // The subclass marker as the object says (a class whose objects file
  // under one of several markers).
  Record& subclassBy(std::function<const wchar_t*(const T&)> marker) {
    subclassOf_ = std::move(marker);
    return *this;
  }
  // No subclass marker of its own: the DXF part continues its base part's.
  Record& withoutSubclass() {
    markerless_ = true;
    return *this;
  }
  // DXF: while `inside` holds, the object's record stands inside its
  // owner's: no subclass marker is written or looked for (the class's base
  // step files what the owner's record leaves to it).
  Record& embeddedWhen(std::function<bool(const T&)> inside) {
    embedded_ = std::move(inside);
    return *this;
  }
  // Binary: a failed read call is reported through the module's hooks, its
  // member keeps its value and reading goes on. (DXF records end at the
  // first group that fails.)
  Record& lenient() {
    lenient_ = true;
    return *this;
  }
  // A word written after the fields as the item the record names (Int32 or
  // UInt32, binary and DXF) and read past without comparing it.
  Record& endMarker(std::uint32_t value, Item item, int dxfCode = 90) {
    return endWord({value, item, EndCheck::Skip, false, 0, dxfCode});
  }
  Record& endWord(EndWord word) {
    endWord_ = word;
    return *this;
  }
  // The status a DXF reader answers when the record has no subclass marker
  // of this class (by default the filer's).
  // `reset`, when given, makes the object anew first (a record written
  // without the class's part reads as a new object).
  Record& missingSubclass(Acad::ErrorStatus status, std::function<void(T&)> reset = nullptr) {
    missingSubclass_ = status;
    missingReset_ = std::move(reset);
    return *this;
  }
  // ... the filer's status, the object made anew by `reset` first.
  Record& missingSubclass(std::function<void(T&)> reset) {
    missingSubclass_.reset();
    missingReset_ = std::move(reset);
    return *this;
  }
  // The DXF form that holds the binary record (DwgRecord), read from a file
  // without any subclass marker (the host hands over the whole record
  // again: the object's handle where the version group stands): read as a
  // record without this class's marker (missingSubclass).
  Record& markerlessFileAsMissing() {
    markerlessFile_ = true;
    return *this;
  }
  // A binary read that fails at the version or in the base part is
  // reported through the hooks in force (a failed call with its status; the
  // record's own texts when it states them, Fields::reports).
  Record& reportsFailedHead() {
    reportsHead_ = true;
    reportsBase_ = true;
    return *this;
  }
  // ... at the version only (a failed base part is the base's own).
  Record& reportsFailedVersion() {
    reportsHead_ = true;
    return *this;
  }
  // ... in the base part only (a record that ends before its version is
  // answered unreported).
  Record& reportsFailedBase() {
    reportsBase_ = true;
    return *this;
  }
  // The texts of the filer's error for a missing version group and for
  // another missing group ("nError: expected object version group code %d",
  // "nError: expected group code %d" unless set; formatted with the code).
  Record& expectedGroupTexts(const wchar_t* version, const wchar_t* group) {
    expectedVersion_ = version;
    expectedGroup_ = group;
    return *this;
  }
  // The status a reader answers for a newer record (301 unless set; 67 for
  // some document records).
  Record& newerStatus(Acad::ErrorStatus status) {
    newer_ = status;
    newerDxf_.reset();
    return *this;
  }
  // ... one status for the binary reader and another for the DXF reader.
  Record& newerStatus(Acad::ErrorStatus dwg, Acad::ErrorStatus dxf) {
    newer_ = dwg;
    newerDxf_ = dxf;
    return *this;
  }
  // The status a filer answers after catching an exception (2 unless set).
  Record& caughtStatus(Acad::ErrorStatus readers, Acad::ErrorStatus writers) {
    caughtRead_ = readers;
    caughtWrite_ = writers;
    return *this;
  }
  // ... and the binary reader's of its own.
  Record& caughtDwgReadStatus(Acad::ErrorStatus status) {
    caughtDwgRead_ = status;
    return *this;
  }
  // The listing shows the described fields of the base class P first.
  template <class P>
  Record& listsBase();
  // The audit gets the references of the base class P's record with this
  // record's own (a class whose run-time parent is not P, so that the
  // host's walk up the run-time classes does not meet P's).
  template <class P>
  Record& referencesBase();

  // Where the base part (the parent's filers) stands among the fields:
  // first unless placed.
  Record& base() {
    F f;
    f.name = L"base part";
    f.role = Role::Base;
    this->fields_.push_back(std::move(f));
    return *this;
  }
  // The layout marker: the fields before it are an older layout's; then an
  // Int32: `older` ends an older record (read as version 0), `newer` is
  // followed by the version and the fields after it.
  Record& layoutMarker(Adesk::Int32 older = 123456789, Adesk::Int32 newer = 123456788, int dxfCode = 90) {
    versionAt_ = VersionAt::AfterLayoutMarker;
    layoutOlder_ = older;
    layoutNewer_ = newer;
    layoutCode_ = dxfCode;
    F f;
    f.name = L"layout marker";
    f.role = Role::Layout;
    this->fields_.push_back(std::move(f));
    return *this;
  }
  // Stored versions below `version` are read by the class's own readers
  // (the rest of the record after the version, end word included). Given
  // for several versions, one layout each: a layout's readers read the
  // versions from the next lower layout's `version` up to its own, chosen
  // by the stored version (a null reader: that format reads those versions
  // on as usual).
  Record& olderLayout(int version, std::function<Acad::ErrorStatus(T&, AcDbDwgFiler&, int)> dwg,
                      std::function<Acad::ErrorStatus(T&, AcDbDxfFiler&, int)> dxf) {
    OlderLayout layout{version, std::move(dwg), {}};
    if (dxf) layout.dxf = [read = std::move(dxf)](T& o, DxfRead& in) { return read(o, in.filer, in.version); };
    return addLayout(std::move(layout));
  }
  // An older layout described on a record of its own, P (its static
  // describe(Fields<P>&): the rest of the record after the version, end
  // word included, each field gated by the stored version as any field's
  // since/before/heldIn/setBelow). A reader reads it whole into a fresh P,
  // as the record's own fields are read (binary: the first failed item ends
  // it, its status the answer, no failed call reported; DXF in the record's
  // form), then `take` puts it into the object's current fields; a P not
  // read whole leaves the object as it was. The versions it reads as
  // olderLayout's readers do.
  template <class P>
  Record& olderLayoutOf(int version, std::function<void(T&, P&, int)> take) {
    auto shared = std::make_shared<std::function<void(T&, P&, int)>>(std::move(take));
    OlderLayout layout{version, {}, {}};
    layout.dwg = [shared](T& o, AcDbDwgFiler& filer, int stored) {
      P older{};
      DwgRead in{filer, stored, false};
      Hooks quiet = moduleHooks();
      quiet.failedCall = nullptr;
      {
        const ReportsScope scope(&quiet);
        if (!partOf<P>().readDwg(older, in) || filer.filerStatus() != Acad::eOk) return filer.filerStatus();
      }
      (*shared)(o, older, stored);
      return Acad::eOk;
    };
    layout.dxf = [shared](T& o, DxfRead& in) {
      P older{};
      DxfRead sub{in.filer, in.version, in.form, in.lenient, false, in.expected, in.rules};
      if (!partOf<P>().readDxf(older, sub, nullptr) || in.filer.filerStatus() != Acad::eOk)
        return in.filer.filerStatus() != Acad::eOk ? in.filer.filerStatus() : Acad::eInvalidInput;
      (*shared)(o, older, in.version);
      return Acad::eOk;
    };
    return addLayout(std::move(layout));
  }
  // Stored versions below `dwg` (binary) and `dxf` (DXF) are not read: the
  // reader answers the newer status (the object stays a proxy) before the
  // version notice.
  Record& oldestRead(int dwg, int dxf) {
    oldestDwg_ = dwg;
    oldestDxf_ = dxf;
    return *this;
  }
  // After a whole record of a version below `version` was read (binary and
  // DXF): its conversion, with the stored version.
  Record& older(int version, std::function<void(T&, int)> convert) {
    conversions_.emplace_back(version, std::move(convert));
    return *this;
  }
  // The same for the records of versions from `since` below `below` only
  // (a conversion a span of older layouts needs; tests/olderspan_test.cpp).
  Record& olderIn(int since, int below, std::function<void(T&, int)> convert) {
    return older(below, [since, convert = std::move(convert)](T& o, int v) {
      if (v >= since) convert(o, v);
    });
  }
  // Runs first in both readers (members a reader of a newer record
  // leaves empty).
  Record& beforeRead(std::function<void(T&)> step) {
    beforeRead_ = std::move(step);
    return *this;
  }
  // Runs after every read that got past the version (binary and DXF), with
  // the filer's status.
  Record& afterRead(std::function<void(T&, Acad::ErrorStatus)> step) {
    afterRead_ = std::move(step);
    return *this;
  }

  int currentVersion() const { return current_; }

  // Places the base part and the version where the description left them
  // (recordOf calls it once the class has described itself).
  void finish() {
    auto at = [&](Role role) {
      for (std::size_t i = 0; i < this->fields_.size(); ++i) {
        if (this->fields_[i].role == role) return static_cast<long>(i);
      }
      return -1L;
    };
    if (at(Role::Base) < 0) {
      F b;
      b.name = L"base part";
      b.role = Role::Base;
      this->fields_.insert(this->fields_.begin(), std::move(b));
    }
    if (versionAt_ == VersionAt::None) return;
    F v;
    v.name = L"version";
    v.role = Role::Version;
    const long base = at(Role::Base);
    const long layout = at(Role::Layout);
    long place = base + 1;
    if (versionAt_ == VersionAt::BeforeBase) place = base;
    if (versionAt_ == VersionAt::AfterLayoutMarker && layout >= 0) place = layout + 1;
    this->fields_.insert(this->fields_.begin() + place, std::move(v));
  }

  // ------------------------------------------------------------------
  // The bodies of the four filers. `parent` files the base class's part.

  template <class Parent>
  Acad::ErrorStatus dwgOut(const T& object, AcDbDwgFiler& filer, Parent&& parent) const {
    return guarded(0, caughtWrite_, [&] {
      object.assertReadEnabled();
      return writeDwgFrom(object, filer, parent, true);
    });
  }

  template <class Parent>
  Acad::ErrorStatus dwgIn(T& object, AcDbDwgFiler& filer, Parent&& parent) const {
    return guarded(1, caughtDwgRead_.value_or(caughtRead_), [&] {
      object.assertWriteEnabled();
      if (beforeRead_) beforeRead_(object);
      DwgRead in{filer, versionAt_ == VersionAt::None ? current_ : 0, lenient_};
      return readDwgFrom(object, filer, parent, in, versionAt_ == VersionAt::None, true);
    });
  }

  template <class Parent>
  Acad::ErrorStatus dxfOut(const T& object, AcDbDxfFiler& filer, Parent&& parent) const {
    return guarded(2, caughtWrite_, [&] {
      object.assertReadEnabled();
      if (form_ == DxfForm::DwgRecord) return dxfOutDwgRecord(object, filer, parent);
      const bool wordFirst = endWord_ && endWord_->dxfBeforeLater;
      for (bool after : {false, true}) {
        if (after && wordFirst) writeDxfEndWord(filer);
        for (const F& f : this->fields_) {
          if (after && f.role != Role::Field) continue;
          switch (f.role) {
            case Role::Base: {
              const Acad::ErrorStatus es = parent();
              if (es != Acad::eOk) return es;
              if (marked(object)) filer.writeItem(AcDb::kDxfSubclass, subclassFor(object));
              if (dxfLead_) kit::writeDxf(filer, {dxfLead_->code, dxfLead_->item}, dxfLead_->value);
              if (versionAt_ == VersionAt::BeforeBase) kit::writeDxf(filer, versionGroup_, current_);
              break;
            }
            case Role::Version:
              if (versionAt_ != VersionAt::BeforeBase && !dxfNoVersion_) kit::writeDxf(filer, versionGroup_, current_);
              break;
            case Role::Layout: filer.writeInt32(layoutCode_, layoutNewer_); break;
            case Role::Field:
              if (f.dxfAfter == after && f.dxfOut && f.holds(object, current_)) f.dxfOut(object, filer);
              break;
          }
        }
      }
      if (!wordFirst) writeDxfEndWord(filer);
      return filer.filerStatus();
    });
  }

  template <class Parent>
  Acad::ErrorStatus dxfIn(T& object, AcDbDxfFiler& filer, Parent&& parent) const {
    return guarded(3, caughtRead_, [&] {
      object.assertWriteEnabled();
      if (beforeRead_) beforeRead_(object);
      if (form_ == DxfForm::DwgRecord) return dxfInDwgRecord(object, filer, parent);
      DxfRead in{filer, versionAt_ == VersionAt::None || dxfNoVersion_ ? current_ : 0, form_, lenient_, false, expectedGroup_,
                 rules_ ? &*rules_ : nullptr};
      if (form_ == DxfForm::ByCode) return dxfByCode(object, in, parent);
      bool versionKnown = versionAt_ == VersionAt::None || dxfNoVersion_;
      bool olderLayout = false;
      bool whole = true;
      const bool wordFirst = endWord_ && endWord_->dxfBeforeLater;
      for (bool after : {false, true}) {
        if (after && wordFirst && !olderLayout && !in.olderLayout) {
          const std::optional<Acad::ErrorStatus> word = readDxfEndWord(filer, in, whole);
          if (word) return *word;
          if (!whole) goto done;
        }
        for (const F& f : this->fields_) {
          if (after && f.role != Role::Field) continue;
          if (olderLayout) {
            if (f.role == Role::Field && f.dxfAfter == after) f.setOlder(object, true);
            continue;
          }
          if (in.olderLayout && f.role != Role::Base) return readOlderDxf(object, in);
          switch (f.role) {
            case Role::Base: {
              const Acad::ErrorStatus es = parent();
              if (es != Acad::eOk) return es;
              if (marked(object) && !filer.atSubclassData(subclassFor(object))) return noSubclass(object, filer);
              if (dxfLead_) {
                resbuf item{};
                std::int64_t word = 0;
                if (!in.next(item, dxfLead_->code)) return filer.filerStatus();
                if (dxfLead_->check != EndCheck::Skip && takePositional(filer, item, dxfLead_->item, word) &&
                    !wordMatches(*dxfLead_, static_cast<std::uint32_t>(word)) && dxfLead_->check == EndCheck::Compare)
                  return kNewerRecord;
                if (leadMayEnd_ && !in.nextHas(versionGroup_.code)) return filer.filerStatus();
              }
              if (versionAt_ == VersionAt::BeforeBase) {
                if (const auto es2 = readDxfVersion(object, in); es2) return *es2;
                versionKnown = true;
              }
              break;
            }
            case Role::Version:
              if (versionAt_ != VersionAt::BeforeBase && !dxfNoVersion_) {
                if (const auto es = readDxfVersion(object, in); es) return *es;
                versionKnown = true;
              }
              break;
            case Role::Layout: {
              resbuf item{};
              Adesk::Int32 word = 0;
              if (!in.next(item, layoutCode_)) return filer.filerStatus();
              if (!takePositional(filer, item, Item::Int32, word)) {
                in.refuse(layoutCode_);
                return filer.filerStatus();
              }
              if (!layoutWord(word, in.version, olderLayout, versionKnown)) return newerDxf();
              break;
            }
            case Role::Field: {
              if (f.dxfAfter != after) break;
              if (!gated(in.version, versionKnown, [&] { return this->readDxfField(f, object, in); })) {
                whole = false;
                goto done;
              }
              break;
            }
          }
        }
      }
      if (in.olderLayout) return readOlderDxf(object, in);
      if (!olderLayout && !wordFirst) {
        if (const std::optional<Acad::ErrorStatus> word = readDxfEndWord(filer, in, whole); word) return *word;
      }
    done:
      if (whole) convert(object, in.version);
      if (afterRead_) afterRead_(object, filer.filerStatus());
      return filer.filerStatus();
    });
  }

  // The fields by name, the base class's first when it is described.
  std::vector<ListedField> list(const T& object) const {
    std::vector<ListedField> out;
    if (listBase_) out = listBase_(object);
    for (ListedField& l : this->listFields(object)) out.push_back(std::move(l));
    return out;
  }

  // The references the record holds, the base class's first (referencesBase).
  void referencesOf(T& object, std::vector<vlt::host::FieldReference>& out, const std::wstring& prefix = {}) const {
    if (referencesBase_) referencesBase_(object, out);
    Fields<T>::referencesOf(object, out, prefix);
  }

 private:
  // The base part at its place, filed by the parent's filer when the record
  // is filed from its start.
  template <class Parent>
  static Acad::ErrorStatus basePart(Parent& parent, bool head) {
    return head ? parent() : Acad::eOk;
  }

  // The binary record from its start (`head`: the base part and the
  // version too) or, for the DXF form that holds it, after them.
  template <class Parent>
  Acad::ErrorStatus writeDwgFrom(const T& object, AcDbDwgFiler& filer, Parent& parent, bool head) const {
    auto state = Fields<T>::FilerState::Unknown;  // as a field's write left the filer
    for (const F& f : this->fields_) {
      if (f.role != Role::Field) state = Fields<T>::FilerState::Unknown;
      switch (f.role) {
        case Role::Base:
          if (const Acad::ErrorStatus es = basePart(parent, head); es != Acad::eOk) return es;
          break;
        case Role::Version:
          if (head) kit::writeDwg(filer, versionItem_, current_);
          break;
        case Role::Layout: filer.writeInt32(layoutNewer_); break;
        case Role::Field:
          if (f.dwgOut && f.holds(object, current_)) this->writeDwgField(f, object, filer, state);
          break;
      }
    }
    if (endWord_ && current_ >= endWord_->since)
      this->watched(filer, false, [&] { kit::writeDwg(filer, endWord_->item, endWord_->value); });
    return filer.filerStatus();
  }

  template <class Parent>
  Acad::ErrorStatus readDwgFrom(T& object, AcDbDwgFiler& filer, Parent& parent, DwgRead in, bool versionKnown,
                                bool head) const {
    bool whole = true;
    bool olderLayout = false;
    bool runOlder = !head && olderDwgOf(in.version) != nullptr;
    bool ok = false;  // the filer known to stand at eOk (after a field's read)
    for (const F& f : this->fields_) {
      if (f.role != Role::Field) ok = false;
      if (olderLayout) {
        if (f.role == Role::Field) f.setOlder(object, false);
        continue;
      }
      if (runOlder && f.role != Role::Base && (head || f.role != Role::Version))
        return readOlderDwg(object, filer, in.version);
      switch (f.role) {
        case Role::Base:
          if (const Acad::ErrorStatus es = basePart(parent, head); es != Acad::eOk) return failedBase(es);
          break;
        case Role::Version: {
          if (!head) break;
          std::int64_t stored = 0;
          kit::readDwg(filer, versionItem_, stored);
          // A record that ends before its version is no record of any version.
          if (filer.filerStatus() != Acad::eOk) return failedHead(filer.filerStatus());
          if (keepVersion_) keepVersion_(object, stored);
          if (stored > current_ && !readsNewer_) {
            if (warnFirst_ && filer.filerStatus() == Acad::eOk) versionRead(static_cast<int>(stored));
            return newer_;
          }
          if (stored < oldestDwg_) return newer_;
          in.version = static_cast<int>(stored);
          versionKnown = true;
          versionRead(in.version);
          runOlder = olderDwgOf(in.version) != nullptr;
          break;
        }
        case Role::Layout: {
          Adesk::Int32 word = 0;
          filer.readInt32(&word);
          if (filer.filerStatus() != Acad::eOk) return filer.filerStatus();
          if (!layoutWord(word, in.version, olderLayout, versionKnown)) return newer_;
          break;
        }
        case Role::Field: {
          if (!gated(in.version, versionKnown, [&] { return this->readDwgField(f, object, in, ok); })) {
            whole = false;
            goto done;
          }
          break;
        }
      }
    }
    if (runOlder) return readOlderDwg(object, filer, in.version);
    if (!olderLayout && endWord_ && (endWord_->since <= 0 || in.version >= endWord_->since)) {
      std::int64_t word = 0;
      this->watched(filer, lenient_, [&] { kit::readDwg(filer, endWord_->item, word); });
      if (filer.filerStatus() == Acad::eOk && !endWordMatches(static_cast<std::uint32_t>(word))) {
        if (endWord_->check == EndCheck::Compare) return kNewerRecord;
      }
    }
  done:
    if (whole) convert(object, in.version);
    if (afterRead_) afterRead_(object, filer.filerStatus());
    return filer.filerStatus();
  }

  // The DXF form that holds the binary record: the base part, the subclass
  // marker, the version group, then the rest of the binary record.
  template <class Parent>
  Acad::ErrorStatus dxfOutDwgRecord(const T& object, AcDbDxfFiler& filer, Parent& parent) const {
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
    if (const Acad::ErrorStatus rest = writeDwgFrom(object, record, parent, false); rest != Acad::eOk) return rest;
    if (marked(object)) filer.writeItem(AcDb::kDxfSubclass, subclassFor(object));
    if (versionAt_ != VersionAt::None) kit::writeDxf(filer, versionGroup_, current_);
    return vlt::host::writeDwgRecordDxf(filer, record, kDwgRecordCount, kDwgRecordReferences);
  }

  template <class Parent>
  Acad::ErrorStatus dxfInDwgRecord(T& object, AcDbDxfFiler& filer, Parent& parent) const {
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    if (marked(object) && !filer.atSubclassData(subclassFor(object))) return noSubclass(object, filer);
    if (markerlessFile_) {
      resbuf item{};
      if (filer.readResBuf(&item) == Acad::eOk) {
        filer.pushBackItem();
        if (item.restype == AcDb::kDxfHandle) return noSubclass(object, filer);
      }
    }
    DxfRead head{filer, current_, DxfForm::Checked, lenient_};
    if (versionAt_ != VersionAt::None) {
      if (const auto answer = readDxfVersion(object, head); answer) return *answer;
    }
    vlt::host::BinaryDwgFiler record(filer.filerType(), filer.database());
    if (const Acad::ErrorStatus read = vlt::host::readDwgRecordDxf(filer, record, kDwgRecordCount,
                                                                   kDwgRecordReferences);
        read != Acad::eOk)
      return read;
    DwgRead in{record, head.version, lenient_};
    return readDwgFrom(object, record, parent, in, true, false);
  }

  static constexpr int kDwgRecordCount = 91;
  static constexpr int kDwgRecordReferences = 92;

  static std::uint64_t unsignedOf(std::int64_t value, Item item) {
    switch (item) {
      case Item::Int8:
      case Item::UInt8: return static_cast<std::uint8_t>(value);
      case Item::Int16:
      case Item::UInt16: return static_cast<std::uint16_t>(value);
      case Item::Int32:
      case Item::UInt32: return static_cast<std::uint32_t>(value);
      default: return static_cast<std::uint64_t>(value);
    }
  }

  // Reads the version group: nothing when the record goes on, else the
  // status the reader answers.
  std::optional<Acad::ErrorStatus> readDxfVersion(T& object, DxfRead& in) const {
    resbuf item{};
    std::int64_t stored = 0;
    // By kind: the next group's integer, 0 when there is none (a record
    // that ends after its marker reads as of version 0).
    if (in.form == DxfForm::ByKind) {
      readByKind(in.filer, versionGroup_.item, stored);
      return storedVersion(object, in, stored);
    }
    if (in.rules != nullptr) {
      if (!PositionalDxfReader(in.filer, *in.rules).value(versionGroup_.item, stored)) return in.filer.filerStatus();
      return storedVersion(object, in, stored);
    }
    if (versionGroupRequired_ && in.form != DxfForm::Checked) {
      if (in.filer.atEndOfObject()) return *versionGroupRequired_;
      if (in.filer.readResBuf(&item) != Acad::eOk) return in.filer.filerStatus();
      if (item.restype != versionGroup_.code) {
        in.filer.pushBackItem();
        return *versionGroupRequired_;
      }
      if (!takePositional(in.filer, item, versionGroup_.item, stored)) {
        in.refuse(versionGroup_.code);
        return in.filer.filerStatus();
      }
      return storedVersion(object, in, stored);
    }
    if (in.form == DxfForm::Checked) {
      if (!expectGroup(in.filer, item, versionGroup_.code, true, expectedVersion_)) return in.filer.filerStatus();
    } else if (!in.next(item, versionGroup_.code)) {
      return in.filer.filerStatus();
    }
    const bool taken = in.form == DxfForm::ByPosition ? takePositional(in.filer, item, versionGroup_.item, stored)
                                                      : takeDxf(in.filer, item, stored);
    if (!taken) {
      in.refuse(versionGroup_.code);
      return in.filer.filerStatus();
    }
    return storedVersion(object, in, stored);
  }

  std::optional<Acad::ErrorStatus> storedVersion(T& object, DxfRead& in, std::int64_t stored) const {
    if (keepVersion_) keepVersion_(object, stored);
    if (unsignedOf(stored, versionGroup_.item) > static_cast<std::uint64_t>(current_) && !readsNewer_) return newerDxf();
    if (stored < oldestDxf_) return newerDxf();
    in.version = static_cast<int>(stored);
    versionRead(in.version);
    const OlderLayout* layout = layoutOf(in.version);
    in.olderLayout = layout != nullptr && layout->dxf;
    return std::nullopt;
  }

  // An older layout's record, by the class's own readers.
  Acad::ErrorStatus readOlderDwg(T& object, AcDbDwgFiler& filer, int version) const {
    const Acad::ErrorStatus es = (*olderDwgOf(version))(object, filer, version);
    if (afterRead_) afterRead_(object, es);
    return es;
  }
  Acad::ErrorStatus readOlderDxf(T& object, DxfRead& in) const {
    const Acad::ErrorStatus es = layoutOf(in.version)->dxf(object, in);
    if (afterRead_) afterRead_(object, es);
    return es;
  }

  // DXF read by code: the groups to the end of the object (or the next
  // subclass marker), each taken by its code: the n-th group of a code by
  // the n-th field of it, every further one by a repeating field; the
  // version group where it stands, or none (the current version); other
  // codes skipped.
  template <class Parent>
  Acad::ErrorStatus dxfByCode(T& object, DxfRead& in, Parent&& parent) const {
    AcDbDxfFiler& filer = in.filer;
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    if (marked(object) && !filer.atSubclassData(subclassFor(object))) return noSubclass(object, filer);
    bool versionKnown = versionAt_ == VersionAt::None || dxfNoVersion_;
    if (versionKnown) in.version = current_;
    std::map<int, int> seen;
    std::vector<bool> taken(this->fields_.size(), false);
    for (const F& f : this->fields_) {
      if (f.clear) f.clear(object);
    }
    bool endSeen = false;
    while (!filer.atEndOfObject()) {
      resbuf item{};
      if (filer.readResBuf(&item) != Acad::eOk) return filer.filerStatus();
      if (item.restype == AcDb::kDxfSubclass) {
        filer.pushBackItem();
        break;
      }
      if (!versionKnown && item.restype == versionGroup_.code) {
        std::int64_t stored = 0;
        if (!takeDxf(filer, item, stored)) {
          refuseGroup(filer, versionGroup_.code);
          return filer.filerStatus();
        }
        versionKnown = true;
        if (const auto answer = storedVersion(object, in, stored); answer) return *answer;
        if (in.olderLayout) return readOlderDxf(object, in);
        continue;
      }
      const int n = seen[item.restype]++;
      const F* field = nullptr;
      int single = 0;
      for (std::size_t i = 0; i < this->fields_.size(); ++i) {
        const F& f = this->fields_[i];
        if (f.role != Role::Field || f.code != item.restype || !f.dxfTake) continue;
        if (f.repeats || single == n) {
          field = &f;
          taken[i] = true;
          break;
        }
        ++single;
      }
      if (field != nullptr) {
        if (!gated(in.version, versionKnown, [&] { return field->dxfTake(object, in, item); }))
          return filer.filerStatus();
        continue;
      }
      if (endWord_ && !endWord_->binaryOnly && !endSeen && item.restype == endWord_->code) {
        endSeen = true;
        std::int64_t word = 0;
        if (endWord_->check != EndCheck::Skip && takeDxf(filer, item, word) &&
            !endWordMatches(static_cast<std::uint32_t>(word)) && endWord_->check == EndCheck::Compare)
          return kNewerRecord;
      }
    }
    // No version group: the groups were read as of the current version, and
    // the record is one.
    if (!versionKnown) in.version = current_;
    for (std::size_t i = 0; i < this->fields_.size(); ++i) {
      const F& f = this->fields_[i];
      if (f.role == Role::Field && !taken[i] && !f.holds(object, in.version)) f.setOlder(object, true);
    }
    convert(object, in.version);
    if (afterRead_) afterRead_(object, filer.filerStatus());
    return filer.filerStatus();
  }

  // The layout marker's word: false, reported through the module's hooks,
  // for a layout this class does not know; the older one ends the record as
  // version 0.
  bool layoutWord(Adesk::Int32 word, int& version, bool& olderLayout, bool& versionKnown) const {
    if (word == layoutOlder_) {
      olderLayout = true;
      version = 0;
      versionKnown = true;
      return true;
    }
    return wordMatches({static_cast<std::uint32_t>(layoutNewer_), Item::Int32, EndCheck::Compare},
                       static_cast<std::uint32_t>(word));
  }

  // Reads a field; fields before the version (an older layout's) are
  // always there, read as of the current version.
  template <class Read>
  bool gated(int& version, bool versionKnown, Read&& read) const {
    if (versionKnown) return read();
    const int stored = version;
    version = current_;
    const bool go = read();
    version = stored;
    return go;
  }

  void writeDxfEndWord(AcDbDxfFiler& filer) const {
    if (endWord_ && !endWord_->binaryOnly && current_ >= endWord_->since)
      kit::writeDxf(filer, {endWord_->code, endWord_->item}, endWord_->value);
  }

  // The end word of a DXF record read by position: a status that ends the
  // read (a compared word that differs), or none; `whole` false when the
  // word could not be read.
  std::optional<Acad::ErrorStatus> readDxfEndWord(AcDbDxfFiler& filer, DxfRead& in, bool& whole) const {
    if (!endWord_ || endWord_->binaryOnly || (endWord_->since > 0 && in.version < endWord_->since)) return std::nullopt;
    resbuf item{};
    if (!in.next(item, endWord_->code)) {
      whole = false;
      return std::nullopt;
    }
    EndWord word = *endWord_;
    if (word.dxfReports && word.check == EndCheck::Skip) word.check = EndCheck::Report;
    if (word.check == EndCheck::Skip) return std::nullopt;
    std::int64_t read = 0;
    if (!takePositional(filer, item, word.item, read)) {
      in.refuse(word.code);
      whole = false;
      return std::nullopt;
    }
    if (!wordMatches(word, static_cast<std::uint32_t>(read)) && word.check == EndCheck::Compare) return kNewerRecord;
    return std::nullopt;
  }

  Acad::ErrorStatus failedHead(Acad::ErrorStatus status) const {
    if (reportsHead_ && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(status);
    return status;
  }
  Acad::ErrorStatus failedBase(Acad::ErrorStatus status) const {
    if (reportsBase_ && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(status);
    return status;
  }

  Acad::ErrorStatus noSubclass(T& object, AcDbDxfFiler& filer) const {
    if (missingReset_) missingReset_(object);
    return missingSubclass_ ? *missingSubclass_ : filer.filerStatus();
  }

  bool endWordMatches(std::uint32_t word) const { return wordMatches(*endWord_, word); }

  Acad::ErrorStatus newerDxf() const { return newerDxf_.value_or(newer_); }

  void convert(T& object, int version) const {
    for (const auto& [below, fn] : conversions_) {
      if (version < below) fn(object, version);
    }
  }

  void versionRead(int stored) const {
    if (warnApp_ != nullptr && moduleHooks().versionRead != nullptr)
      moduleHooks().versionRead(stored, current_, warnApp_);
  }

  // The boundary: exceptions end the filer with `status` and the
  // critical-error message, once per record and filer.
  template <class Body>
  Acad::ErrorStatus guarded(int site, Acad::ErrorStatus status, Body&& body) const {
    try {
      // The record's own reports (Fields::reports) where its class states
      // them; the critical-error message stays the module's.
      const ReportsScope scope(this->reports_.get());
      // A field without a DXF group where the DXF form writes groups.
      this->refuseFieldsWithoutGroup(form_ == DxfForm::DwgRecord);
      return body();
    } catch (...) {
      if (!told_[site]) {
        told_[site] = true;
        if (moduleHooks().criticalError != nullptr) moduleHooks().criticalError();
      }
      return status;
    }
  }

  const wchar_t* subclassFor(const T& object) const { return subclassOf_ ? subclassOf_(object) : subclass_; }
  bool marked(const T& object) const { return !markerless_ && !(embedded_ && embedded_(object)); }

  const wchar_t* subclass_ = L"";
  std::function<const wchar_t*(const T&)> subclassOf_;
  bool markerless_ = false;
  std::function<bool(const T&)> embedded_;
  std::optional<PositionalRules> rules_;
  Item versionItem_ = Item::UInt16;
  int current_ = 0;
  Group versionGroup_{70, Item::Int16};
  VersionAt versionAt_ = VersionAt::AfterBase;
  bool readsNewer_ = false;
  bool warnFirst_ = false;
  std::optional<Acad::ErrorStatus> versionGroupRequired_;
  bool dxfNoVersion_ = false;
  std::optional<EndWord> dxfLead_;
  bool leadMayEnd_ = false;
  DxfForm form_ = DxfForm::Checked;
  bool lenient_ = false;
  const wchar_t* warnApp_ = nullptr;
  const wchar_t* expectedVersion_ = nullptr;
  const wchar_t* expectedGroup_ = nullptr;
  std::optional<EndWord> endWord_;
  std::optional<Acad::ErrorStatus> missingSubclass_;
  bool markerlessFile_ = false;
  bool reportsHead_ = false;
  bool reportsBase_ = false;
  std::function<void(T&)> missingReset_;
  Acad::ErrorStatus newer_ = kNewerRecord;
  std::optional<Acad::ErrorStatus> newerDxf_;  // the DXF reader's, when it differs
  Acad::ErrorStatus caughtRead_ = Acad::eNotApplicable;
  Acad::ErrorStatus caughtWrite_ = Acad::eNotApplicable;
  std::optional<Acad::ErrorStatus> caughtDwgRead_;
  Adesk::Int32 layoutOlder_ = 123456789;
  Adesk::Int32 layoutNewer_ = 123456788;
  int layoutCode_ = 90;
  std::int64_t oldestDwg_ = INT64_MIN;
  std::int64_t oldestDxf_ = INT64_MIN;
  // The older layouts, by the version each reads below (ascending).
  struct OlderLayout {
    int below = INT_MIN;
    std::function<Acad::ErrorStatus(T&, AcDbDwgFiler&, int)> dwg;
    std::function<Acad::ErrorStatus(T&, DxfRead&)> dxf;
  };
  std::vector<OlderLayout> layouts_;
  Record& addLayout(OlderLayout layout) {
    const auto at = std::find_if(layouts_.begin(), layouts_.end(),
                                 [&](const OlderLayout& l) { return l.below >= layout.below; });
    if (at != layouts_.end() && at->below == layout.below) {
      *at = std::move(layout);
    } else {
      layouts_.insert(at, std::move(layout));
    }
    return *this;
  }
  // The layout that holds records of `version` (none: the current one).
  const OlderLayout* layoutOf(int version) const {
    for (const OlderLayout& l : layouts_) {
      if (version < l.below) return &l;
    }
    return nullptr;
  }
  const std::function<Acad::ErrorStatus(T&, AcDbDwgFiler&, int)>* olderDwgOf(int version) const {
    const OlderLayout* l = layoutOf(version);
    return l != nullptr && l->dwg ? &l->dwg : nullptr;
  }
  std::vector<std::pair<int, std::function<void(T&, int)>>> conversions_;
  std::function<void(T&, std::int64_t)> keepVersion_;
  std::function<void(T&)> beforeRead_;
  std::function<void(T&, Acad::ErrorStatus)> afterRead_;
  std::function<std::vector<ListedField>(const T&)> listBase_;
  std::function<void(T&, std::vector<vlt::host::FieldReference>&)> referencesBase_;
  mutable std::array<bool, 4> told_{};
};

// The record of T, described by T::describe on first use.
template <class T>
const Record<T>& recordOf() {
  static const Record<T> record = [] {
    Record<T> r;
    T::describe(r);
    r.finish();
    return r;
  }();
  return record;
}

template <class T>
template <class P>
Record<T>& Record<T>::listsBase() {
  listBase_ = [](const T& object) { return recordOf<P>().list(static_cast<const P&>(object)); };
  return *this;
}

template <class T>
template <class P>
Record<T>& Record<T>::referencesBase() {
  referencesBase_ = [](T& object, std::vector<vlt::host::FieldReference>& out) {
    recordOf<P>().referencesOf(static_cast<P&>(object), out);
  };
  return *this;
}

// A class that describes its record.
template <class T>
concept Described = requires(Record<T>& r) { T::describe(r); };

}  // namespace vlt::kit
