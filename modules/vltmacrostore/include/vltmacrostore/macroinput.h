#pragma once
// The input records of parametric macros and the four input blocks that a
// macro dictionary object holds. The records are plain values: the module
// keeps and files them; the editor application that fills them gives the
// members their meaning. Every member starts initialised (the records'
// defaults, otherwise 0, 0.0, false or empty).
//
// Integer members are filed in 16 bits: a value outside the range of its
// filing type does not survive a round trip (unsigned ones come back modulo
// 65536, signed ones taken to 16 bits and sign-extended).
#include "mfc/cstring.h"

#include <vector>

namespace VLT_Cadinp {

// General data of every macro.
struct ciGeneral {
  bool bVal1 = false;
  CString strVal2;
  CString strVal3;
  CString strVal4;
  int iVal5 = 1;
};

// A reinforcement set. iVal4, dVal11 and dVal12 are not part of its filed
// record (the column macro files dVal11 and dVal12 of its set itself).
struct ciReinf {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  int iVal4 = -1;
  double dVal5 = 0.0;
  double dVal6 = 0.0;
  double dVal7 = 0.0;
  bool bVal8 = false;
  bool bVal9 = false;
  CString strVal10;
  double dVal11 = 0.0;
  double dVal12 = 0.0;
};

struct ciGEO {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
};

struct ciHook {
  int iVal1 = 0;
  double dVal2 = 0.0;
};

// The four list records of macro kind 0.
struct ciWDI {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  int iVal3 = 0;
};

struct ciWAB {
  int iVal1 = 0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  int iVal5 = 0;
};

struct ciWHOE {
  int iVal1 = 0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  bool bVal5 = false;
};

struct ciWAUS {
  int iVal1 = 0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  double dVal5 = 0.0;
  double dVal6 = 0.0;
  bool bVal7 = false;
  bool bVal8 = false;
};

struct ciStairGeo {
  int iVal1 = 0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  double dVal5 = 0.0;
  double dVal6 = 0.0;
  double dVal7 = 0.0;
  double dVal8 = 0.0;
  double dVal9 = 0.0;
  double dVal10 = 0.0;
};

struct ciStairConnec {
  bool bVal1 = false;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  int iVal4 = 0;
  int iVal5 = 0;
  double dVal6 = 0.0;
  double dVal7 = 0.0;
};

struct ciShaftGeo {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  double dVal5 = 0.0;
  double dVal6 = 0.0;
  bool bVal7 = false;
};

struct ciShaftGeoPump {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  double dVal5 = 0.0;
  double dVal6 = 0.0;
  double dVal7 = 0.0;
  bool bVal8 = false;
};

struct ciColumnGeo {
  double dVal1 = 0.0;
  double dVal2 = 0.0;
  double dVal3 = 0.0;
  double dVal4 = 0.0;
  double dVal5 = 0.0;
  int iVal6 = 0;
  int iVal7 = 0;
};

// The number of values of every input block's vecValues.
inline constexpr std::size_t kMacroValueCount = 6;

// Input of macro kind 0: a geometry record with four lists and a hook.
// Not filed, kept in memory only: nVersion (the reader sets it to the format
// version it read) and reinf4.
struct ciGeoInput {
  int nVersion = 0;
  ciGEO geo;
  std::vector<ciWDI> wdiList;
  std::vector<ciWAB> wabList;
  std::vector<ciWHOE> whoeList;
  std::vector<ciWAUS> wausList;
  ciReinf reinf1;
  ciReinf reinf2;
  ciReinf reinf3;
  ciReinf reinf4;  // not filed
  ciGeneral general;
  bool bFlag1 = false;
  bool bFlag2 = false;
  std::vector<double> vecValues = std::vector<double>(kMacroValueCount, 0.0);
  ciHook hook;
};

// Input of macro kind 1, a stair. nVersion is not filed.
struct ciStairInput {
  int nVersion = 0;  // not filed
  ciGeneral general;
  ciStairGeo stairGeo;
  ciStairConnec stairConnec;
  bool bFlag1 = false;
  bool bFlag2 = false;
  std::vector<double> vecValues = std::vector<double>(kMacroValueCount, 0.0);
  ciReinf reinf1;
  ciReinf reinf2;
  ciReinf reinf3;
  ciReinf reinf4;
  ciReinf reinf5;
  ciReinf reinf6;
};

// Input of macro kind 2, a shaft. Not filed, kept in memory only: nVersion
// and reinf5 to reinf7.
struct ciShaftInput {
  int nVersion = 0;  // not filed
  ciGeneral general;
  bool bFlag1 = false;
  bool bFlag2 = false;
  std::vector<double> vecValues = std::vector<double>(kMacroValueCount, 0.0);
  ciShaftGeo shaftGeo;
  ciShaftGeoPump shaftGeoPump;
  ciReinf reinf1;
  ciReinf reinf2;
  ciReinf reinf3;
  ciReinf reinf4;
  ciReinf reinf5;  // not filed
  ciReinf reinf6;  // not filed
  ciReinf reinf7;  // not filed
};

// Input of macro kind 3, a column. Not filed, kept in memory only: nVersion,
// bFlag2 and vecValues after the first value.
struct ciColumnInput {
  int nVersion = 0;  // not filed
  ciGeneral general;
  bool bFlag1 = false;
  bool bFlag2 = false;  // not filed
  std::vector<double> vecValues = std::vector<double>(kMacroValueCount, 0.0);  // only [0] filed
  ciColumnGeo columnGeo;
  ciReinf reinf1;  // its dVal11 and dVal12 are filed after the record
};

}  // namespace VLT_Cadinp
