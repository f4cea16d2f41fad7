// The hand record head's options for records that keep older answers: a
// DXF record that ends before its version, and the version of a record
// refused as newer handed back.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/handrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::kit::test::handrecordhead_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Reads nothing and succeeds, so the records built here start directly with the head's own data:
// the subclass marker in DXF, the version number in binary.
const auto noBase = [] { return Acad::eOk; };

// Current version 3, filed as an unsigned 16-bit number in binary and as group 70 in DXF. Version
// 2 therefore reads as an older record and 4 is refused as newer.
HandRecordHead plain() { return HandRecordHead{L"HandObject", 3, nullptr, Item::UInt16, {70, Item::UInt16}}; }

// `version` keeps the caller's value when the head hands none back, so callers seed it with -1.
// `message` is likewise assigned only when the filer holds an error text.
Acad::ErrorStatus readDxf(const HandRecordHead& head, const std::vector<DxfItem>& items, int& version,
                          std::wstring* message = nullptr) {
  MemoryDxfFiler in;
  in.setItems(items);
  const Acad::ErrorStatus es = head.dxfIn(in, noBase, version);
  // The null check comes first because a std::wstring cannot be assigned from a null pointer.
  if (message != nullptr && in.errorMessage() != nullptr) *message = in.errorMessage();
  return es;
}

TEST(KitHandRecordHead, ARecordEndedBeforeItsVersionAnswersTheFailedRead) {
  const std::vector<DxfItem> ended{DxfItem::makeText(100, L"HandObject")};
  int version = -1;
  EXPECT_EQ(readDxf(plain(), ended, version), Acad::eInvalidDxfCode) << "unless asked: the missing group's status";

  const HandRecordHead asRead = plain().unreadVersionAsRead();
  std::wstring message;
  const Acad::ErrorStatus es = readDxf(asRead, ended, version, &message);
  EXPECT_NE(es, Acad::eOk);
  EXPECT_NE(es, Acad::eInvalidDxfCode) << "the read's own status";
  EXPECT_EQ(message, L"") << "the filer's error left as it stands";
  // Not reset between the two reads above, so this shows that neither of them touched it.
  EXPECT_EQ(version, -1);

  // A group of another code in the version's place still fails as a missing one.
  const std::vector<DxfItem> other{DxfItem::makeText(100, L"HandObject"), DxfItem::makeInteger(90, 1)};
  // Emptied first, so a text found after the next read can only come from that read.
  message.clear();
  EXPECT_EQ(readDxf(asRead, other, version, &message), Acad::eInvalidDxfCode);
  EXPECT_NE(message, L"");
  // The option changes nothing for a complete record: 2 is below the current 3 and replaces the
  // -1.
  const std::vector<DxfItem> whole{DxfItem::makeText(100, L"HandObject"), DxfItem::makeInteger(70, 2)};
  EXPECT_EQ(readDxf(asRead, whole, version), Acad::eOk);
  EXPECT_EQ(version, 2);
}

TEST(KitHandRecordHead, ARefusedVersionIsHandedBackWhenAsked) {
  struct Case {
    const char* what;
    HandRecordHead head;
    int version;  // after a read of version 4
  };
  // Version 4 is one above the head's 3, so both cases are refused and differ only in whether
  // `version` ends as -1 or 4.
  for (const Case& c : {Case{"unless asked, the version is left", plain(), -1},
                        Case{"asked, the stored version", plain().givesRefusedVersion(), 4}}) {
    SCOPED_TRACE(c.what);
    BinaryDwgFiler out;
    out.writeUInt16(4);
    BinaryDwgFiler in(out.data(), {});
    int version = -1;
    EXPECT_EQ(c.head.dwgIn(in, noBase, version), kNewerRecord);
    EXPECT_EQ(version, c.version);

    // Back to -1, or the 4 left by the binary read could pass for the DXF read's answer.
    version = -1;
    EXPECT_EQ(readDxf(c.head, {DxfItem::makeText(100, L"HandObject"), DxfItem::makeInteger(70, 4)}, version),
              kNewerRecord);
    EXPECT_EQ(version, c.version);
  }
}

}  // namespace
}  // namespace vlt::kit::test::handrecordhead_test
