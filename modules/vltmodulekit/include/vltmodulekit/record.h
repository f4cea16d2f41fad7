#pragma once
// A class's record, described once: its DXF subclass marker, its format
// version, its fields in record order and the steps of its own. From the one
// description come the four filers (through the boundary of filing.h), the
// listing by field name and the checks of audit.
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
// Binary record: version, fields (each from its version on; a reader of an
// older record sets the field's older value), end marker. DXF record: 100
// subclass marker, version group, the fields' groups in order (strict: a
// missing or other group fails), the groups DXF gained later (dxfAfter), the
// end marker group.
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"

#include "db/dbaudit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>


namespace vlt::kit {

// One listed field: its name and its value as text.
struct ListedField {
  std::wstring name;
  std::wstring value;
};

// Reads the next DXF group, which must have `code`; otherwise the group is
// pushed back, the filer's error set (eInvalidDxfCode, "nError: expected
// group code %d", for the version "nError: expected object version group
// code %d") and false returned.
bool expectGroup(AcDbDxfFiler& filer, resbuf& item, int code, bool isVersion = false);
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

// A step of a class's own at its place among the fields (a legacy form, a
// list, a DXF form that differs from the binary one). Each part may be empty:
// nothing is filed in that form. dxfIn answers false to end the read with
// the filer's status.
template <class T>
struct Step {
  std::function<void(const T&, AcDbDwgFiler&)> dwgOut;
  std::function<void(T&, AcDbDwgFiler&, int version)> dwgIn;
  std::function<void(const T&, AcDbDxfFiler&)> dxfOut;
  std::function<bool(T&, AcDbDxfFiler&, int version)> dxfIn;
  std::function<std::wstring(const T&)> text;
};

template <class T>
struct Field {
  std::wstring name;
  int since = 0;          // the version from which the record holds it
  bool dxfAfter = false;  // DXF holds it after the listed groups
  Step<T> step;
  std::function<void(T&)> older;                    // a reader of an older record sets this
  std::function<bool(const T&)> check;              // audit: false when the value is not sound
};

template <class T>
class Record;

// The options of the field just added.
template <class T, class M>
class FieldOptions {
 public:
  FieldOptions(Record<T>& record, std::size_t index, M T::*member) : record_(record), index_(index), member_(member) {}

  // Filed from `version` on; readers of older records set `olderValue`.
  FieldOptions& since(int version, M olderValue) {
    Field<T>& f = field();
    f.since = version;
    M T::*member = member_;
    f.older = [member, olderValue](T& object) { object.*member = olderValue; };
    return *this;
  }
  // Filed from `version` on; readers of older records keep the member.
  FieldOptions& since(int version) {
    Field<T>& f = field();
    f.since = version;
    f.older = nullptr;
    return *this;
  }
  // Records older than `version` hold the field in another binary form,
  // read by `read`.
  FieldOptions& olderDwg(int version, std::function<void(T&, AcDbDwgFiler&, int)> read) {
    Field<T>& f = field();
    auto current = std::move(f.step.dwgIn);
    f.step.dwgIn = [version, read = std::move(read), current](T& object, AcDbDwgFiler& filer, int stored) {
      if (stored < version) {
        read(object, filer, stored);
      } else {
        current(object, filer, stored);
      }
    };
    return *this;
  }
  // DXF writes the field after the listed groups of the record (a field its
  // DXF form did not hold at first).
  FieldOptions& dxfAfter() {
    field().dxfAfter = true;
    return *this;
  }
  // Audit: `sound` tells whether a value is sound.
  FieldOptions& check(std::function<bool(const M&)> sound) {
    M T::*member = member_;
    field().check = [member, sound = std::move(sound)](const T& object) { return sound(object.*member); };
    return *this;
  }

 private:
  Field<T>& field() { return record_.fields_[index_]; }
  Record<T>& record_;
  std::size_t index_;
  M T::*member_;
};

template <class T>
class Record {
 public:
  // The format version: its binary item, its current value and its DXF group.
  Record& version(Item item, int current, Group dxf = {70, Item::Int16}) {
    versionItem_ = item;
    current_ = current;
    versionGroup_ = dxf;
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
  // A word written after the fields (32-bit, binary and DXF) and read past
  // without comparing it.
  Record& endMarker(Adesk::UInt32 value, int dxfCode = 90) {
    endMarker_ = value;
    endCode_ = dxfCode;
    return *this;
  }
  // The status a DXF reader answers when the record has no subclass marker
  // of this class (by default the filer's).
  Record& missingSubclass(Acad::ErrorStatus status) {
    missingSubclass_ = status;
    return *this;
  }
  // The listing shows the described fields of the base class P first.
  template <class P>
  Record& listsBase();

  template <class M>
  FieldOptions<T, M> field(const wchar_t* name, M T::*member, Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.step.dwgOut = [member, item](const T& object, AcDbDwgFiler& filer) { writeDwg(filer, item, object.*member); };
    f.step.dwgIn = [member, item](T& object, AcDbDwgFiler& filer, int) { readDwg(filer, item, object.*member); };
    f.step.dxfOut = [member, dxf](const T& object, AcDbDxfFiler& filer) { writeDxf(filer, dxf, object.*member); };
    f.step.dxfIn = [member, code = dxf.code](T& object, AcDbDxfFiler& filer, int) {
      resbuf rb{};
      if (!expectGroup(filer, rb, code)) return false;
      if (!takeDxf(filer, rb, object.*member)) {
        refuseGroup(filer, code);
        return false;
      }
      return true;
    };
    f.step.text = [member](const T& object) { return listingTextOf(object.*member); };
    fields_.push_back(std::move(f));
    return FieldOptions<T, M>(*this, fields_.size() - 1, member);
  }
  // A step of the class's own; from `since` on in the record; with
  // `dxfAfter`, DXF files it after the listed groups.
  Record& custom(const wchar_t* name, Step<T> step, int since = 0, bool dxfAfter = false) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.dxfAfter = dxfAfter;
    f.step = std::move(step);
    fields_.push_back(std::move(f));
    return *this;
  }
  // Runs after every read that got past the version (binary and DXF), with
  // the filer's status.
  Record& afterRead(std::function<void(T&, Acad::ErrorStatus)> step) {
    afterRead_ = std::move(step);
    return *this;
  }

  int currentVersion() const { return current_; }
  const std::vector<Field<T>>& fields() const { return fields_; }

  // ------------------------------------------------------------------
  // The bodies of the four filers. `parent` files the base class's part.

  template <class Parent>
  Acad::ErrorStatus dwgOut(const T& object, AcDbDwgFiler& filer, Parent&& parent) const {
    return guarded(0, [&] {
      object.assertReadEnabled();
      const Acad::ErrorStatus es = parent();
      if (es != Acad::eOk) return es;
      writeDwg(filer, versionItem_, current_);
      for (const Field<T>& f : fields_) {
        if (f.step.dwgOut) watched(filer, [&] { f.step.dwgOut(object, filer); });
      }
      if (endMarker_) filer.writeUInt32(*endMarker_);
      return filer.filerStatus();
    });
  }

  template <class Parent>
  Acad::ErrorStatus dwgIn(T& object, AcDbDwgFiler& filer, Parent&& parent) const {
    return guarded(1, [&] {
      object.assertWriteEnabled();
      const Acad::ErrorStatus es = parent();
      if (es != Acad::eOk) return es;
      std::int64_t stored = 0;
      readDwg(filer, versionItem_, stored);
      if (stored > current_) return Acad::eMakeMeProxy;
      const int version = static_cast<int>(stored);
      versionRead(version);
      for (const Field<T>& f : fields_) {
        if (version < f.since) {
          if (f.older) f.older(object);
        } else if (f.step.dwgIn) {
          watched(filer, [&] { f.step.dwgIn(object, filer, version); });
        }
      }
      if (endMarker_) {
        Adesk::UInt32 marker = 0;
        filer.readUInt32(&marker);
      }
      if (afterRead_) afterRead_(object, filer.filerStatus());
      return filer.filerStatus();
    });
  }

  template <class Parent>
  Acad::ErrorStatus dxfOut(const T& object, AcDbDxfFiler& filer, Parent&& parent) const {
    return guarded(2, [&] {
      object.assertReadEnabled();
      const Acad::ErrorStatus es = parent();
      if (es != Acad::eOk) return es;
      filer.writeItem(AcDb::kDxfSubclass, subclass_);
      writeDxf(filer, versionGroup_, current_);
      for (bool after : {false, true}) {
        for (const Field<T>& f : fields_) {
          if (f.dxfAfter == after && f.step.dxfOut) f.step.dxfOut(object, filer);
        }
      }
      if (endMarker_) filer.writeUInt32(endCode_, *endMarker_);
      return filer.filerStatus();
    });
  }

  template <class Parent>
  Acad::ErrorStatus dxfIn(T& object, AcDbDxfFiler& filer, Parent&& parent) const {
    return guarded(3, [&] {
      object.assertWriteEnabled();
      const Acad::ErrorStatus es = parent();
      if (es != Acad::eOk) return es;
      if (!filer.atSubclassData(subclass_)) return missingSubclass_ ? *missingSubclass_ : filer.filerStatus();
      resbuf item{};
      if (!expectGroup(filer, item, versionGroup_.code, true)) return filer.filerStatus();
      std::int64_t stored = 0;
      if (!takeDxf(filer, item, stored)) {
        refuseGroup(filer, versionGroup_.code);
        return filer.filerStatus();
      }
      if (unsignedOf(stored, versionGroup_.item) > static_cast<std::uint64_t>(current_)) return Acad::eMakeMeProxy;
      const int version = static_cast<int>(stored);
      versionRead(version);
      for (bool after : {false, true}) {
        for (const Field<T>& f : fields_) {
          if (f.dxfAfter != after) continue;
          if (version < f.since) {
            if (f.older) f.older(object);
          } else if (f.step.dxfIn && !f.step.dxfIn(object, filer, version)) {
            return filer.filerStatus();
          }
        }
      }
      if (endMarker_) {
        resbuf marker{};
        filer.readResBuf(&marker);
      }
      if (afterRead_) afterRead_(object, filer.filerStatus());
      return filer.filerStatus();
    });
  }

  // The fields by name, the base class's first when it is described.
  std::vector<ListedField> list(const T& object) const {
    std::vector<ListedField> out;
    if (listBase_) out = listBase_(object);
    for (const Field<T>& f : fields_) {
      if (f.step.text) out.push_back({f.name, f.step.text(object)});
    }
    return out;
  }

  // The names of the fields whose check finds their value unsound.
  std::vector<std::wstring> failedChecks(const T& object) const {
    std::vector<std::wstring> out;
    for (const Field<T>& f : fields_) {
      if (f.check && !f.check(object)) out.push_back(f.name);
    }
    return out;
  }

 private:
  template <class, class>
  friend class FieldOptions;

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

  void versionRead(int stored) const {
    if (warnApp_ != nullptr && moduleHooks().versionRead != nullptr)
      moduleHooks().versionRead(stored, current_, warnApp_);
  }

  // Reports a filer call that left the filer failing.
  template <class Body>
  static void watched(AcDbDwgFiler& filer, Body&& body) {
    const bool wasOk = filer.filerStatus() == Acad::eOk;
    body();
    if (wasOk && filer.filerStatus() != Acad::eOk && moduleHooks().failedCall != nullptr)
      moduleHooks().failedCall(filer.filerStatus());
  }

  // The boundary: exceptions end the filer with kCaughtException and the
  // critical-error message, once per record and filer.
  template <class Body>
  Acad::ErrorStatus guarded(int site, Body&& body) const {
    try {
      return body();
    } catch (...) {
      if (!told_[site]) {
        told_[site] = true;
        if (moduleHooks().criticalError != nullptr) moduleHooks().criticalError();
      }
      return static_cast<Acad::ErrorStatus>(2);
    }
  }

  const wchar_t* subclass_ = L"";
  Item versionItem_ = Item::UInt16;
  int current_ = 0;
  Group versionGroup_{70, Item::Int16};
  const wchar_t* warnApp_ = nullptr;
  std::optional<Adesk::UInt32> endMarker_;
  int endCode_ = 90;
  std::optional<Acad::ErrorStatus> missingSubclass_;
  std::vector<Field<T>> fields_;
  std::function<void(T&, Acad::ErrorStatus)> afterRead_;
  std::function<std::vector<ListedField>(const T&)> listBase_;
  mutable std::array<bool, 4> told_{};
};

// The record of T, described by T::describe on first use.
template <class T>
const Record<T>& recordOf() {
  static const Record<T> record = [] {
    Record<T> r;
    T::describe(r);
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

// A class that describes its record.
template <class T>
concept Described = requires(Record<T>& r) { T::describe(r); };

}  // namespace vlt::kit

