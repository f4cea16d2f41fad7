#pragma once
// What the kept report tables of the module's records share: a digest of
// the values a cut record left, the rows of a DXF record without a
// subclass marker of its own and those of a part read with its owner's
// version.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/recordreports.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::carpet::test {

// A short digest of the values a cut record left, so that a row shows how
// far its read took the object (FNV-1a of their text).
inline std::string digestOf(const std::string& values) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : values) h = (h ^ c) * 16777619u;
  std::ostringstream out;
  out << " values #" << std::hex << h;
  return out.str();
}

// The rows of a DXF record without a subclass marker of its own: whole and
// cut at every group.
inline std::string dxfRows(const std::string& name, const std::vector<vlt::host::DxfItem>& items,
                           const std::function<std::string(const std::vector<vlt::host::DxfItem>&, bool)>& read) {
  vlt::kit::testing::KeptDxfRecord kept;
  kept.name = name;
  kept.items = items;
  kept.read = [&read](const std::vector<vlt::host::DxfItem>& groups, bool whole, bool) { return read(groups, whole); };
  return vlt::kit::testing::dxfReportsOf(kept);
}

// The rows of one record of a part read with its owner's `version`, in a
// drawing (`database`, null for none): its answer whole, with `values`,
// and, with `cuts`, cut at every length and group, with `brief` of what a
// cut record left.
template <class Part>
std::string partRows(const std::string& name, const vlt::host::BinaryDwgFiler& record,
                     const std::vector<vlt::host::DxfItem>& items, int version, bool cuts, AcDbDatabase* database,
                     const std::function<std::string(const Part&)>& values,
                     const std::function<std::string(const Part&)>& brief) {
  auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
    vlt::host::BinaryDwgFiler in(std::move(bytes), record.references());
    Part got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dwgInFields(&in, version);
    return std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised) +
           (whole ? values(got) : brief(got));
  };
  auto readDxf = [&](const std::vector<vlt::host::DxfItem>& groups, bool whole) {
    vlt::host::MemoryDxfFiler in(AcDb::kFileFiler, database);
    in.setItems(groups);
    Part got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dxfInFields(&in, version);
    return std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised) +
           (whole ? values(got) : brief(got));
  };
  if (!cuts) {
    const vlt::kit::testing::MessageBoxesOff quiet;
    return "== " + name + "\nwhole: " + read(record.data(), true) + "\nDXF whole: " + readDxf(items, true) + "\n";
  }
  vlt::kit::testing::KeptRecord kept;
  kept.name = name;
  kept.bytes = record.data();
  kept.read = read;
  return vlt::kit::testing::reportsOf(kept) + dxfRows(name, items, readDxf);
}

}  // namespace vlt::carpet::test
