// The reference point's value types: enumeration texts, the add-reference
// clean-up, internal vertex names and the sub-records.
#include "fixture.h"

#include "vltsection/refvalues.h"

namespace vlt::ck::test {
namespace {

// The checks run from loose values to whole records. The first tests pass enumeration values to
// text and back, strip and build names in place, and look at default objects, all without a
// drawing. The later ones write a record through a BinaryDwgFiler, which recordOf hands back for
// reading, and compare it field by field or through dwgInFields. Such a record is read strictly in
// the order it was written, and the enumeration fields depend on the text conversions tested
// first.
TEST(RefValues, EveryValueHasItsTextAndUnknownTextsLeaveTheValue) {
  const std::pair<int, const wchar_t*> modus[] = {
      {0, L"kVLTCK_singlePointModus"}, {1, L"kVLTCK_lineModusPolar"}, {2, L"kVLTCK_lineModusConstruction"}};
  for (auto [v, text] : modus) {
    EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_POINT_MODUS>(v)), CString(text));
    // vlt_ckValueOf writes through its reference only when it knows the text, so the variable
    // needs a start value. One that differs from the first row's makes a missing assignment show.
    VLTCK_CSEC_POINT_MODUS back = kVLTCK_lineModusConstruction;
    vlt_ckValueOf(text, back);
    EXPECT_EQ(back, v);
  }
  const std::pair<int, const wchar_t*> inclination[] = {
      {0, L"kVLTCK_INCnothing"}, {1, L"kVLTCK_INC_left"}, {2, L"kVLTCK_INC_right"}, {3, L"kVLTCK_INC_var"}};
  for (auto [v, text] : inclination) {
    EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_INC_MODUS>(v)), CString(text));
    VLTCK_CSEC_INC_MODUS back = kVLTCK_INC_var;
    vlt_ckValueOf(text, back);
    EXPECT_EQ(back, v);
  }
  const std::pair<int, const wchar_t*> relation[] = {
      {0, L"kVLTCK_relativ"}, {1, L"kVLTCK_absolut"}, {2, L"kVLTCK_global"}};
  for (auto [v, text] : relation) {
    EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_POINT_RELATION>(v)), CString(text));
    VLTCK_CSEC_POINT_RELATION back = kVLTCK_global;
    vlt_ckValueOf(text, back);
    EXPECT_EQ(back, v);
  }
  const std::pair<int, const wchar_t*> types[] = {{0, L"kVLTCK_nothingVariableTyp"},
                                                   {1, L"kVLTCK_pointVariableTyp"},
                                                   {2, L"kVLTCK_normalVariableTyp"},
                                                   {3, L"kVLTCK_traceVariableTyp"},
                                                   {4, L"kVLTCK_extendVariableTyp"}};
  for (auto [v, text] : types) {
    EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_REFPOINT_VARIABLETYPE>(v)), CString(text));
    VLTCK_CSEC_REFPOINT_VARIABLETYPE back = kVLTCK_extendVariableTyp;
    vlt_ckValueOf(text, back);
    EXPECT_EQ(back, v);
  }
  // A number outside the table, here 7 against 0 to 2, gives an empty text and no error.
  EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_POINT_MODUS>(7)), CString());
  EXPECT_EQ(vlt_ckTextOf(static_cast<VLTCK_CSEC_REFPOINT_VARIABLETYPE>(5)), CString());
  VLTCK_CSEC_POINT_RELATION kept = kVLTCK_global;
  // This differs from a known text only in upper and lower case, so the match must be
  // case-sensitive. Neither it nor the empty text may touch the value.
  vlt_ckValueOf(L"kvltck_relativ", kept);
  vlt_ckValueOf(L"", kept);
  EXPECT_EQ(kept, kVLTCK_global);
}

TEST(RefValues, CleansAddReferencesOfSpecialCharacters) {
  CString text(L"A=B(1)");
  // The text is edited in place and the result says whether anything was removed: "A=B(1)" loses
  // three characters and becomes "AB1".
  EXPECT_TRUE(vlt_deleteSpecialCharOfAddRef(text));
  EXPECT_EQ(text, CString(L"AB1"));
  CString all(L"=#!\u00A7$%&/()?+_x");
  EXPECT_TRUE(vlt_deleteSpecialCharOfAddRef(all));
  EXPECT_EQ(all, CString(L"x"));
  CString plain(L"AB");
  // False means that nothing was removed, which holds for an empty text as well.
  EXPECT_FALSE(vlt_deleteSpecialCharOfAddRef(plain));
  EXPECT_EQ(plain, CString(L"AB"));
  CString empty;
  EXPECT_FALSE(vlt_deleteSpecialCharOfAddRef(empty));
}

TEST(RefValues, NamesVerticesWithTwoDigitsEach) {
  struct Case {
    int polygon, vertex;
    const wchar_t* name;
  };
  // Two digits are the least width, not a limit: 3 and 7 are padded to "0307", while 105 keeps its
  // three digits in "12105".
  for (const Case& c : {Case{3, 7, L"0307"}, Case{12, 105, L"12105"}, Case{0, 0, L"0000"}}) {
    CString name;
    vlt_CKassembleInternalVertexName(c.polygon, c.vertex, name);
    EXPECT_EQ(name, CString(c.name));
  }
}

TEST(RefValues, StartWithTheirDefaults) {
  const VLT_CKcsecPointNumber n;
  EXPECT_TRUE(n.getObjectId().isNull());
  // -1 stands for a number not given, because 0 is a valid polygon or vertex number.
  EXPECT_EQ(n.getNumberOfPL(), -1);
  EXPECT_EQ(n.getNumberOfVertex(), -1);
  EXPECT_TRUE(n.getTitleOfPoint().IsEmpty());
  const VLT_CKcsecAddRefInfo a;
  EXPECT_TRUE(a.getAddRef().IsEmpty());
  EXPECT_EQ(a.getAddRefType(), kVLTCK_nothingVariableTyp);
  EXPECT_EQ(a.getRelationType(), kVLTCK_absolut);
  EXPECT_EQ(a.getBoolStressPoint(), 0);
}

// Adds nothing to SectionTest, but the record tests need its database for recordOf.
class RefValueRecords : public SectionTest {};

TEST_F(RefValueRecords, APointNumberFilesItsIdNumbersTitleAndEndWord) {
  auto in = recordOf(db, [](BinaryDwgFiler& out) { EXPECT_EQ(VLT_CKcsecPointNumber().dwgOutFields(&out), Acad::eOk); });
  AcDbSoftPointerId id;
  Adesk::Int32 polygon = 0, vertex = 0, end = 0;
  AcString title;
  // Reading by hand instead of through dwgInFields pins the order and type of each field, which a
  // round trip alone would not notice if writer and reader changed together.
  in->readSoftPointerId(&id);
  in->readInt32(&polygon);
  in->readInt32(&vertex);
  in->readString(title);
  in->readInt32(&end);
  EXPECT_EQ(in->filerStatus(), Acad::eOk);
  EXPECT_TRUE(AcDbObjectId(id).isNull());
  EXPECT_EQ(polygon, -1);
  EXPECT_EQ(vertex, -1);
  EXPECT_TRUE(title.isEmpty());
  EXPECT_EQ(end, 123456789);

  VLT_CKcsecPointNumber n(4, 12, L"0412");
  auto back = recordOf(db, [&](BinaryDwgFiler& out) { n.dwgOutFields(&out); });
  VLT_CKcsecPointNumber read;
  EXPECT_EQ(read.dwgInFields(back.get()), Acad::eOk);
  EXPECT_EQ(read.getNumberOfPL(), 4);
  EXPECT_EQ(read.getNumberOfVertex(), 12);
  EXPECT_EQ(read.getTitleOfPoint(), CString(L"0412"));
}

TEST_F(RefValueRecords, AWrongEndWordOrAShortRecordFails) {
  auto wrong = recordOf(db, [](BinaryDwgFiler& out) {
    out.writeSoftPointerId(AcDbObjectId::kNull);
    out.writeInt32(1);
    out.writeInt32(2);
    // Everything up to here is a well-formed record, so the refusal can only come from the end
    // word, which is one too low.
    out.writeString(L"A");
    out.writeInt32(123456788);
  });
  VLT_CKcsecPointNumber n;
  EXPECT_EQ(n.dwgInFields(wrong.get()), Acad::eMakeMeProxy);
  auto shortRecord = recordOf(db, [](BinaryDwgFiler& out) {
    out.writeString(L"x");
    out.writeString(L"kVLTCK_traceVariableTyp");
  });
  VLT_CKcsecAddRefInfo a;
  EXPECT_NE(a.dwgInFields(shortRecord.get()), Acad::eOk);
}

TEST_F(RefValueRecords, AnUnknownTypeOrRelationTextLeavesTheValue) {
  VLT_CKcsecAddRefInfo written;
  written.setAddRef(L"x");
  // 9 has no text, so the record holds none that the reader knows.
  written.setAddRefType(static_cast<VLTCK_CSEC_REFPOINT_VARIABLETYPE>(9));
  written.setBoolStressPoint(1);
  auto in = recordOf(db, [&](BinaryDwgFiler& out) { written.dwgOutFields(&out); });
  VLT_CKcsecAddRefInfo read;
  // Both presets differ from what was written. The type stays as preset since its text is unknown,
  // the relation changes from global to the filed absolut, and the read still succeeds.
  read.setAddRefType(kVLTCK_traceVariableTyp);
  read.setRelationType(kVLTCK_global);
  EXPECT_EQ(read.dwgInFields(in.get()), Acad::eOk);
  EXPECT_EQ(read.getAddRef(), CString(L"x"));
  EXPECT_EQ(read.getAddRefType(), kVLTCK_traceVariableTyp);
  EXPECT_EQ(read.getRelationType(), kVLTCK_absolut);
  EXPECT_EQ(read.getBoolStressPoint(), 1);
}

}  // namespace
}  // namespace vlt::ck::test
