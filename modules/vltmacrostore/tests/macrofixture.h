/*
 * Gives the tests filled macro inputs and a way to compare them. The templates work on anything
 * that has the four input members and m_iKind, so the same values serve the plain struct and the
 * database object. fillKind picks the filler for a kind, and filedInput turns the result into
 * bytes.
 */
#pragma once
// Filled macro inputs for the tests: every member gets a distinct value, so
// that a member filed in the wrong place or not at all shows.
#include "vltmacrostore/macrocontent.h"
#include "vltmacrostore/macroinput.h"

#include "db/binarydwgfiler.h"

#include <cstdint>
#include <vector>

namespace vlt::macrostore::testing {

using namespace VLT_Cadinp;

// Values follow from the base: reinf(10) has dVal1 11, iVal4 14, dVal12 22 and the text "reinf
// 10". A wrong value in a failed test thus points to the reinf and member it came from.
inline ciReinf reinf(double base) {
  ciReinf r;
  r.dVal1 = base + 1;
  r.dVal2 = base + 2;
  r.dVal3 = base + 3;
  r.iVal4 = static_cast<int>(base) + 4;
  r.dVal5 = base + 5;
  r.dVal6 = base + 6;
  r.dVal7 = base + 7;
  r.bVal8 = true;
  r.bVal9 = static_cast<int>(base) % 2 == 0;
  r.strVal10 = CString(L"reinf ") + CString(std::to_wstring(static_cast<int>(base)).c_str());
  r.dVal11 = base + 11;
  r.dVal12 = base + 12;
  return r;
}

inline ciGeneral general(const wchar_t* name) {
  ciGeneral g;
  g.bVal1 = true;
  g.strVal2 = name;
  g.strVal3 = L"drei";
  g.strVal4 = L"vier";
  g.iVal5 = -7;
  return g;
}

template <class Obj>
void fillKind0(Obj& o) {
  auto& in = o.m_geoInput;
  in.geo = {1.5, 2.5, 3.5};
  in.wabList = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  in.wausList = {};
  // The negative number shows whether the sign survives filing.
  in.wdiList = {{1, 2, -3}, {4, 5, 6}, {7, 8, 9}};
  in.whoeList = {{1, 2, 3, 4, true}};
  in.reinf1 = reinf(10);
  in.reinf2 = reinf(20);
  in.reinf3 = reinf(30);
  // Filled although it isn't filed for this kind, so a test can see that it doesn't come back.
  in.reinf4 = reinf(40);
  in.general = general(L"kind 0");
  in.bFlag1 = true;
  in.bFlag2 = true;
  in.vecValues = {1, 2, 3, 4, 5, 6};
  in.hook = {3, 0.75};
  o.m_iKind = 0;
}

template <class Obj>
void fillKind1(Obj& o) {
  auto& in = o.m_stairInput;
  in.general = general(L"stair");
  in.stairGeo = {12, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  in.stairConnec = {true, 2, 3, 4, 5, 6, 7};
  in.bFlag1 = true;
  in.bFlag2 = false;
  in.vecValues = {6, 5, 4, 3, 2, 1};
  in.reinf1 = reinf(100);
  in.reinf2 = reinf(200);
  in.reinf3 = reinf(300);
  in.reinf4 = reinf(400);
  in.reinf5 = reinf(500);
  in.reinf6 = reinf(600);
  o.m_iKind = 1;
}

template <class Obj>
void fillKind2(Obj& o) {
  auto& in = o.m_shaftInput;
  in.general = general(L"shaft");
  in.bFlag1 = false;
  in.bFlag2 = true;
  in.vecValues = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  in.shaftGeo = {1, 2, 3, 4, 5, 6, true};
  in.shaftGeoPump = {1, 2, 3, 4, 5, 6, 7, true};
  in.reinf1 = reinf(1000);
  in.reinf2 = reinf(2000);
  in.reinf3 = reinf(3000);
  in.reinf4 = reinf(4000);
  in.reinf5 = reinf(5000);
  in.reinf6 = reinf(6000);
  in.reinf7 = reinf(7000);
  o.m_iKind = 2;
}

template <class Obj>
void fillKind3(Obj& o) {
  auto& in = o.m_columnInput;
  in.general = general(L"column");
  in.bFlag1 = true;
  in.bFlag2 = true;
  in.vecValues = {9, 8, 7, 6, 5, 4};
  in.columnGeo = {1, 2, 3, 4, 5, -6, 7};
  in.reinf1 = reinf(50);
  o.m_iKind = 3;
}

// A filler sets its own input and the kind and leaves the other inputs as they were. Any other
// number, such as 7, changes the kind alone.
template <class Obj>
void fillKind(Obj& o, int kind) {
  switch (kind) {
    case 0: fillKind0(o); break;
    case 1: fillKind1(o); break;
    case 2: fillKind2(o); break;
    case 3: fillKind3(o); break;
    default: o.m_iKind = kind; break;
  }
}

// The filed form of an object's macro input, to compare two objects.
template <class Obj>
std::vector<std::uint8_t> filedInput(const Obj& o) {
  // Unfiled members don't take part, so two objects can compare equal here and still differ in
  // memory.
  vlt::host::BinaryDwgFiler filer;
  vlt::kit::writePart(o, filer);
  return filer.data();
}

}  // namespace vlt::macrostore::testing
