/*
 * Builds a parameters record of a chosen version and format as a list of items, which a test then
 * writes to a filer and reads back. The description struct supplies the version, the form and the
 * few values tests vary; the builder walks through the record in its stored order and adds the
 * items that version holds. Items are read by position, so a wrong limit or order here shifts what
 * follows. The record starts with the version and a marker and ends with the same marker.
 */
#pragma once
// Parameters records of older versions, item for item as those versions
// wrote them (binary or DXF form).
#include "recorditems.h"
#include "vltrebar/lolue.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/soclist.h"
#include "vltrebar/stliindwg.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::rebar::testing {

struct OldParams {
  int version = 1200;
  bool dxf = false;
  int drawAllBars = 1;
  int drawNoBars = 0;
  int counts[3] = {3, 3, 3};
  std::vector<std::wstring> stages{L"EG", L"OG"};
  std::wstring currentStage = L"OG";
  int cprmVeUseNr = 0;
  int din1045 = 1;
  // The stored extension block (a default block unless set).
  std::vector<std::uint8_t> block = bytesOf(VLT_CRcParam::ExtBlock{});
};

inline RecordItems oldParamRecord(const OldParams& p) {
  const int v = p.version;
  RecordItems r;
  r.int32(v).int32(12345663).int16(0).int16(0);
  for (const wchar_t* t : {L"P", L"1", L"S", L".", L"1", L"s"}) r.text(t);
  if (v < 116) r.text(L"old").text(L"old");
  if (v >= 600) r.real(1.5).real(0.75);
  r.real(5.5).real(1.25).real(2.0).real(3.0);
  if (v >= 600) r.real(4.0);
  r.real(0.25).real(0.2);
  if (v < 600) r.flag(1);
  if (v >= 114) r.real(12.0);
  if (v >= 603) r.real(0.4);
  // From 1200 on the display settings are a counted list, here one entry for laying type 3, with
  // both flags before the counts. From 112 to 1199 there is one set without a type, and the second
  // flag follows the counts, from 600 on.
  if (v >= 1200) {
    r.int32(1).int32(3).flag(p.drawAllBars).flag(p.drawNoBars);
    for (int c : p.counts) r.int32(c);
  } else if (v >= 112) {
    r.flag(p.drawAllBars);
    for (int c : p.counts) r.int32(c);
    if (v >= 600) r.flag(p.drawNoBars);
  }
  if (v >= 900) r.flag(1, 290);
  if (v >= 1100) {
    // The list is held by a shared pointer because the two writers run after this function has
    // returned.
    auto list = std::make_shared<VLT_CSoCList>();
    for (const auto& s : p.stages) list->add(s.c_str(), 2);
    list->setCurrentSoC(list->getId(p.currentStage.c_str()));
    r.sub([list](AcDbDwgFiler* f) { list->dwgOutFields(f); }, [list](AcDbDxfFiler* f) { list->dxfOutFields(f); });
  } else if (v >= 300) {
    r.int16(static_cast<int>(p.stages.size()));
    for (const auto& s : p.stages) r.text(s);
    r.text(p.currentStage);
  }
  if (v >= 900) r.text(L"Grid:");
  if (v >= 400) r.point2d(5.0, 6.0).flag(1).text(L"GRID_LAYER");
  if (v >= 709) {
    auto table = std::make_shared<VLT_CLoLue1045>();
    table->m_nValue1 = 7;
    r.sub([table](AcDbDwgFiler* f) { table->dwgOutFields(f); }, [table](AcDbDxfFiler* f) { table->dxfOutFields(f); });
    r.int16(p.din1045);
  } else if (v >= 402) {
    // The lap-length table before its second flag and real.
    r.int16(7).int16(0).real(500.0).int16(0).int16(0).real(1.0).int16(0).flag(0).int16(0).chunk({0});
    r.int16(p.din1045);
  }
  if (v >= 501) r.flag(1);
  if (v >= 804) r.flag(0);
  if (v >= 700) r.flag(0);
  if (v >= 600) {
    r.flag(1);
    if (v >= 601) r.flag(1);
    if (v >= 800) r.flag(0);
    auto steel = std::make_shared<VLT_CSTLIinDWG>();
    CString text(L"20");
    steel->addDiameter(20.0, 25.0, text);
    r.sub([steel](AcDbDwgFiler* f) { steel->dwgOutFields(f); }, [steel](AcDbDxfFiler* f) { steel->dxfOutFields(f); });
    r.int32(2, 70).text(L"first").text(L"second");
  }
  if (v >= 700) {
    r.int16(1).flag(0, 290);
    if (v >= 900) r.flag(1, 290);
    r.real(0.0);
  }
  if (v >= 1004) r.text(L"m");
  if (v >= 705) r.flag(p.cprmVeUseNr, 290);
  if (v >= 706) r.flag(1, 290);
  if (v >= 707 && v < 807) r.flag(1, 290).real(99.0);
  if (v >= 807) r.real(30.0);
  if (v >= 704) r.flag(1, 290);
  if (v >= 711) r.flag(1, 290).flag(1, 290);
  if (v >= 712) r.flag(1, 290);
  if (v >= 900) {
    r.flag(1, 290).flag(0, 290).flag(0, 290);
    if (v >= 903) r.flag(1, 290);
    // This flag is in DXF from 900 on but in binary only from 1000 on, so a record of 900 has one
    // flag more in DXF.
    if (p.dxf) r.flag(1, 290);
  }
  if (v >= 1000 && !p.dxf) r.flag(1, 290);
  if (v > 1004) r.boolean(true);
  if (v >= 1100) r.flag(1, 290).real(0.5).boolean(false).text(L"+");
  if (v >= 1106) r.int16(1);
  if (v >= 1200) r.boolean(true);
  r.chunk(p.block).int32(12345663);
  return r;
}

}  // namespace vlt::rebar::testing
