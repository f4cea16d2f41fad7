#pragma once
// What a DXF reader may need to know of a file ahead of where it reads:
// whether the text is well formed, the highest handle (so that handles made
// up for records without one cannot meet a later record's), the table
// records' handles by name (for names in handle groups that name records
// further on). The reader gathers it from the records it reads and, only
// where it needs to know ahead, surveys the rest of the text.
#include "core/charcase.h"
#include "db/memorydxffiler.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::host {

struct DxfSurvey {
  struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return compareNoCase(a, b) < 0; }
  };
  bool failed = false;
  bool recoverable = false;  // failed where recover mode reads on
  std::wstring message;
  std::uint64_t highestHandle = 0;
  // table name (LAYER, STYLE, ..., BLOCK_RECORD) -> record name -> handle
  std::map<std::wstring, std::map<std::wstring, std::uint64_t, NoCase>> records;
  // The names of the BLOCKs in file order, and whether the file has a
  // BLOCK_RECORD table (R12 files have none: the blocks are known by name
  // only, and an INSERT may name a block that comes later).
  std::vector<std::wstring> blocks;
  bool blockRecordTable = false;
};

// Where a survey stands between two records: the section (by the name its
// SECTION gave) and the table it is in.
struct DxfSurveyPlace {
  std::wstring section, table;
};

// The survey of records as a reader reads them, one at a time.
class DxfSurveyRecords {
 public:
  void add(const std::vector<DxfItem>& items);
  DxfSurvey& survey() { return survey_; }
  const DxfSurveyPlace& place() const { return place_; }

 private:
  DxfSurvey survey_;
  DxfSurveyPlace place_;
  // Whether place_ is in the TABLES or the BLOCKS section, told when it
  // changes section.
  bool inTables_ = false, inBlocks_ = false;
  std::wstring name_;
};

// The groups a survey decodes the text of (the others are checked only).
bool surveyDecodes(int code);

// The survey: the quick pass, else (binary DXF, text it cannot tell is
// well formed) the full one.
DxfSurvey surveyDxf(std::string_view text, unsigned codePage, bool recover = false);

// How many times, in this process, a reader had the rest of its file
// surveyed because it had to know ahead (a plain file needs none).
std::size_t restSurveys();
void countRestSurvey();

// The quick pass over ASCII text: groups looked at where they stand, values
// checked as the reader checks them, only the kinds, names and handles the
// survey needs decoded. False (the survey then partly filled) for binary
// DXF and for text the reader may refuse. Text that starts between two
// records (at a 0 group) is surveyed from `place` on, into what `survey`
// holds already.
bool skimDxf(std::string_view text, unsigned codePage, DxfSurvey& survey);
bool skimDxf(std::string_view text, unsigned codePage, DxfSurvey& survey, const DxfSurveyPlace& place);
// The full pass: from the items of each record as the reader reads them,
// with the message where the text is malformed.
DxfSurvey readSurvey(std::string_view text, unsigned codePage, bool recover = false);

}  // namespace vlt::host
