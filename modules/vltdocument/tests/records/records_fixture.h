#pragma once
// What the tests of the document module's records share: the classes
// registered, records written field by field after the object's own part,
// DXF items, and a drawing that holds a record of a newer version.
#include "vltdocument/adbrecord.h"
#include "vltdocument/namedselection.h"

#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbproxy.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace vlt::doc::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using Bytes = std::vector<std::uint8_t>;

class RecordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VLT_CObjAdbRecord::rxInit();
    vlt::VLT_AdbRecord::rxInit();
    vlt::VLT_NamedSelection::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override { vlt::host::resetDialogs(); }
};

// The bytes an object writes after its own part.
template <class T>
Bytes fieldsOf(const T& object) {
  BinaryDwgFiler all, base;
  EXPECT_EQ(object.dwgOutFields(&all), Acad::eOk);
  object.AcDbObject::dwgOutFields(&base);
  return Bytes(all.data().begin() + static_cast<std::ptrdiff_t>(base.data().size()), all.data().end());
}

// A filer holding the object's own part and then what `fields` writes,
// positioned for reading.
template <class T>
std::unique_ptr<BinaryDwgFiler> recordWith(const T& object, const std::function<void(AcDbDwgFiler&)>& fields) {
  auto filer = std::make_unique<BinaryDwgFiler>();
  object.AcDbObject::dwgOutFields(filer.get());
  fields(*filer);
  filer->rewind();
  return filer;
}

template <class T>
std::vector<DxfItem> dxfItemsOf(const T& object) {
  MemoryDxfFiler filer;
  EXPECT_EQ(object.dxfOutFields(&filer), Acad::eOk);
  return filer.items();
}

inline Bytes le32(std::uint32_t v) { return {Bytes::value_type(v), Bytes::value_type(v >> 8), Bytes::value_type(v >> 16), Bytes::value_type(v >> 24)}; }

inline Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// In a drawing, the record of a new object of `className` under `key` of the
// named-object dictionary is replaced by the object's own part followed by
// what `fields` writes. Saved and reopened with the class registered, the
// object is a proxy that is written back byte for byte.
void expectNewerRecordStaysAProxy(AcDbObject* object, const std::function<void(AcDbDwgFiler&)>& fields);

}  // namespace vlt::doc::test
