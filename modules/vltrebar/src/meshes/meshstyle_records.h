#pragma once
// What the two mesh style readers share: the entries older records lack or
// hold otherwise, the drawing's tables their binary reads check names
// against, and the version gates of the record.
#include "vltmodulekit/entryarray.h"
#include "vltrebar/meshstyle.h"

class AcDbDatabase;
class AcDbLinetypeTable;
class AcDbObject;

namespace vlt::rebar::meshstyle {

inline constexpr int kOldestReadable = 22;
inline constexpr int kTiltAngleVersion = 26;
inline constexpr int kAdjSizeVersion = 31;
inline constexpr int kBlockVersion = 100;
inline constexpr int kDroppedWordBefore = 200;
inline constexpr int kArrangementsVersion = 300;
inline constexpr int kDroppedFlagFrom = 115;
inline constexpr int kDroppedFlagBefore = 600;
inline constexpr int kDisplayVersion = 700;
inline constexpr int kDirectionTextsVersion = 708;
inline constexpr int kText4DimVersion = 800;
inline constexpr int kMultiAtNumVersion = 801;
inline constexpr int kStirrupTextsVersion = 803;
inline constexpr int kWipeOutVersion = 900;

// What the binary reads of one record's line entries share: the drawing's
// linetype table (open for read while they read, or null: no check), the
// name a missing linetype is replaced by and the run of missing ones told.
struct LineReads {
  LineReads() = default;
  LineReads(const LineReads&) = delete;
  LineReads& operator=(const LineReads&) = delete;
  ~LineReads();
  AcDbLinetypeTable* linetypes = nullptr;
  CString replacement;
  CString lastMissing;
  int repeat = 0;
};

// The same for the text entries, whose reader is given the text style table
// opened anew for each entry (and closes it).
struct TextReads {
  AcDbDatabase* db = nullptr;
  CString replacement;
  CString lastMissing;
  int repeat = 0;
};

using LineEntries = vlt::kit::EntryArray<VLT_CMeshStyle, VLT_CStyleLine, VLT_CMSEnums::kLineCount, LineReads>;
using TextEntries = vlt::kit::EntryArray<VLT_CMeshStyle, VLT_CStyleText, VLT_CMSEnums::kTextCount, TextReads>;

// The 25 line entries: each entry's filers, the versions that hold them,
// what readers of older records build and the sizes they correct.
void describeLines(LineEntries& lines);
// The 35 text entries likewise.
void describeTexts(TextEntries& texts);

// After both: the end marker line of records before 711 takes the colour of
// the end marker text.
void convertAfterEntries(int v, VLT_CStyleLine* lines, const VLT_CStyleText* texts);

}  // namespace vlt::rebar::meshstyle
