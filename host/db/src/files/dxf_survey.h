#pragma once
// The first pass over a DXF file, before anything is read into a drawing:
// malformed text is refused, and what the second pass needs to know ahead
// is noted (the highest handle, so that handles made up for records
// without one cannot meet a later record's; the table records' handles
// by name, for names in handle groups that name records further on).
#include "core/charcase.h"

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

// The survey: the quick pass, else (binary DXF, text it cannot tell is
// well formed) the full one.
DxfSurvey surveyDxf(std::string_view text, unsigned codePage, bool recover = false);

// The quick pass over ASCII text: groups looked at where they stand, values
// checked as the reader checks them, only the kinds, names and handles the
// survey needs decoded. False (the survey then partly filled) for binary
// DXF and for text the reader may refuse.
bool skimDxf(std::string_view text, unsigned codePage, DxfSurvey& survey);
// The full pass: from the items of each record as the reader reads them,
// with the message where the text is malformed.
DxfSurvey readSurvey(std::string_view text, unsigned codePage, bool recover = false);

}  // namespace vlt::host
