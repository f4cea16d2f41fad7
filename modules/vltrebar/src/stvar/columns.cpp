// The columns, rows and reference data of variable-length tables: their
// values, checks and records inside the table's record.
#include "vltrebar/bmstvar.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/debugcheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>


namespace {

// Closes the record of a column and that of its reference data. It is the table's own constant, so
// changing it there changes these records too.
constexpr Adesk::Int32 kMarker = VLT_CRcBMStVar::kEndMarker;
// More lengths than a column holds: a count beyond it is a malformed record.
constexpr Adesk::Int32 kMostLengths = 100000;

// Columns and rows have separate flags, so a running check of one kind doesn't hold back the
// other.
bool g_legCheckRunning = false;
bool g_numCheckRunning = false;

// x equals y within t (absolute, or relative when all are non-zero).
bool sameStep(double x, double y, double t) {
  // With t = 0.01 and x = 500 the relative limit is 0.01 * 500 * 0.01 = 0.05, wider than the
  // absolute 0.01. It takes over once x exceeds 100.
  const double d = std::fabs(x - y);
  if (d <= t) return true;
  return x != 0.0 && y != 0.0 && t != 0.0 && d <= t * std::fabs(x) * 0.01;
}

}  // namespace

// Reference data.

void VLT_CStVarFW::describe(vlt::kit::Fields<VLT_CStVarFW>& f) {
  using vlt::kit::Item;
  using W = VLT_CStVarFW;
  const vlt::kit::Group id{330, Item::SoftPointer};
  // Binary: both values, then the ids; DXF: each value before its id.
  f.field(L"value 1", &W::m_Value1, Item::Double, 40);
  // The first id is described twice because its place differs between the formats. Each format
  // uses one of the two lines, so they must be changed together.
  f.field(L"id 1", &W::m_Id1, Item::SoftPointer, id).dxfOnly().unlisted();
  f.field(L"value 2", &W::m_Value2, Item::Double, 40);
  f.field(L"id 1", &W::m_Id1, Item::SoftPointer, id).binaryOnly();
  f.field(L"id 2", &W::m_Id2, Item::SoftPointer, id);
  f.field(L"id 3", &W::m_Id3, Item::SoftPointer, id);
  f.field(L"flag", &W::m_Flag, Item::Int32, 90).dxfReadsAs(Item::Int16);
  f.word(L"marker", {static_cast<std::uint32_t>(kMarker), Item::Int32});
}

// The kit's answer isn't passed on by the methods of this class; callers have to look at the filer
// for a failure.
void VLT_CStVarFW::dwgOutFields(AcDbDwgFiler* filer) const { vlt::kit::writePartDwg(*this, *filer); }

void VLT_CStVarFW::dwgInFields(AcDbDwgFiler* filer, long version) {
  vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

void VLT_CStVarFW::dxfOutFields(AcDbDxfFiler* filer) const { vlt::kit::writePartDxf(*this, *filer); }

void VLT_CStVarFW::dxfInFields(AcDbDxfFiler* filer, long version) {
  vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRules);
}

// Rows.

void VLT_CStVarNum::check() const {
  vlt::rebar::CheckScope scope(g_numCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Number >= 0);
  VLT_ASSERT(m_NumAdds >= 0);
}

// Both values use code 70, so their order alone tells them apart in DXF.
void VLT_CStVarNum::describe(vlt::kit::Fields<VLT_CStVarNum>& f) {
  using vlt::kit::Item;
  f.field(L"number", &VLT_CStVarNum::m_Number, Item::Int16, 70);
  f.field(L"additions", &VLT_CStVarNum::m_NumAdds, Item::Int16, 70);
}

// A row has no version of its own.
void VLT_CStVarNum::dwgOutFields(AcDbDwgFiler* filer) const { vlt::kit::writePartDwg(*this, *filer); }

void VLT_CStVarNum::dwgInFields(AcDbDwgFiler* filer) { vlt::kit::readPartDwg(*this, *filer, 0); }

void VLT_CStVarNum::dxfOutFields(AcDbDxfFiler* filer) const { vlt::kit::writePartDxf(*this, *filer); }

void VLT_CStVarNum::dxfInFields(AcDbDxfFiler* filer) { vlt::kit::readPartDxf(*this, *filer, 0, vlt::rebar::kDxfRules); }

// Columns.

double VLT_CStVarLeg::getLegLength(int row) const {
  // A row outside the column answers 0.0, which can't be told from a stored length of 0.
  return row >= 0 && row < m_LegLength.length() ? m_LegLength[row] : 0.0;
}

// A row outside the column is ignored silently, and the column doesn't grow. Set the number of
// rows with setLegLength first.
void VLT_CStVarLeg::setLeg(int row, double value) {
  if (row >= 0 && row < m_LegLength.length()) m_LegLength[row] = value;
}

// Sets the number of rows, not a length; a negative number empties the column.
void VLT_CStVarLeg::setLegLength(int n) {
  const int count = n < 0 ? 0 : n;
  const int before = m_LegLength.length();
  m_LegLength.setLogicalLength(count);
  // Growing an AcArray doesn't give the new elements a defined value, so they are zeroed here.
  // Going from 3 to 5 rows clears rows 3 and 4; when shrinking, the loop doesn't run.
  for (int i = before; i < count; ++i) m_LegLength[i] = 0.0;
}

double VLT_CStVarLeg::getMaxLeg() const {
  double most = m_LegLength.isEmpty() ? 0.0 : m_LegLength[0];
  for (double length : m_LegLength) most = std::max(most, length);
  return most;
}

double VLT_CStVarLeg::getMinLeg() const {
  // Starts from the first length, because a start at 0 would win against any positive length. An
  // empty column answers 0.
  double least = m_LegLength.isEmpty() ? 0.0 : m_LegLength[0];
  for (double length : m_LegLength) least = std::min(least, length);
  return least;
}

// Looks at the first two rows only and drops the sign: 1000, 950, 900 gives 50. Whether the other
// rows follow that step is for isShortTableAllowed to say.
double VLT_CStVarLeg::getDelta() const {
  return m_LegLength.length() < 2 ? 0.0 : std::fabs(m_LegLength[0] - m_LegLength[1]);
}

// Answers 1 if the column runs in even steps, judged to the given number of decimals; precision 2
// allows a difference of about 0.01. The steps keep their sign: 1000, 950, 900 passes, but 1000,
// 950, 1000 fails because 50 is followed by -50. Fewer than two rows pass.
int VLT_CStVarLeg::isShortTableAllowed(unsigned long precision) const {
  if (m_LegLength.length() < 2) return 1;
  const double t = std::pow(10.0, -static_cast<double>(precision)) + 2.220446e-10;
  const double d0 = m_LegLength[0] - m_LegLength[1];
  for (int i = 1; i + 1 < m_LegLength.length(); ++i) {
    const double di = m_LegLength[i] - m_LegLength[i + 1];
    // Equal neighbours are skipped, so 1000, 950, 950, 900 still passes. The first step is the
    // measure, however: if the first two rows are equal, any later change fails.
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
  // -1 stands for no varying leg, and start and end length must then both be the marker; with a
  // leg given, both must be real lengths.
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

// The order of the calls is the order in the record, for binary and DXF alike. Fields marked with
// since belong to records from that version on, so a new field needs its own version for older
// drawings to stay readable.
void VLT_CStVarLeg::describe(vlt::kit::Fields<VLT_CStVarLeg>& f) {
  using vlt::kit::Item;
  using L = VLT_CStVarLeg;
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group flag{290, Item::Int16};
  f.field(L"varying leg", &L::m_LegsVar, Item::Int16, integer);
  // The lengths: a count (binary beyond what a column holds, a malformed
  // record), then each; a reader replaces them.
  vlt::kit::Step<L> lengths;
  lengths.dwgOut = [](const L& l, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, l.m_LegLength.length());
    for (double length : l.m_LegLength) vlt::kit::writeDwg(filer, Item::Double, length);
  };
  lengths.dwgIn = [](L& l, AcDbDwgFiler& filer, int) {
    Adesk::Int32 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int32, count);
    // Stops a damaged count from driving the loop: the filer is marked as failed and no length is
    // read. A negative count simply gives an empty column.
    if (count > kMostLengths) {
      filer.setFilerStatus(Acad::eInvalidInput);
      count = 0;
    }
    // Lengths are gathered apart and then replace the old ones as a whole. If reading fails after
    // three of five, the column ends up with those three.
    AcArray<double> read(0, 8);
    for (Adesk::Int32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      double length = 0.0;
      if (vlt::kit::readDwgKeeping(filer, Item::Double, length)) read.append(length);
    }
    l.m_LegLength = read;
  };
  lengths.dxfOut = [](const L& l, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS(filer.writeInt16(70, static_cast<Adesk::Int16>(l.m_LegLength.length())));
    for (double length : l.m_LegLength) {
      VLT_ASSERT_STATUS(filer.writeDouble(40, length));
    }
  };
  lengths.dxfIn = [](L& l, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int16 count = 0;
    // If the count can't be read it stays 0, and the column becomes empty.
    in.int16(count);
    AcArray<double> read(0, 8);
    for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
      double length = 0.0;
      if (in.real(length)) read.append(length);
    }
    l.m_LegLength = read;
    // The DXF reader reports failure by its answer, while the binary one above leaves it in the
    // filer's status.
    return in.ok();
  };
  f.custom(L"lengths", lengths);
  f.field(L"start length", &L::m_LenStart, Item::Double, real);
  f.field(L"end length", &L::m_LenEnd, Item::Double, real);
  f.field(L"grouped by", &L::m_GroupedBy, Item::Int16, integer);
  f.field(L"grouped distance", &L::m_GroupedDist, Item::Double, real).since(900);
  f.field(L"group method", &L::m_GroupMethod, Item::Int16, integer).since(900);
  f.field(L"type of input", &L::m_TypeOfInput, Item::Int16, integer).since(900);
  f.field(L"group at the beginning", &L::m_GroupBegin, Item::Int32, integer);
  f.field(L"least group", &L::m_GroupMin, Item::Int32, integer);
  f.field(L"column shown", &L::m_DisplayColumn, Item::Int32, flag).since(900);
  f.field(L"length shown", &L::m_DisplayLength, Item::Int32, flag).since(900);
  f.field(L"radius and angle shown", &L::m_DisplayRadiusAngle, Item::Int32, flag).since(900);
  // The reference data is filed in place as a record of its own, with its own marker ahead of the
  // column's.
  f.part(L"reference data", &L::m_StVarFW).since(600);
  f.word(L"marker", {static_cast<std::uint32_t>(kMarker), Item::Int32});
}

void VLT_CStVarLeg::dwgOutFields(AcDbDwgFiler* filer) const { vlt::kit::writePartDwg(*this, *filer); }

void VLT_CStVarLeg::dwgInFields(AcDbDwgFiler* filer, long version) {
  vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

void VLT_CStVarLeg::dxfOutFields(AcDbDxfFiler* filer) const { vlt::kit::writePartDxf(*this, *filer); }

void VLT_CStVarLeg::dxfInFields(AcDbDxfFiler* filer, long version) {
  vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRules);
}
