#pragma once
// What the binary and the DXF record of the bar-mark style share: the
// marker, the places of the line and text entries in older records and the
// conversions of older entries.
#include "core/adesk.h"
#include "vltrebar/enums.h"
#include "vltrebar/styleentries.h"

namespace vlt::rebar::style {

// The marker after the version (binary) and at the end, 0x92F68FF4.
inline constexpr Adesk::Int32 kMarker = static_cast<Adesk::Int32>(0x92F68FF4u);

// What a record of an older version holds at an entry's place.
enum class Step { kRead, kKeep, kDerive, kDrop };

// Line i of a record of version v: stored, not stored (kept), or derived
// as the dashed counterpart of line i - 1.
Step lineStep(int v, int i);
// Records below 400 hold the old S2 line after line 14.
inline bool readsOldS2Line(int v, int i) { return v < 400 && i == 14; }
// Line i becomes line i - 1 with the dashed linetype of the module's texts.
void deriveDashedLine(VLT_CStyleLine* lines, int i);
// A line 23 without a width gets the width 0.
void clearNoWidthOfLine23(VLT_CStyleLine* lines);

// The places of the text entries in a record of version v: records below
// 1200 lack the last two texts, records below 900 hold four entries that are
// read over and lack others.
class TextWalk {
 public:
  explicit TextWalk(int v) : m_v(v), m_missing(v < 1200 ? 2 : 0) {}
  bool more() const { return m_place < VLT_CRcEnums::kTextCount - m_missing + m_dropped; }
  Step step() const;
  // The text entry at the current place.
  int text() const { return m_place - m_dropped; }
  void next();

 private:
  int m_v;
  int m_missing;
  int m_place = 0;
  int m_dropped = 0;
};

// Walks the line entries of a record of version v: `read(entry)` reads a
// stored entry (and the old S2 line stored after line 14), derived entries
// become dashed copies; a read answering false ends the walk.
template <class Read>
void readLines(int v, VLT_CStyleLine* lines, VLT_CStyleLine& oldS2Line, Read&& read) {
  const int count = VLT_CRcEnums::kLineCount - (v < 1200 ? 1 : 0);
  for (int i = 0; i < count; ++i) {
    switch (lineStep(v, i)) {
      case Step::kKeep:
        break;
      case Step::kDerive:
        deriveDashedLine(lines, i);
        break;
      default:
        if (!read(lines[i])) return;
        break;
    }
    if (readsOldS2Line(v, i) && !read(oldS2Line)) return;
  }
}

// Walks the text entries of a record of version v; an entry read over goes
// into a scratch entry.
template <class Read>
void readTexts(int v, VLT_CStyleText* texts, Read&& read) {
  for (TextWalk walk(v); walk.more(); walk.next()) {
    switch (walk.step()) {
      case Step::kKeep:
        break;
      case Step::kDrop: {
        VLT_CStyleText scratch;
        if (!read(scratch)) return;
        break;
      }
      default:
        if (!read(texts[walk.text()])) return;
        break;
    }
  }
}

// Line 10 of records below 711 takes text 15's colour; in records below 900
// text 25 becomes a copy of text 15 and text 4 one of text 24.
void convertOldEntries(int v, VLT_CStyleLine* lines, VLT_CStyleText* texts);
// The smallest diameter of records below 1100: 4 % of the stored value,
// rounded to one decimal, at least 0.6.
double convertedMinDiameter(double stored);

}  // namespace vlt::rebar::style
