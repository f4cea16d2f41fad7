#pragma once
// An object's own records through the host's filers, for tests of a
// record's edge cases beside the round-trip harness: the binary record
// positioned for reading, the DXF items it writes, a filer that reads
// items back, and the record cut short at every length.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vlt::kit::testing {

inline std::unique_ptr<vlt::host::BinaryDwgFiler> dwgOf(const AcDbObject& object,
                                                        AcDb::FilerType type = AcDb::kFileFiler) {
  vlt::host::BinaryDwgFiler out(type, object.database());
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  return std::make_unique<vlt::host::BinaryDwgFiler>(out.data(), out.references(), type, object.database());
}

inline std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object) {
  vlt::host::MemoryDxfFiler out(AcDb::kFileFiler, object.database());
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

inline std::unique_ptr<vlt::host::MemoryDxfFiler> dxfReading(const std::vector<vlt::host::DxfItem>& items,
                                                             AcDbDatabase* db = nullptr) {
  auto filer = std::make_unique<vlt::host::MemoryDxfFiler>(AcDb::kFileFiler, db);
  filer->setItems(items);
  return filer;
}

// The object's binary record cut short at every length fails to read into
// a new T, without a crash.
template <class T>
void expectEveryCutFails(AcDbDatabase* db, const T& whole) {
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(whole.dwgOutFields(&out), Acad::eOk);
  const std::vector<std::uint8_t>& bytes = out.data();
  ASSERT_GT(bytes.size(), 8u);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    vlt::host::BinaryDwgFiler in(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)),
        out.references(), AcDb::kFileFiler, db);
    T back;
    EXPECT_NE(back.dwgInFields(&in), Acad::eOk) << length << " of " << bytes.size();
  }
}

}  // namespace vlt::kit::testing
