#pragma once
// What the two mesh style readers share: the entries older records lack or
// hold otherwise, and the version gates of the record.
#include "vltrebar/meshstyle.h"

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

// Reads the 25 line entries of a record of version v, each through
// `read(entry)`, and builds the ones the record lacks.
template <class Read>
void readLines(int v, VLT_CStyleLine* lines, Read&& read);
// The same for the 35 text entries.
template <class Read>
void readTexts(int v, VLT_CStyleText* texts, Read&& read);
// After both: the end marker line of records before 711 takes the colour of
// the end marker text.
void convertAfterEntries(int v, VLT_CStyleLine* lines, const VLT_CStyleText* texts);

// Builds line entry i of a record of version v that lacks it; false when
// the record holds it.
bool buildMissingLine(int v, int i, VLT_CStyleLine* lines);
// Corrects line entry i read from a record of version v.
void correctReadLine(int v, int i, VLT_CStyleLine& line);
bool buildMissingText(int v, int i, VLT_CStyleText* texts);

template <class Read>
void readLines(int v, VLT_CStyleLine* lines, Read&& read) {
  for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) {
    if (buildMissingLine(v, i, lines)) continue;
    if (!read(lines[i])) return;
    correctReadLine(v, i, lines[i]);
  }
}

template <class Read>
void readTexts(int v, VLT_CStyleText* texts, Read&& read) {
  for (int i = 0; i < VLT_CMSEnums::kTextCount; ++i) {
    if (buildMissingText(v, i, texts)) continue;
    if (!read(texts[i])) return;
  }
}

}  // namespace vlt::rebar::meshstyle
