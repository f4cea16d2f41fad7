#pragma once
// vlt::be::SEBedding: the elastic bedding of a structural line: its kind,
// the axis it acts along and the value record line supports keep in a list
// and draw as springs. Point springs use the same directions.
//
// Value's item form (the fields of a line support's archive record, by that
// record's version): Int16 direction, UInt16 type, UInt32 material, Double
// value, from version 5 Double support width, from version 7 Int32 group.
// The direction is filed in 16 bits and read back with its sign, so that the
// opposite directions (-1 to -6) survive.
//
// Key/value tree form (save / load, in the current node): "type",
// "direction", "group", "value", "material", "support_width", each as text
// (integers in decimal, doubles with 17 significant digits, "nan",
// "infinity" and "-infinity"). A reader starts from the default Value; an
// absent key keeps the default, a text that does not convert keeps it too
// and prints one line "Caught Exception: " and the reason. "material" is
// read as an unsigned 32-bit number.
#include "ge/vector3d.h"
#include "vltdocument/systemtype.h"

#include <cstdint>
#include <set>

namespace vlt {
class KeyValueTreeReaderWriter;
namespace kit {
template <class T>
class Fields;
}
}  // namespace vlt

namespace vlt::be::SEBedding {

enum Type : std::int32_t {
  LATERAL = 0,     // perpendicular to the direction: two translational springs
  ROTATIONAL = 1,  // rotational spring about the direction
  AXIAL = 2,       // translational spring along the direction
};

// The element's local axes at a point and the analysis system's global
// axes; the negated value names the opposite direction. Point springs also
// use 7 (a direction vector of their own) and 8 (along an elastic link).
enum Direction : std::int32_t {
  NONE = 0,
  LOCAL_X = 1,
  LOCAL_Y = 2,
  LOCAL_Z = 3,
  GLOBAL_X = 4,
  GLOBAL_Y = 5,
  GLOBAL_Z = 6,
};

struct Value {
  Type type = LATERAL;
  Direction direction = GLOBAL_Z;
  std::int32_t group = 0;      // selects the layer of the drawn spring
  double value = 0.0;          // stiffness
  std::uint32_t material = 0;  // bedding material number, 0 for none
  double support_width = 0.0;

  bool operator==(const Value&) const = default;

  static void describe(vlt::kit::Fields<Value>& fields);
};

// For 1 to 6 the matching vector of (local x, y, z, global X, Y, Z), for -1
// to -6 that vector negated, otherwise the local z axis. Not normalised.
AcGeVector3d getDirectionFor(Direction d, const AcGeVector3d& localX, const AcGeVector3d& localY,
                             const AcGeVector3d& localZ, const AcGeVector3d& globalX, const AcGeVector3d& globalY,
                             const AcGeVector3d& globalZ);

// Empties `out` and fills in the kinds of bedding that make sense for the
// system type and direction; an unhandled system type or direction is
// reported and leaves the set empty.
void allowedTypesForDirection(SYSTEM system, Direction d, std::set<Type>& out);

void save(vlt::KeyValueTreeReaderWriter& writer, const Value& v);
void load(vlt::KeyValueTreeReaderWriter& reader, Value& v);

}  // namespace vlt::be::SEBedding
