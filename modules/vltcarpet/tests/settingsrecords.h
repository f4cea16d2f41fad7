/*
 * Builds a settings record as a flat vector of typed items and turns it into either filing form.
 * recordOfVersion puts the items in filing order, and dwgOf and dxfOf each walk that vector once,
 * so both forms carry the same sequence. Items have no names: a reader can tell two of the same
 * kind apart by position alone, so an item put in the wrong place shifts all that follow.
 */
#pragma once
// Settings records of each version, written item by item as that version
// filed them, for the readers of the settings and of their entry.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"

#include <string>
#include <utility>
#include <vector>

namespace vlt::carpet::test {

// A record item written by hand.
struct Item {
  enum Kind { kReal, kText, kInt } kind;
  double real = 0.0;
  std::wstring text;
  int integer = 0;
};
inline Item real(double v) { return {Item::kReal, v, {}, 0}; }
inline Item text(std::wstring v) { return {Item::kText, 0.0, std::move(v), 0}; }
inline Item integer(int v) { return {Item::kInt, 0.0, {}, v}; }

using Record = std::vector<Item>;

// The items a record of `version` holds, with values of their own; below
// version 1 item 3 is the basic blocking lengths.
inline Record recordOfVersion(int version) {
  Record r{real(0.31), real(0.02), text(version > 0 ? L"NEW VERSION" : L":0.4"), text(L":0.2"), real(0.11),
           real(0.06), text(L"S"), text(L"C"), text(L"TPL"), text(L"/tpl/"), real(100.0), text(L"EC 2")};
  if (version == 0) return r;
  r.push_back(integer(version));
  r.push_back(text(L":0.5"));
  r.push_back(text(L"/mcf/"));
  if (version >= 2) r.push_back(text(L"E1"));
  if (version >= 3) {
    r.push_back(text(L"tab.ini"));
    r.push_back(text(L"/stli/"));
  }
  if (version >= 4) {
    for (Item i : {text(L"X"), text(L"E"), integer(1), integer(0), integer(1)}) r.push_back(i);
  }
  if (version >= 5) {
    r.push_back(text(L"L24"));
    r.push_back(text(L"L25"));
    // Goes between L25 and L27 rather than at the end, so from version 8 on every later item sits
    // one place further along.
    if (version >= 8) r.push_back(text(L"L26"));
    for (const wchar_t* layer : {L"L27", L"L28", L"L29"}) r.push_back(text(layer));
  }
  if (version >= 6) {
    for (Item i : {integer(2), real(10), real(0.617), real(12), real(0.888)}) r.push_back(i);
  }
  if (version >= 7) {
    for (Item i : {integer(1), integer(1), real(10), integer(3)}) r.push_back(i);
  }
  if (version >= 9) r.push_back(real(2.0));
  // Versions 26 to 34 lack this item: a record of version 30 goes straight from 2.0 to 0.07.
  if ((version >= 10 && version <= 25) || version >= 35) r.push_back(text(L"M"));
  if (version >= 27) {
    for (double v : {0.07, 0.3, 0.6, 0.08, 12.0}) r.push_back(real(v));
  }
  if (version >= 36) r.push_back(integer(2));
  if (version >= 38) {
    for (const wchar_t* t : {L"a", L"b", L"c", L"d"}) r.push_back(text(t));
  }
  return r;
}

inline vlt::host::BinaryDwgFiler dwgOf(const Record& record) {
  vlt::host::BinaryDwgFiler out;
  for (const Item& i : record) {
    if (i.kind == Item::kReal) out.writeDouble(i.real);
    if (i.kind == Item::kText) out.writeString(i.text.c_str());
    if (i.kind == Item::kInt) out.writeInt32(i.integer);
  }
  // The written bytes and references go into a new filer, which the caller reads from the first
  // item.
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

inline std::vector<vlt::host::DxfItem> dxfOf(const Record& record) {
  std::vector<vlt::host::DxfItem> items;
  for (const Item& i : record) {
    // Each kind has one group code for all its items (40, 300 or 90), so the code gives the type
    // but not which setting it is.
    if (i.kind == Item::kReal) items.push_back(vlt::host::DxfItem::makeReal(40, i.real));
    if (i.kind == Item::kText) items.push_back(vlt::host::DxfItem::makeText(300, i.text));
    if (i.kind == Item::kInt) items.push_back(vlt::host::DxfItem::makeInteger(90, i.integer));
  }
  return items;
}

}  // namespace vlt::carpet::test
