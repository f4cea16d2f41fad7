// The column and elastic support records: their binary layouts, the DXF
// codes of the owner, the 999.0 rule of older records and the listing.
#include "fixture.h"

#include "vltstructmodel/columnsup.h"
#include "vltstructmodel/elasticsupport.h"

namespace vlt::structmodel::test {
namespace {

class SupportsTest : public StructTest {};

// A support whose fields all hold different values, so that swapped fields cannot pass. The
// material number is above 32767 to tell 32-bit storage from 16-bit.
VLT_CColumnSup column(bool twoWidths) {
  VLT_CColumnSup s(twoWidths);
  s.setWidthX(0.4);
  s.setWidthY(0.5);
  s.setLength(3.2);
  s.setFixity(0.75);
  s.setMaterialNr(40000);
  return s;
}

TEST_F(SupportsTest, TheSecondWidthIsFiledOnlyWithTwoWidths) {
  for (bool two : {true, false}) {
    SCOPED_TRACE(two);
    const VLT_CColumnSup source = column(two);
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
    // Reads the same bytes without the class, to pin the layout itself and not just a matching
    // pair of reader and writer. The material number comes out right only if exactly the expected
    // number of doubles precedes it.
    BinaryDwgFiler raw(out.data(), out.references(), AcDb::kFileFiler, db);
    double d = 0;
    for (int i = 0; i < (two ? 4 : 3); ++i) raw.readDouble(&d);
    Adesk::Int32 material = 0;
    raw.readInt32(&material);
    EXPECT_EQ(material, 40000) << "three or four doubles (the field table), then the material number";
    EXPECT_EQ(raw.filerStatus(), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
    // The reader needs the writer's flag, because the doubles come first and nothing before them
    // says how many there are. With one width, width y keeps its 0.
    VLT_CColumnSup back(two);
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(back.getMaterialNr(), 40000) << "a material number above 32767 survives the binary record";
    EXPECT_EQ(back.getWidthY(), two ? 0.5 : 0.0);
    EXPECT_EQ(back.getFixity(), 0.75);

    MemoryDxfFiler dxf(AcDb::kFileFiler, db);
    ASSERT_EQ(source.dxfOutFields(&dxf, 143, 178), Acad::eOk);
    std::vector<int> codes;
    for (const DxfItem& item : dxf.items()) codes.push_back(item.code);
    // Codes count up from the first one given, and a missing second width leaves its code 144
    // unused: the length stays at 145 in both cases. The material number uses the second code
    // given.
    EXPECT_EQ(codes, two ? std::vector<int>({143, 144, 145, 146, 178}) : std::vector<int>({143, 145, 146, 178}));
    auto reading = dxfReading(dxf.items(), db);
    VLT_CColumnSup fromDxf(two);
    ASSERT_EQ(fromDxf.dxfInFields(reading.get(), 143, 178), Acad::eOk);
    EXPECT_EQ(fromDxf.getLength(), 3.2);
    // The cast gives the expected wrapped value, 40000 - 65536 = -25536.
    EXPECT_EQ(fromDxf.getMaterialNr(), static_cast<Adesk::Int16>(40000)) << "DXF keeps 16 bits";
  }
}

TEST_F(SupportsTest, AnUnexpectedDxfCodeEndsTheRecordWith67) {
  MemoryDxfFiler one(AcDb::kFileFiler, db);
  column(false).dxfOutFields(&one, 140, 170);  // no 141
  auto reading = dxfReading(one.items(), db);
  // The reader expects two widths but the record was written with one. It takes 140, then finds
  // 142 where it wants 141 and stops. Length and material number keep their defaults, 0 and 1.
  VLT_CColumnSup back(true);
  EXPECT_EQ(back.dxfInFields(reading.get(), 140, 170), Acad::eDwgReadFailed);
  EXPECT_EQ(back.getWidthX(), 0.4) << "width x was taken before the item that failed";
  EXPECT_EQ(back.getLength(), 0.0);
  EXPECT_EQ(back.getMaterialNr(), 1);
}

TEST_F(SupportsTest, TheListingPrintsOneLinePerField) {
  EXPECT_EQ(column(true).infoLines(1, L"above ").size(), 5u);
  EXPECT_EQ(column(false).infoLines(0, L"below ").size(), 4u);
  const std::vector<std::wstring> lines = column(true).infoLines(0, L"above ");
  // The caption is placed between the label and the value, so one listing can serve supports in
  // different positions.
  EXPECT_EQ(lines[0], L"Width               X above 0.4");
  EXPECT_EQ(lines[4], L"Material number     above 40000");
  // Index 2 is the length, after the two widths. With an empty caption the line is 28 characters
  // of label and padding plus the 3 of the value 3.2.
  EXPECT_EQ(column(true).infoLines(1, L"")[2].find(L"Length"), 0u);
  EXPECT_EQ(column(true).infoLines(1, L"")[2].size(), 28u + 3u);
  // A caption of any length: each line holds it whole.
  const std::wstring huge(4000, L'x');
  for (const std::wstring& line : column(true).infoLines(1, CString(huge.c_str()))) {
    EXPECT_NE(line.find(huge), std::wstring::npos);
  }
}

// An elastic support record as an older point wrote it: nine values, then
// the fields of its version.
std::unique_ptr<BinaryDwgFiler> elasticRecord(AcDbDatabase* db, int version, double sixth, double seventh) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  // Each double holds its own position, 1 to 9, except the sixth and seventh, which the caller
  // chooses. A value read from the wrong place is then easy to recognise.
  for (int i = 1; i <= 9; ++i) out.writeDouble(i == 6 ? sixth : i == 7 ? seventh : i);
  // The version is not stored in the record; it only decides which fields follow. The reader must
  // be given the same number, or it would look for the wrong fields.
  if (version >= 103) out.writeInt32(21);
  if (version >= 123) {
    out.writeInt32(22);
    out.writeInt32(23);
    out.writeDouble(10.5);
    out.writeInt32(24);
  }
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(SupportsTest, ElasticSupportsReadTheFieldsOfTheirVersion) {
  // The rows sit on both sides of the limits 103 and 123. In 103 and 122 a stored 999.0 is read as
  // 0, while from 123 on it is kept as a real value. The neighbour 998.9999 survives in 122, so
  // the rule does not take in nearby numbers.
  const struct {
    int version;
    double sixth, seventh;
    double wantSixth, wantSeventh;
    Adesk::Int32 int1, int4;
    double value10;
  } rows[] = {
      {102, 6.0, 7.0, 6.0, 7.0, 0, 1, 0.0},
      {103, 999.0, 999.0, 0.0, 0.0, 21, 1, 0.0},
      {122, 999.0, 998.9999, 0.0, 998.9999, 21, 1, 0.0},
      {123, 999.0, 999.0, 999.0, 999.0, 21, 24, 10.5},
      {128, 998.9999, 999.0, 998.9999, 999.0, 21, 24, 10.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.version);
    auto record = elasticRecord(db, row.version, row.sixth, row.seventh);
    VLT_CElasticSupport s(VLT_CElasticSupport::kZ);
    ASSERT_EQ(s.dwgInFields(record.get(), row.version), Acad::eOk);
    EXPECT_EQ(s.getValue(0), 1.0);
    EXPECT_EQ(s.getValue(5), row.wantSixth);
    EXPECT_EQ(s.getValue(6), row.wantSeventh);
    EXPECT_EQ(s.getValue(8), 9.0);
    // The getters count from 0, so this is integer 1. It stays 0 for version 102, whose record
    // ends after the nine doubles.
    EXPECT_EQ(s.getInt(0), row.int1);
    EXPECT_EQ(s.getInt(3), row.int4) << "integer 4 keeps its 1 before 123";
    EXPECT_EQ(s.getValue(9), row.value10);
    // The direction comes from the constructor; reading a record must not change it.
    EXPECT_EQ(s.getDirection(), VLT_CElasticSupport::kZ);
  }
}

TEST_F(SupportsTest, ElasticSupportsWriteTheWholeLayoutAndNoDxf) {
  // Starts from the shortest record to show that writing does not depend on the version read:
  // fields absent from it are written with their defaults.
  auto old = elasticRecord(db, 102, 6.0, 7.0);
  VLT_CElasticSupport s(VLT_CElasticSupport::kX);
  ASSERT_EQ(s.dwgInFields(old.get(), 102), Acad::eOk);
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(s.dwgOutFields(&out), Acad::eOk);
  // Value 10 after integers 2 and 3, then integer 4.
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  double d = 0;
  for (int i = 0; i < 9; ++i) in.readDouble(&d);
  Adesk::Int32 n = 0;
  in.readInt32(&n);
  in.readInt32(&n);
  in.readInt32(&n);
  in.readDouble(&d);
  in.readInt32(&n);
  // This is integer 4, still at the default 1 because the record of version 102 had none.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_TRUE(in.atEnd()) << "nothing after integer 4";
  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  // Both DXF calls succeed without touching the filer: writing adds no item, and reading accepts
  // an empty list where a column support would expect its codes.
  EXPECT_EQ(s.dxfOutFields(&dxf, 140, 170), Acad::eOk);
  EXPECT_TRUE(dxf.items().empty());
  auto reading = dxfReading(dxf.items(), db);
  EXPECT_EQ(s.dxfInFields(reading.get(), 140, 170), Acad::eOk);
}

}  // namespace
}  // namespace vlt::structmodel::test
