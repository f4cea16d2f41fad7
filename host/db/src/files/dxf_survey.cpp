/*
 * Builds a DxfSurvey from DXF text by one of two routes. skimDxf walks the raw groups through
 * Groups, checks values with wellFormed and sums up a record once the next 0 group or the end of
 * the text closes it. Where it returns false, surveyDxf turns to readSurvey, which feeds
 * DxfTextReader's items to DxfSurveyRecords::add. Both routes carry the current section and table
 * from record to record, so records must come in file order, and a rule changed in one route has
 * to be changed in the other.
 */
#include "files/dxf_survey.h"

#include "db/memorydxffiler.h"
#include "filers/dxfscan.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>

namespace vlt::host {

using namespace std::string_view_literals;

namespace {

// The groups of ASCII DXF text where they stand, comments passed over; one
// group can be put back.
class Groups {
 public:
  explicit Groups(std::string_view text) : lines_(text) {}

  // False at the end of the text, or where a group is malformed (bad()).
  [[gnu::always_inline]] bool next(int& code, std::string_view& value) {
    if (held_) {
      held_ = false;
      code = heldCode_;
      value = heldValue_;
      return true;
    }
    do {
      std::string_view codeLine;
      if (!lines_.next(codeLine)) return false;
      std::int64_t code64 = 0;
      // Text may end only in front of a code line. A code line that is no number, lies outside the
      // 16-bit range or has no value line after it sets bad_, which is how callers tell broken
      // text from finished text.
      if (!dxfscan::parseGroupCode(codeLine, code64) || code64 < -32768 || code64 > 32767 || !lines_.next(value)) {
        bad_ = true;
        return false;
      }
      code = static_cast<int>(code64);
    } while (code == 999);
    return true;
  }
  // Holds one group only: a second call before next() overwrites the first.
  void putBack(int code, std::string_view value) {
    held_ = true;
    heldCode_ = code;
    heldValue_ = value;
  }
  bool bad() const { return bad_; }

 private:
  dxfscan::LineSplitter lines_;
  bool held_ = false;
  bool bad_ = false;
  int heldCode_ = 0;
  std::string_view heldValue_;
};

// Whether a group's value is what its code holds, as the reader checks it;
// a point's x group takes its y and z groups.
bool wellFormed(Groups& groups, int code, std::string_view value) {
  switch (dxfscan::groupKind(code)) {
    case ResbufValue::Real:
      return dxfscan::isReal(value);
    case ResbufValue::Point2d:
    case ResbufValue::Point3d: {
      if (!dxfscan::isReal(value)) return false;
      int next = 0;
      std::string_view coordinate;
      // y has to follow x at once, with a code ten higher: after 10 comes 20, and the optional z
      // is 30.
      if (!groups.next(next, coordinate) || next != code + 10 || !dxfscan::isReal(coordinate)) return false;
      if (!groups.next(next, coordinate)) return !groups.bad();
      if (next == code + 20) return dxfscan::isReal(coordinate);
      // The group read in search of z belongs to what follows, perhaps the next record's 0 group,
      // and the caller's loop would miss it if it were not put back.
      groups.putBack(next, coordinate);
      return true;
    }
    case ResbufValue::Int16:
    case ResbufValue::Int32:
    case ResbufValue::Int64:
      return dxfscan::isInteger(value);
    case ResbufValue::Name:
      return dxfscan::isHandleOrName(value);
    case ResbufValue::Binary:
      return dxfscan::isBinary(value);
    default:
      return true;
  }
}

enum class Kind { kOther, kSection, kBlock, kTable, kEndTable };

Kind kindOf(std::string_view bytes, unsigned codePage, std::wstring& decoded) {
  static constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"SECTION", Kind::kSection}, {"BLOCK", Kind::kBlock}, {"TABLE", Kind::kTable}, {"ENDTAB", Kind::kEndTable}};
  // Text that isn't plain may spell a keyword only once decoded, so it is decoded before the
  // comparison.
  if (!dxfscan::isPlainText(bytes)) {
    dxfscan::decodeText(bytes, codePage, decoded);
    for (const auto& [name, kind] : kKinds)
      if (decoded.size() == name.size() && std::equal(name.begin(), name.end(), decoded.begin())) return kind;
    return Kind::kOther;
  }
  for (const auto& [name, kind] : kKinds)
    if (bytes == name) return kind;
  return Kind::kOther;
}

// A handle's text as a number, as wcstoull reads it (at once for the one
// to sixteen hexadecimal digits handles are written in).
std::uint64_t handleValue(const std::wstring& text) {
  // Sixteen hexadecimal digits fill 64 bits exactly, so the loop cannot overflow. "1F" gives 1,
  // then 1 * 16 + 15 = 31. A character that is no digit clears hex, and the value built so far is
  // dropped in favour of wcstoull.
  if (!text.empty() && text.size() <= 16) {
    std::uint64_t value = 0;
    bool hex = true;
    for (const wchar_t c : text) {
      // The test against 128 comes before the cast, since narrowing could turn a wide character
      // such as 0x0141 into the digit A.
      const int d = c < 128 ? dxfscan::hexDigit(static_cast<char>(c)) : -1;
      hex = hex && d >= 0;
      value = value * 16 + static_cast<std::uint64_t>(d & 15);
    }
    if (hex) return value;
  }
  return std::wcstoull(text.c_str(), nullptr, 16);
}

// A handle group's text as a number, as wcstoull reads it.
std::uint64_t handleValue(std::string_view bytes, unsigned codePage, std::wstring& decoded) {
  if (!bytes.empty() && bytes.size() <= 16) {
    std::uint64_t value = 0;
    bool hex = true;
    for (const char c : bytes) {
      const int d = dxfscan::hexDigit(c);
      hex = hex && d >= 0;
      value = value * 16 + static_cast<std::uint64_t>(d & 15);
    }
    if (hex) return value;
  }
  dxfscan::decodeText(bytes, codePage, decoded);
  return std::wcstoull(decoded.c_str(), nullptr, 16);
}

}  // namespace

// No items are made: a malformed group, or groups before the first record,
// leave it to the full pass to tell why.
bool skimDxf(std::string_view text, unsigned codePage, DxfSurvey& survey) {
  return skimDxf(text, codePage, survey, {});
}

bool skimDxf(std::string_view text, unsigned codePage, DxfSurvey& survey, const DxfSurveyPlace& place) {
  if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
  if (text.substr(0, DxfTextReader::kBinaryDxfSentinel.size()) == DxfTextReader::kBinaryDxfSentinel) return false;
  enum class Section { kOther, kBlocks, kTables };
  Section section = place.section == L"BLOCKS"sv ? Section::kBlocks
                    : place.section == L"TABLES"sv ? Section::kTables
                                                 : Section::kOther;
  std::wstring table = section == Section::kTables ? place.table : std::wstring(), decoded;
  // The record being read: its kind, the second group's text when it is
  // a 2 (a section's name), its first name, and its first handle other than zero.
  bool inRecord = false;
  Kind kind = Kind::kOther;
  std::size_t index = 0;
  bool needsName = false;
  std::wstring second, name;
  std::uint64_t handle = 0;
  // Runs when the record is complete, because its name and handle may come in either order. ENDSEC
  // has no kind of its own, so a section holds until the next SECTION.
  const auto finish = [&] {
    if (kind == Kind::kSection) {
      section = second == L"BLOCKS"sv ? Section::kBlocks : second == L"TABLES"sv ? Section::kTables : Section::kOther;
      table.clear();
    }
    survey.highestHandle = std::max(survey.highestHandle, handle);
    if (section == Section::kBlocks && kind == Kind::kBlock && !name.empty()) survey.blocks.push_back(name);
    if (section != Section::kTables) return;
    if (kind == Kind::kTable) {
      table = name;
      survey.blockRecordTable = survey.blockRecordTable || name == L"BLOCK_RECORD"sv;
    } else if (kind == Kind::kEndTable) {
      table.clear();
    } else if (!table.empty() && !name.empty() && handle != 0) {
      // emplace keeps the first handle for a name; names that differ only in case count as one, as
      // the inner map compares with NoCase.
      survey.records[table].emplace(name, handle);
    }
  };
  Groups groups(text);
  int code = 0;
  std::string_view value;
  while (groups.next(code, value)) {
    if (code == 0) {
      if (inRecord) finish();
      inRecord = true;
      kind = kindOf(dxfscan::trim(value), codePage, decoded);
      index = 0;
      second.clear();
      name.clear();
      handle = 0;
      // section is up to date here because finish() has already run for the record before. Names
      // that finish() would not use are left undecoded.
      needsName = kind == Kind::kSection || section == Section::kTables || (section == Section::kBlocks && kind == Kind::kBlock);
      continue;
    }
    if (!inRecord) return false;
    // A point counts as one group, since wellFormed takes its y and z groups along.
    ++index;
    if (!wellFormed(groups, code, value)) return false;
    if (code == 5 || code == 105) {
      // A zero handle doesn't settle the matter: with 5/0 followed by 5/2A, the record's handle is
      // 2A.
      if (handle == 0) handle = handleValue(value, codePage, decoded);
    } else if (code == 2 && needsName) {
      // Only a 2 group right behind the SECTION names the section; a later one leaves second
      // empty, and the section becomes kOther.
      if (index == 1 && kind == Kind::kSection) dxfscan::decodeText(value, codePage, second);
      if (name.empty()) dxfscan::decodeText(value, codePage, name);
    }
  }
  // The loop ends the same way for finished and for malformed text. On failure the records already
  // finished stay in survey.
  if (groups.bad()) return false;
  if (inRecord) finish();
  return true;
}

namespace {
std::atomic<std::size_t> restSurveyCount{0};
}  // namespace

std::size_t restSurveys() { return restSurveyCount.load(); }
void countRestSurvey() { ++restSurveyCount; }

// These are the groups whose text DxfSurveyRecords::add looks at; a code that add starts to use
// has to be let through here too.
bool surveyDecodes(int code) { return code == 0 || code == 2 || code == 5 || code == 105; }

void DxfSurveyRecords::add(const std::vector<DxfItem>& items) {
  if (items.empty() || items[0].kind != DxfValue::kText) return;
  const std::wstring& kind = items[0].text;
  if (kind == L"SECTION"sv) {
    place_.section = items.size() > 1 && items[1].code == 2 ? items[1].text : L"";
    place_.table.clear();
    inTables_ = place_.section == L"TABLES"sv;
    inBlocks_ = place_.section == L"BLOCKS"sv;
  }
  // Read after a SECTION has updated the flags, so that record is already judged by its new
  // section.
  const bool tables = inTables_;
  const bool named = tables || (inBlocks_ && kind == L"BLOCK"sv);
  std::uint64_t handle = 0;
  name_.clear();
  for (const DxfItem& item : items) {
    if ((item.code == 5 || item.code == 105) && item.kind == DxfValue::kText && handle == 0) {
      handle = handleValue(item.text);
      // A record of no name (an entity, an object) is done at its handle.
      if (handle != 0 && !named) break;
    }
    if (named && item.code == 2 && item.kind == DxfValue::kText && name_.empty()) name_ = item.text;
  }
  if (handle > survey_.highestHandle) survey_.highestHandle = handle;
  if (!tables) {
    if (named && !name_.empty()) survey_.blocks.push_back(name_);
    return;
  }
  if (kind == L"TABLE"sv) {
    place_.table = name_;
    survey_.blockRecordTable = survey_.blockRecordTable || name_ == L"BLOCK_RECORD"sv;
  } else if (kind == L"ENDTAB"sv) {
    place_.table.clear();
  } else if (!place_.table.empty() && !name_.empty() && handle != 0) {
    survey_.records[place_.table].emplace(name_, handle);
  }
}

DxfSurvey readSurvey(std::string_view text, unsigned codePage, bool recover) {
  DxfSurveyRecords records;
  DxfTextReader reader(text);
  reader.setCodePage(codePage);
  reader.setRecover(recover);
  // The pass looks at record kinds, names and handles only.
  reader.setTextFilter(surveyDecodes);
  std::vector<DxfItem> items;
  while (reader.nextRecord(items)) records.add(items);
  // A failed pass keeps the records gathered before the fault. The reference is into the local
  // records, so the survey is moved out on return.
  DxfSurvey& survey = records.survey();
  if (reader.failed()) {
    survey.failed = true;
    survey.recoverable = reader.recoverable();
    survey.message = reader.message();
  }
  return std::move(survey);
}

DxfSurvey surveyDxf(std::string_view text, unsigned codePage, bool recover) {
  DxfSurvey survey;
  // A failed skim may have filled survey in part, so it isn't passed on: readSurvey begins with an
  // empty one.
  if (skimDxf(text, codePage, survey)) return survey;
  return readSurvey(text, codePage, recover);
}

}  // namespace vlt::host
