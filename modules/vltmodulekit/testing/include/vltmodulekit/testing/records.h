#pragma once
// An object's own records through the host's filers, for tests of a
// record's edge cases beside the round-trip harness: the binary record
// positioned for reading, the DXF items it writes and a filer that reads
// items back.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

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

}  // namespace vlt::kit::testing
