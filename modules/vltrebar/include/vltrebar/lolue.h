#pragma once
// Lap-length settings kept with the drawing's reinforcement parameters: the
// eleven settings per DIN 1045 (filed as a sub-record of the parameters) and
// the lap lengths of meshes (filed byte for byte inside the parameters'
// extension block).
#include "core/acad_status.h"
#include "core/adesk.h"
#include "vltbase/binarychunk.h"

#include <cstdint>

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CLoLue1045 {
 public:
  VLT_CLoLue1045();
  VLT_CLoLue1045(const VLT_CLoLue1045& other);
  // Copies the eleven settings; the reserved byte stays with each record.
  VLT_CLoLue1045& operator=(const VLT_CLoLue1045& other);

  int m_nValue1 = 0;
  int m_nValue2 = 0;
  double m_dValue1 = 500.0;
  int m_nValue3 = 0;
  int m_nValue4 = 0;
  double m_dValue2 = 1.0;
  int m_nValue5 = 0;
  int m_bFlag1 = 0;
  int m_nValue6 = 0;
  int m_bFlag2 = 0;
  double m_dValue3 = 0.0;

  // The integers are filed as their low 16 bits. The readers take the
  // version of the enclosing parameters record: m_bFlag2 and m_dValue3 are
  // read from version 709 on.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  static void describe(vlt::kit::Fields<VLT_CLoLue1045>& fields);

  std::uint8_t reservedByte() const { return m_reserved.value(); }

 private:
  VLT_CBinaryChunk<std::uint8_t> m_reserved;
};

// The lap lengths of meshes: seven integers, four reserved bytes and a real,
// 40 bytes laid out as they are filed.
struct VLT_CLoLue {
  VLT_CLoLue() = default;
  std::int32_t m_nValue[7] = {1, 1, 2, 2, 1, 3, 1};
  std::uint8_t m_reserved[4] = {0, 0, 0, 0};
  double m_dValue = 1.0;
};
static_assert(sizeof(VLT_CLoLue) == 40, "the mesh lap lengths are filed as 40 bytes");
