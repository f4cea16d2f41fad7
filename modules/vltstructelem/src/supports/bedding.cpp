/*
 * Describes how a bedding value is stored, turns its direction code into a vector, and tells which
 * bedding types a structural system permits in a direction. The value has two stored forms: an
 * item record, whose later fields have defaults for older versions, and key/value text. The text
 * form goes through small format and parse helpers, so what save writes, load must be able to
 * parse. The direction and type functions keep no state and work from their arguments.
 */
#include "vltstructelem/supports/bedding.h"

#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvalue.h"
#include "vltmodulekit/fields.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <string>
#include <typeinfo>

namespace vlt::be::SEBedding {
namespace {

// Infinite values are written as words that lexical_cast<double> reads back, so an infinite value
// survives save and load.
std::string textOf(double value) {
  if (std::isinf(value)) return value < 0 ? "-infinity" : "infinity";
  return boost::lexical_cast<std::string>(value);
}

std::int32_t parseInt(const std::string& text) { return boost::lexical_cast<std::int32_t>(text); }

// Unsigned 32-bit; a sign is refused rather than wrapped around.
std::uint32_t parseUnsigned(const std::string& text) {
  // Without this test lexical_cast would accept "-1" and return 4294967295.
  if (text.find('-') != std::string::npos) throw boost::bad_lexical_cast(typeid(std::string), typeid(std::uint32_t));
  return boost::lexical_cast<std::uint32_t>(text);
}

double parseDouble(const std::string& text) { return boost::lexical_cast<double>(text); }

}  // namespace

void Value::describe(vlt::kit::Fields<Value>& f) {
  using vlt::kit::Item;
  f.field(L"direction", &Value::direction, Item::Int16);
  f.field(L"type", &Value::type, Item::UInt16);
  f.field(L"material", &Value::material, Item::UInt32);
  f.field(L"value", &Value::value, Item::Double);
  // Records older than version 5 have no width and get 0.0; those older than 7 also get group 0.
  f.field(L"support width", &Value::support_width, Item::Double).since(5, 0.0);
  f.field(L"group", &Value::group, Item::Int32).since(7, 0);
}

AcGeVector3d getDirectionFor(Direction d, const AcGeVector3d& localX, const AcGeVector3d& localY,
                             const AcGeVector3d& localZ, const AcGeVector3d& globalX, const AcGeVector3d& globalY,
                             const AcGeVector3d& globalZ) {
  // The order of this array fixes what the codes mean: the magnitude, 1 to 6, picks the entry and
  // the sign turns it round. Code -5 takes axes[4], globalY, and returns its opposite. Zero and
  // magnitudes above 6 give localZ unturned.
  const AcGeVector3d* axes[] = {&localX, &localY, &localZ, &globalX, &globalY, &globalZ};
  const int k = d < 0 ? -static_cast<int>(d) : static_cast<int>(d);
  if (k < 1 || k > 6) return localZ;
  const AcGeVector3d& axis = *axes[k - 1];
  return d < 0 ? -axis : axis;
}

namespace {

void reportDirection(Direction d) { VLT_ASSERT_MSG(false, "Unhandled bedding direction.")(static_cast<int>(d)); }

// A plane system with gravity along -Y.
std::set<Type> planeAlongY(Direction d) {
  switch (d) {
    case LOCAL_Y:
    case GLOBAL_Z: return {LATERAL, ROTATIONAL};
    case LOCAL_X:
    case LOCAL_Z:
    case GLOBAL_X:
    case GLOBAL_Y: return {AXIAL, LATERAL};
    default: reportDirection(d); return {};
  }
}

// A plane system with gravity along -Z.
std::set<Type> planeAlongZ(Direction d) {
  switch (d) {
    case LOCAL_X: return {LATERAL, ROTATIONAL};
    case LOCAL_Z:
    case GLOBAL_Z: return {AXIAL};
    case LOCAL_Y:
    case GLOBAL_X:
    case GLOBAL_Y: return {LATERAL};
    default: reportDirection(d); return {};
  }
}

}  // namespace

// The set is emptied first, so an unhandled system leaves it empty. In RAUM the direction plays no
// part; elsewhere it decides: GLOBAL_Z gives lateral and rotational in SYSTEM_1, but axial alone
// in SYSTEM_3.
void allowedTypesForDirection(SYSTEM system, Direction d, std::set<Type>& out) {
  out.clear();
  switch (system) {
    case RAUM: out = {AXIAL, LATERAL, ROTATIONAL}; return;
    case SYSTEM_1: out = planeAlongY(d); return;
    case SYSTEM_3: out = planeAlongZ(d); return;
    default: VLT_ASSERT_MSG(false, "Unhandled system type.")(static_cast<int>(system)); return;
  }
}

// Type and direction are written as their enum numbers, so renumbering either enum would change
// the meaning of saved text.
void save(vlt::KeyValueTreeReaderWriter& w, const Value& v) {
  w.keyvalue("type", std::to_string(static_cast<std::int32_t>(v.type)));
  w.keyvalue("direction", std::to_string(static_cast<std::int32_t>(v.direction)));
  w.keyvalue("group", std::to_string(v.group));
  w.keyvalue("value", textOf(v.value));
  w.keyvalue("material", std::to_string(v.material));
  w.keyvalue("support_width", textOf(v.support_width));
}

void load(vlt::KeyValueTreeReaderWriter& r, Value& v) {
  // Resetting first makes the defaults of a new Value the fallback for missing keys, rather than
  // whatever v held before.
  v = Value();
  v.type = static_cast<Type>(r.get("type", static_cast<std::int32_t>(v.type), parseInt));
  v.direction = static_cast<Direction>(r.get("direction", static_cast<std::int32_t>(v.direction), parseInt));
  v.group = r.get("group", v.group, parseInt);
  v.value = r.get("value", v.value, parseDouble);
  v.material = r.get("material", v.material, parseUnsigned);
  v.support_width = r.get("support_width", v.support_width, parseDouble);
}

}  // namespace vlt::be::SEBedding
