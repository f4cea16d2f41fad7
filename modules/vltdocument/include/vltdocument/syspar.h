#pragma once
// VLT_CCSysPar: the older object that keeps the parameters of one analysis
// system in a drawing, at "VELTPLUS" / store name / "SYSTEM" / "SYST". The
// parameters are one record, `ccsys`, handed out and taken back whole. The
// system manager builds the system record 10/0 of a store that lacks it from
// this object; nothing else makes or changes these objects: they come with
// drawings and are written back with them (version 7).
//
// Binary record after the object's own part: longText, projectName
// (strings), systemType, state, anzkn, maxkn, iachs, igdiv, intParamA, norm
// (Int32), realParamA (Double), switchA, switchB (Boolean), realParamB
// (Double), switchC (Boolean), intParamB (Int32), the extension marker
// 123456789 (Int32), the version (Int32), switchC in full (Int32), then by
// version: codeName (string, from 2), intParamC (Int32, from 3), the save
// version text (132 bytes, Windows-1252, zero-padded) and flags (a 4-byte
// chunk) from 4, intParamD (Int32, from 5), codeCategory (string, from 6),
// nation (Boolean, from 7). A record without the marker is of the oldest
// form; one of a version above 7 answers 301.
//
// DXF: 100 "VLT_CCSysPar", 1 longText, 1 projectName, 90 for each of the
// eight integers, 40 realParamA, 90 switchA, 90 switchB, 40 realParamB, 90
// switchC, 90 intParamB, 90 30071996, 90 123456789, 90 version, 90 switchC,
// 1 codeName, 90 intParamC, 300 save version text (whole), 310 flags, 90
// intParamD, 1 codeCategory, 90 nation. The reader takes the items by
// position; an item of another kind than its place asks for (a number where
// a text is due, or the reverse) ends the read with eInvalidDxfCode and leaves
// its field as it was.
#include "vltdocument/systemtype.h"

#include "db/dbmain.h"
#include "rx/rxclass.h"

#include <cstdint>
#include <string>

class AcDbDatabase;

struct ccsys {
  wchar_t longText[261] = {};
  wchar_t spareLongText[261] = {};  // copied with the record, never filed
  wchar_t projectName[73] = {};
  SYSTEM systemType = RAUM;
  ZUSTAND state = ZUSTAND_0;
  std::int32_t anzkn = 0;
  std::int32_t maxkn = 0;
  std::int32_t iachs = 0;
  std::int32_t igdiv = 10000;
  std::int32_t intParamA = 0;
  std::int32_t norm = 0;  // design-code number, 0 to 5
  double realParamA = 0.0;
  std::int32_t switchA = 0;
  std::int32_t switchB = 0;
  double realParamB = 0.0;
  std::int32_t switchC = 0;
  std::int32_t intParamB = 0;
  char codeName[16] = {};      // for example "DIN_1045"
  char codeCategory[16] = {};
  std::int32_t nation = 0;
  std::int32_t intParamC = 0;
  std::wstring versionString;      // the version text a reader found
  std::wstring saveVersionString;  // the version text the writers file (while empty: versionString)
  std::int32_t intParamD = 2;
  std::int32_t spareInts[6] = {};  // copied with the record, never filed
  std::int32_t flags = 0;          // bit 0: the third argument of get_iprob

  // codeName from norm ("DIN_1045", "EC_2", "BS_8110", "OEN_4700",
  // "SIA_162", "US_AISC" for 0 to 5; another norm keeps it); codeCategory
  // becomes empty in every case.
  void oldCodeNameFromNorm();
};

class VLT_CCSysPar : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CCSysPar);

  static constexpr std::int32_t kVersion = 7;
  static constexpr std::int32_t kExtensionMarker = 123456789;
  static constexpr std::int32_t kDxfConstant = 30071996;
  static constexpr unsigned kSaveVersionBytes = 132;

  VLT_CCSysPar() = default;
  explicit VLT_CCSysPar(const ccsys& data);
  ~VLT_CCSysPar() override;
  // Copies the record; the object part of the target stays its own.
  VLT_CCSysPar& operator=(const VLT_CCSysPar& other);

  // Write access required.
  void setData(const ccsys& data);
  // Read access required.
  void getData(ccsys& data) const;

  // 127, 35 and 28 for the system types 0, 1 and 3; 0 for any other.
  static std::int32_t get_igres(SYSTEM systemType);
  // System type 1: 14 (10 when the plan test fails) plus the state, a state
  // of 9 adding nothing; type 3: 34 (30) plus 1 when bit 0 of flags is set;
  // any other type 0. The plan test: the normal of the current user
  // coordinate system of `db` (the working database when null) is the world
  // Z axis.
  static std::int32_t get_iprob(SYSTEM systemType, ZUSTAND state, int flags, AcDbDatabase* db = nullptr);

  // Hand filers inside the kit's exception boundary: an exception makes the
  // readers answer 301 and the writers 2. A failure of the host's object part
  // ends a binary read; a DXF read reports it and goes on.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  ccsys m_data;
};
