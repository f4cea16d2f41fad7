// The property trees of elements and plug-ins read from their records: an
// empty tree's record is stepped over, and whatever the record (whole, cut
// short, damaged, after a failed read) the reader leaves the tree, the
// status, the filer and the reports as the tree's own reader does.
#include "elem/propertytrees.h"

#include "db/binarydwgfiler.h"
#include "vlt_assert/recorder.h"
#include "vltbase/property_tree.h"
#include "vltmodulekit/testing/recordreports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vlt::elem::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::FilerEncoding;
using vlt::smartassert::testing::AssertRecorder;
using Bytes = std::vector<std::uint8_t>;

// A tree's record written by the given steps, in the encoding.
template <class Write>
Bytes written(FilerEncoding encoding, Write&& write) {
  BinaryDwgFiler filer;
  filer.setEncoding(encoding);
  write(filer);
  return filer.data();
}

// The tree as its record in the fixed encoding (an empty text for none).
std::string treeText(const PropertyTree* tree) {
  if (tree == nullptr) return "none";
  BinaryDwgFiler filer;
  if (vlt::property_tree::dwgOut(filer, *tree) != Acad::eOk) return "unwritable";
  return std::string(filer.data().begin(), filer.data().end());
}

// What a read left: its status, the filer's status and position, the tree
// and the reports raised.
struct Outcome {
  int status = 0;
  int filerStatus = 0;
  std::int64_t position = 0;
  std::string tree;
  std::string reports;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "status " << o.status << " filer " << o.filerStatus << " at " << o.position << " tree "
             << o.tree.size() << " bytes" << o.reports;
}

PropertyTree heldTree() {
  PropertyTree child;
  child.data() = 3;
  PropertyTree tree;
  tree.push_back(PropertyTree::value_type("held", child));
  return tree;
}

void prepare(BinaryDwgFiler& filer, FilerEncoding encoding, bool failed) {
  filer.setEncoding(encoding);
  if (failed) filer.setFilerStatus(Acad::eInvalidInput);
}

// The element's reader.
Outcome readByElement(const Bytes& bytes, FilerEncoding encoding, bool failed, bool heldBefore) {
  BinaryDwgFiler filer(bytes, {});
  prepare(filer, encoding, failed);
  std::unique_ptr<PropertyTree> tree;
  if (heldBefore) tree = std::make_unique<PropertyTree>(heldTree());
  AssertRecorder raised;
  const Acad::ErrorStatus es = detail::readTree(filer, tree);
  return {static_cast<int>(es), static_cast<int>(filer.filerStatus()), filer.tell(), treeText(tree.get()),
          vlt::kit::testing::raisedText(raised)};
}

// The tree's own reader into a new tree, which becomes the element's: a
// tree read empty (or nothing read) leaving none.
Outcome readByTree(const Bytes& bytes, FilerEncoding encoding, bool failed) {
  BinaryDwgFiler filer(bytes, {});
  prepare(filer, encoding, failed);
  PropertyTree tree;
  AssertRecorder raised;
  const Acad::ErrorStatus es = vlt::property_tree::dwgIn(filer, tree);
  const bool none = tree.empty() && tree.data().empty();
  return {static_cast<int>(es), static_cast<int>(filer.filerStatus()), filer.tell(),
          treeText(none ? nullptr : &tree), vlt::kit::testing::raisedText(raised)};
}

TEST(ElementPropertyTrees, ReadAsTheTreesOwnReaderWholeAndCutAtEveryByte) {
  for (const FilerEncoding encoding : {FilerEncoding::kFixed, FilerEncoding::kCompact}) {
    const Bytes empty = written(encoding, [](BinaryDwgFiler& f) { vlt::property_tree::dwgOut(f, PropertyTree()); });
    const Bytes held = written(encoding, [](BinaryDwgFiler& f) { vlt::property_tree::dwgOut(f, heldTree()); });
    auto emptyWith = [&](Adesk::Int32 version, Adesk::Int8 tag, Adesk::Int32 magic) {
      return written(encoding, [&](BinaryDwgFiler& f) {
        f.writeInt32(version);
        f.writeInt8(tag);
        f.writeInt32(magic);
      });
    };
    Bytes emptyThenMore = empty;
    emptyThenMore.insert(emptyThenMore.end(), {0x01, 0x02, 0x03});
    Bytes twoEmpty = empty;
    twoEmpty.insert(twoEmpty.end(), empty.begin(), empty.end());
    const Adesk::Int32 magic = static_cast<Adesk::Int32>(vlt::property_tree::kMagic);
    struct Record {
      std::string name;
      Bytes bytes;
    };
    std::vector<Record> records = {
        {"empty", empty},
        {"empty, then other data", emptyThenMore},
        {"two empty ones", twoEmpty},
        {"a tree held", held},
        {"another version", emptyWith(2, 'E', magic)},
        {"another end word", emptyWith(1, 'E', magic ^ 1)},
        {"a child tag, cut", emptyWith(1, 'C', magic)},
        {"another list tag", emptyWith(1, 'X', magic)},
        {"nothing", {}},
    };
    // The empty record with one byte changed, each in turn.
    for (std::size_t i = 0; i < empty.size(); ++i) {
      for (const std::uint8_t flip : {0x01, 0x80}) {
        Bytes changed = empty;
        changed[i] ^= flip;
        records.push_back({"empty, byte " + std::to_string(i) + " ^ " + std::to_string(flip), changed});
      }
    }
    for (const auto& record : records) {
      for (std::size_t cut = 0; cut <= record.bytes.size(); ++cut) {
        const Bytes bytes(record.bytes.begin(), record.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        for (const bool failed : {false, true}) {
          const Outcome expected = readByTree(bytes, encoding, failed);
          for (const bool heldBefore : {false, true}) {
            SCOPED_TRACE(record.name + (encoding == FilerEncoding::kCompact ? " compact" : " fixed") +
                         " cut at " + std::to_string(cut) + (failed ? " failed filer" : "") +
                         (heldBefore ? " tree held before" : ""));
            EXPECT_EQ(readByElement(bytes, encoding, failed, heldBefore), expected);
          }
        }
      }
    }
  }
}

// The step over an empty record is taken where it should be: the reader
// then makes no tree and leaves the kept reading tree untouched.
TEST(ElementPropertyTrees, AnEmptyRecordLeavesNoTree) {
  for (const FilerEncoding encoding : {FilerEncoding::kFixed, FilerEncoding::kCompact}) {
    const Bytes empty = written(encoding, [](BinaryDwgFiler& f) { vlt::property_tree::dwgOut(f, PropertyTree()); });
    BinaryDwgFiler filer(empty, {});
    prepare(filer, encoding, false);
    auto tree = std::make_unique<PropertyTree>(heldTree());
    EXPECT_EQ(detail::readTree(filer, tree), Acad::eOk);
    EXPECT_EQ(tree, nullptr);
    EXPECT_TRUE(filer.atEnd());
  }
}

}  // namespace
}  // namespace vlt::elem::test
