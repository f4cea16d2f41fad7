#pragma once
// The form of a step of a class's own at its place among the fields (Step,
// or a step object with the directions it files).
#include "vltmodulekit/fields/core.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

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
  // Through item streams and key/value stores (plug-ins): false from itemIn
  // ends the read.
  std::function<void(const T&, ItemWriter&)> itemOut;
  std::function<bool(T&, ItemReader&, int version)> itemIn;
  std::function<void(const T&, KeyWriter&)> keyOut;
  std::function<void(T&, const KeyReader&)> keyIn;
};

// A step of a class's own as one object with the directions it files (and,
// optionally, its text in listings): dwgOut/dwgIn, dxfOut/dxfIn,
// itemOut/itemIn (item streams), keyOut/keyIn (key/value stores), as Step's
// members take them. Nothing is filed in a direction it lacks: a step object
// with the directions of one format only is filed in that format only.
namespace detail {
template <class S, class T>
concept DwgOutStep = requires(const S& s, const T& c, AcDbDwgFiler& f) { s.dwgOut(c, f); };
template <class S, class T>
concept DwgInStep = requires(const S& s, T& m, AcDbDwgFiler& f, int v) { s.dwgIn(m, f, v); };
template <class S, class T>
concept DxfOutStep = requires(const S& s, const T& c, AcDbDxfFiler& f) { s.dxfOut(c, f); };
template <class S, class T>
concept DxfInStep = requires(const S& s, T& m, AcDbDxfFiler& f, int v) {
  { s.dxfIn(m, f, v) } -> std::convertible_to<bool>;
};
template <class S, class T>
concept ItemOutStep = requires(const S& s, const T& c, ItemWriter& out) { s.itemOut(c, out); };
template <class S, class T>
concept ItemInStep = requires(const S& s, T& m, ItemReader& in, int v) {
  { s.itemIn(m, in, v) } -> std::convertible_to<bool>;
};
template <class S, class T>
concept KeyOutStep = requires(const S& s, const T& c, KeyWriter& out) { s.keyOut(c, out); };
template <class S, class T>
concept KeyInStep = requires(const S& s, T& m, const KeyReader& in) { s.keyIn(m, in); };
}  // namespace detail
template <class S, class T>
concept StepObject = detail::DwgOutStep<S, T> || detail::DwgInStep<S, T> || detail::DxfOutStep<S, T> ||
                     detail::DxfInStep<S, T> || detail::ItemOutStep<S, T> || detail::ItemInStep<S, T> ||
                     detail::KeyOutStep<S, T> || detail::KeyInStep<S, T>;

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class StepForms : public Base {
 public:
  using T = typename Base::Object;

  // A step of the class's own; from `since` on in the record; with
  // `dxfAfter`, DXF files it after the listed groups. The options after it
  // are every field's (heldWhen, olderSets, ...).
  FieldOptions<T, T> custom(const wchar_t* name, Step<T> step, int since = 0, bool dxfAfter = false) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.dxfAfter = dxfAfter;
    f.dwgOut = std::move(step.dwgOut);
    if (step.dwgIn) {
      f.dwgIn = [in = std::move(step.dwgIn)](T& o, DwgRead& r) {
        in(o, r.filer, r.version);
        return true;
      };
    }
    f.dxfOut = std::move(step.dxfOut);
    if (step.dxfIn) f.dxfIn = [in = std::move(step.dxfIn)](T& o, DxfRead& r) { return in(o, r.filer, r.version); };
    f.itemOut = std::move(step.itemOut);
    f.itemIn = std::move(step.itemIn);
    f.keyOut = std::move(step.keyOut);
    f.keyIn = std::move(step.keyIn);
    if (step.text) {
      f.listed = [text = std::move(step.text), n = std::wstring(name)](const T& o) {
        return std::vector<ListedField>{{n, text(o)}};
      };
    }
    fields_.push_back(std::move(f));
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }
  // The same for a step object (StepObject): the directions it has; its
  // `text(const T&)`, when it has one, is its listing. binaryOnly() and
  // dxfOnly() file a step of both formats in one of them at this place.
  template <class S>
    requires StepObject<S, T>
  FieldOptions<T, T> custom(const wchar_t* name, S step, int since = 0, bool dxfAfter = false) {
    auto s = std::make_shared<const S>(std::move(step));
    Step<T> parts;
    if constexpr (detail::DwgOutStep<S, T>) parts.dwgOut = [s](const T& o, AcDbDwgFiler& f) { s->dwgOut(o, f); };
    if constexpr (detail::DwgInStep<S, T>) parts.dwgIn = [s](T& o, AcDbDwgFiler& f, int v) { s->dwgIn(o, f, v); };
    if constexpr (detail::DxfOutStep<S, T>) parts.dxfOut = [s](const T& o, AcDbDxfFiler& f) { s->dxfOut(o, f); };
    if constexpr (detail::DxfInStep<S, T>) {
      parts.dxfIn = [s](T& o, AcDbDxfFiler& f, int v) { return static_cast<bool>(s->dxfIn(o, f, v)); };
    }
    if constexpr (detail::ItemOutStep<S, T>) parts.itemOut = [s](const T& o, ItemWriter& out) { s->itemOut(o, out); };
    if constexpr (detail::ItemInStep<S, T>) {
      parts.itemIn = [s](T& o, ItemReader& in, int v) { return static_cast<bool>(s->itemIn(o, in, v)); };
    }
    if constexpr (detail::KeyOutStep<S, T>) parts.keyOut = [s](const T& o, KeyWriter& out) { s->keyOut(o, out); };
    if constexpr (detail::KeyInStep<S, T>) parts.keyIn = [s](T& o, const KeyReader& in) { s->keyIn(o, in); };
    if constexpr (requires(const T& o) { { s->text(o) } -> std::convertible_to<std::wstring>; }) {
      parts.text = [s](const T& o) { return std::wstring(s->text(o)); };
    }
    custom(name, std::move(parts), since, dxfAfter);
    Field<T>& f = fields_.back();
    // A binary reader that answers false ends the read.
    if constexpr (requires(T& m, AcDbDwgFiler& filer) { { s->dwgIn(m, filer, 0) } -> std::same_as<bool>; }) {
      f.dwgIn = [s](T& o, DwgRead& r) { return s->dwgIn(o, r.filer, r.version); };
    }
    // Read by code: a step with a `code` takes its group through its
    // `dxfTake(T&, AcDbDxfFiler&, const resbuf& item, int version)` (false,
    // the filer failing, ends the read).
    if constexpr (requires(T& m, AcDbDxfFiler& filer, const resbuf& item) {
                    { s->code } -> std::convertible_to<int>;
                    { s->dxfTake(m, filer, item, 0) } -> std::convertible_to<bool>;
                  }) {
      f.code = s->code;
      f.dxfTake = [s](T& o, DxfRead& r, const resbuf& item) {
        return static_cast<bool>(s->dxfTake(o, r.filer, item, r.version));
      };
      // One with `repeats` true takes every group of its code (a list the
      // step collects), not only its own occurrence.
      if constexpr (requires { { s->repeats } -> std::convertible_to<bool>; }) f.repeats = s->repeats;
      // Its `clear(T&)` empties what it collects before a read by code, so
      // that an object read again in place does not add to its list.
      if constexpr (requires(T& m) { s->clear(m); }) f.clear = [s](T& o) { s->clear(o); };
    }
    // A step that holds references: its `references(T&, out, name)` gives
    // them to the audit (addReference).
    if constexpr (requires(T& m, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
                    s->references(m, out, n);
                  }) {
      f.references = [s](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
        s->references(o, out, n);
      };
    }
    // A step that lists several values: its `listed(const T&)`, one line each.
    if constexpr (requires(const T& o) { { s->listed(o) } -> std::convertible_to<std::vector<ListedField>>; }) {
      f.listed = [s](const T& o) { return std::vector<ListedField>(s->listed(o)); };
    }
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }

 protected:
  using Base::fields_;
};

}  // namespace vlt::kit
