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
#include "vltmodulekit/record.h"

#include <cstdint>

namespace vlt::kit {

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
    if (stored > current_) return newer_;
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
    const Acad::ErrorStatus es = parent();
    if (es != Acad::eOk) return es;
    if (!filer.atSubclassData(subclass_)) return missingSet_ ? missing_ : filer.filerStatus();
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
  bool missingSet_ = false;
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

}  // namespace vlt::kit
