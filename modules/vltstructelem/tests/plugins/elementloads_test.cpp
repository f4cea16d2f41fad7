// The element load lists: the first format's ids in the entity's own record
// (null ids skipped, a null filer refused), its plug-in record, the hand
// over to the second format, and the behaviour of the second format and of
// the link source.
#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "vltdocument/binaryarchive.h"
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementloads.h"

namespace vlt::be::test {
namespace {

// Plain one-unit lines stand in for loads, since the tests look at nothing of them but their ids.
class ElementLoadsTest : public PluginTest {
 protected:
  AcDbObjectId line(double x) { return add(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1, 0, 0))); }
};

TEST_F(ElementLoadsTest, TheFirstFormatReadsItsIdsSkippingNullOnes) {
  const AcDbObjectId a = line(0);
  const AcDbObjectId b = line(2);
  // The stored count is 3 and includes the null id; reading has to consume all three entries and
  // keep two.
  auto record = recordOf(db, [&](BinaryDwgFiler& out) {
    out.writeUInt32(3);
    out.writeHardPointerId(AcDbHardPointerId(a));
    out.writeHardPointerId(AcDbHardPointerId());
    out.writeHardPointerId(AcDbHardPointerId(b));
  });
  BEPlugin_ElementLoads1 first;
  // An id held before the read shows that _read replaces the set. If it merely added, the result
  // would have three ids.
  first.add(line(4));
  ASSERT_EQ(first._read(record.get()), Acad::eOk);
  EXPECT_EQ(first.ids(), (std::set<AcDbObjectId>{a, b})) << "cleared first, the null id skipped";

  // The ids are kept apart from the bytes, so the reading filer is given both out.data() and
  // out.references().
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(first._write(&out), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  BEPlugin_ElementLoads1 back;
  ASSERT_EQ(back._read(&in), Acad::eOk);
  EXPECT_EQ(back.ids(), first.ids());

  EXPECT_EQ(first._read(nullptr), Acad::eNullPtr);
  EXPECT_EQ(first._write(nullptr), Acad::eNullPtr);
  // One report from the null read and one from the null write.
  EXPECT_EQ(asserts.count("pFiler"), 2u) << "each refusal reported";
  // The count announces two ids but one follows. The read has to notice that the filer ran out and
  // return its error instead of accepting a short list.
  auto cut = recordOf(db, [&](BinaryDwgFiler& o) {
    o.writeUInt32(2);
    o.writeHardPointerId(AcDbHardPointerId(a));
  });
  EXPECT_NE(first._read(cut.get()), Acad::eOk) << "a count beyond the ids stored";
}

TEST_F(ElementLoadsTest, TheFirstFormatsPlugInRecordIsItsVersionAndEndWord) {
  BEPlugin_ElementLoads1 first;
  vlt::serialization::BinaryOutArchive out;
  ASSERT_TRUE(first.save(out));
  struct Case {
    unsigned version;
    unsigned word;
    bool loads;
  };
  // Version 1 with the right end word is the one combination that loads. A wrong word fails the
  // load here and is not merely reported, and version 2 fails even with the right word.
  for (const Case& c : {Case{1, BEPlugin_ElementLoads1::kMagic, true}, Case{1, 0u, false},
                        Case{2, BEPlugin_ElementLoads1::kMagic, false}}) {
    vlt::serialization::BinaryOutArchive stored;
    vlt::kit::ItemWriter& items = *vlt::serialization::itemsOf(stored);
    // The record is built by hand in reading order, frame version, own version, own end word,
    // frame end word, so each case can spoil one value while the frame around it stays valid.
    items.write(1u);  // the plug-in frame
    items.write(c.version);
    items.write(c.word);
    items.write(vlt::elem::ElementBase::IPlugin::kMagic);  // the frame's end
    vlt::serialization::BinaryInArchive in(stored.data(), stored.marker());
    BEPlugin_ElementLoads1 read;
    EXPECT_EQ(read.load(in, 6), c.loads) << c.version << " " << c.word;
  }
}

TEST_F(ElementLoadsTest, TakeFromJoinsTheFirstFormatsIdsOnce) {
  const AcDbObjectId a = line(0);
  const AcDbObjectId b = line(2);
  BEPlugin_ElementLoads1 first;
  first.add(a);
  first.add(b);
  BEPlugin_ElementLoads2 second;
  second.add(a);
  // a is in both lists and b in the first alone: one id plus two ids with one shared gives 2, not
  // 3.
  second.takeFrom(first);
  EXPECT_EQ(second.size(), 2u);
  EXPECT_TRUE(second.contains(a));
  EXPECT_TRUE(second.contains(b));
}

// A hard pointer keeps its target from being purged and a soft pointer does not, so a change of
// ownership changes what happens to the referenced objects. The plug-in ids are compared as
// literals, so renaming one fails here.
TEST_F(ElementLoadsTest, TheSecondFormatAndTheLinkSourceHoldTheirIdsByTheirOwnership) {
  EXPECT_EQ(BEPlugin_ElementLoads2().ownership(), vlt::elem::Plugin_ConnectedElements::HardPointers);
  EXPECT_EQ(BEPlugin_ElementLinkSource().ownership(), vlt::elem::Plugin_ConnectedElements::SoftPointers);
  EXPECT_EQ(BEPlugin_ElementLoads2().pluginId(), "vlt.se.loads.2");
  EXPECT_EQ(BEPlugin_ElementLinkSource().pluginId(), "vlt.se.elementlinksource.1");
  EXPECT_EQ(BEPlugin_ElementLoads1().pluginId(), "vlt.se.loads.1");
}

}  // namespace
}  // namespace vlt::be::test
