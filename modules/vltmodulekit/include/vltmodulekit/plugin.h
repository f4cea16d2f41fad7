#pragma once
// A plug-in's record described once: its archive form (a version, the
// fields, an end word), its key/value form (a key per field) and its lines
// in element information, all from one description in a static member of
// the plug-in class
//
//   static void describe(vlt::kit::PluginRecord<Plugin_Marker>& r) {
//     using vlt::kit::Item;
//     r.version(kVersion).endWord(kMagic).appName(L"VeltDOC.ARX");
//     r.field(L"name", &Plugin_Marker::m_name, Item::String).key("marker/name");
//     r.field(L"size", &Plugin_Marker::m_size, Item::Double).since(2, 1.0);
//   }
//
// Archive form: the version (UInt32 unless given), the fields in order (a
// field from a later version is set as older records leave it; olderItems
// reads an older item form; dropped reads over a number older records
// hold), the end word. A stored version above the
// current one is reported (recordCheck "version <= kVersion"), the version
// notice given, and the record refused, or read as the current one where the
// class reads newer records. An end word other than the class's is reported
// ("magic == kMagic", "filing error") and fails the read, or, where the
// class says so (EndCheck::Report), is only reported; a class that reports
// in texts of its own gives them (reportsNewer, reportsOlder,
// reportsEndWord). A record whose class files its version before its base
// class's part files the base part between them (saveAroundBase,
// loadAroundBase; pluginfilers.h). The record's own reports
// (Fields::reports) give its checks.
//
// Key/value form: each field with a key stores its value under it; reading
// sets every keyed field (its empty value when the key is absent). Element
// information: one line "name: value" per listed field.
#include "vltmodulekit/fields.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/itemstream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// What a reader does with a record of a version above the current one.
enum class NewerRecord {
  Refused,  // the read fails after the report and the notice
  ReadOn,   // read as the current version after the report ("version mismatch") and the notice
};

template <class P>
class PluginRecord : public Fields<P> {
 public:
  PluginRecord& version(unsigned current, Item item = Item::UInt32) {
    current_ = static_cast<int>(current);
    versionItem_ = item;
    return *this;
  }
  // `check` Report: a differing end word is reported and the record still
  // counts as read (Skip: not compared).
  PluginRecord& endWord(unsigned word, Item item = Item::UInt32, EndCheck check = EndCheck::Compare) {
    endWord_ = word;
    endItem_ = item;
    endCheck_ = check;
    hasEndWord_ = true;
    return *this;
  }
  PluginRecord& newer(NewerRecord rule) {
    newer_ = rule;
    return *this;
  }
  // The application name the version notice is given under.
  PluginRecord& appName(const wchar_t* name) {
    appName_ = name;
    return *this;
  }
  // Called with each stored version as it is read (before it is checked).
  PluginRecord& afterVersion(std::function<void(P&, int)> step) {
    afterVersion_ = std::move(step);
    return *this;
  }

  // A record read as a version below `version`: `convert`, with that
  // version, once its end word was read whole and before it is compared
  // (a conversion whose reports come before the end word's, made whatever
  // the word; tests/pluginendstep_test.cpp).
  PluginRecord& olderBeforeEndCheck(int version, std::function<void(P&, int)> convert) {
    olderBeforeEndCheck_ = {version, std::move(convert)};
    return *this;
  }

  // Records below `version` hold no base part (loadAroundBase reads it from
  // `version` on; writers file it as ever) and end with `word`, a differing
  // one given to `report` (0: no older end word; tests/pluginolderbase_test.cpp).
  PluginRecord& baseSince(int version) {
    baseSince_ = version;
    return *this;
  }
  PluginRecord& olderEndWord(int before, unsigned word, std::function<void(unsigned found)> report) {
    olderEnd_ = {before, word, std::move(report)};
    return *this;
  }

  // Reports in the class's own texts (its assertion, value names, level),
  // each in place of the kit's check. A stored version above the current
  // one: `report` with the version found, then the notice and the newer
  // rule as ever; an empty `report` gives the notice alone.
  PluginRecord& reportsNewer(std::function<void(unsigned stored)> report) {
    newerReport_ = std::move(report);
    ownNewerReport_ = true;
    return *this;
  }
  // A stored version below the current one: `report` with the version
  // found, before the notice (the kit reports none).
  PluginRecord& reportsOlder(std::function<void(unsigned stored)> report) {
    olderReport_ = std::move(report);
    return *this;
  }
  // An end word other than the class's: `report` with the word found; the
  // end word's check (Compare, Report) rules the read as ever.
  PluginRecord& reportsEndWord(std::function<void(unsigned found)> report) {
    endWordReport_ = std::move(report);
    return *this;
  }

  // A number records from `since` up to `before` held and later ones
  // dropped: read over in them, never written nor listed.
  PluginRecord& dropped(const wchar_t* name, Item item, int before, int since = 0) {
    Field<P> f;
    f.name = name;
    f.since = since;
    f.before = before;
    f.itemIn = [item](P&, ItemReader& in, int) {
      std::int64_t read = 0;
      readItem(in, item, read);
      return in.status() == Acad::eOk;
    };
    this->fields_.push_back(std::move(f));
    return *this;
  }

  int current() const { return current_; }
  NewerRecord newerRule() const { return newer_; }

  // The archive form; `asVersion` (not 0) writes that version word instead
  // of the current one (tests of newer records).
  void save(const P& plugin, ItemWriter& out, int asVersion = 0) const {
    writeItem(out, versionItem_, asVersion != 0 ? asVersion : current_);
    saveFields(plugin, out);
  }
  // False when the record is refused, ended early, its end word differs or
  // the medium failed.
  bool load(P& plugin, ItemReader& in) const {
    int version = 0;
    return loadVersion(plugin, in, version) && loadFields(plugin, in, version);
  }
  // The same with the base part between the version and the fields (a
  // record whose class files its version before its base class's part):
  // `base()` files that part, false ending the filing.
  template <class Base>
  bool saveAroundBase(const P& plugin, ItemWriter& out, Base&& base) const {
    writeItem(out, versionItem_, current_);
    if (!base()) return false;
    saveFields(plugin, out);
    return true;
  }
  template <class Base>
  bool loadAroundBase(P& plugin, ItemReader& in, Base&& base) const {
    int version = 0;
    return loadVersion(plugin, in, version) && (version < baseSince_ || base()) && loadFields(plugin, in, version);
  }

  void saveKeys(const P& plugin, KeyWriter& out) const { this->writeKeys(plugin, out); }
  void loadKeys(P& plugin, const KeyReader& in) const { this->readKeys(plugin, in); }

  // The element information lines: "name: value" per listed field.
  std::vector<std::wstring> lines(const P& plugin) const {
    std::vector<std::wstring> out;
    for (ListedField& f : this->listFields(plugin)) out.push_back(f.name + L": " + f.value);
    return out;
  }

 private:
  // The fields and the end word.
  void saveFields(const P& plugin, ItemWriter& out) const {
    this->writeItems(plugin, out);
    if (hasEndWord_) writeItem(out, endItem_, endWord_);
  }
  // The version: false for a record refused or a medium that failed;
  // `version` the one the fields are read as.
  bool loadVersion(P& plugin, ItemReader& in, int& version) const {
    const ReportsScope scope(this->reports_.get());
    unsigned stored = 0;
    readItem(in, versionItem_, stored);
    if (in.status() != Acad::eOk) return false;
    version = static_cast<int>(stored);
    if (afterVersion_) afterVersion_(plugin, version);
    if (stored < static_cast<unsigned>(current_) && olderReport_) olderReport_(stored);
    if (stored > static_cast<unsigned>(current_)) {
      if (!ownNewerReport_) {
        check("version <= kVersion", newer_ == NewerRecord::ReadOn ? "version mismatch" : nullptr, stored, current_);
      } else if (newerReport_) {
        newerReport_(stored);
      }
    }
    if (moduleHooks().versionRead != nullptr) moduleHooks().versionRead(version, current_, appName_);
    if (stored > static_cast<unsigned>(current_) && newer_ == NewerRecord::Refused) return false;
    if (stored > static_cast<unsigned>(current_)) version = current_;
    return true;
  }
  bool loadFields(P& plugin, ItemReader& in, int version) const {
    const ReportsScope scope(this->reports_.get());
    if (!this->readItems(plugin, in, version)) return false;
    if (in.status() != Acad::eOk) return false;  // the medium failed: no end word to look at
    if (hasEndWord_) {
      unsigned word = 0;
      readItem(in, endItem_, word);
      const auto& [below, convert] = olderBeforeEndCheck_;
      if (convert && version < below && in.status() == Acad::eOk) convert(plugin, version);
      const bool olderEnd = version < olderEnd_.before;
      if (endCheck_ != EndCheck::Skip && word != (olderEnd ? olderEnd_.word : endWord_)) {
        if (olderEnd && olderEnd_.report) {
          olderEnd_.report(word);
        } else if (endWordReport_) {
          endWordReport_(word);
        } else {
          check("magic == kMagic", "filing error", word, endWord_);
        }
        if (endCheck_ == EndCheck::Compare) return false;
      }
    }
    return in.status() == Acad::eOk;
  }

  static void check(const char* condition, const char* note, std::int64_t found, std::int64_t expected) {
    if (moduleHooks().recordCheck != nullptr) moduleHooks().recordCheck(condition, note, found, expected);
  }

  int current_ = 1;
  Item versionItem_ = Item::UInt32;
  unsigned endWord_ = 0;
  Item endItem_ = Item::UInt32;
  bool hasEndWord_ = false;
  EndCheck endCheck_ = EndCheck::Compare;
  NewerRecord newer_ = NewerRecord::Refused;
  const wchar_t* appName_ = L"";
  std::function<void(P&, int)> afterVersion_;
  std::pair<int, std::function<void(P&, int)>> olderBeforeEndCheck_;
  std::function<void(unsigned)> newerReport_;
  bool ownNewerReport_ = false;
  std::function<void(unsigned)> olderReport_;
  std::function<void(unsigned)> endWordReport_;
  int baseSince_ = 0;
  struct OlderEnd {
    int before = 0;
    unsigned word = 0;
    std::function<void(unsigned)> report;
  } olderEnd_;
};

// A plug-in class described by its static describe(PluginRecord<P>&).
template <class P>
concept DescribedPlugin = requires(PluginRecord<P>& r) { P::describe(r); };

// The description of P, made on first use.
template <DescribedPlugin P>
const PluginRecord<P>& pluginRecordOf() {
  static const PluginRecord<P> record = [] {
    PluginRecord<P> r;
    P::describe(r);
    return r;
  }();
  return record;
}

}  // namespace vlt::kit
