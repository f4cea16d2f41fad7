/*
 * Describes the fields of a load vertex, sorts load type numbers into families and compares loads
 * with a tolerance. The type families are plain number ranges, which the direction and drawing
 * code tests to choose axes and arrows. Equality of loads is exact for names, load cases and types
 * but tolerant for values, so two equal loads need not be identical bit by bit.
 */
#include "vltdocument/loadtypes.h"

#include "vltmodulekit/fields.h"

#include <cmath>

namespace vlt::elem {

void LoadVertex::Param::describe(vlt::kit::Fields<Param>& f) {
  using vlt::kit::Item;
  f.field(L"index", &Param::index, Item::UInt32);
  f.field(L"mode", &Param::mode, Item::UInt8);
  f.field(L"s", &Param::s, Item::Double);
}

void LoadVertex::describe(vlt::kit::Fields<LoadVertex>& f) {
  using vlt::kit::Item;
  // The fields run in the same order and widths as in writeVertex. The text carries a since(8)
  // mark here, where writeVertex leaves that choice to its withText argument.
  f.field(L"position source", &LoadVertex::posSource, Item::UInt8);
  f.field(L"source number", &LoadVertex::sourceNo, Item::UInt32);
  f.field(L"point", &LoadVertex::pt, Item::Point3d);
  f.field(L"value", &LoadVertex::value, Item::Double);
  f.part(L"parameter", &LoadVertex::param);
  f.field(L"text", &LoadVertex::text, Item::String).since(8);
}

namespace {

bool within(int v, int from, int to) { return v >= from && v <= to; }

int distributionOffset(LoadDistribution distribution) {
  switch (distribution) {
    case LD_LINE: return 10;
    case LD_AREA: return 20;
    case LD_VOLUME: return 30;
    default: return 0;
  }
}

bool isNamedReference(int type) { return within(type, FreeLoadReference::FLR_FIRST, FreeLoadReference::FLR_LAST); }

// An absent optional value counts as 0; two present values may also match
// relatively.
bool optionalValuesEqual(const boost::optional<double>& a, const boost::optional<double>& b) {
  const double left = a.value_or(0.0);
  const double right = b.value_or(0.0);
  const double diff = std::fabs(left - right);
  if (diff <= kLoadTolerance) return true;
  // The presence test keeps the relative match away from a value that is merely absent; such a
  // value has to lie within kLoadTolerance of 0.
  return a && b && left != 0.0 && right != 0.0 && diff <= std::fabs(left) * kLoadTolerance * 0.01;
}

bool sameParam(const LoadVertex::Param& a, const LoadVertex::Param& b) {
  return a.mode == b.mode && std::fabs(a.s - b.s) < kLoadTolerance;
}

}  // namespace

int FreeLoadReference::toAdbCode(Type type, LoadDistribution distribution) {
  // A type outside the named range is filed as FLR_OTHER, so its own number is lost. For a named
  // type t, LD_AREA gives t + 20 and LD_LINE gives t + 10.
  const int base = isNamedReference(type) ? static_cast<int>(type) : FLR_OTHER;
  return base + distributionOffset(distribution);
}

FreeLoadReference::Type FreeLoadReference::fromAdbCode(int code, LoadDistribution distribution) {
  // The distribution must be the one used for writing, since the offset is part of the code.
  // Whatever falls outside the named range after the subtraction becomes FLR_OTHER.
  const int base = code - distributionOffset(distribution);
  return isNamedReference(base) ? static_cast<Type>(base) : FLR_OTHER;
}

bool isMoment(int type) { return within(type, 20, 29) || within(type, 1004, 1006) || type == 1011; }

bool isLocal(int type) {
  return within(type, 11, 13) || within(type, 21, 23) || within(type, 31, 33) || within(type, 37, 39) ||
         within(type, 41, 43) || within(type, 47, 49) || within(type, 51, 56) || within(type, 101, 108);
}

bool isProjected(int type) { return within(type, 17, 19); }

bool loadValuesEqual(double a, double b) {
  const double diff = std::fabs(a - b);
  if (diff <= kLoadTolerance) return true;
  // The relative limit exceeds the absolute one only when |a| is above 100: at 1000 it allows ten
  // times kLoadTolerance.
  return a != 0.0 && b != 0.0 && diff <= std::fabs(a) * kLoadTolerance * 0.01;
}

bool operator==(const EditTwoVerticesData& a, const EditTwoVerticesData& b) {
  return sameParam(a.p1, b.p1) && sameParam(a.p2, b.p2) && a.element == b.element && loadValuesEqual(a.value, b.value);
}

LoadData& LoadData::operator=(const LoadData& other) {
  if (this == &other) return *this;
  name = other.name;
  loadCases = other.loadCases;
  kind = other.kind;
  type = other.type;
  distribution = other.distribution;
  distributionCurve = other.distributionCurve;
  value1 = other.value1;
  value2 = other.value2;
  value3 = other.value3;
  geometryParameters = other.geometryParameters;
  return *this;
}

bool operator==(const LoadData& a, const LoadData& b) {
  if (a.name != b.name) return false;
  if (a.loadCases != b.loadCases) return false;
  if (a.kind != b.kind || a.type != b.type) return false;
  if (a.distribution != b.distribution || a.distributionCurve != b.distributionCurve) return false;
  if (!loadValuesEqual(a.value1, b.value1)) return false;
  // An absent second or third value equals a present 0, whereas the geometry parameters below must
  // be present on both sides or on neither.
  if (!optionalValuesEqual(a.value2, b.value2) || !optionalValuesEqual(a.value3, b.value3)) return false;
  if (a.geometryParameters.has_value() != b.geometryParameters.has_value()) return false;
  return !a.geometryParameters || *a.geometryParameters == *b.geometryParameters;
}

}  // namespace vlt::elem
