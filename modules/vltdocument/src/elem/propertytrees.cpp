#include "elem/propertytrees.h"

#include "db/binarydwgfiler.h"
#include "vltbase/property_tree.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace vlt::elem::detail {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::FilerEncoding;

// The bytes an empty tree's record takes in the encoding, as the tree's
// own writer lays them out.
std::vector<std::uint8_t> emptyRecordIn(FilerEncoding encoding) {
  BinaryDwgFiler filer;
  filer.setEncoding(encoding);
  const Acad::ErrorStatus es = vlt::property_tree::dwgOut(filer, PropertyTree());
  return es == Acad::eOk ? filer.data() : std::vector<std::uint8_t>();
}

std::span<const std::uint8_t> emptyRecord(FilerEncoding encoding) {
  static const std::vector<std::uint8_t> fixed = emptyRecordIn(FilerEncoding::kFixed);
  static const std::vector<std::uint8_t> compact = emptyRecordIn(FilerEncoding::kCompact);
  return encoding == FilerEncoding::kCompact ? compact : fixed;
}

// Steps over an empty tree's record when the host's filer holds exactly
// its bytes next (and has not failed): the tree's reader would take the
// same bytes, report nothing and leave the tree empty. False, nothing
// taken, for any other record or filer.
bool skipEmptyRecord(AcDbDwgFiler& filer) {
  BinaryDwgFiler* const binary = vlt::host::binaryFilerOf(filer);
  if (binary == nullptr || binary->filerStatus() != Acad::eOk) return false;
  const std::span<const std::uint8_t> empty = emptyRecord(binary->encoding());
  if (empty.empty() || binary->bytesLeft() < empty.size()) return false;
  const std::span<const std::uint8_t> next =
      binary->bytes().subspan(static_cast<std::size_t>(binary->tell()), empty.size());
  if (!std::equal(empty.begin(), empty.end(), next.begin())) return false;
  return binary->seek(static_cast<Adesk::Int64>(empty.size()), 1) == Acad::eOk;
}

}  // namespace

const PropertyTree& treeOf(const std::unique_ptr<PropertyTree>& tree) {
  static const PropertyTree empty;
  return tree ? *tree : empty;
}

PropertyTree& madeTree(std::unique_ptr<PropertyTree>& tree) {
  if (!tree) tree = std::make_unique<PropertyTree>();
  return *tree;
}

Acad::ErrorStatus readTree(AcDbDwgFiler& filer, std::unique_ptr<PropertyTree>& tree) {
  // Most records hold an empty tree: stepped over without the reader.
  if (skipEmptyRecord(filer)) {
    tree.reset();
    return Acad::eOk;
  }
  // Read into a tree kept for the purpose, so that an empty record makes none.
  thread_local PropertyTree read;
  const Acad::ErrorStatus es = vlt::property_tree::dwgIn(filer, read);
  if (read.empty() && read.data().empty()) {
    tree.reset();
  } else {
    madeTree(tree).swap(read);
    read.clear();
  }
  return es;
}

}  // namespace vlt::elem::detail
