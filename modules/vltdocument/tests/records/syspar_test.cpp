// The older parameters object of an analysis system: its record in every
// version, both formats, the DXF reader by position, the code names and the
// two look-ups, and every filing path of a drawing.
#include "records_fixture.h"

#include "vltdocument/syspar.h"

#include "acad/commandline.h"
#include "db/dbdatabase.h"
#include "vlt_assert/recorder.h"

#include <cstring>
#include <stdexcept>

namespace vlt::doc::test::syspar_test {
namespace {

using vlt::kit::testing::TestDrawing;

class SysParTest : public RecordsTest {
 protected:
  // The test framework calls the function of this class and not the hidden one of the base, so the
  // base is called first. The hierarchy is built once more to take in the class added here.
  static void SetUpTestSuite() {
    RecordsTest::SetUpTestSuite();
    VLT_CCSysPar::rxInit();
    acrxBuildClassHierarchy();
  }
};

ccsys filled() {
  ccsys c;
  std::wcscpy(c.longText, L"long text");
  std::wcscpy(c.projectName, L"Bridge A7");
  c.systemType = SYSTEM_3;
  c.state = static_cast<ZUSTAND>(2);
  // Both node numbers lie beyond 16 bits. Narrowed on the way, they would come back as 4464 and
  // 14464.
  c.anzkn = 70000;
  c.maxkn = 80000;
  c.iachs = -3;
  c.igdiv = 500;
  c.intParamA = -7;
  c.norm = 1;
  c.realParamA = 0.25;
  c.switchA = 1;
  c.switchB = 0;
  c.realParamB = -1.5e-3;
  c.switchC = 1;
  c.intParamB = 42;
  std::strcpy(c.codeName, "EC_2");
  std::strcpy(c.codeCategory, "NAD");
  c.nation = 1;
  c.intParamC = 3;
  // The text the writer files. A reader puts it into versionString instead, so the two members are
  // compared crosswise in the tests.
  c.saveVersionString = L"VeltCAD 19.1";
  c.intParamD = 9;
  c.flags = 0x01020301;
  return c;
}

ccsys dataOf(const VLT_CCSysPar& object) {
  ccsys c;
  object.getData(c);
  return c;
}

// The fields the records carry (the spare ones and the version texts aside).
void expectFiledFieldsEqual(const ccsys& want, const ccsys& got) {
  // The texts are character arrays, so the STREQ form compares what they hold; EXPECT_EQ would
  // compare addresses. The reals are compared exactly, without a tolerance.
  EXPECT_STREQ(got.longText, want.longText);
  EXPECT_STREQ(got.projectName, want.projectName);
  EXPECT_EQ(got.systemType, want.systemType);
  EXPECT_EQ(got.state, want.state);
  EXPECT_EQ(got.anzkn, want.anzkn);
  EXPECT_EQ(got.maxkn, want.maxkn);
  EXPECT_EQ(got.iachs, want.iachs);
  EXPECT_EQ(got.igdiv, want.igdiv);
  EXPECT_EQ(got.intParamA, want.intParamA);
  EXPECT_EQ(got.norm, want.norm);
  EXPECT_EQ(got.realParamA, want.realParamA);
  EXPECT_EQ(got.switchA, want.switchA);
  EXPECT_EQ(got.switchB, want.switchB);
  EXPECT_EQ(got.realParamB, want.realParamB);
  EXPECT_EQ(got.switchC, want.switchC);
  EXPECT_EQ(got.intParamB, want.intParamB);
  EXPECT_STREQ(got.codeName, want.codeName);
  EXPECT_STREQ(got.codeCategory, want.codeCategory);
  EXPECT_EQ(got.nation, want.nation);
  EXPECT_EQ(got.intParamC, want.intParamC);
  EXPECT_EQ(got.intParamD, want.intParamD);
  EXPECT_EQ(got.flags, want.flags);
}

// The base part of the record (items 1 to 16) as the writer files it.
void writeBase(AcDbDwgFiler& f, const ccsys& c) {
  // Two texts, eight integers, a real, two booleans, a real, a boolean and an integer make the 16
  // items. The binary record has no tags, so this order is the format itself and has to match the
  // reader.
  f.writeString(c.longText);
  f.writeString(c.projectName);
  for (std::int32_t v : {static_cast<std::int32_t>(c.systemType), static_cast<std::int32_t>(c.state), c.anzkn, c.maxkn,
                         c.iachs, c.igdiv, c.intParamA, c.norm})
    f.writeInt32(v);
  f.writeDouble(c.realParamA);
  f.writeBoolean(c.switchA != 0);
  f.writeBoolean(c.switchB != 0);
  f.writeDouble(c.realParamB);
  // A boolean keeps no more than zero or not zero. The full number of switchC follows in the
  // extension from version 1 on: a 5 comes back as 1 from the oldest record and as 5 from later
  // ones.
  f.writeBoolean(c.switchC != 0);
  f.writeInt32(c.intParamB);
}

// A record of `version` (0: the oldest form, without the extension).
std::unique_ptr<BinaryDwgFiler> recordOfVersion(int version, const ccsys& c, std::int32_t fullSwitchC = 5) {
  // Supplies just the object's own part; the fields come from c and from the fixed values below,
  // each unlike those the tests put into the object beforehand.
  VLT_CCSysPar shape;
  return recordWith(shape, [&](AcDbDwgFiler& f) {
    writeBase(f, c);
    // The oldest form ends after item 16. The reader has to notice that no extension marker
    // follows and still answer eOk.
    if (version == 0) return;
    f.writeInt32(VLT_CCSysPar::kExtensionMarker);
    f.writeInt32(version);
    f.writeInt32(fullSwitchC);
    // Each version keeps the fields of the one before and appends its own, so the conditions are
    // thresholds and their order is the order in the record. This text has 16 characters, one more
    // than the field takes, and is read back as CODE_FROM_RECOR.
    if (version >= 2) f.writeString(L"CODE_FROM_RECORD");
    if (version >= 3) f.writeInt32(33);
    if (version >= 4) {
      // The version text is a block of fixed length. The rest of the array is zero, and the text
      // read ends at the first zero.
      char bytes[132] = "saved by 4";
      f.writeBytes(bytes, sizeof bytes);
      // Least significant byte first, so these four bytes read as flags 1.
      const char flags[4] = {1, 0, 0, 0};
      ads_binary chunk{4, const_cast<char*>(flags)};
      f.writeBChunk(chunk);
    }
    if (version >= 5) f.writeInt32(55);
    if (version >= 6) f.writeString(L"CAT");
    if (version >= 7) f.writeBoolean(true);
  });
}

TEST_F(SysParTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CCSysPar> c;
  c.make = [] { return new VLT_CCSysPar(filled()); };
  c.expectEqual = [](const VLT_CCSysPar& want, const VLT_CCSysPar& got) {
    expectFiledFieldsEqual(dataOf(want), dataOf(got));
    EXPECT_EQ(dataOf(got).versionString, dataOf(want).saveVersionString) << "the text written is the text read";
  };
  // getData hands out a copy, so a change is made on that copy and put back with setData.
  c.change = [](VLT_CCSysPar& object) {
    ccsys d = dataOf(object);
    d.anzkn = 12;
    std::wcscpy(d.projectName, L"renamed");
    object.setData(d);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SysParTest, RecordsOfEveryVersionRead) {
  ccsys base = filled();
  // Norm 2 stands for BS_8110. Records of version 0 and 1 have no code name, so the reader must
  // derive it from the norm; the name EC_2 that filled() sets would give away a value taken from
  // elsewhere.
  base.norm = 2;
  // What the object must hold after the read. Fields that a record lacks go two ways: intParamD
  // and flags keep the object's 88 and 0x0F0F until versions 5 and 4 bring them, while category
  // and nation are reset to empty and 0 until versions 6 and 7. intParamC stays 77 for version 0,
  // is 0 for versions 1 and 2, and is read as 33 from version 3 on.
  struct Case {
    int version;
    const char* codeName;
    const char* category;
    std::int32_t switchC, intParamC, intParamD, flags, nation;
    std::wstring versionString;
  };
  // The object read into holds intParamC 77, intParamD 88, flags 0x0F0F and nation 1 before.
  for (const Case& c : {Case{0, "BS_8110", "", 1, 77, 88, 0x0F0F, 0, L""}, Case{1, "BS_8110", "", 5, 0, 88, 0x0F0F, 0, L""},
                        Case{2, "CODE_FROM_RECOR", "", 5, 0, 88, 0x0F0F, 0, L""},
                        Case{3, "CODE_FROM_RECOR", "", 5, 33, 88, 0x0F0F, 0, L""},
                        Case{4, "CODE_FROM_RECOR", "", 5, 33, 88, 1, 0, L"saved by 4"},
                        Case{5, "CODE_FROM_RECOR", "", 5, 33, 55, 1, 0, L"saved by 4"},
                        Case{6, "CODE_FROM_RECOR", "CAT", 5, 33, 55, 1, 0, L"saved by 4"},
                        Case{7, "CODE_FROM_RECOR", "CAT", 5, 33, 55, 1, 1, L"saved by 4"}}) {
    SCOPED_TRACE(c.version);
    ccsys before;
    before.intParamC = 77;
    before.intParamD = 88;
    before.flags = 0x0F0F;
    before.nation = 1;
    // An old category in the object shows that the reader clears it when the record has none.
    std::strcpy(before.codeCategory, "OLD");
    VLT_CCSysPar read(before);
    auto in = recordOfVersion(c.version, base);
    EXPECT_EQ(read.dwgInFields(in.get()), Acad::eOk);
    // A reader that skipped a field of its version would leave bytes behind, even if the values
    // checked below happened to agree.
    EXPECT_TRUE(in->atEnd());
    const ccsys got = dataOf(read);
    EXPECT_STREQ(got.projectName, base.projectName);
    EXPECT_EQ(got.anzkn, base.anzkn);
    EXPECT_STREQ(got.codeName, c.codeName);
    EXPECT_STREQ(got.codeCategory, c.category);
    EXPECT_EQ(got.switchC, c.switchC);
    EXPECT_EQ(got.intParamC, c.intParamC);
    EXPECT_EQ(got.intParamD, c.intParamD);
    EXPECT_EQ(got.flags, c.flags);
    EXPECT_EQ(got.nation, c.nation);
    EXPECT_EQ(got.versionString, c.versionString);
  }

  ccsys unknownNorm = base;
  // Outside the range 0 to 5 for which there are names.
  unknownNorm.norm = 9;
  VLT_CCSysPar oldest;
  auto in = recordOfVersion(0, unknownNorm);
  EXPECT_EQ(oldest.dwgInFields(in.get()), Acad::eOk);
  EXPECT_STREQ(dataOf(oldest).codeName, "") << "a norm without name leaves the code name empty";
}

TEST_F(SysParTest, ANewerRecordStaysAProxy) {
  VLT_CCSysPar read;
  // The base part holds switchC as 1 and the extension as 99. Finding 1 afterwards shows that the
  // base fields were taken and the reading ended at version 8.
  auto in = recordOfVersion(8, filled(), 99);
  EXPECT_EQ(read.dwgInFields(in.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(dataOf(read).switchC, 1) << "nothing after the version is read";
  // The same refusal within a drawing: the record becomes a proxy, and the integer behind the
  // unknown version has to survive being written back.
  expectNewerRecordStaysAProxy(new VLT_CCSysPar(filled()), [](AcDbDwgFiler& f) {
    writeBase(f, filled());
    f.writeInt32(VLT_CCSysPar::kExtensionMarker);
    f.writeInt32(8);
    f.writeInt32(1);
  });
}

TEST_F(SysParTest, TextsAreCutToTheirFields) {
  ccsys c = filled();
  const std::wstring longName(100, L'p');
  VLT_CCSysPar shape;
  auto in = recordWith(shape, [&](AcDbDwgFiler& f) {
    f.writeString(std::wstring(300, L'l').c_str());
    f.writeString(longName.c_str());
    // Stands for the eight integers of the base part. Their values do not matter here, but their
    // number does, since the reader goes by position.
    for (int k = 0; k < 8; ++k) f.writeInt32(k);
    f.writeDouble(0);
    f.writeBoolean(false);
    f.writeBoolean(false);
    f.writeDouble(0);
    f.writeBoolean(false);
    f.writeInt32(0);
    f.writeInt32(VLT_CCSysPar::kExtensionMarker);
    // The lowest version that carries a code name, so the record can end right after it.
    f.writeInt32(2);
    f.writeInt32(0);
    f.writeString(L"ABCDEFGHIJKLMNOPQRST");
  });
  VLT_CCSysPar read;
  EXPECT_EQ(read.dwgInFields(in.get()), Acad::eOk);
  const ccsys got = dataOf(read);
  // Of 100 characters 72 remain, of 300 in the long text 260, and of the 20 letters of the code
  // name the first 15.
  EXPECT_EQ(std::wstring(got.projectName), std::wstring(72, L'p'));
  EXPECT_EQ(std::wstring(got.longText), std::wstring(260, L'l'));
  EXPECT_STREQ(got.codeName, "ABCDEFGHIJKLMNO");

  // The save version text: whole through DXF, its first 132 bytes through a
  // binary record; the writer's own text is not read back into it.
  c.saveVersionString = std::wstring(140, L'v');
  VLT_CCSysPar written(c);
  MemoryDxfFiler dxf;
  ASSERT_EQ(written.dxfOutFields(&dxf), Acad::eOk);
  // The filer stands behind its last item after writing and must go back before it can be read.
  dxf.rewindFiler();
  VLT_CCSysPar fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(dataOf(fromDxf).versionString, std::wstring(140, L'v'));
  EXPECT_TRUE(dataOf(fromDxf).saveVersionString.empty());
  MemoryDxfFiler again;
  // fromDxf has an empty saveVersionString, so the text written here has to come from the
  // versionString it read.
  ASSERT_EQ(fromDxf.dxfOutFields(&again), Acad::eOk);
  again.rewindFiler();
  VLT_CCSysPar twice;
  ASSERT_EQ(twice.dxfInFields(&again), Acad::eOk);
  EXPECT_EQ(dataOf(twice).versionString, std::wstring(140, L'v')) << "a record read and written again keeps its text";
  BinaryDwgFiler dwg;
  ASSERT_EQ(written.dwgOutFields(&dwg), Acad::eOk);
  dwg.rewind();
  VLT_CCSysPar fromDwg;
  ASSERT_EQ(fromDwg.dwgInFields(&dwg), Acad::eOk);
  // The 140 characters exceed the block of 132 bytes by 8. What is left fills the block to its
  // last byte with no zero in it, so the reader must stop at the length of the block.
  EXPECT_EQ(dataOf(fromDwg).versionString, std::wstring(132, L'v'));
  expectFiledFieldsEqual(c, dataOf(fromDwg));
  expectFiledFieldsEqual(c, dataOf(fromDxf));
}

TEST_F(SysParTest, TheDxfRecordHasItsItemsInOrder) {
  const std::vector<DxfItem> items = dxfItemsOf(VLT_CCSysPar(filled()));
  std::vector<int> codes;
  for (const DxfItem& item : items) codes.push_back(item.code);
  // The 28 items from the subclass marker to the end. They are compared from the back because the
  // object's own part puts items of its own in front. The switches are filed as integers in group
  // 90, not as booleans.
  const std::vector<int> tail = {100, 1,  1,  90, 90, 90, 90, 90, 90, 90, 90, 40, 90,  90, 40,
                                 90,  90, 90, 90, 90, 90, 1,  90, 300, 310, 90, 1, 90};
  ASSERT_GE(codes.size(), tail.size());
  EXPECT_EQ(std::vector<int>(codes.end() - static_cast<std::ptrdiff_t>(tail.size()), codes.end()), tail);
  // Counts from the end, with 1 for the last item. at(28) is therefore the marker, and at(4) is
  // item 24 counted from the marker, the flags.
  const auto at = [&](std::size_t fromEnd) { return items[items.size() - fromEnd]; };
  EXPECT_EQ(at(28).text, L"VLT_CCSysPar");
  EXPECT_EQ(at(11).integer, VLT_CCSysPar::kDxfConstant);
  EXPECT_EQ(at(10).integer, VLT_CCSysPar::kExtensionMarker);
  EXPECT_EQ(at(9).integer, VLT_CCSysPar::kVersion);
  EXPECT_EQ(at(4).bytes, (std::vector<std::uint8_t>{0x01, 0x03, 0x02, 0x01})) << "least significant byte first";
}

TEST_F(SysParTest, TheDxfReaderRefusesItemsOfAnotherKind) {
  const std::vector<DxfItem> good = dxfItemsOf(VLT_CCSysPar(filled()));
  // The class files 28 items including its marker, so this is the index of the marker. A field
  // added to the DXF form changes this number and the positions in the test above.
  const std::size_t subclass = good.size() - 28;
  struct Case {
    std::size_t item;  // counted from the subclass marker
    DxfItem replacement;
  };
  // Each replacement keeps the group code and changes the kind of value: an integer for the
  // project name, a text for anzkn, a text for realParamA and an integer for the binary flags. A
  // check of group codes alone would let them through.
  for (const Case& c : {Case{2, DxfItem::makeInteger(1, 5)}, Case{5, DxfItem::makeText(90, L"70000")},
                        Case{11, DxfItem::makeText(40, L"0.5")}, Case{24, DxfItem::makeInteger(310, 1)}}) {
    SCOPED_TRACE(c.item);
    std::vector<DxfItem> items = good;
    items[subclass + c.item] = c.replacement;
    MemoryDxfFiler in;
    in.setItems(items);
    ccsys before;
    std::wcscpy(before.projectName, L"kept");
    before.anzkn = -1;
    before.realParamA = 7;
    before.flags = 0x55;
    VLT_CCSysPar read(before);
    // The exact status is left open. What counts is that the read fails and that the field with
    // the wrong item keeps the value it had before.
    EXPECT_NE(read.dxfInFields(&in), Acad::eOk);
    const ccsys got = dataOf(read);
    if (c.item == 2) {
      EXPECT_STREQ(got.projectName, L"kept");
    }
    if (c.item == 5) {
      EXPECT_EQ(got.anzkn, -1);
    }
    if (c.item == 11) {
      EXPECT_EQ(got.realParamA, 7);
    }
    if (c.item == 24) {
      EXPECT_EQ(got.flags, 0x55);
    }
  }

  // Without its subclass marker the record is left as it was.
  std::vector<DxfItem> items(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(subclass));
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CCSysPar read(filled());
  // A missing marker is no failure: the reader answers eOk and touches nothing, so the object
  // still equals filled().
  EXPECT_EQ(read.dxfInFields(&in), Acad::eOk);
  expectFiledFieldsEqual(filled(), dataOf(read));
}

TEST_F(SysParTest, CodeNamesAndLookUps) {
  const char* names[] = {"DIN_1045", "EC_2", "BS_8110", "OEN_4700", "SIA_162", "US_AISC"};
  // Runs one step past each end of the table. For -1 and 6 the name stays KEEP, while the category
  // is emptied for every norm, known or not.
  for (int norm = -1; norm <= 6; ++norm) {
    ccsys c;
    std::strcpy(c.codeName, "KEEP");
    std::strcpy(c.codeCategory, "X");
    c.norm = norm;
    c.oldCodeNameFromNorm();
    EXPECT_STREQ(c.codeName, norm >= 0 && norm <= 5 ? names[norm] : "KEEP") << norm;
    EXPECT_STREQ(c.codeCategory, "") << norm;
  }
  EXPECT_EQ(VLT_CCSysPar::get_igres(RAUM), 127);
  EXPECT_EQ(VLT_CCSysPar::get_igres(SYSTEM_1), 35);
  EXPECT_EQ(VLT_CCSysPar::get_igres(SYSTEM_3), 28);
  EXPECT_EQ(VLT_CCSysPar::get_igres(static_cast<SYSTEM>(2)), 0);

  TestDrawing tilted;
  TestDrawing plan;  // the working drawing
  // With its X axis along (1, 0, 0) and its Y axis along (0, 0, 1), the plane of this coordinate
  // system stands upright, its normal being (0, -1, 0). The other drawing keeps its default.
  ASSERT_EQ(tilted.db().setUcs(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)), Acad::eOk);
  struct Case {
    SYSTEM type;
    int state, flags;
    int inPlan, tiltedUcs;
  };
  // Where there is an answer, the tilted drawing gives 4 less than the one in plan, as 14 and 10
  // or 35 and 31. The system type 2 and RAUM give 0 in both.
  for (const Case& c : {Case{SYSTEM_1, 9, 0, 14, 10}, Case{SYSTEM_1, 3, 0, 17, 13}, Case{SYSTEM_3, 0, 1, 35, 31},
                        Case{SYSTEM_3, 0, 2, 34, 30}, Case{static_cast<SYSTEM>(2), 4, 1, 0, 0}, Case{RAUM, 1, 1, 0, 0}}) {
    EXPECT_EQ(VLT_CCSysPar::get_iprob(c.type, static_cast<ZUSTAND>(c.state), c.flags, &plan.db()), c.inPlan);
    EXPECT_EQ(VLT_CCSysPar::get_iprob(c.type, static_cast<ZUSTAND>(c.state), c.flags, &tilted.db()), c.tiltedUcs)
        << "the drawing given decides, not the working one";
  }
  // Without a database argument the working drawing is used. That is plan, the one created last,
  // so changing the order of the two declarations would change the answer.
  EXPECT_EQ(VLT_CCSysPar::get_iprob(SYSTEM_3, ZUSTAND_0, 1), 35) << "the working drawing (plan)";
}

// A binary filer whose integer reads throw.
class ThrowingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  // Just the calls for 32-bit integers throw; the other reads and writes go on to the real filer.
  Acad::ErrorStatus readInt32(Adesk::Int32*) override { throw std::runtime_error("broken filer"); }
  Acad::ErrorStatus writeInt32(Adesk::Int32) override { throw std::runtime_error("broken filer"); }
};

TEST_F(SysParTest, AnExceptionInAFilerIsCaughtAndToldOnce) {
  VLT_CCSysPar object(filled());
  ThrowingFiler out;
  // Must exist before the calls, since the messages are counted from what it captures.
  vlt::host::CommandLineCapture capture;
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eNotApplicable);
  // The second failure gives the same status but no second message. A caught exception becomes
  // eNotApplicable when writing and eMakeMeProxy when reading.
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eNotApplicable);
  // The record is made with an ordinary filer and is complete; its bytes are then handed to the
  // throwing one, so the failure comes from the exception and not from the data.
  auto in = recordOfVersion(7, filled());
  ThrowingFiler reader(in->data(), in->references());
  EXPECT_EQ(object.dwgInFields(&reader), Acad::eMakeMeProxy);
  const std::wstring text = capture.text();
  std::size_t count = 0;
  // Counts the places where the message starts by searching on from one character after each find.
  // Three failed calls have to leave two messages.
  for (std::size_t at = text.find(L"Kritischer Fehler"); at != std::wstring::npos; at = text.find(L"Kritischer Fehler", at + 1))
    ++count;
  EXPECT_EQ(count, 2u) << "once for the writer, once for the reader";
}

}  // namespace
}  // namespace vlt::doc::test::syspar_test
