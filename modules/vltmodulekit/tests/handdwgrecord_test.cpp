// A hand record whose DXF form holds its binary one: written and read back
// whole, DXF without the form read as empty, a missing version group and a
// refused version answered. Counted byte strings of hand records.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/handbytes.h"
#include "vltmodulekit/handdwgrecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

constexpr const wchar_t* kMarker = L"KitHandRecord";

// Test record whose write and read serve as the callbacks of the DXF wrapper; versionRead and
// emptied show afterwards which callback ran and with what version.
struct Held {
  Adesk::Int32 value = 0;
  std::vector<double> reals;
  std::uint32_t versionRead = 0;
  bool emptied = false;

  // Files the value, the count and then the reals; read must take them in this same order, since
  // the binary data carries no group codes to tell them apart.
  Acad::ErrorStatus write(AcDbDwgFiler& f) const {
    f.writeInt32(value);
    f.writeUInt32(static_cast<Adesk::UInt32>(reals.size()));
    for (double r : reals) f.writeDouble(r);
    return f.filerStatus();
  }
  Acad::ErrorStatus read(AcDbDwgFiler& f, std::uint32_t version) {
    versionRead = version;
    Adesk::UInt32 n = 0;
    f.readInt32(&value);
    f.readUInt32(&n);
    reals.assign(n, 0.0);
    for (double& r : reals) f.readDouble(&r);
    return f.filerStatus();
  }
  // Reads the items into this record, accepting versions up to newest. A whole record reaches read
  // with its version, while DXF without the form only sets emptied and leaves the other fields
  // alone.
  Acad::ErrorStatus readFrom(const std::vector<DxfItem>& items, std::uint32_t newest = 2) {
    MemoryDxfFiler in;
    in.setItems(items);
    return readHandDwgRecordDxf(
        in, kMarker, [newest](std::uint32_t v) { return v <= newest; },
        [this](AcDbDwgFiler& f, std::uint32_t v) { return read(f, v); }, [this] { emptied = true; });
  }
};

std::vector<DxfItem> itemsOf(const Held& h, std::uint32_t version = 2) {
  MemoryDxfFiler out;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // returns the items.
  EXPECT_EQ(writeHandDwgRecordDxf(out, kMarker, version, [&h](AcDbDwgFiler& f) { return h.write(f); }), Acad::eOk);
  return out.items();
}

TEST(KitHandDwgRecord, TheBinaryRecordComesBackWholeAfterTheMarkerAndTheVersion) {
  Held from;
  from.value = -7;
  from.reals = {0.5, 1.5, 2.5};
  const std::vector<DxfItem> items = itemsOf(from);
  // Stops the test here when there are fewer than four groups, as items[0] to items[3] are indexed
  // below.
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0].code, 100);
  EXPECT_EQ(items[0].text, kMarker);
  EXPECT_EQ(items[1].code, 90);
  EXPECT_EQ(items[1].integer, 2);
  EXPECT_EQ(items[2].code, 91);
  EXPECT_EQ(items[3].code, 310);
  Held back;
  ASSERT_EQ(back.readFrom(items), Acad::eOk);
  EXPECT_EQ(back.value, -7);
  EXPECT_EQ(back.reals, from.reals);
  EXPECT_EQ(back.versionRead, 2u);
  EXPECT_FALSE(back.emptied);
}

TEST(KitHandDwgRecord, OlderAndMalformedDxfReadAsEmptyOrFail) {
  Held from;
  from.value = 3;
  const std::vector<DxfItem> whole = itemsOf(from);
  // The refused case reads a version 2 record with newest at 1, so 2 <= 1 is false and the status
  // is eMakeMeProxy.
  const struct {
    const char* what;
    std::vector<DxfItem> items;
    std::uint32_t newest;
    std::optional<Acad::ErrorStatus> status;  // none: any failing status
    bool emptied;
  } cases[] = {
      {"no marker", {DxfItem::makeInteger(70, 1)}, 2, Acad::eOk, true},
      {"marker, then the handle", {DxfItem::makeText(100, kMarker), DxfItem::makeText(5, L"1F")}, 2, Acad::eOk,
       true},
      {"no version group", {DxfItem::makeText(100, kMarker), DxfItem::makeInteger(91, 4)}, 2,
       Acad::eInvalidDxfCode, false},
      {"a version refused", whole, 1, Acad::eMakeMeProxy, false},
      {"cut after the version", {whole[0], whole[1]}, 2, std::nullopt, false},
  };
  for (const auto& c : cases) {
    Held h;
    const Acad::ErrorStatus es = h.readFrom(c.items, c.newest);
    if (c.status) {
      EXPECT_EQ(es, *c.status) << c.what;
    } else {
      EXPECT_NE(es, Acad::eOk) << c.what;
    }
    // Checked for failing reads too: a record that is malformed or refused must not pass for an
    // empty one.
    EXPECT_EQ(h.emptied, c.emptied) << c.what;
  }
}

TEST(KitHandBytes, CountedBytesComeBackAndACountBeyondTheDataFails) {
  for (const std::string& text : {std::string(), std::string("dependency"), std::string(9000, 'x')}) {
    vlt::host::BinaryDwgFiler out;
    ASSERT_EQ(writeDwgCountedBytes(out, text), Acad::eOk);
    // The count takes four bytes and the text follows without terminator or padding, so
    // "dependency" files 14 bytes.
    EXPECT_EQ(out.data().size(), 4 + text.size());
    vlt::host::BinaryDwgFiler in(out.data(), {});
    // Starts non-empty so that the empty text passes only if the reader replaces the old content.
    std::string back = "stale";
    ASSERT_EQ(readDwgCountedBytes(in, back), Acad::eOk);
    EXPECT_EQ(back, text);
  }
  vlt::host::BinaryDwgFiler out;
  // Claims 2147483647 bytes where three follow.
  out.writeUInt32(0x7FFFFFFFu);
  out.writeBytes("abc", 3);
  vlt::host::BinaryDwgFiler in(out.data(), {});
  std::string back = "stale";
  EXPECT_NE(readDwgCountedBytes(in, back), Acad::eOk);
  // The failed read may leave some content behind, but not a string grown to the claimed count.
  EXPECT_LT(back.size(), 4096u);
}

}  // namespace
}  // namespace vlt::kit::test
