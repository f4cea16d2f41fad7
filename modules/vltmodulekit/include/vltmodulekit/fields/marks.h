#pragma once
// The forms a record holds at a place without a member of its own: a
// part's version (written as the current one or as the object keeps it),
// a fixed word, a fixed text and an item older records held.
#include "vltmodulekit/fields/core.h"

#include <climits>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace vlt::kit {

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class MarkForms : public Base {
 public:
  using T = typename Base::Object;

  // A part's own format version, at its place among the part's fields:
  // written as `current`; a reader of a stored version above it fails the
  // filer with 301 and ends the read, otherwise gives the version notice
  // under `appName` (when set). The fields after it are filed from their
  // version on by the stored version (since), inside the part only. A
  // stored version below `oldest` is refused as a newer one is.
  Fields<T>& version(Item item, int current, Group dxf = {70, Item::Int16}, const wchar_t* appName = nullptr,
                  int oldest = INT_MIN) {
    Field<T> f;
    f.name = L"version";
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [item, current](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, current); };
    f.dwgIn = [item, current, appName, oldest](T&, DwgRead& in) {
      std::int64_t stored = 0;
      kit::readDwg(in.filer, item, stored);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      return partVersion(in.filer, stored, current, oldest, appName, in.version);
    };
    f.dxfOut = [dxf, current](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, current); };
    auto takeVersion = [dxf, current, appName, oldest](DxfRead& in, const resbuf& item) {
      std::int64_t stored = 0;
      if (!take(in, item, dxf.item, stored)) {
        in.refuse(dxf.code);
        return false;
      }
      return partVersion(in.filer, stored, current, oldest, appName, in.version);
    };
    takesGroup(f, dxf.code, takeVersion);
    fields_.push_back(std::move(f));
    return this->asFields();
  }

  // The version as the object holds it (a record whose objects keep the
  // version they were made or read at: the association graph's link
  // action, 2 or 3 with flags): written from `member`, and the fields after
  // it only from their version on; a reader keeps the stored version in
  // `member` as soon as it is read (a refused newer one too) and refuses one
  // above `current` as version() does.
  template <class M, class C = T>
    requires std::same_as<C, T>
  Fields<T>& versionOf(M C::*member, Item item, int current, Group dxf = {70, Item::Int16}) {
    version(item, current, dxf);
    Field<T>& f = fields_.back();
    f.writesVersion = [member](const T& o) { return static_cast<int>(o.*member); };
    f.dwgOut = [member, item](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, item, static_cast<int>(o.*member));
    };
    f.dwgIn = [member, item, current](T& o, DwgRead& in) {
      std::int64_t stored = 0;
      kit::readDwg(in.filer, item, stored);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      o.*member = static_cast<M>(stored);
      return partVersion(in.filer, stored, current, INT_MIN, nullptr, in.version);
    };
    f.dxfOut = [member, dxf](const T& o, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, static_cast<int>(o.*member)); };
    auto takeVersion = [member, dxf, current](T& o, DxfRead& in, const resbuf& item) {
      std::int64_t stored = 0;
      if (!take(in, item, dxf.item, stored)) {
        in.refuse(dxf.code);
        return false;
      }
      o.*member = static_cast<M>(stored);
      return partVersion(in.filer, stored, current, INT_MIN, nullptr, in.version);
    };
    f.dxfIn = [code = dxf.code, takeVersion](T& o, DxfRead& in) {
      resbuf item{};
      return in.next(item, code) && takeVersion(o, in, item);
    };
    f.dxfTake = takeVersion;
    return this->asFields();
  }

  // A fixed word at its place (a part's end marker): written as `word.value`,
  // read and treated by `word.check` (Compare: a mismatch fails the filer
  // with 301 and ends the read); DXF under word.code unless binaryOnly.
  Fields<T>& word(const wchar_t* name, EndWord word) {
    Field<T> f;
    f.name = name;
    f.since = word.since;
    f.code = word.binaryOnly ? -1 : word.code;
    f.bytes = kit::leastBytes(word.item);
    f.dwgOut = [word](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, word.item, word.value); };
    f.dwgIn = [word](T&, DwgRead& in) {
      std::int64_t read = 0;
      kit::readDwg(in.filer, word.item, read);
      if (in.filer.filerStatus() != Acad::eOk) return true;
      return wordRead(in.filer, word, read);
    };
    if (!word.binaryOnly) {
      f.dxfOut = [word](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, {word.code, word.item}, word.value); };
      auto takeWord = [word](DxfRead& in, const resbuf& item) {
        std::int64_t read = 0;
        if (!takePositional(in.filer, item, word.item, read)) {
          in.refuse(word.code);
          return false;
        }
        return wordRead(in.filer, word, read);
      };
      takesGroup(f, word.code, takeWord);
      // By position under the record's rules: the word as their reader
      // takes its item, or read past whatever its kind.
      f.dxfIn = [word, unruled = std::move(f.dxfIn)](T& o, DxfRead& in) {
        if (in.rules == nullptr) return unruled(o, in);
        PositionalDxfReader reader = ruledReader(in, word.code);
        if (word.check == EndCheck::Skip && in.rules->wordsOfAnyKind) return reader.skip();
        std::int64_t read = 0;
        return reader.value(word.item, read) && wordRead(in.filer, word, read);
      };
    }
    fields_.push_back(std::move(f));
    return this->asFields();
  }

  // An item records from version `since` up to `before` held and later
  // ones dropped (the field's since and before): read over in them
  // (binary: a number or a text of `item`; DXF: the next group of `dxf`, by
  // position or by kind any group, under the record's rules as their reader
  // skips one), never written nor listed.
  Fields<T>& dropped(const wchar_t* name, Item item, Group dxf, int before, int since = 0) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.before = before;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgIn = [item](T&, DwgRead& in) {
      if (item == Item::String) {
        std::wstring read;
        kit::readDwg(in.filer, item, read);
      } else {
        std::int64_t read = 0;
        kit::readDwg(in.filer, item, read);
      }
      return true;
    };
    f.dxfIn = [dxf](T&, DxfRead& in) {
      if (in.form == DxfForm::ByKind) {
        skipByKind(in.filer);
        return true;
      }
      if (in.rules != nullptr) return PositionalDxfReader(in.filer, *in.rules).skip();
      resbuf group{};
      return in.next(group, dxf.code);
    };
    fields_.push_back(std::move(f));
    return this->asFields();
  }

  // A fixed text at its place (a part's class id): written as `text`; a
  // reader of another text reports it through the module's hooks, fails
  // the filer with 301 and ends the read.
  Fields<T>& mark(const wchar_t* name, std::wstring text, Group dxf = {1, Item::String}) {
    return mark(name, std::move(text), Report{}, dxf);
  }
  // ... another text reported with the record's own texts.
  Fields<T>& mark(const wchar_t* name, std::wstring text, Report report, Group dxf = {1, Item::String}) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(Item::String);
    f.dwgOut = [text](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, Item::String, text); };
    f.dwgIn = [text, report](T&, DwgRead& in) {
      std::wstring read;
      kit::readDwg(in.filer, Item::String, read);
      if (in.filer.filerStatus() != Acad::eOk) return true;
      return markRead(in.filer, text, read, report);
    };
    f.dxfOut = [text, dxf](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, text); };
    auto takeMark = [text, dxf, report](DxfRead& in, const resbuf& item) {
      std::wstring read;
      if (!takeDxf(in.filer, item, read)) {
        in.refuse(dxf.code);
        return false;
      }
      return markRead(in.filer, text, read, report);
    };
    takesGroup(f, dxf.code, takeMark);
    fields_.push_back(std::move(f));
    return this->asFields();
  }

 protected:
  using Base::fields_;
  using Base::take;
  using Base::takesGroup;
  using Base::reportText;
  using Base::ruledReader;

  template <class Filer>
  static bool partVersion(Filer& filer, std::int64_t stored, int current, int oldest, const wchar_t* app,
                          int& version) {
    if (stored > current || stored < oldest) {
      if (stored > current && moduleHooks().newerVersion != nullptr) moduleHooks().newerVersion(stored, current);
      filer.setFilerStatus(kNewerRecord);
      return false;
    }
    version = static_cast<int>(stored);
    if (app != nullptr && moduleHooks().versionRead != nullptr) moduleHooks().versionRead(version, current, app);
    return true;
  }
  template <class Filer>
  static bool wordRead(Filer& filer, const EndWord& word, std::int64_t read) {
    if (wordMatches(word, static_cast<std::uint32_t>(read)) || word.check != EndCheck::Compare) return true;
    filer.setFilerStatus(kNewerRecord);
    return false;
  }
  template <class Filer>
  static bool markRead(Filer& filer, const std::wstring& text, const std::wstring& read, const Report& report) {
    if (read == text) return true;
    reportText(read, &text, report);
    filer.setFilerStatus(kNewerRecord);
    return false;
  }
};

}  // namespace vlt::kit
