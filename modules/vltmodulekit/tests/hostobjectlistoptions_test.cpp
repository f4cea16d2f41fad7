// The options of a counted list of host objects (HostObjectList): left out
// for the id-translation filer, each object embedded in DXF, the DXF count
// read by position, and an object that does not read handed over with its
// status, ending the list.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/hostobjectlists.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

struct OptionChain {
  std::vector<std::shared_ptr<AcDbPolyline>> lines;
};

std::shared_ptr<AcDbPolyline> optionPolyline(AcGePoint2d from, AcGePoint2d to) {
  auto p = std::make_shared<AcDbPolyline>();
  p->addVertexAt(0, from);
  p->addVertexAt(1, to);
  return p;
}

OptionChain optionChainOfTwo() {
  OptionChain c;
  c.lines.push_back(optionPolyline(AcGePoint2d(0, 0), AcGePoint2d(2, 0)));
  c.lines.push_back(optionPolyline(AcGePoint2d(2, 0), AcGePoint2d(2, 3)));
  return c;
}

class KitHostObjectListOptions : public ::testing::Test {
 protected:
  KitHostObjectListOptions() {
    list.countItem = Item::Int32;
    list.countDxf = {90, Item::Int32};
    list.reportsObject = [this](Acad::ErrorStatus es) { failed.push_back(es); };
  }
  AcDbDatabase db{true, true};
  HostObjectList<OptionChain, AcDbPolyline> list{&OptionChain::lines, [] { return std::make_shared<AcDbPolyline>(); }};
  std::vector<Acad::ErrorStatus> failed;
};

TEST_F(KitHostObjectListOptions, TheTranslationFilerFilesNothingOfAListLeftOutForIt) {
  for (const bool leftOut : {false, true}) {
    list.leftOutForXlate = leftOut;
    BinaryDwgFiler out(AcDb::kIdXlateFiler, &db);
    list.dwgOut(optionChainOfTwo(), out);
    EXPECT_EQ(out.data().empty(), leftOut);
    OptionChain kept = optionChainOfTwo();
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kIdXlateFiler, &db);
    EXPECT_TRUE(list.dwgIn(kept, in, 1));
    // Left out: the objects held stay as they are.
    EXPECT_EQ(kept.lines.size(), 2U);
    EXPECT_EQ(in.filerStatus(), Acad::eOk);
  }
}

TEST_F(KitHostObjectListOptions, EmbeddedObjectsAndACountByPositionReadBack) {
  list.embedded = true;
  list.dxfByPosition = PositionalRules{.wrongKind = Acad::eBadDxfSequence};
  MemoryDxfFiler out(AcDb::kFileFiler, &db);
  list.dxfOut(optionChainOfTwo(), out);
  std::vector<DxfItem> items = out.items();
  ASSERT_GE(items.size(), 3U);
  EXPECT_EQ(items[0].code, 90);
  EXPECT_EQ(items[1].code, AcDb::kDxfEmbeddedObjectStart);
  std::size_t starts = 0;
  for (const DxfItem& item : items) starts += item.code == AcDb::kDxfEmbeddedObjectStart ? 1 : 0;
  EXPECT_EQ(starts, 2U);
  {
    MemoryDxfFiler in(AcDb::kFileFiler, &db);
    in.setItems(items);
    OptionChain back;
    ASSERT_TRUE(list.dxfIn(back, in, 1));
    ASSERT_EQ(back.lines.size(), 2U);
    AcGePoint2d end;
    back.lines[1]->getPointAt(1, end);
    EXPECT_EQ(end, AcGePoint2d(2, 3));
    EXPECT_TRUE(in.atEndOfObject());
  }
  EXPECT_TRUE(failed.empty());
  // A count of another kind ends the record as the rules say, nothing made.
  items[0] = DxfItem::makeText(90, L"two");
  MemoryDxfFiler in(AcDb::kFileFiler, &db);
  in.setItems(items);
  OptionChain back = optionChainOfTwo();
  EXPECT_FALSE(list.dxfIn(back, in, 1));
  EXPECT_EQ(in.filerStatus(), Acad::eBadDxfSequence);
  EXPECT_TRUE(back.lines.empty());
}

TEST_F(KitHostObjectListOptions, AnObjectThatDoesNotReadIsHandedOverAndEndsTheList) {
  // The DXF count says three, two objects follow: the third is reported
  // with its own status, the two read before kept.
  MemoryDxfFiler out(AcDb::kFileFiler, &db);
  list.dxfOut(optionChainOfTwo(), out);
  std::vector<DxfItem> items = out.items();
  items[0].integer = 3;
  MemoryDxfFiler in(AcDb::kFileFiler, &db);
  in.setItems(items);
  OptionChain back;
  const bool whole = list.dxfIn(back, in, 1);
  EXPECT_EQ(whole, in.filerStatus() == Acad::eOk);
  EXPECT_EQ(back.lines.size(), 2U);
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_NE(failed.front(), Acad::eOk);
  failed.clear();
  // Binary: a cut inside the second object; the first is kept and the
  // failure is the filer's own, not raised by the list.
  BinaryDwgFiler bytes(AcDb::kFileFiler, &db);
  list.dwgOut(optionChainOfTwo(), bytes);
  std::vector<std::uint8_t> cut = bytes.data();
  cut.resize(cut.size() - 4);
  BinaryDwgFiler cutIn(cut, bytes.references(), AcDb::kFileFiler, &db);
  OptionChain part;
  EXPECT_FALSE(list.dwgIn(part, cutIn, 1));
  ASSERT_EQ(part.lines.size(), 1U);
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed.front(), cutIn.filerStatus());
}

}  // namespace
}  // namespace vlt::kit::test
