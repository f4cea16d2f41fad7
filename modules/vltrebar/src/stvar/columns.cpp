// The columns, rows and reference data of variable-length tables: their
// values, checks and records inside the table's record.
#include "vltrebar/bmstvar.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/debugcheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>


namespace {

constexpr Adesk::Int32 kMarker = VLT_CRcBMStVar::kEndMarker;
// More lengths than a column holds: a count beyond it is a malformed record.
constexpr Adesk::Int32 kMostLengths = 100000;

bool g_legCheckRunning = false;
bool g_numCheckRunning = false;

// x equals y within t (absolute, or relative when all are non-zero).
bool sameStep(double x, double y, double t) {
  const double d = std::fabs(x - y);
  if (d <= t) return true;
  return x != 0.0 && y != 0.0 && t != 0.0 && d <= t * std::fabs(x) * 0.01;
}

}  // namespace

// Reference data.

void VLT_CStVarFW::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_Value1);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_Value2);
  for (const AcDbObjectId* id : {&m_Id1, &m_Id2, &m_Id3}) {
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(*id));
  }
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_Flag);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kMarker);
}

void VLT_CStVarFW::dwgInFields(AcDbDwgFiler* filer, long) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_Value1);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_Value2);
  for (AcDbObjectId* id : {&m_Id1, &m_Id2, &m_Id3}) {
    AcDbSoftPointerId read;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&read));
    *id = read;
  }
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_Flag);
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
}

void VLT_CStVarFW::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Value1));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_Id1));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Value2));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_Id2));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_Id3));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_Flag));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kMarker));
}

void VLT_CStVarFW::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.real(m_Value1);
  in.id(m_Id1);
  in.real(m_Value2);
  in.id(m_Id2);
  in.id(m_Id3);
  in.int16Into(m_Flag);
  Adesk::Int32 marker = 0;
  in.int32(marker);
}

// Rows.

void VLT_CStVarNum::check() const {
  vlt::rebar::CheckScope scope(g_numCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Number >= 0);
  VLT_ASSERT(m_NumAdds >= 0);
}

void VLT_CStVarNum::describe(vlt::kit::Fields<VLT_CStVarNum>& f) {
  using vlt::kit::Item;
  f.field(L"number", &VLT_CStVarNum::m_Number, Item::Int16, {70, Item::Int16});
  f.field(L"additions", &VLT_CStVarNum::m_NumAdds, Item::Int16, {70, Item::Int16});
}

// A row has no version of its own.
void VLT_CStVarNum::dwgOutFields(AcDbDwgFiler* filer) const { vlt::kit::writePartDwg(*this, *filer); }

void VLT_CStVarNum::dwgInFields(AcDbDwgFiler* filer) { vlt::kit::readPartDwg(*this, *filer, 0); }

void VLT_CStVarNum::dxfOutFields(AcDbDxfFiler* filer) const { vlt::kit::writePartDxf(*this, *filer); }

void VLT_CStVarNum::dxfInFields(AcDbDxfFiler* filer) { vlt::kit::readPartDxf(*this, *filer, 0, vlt::rebar::kDxfRules); }

// Columns.

double VLT_CStVarLeg::getLegLength(int row) const {
  return row >= 0 && row < m_LegLength.length() ? m_LegLength[row] : 0.0;
}

void VLT_CStVarLeg::setLeg(int row, double value) {
  if (row >= 0 && row < m_LegLength.length()) m_LegLength[row] = value;
}

void VLT_CStVarLeg::setLegLength(int n) {
  const int count = n < 0 ? 0 : n;
  const int before = m_LegLength.length();
  m_LegLength.setLogicalLength(count);
  for (int i = before; i < count; ++i) m_LegLength[i] = 0.0;
}

double VLT_CStVarLeg::getMaxLeg() const {
  double most = m_LegLength.isEmpty() ? 0.0 : m_LegLength[0];
  for (double length : m_LegLength) most = std::max(most, length);
  return most;
}

double VLT_CStVarLeg::getMinLeg() const {
  double least = m_LegLength.isEmpty() ? 0.0 : m_LegLength[0];
  for (double length : m_LegLength) least = std::min(least, length);
  return least;
}

double VLT_CStVarLeg::getDelta() const {
  return m_LegLength.length() < 2 ? 0.0 : std::fabs(m_LegLength[0] - m_LegLength[1]);
}

int VLT_CStVarLeg::isShortTableAllowed(unsigned long precision) const {
  if (m_LegLength.length() < 2) return 1;
  const double t = std::pow(10.0, -static_cast<double>(precision)) + 2.220446e-10;
  const double d0 = m_LegLength[0] - m_LegLength[1];
  for (int i = 1; i + 1 < m_LegLength.length(); ++i) {
    const double di = m_LegLength[i] - m_LegLength[i + 1];
    if (std::fabs(di) <= 2.220446e-10) continue;
    if (!sameStep(di, d0, t)) return 0;
  }
  return 1;
}

void VLT_CStVarLeg::check() const {
  vlt::rebar::CheckScope scope(g_legCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_LegLength.length() >= 0);
  for (double length : m_LegLength) {
    VLT_ASSERT(length >= 0. && length < FLT_MAX);
  }
  if (m_LegsVar < 0) {
    VLT_ASSERT(m_LegsVar == -1);
    VLT_ASSERT(EQUAL(m_LenStart, -FLT_MAX, GL_EPS) && EQUAL(m_LenEnd, -FLT_MAX, GL_EPS));
  } else {
    VLT_ASSERT(m_LegsVar >= 0 && m_LegsVar < 100);
    VLT_ASSERT(m_LenStart >= 0. && m_LenStart < FLT_MAX);
    VLT_ASSERT(m_LenEnd >= 0. && m_LenEnd < FLT_MAX);
  }
  VLT_ASSERT(m_GroupedBy >= 1 && m_GroupedBy <= 999);
  VLT_ASSERT(m_GroupedDist > -GL_EPS);
  VLT_ASSERT(m_GroupMethod == kByNumber || m_GroupMethod == kByDist);
  VLT_ASSERT(m_TypeOfInput >= VLT_CRcEnums::kLength4Arc && m_TypeOfInput <= VLT_CRcEnums::kLength4Line);
  for (int flag : {m_GroupBegin, m_GroupMin, m_DisplayColumn, m_DisplayLength, m_DisplayRadiusAngle}) {
    VLT_ASSERT(flag == TRUE || flag == FALSE);
  }
}

void VLT_CStVarLeg::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_LegsVar);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_LegLength.length());
  for (double length : m_LegLength) vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, length);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_LenStart);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_LenEnd);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_GroupedBy);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_GroupedDist);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_GroupMethod);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, m_TypeOfInput);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_GroupBegin);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_GroupMin);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_DisplayColumn);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_DisplayLength);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_DisplayRadiusAngle);
  m_StVarFW.dwgOutFields(filer);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kMarker);
}

void VLT_CStVarLeg::dwgInFields(AcDbDwgFiler* filer, long version) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_LegsVar);
  Adesk::Int32 count = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, count);
  if (count > kMostLengths) {
    filer->setFilerStatus(Acad::eInvalidInput);
    count = 0;
  }
  AcArray<double> lengths(0, 8);
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double length = 0.0;
    if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, length)) lengths.append(length);
  }
  m_LegLength = lengths;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_LenStart);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_LenEnd);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_GroupedBy);
  if (version >= 900) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_GroupedDist);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_GroupMethod);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_TypeOfInput);
  }
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_GroupBegin);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_GroupMin);
  if (version >= 900) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_DisplayColumn);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_DisplayLength);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_DisplayRadiusAngle);
  }
  if (version >= 600) m_StVarFW.dwgInFields(filer, version);
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
}

void VLT_CStVarLeg::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_LegsVar));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_LegLength.length())));
  for (double length : m_LegLength) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, length));
  }
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_LenStart));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_LenEnd));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_GroupedBy));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_GroupedDist));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_GroupMethod)));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_TypeOfInput)));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_GroupBegin)));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_GroupMin)));
  for (int flag : {m_DisplayColumn, m_DisplayLength, m_DisplayRadiusAngle})
    VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(flag)));
  m_StVarFW.dxfOutFields(filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, kMarker));
}

void VLT_CStVarLeg::dxfInFields(AcDbDxfFiler* filer, long version) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.int16(m_LegsVar);
  Adesk::Int16 count = 0;
  in.int16(count);
  AcArray<double> lengths(0, 8);
  for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
    double length = 0.0;
    if (in.real(length)) lengths.append(length);
  }
  m_LegLength = lengths;
  in.real(m_LenStart);
  in.real(m_LenEnd);
  in.int16(m_GroupedBy);
  if (version >= 900) {
    in.real(m_GroupedDist);
    in.int16Into(m_GroupMethod);
    in.int16Into(m_TypeOfInput);
  }
  in.int16Into(m_GroupBegin);
  in.int16Into(m_GroupMin);
  if (version >= 900) {
    in.int16Into(m_DisplayColumn);
    in.int16Into(m_DisplayLength);
    in.int16Into(m_DisplayRadiusAngle);
  }
  if (version >= 600 && in.ok()) m_StVarFW.dxfInFields(filer, version);
  Adesk::Int32 marker = 0;
  in.int32(marker);
}
