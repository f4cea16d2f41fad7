// What the item a DXF filer read last holds.
#include "db/dxfitemvalue.h"

#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"

#include <gtest/gtest.h>

#include <memory>

using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::host::ResbufValue;

// The answer depends on the item's stored value as well as its code: text under integer code 70
// still holds a string, while text under id code 330 holds no name. The match is not strict for
// numbers, as the integer 2 under code 40 counts as a real.
TEST(DxfItemValue, TheReadItemsOwnValueDecides) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  struct Case {
    const char* name;
    DxfItem item;
    ResbufValue kind;
    bool holds;
  };
  const Case cases[] = {
      {"text under a text code", DxfItem::makeText(300, L"t"), ResbufValue::String, true},
      {"integer under a text code", DxfItem::makeInteger(300, 5), ResbufValue::String, false},
      {"text under an integer code", DxfItem::makeText(70, L"t"), ResbufValue::String, true},
      {"id under an id code", DxfItem::makeId(330, db->blockTableId()), ResbufValue::Name, true},
      {"text under an id code", DxfItem::makeText(330, L"t"), ResbufValue::Name, false},
      {"integer read as a real", DxfItem::makeInteger(40, 2), ResbufValue::Real, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new filer for each case makes the item just appended the one read last.
    MemoryDxfFiler filer;
    filer.append(c.item);
    resbuf rb{};
    ASSERT_EQ(filer.readResBuf(&rb), Acad::eOk);
    EXPECT_EQ(vlt::host::dxfItemHolds(filer, rb, c.kind), c.holds);
  }

  // Nothing read yet, or read past the end: it holds nothing.
  MemoryDxfFiler empty;
  resbuf rb{};
  // The resbuf claims a text code although the filer has read no item, so a check that trusted
  // restype alone would wrongly say yes.
  rb.restype = 300;
  EXPECT_FALSE(vlt::host::dxfItemHolds(empty, rb, ResbufValue::String));
  EXPECT_NE(empty.readResBuf(&rb), Acad::eOk);
  EXPECT_FALSE(vlt::host::dxfItemHolds(empty, rb, ResbufValue::String));
}
