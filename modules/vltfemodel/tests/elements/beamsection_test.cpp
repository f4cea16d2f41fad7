// The beam section: profile numbers, the conversions from and to both
// analysis-database records, the comparisons and its items in both formats.
#include "fixture.h"

#include "vltfemodel/beamsection.h"

namespace vlt::fe::test {
namespace {

using S = VLT_CBeamSection;

TEST(BeamSection, ProfileNumbersAreNeverBelowZero) {
  S s;
  // Each pair holds the value set and the value read back: -4 is raised to 0, while 70000 comes
  // back whole, where 16 bits would have left 4464. One section serves all four rows, so each row
  // replaces the value of the one before.
  for (const auto& [set, stored] : {std::pair{0, 0}, std::pair{-4, 0}, std::pair{1, 1}, std::pair{70000, 70000}}) {
    s.setProfileIndex(set);
    EXPECT_EQ(s.profileIndex(), stored) << set;
  }
  EXPECT_EQ(S().ityp(), 1) << "the default type word";
}

TEST(BeamSection, PackedHingeWordsUnpackTowardZero) {
  // The packed word is law * 65536 + hinge, split by a division that truncates. For -1 this gives
  // law 0 and hinge -1, where a shift and mask would give -1 and 65535. INT32_MIN is exactly
  // -32768 * 65536, so its hinge is 0.
  const struct {
    Adesk::Int32 packed;
    int law;
    Adesk::Int32 hinge;
  } rows[] = {{3 * 65536 + 5, 3, 5}, {-1, 0, -1}, {33, 0, 33}, {-2 * 65536 - 5, -2, -5}, {INT32_MIN, -32768, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.packed);
    S s;
    s.setPackedHinge(row.packed);
    EXPECT_EQ(s.springWorkLaw(), row.law);
    EXPECT_EQ(s.itp2(), row.hinge);
    EXPECT_EQ(s.packedHinge(), row.packed) << "packs back";
  }
}

TEST(BeamSection, ConvertsFromAndToTheAnalysisDatabaseRecords) {
  // The packed 2 * 65536 + 33 splits into work law 2 and hinge 33, and x becomes a ratio of the
  // second constructor argument: 2.5 / 10.0 = 0.25. Going back needs the same 10.0, or x would not
  // return to 2.5.
  const vlt::tagADB_BEAM_SCT record{7, 12, 1, 2 * 65536 + 33, 2.5f};
  const S s(record, 10.0);
  EXPECT_EQ(s.index(), 7);
  EXPECT_EQ(s.profileIndex(), 12);
  EXPECT_EQ(s.ityp(), 1);
  EXPECT_EQ(s.springWorkLaw(), 2);
  EXPECT_EQ(s.itp2(), 33);
  EXPECT_EQ(s.ratio(), 0.25);
  const vlt::tagADB_BEAM_SCT back = s.createADBEntry(10.0);
  EXPECT_EQ(back.index, 7u);
  EXPECT_EQ(back.iprof, 12u);
  EXPECT_EQ(back.ityp, 1u);
  EXPECT_EQ(back.itp2, 2 * 65536 + 33);
  EXPECT_EQ(back.x, 2.5f);

  vlt::ABSCHN older{};
  // A value in the first word that must not turn up as the index, which stays 0.
  older.words[0] = 99;
  older.iprof = 12;
  older.ityp = 1;
  older.itp2 = 2 * 65536 + 33;
  older.x = 2.5f;
  const S fromOlder(older, 10.0);
  EXPECT_EQ(fromOlder.index(), 0);
  EXPECT_EQ(fromOlder.springWorkLaw(), 0) << "the older record's work law is dropped";
  EXPECT_EQ(fromOlder.itp2(), 33);
  EXPECT_EQ(fromOlder.profileIndex(), 12);
  EXPECT_EQ(fromOlder.ratio(), 0.25);
  // With the law gone, 33 alone is packed, not 131105.
  EXPECT_EQ(fromOlder.createADBEntry(10.0).itp2, 33);
}

TEST(BeamSection, ComparesByPosition) {
  S a, b;
  a.setRatio(0.5);
  // A gap of 0.00009 still counts as equal and one of 0.0002 does not, so the tolerance lies
  // between them.
  b.setRatio(0.50009);
  b.setProfileIndex(9);
  EXPECT_TRUE(a == b) << "the other members do not count";
  EXPECT_FALSE(a != b);
  b.setRatio(0.5002);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(a > b);
  EXPECT_TRUE(b > a) << "the usual meaning";
}

class BeamSectionRecord : public FeTest {};

TEST_F(BeamSectionRecord, BinaryKeepsEverythingDxfAllButTheWorkLaw) {
  S s;
  s.setIndex(4);
  s.setProfileIndex(70000);
  s.setItyp(3);
  s.setItp2(0x81);
  s.setSpringWorkLaw(6);
  s.setRatio(0.75);
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(s.dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  S binary;
  ASSERT_EQ(binary.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(binary.index(), 4);
  EXPECT_EQ(binary.profileIndex(), 70000);
  EXPECT_EQ(binary.ityp(), 3);
  EXPECT_EQ(binary.itp2(), 0x81);
  EXPECT_EQ(binary.springWorkLaw(), 6);
  EXPECT_EQ(binary.ratio(), 0.75);

  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  ASSERT_EQ(s.dxfOutFields(&dxf), Acad::eOk);
  // The four integers share code 70, so their order alone tells them apart on reading.
  const std::vector<int> codes = {70, 70, 70, 70, 40};
  ASSERT_EQ(dxf.items().size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(dxf.items()[i].code, codes[i]);
  S fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(dxfReading(dxf.items(), db).get()), Acad::eOk);
  EXPECT_EQ(fromDxf.profileIndex(), 70000) << "read whole, not as 16 bits";
  EXPECT_EQ(fromDxf.itp2(), 0x81);
  EXPECT_EQ(fromDxf.ratio(), 0.75);
  EXPECT_EQ(fromDxf.springWorkLaw(), 0) << "the beam files it after its other groups";
}

}  // namespace
}  // namespace vlt::fe::test
