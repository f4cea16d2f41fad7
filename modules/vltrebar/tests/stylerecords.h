/*
 * Builds a style record as a plain list of items, which a test then writes to a binary or a DXF
 * filer and reads back. The version in OldStyle decides which lines, texts and single values are
 * appended, and the helpers for lines and texts gate their own last item on it too. The order of
 * the calls is the record format itself, so an item moved or left out shifts all that follows it.
 */
#pragma once
// Bar-mark style records of older versions, item for item as those versions
// wrote them (binary or DXF form), after the host's base part.
#include "recorditems.h"
#include "vltrebar/rcstyle.h"

#include <string>
#include <vector>

namespace vlt::rebar::testing {

struct OldStyle {
  int version = 1200;
  bool dxf = false;
  int always = 0;
  double minDiameter = 15.0;
  double radiusOldS2 = 2.0;
  int arrangements = 5;
  // The stored block (a default block unless set).
  std::vector<std::uint8_t> block = bytesOf(VLT_CRcStyle::ExtBlock{});
};

// Line i of the record holds colour i + 10; text i the height i + 0.5.
inline void oldLine(RecordItems& r, int v, int colour, const wchar_t* linetype = L"ByLayer") {
  r.text(linetype).int16(colour).real(0.25);
  if (v >= 200) r.int16(13);
}

inline void oldText(RecordItems& r, int v, double height) {
  r.text(L"").real(height).int16(3).real(-1.0);
  if (v >= 401) r.int16(18);
}

// Values that depend on the position (colour, height, vector) let a test tell which stored entry
// ended up in which member.
inline RecordItems oldStyleRecord(const OldStyle& p) {
  const int v = p.version;
  RecordItems r;
  r.sub([](AcDbDwgFiler* f) { VLT_CRcStyle().AcDbObject::dwgOutFields(f); },
        [](AcDbDxfFiler* f) { VLT_CRcStyle().AcDbObject::dxfOutFields(f); });
  if (p.dxf) {
    r.text(L"VLT_CRcStyle", 100).int32(v);
  } else {
    r.int32(v).int32(static_cast<std::int32_t>(0x92F68FF4u));
  }
  r.text(L"LAYER").int16(3).int16(1).int16(2).text(L"Kopie").text(L"/").flag(1);
  const int lines = v < 1200 ? 30 : 31;
  for (int i = 0; i < lines; ++i) {
    // Lines in `keep` or `derived` have no item in the record. For version 703 these are 10 and
    // 29, and 1, 3 and 12, so 25 of the 30 lines are written.
    const bool keep = (v < 104 && i == 9) || (v < 400 && i == 23) || (v < 711 && i == 10) || (v < 900 && i == 29);
    const bool derived = v < 704 && (i == 1 || i == 3 || i == 12);
    if (!keep && !derived) oldLine(r, v, 10 + i);
    if (v < 400 && i == 14) oldLine(r, v, 99, L"OLD_S2");
  }
  // Stored orders of the text entries (x: an entry read and dropped).
  std::vector<int> texts;
  if (v >= 900) {
    for (int t = 0; t < (v < 1200 ? 26 : 28); ++t) texts.push_back(t);
  } else {
    // Dropped entries get the height 77.0, which no real entry has. Version 899 writes 9 + 12 + 1
    // + 7 = 29 entries, more than the 26 of version 900.
    texts = {0, -1, 1, -1, 2, 3, 4, 5, -1};
    for (int t = 6; t <= 17; ++t) {
      if (v < 114 && (t == 12 || t == 13)) continue;
      if (v < 400 && (t == 14 || t == 15)) continue;
      texts.push_back(t);
    }
    texts.push_back(-1);
    for (int t = 18; t <= 24; ++t) texts.push_back(t);
  }
  for (int t : texts) oldText(r, v, t < 0 ? 77.0 : t + 0.5);
  r.int16(4).flag(0);
  if (v >= 1000) r.flag(1, 290);
  if (v >= 115 && v < 600) r.flag(1);
  if (v >= 600) r.flag(1);
  r.flag(0).flag(p.always);
  // The number is in the record only while `always` is 0, so a reader has to look at the flag
  // before it.
  if (p.always == 0) r.real(30.0);
  if (v >= 600) r.flag(1);
  if (v >= 1000) r.flag(0);
  if (v >= 900) r.flag(1, 290);
  if (v <= 108) r.flag(1);
  r.real(p.minDiameter);
  if (v < 400) r.real(p.radiusOldS2);
  if (v > 100) r.text(L"VE!");
  r.text(L"run!").text(L"lap!");
  if (v >= 114) r.text(L" turns").text(L"pitch");
  if (v >= 115) r.text(L"E3");
  if (v >= 117) {
    r.int32(3);
    if (v >= 900) r.int32(2);
    r.text(L"No.");
  }
  if (v >= 700) r.text(L"avg");
  if (v >= 900) r.text(L"d").text(L"R").text(L"S").text(L"+").int16(1);
  if (v >= 201) {
    r.text(L"dbr").int16(p.arrangements);
    // A negative count is written as it is and followed by no arrangement.
    for (int i = 0; i < p.arrangements; ++i) {
      r.flag(1);
      for (int j = 0; j < (v >= 400 ? 5 : 4); ++j) r.vector(i, j, 1.0);
    }
  }
  if (v >= 400) r.real(0.3).real(0.06);
  if (v >= 700) r.text(L";").text(L"l=").text(L"m").flag(0);
  if (v >= 800) r.text(L"D");
  if (v >= 900) r.text(L"S:");
  if (v >= 1101) r.text(L"*").int16(2);
  r.chunk(p.block).int32(static_cast<std::int32_t>(0x92F68FF4u));
  return r;
}

}  // namespace vlt::rebar::testing
