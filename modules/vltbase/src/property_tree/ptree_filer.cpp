// Property trees through the DWG filer.
#include "vltbase/property_tree.h"

#include "vltbase/sizedbytes.h"
#include "db/dbid.h"
#include "db/dwgfiler.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields.h"

#include <boost/container/small_vector.hpp>

#include <tuple>
#include <typeindex>
#include <vector>

namespace vlt::property_tree {

namespace {

using vlt::serialization::readSizedBytes;
using vlt::serialization::writeSizedBytes;

// Each child starts with this tag and each list ends with kEnd, so a list is stored without a
// count.
constexpr Adesk::Int8 kChild = 'C';
// Deeper records are refused: a tree that deep could not even be destroyed
// without exhausting the stack.
constexpr std::size_t kMaxDepth = 1000;
constexpr Adesk::Int8 kEnd = 'E';

// The tag of the value's held type; 0 for a type outside the list.
char tagOf(const boost::any& v) {
  if (v.empty()) return 'N';
  const std::type_info& t = v.type();
  if (t == typeid(bool)) return 'b';
  if (t == typeid(int)) return 'i';
  if (t == typeid(double)) return 'd';
  if (t == typeid(std::string)) return 's';
  if (t == typeid(AcDbObjectId)) return 'o';
  if (t == typeid(AcDbSoftPointerId)) return 'x';
  if (t == typeid(AcGePoint3d)) return 'p';
  if (t == typeid(AcGeVector3d)) return 'v';
  if (t == typeid(AcGeMatrix3d)) return 'm';
  return 0;
}

// Sixteen doubles, row by row; readMatrix relies on the same order.
Acad::ErrorStatus writeMatrix(AcDbDwgFiler& filer, const AcGeMatrix3d& m) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (const Acad::ErrorStatus es = filer.writeDouble(m.entry[r][c]); es != Acad::eOk) return es;
    }
  }
  return Acad::eOk;
}

// A failure leaves `m` partly filled, so the caller must not use it then; dwgInValue drops it.
Acad::ErrorStatus readMatrix(AcDbDwgFiler& filer, AcGeMatrix3d& m) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (const Acad::ErrorStatus es = filer.readDouble(&m.entry[r][c]); es != Acad::eOk) return es;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus writeKey(AcDbDwgFiler& filer, const std::string& key) { return writeSizedBytes(filer, key); }

// Reads the length word and then that many bytes. String values are stored in the same form, so
// dwgInValue uses this for them too.
Acad::ErrorStatus readKey(AcDbDwgFiler& filer, std::string& key) {
  Adesk::UInt32 length = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&length); es != Acad::eOk) return es;
  return readSizedBytes(filer, length, key);
}

// Writes each child as tag, key, value and then its own list. A root whose single child "a" holds
// the int 1 gives: C, "a", i, 1, E for the empty list of "a", E for the root. dwgInChildren
// depends on this order. The recursion goes one call deeper for each level of the tree.
Acad::ErrorStatus dwgOutChildren(AcDbDwgFiler& filer, const ptree& node) {
  for (const auto& [key, child] : node) {
    if (const Acad::ErrorStatus es = filer.writeInt8(kChild); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = writeKey(filer, key); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = dwgOutValue(filer, child.data()); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = dwgOutChildren(filer, child); es != Acad::eOk) return es;
  }
  return filer.writeInt8(kEnd);
}

// Reads the child list of `root` and those of its children, without
// recursion, so that a deeply nested record cannot exhaust the stack (the
// nodes still open held in place while few: an empty or shallow tree is
// read without an allocation).
Acad::ErrorStatus dwgInChildren(AcDbDwgFiler& filer, ptree& root) {
  // A stack of the nodes whose lists are not finished; the last one receives the next child. The
  // pointers stay valid because a property tree keeps its children in separate nodes and an open
  // node's parent gets no new child meanwhile.
  boost::container::small_vector<ptree*, 8> open{&root};
  while (!open.empty()) {
    Adesk::Int8 tag = 0;
    if (const Acad::ErrorStatus es = filer.readInt8(&tag); es != Acad::eOk) return es;
    // Closes the innermost list. The loop ends with the root's own end tag, so whatever follows in
    // the record is left unread for the caller.
    if (tag == kEnd) {
      open.pop_back();
      continue;
    }
    if (tag != kChild) return Acad::eInvalidRecordTag;
    std::string key;
    if (const Acad::ErrorStatus es = readKey(filer, key); es != Acad::eOk) return es;
    // The key is taken whole: a "." in it names no path.
    auto it = open.back()->push_back(ptree::value_type(key, ptree()));
    ptree& child = it->second;
    // Filled in place, after the child has joined the tree; a failure here therefore leaves a
    // child with an empty value behind.
    if (const Acad::ErrorStatus es = dwgInValue(filer, child.data()); es != Acad::eOk) return es;
    // The root counts as one open node, so the size equals the depth of the child just read. A
    // child at depth 1000 is still accepted and one at depth 1001 is refused.
    if (open.size() > kMaxDepth) return Acad::eInvalidInput;
    open.push_back(&child);
  }
  return Acad::eOk;
}

// The order of the types among themselves: empty first, then by tag; types
// outside the list after them, by their type.
std::tuple<int, std::type_index> typeRank(const boost::any& v) {
  // For listed types the second part is a constant filler, so two values with the same tag rank
  // equal. Tags compare by character code: b (98) comes before d (100), and d before i (105). The
  // 256 lies above any tag, which puts unlisted types last.
  const char tag = tagOf(v);
  if (tag == 'N') return {0, std::type_index(typeid(void))};
  if (tag != 0) return {static_cast<unsigned char>(tag), std::type_index(typeid(void))};
  return {256, std::type_index(v.type())};
}

}  // namespace

// Writes the tag and then the payload that dwgInValue expects for it. An unlisted type is refused
// before any part of the value is written.
Acad::ErrorStatus dwgOutValue(AcDbDwgFiler& filer, const boost::any& v) {
  const char tag = tagOf(v);
  if (tag == 0) {
    VLT_ASSERT(false)
        .addValue(std::string(v.type().name()), "v.type().name()")
        .error("dwgOutNode(): Unknown type");
    return Acad::eKeyNotFound;
  }
  if (const Acad::ErrorStatus es = filer.writeInt8(static_cast<Adesk::Int8>(tag)); es != Acad::eOk) return es;
  switch (tag) {
    case 'N':
      return Acad::eOk;
    case 'b':
      return filer.writeBool(boost::any_cast<bool>(v));
    case 'i':
      return filer.writeInt32(boost::any_cast<int>(v));
    case 'd':
      return filer.writeDouble(boost::any_cast<double>(v));
    case 's':
      return writeSizedBytes(filer, boost::any_cast<const std::string&>(v));
    case 'o':
      // Both kinds of id are stored as soft pointers; the separate tags only let the reader
      // restore the type that was held.
      return filer.writeSoftPointerId(AcDbSoftPointerId(boost::any_cast<AcDbObjectId>(v)));
    case 'x':
      return filer.writeSoftPointerId(boost::any_cast<AcDbSoftPointerId>(v));
    case 'p':
      return filer.writePoint3d(boost::any_cast<const AcGePoint3d&>(v));
    case 'v':
      return filer.writeVector3d(boost::any_cast<const AcGeVector3d&>(v));
    case 'm':
      return writeMatrix(filer, boost::any_cast<const AcGeMatrix3d&>(v));
    default:
      return Acad::eKeyNotFound;
  }
}

// Reads one tagged value. `v` is assigned only after its payload has been read in full, so on
// failure it keeps what it held before.
Acad::ErrorStatus dwgInValue(AcDbDwgFiler& filer, boost::any& v) {
  Adesk::Int8 tag = 0;
  if (const Acad::ErrorStatus es = filer.readInt8(&tag); es != Acad::eOk) return es;
  Acad::ErrorStatus es = Acad::eOk;
  switch (tag) {
    case 'N':
      v = boost::any();
      return Acad::eOk;
    case 'b': {
      bool b = false;
      if ((es = filer.readBool(&b)) == Acad::eOk) v = b;
      return es;
    }
    case 'i': {
      Adesk::Int32 i = 0;
      // The held type has to be exactly int, or tagOf would not recognise the value when it is
      // written again.
      if ((es = filer.readInt32(&i)) == Acad::eOk) v = static_cast<int>(i);
      return es;
    }
    case 'd': {
      double d = 0;
      if ((es = filer.readDouble(&d)) == Acad::eOk) v = d;
      return es;
    }
    case 's': {
      std::string s;
      if ((es = readKey(filer, s)) == Acad::eOk) v = std::move(s);
      return es;
    }
    case 'o': {
      AcDbSoftPointerId id;
      // Converted back so that the value holds an AcDbObjectId and gets the tag o, not x, the next
      // time.
      if ((es = filer.readSoftPointerId(&id)) == Acad::eOk) v = static_cast<AcDbObjectId>(id);
      return es;
    }
    case 'x': {
      AcDbSoftPointerId id;
      if ((es = filer.readSoftPointerId(&id)) == Acad::eOk) v = id;
      return es;
    }
    case 'p': {
      AcGePoint3d p;
      if ((es = filer.readPoint3d(&p)) == Acad::eOk) v = p;
      return es;
    }
    case 'v': {
      AcGeVector3d d;
      if ((es = filer.readVector3d(&d)) == Acad::eOk) v = d;
      return es;
    }
    case 'm': {
      AcGeMatrix3d m;
      if ((es = readMatrix(filer, m)) == Acad::eOk) v = m;
      return es;
    }
    // The size of an unknown payload cannot be told, so nothing after it could be read either and
    // the failure has to end the record.
    default:
      VLT_ASSERT(false)(static_cast<int>(tag)).debug("unhandled key");
      return Acad::eKeyNotFound;
  }
}

namespace {

// A tree's record as a part of the kit: the version, the child lists, the
// end word.
struct TreeRecord {
  // Borrowed from the caller of dwgOut or dwgIn for the length of that call.
  ptree* tree = nullptr;
  static void describe(vlt::kit::Fields<TreeRecord>& f);
};

// The child lists; a root with a value is refused. The first failure ends
// the record with its status.
struct ChildLists {
  void dwgOut(const TreeRecord& r, AcDbDwgFiler& filer) const {
    const ptree& t = *r.tree;
    // The record has no place for a value at the root, so writing such a tree would silently lose
    // it. It is refused with eInvalidInput instead.
    VLT_ASSERT(t.data().empty()).error("Root node MUST NOT contain any DATA.");
    const Acad::ErrorStatus es = t.data().empty() ? dwgOutChildren(filer, t) : Acad::eInvalidInput;
    // This hook returns nothing, so the filer itself carries the failure onward.
    if (es != Acad::eOk) filer.setFilerStatus(es);
  }
  bool dwgIn(TreeRecord& r, AcDbDwgFiler& filer, int) const {
    ptree& t = *r.tree;
    // The tree is emptied first, so the result holds only what the record contains. If reading
    // fails midway, the children read up to then remain in it.
    t.clear();
    t.data() = boost::any();
    const Acad::ErrorStatus es = dwgInChildren(filer, t);
    if (es != Acad::eOk) filer.setFilerStatus(es);
    return es == Acad::eOk;
  }
};

// One description serves both writePart and readPart, which keeps the two directions in the same
// order.
void TreeRecord::describe(vlt::kit::Fields<TreeRecord>& f) {
  using vlt::kit::Item;
  // Only the format's own reports: a failed call comes back as its status.
  f.reports(vlt::kit::Hooks{});
  // Another layout cannot be read as this one.
  f.layoutVersion(Item::Int32, kVersion, [](std::int64_t version) { VLT_ASSERT(version == 1)(version); });
  f.custom(L"children", ChildLists{});
  f.layoutEnd(Item::Int32, kMagic, Acad::eInvalidInput,
              [](std::uint32_t magic) { VLT_ASSERT(magic == 0xcafeefac)(magic); });
}

}  // namespace

Acad::ErrorStatus dwgOut(AcDbDwgFiler& filer, const ptree& t) {
  // TreeRecord is shared with reading and so holds a non-const pointer. Writing reaches the tree
  // only through a const reference and does not change it.
  const TreeRecord record{const_cast<ptree*>(&t)};
  return vlt::kit::writePart(record, filer);
}

Acad::ErrorStatus dwgIn(AcDbDwgFiler& filer, ptree& t) {
  TreeRecord record{&t};
  return vlt::kit::readPart(record, filer);
}

// Values of different types are never equal: the int 1 and the double 1.0 differ. The rank test
// also guarantees that both sides hold the same type, which the casts below need, since any_cast
// throws on a mismatch.
bool is_equal(const boost::any& a, const boost::any& b) {
  if (typeRank(a) != typeRank(b)) return false;
  switch (tagOf(a)) {
    case 'N':
      return true;
    case 'b':
      return boost::any_cast<bool>(a) == boost::any_cast<bool>(b);
    case 'i':
      return boost::any_cast<int>(a) == boost::any_cast<int>(b);
    case 'd':
      // Doubles are compared exactly, whereas points, vectors and matrices below go through
      // isEqualTo with its default tolerance.
      return boost::any_cast<double>(a) == boost::any_cast<double>(b);
    case 's':
      return boost::any_cast<const std::string&>(a) == boost::any_cast<const std::string&>(b);
    case 'o':
      return boost::any_cast<AcDbObjectId>(a) == boost::any_cast<AcDbObjectId>(b);
    case 'x':
      return boost::any_cast<AcDbSoftPointerId>(a) == boost::any_cast<AcDbSoftPointerId>(b);
    case 'p':
      return boost::any_cast<const AcGePoint3d&>(a).isEqualTo(boost::any_cast<const AcGePoint3d&>(b));
    case 'v':
      return boost::any_cast<const AcGeVector3d&>(a).isEqualTo(boost::any_cast<const AcGeVector3d&>(b));
    case 'm':
      return boost::any_cast<const AcGeMatrix3d&>(a).isEqualTo(boost::any_cast<const AcGeMatrix3d&>(b));
    // Values of an unlisted type are reported and count as unequal, even when a value is compared
    // with itself.
    default:
      VLT_ASSERT(false).error("vlt::property_tree::is_equal(): unknown type");
      return false;
  }
}

// Orders by type first and by value only within one type. The double 9.5 is therefore less than
// the int 1, because d ranks before i.
bool is_less(const boost::any& a, const boost::any& b) {
  const auto rankA = typeRank(a);
  const auto rankB = typeRank(b);
  if (rankA != rankB) return rankA < rankB;
  switch (tagOf(a)) {
    case 'N':
      return false;
    case 'b':
      // False comes before true; equal values are not less.
      return !boost::any_cast<bool>(a) && boost::any_cast<bool>(b);
    case 'i':
      return boost::any_cast<int>(a) < boost::any_cast<int>(b);
    case 'd':
      return boost::any_cast<double>(a) < boost::any_cast<double>(b);
    case 's':
      return boost::any_cast<const std::string&>(a) < boost::any_cast<const std::string&>(b);
    case 'o':
      return boost::any_cast<AcDbObjectId>(a) < boost::any_cast<AcDbObjectId>(b);
    case 'x':
      return boost::any_cast<AcDbSoftPointerId>(a) < boost::any_cast<AcDbSoftPointerId>(b);
    // Points, vectors and matrices have no order among themselves. They reach this branch only
    // when both sides have the same type; against another type the rank has already decided.
    default:
      VLT_ASSERT(false).error("vlt::property_tree::is_less(): This type is not supported!");
      return false;
  }
}

}  // namespace vlt::property_tree
