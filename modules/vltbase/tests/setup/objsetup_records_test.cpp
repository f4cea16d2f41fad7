// The setup object's binary and DXF records: current and older versions,
// newer versions refused, malformed records.
#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "setupfixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using vlt::base::testing::expectSame;
using vlt::base::testing::fillNonDefaults;
using vlt::base::testing::kOldWeights;
using vlt::base::testing::versionRecord;
using vlt::base::testing::SetupFixture;
using vlt::host::BinaryDwgFiler;

using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class SetupRecords : public SetupFixture {
 protected:
  // A binary record: the base part of a blank object, then `body`.
  static BinaryDwgFiler record(const std::function<void(BinaryDwgFiler&)>& body) {
    BinaryDwgFiler out;
    VLT_CObjSetup blank;
    blank.AcDbObject::dwgOutFields(&out);
    body(out);
    return BinaryDwgFiler(out.data(), out.references());
  }
  // The items of the base part alone. Their number is also used as the index at which the setup
  // object's own items start.
  static std::vector<DxfItem> dxfBase() {
    MemoryDxfFiler out;
    VLT_CObjSetup blank;
    blank.AcDbObject::dxfOutFields(&out);
    return out.items();
  }
  // Writes a filler chunk; the length has to fit into 16 bits.
  static void chunk(BinaryDwgFiler& f, int length) {
    std::vector<char> bytes(length, 'q');
    f.writeBChunk(ads_binary{static_cast<Adesk::Int16>(length), bytes.data()});
  }
};

// The units change between writing and reading, so a factor of 100 can't have come from the
// record.
TEST_F(SetupRecords, BinaryRecordRoundTripsAndTakesTheFactorFromTheDrawing) {
  VLT_CObjSetup written;
  fillNonDefaults(written);
  BinaryDwgFiler out;
  ASSERT_EQ(written.dwgOutFields(&out), Acad::eOk);

  ASSERT_EQ(db->setInsunits(AcDb::kUnitsCentimeters), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_CObjSetup read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  // The reader has to consume exactly what the writer produced; a field read on one side only
  // would shift everything after it.
  EXPECT_TRUE(in.atEnd());
  expectSame(written, read);
  EXPECT_EQ(read.getSetupObjDwgVersion(), 100);
  double factor = 0;
  read.getScaleFacToMeter(factor);
  EXPECT_NEAR(factor, 100.0, 1e-9) << "recomputed from the drawing's units";
  EXPECT_EQ(read.storedSaveProxy(), db->saveproxygraphics());
  EXPECT_TRUE(asserts.empty());
}

// The two drawings have opposite settings, 1 and 0. The setup object lives in the second one, so a
// stored 0 proves that its own drawing was asked and not the fixture's.
TEST_F(SetupRecords, RecordsCarryTheProxySettingOfTheObjectsOwnDrawing) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  ASSERT_EQ(db->setSaveproxygraphics(1), Acad::eOk);
  ASSERT_EQ(other->setSaveproxygraphics(0), Acad::eOk);
  const AcDbObjectId id = vlt_setupDictId(other.get());
  ASSERT_FALSE(id.isNull());
  VLT_CObjSetup* setup = nullptr;
  ASSERT_EQ(acdbOpenObject(setup, id, AcDb::kForRead), Acad::eOk);
  BinaryDwgFiler out;
  MemoryDxfFiler dxfOut;
  EXPECT_EQ(setup->dwgOutFields(&out), Acad::eOk);
  EXPECT_EQ(setup->dxfOutFields(&dxfOut), Acad::eOk);
  setup->close();
  EXPECT_NE(VLT_CSaveProxyDbx::m_pInstance.get(other.get()), nullptr) << "the drawing's holder exists";

  BinaryDwgFiler in(out.data(), out.references());
  VLT_CObjSetup read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.storedSaveProxy(), 0);
  MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxfOut.items());
  VLT_CObjSetup readDxf;
  ASSERT_EQ(readDxf.dxfInFields(&dxfIn), Acad::eOk);
  EXPECT_EQ(readDxf.storedSaveProxy(), 0);
}

// 101 is one above the current version 100. The version itself is kept, but reading stops there:
// the highest index 6 that follows is ignored and colour 0 stays at its default 7.
TEST_F(SetupRecords, ANewerBinaryRecordIsRefused) {
  BinaryDwgFiler in = record([](BinaryDwgFiler& f) {
    f.writeInt16(101);
    f.writeInt16(6);
  });
  VLT_CObjSetup read;
  EXPECT_EQ(read.dwgInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(read.getSetupObjDwgVersion(), 101);
  short c = 0;
  read.getColor(0, c);
  EXPECT_EQ(c, 7) << "nothing after the version is read";
}

// This layout has five colours and neither line weights nor a highest index. The colours 41 to 45
// go to entries 1 to 5, while entries 0 and 6 keep their defaults 7 and 6.
TEST_F(SetupRecords, AVersionOneRecordFillsColoursOneToFiveAndTheOldDefaults) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  BinaryDwgFiler in = record([](BinaryDwgFiler& f) {
    f.writeInt16(1);
    for (int i = 1; i <= 5; ++i) f.writeInt16(Adesk::Int16(40 + i));
    f.writeDouble(0.5);
    f.writeString(L"old.ldf");
    f.writeDouble(20.0);
    f.writeString(L"1.0");
    f.writeInt16(99);  // the value older records hold here
  });
  VLT_CObjSetup read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  short c = 0, s = 0;
  read.getColor(0, c);
  EXPECT_EQ(c, 7);
  read.getColor(6, c);
  EXPECT_EQ(c, 6);
  for (int i = 1; i <= 5; ++i) {
    read.getColor(i, c);
    EXPECT_EQ(c, 40 + i);
  }
  AcDb::LineWeight w{};
  read.getLineWeight(3, w);
  EXPECT_EQ(int(w), 50);
  read.getVportSecScale(s);
  EXPECT_EQ(s, 0);
  read.getDimRoundMode(s);
  EXPECT_EQ(s, 1);
  read.getSmallMm(s);
  EXPECT_EQ(s, 0);
  double d = 0;
  read.getScaleFacToMeter(d);
  // The record has no factor, so 1 is assumed and written through to the drawing, which was set to
  // millimetres above. Reading an old record thus changes the drawing as well as the object.
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMeters) << "the unit reconciliation of old records";
  EXPECT_EQ(read.storedSaveProxy(), 1);
  CString t;
  read.getLastPosition(t);
  EXPECT_STREQ(t.GetString(), L"POS0");
  read.getUseAnnotativeMode(s);
  EXPECT_EQ(s, 0);
  read.getMasstab(d);
  EXPECT_EQ(d, 20.0);
}

// The expected values change at the versions that added a field: 3, 5, 6, 7, 8, 9 and 11. Below
// each step the field has its old default.
TEST_F(SetupRecords, EveryOlderBinaryVersionReadsWhatItHoldsAndFillsTheRest) {
  const short newColours[7] = {7, 1, 2, 3, 4, 5, 6};
  const int newWeights[7] = {18, 25, 35, 50, 70, 100, 140};
  const double newHeights[7] = {1.8, 2.5, 3.5, 5, 7, 10, 14};
  for (int version : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50, 100}) {
    SCOPED_TRACE(version);
    // Set again for each version, because reading an old one changes it. Centimetres are neither
    // of the units old records set here, so an untouched drawing can be recognised.
    ASSERT_EQ(db->setInsunits(AcDb::kUnitsCentimeters), Acad::eOk);
    BinaryDwgFiler in = versionRecord(version);
    VLT_CObjSetup read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(in.atEnd()) << "the whole record is read";
    EXPECT_EQ(read.getSetupObjDwgVersion(), version);
    // Versions below 11 store entries 0 to 4. In version 10, for example, colour 4 reads as 44
    // from the record, while colour 5 keeps the new object's 5.
    const int last = version >= 11 ? 6 : 4;
    for (int i = 0; i < 7; ++i) {
      short c = 0;
      AcDb::LineWeight w{};
      double h = 0;
      CString d;
      read.getColor(i, c);
      read.getLineWeight(i, w);
      read.getTxtHeight(i, h);
      read.getDimStyle(i, d);
      EXPECT_EQ(c, i <= last ? 40 + i : newColours[i]) << i;
      EXPECT_EQ(int(w), i <= last ? kOldWeights[i] : newWeights[i]) << i;
      EXPECT_EQ(h, version >= 11 ? 20.0 + i : newHeights[i]) << i;
      // Before version 11 the dimension styles are named after the default weights, so entry 3
      // with weight 50 is VELT50.
      EXPECT_EQ(d, version >= 11 ? CString(L"D") + CString(wchar_t(L'0' + i)) : CString(L"VELT") + CString(std::to_wstring(newWeights[i]).c_str())) << i;
    }
    short s = 0;
    read.getVportSecScale(s);
    EXPECT_EQ(s, version >= 3 ? 1 : 0);
    read.getDimRoundMode(s);
    EXPECT_EQ(s, version >= 3 ? 2 : 1);
    read.getSmallMm(s);
    EXPECT_EQ(s, version >= 5 ? 1 : 0);
    AcGeVector3d v;
    read.getSetupZDir(v);
    EXPECT_EQ(v, version >= 6 ? AcGeVector3d(1, 0, 0) : AcGeVector3d(0, 0, 1));
    double d = 0;
    read.getSetupAng(d);
    EXPECT_EQ(d, version >= 6 ? 0.75 : 0.0);
    // Records up to version 9 set the drawing's units from their factor
    // (1 before version 6); later ones take the factor from the drawing.
    read.getScaleFacToMeter(d);
    if (version < 6) {
      EXPECT_EQ(d, 1.0);
      EXPECT_EQ(db->insunits(), AcDb::kUnitsMeters);
    } else if (version <= 9) {
      EXPECT_EQ(d, 1000.0);
      EXPECT_EQ(db->insunits(), AcDb::kUnitsMillimeters);
    } else {
      EXPECT_NEAR(d, 100.0, 1e-9);
      EXPECT_EQ(db->insunits(), AcDb::kUnitsCentimeters);
    }
    long l = 0;
    read.getByLayerOnly(l);
    EXPECT_EQ(l, version >= 7 ? 1 : 0);
    read.getDispCoorZval(l);
    EXPECT_EQ(l, version >= 7 ? 1 : 0);
    EXPECT_EQ(read.storedSaveProxy(), version >= 8 ? 0 : 1);
    CString t;
    read.getLastPosition(t);
    EXPECT_STREQ(t.GetString(), version >= 9 ? L"POS9" : L"POS0");
    read.getUseAnnotativeMode(s);
    EXPECT_EQ(s, version >= 11 ? 1 : 0);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SetupRecords, AValueThatIsNoLineWeightLeavesTheEntryAsItWas) {
  // Entries 0-2 hold line weights, 3-6 values no line weight has (beyond
  // the enumeration's range too): those keep the new object's weights.
  const int stored[7] = {0, 211, -1, 7, 300, -4, 32767};
  // 0, 211 and -1 are taken over. The 7, 300, -4 and 32767 in entries 3 to 6 are dropped, which
  // leaves the defaults 50, 70, 100 and 140.
  const int expected[7] = {0, 211, -1, 50, 70, 100, 140};
  const auto expectWeights = [&](const VLT_CObjSetup& read, const char* form) {
    for (int i = 0; i < 7; ++i) {
      AcDb::LineWeight w{};
      read.getLineWeight(i, w);
      EXPECT_EQ(int(w), expected[i]) << form << " entry " << i;
    }
  };
  BinaryDwgFiler binary = versionRecord(100, stored);
  VLT_CObjSetup fromBinary;
  ASSERT_EQ(fromBinary.dwgInFields(&binary), Acad::eOk);
  EXPECT_TRUE(binary.atEnd());
  expectWeights(fromBinary, "binary");

  VLT_CObjSetup source;
  fillNonDefaults(source);
  MemoryDxfFiler out;
  ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
  std::vector<DxfItem> items = out.items();
  // The line weights start right after the version text. An index found here is at least 1, so 0
  // can stand for "not found".
  std::size_t first = 0;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].code == 1 && items[i].text == L"20.0 Build") first = i + 1;
  }
  ASSERT_NE(first, 0u);
  // Replaces the seven weights in place, so the number and order of the items stay as the reader
  // expects.
  for (int i = 0; i < 7; ++i) items[first + std::size_t(i)] = DxfItem::makeInteger(370, stored[i]);
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CObjSetup fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(&in), Acad::eOk);
  expectWeights(fromDxf, "DXF");

  // An old record: groups 90-94 and 370-374 name their entries.
  std::vector<DxfItem> old = dxfBase();
  old.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
  old.push_back(DxfItem::makeInteger(70, 5));
  // Codes 90 to 94 set entries 0 to 4 from the first five stored values. Codes 373 and 374 then
  // address entries 3 and 4 a second time with -4 and 32767, which are no weights either, so those
  // entries end at 50 and 70.
  for (int i = 0; i < 5; ++i) old.push_back(DxfItem::makeInteger(90 + i, stored[i]));
  old.push_back(DxfItem::makeInteger(373, stored[5]));
  old.push_back(DxfItem::makeInteger(374, stored[6]));
  MemoryDxfFiler oldIn;
  oldIn.setItems(old);
  VLT_CObjSetup fromOld;
  ASSERT_EQ(fromOld.dxfInFields(&oldIn), Acad::eOk);
  for (int i = 0; i < 5; ++i) {
    AcDb::LineWeight w{};
    fromOld.getLineWeight(i, w);
    EXPECT_EQ(int(w), i < 3 ? stored[i] : expected[i]) << "old DXF entry " << i;
  }

  // A list handed in: the same.
  resbuf* list = acutBuildList(370, 9, 371, 300, 372, -4, RTNONE);
  VLT_CObjSetup listed;
  listed.processLispList(list);
  acutRelRb(list);
  // 9 is a line weight and replaces entry 0. 300 and -4 are not, so entries 1 and 2 keep 25 and
  // 35.
  const int fromList[3] = {9, 25, 35};
  for (int i = 0; i < 3; ++i) {
    AcDb::LineWeight w{};
    listed.getLineWeight(i, w);
    EXPECT_EQ(int(w), fromList[i]) << "list entry " << i;
  }
  EXPECT_TRUE(asserts.empty());
}

// The extra integer has to be read and dropped. If it were taken for the first line weight, each
// later item would land one field too far.
TEST_F(SetupRecords, ADxfRecordBelowTheCurrentVersionHoldsOneMoreItem) {
  VLT_CObjSetup source;
  fillNonDefaults(source);
  MemoryDxfFiler out;
  ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
  const std::size_t own = dxfBase().size();
  for (int version : {10, 50, 99}) {
    std::vector<DxfItem> items = out.items();
    // Counted from the end of the base part: the marker is at 0, the version at 1, the highest
    // index at 2 and the first colour at 3. The extra item therefore goes in at 3 + 7 + 4 = 14.
    items[own + 1] = DxfItem::makeInteger(70, version);
    // After the seven colours, Thp, the layer file, the scale and the
    // version text.
    items.insert(items.begin() + long(own + 3 + 7 + 4), DxfItem::makeInteger(70, 99));
    MemoryDxfFiler in;
    in.setItems(items);
    VLT_CObjSetup read;
    ASSERT_EQ(read.dxfInFields(&in), Acad::eOk) << version;
    expectSame(source, read);
    EXPECT_EQ(read.getSetupObjDwgVersion(), version);
  }
  EXPECT_TRUE(asserts.empty());
}

// The items are written by hand in the order of this version, so the calls in the body describe
// its layout. Entries 0 to 4 are stored without a highest index in front.
TEST_F(SetupRecords, AVersionEightRecordHoldsTwoChunksAndNoLastPosition) {
  BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
    f.writeInt16(8);
    for (int i = 0; i <= 4; ++i) f.writeInt16(Adesk::Int16(20 + i));
    f.writeDouble(0.5);
    f.writeString(L"old.ldf");
    f.writeDouble(20.0);
    f.writeString(L"8.0");
    f.writeInt16(0);
    for (int i = 0; i <= 4; ++i) f.writeInt16(Adesk::Int16(-1));  // by-layer, sign-extended
    f.writeInt16(1);
    f.writeInt16(0);
    chunk(f, 1);
    f.writeInt32(VLT_CObjSetup::ms_rEvezOdade);
    f.writeInt16(1);
    // The factor from which the drawing's units are set to millimetres below.
    f.writeDouble(1000.0);
    f.writeVector3d(AcGeVector3d(0, 1, 0));
    f.writeDouble(0.5);
    chunk(f, 1);
    f.writeInt32(1);
    f.writeInt32(0);
    f.writeInt32(0);
  });
  VLT_CObjSetup read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  AcDb::LineWeight w{};
  read.getLineWeight(4, w);
  // -1 counts as a real weight here, since it means by-layer, and it replaces the default 70.
  EXPECT_EQ(int(w), -1);
  read.getLineWeight(5, w);
  EXPECT_EQ(int(w), 100) << "entries 5 and 6 keep their defaults";
  AcGeVector3d v;
  read.getSetupZDir(v);
  EXPECT_EQ(v, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMillimeters);
  long l = 0;
  read.getByLayerOnly(l);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(read.storedSaveProxy(), 0);
  CString t;
  read.getLastPosition(t);
  // The last position joined the record with version 9, so the default is filled in.
  EXPECT_STREQ(t.GetString(), L"POS0");
}

// Entries 7 and 8 have no place in the object, but each of the four runs must still be read to its
// end. Otherwise the surplus values would be taken for the fields that follow.
TEST_F(SetupRecords, AStoredHighestIndexAboveSixKeepsSevenEntriesAndTheRestInPlace) {
  BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
    f.writeInt16(100);
    f.writeInt16(8);  // nine entries stored
    for (int i = 0; i <= 8; ++i) f.writeInt16(Adesk::Int16(60 + i));
    f.writeDouble(0.75);
    f.writeString(L"wide.ldf");
    f.writeDouble(40.0);
    f.writeString(L"v");
    for (int i = 0; i <= 8; ++i) f.writeInt16(Adesk::Int16(30 + i));
    f.writeInt16(1);
    f.writeInt16(0);
    chunk(f, 1);
    f.writeInt32(VLT_CObjSetup::ms_rEvezOdade);
    f.writeInt16(1);
    f.writeDouble(1.0);
    f.writeVector3d(AcGeVector3d(0, 0, 1));
    f.writeDouble(0.0);
    f.writeInt32(0);
    f.writeInt32(0);
    f.writeInt32(1);
    f.writeString(L"POS9");
    for (int i = 0; i <= 8; ++i) f.writeDouble(1.0 + i);
    for (int i = 0; i <= 8; ++i) f.writeString(L"S");
    f.writeInt16(0);
  });
  VLT_CObjSetup read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  short c = 0;
  read.getColor(6, c);
  // The colours stored are 60 to 68; entry 6 holds 66, and 67 and 68 are dropped.
  EXPECT_EQ(c, 66);
  double d = 0;
  read.getThp(d);
  EXPECT_EQ(d, 0.75) << "the items after the entries stay in place";
  CString t;
  read.getLastPosition(t);
  EXPECT_STREQ(t.GetString(), L"POS9");
  read.getTxtHeight(6, d);
  // The heights run from 1.0 to 9.0, so entry 6 is 7.0. This run comes after the last position and
  // shows that the reader is still in step there.
  EXPECT_EQ(d, 7.0);
  // Starts at 1, so the 0 checked below must come from the getter.
  short mode = 1;
  read.getUseAnnotativeMode(mode);
  EXPECT_EQ(mode, 0);
}

// Builds the wide record from a normal one: original items are copied run by run, and two surplus
// entries are put in after each run of seven. If the reader drops just those, the result equals
// the source.
TEST_F(SetupRecords, ADxfRecordWithMoreThanSevenEntriesKeepsSevenAndTheRestInPlace) {
  VLT_CObjSetup source;
  fillNonDefaults(source);
  MemoryDxfFiler out;
  ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
  const std::vector<DxfItem>& items = out.items();
  const std::size_t own = dxfBase().size();
  ASSERT_EQ(items[own].code, 100);
  // The same record with a highest index of 8 and two more entries in each
  // per-entry run.
  std::vector<DxfItem> wide(items.begin(), items.begin() + long(own) + 3);
  wide[own + 2] = DxfItem::makeInteger(70, 8);
  std::size_t at = own + 3;
  // Appends the next n original items and moves the position on, so the order of the calls below
  // mirrors the layout of the record.
  auto copyRun = [&](std::size_t n) {
    wide.insert(wide.end(), items.begin() + long(at), items.begin() + long(at + n));
    at += n;
  };
  copyRun(7);
  wide.push_back(DxfItem::makeInteger(70, 77));
  wide.push_back(DxfItem::makeInteger(70, 78));
  // The four single items between the colours and the weights: Thp, the layer file, the scale and
  // the version text.
  copyRun(4);
  copyRun(7);
  wide.push_back(DxfItem::makeInteger(370, 90));
  wide.push_back(DxfItem::makeInteger(370, 91));
  // The items between the line weights and the text heights, which have no surplus entries.
  copyRun(11);
  copyRun(7);
  wide.push_back(DxfItem::makeReal(40, 99.0));
  wide.push_back(DxfItem::makeReal(40, 98.0));
  copyRun(7);
  wide.push_back(DxfItem::makeText(1, L"X8"));
  wide.push_back(DxfItem::makeText(1, L"X9"));
  copyRun(items.size() - at);

  MemoryDxfFiler in;
  in.setItems(wide);
  VLT_CObjSetup read;
  ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
  expectSame(source, read);
  EXPECT_TRUE(asserts.empty());
}

// The cuts fall at a third, at half and one byte before the end, so even a record that lacks just
// its last byte has to return an error.
TEST_F(SetupRecords, TruncatedBinaryRecordsFailWithoutHarm) {
  VLT_CObjSetup source;
  BinaryDwgFiler out;
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
  const std::vector<std::uint8_t>& full = out.data();
  for (std::size_t cut : {full.size() / 3, full.size() / 2, full.size() - 1}) {
    BinaryDwgFiler in(std::vector<std::uint8_t>(full.begin(), full.begin() + long(cut)), out.references());
    VLT_CObjSetup read;
    EXPECT_NE(read.dwgInFields(&in), Acad::eOk) << cut;
  }
  // A huge stored entry count ends with the data.
  BinaryDwgFiler in = record([](BinaryDwgFiler& f) {
    // The record announces 32768 entries and holds one colour. The reader has to stop when the
    // data runs out instead of going through the whole count.
    f.writeInt16(100);
    f.writeInt16(32767);
    f.writeInt16(1);
  });
  VLT_CObjSetup read;
  EXPECT_NE(read.dwgInFields(&in), Acad::eOk);
}

TEST_F(SetupRecords, ARecordThatEndsBeforeItsVersionLeavesTheDrawingsUnits) {
  // Without a version the record is none of any layout: nothing of it
  // reaches the drawing (a version 0 record would set the units to metres).
  VLT_CObjSetup source;
  BinaryDwgFiler out;
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
  // The base part is written alone to learn its length, which is the offset of the version in the
  // full record.
  BinaryDwgFiler base;
  source.AcDbObject::dwgOutFields(&base);
  const std::vector<std::uint8_t>& full = out.data();
  // The first cut removes the version entirely; the second leaves one of its two bytes.
  for (std::size_t cut : {base.data().size(), base.data().size() + 1}) {
    // Feet are none of the units an old record would set, so a change made on the way would show.
    ASSERT_EQ(db->setInsunits(AcDb::kUnitsFeet), Acad::eOk);
    BinaryDwgFiler in(std::vector<std::uint8_t>(full.begin(), full.begin() + long(cut)), out.references());
    VLT_CObjSetup read;
    EXPECT_NE(read.dwgInFields(&in), Acad::eOk) << cut;
    EXPECT_EQ(db->insunits(), AcDb::kUnitsFeet) << cut;
  }
}

// The drawing version chosen for the output decides the group code of the line weights: 370 for
// the current format and 90 for release 14. The reader has to accept both.
TEST_F(SetupRecords, DxfRecordRoundTripsForNewAndOldDrawingVersions) {
  VLT_CObjSetup written;
  fillNonDefaults(written);
  for (AcDb::AcDbDwgVersion version : {AcDb::kDHL_CURRENT, AcDb::kDHL_1014}) {
    MemoryDxfFiler out;
    out.setDwgVersion(version, AcDb::kMReleaseCurrent);
    ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
    int weightCode = 0;
    for (std::size_t i = 0; i < out.items().size(); ++i) {
      // The item after the version text is the first line weight, so its code shows which form was
      // written.
      if (out.items()[i].code == 1 && out.items()[i].text == L"20.0 Build") weightCode = out.items()[i + 1].code;
    }
    EXPECT_EQ(weightCode, version == AcDb::kDHL_CURRENT ? 370 : 90);
    MemoryDxfFiler in;
    in.setItems(out.items());
    VLT_CObjSetup read;
    ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
    expectSame(written, read);
    EXPECT_EQ(read.getSetupObjDwgVersion(), 100);
  }
  EXPECT_TRUE(asserts.empty());
}

// In this layout the group code names the field and the order doesn't matter, so a record may hold
// any selection of fields. Those that don't occur get their old defaults, such as 1 for the stored
// proxy setting.
TEST_F(SetupRecords, OldDxfRecordsHoldTheirItemsByGroupCode) {
  std::vector<DxfItem> items = dxfBase();
  items.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
  items.push_back(DxfItem::makeInteger(70, 5));
  // Code 94 is the weight of entry 4, whose default would be 70.
  items.push_back(DxfItem::makeInteger(94, 50));
  items.push_back(DxfItem::makeInteger(95, 1));
  // Code 73 is the colour of entry 2.
  items.push_back(DxfItem::makeInteger(73, 9));
  items.push_back(DxfItem::makeText(3, L"POS3"));
  items.push_back(DxfItem::makeInteger(999, 0));  // any other code is skipped
  // The direction arrives as three separate reals with the codes 210, 220 and 230, one for each
  // coordinate.
  items.push_back(DxfItem::makeReal(210, 0.0));
  items.push_back(DxfItem::makeReal(220, 1.0));
  items.push_back(DxfItem::makeReal(230, 0.0));
  MemoryDxfFiler in;
  in.setItems(items);
  VLT_CObjSetup read;
  ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
  AcDb::LineWeight w{};
  read.getLineWeight(4, w);
  EXPECT_EQ(int(w), 50);
  long l = 0;
  read.getByLayerOnly(l);
  EXPECT_EQ(l, 1);
  read.getDispCoorZval(l);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(read.storedSaveProxy(), 1);
  short c = 0;
  read.getColor(2, c);
  EXPECT_EQ(c, 9);
  CString t;
  read.getLastPosition(t);
  EXPECT_STREQ(t.GetString(), L"POS3");
  AcGeVector3d v;
  read.getSetupZDir(v);
  EXPECT_EQ(v, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(read.getSetupObjDwgVersion(), 5);
}

// Factors are matched with a tolerance, so 1000.000001 still means millimetres. 250 fits no unit:
// the drawing becomes undefined and this is reported. -1 leads to undefined units too, but counts
// as a deliberate value and raises no report.
TEST_F(SetupRecords, TheUnitsOfOldRecordsFollowTheirStoredFactor) {
  struct Case {
    double stored;
    AcDb::UnitsValue units;
    std::size_t reports;
  } cases[] = {
      {1000.000001, AcDb::kUnitsMillimeters, 0},
      {100, AcDb::kUnitsCentimeters, 0},
      {1, AcDb::kUnitsMeters, 0},
      {250, AcDb::kUnitsUndefined, 1},
      {-1, AcDb::kUnitsUndefined, 0},
  };
  for (const Case& c : cases) {
    // Feet match none of the expected units, so each case has to change the drawing.
    ASSERT_EQ(db->setInsunits(AcDb::kUnitsFeet), Acad::eOk);
    std::vector<DxfItem> items = dxfBase();
    items.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
    items.push_back(DxfItem::makeInteger(70, 5));
    items.push_back(DxfItem::makeReal(42, c.stored));
    MemoryDxfFiler in;
    in.setItems(items);
    VLT_CObjSetup read;
    // Emptied for each case, because the report for 250 would otherwise still be counted in the
    // next one.
    asserts.clear();
    ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(db->insunits(), c.units) << c.stored;
    EXPECT_EQ(asserts.count("EQUAL(m_ScaleFacToMeter, -1., .001) || insunits != kUnitsUndefined"), c.reports)
        << c.stored;
    double factor = 0;
    read.getScaleFacToMeter(factor);
    EXPECT_EQ(factor, c.stored) << "the stored factor stays as read";
  }
  // Current records take the factor from the drawing.
  for (AcDb::UnitsValue units : {AcDb::kUnitsMeters, AcDb::kUnitsUndefined}) {
    // Both settings give a factor of 1, so a drawing without units is treated as one in metres.
    ASSERT_EQ(db->setInsunits(units), Acad::eOk);
    VLT_CObjSetup setup;
    setup.checkInsUnits(100);
    double factor = 0;
    setup.getScaleFacToMeter(factor);
    EXPECT_EQ(factor, 1.0);
  }
}

TEST_F(SetupRecords, DxfRecordsThatAreNewerOrWithoutMarkerAreRefused) {
  std::vector<DxfItem> newer = dxfBase();
  newer.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
  newer.push_back(DxfItem::makeInteger(70, 101));
  newer.push_back(DxfItem::makeInteger(70, 6));
  // Must not be reached: reading ends at the version 101, as in the binary form.
  newer.push_back(DxfItem::makeText(1, L"misplaced"));
  MemoryDxfFiler in;
  in.setItems(newer);
  VLT_CObjSetup read;
  EXPECT_EQ(read.dxfInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(read.getSetupObjDwgVersion(), 101);
  short c = 0;
  read.getColor(0, c);
  EXPECT_EQ(c, 7);

  // The record starts directly with a version. Without the class marker in front, it's refused
  // before the number is considered.
  std::vector<DxfItem> unmarked = dxfBase();
  unmarked.push_back(DxfItem::makeInteger(70, 100));
  MemoryDxfFiler in2;
  in2.setItems(unmarked);
  VLT_CObjSetup read2;
  EXPECT_EQ(read2.dxfInFields(&in2), Acad::eBadDxfSequence);

  // Items out of place read wrong values, never wild ones; a short record fails.
  std::vector<DxfItem> shuffled = dxfBase();
  shuffled.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
  shuffled.push_back(DxfItem::makeInteger(70, 100));
  shuffled.push_back(DxfItem::makeInteger(70, 6));
  // Seven texts stand where the colours belong. The integer after them falls on Thp and the real
  // on the layer file, and then the items run out, which is what makes the read fail.
  for (int i = 0; i < 7; ++i) shuffled.push_back(DxfItem::makeText(1, L"text"));
  shuffled.push_back(DxfItem::makeInteger(90, 3));
  shuffled.push_back(DxfItem::makeReal(40, 2.5));
  MemoryDxfFiler in3;
  in3.setItems(shuffled);
  VLT_CObjSetup read3;
  EXPECT_NE(read3.dxfInFields(&in3), Acad::eOk);
  // Checked although the read failed: the fields passed before the end have been set, and a
  // mismatched item must leave a defined value.
  CString t;
  read3.getLayDefFile(t);
  EXPECT_TRUE(t.IsEmpty()) << "a real where a text belongs gives an empty text";
}

}  // namespace
