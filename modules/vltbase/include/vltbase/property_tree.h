#pragma once
// Property trees with typed values in a drawing's DWG data, and the
// comparison of two typed values.
//
// A value is empty or holds one of: bool, int, double, std::string,
// AcDbObjectId, AcDbSoftPointerId, AcGePoint3d, AcGeVector3d, AcGeMatrix3d.
// It is filed as a one-byte tag and its payload:
//   'N' empty; 'b' writeBool; 'i' writeInt32; 'd' writeDouble;
//   's' writeUInt32 length + writeBytes (no terminator); 'o' AcDbObjectId and
//   'x' AcDbSoftPointerId as writeSoftPointerId; 'p' writePoint3d;
//   'v' writeVector3d; 'm' sixteen writeDouble row by row.
// A tree is filed as writeInt32 1 (the version), the root's child list and
// writeInt32 0xcafeefac. A child list is, per child, 'C', the key (length
// word and bytes), the child's value and the child's own list, and ends
// with 'E'. The root holds no value.
//
// Statuses: 3 a root with a value (write); 22 a value type outside the list
// (write) or a value tag outside it (read); 33 a child-list tag other than
// 'C' and 'E'; 301 a version other than 1 (nothing read into the tree);
// eInvalidInput a wrong magic word after the tree (the tree read stays) or
// a tree nested deeper than 1000 levels.
// Filer errors come back as they are. Lengths are bounded by the data there.
#include "core/acad_status.h"
#include "core/adesk.h"

#include <boost/any.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

class AcDbDwgFiler;

namespace vlt::property_tree {

using ptree = boost::property_tree::basic_ptree<std::string, boost::any>;

inline constexpr Adesk::Int32 kVersion = 1;
inline constexpr std::uint32_t kMagic = 0xcafeefacu;

Acad::ErrorStatus dwgOut(AcDbDwgFiler& filer, const ptree& tree);
// Replaces the tree's content by the record read.
Acad::ErrorStatus dwgIn(AcDbDwgFiler& filer, ptree& tree);

// One value (tag and payload), also for values kept outside trees.
Acad::ErrorStatus dwgOutValue(AcDbDwgFiler& filer, const boost::any& value);
// Reads one value; a failure leaves `value` as it was.
Acad::ErrorStatus dwgInValue(AcDbDwgFiler& filer, boost::any& value);

// Equality of two values of the same type (points, vectors and matrices
// within the global tolerance); values of different types are not equal.
bool is_equal(const boost::any& a, const boost::any& b);
// A strict order: values of different types by their tag (empty first,
// then 'b' < 'd' < 'i' < 'm' < 'o' < 'p' < 's' < 'v' < 'x'), values of one
// type by value (texts byte by byte). Points, vectors and matrices have no
// order among themselves: the assertion is raised and the answer is false.
bool is_less(const boost::any& a, const boost::any& b);

}  // namespace vlt::property_tree
