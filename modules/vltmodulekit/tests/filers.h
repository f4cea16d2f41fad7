#pragma once
// The record tests' filing through the host's filers: an object's binary
// record and DXF items, and an object read from them.
#include "db/binarydwgfiler.h"
#include "db/dbmain.h"
#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vlt::kit::test {

class FilerTest : public ::testing::Test {
 protected:
  template <class T>
  static std::vector<std::uint8_t> dwgOf(const T& o) {
    vlt::host::BinaryDwgFiler out;
    EXPECT_EQ(o.dwgOutFields(&out), Acad::eOk);
    return out.data();
  }
  template <class T>
  static Acad::ErrorStatus readDwg(T& into, const std::vector<std::uint8_t>& data) {
    vlt::host::BinaryDwgFiler in(data, {});
    return into.dwgInFields(&in);
  }
  template <class T>
  static std::vector<vlt::host::DxfItem> dxfOf(const T& o) {
    vlt::host::MemoryDxfFiler out;
    EXPECT_EQ(o.dxfOutFields(&out), Acad::eOk);
    return out.items();
  }
  // The items after the base part.
  template <class T>
  static std::vector<vlt::host::DxfItem> ownItems(const T& o) {
    vlt::host::MemoryDxfFiler base;
    o.AcDbObject::dxfOutFields(&base);
    std::vector<vlt::host::DxfItem> all = dxfOf(o);
    return std::vector<vlt::host::DxfItem>(all.begin() + static_cast<long>(base.items().size()), all.end());
  }
  // Reads `items` whole; `message`, when given, takes the filer's error text.
  template <class T>
  static Acad::ErrorStatus readDxf(T& into, const std::vector<vlt::host::DxfItem>& items,
                                   std::wstring* message = nullptr) {
    vlt::host::MemoryDxfFiler in;
    in.setItems(items);
    const Acad::ErrorStatus es = into.dxfInFields(&in);
    if (message != nullptr) *message = in.errorMessage() != nullptr ? in.errorMessage() : L"";
    return es;
  }
};

}  // namespace vlt::kit::test
