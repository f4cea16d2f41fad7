// The mesh-type record and its two filed forms.
#include "vltrebar/meshinfo.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"

namespace {

constexpr Adesk::Int32 kEndMarker = 6434566;

template <class T>
void pair(T (&field)[2], const T* values) {
  field[0] = values != nullptr ? values[0] : T();
  field[1] = values != nullptr ? values[1] : T();
}

Adesk::Int16 low16(int value) { return static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(value & 0xFFFF)); }

}  // namespace

VLT_MeshInfo::VLT_MeshInfo(const CString& type, double maxLength, double maxWidth, double weight, double as0,
                           double as1, double lapLength0, double lapLength1, bool onlyAsFullMesh, double diameter0,
                           double diameter1, bool doubleBars, const double* distance, const int* edgeBar,
                           double edgeBarDia, const double* shortBarDistance, const double* overhang,
                           KindOfMesh kind)
    : m_Type(type),
      m_MaxLength(maxLength),
      m_MaxWidth(maxWidth),
      m_Weight(weight),
      m_As{as0, as1},
      m_LapLength{lapLength0, lapLength1},
      m_OnlyAsFullMesh(onlyAsFullMesh),
      m_Diameter{diameter0, diameter1},
      m_DoubleBars(doubleBars),
      m_EdgeBarDia(edgeBarDia),
      m_KindOfMesh(kind) {
  pair(m_Distance, distance);
  pair(m_EdgeBar, edgeBar);
  pair(m_ShortBarDistance, shortBarDistance);
  pair(m_Overhang, overhang);
}

bool VLT_MeshInfo::operator==(const VLT_MeshInfo& o) const {
  auto same = [](const auto& a, const auto& b) { return a[0] == b[0] && a[1] == b[1]; };
  return m_Type == o.m_Type && m_MaxLength == o.m_MaxLength && m_MaxWidth == o.m_MaxWidth &&
         m_Weight == o.m_Weight && same(m_As, o.m_As) && same(m_LapLength, o.m_LapLength) &&
         m_OnlyAsFullMesh == o.m_OnlyAsFullMesh && same(m_Diameter, o.m_Diameter) &&
         m_DoubleBars == o.m_DoubleBars && same(m_Distance, o.m_Distance) && same(m_EdgeBar, o.m_EdgeBar) &&
         m_EdgeBarDia == o.m_EdgeBarDia && same(m_ShortBarDistance, o.m_ShortBarDistance) &&
         same(m_Overhang, o.m_Overhang) && m_KindOfMesh == o.m_KindOfMesh;
}

Acad::ErrorStatus VLT_MeshInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeString(filer, m_Type);
  for (double v : {m_MaxLength, m_MaxWidth, m_Weight, m_As[0], m_As[1], m_LapLength[0], m_LapLength[1]})
    writeDouble(filer, v);
  writeFlag(filer, m_OnlyAsFullMesh ? 1 : 0);
  writeDouble(filer, m_Diameter[0]);
  writeDouble(filer, m_Diameter[1]);
  writeFlag(filer, m_DoubleBars ? 1 : 0);
  writeDouble(filer, m_Distance[0]);
  writeDouble(filer, m_Distance[1]);
  writeInt16(filer, m_EdgeBar[0]);
  writeInt16(filer, m_EdgeBar[1]);
  for (double v : {m_EdgeBarDia, m_ShortBarDistance[0], m_ShortBarDistance[1], m_Overhang[0], m_Overhang[1]})
    writeDouble(filer, v);
  writeInt16(filer, m_KindOfMesh);
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_MeshInfo::dwgInFields(AcDbDwgFiler* filer, long) {
  using namespace vlt::rebar::dwg;
  auto flag = [filer](bool& field) {
    Adesk::Int32 word = 0;
    if (readInt32(filer, word)) field = word != 0;
  };
  readString(filer, m_Type);
  for (double* v : {&m_MaxLength, &m_MaxWidth, &m_Weight, &m_As[0], &m_As[1], &m_LapLength[0], &m_LapLength[1]})
    readDouble(filer, *v);
  flag(m_OnlyAsFullMesh);
  readDouble(filer, m_Diameter[0]);
  readDouble(filer, m_Diameter[1]);
  flag(m_DoubleBars);
  readDouble(filer, m_Distance[0]);
  readDouble(filer, m_Distance[1]);
  for (int& count : m_EdgeBar) readInt16Into(filer, count);
  for (double* v : {&m_EdgeBarDia, &m_ShortBarDistance[0], &m_ShortBarDistance[1], &m_Overhang[0], &m_Overhang[1]})
    readDouble(filer, *v);
  readInt16Into(filer, m_KindOfMesh);
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_MeshInfo::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeString(1, m_Type.GetString()));
  for (double v : {m_MaxLength, m_MaxWidth, m_Weight, m_As[0], m_As[1], m_LapLength[0], m_LapLength[1]}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, v));
  }
  VLT_ASSERT_STATUS(filer->writeBool(290, m_OnlyAsFullMesh));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Diameter[0]));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Diameter[1]));
  VLT_ASSERT_STATUS(filer->writeBool(290, m_DoubleBars));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Distance[0]));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Distance[1]));
  // The counts keep their value under group 70.
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_EdgeBar[0])));
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_EdgeBar[1])));
  for (double v : {m_EdgeBarDia, m_ShortBarDistance[0], m_ShortBarDistance[1], m_Overhang[0], m_Overhang[1]}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, v));
  }
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_KindOfMesh)));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_MeshInfo::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.text(m_Type);
  for (double* v : {&m_MaxLength, &m_MaxWidth, &m_Weight, &m_As[0], &m_As[1], &m_LapLength[0], &m_LapLength[1]})
    in.real(*v);
  in.flagInto(m_OnlyAsFullMesh);
  in.real(m_Diameter[0]);
  in.real(m_Diameter[1]);
  in.flagInto(m_DoubleBars);
  in.real(m_Distance[0]);
  in.real(m_Distance[1]);
  for (int& count : m_EdgeBar) in.int16Into(count);
  for (double* v : {&m_EdgeBarDia, &m_ShortBarDistance[0], &m_ShortBarDistance[1], &m_Overhang[0], &m_Overhang[1]})
    in.real(*v);
  in.int16Into(m_KindOfMesh);
  in.skip();
  return in.status();
}
