#pragma once
// vlt::kit::CalledPart<V>: a part of a binary record filed call by call, each
// call judged by the status it answers (not by the filer's, which a filer may
// leave at eOk after a call it refused), every failing call reported in its
// own text: the call as the class's source states it, at the place the part
// describes it. The writer writes every item and answers the first failing
// status; the reader reads on past failures (a failed item keeps the zero
// value the filer gives) and answers eOk, or 301 right after a newer version
// (the rest of the part unread: it has no length to skip by). The version
// notice goes through the module's hooks; an end word that differs is
// reported in the class's own text and the part taken all the same. A head
// read call by call ends at its first failing call instead (stopsAtFailure).
//
//   static const auto header = vlt::kit::CalledPart<Header>{}
//       .reportsCalls(&reportCall)                       // es, call text, where
//       .version(Item::UInt32, 1, appName, "filer.writeUInt32(kVersion)", "filer.readUInt32(&version)")
//       .field(&Header::id, Item::SoftPointer, "filer.writeSoftPointerId(id)", "filer.readSoftPointerId(&id)")
//       .endWord(kMagic, "filer.writeUInt32(kMagic)", "filer.readUInt32(&magic)", &reportMagic);
//   header.write(values, filer);  header.read(values, filer);
#include "vltmodulekit/fields/field.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"
#include "vltmodulekit/sourcelocation.h"

#include "core/acad_status.h"
#include "core/acstring.h"
#include "db/dbid.h"
#include "db/dwgfiler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

namespace called {

// One binary item of `item` written; the call's own status.
template <class M>
Acad::ErrorStatus write(AcDbDwgFiler& filer, Item item, const M& value) {
  if constexpr (std::is_same_v<M, std::wstring>) {
    return filer.writeString(AcString(value.c_str()));
  } else if constexpr (detail::kIsId<M>) {
    switch (item) {
      case Item::SoftPointer: return filer.writeSoftPointerId(value);
      case Item::HardPointer: return filer.writeHardPointerId(value);
      case Item::SoftOwnership: return filer.writeSoftOwnershipId(value);
      default: return filer.writeHardOwnershipId(value);
    }
  } else {
    static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "a called part files integers, texts and ids");
    const std::int64_t n = detail::integerOf(value);
    switch (item) {
      case Item::Bool: return filer.writeBool(n != 0);
      case Item::Int16: return filer.writeInt16(static_cast<Adesk::Int16>(n));
      case Item::UInt16: return filer.writeUInt16(static_cast<Adesk::UInt16>(n));
      case Item::Int32: return filer.writeInt32(static_cast<Adesk::Int32>(n));
      case Item::UInt32: return filer.writeUInt32(static_cast<Adesk::UInt32>(n));
      default: return Acad::eInvalidInput;
    }
  }
}

// One binary item of `item` read into `member` (what the filer gives, also
// when it fails); the call's own status.
template <class M>
Acad::ErrorStatus read(AcDbDwgFiler& filer, Item item, M& member) {
  if constexpr (std::is_same_v<M, std::wstring>) {
    AcString text;
    const Acad::ErrorStatus es = filer.readString(text);
    member = text.wstring();
    return es;
  } else if constexpr (detail::kIsId<M>) {
    Acad::ErrorStatus es = Acad::eInvalidInput;
    switch (item) {
      case Item::SoftPointer: { AcDbSoftPointerId id; es = filer.readSoftPointerId(&id); member = id; break; }
      case Item::HardPointer: { AcDbHardPointerId id; es = filer.readHardPointerId(&id); member = id; break; }
      case Item::SoftOwnership: { AcDbSoftOwnershipId id; es = filer.readSoftOwnershipId(&id); member = id; break; }
      default: { AcDbHardOwnershipId id; es = filer.readHardOwnershipId(&id); member = id; break; }
    }
    return es;
  } else {
    static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "a called part files integers, texts and ids");
    Acad::ErrorStatus es = Acad::eInvalidInput;
    switch (item) {
      case Item::Bool: { bool v = false; es = filer.readBool(&v); detail::setNumber(member, v ? 1 : 0); break; }
      case Item::Int16: { Adesk::Int16 v = 0; es = filer.readInt16(&v); detail::setNumber(member, v); break; }
      case Item::UInt16: { Adesk::UInt16 v = 0; es = filer.readUInt16(&v); detail::setNumber(member, v); break; }
      case Item::Int32: { Adesk::Int32 v = 0; es = filer.readInt32(&v); detail::setNumber(member, v); break; }
      case Item::UInt32: { Adesk::UInt32 v = 0; es = filer.readUInt32(&v); detail::setNumber(member, v); break; }
      default: break;
    }
    return es;
  }
}

}  // namespace called

template <class V>
class CalledPart {
 public:
  // A failing call: its status, its text, where the part describes it.
  using CallReport = void (*)(Acad::ErrorStatus status, const char* call, SourceLocation where);
  // An end word other than the part's: the word found.
  using EndWordReport = void (*)(std::uint32_t found);

  // Failing calls are reported through `report` (none: silently).
  CalledPart& reportsCalls(CallReport report) {
    report_ = report;
    return *this;
  }
  // Both filers end at the first failing call, answering its status (a
  // record head read call by call, the record's reader stopping there).
  CalledPart& stopsAtFailure() {
    stops_ = true;
    return *this;
  }
  // The stored version compared as an unsigned word: a negative one is
  // newer too.
  CalledPart& unsignedVersion() {
    unsigned_ = true;
    return *this;
  }
  // The part's version first: `current` written; a stored one above it
  // refuses the part (301, nothing more read). The version notice names
  // `appName`.
  CalledPart& version(Item item, int current, const wchar_t* appName, const char* written, const char* read,
                      SourceLocation where = SourceLocation::current()) {
    current_ = current;
    appName_ = appName;
    Call c{Role::Version, item, {}, {}, written, read, where};
    calls_.push_back(std::move(c));
    return *this;
  }
  // A value of the part.
  template <class M>
  CalledPart& field(M V::*member, Item item, const char* written, const char* read,
                    SourceLocation where = SourceLocation::current()) {
    Call c{Role::Field, item,
           [member, item](const V& v, AcDbDwgFiler& f) { return called::write(f, item, v.*member); },
           [member, item](V& v, AcDbDwgFiler& f) { return called::read(f, item, v.*member); }, written, read, where};
    calls_.push_back(std::move(c));
    return *this;
  }
  // The end word (UInt32) last: one that differs goes to `report`, after the
  // read's own report.
  CalledPart& endWord(std::uint32_t word, const char* written, const char* read, EndWordReport report,
                      SourceLocation where = SourceLocation::current()) {
    endWord_ = word;
    endReport_ = report;
    Call c{Role::EndWord, Item::UInt32, {}, {}, written, read, where};
    calls_.push_back(std::move(c));
    return *this;
  }

  // Writes every call (up to the first failure, stopsAtFailure); the first
  // failing status, else eOk.
  Acad::ErrorStatus write(const V& values, AcDbDwgFiler& filer) const {
    Acad::ErrorStatus first = Acad::eOk;
    for (const Call& c : calls_) {
      Acad::ErrorStatus es = Acad::eOk;
      switch (c.role) {
        case Role::Version: es = called::write(filer, c.item, current_); break;
        case Role::EndWord: es = filer.writeUInt32(endWord_); break;
        case Role::Field: es = c.out(values, filer); break;
      }
      if (es == Acad::eOk) continue;
      reportCall(es, c.written, c.where);
      if (stops_) return es;
      if (first == Acad::eOk) first = es;
    }
    return first;
  }
  // Reads every call into `values`; eOk, or 301 after a newer version (or
  // the first failing status, stopsAtFailure). `stored` gets the version
  // read (also a refused one).
  Acad::ErrorStatus read(V& values, AcDbDwgFiler& filer, std::int64_t* stored = nullptr) const {
    for (const Call& c : calls_) {
      std::int64_t word = 0;
      Acad::ErrorStatus es = Acad::eOk;
      switch (c.role) {
        case Role::Version: es = called::read(filer, c.item, word); break;
        case Role::EndWord: es = called::read(filer, Item::UInt32, word); break;
        case Role::Field: es = c.in(values, filer); break;
      }
      if (es != Acad::eOk) {
        reportCall(es, c.read, c.where);
        if (stops_) return es;
      }
      if (c.role == Role::Version) {
        if (unsigned_) word = static_cast<std::uint32_t>(word);
        if (stored != nullptr) *stored = word;
        if (word > current_) return kNewerRecord;
        if (moduleHooks().versionRead != nullptr) moduleHooks().versionRead(static_cast<int>(word), current_, appName_);
      }
      if (c.role == Role::EndWord && static_cast<std::uint32_t>(word) != endWord_ && endReport_ != nullptr)
        endReport_(static_cast<std::uint32_t>(word));
    }
    return Acad::eOk;
  }

 private:
  enum class Role : std::uint8_t { Version, Field, EndWord };
  struct Call {
    Role role;
    Item item;
    std::function<Acad::ErrorStatus(const V&, AcDbDwgFiler&)> out;  // a field's
    std::function<Acad::ErrorStatus(V&, AcDbDwgFiler&)> in;
    const char* written;
    const char* read;
    SourceLocation where;
  };
  void reportCall(Acad::ErrorStatus es, const char* call, SourceLocation where) const {
    if (report_ != nullptr) report_(es, call, where);
  }

  std::vector<Call> calls_;
  CallReport report_ = nullptr;
  int current_ = 0;
  const wchar_t* appName_ = L"";
  std::uint32_t endWord_ = 0;
  EndWordReport endReport_ = nullptr;
  bool stops_ = false;
  bool unsigned_ = false;
};

}  // namespace vlt::kit
