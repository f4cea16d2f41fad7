// The mesh style's record: every older version read item for item in both
// formats with the entries it lacks built, newer and too old records
// refused, malformed counts, the dimension block, and the style through
// every filing path.
#include "meshstylefixture.h"
#include "recorditems.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"

#include <cfloat>
#include <cstring>

namespace vlt::rebar::testing {
namespace {

// Describes one record to be built. The defaults give a complete binary record of version 1200,
// and a test changes only the fields it is about. The arrangement count is written whatever its
// value, so -1 gives a record with a negative count and no entries behind it.
struct OldMeshStyle {
  int version = 1200;
  bool dxf = false;
  int arrangements = 3;
  std::vector<std::uint8_t> block;  // the default block when empty
};

// The entries a record of version v holds.
bool lineStored(int v, int i) {
  if ((i == 4 || i == 5) && v < 600) return false;
  if ((i == 6 || i == 7 || i == 12 || i == 20 || i == 24) && v < 700) return false;
  return !(i == 21 && v < 711);
}
bool textStored(int v, int i) {
  // Version 399 lacks texts 7, 28 and 29 and holds 32 of 35; version 29 also lacks text 21.
  if (i == 21 && v < 30) return false;
  if (i == 7 && v < 600) return false;
  return !((i == 28 || i == 29) && v < 700);
}

// Line i holds colour 10 + i and size i + 0.25; text i the height i + 0.5
// and colour 40 + i.
RecordItems oldMeshStyleRecord(const OldMeshStyle& p) {
  const int v = p.version;
  RecordItems r;
  // The qualified calls write just the AcDbObject part, which comes before the style's own items;
  // an unqualified call would file the style's current record here as well.
  r.sub([](AcDbDwgFiler* f) { VLT_CMeshStyle().AcDbObject::dwgOutFields(f); },
        [](AcDbDxfFiler* f) { VLT_CMeshStyle().AcDbObject::dxfOutFields(f); });
  if (p.dxf) r.text(L"VLT_CMeshStyle", 100);
  // The number after the version is written again as the last item of the record.
  r.int32(v).int32(12345663).text(L"MATTEN");
  // DXF holds this angle in every version, binary only from 26 on, so a binary record of 25 is
  // read with the angle 0.
  if (p.dxf || v >= 26) r.real(0.75);
  for (int i = 0; i < 25; ++i) {
    if (!lineStored(v, i)) continue;
    r.text(L"ByLayer").int16(10 + i).real(i + 0.25);
    // Lines carry a weight from version 200 on, texts only from 401 on, so a record of 399 has 13
    // for its lines and nothing for its texts.
    if (v >= 200) r.int16(13);
  }
  for (int i = 0; i < 35; ++i) {
    if (!textStored(v, i)) continue;
    r.text(L"").real(i + 0.5).int16(40 + i).real(-1.0);
    if (v >= 401) r.int16(18);
  }
  r.int16(4);
  if (p.dxf) {
    // Both forms hold the same number of items here but not in the same order: DXF puts one single
    // flag first and one last, binary puts both last. The distinct values 3 and 2 let a test
    // notice a flag read from its neighbour's place.
    r.flag(1);
    if (v < 200) r.int16(99);
    if (v >= 31) r.flag(1);
    if (v >= 801) r.flag(3);
    // Group 290 is a boolean group, yet 2 is stored under it; the reader must hand back 2 and not
    // 1.
    if (v >= 900) r.flag(2, 290);
    if (v >= 115 && v < 600) r.flag(1);
    r.flag(1);
  } else {
    if (v < 200) r.int16(99);
    if (v >= 31) r.flag(1);
    if (v >= 801) r.flag(3);
    if (v >= 900) r.flag(2);
    if (v >= 115 && v < 600) r.flag(1);
    r.flag(1).flag(1);
  }
  if (v >= 700) r.int16(5);
  if (v >= 300) {
    r.int16(p.arrangements);
    for (int a = 0; a < p.arrangements; ++a) {
      r.flag(a % 2);
      // From version 400 on each arrangement has a fifth vector. The values name their place:
      // arrangement 2, vector 4 is (2, 4, 1), its distance is 2.125, and only arrangement 1 of the
      // default three has its flag set.
      for (int k = 0; k < (v >= 400 ? 5 : 4); ++k) r.vector(a, k, 1);
      r.real(a + 0.125);
    }
  }
  if (v >= 700) r.real(0.3).real(0.07).int16(3).text(L"dm");
  if (v >= 708) r.text(L"over").text(L"dist").text(L"along").text(L"across");
  // The groups follow the record's order, not the version numbers: what version 800 stores comes
  // after the items of 803 and 900.
  if (v >= 803) r.text(L"-b").text(L"-bt").text(L"bend");
  if (v >= 900) r.text(L"soc");
  if (v >= 800) r.text(L"dim=");
  if (v >= 100) {
    // The block stays in the record from 800 on, where the dimension text has an item of its own;
    // its differing text "old=" shows which of the two the reader took.
    VLT_CMeshStyle::LegacyDim block;
    block.m_LapPrecision = 2;
    std::strcpy(block.m_Text4DimA, "old=");
    r.chunk(p.block.empty() ? bytesOf(block) : p.block);
  }
  r.int32(12345663);
  return r;
}

class MeshStyleRecords : public MeshStyleTest {
 protected:
  // Reads the record into `style`; with eOk the filer must be used up.
  void read(const OldMeshStyle& p, VLT_CMeshStyle& style, Acad::ErrorStatus expected = Acad::eOk) {
    const RecordItems record = oldMeshStyleRecord(p);
    if (p.dxf) {
      vlt::host::MemoryDxfFiler filer;
      record.toDxf(&filer);
      filer.rewindFiler();
      EXPECT_EQ(style.dxfInFields(&filer), expected) << "version " << p.version;
      // A refused or failed record is left partly unread, so the end position is checked only for
      // eOk.
      if (expected == Acad::eOk) {
        EXPECT_EQ(filer.position(), filer.items().size()) << "version " << p.version;
      }
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      record.toDwg(&filer);
      filer.rewind();
      EXPECT_EQ(style.dwgInFields(&filer), expected) << "version " << p.version;
      if (expected == Acad::eOk) {
        EXPECT_TRUE(filer.atEnd()) << "version " << p.version;
      }
    }
  }
};

TEST_F(MeshStyleRecords, EveryOlderVersionIsReadItemForItemInBothFormats) {
  // The versions mostly stand in pairs on either side of a limit, such as 25 and 26 or 599 and
  // 600; 22 is the oldest one accepted.
  const int versions[] = {22,  25,  26,  29,  30,  31,  99,  100, 114, 115, 199, 200, 299, 300,
                          399, 400, 401, 599, 600, 699, 700, 707, 708, 710, 711, 799, 800, 801,
                          802, 803, 899, 900, 1002, 1003, 1199, 1200};
  for (bool dxf : {false, true}) {
    for (int v : versions) {
      OldMeshStyle p;
      p.version = v;
      p.dxf = dxf;
      // A fresh style for each version, so a value the record lacks shows the default or what the
      // reader builds, not the previous round's value.
      VLT_CMeshStyle style;
      read(p, style);
      EXPECT_EQ(style.getLayer(), CString(L"MATTEN"));
      EXPECT_EQ(style.getIsActual(), 1) << v;
      EXPECT_EQ(style.getAxis(), 1) << v;
      EXPECT_EQ(style.getAdjSize(), v >= 31 ? 1 : 0) << v;
      EXPECT_EQ(style.getMultiAtNum(), v >= 801 ? 3 : 0) << v;
      EXPECT_EQ(style.getStoredWipeOut4Text(), v >= 900 ? 2 : 0) << "a switch of more than two values, " << v;
      EXPECT_EQ(style.getTiltAngle(), dxf || v >= 26 ? 0.75 : 0.0) << v;
      EXPECT_EQ(style.numCustomArrangements(), v >= 300 ? 3 : 5) << v;
      EXPECT_EQ(style.getIntersec(), v >= 700 ? 5 : 2) << v;
      EXPECT_EQ(style.getLapPrecision(), v >= 100 ? 2 : 1) << v;
      EXPECT_EQ(style.getText4Dim(), CString(v >= 800 ? L"dim=" : v >= 100 ? L"old=" : L"L/W=")) << v;
      EXPECT_EQ(style.getBM4SoCText(), CString(v >= 900 ? L"soc" : L"SoC:")) << v;
      EXPECT_EQ(style.getMSText(34).m_Height, 34.5) << v;
    }
  }
}

TEST_F(MeshStyleRecords, EntriesOlderRecordsLackAreBuilt) {
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    OldMeshStyle p;
    p.dxf = dxf;
    const auto readAt = [&](int v, VLT_CMeshStyle& style) {
      p.version = v;
      read(p, style);
    };
    VLT_CMeshStyle v399;
    readAt(399, v399);
    EXPECT_DOUBLE_EQ(v399.getMSLine(15).m_Size, 1.525) << "a tenth of the stored size";
    EXPECT_EQ(v399.getMSLine(21).m_Color, v399.getMSText(29).m_Color);
    EXPECT_EQ(v399.getMSLine(4).m_Linetype, CString(L"AUSGEZOGEN"));
    EXPECT_EQ(v399.getMSLine(5).m_Size, 0.1);
    EXPECT_EQ(v399.getMSLine(24).m_Size, 0.05) << "built, not doubled";
    EXPECT_EQ(v399.getMSLine(24).m_Color, 1);
    EXPECT_EQ(v399.getMSLine(6).m_Color, 10) << "a copy of line 0";
    EXPECT_EQ(v399.getMSLine(6).m_Linetype, CString(L"DASHED"));
    EXPECT_EQ(v399.getMSLine(7).m_Linetype, CString(L"ByLayer"));
    EXPECT_EQ(v399.getMSLine(12).m_Color, 18) << "a copy of line 8";
    EXPECT_EQ(v399.getMSLine(20).m_Color, 1);
    EXPECT_EQ(v399.getMSLine(14).m_LineWeight, 13);
    EXPECT_EQ(v399.getMSText(34).m_LineWeight, -3) << "texts before 401 keep their default weight";
    EXPECT_EQ(v399.getCAVector(0, 4), AcGeVector3d(0, 0, 0)) << "four vectors before 400";
    const VLT_CStyleText& t7 = v399.getMSText(7);
    EXPECT_EQ(t7.m_TextStyle, CString(L"SIMPLEX7"));
    EXPECT_EQ(t7.m_Height, 3.5);
    EXPECT_EQ(t7.m_Color, 1);
    EXPECT_EQ(t7.m_Width, 0.0);
    EXPECT_EQ(v399.getMSText(28).m_Color, 67) << "text 27's colour";
    // 22.5 is the stored height of text 22; the built heights are 11.25 and about 8.18.
    EXPECT_DOUBLE_EQ(v399.getMSText(28).m_Height, 22.5 * 0.5);
    EXPECT_DOUBLE_EQ(v399.getMSText(29).m_Height, 22.5 / 2.75);

    VLT_CMeshStyle v400;
    readAt(400, v400);
    EXPECT_DOUBLE_EQ(v400.getMSLine(15).m_Size, 15.25);
    EXPECT_EQ(v400.getCAVector(2, 4), AcGeVector3d(2, 4, 1));
    EXPECT_EQ(v400.getCALocationDist(2), 2.125);
    EXPECT_EQ(v400.isCustomArranged(1), 1);

    VLT_CMeshStyle v700;
    readAt(700, v700);
    EXPECT_DOUBLE_EQ(v700.getMSLine(24).m_Size, 48.5) << "doubled from 700 to 1002";
    EXPECT_EQ(v700.getMSLine(21).m_Color, v700.getMSText(29).m_Color);
    VLT_CMeshStyle v711;
    readAt(711, v711);
    EXPECT_EQ(v711.getMSLine(21).m_Color, 31);
    VLT_CMeshStyle v1003;
    readAt(1003, v1003);
    EXPECT_DOUBLE_EQ(v1003.getMSLine(24).m_Size, 24.25);

    VLT_CMeshStyle v29;
    readAt(29, v29);
    EXPECT_EQ(v29.getMSText(21).m_TextStyle, CString(L"SIMPLEX7"));
    VLT_CMeshStyle v30;
    readAt(30, v30);
    EXPECT_EQ(v30.getMSText(21).m_Height, 21.5);
  }
}

TEST_F(MeshStyleRecords, NewerAndTooOldRecordsAreRefused) {
  init_MeshStyle(db.get());
  for (bool dxf : {false, true}) {
    OldMeshStyle p;
    p.dxf = dxf;
    p.version = 1201;
    VLT_CMeshStyle style;
    read(p, style, Acad::eMakeMeProxy);
    // The record's MATTEN would show here if anything past the version had been taken over.
    EXPECT_EQ(style.getLayer(), CString(L"T__MATT")) << "nothing read";
    p.version = 21;
    read(p, style, Acad::eVersionTooOld);
    EXPECT_EQ(style.getLayer(), CString(L"T__MATT"));
    EXPECT_EQ(styleKeys(*db).size(), 5u) << "the drawing keeps its styles";
  }
}

TEST_F(MeshStyleRecords, ANegativeArrangementCountFailsWithoutTheCriticalMessage) {
  vlt::host::CommandLineCapture capture;
  for (bool dxf : {false, true}) {
    OldMeshStyle p;
    p.dxf = dxf;
    p.arrangements = -1;
    VLT_CMeshStyle style;
    read(p, style, Acad::eNotApplicable);
    EXPECT_EQ(style.getLayer(), CString(L"MATTEN")) << "what was read stays";
  }
  EXPECT_EQ(capture.text().find(L"Kritischer Fehler"), std::wstring::npos);
}

TEST_F(MeshStyleRecords, TheDimensionBlockTakesUpToTwentyBytes) {
  VLT_CMeshStyle::LegacyDim block;
  block.m_LapPrecision = 3;
  std::memset(block.m_Text4DimA, 'x', sizeof(block.m_Text4DimA));  // no terminating zero
  // The 30 bytes are longer than the 20-byte block. The text fills its 16 bytes with no zero, so
  // the reader has to end it itself.
  std::vector<std::uint8_t> thirty = bytesOf(block, 30);
  for (bool dxf : {false, true}) {
    OldMeshStyle p;
    p.dxf = dxf;
    // From 800 on the separate text item would hide what the block's text gave.
    p.version = 799;
    p.block = {7};
    VLT_CMeshStyle one;
    read(p, one);
    EXPECT_EQ(one.getLapPrecision(), 1) << "one byte leaves the block";
    EXPECT_EQ(one.getText4Dim(), CString(L"L/W="));
    p.block = thirty;
    VLT_CMeshStyle full;
    read(p, full);
    EXPECT_EQ(full.getLapPrecision(), 3);
    EXPECT_EQ(full.getText4Dim(), CString(std::wstring(16, L'x').c_str())) << "the text ends with the block";
  }
}

TEST_F(MeshStyleRecords, AStyleGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CMeshStyle> c;
  c.make = [] {
    auto* s = new VLT_CMeshStyle();
    s->setLayer(L"MATTEN");
    s->setTiltAngle(0.5);
    s->setWipeOut4Text(2);
    s->setIsActual(1);
    s->setMultiAtNum(-1);
    s->setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(4));
    s->setUnit(VLT_CNBEnums::kCM);
    s->setText4Dim(L"LxB=");
    s->setLapPresicion(3);
    VLT_CStyleLine line;
    line.m_Color = 6;
    line.m_Size = 0.35;
    line.m_LineWeight = 50;
    s->setMSLine(VLT_CMSEnums::kCutMarker, line);
    VLT_CStyleText text;
    text.m_Height = 2.5;
    text.m_Width = 0.8;
    s->setMSText(VLT_CMSEnums::kMeshSize3, text);
    for (int i = 0; i < 5; ++i) {
      s->setCALocationDist(i, i * 0.5);
      s->setCAVector(i, i, AcGeVector3d(i, 1, 0));
    }
    s->setCustomArranged(3, 1);
    return s;
  };
  // The layer is compared with the expected object because the change step alters it; the fixed
  // values are for members that step leaves alone.
  c.expectEqual = [](const VLT_CMeshStyle& want, const VLT_CMeshStyle& got) {
    EXPECT_EQ(got.getLayer(), want.getLayer());
    EXPECT_EQ(got.getTiltAngle(), 0.5);
    EXPECT_EQ(got.getStoredWipeOut4Text(), 2);
    EXPECT_EQ(got.getIsActual(), 1);
    EXPECT_EQ(got.getMultiAtNum(), -1);
    EXPECT_EQ(got.getFrameForm(), 4);
    EXPECT_EQ(got.getUnit(), VLT_CNBEnums::kCM);
    EXPECT_EQ(got.getText4Dim(), CString(L"LxB="));
    EXPECT_EQ(got.getLapPrecision(), 3);
    for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) EXPECT_TRUE(got.getMSLine(i) == want.getMSLine(i)) << i;
    for (int i = 0; i < VLT_CMSEnums::kTextCount; ++i) EXPECT_TRUE(got.getMSText(i) == want.getMSText(i)) << i;
    ASSERT_EQ(got.numCustomArrangements(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(got.getCALocationDist(i), i * 0.5);
      EXPECT_EQ(got.getCAVector(i, i), AcGeVector3d(i, 1, 0));
      EXPECT_EQ(got.isCustomArranged(i), i == 3 ? 1 : 0);
    }
  };
  c.change = [](VLT_CMeshStyle& s) { s.setLayer(L"CHANGED"); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::rebar::testing
