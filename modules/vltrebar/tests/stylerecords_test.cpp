// The bar-mark style's records: every older version read item for item in
// both formats, the conversions of older records, newer ones refused, the
// block and the legacy values it carries, malformed records.
#include "rebarfixture.h"
#include "stylerecords.h"

#include "acad/commandline.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "vltrebar/resources.h"

#include <cstring>

namespace vlt::rebar::testing {
namespace {

class StyleRecords : public RebarTest {
 protected:
  // Reads the record into `style`; the filer must be used up.
  void read(const OldStyle& p, VLT_CRcStyle& style, Acad::ErrorStatus expected = Acad::eOk) {
    // The same items serve both formats; only the filer differs. The check that the filer is used
    // up is limited to eOk, because a refused record leaves its rest unread.
    const RecordItems record = oldStyleRecord(p);
    if (p.dxf) {
      vlt::host::MemoryDxfFiler filer;
      record.toDxf(&filer);
      filer.rewindFiler();
      EXPECT_EQ(style.dxfInFields(&filer), expected) << "version " << p.version;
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

TEST_F(StyleRecords, EveryOlderVersionIsReadItemForItemInBothFormats) {
  // The versions stand on both sides of each limit in oldStyleRecord, such as 703 and 704 or 899
  // and 900, so a limit that is off by one in the reader leaves items over or runs short. `always`
  // takes both values because it adds or removes one number. That makes 36 * 2 * 2 = 144 records.
  const int versions[] = {100, 101, 103, 104, 108, 109, 113, 114, 115, 116, 117, 199, 200, 201,
                          399, 400, 401, 599, 600, 699, 700, 703, 704, 710, 711, 799, 800, 899,
                          900, 999, 1000, 1099, 1100, 1101, 1199, 1200};
  for (bool dxf : {false, true}) {
    for (int v : versions) {
      for (int always : {0, 1}) {
        OldStyle p;
        p.version = v;
        p.dxf = dxf;
        p.always = always;
        VLT_CRcStyle style;
        read(p, style);
      }
    }
  }
}

TEST_F(StyleRecords, EntriesOfOlderRecordsTakeTheirPlaces) {
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    OldStyle p;
    p.dxf = dxf;
    p.version = 1100;
    VLT_CRcStyle style;
    read(p, style);
    EXPECT_EQ(style.getRcLine(29).m_Color, 39);
    EXPECT_EQ(style.getRcLine(30).m_Color, 2) << "line 30 keeps its default";
    EXPECT_EQ(style.getRcText(25).m_Height, 25.5);
    EXPECT_EQ(style.getRcText(26).m_Height, 3.5);
    // The record has one text for both members, and the reader gives it to the part length as
    // well.
    EXPECT_EQ(style.getStVarPreSuffixForPartLength(), style.getStVarPreSuffix());
    EXPECT_EQ(style.getMinDiameter(), 15.0) << "taken as stored from 1100";

    // Below 900: texts 1, 3, 8 and 21 of the record are dropped, text 25 is
    // a copy of text 15 and text 4 one of text 24.
    p.version = 899;
    VLT_CRcStyle old;
    read(p, old);
    EXPECT_EQ(old.getRcText(1).m_Height, 1.5);
    EXPECT_EQ(old.getRcText(18).m_Height, 18.5);
    EXPECT_TRUE(old.getRcText(25) == old.getRcText(15));
    EXPECT_TRUE(old.getRcText(4) == old.getRcText(24));
    EXPECT_EQ(old.getRcLine(29).m_Color, 2);

    // Below 704 lines 1, 3 and 12 are dashed copies of lines 0, 2 and 11.
    p.version = 703;
    VLT_CRcStyle dashed;
    read(p, dashed);
    // The lines before them were stored with the colours 10, 12 and 21, which the copies must show
    // although the record has no item for them.
    for (int i : {1, 3, 12}) {
      EXPECT_EQ(dashed.getRcLine(i).m_Color, dashed.getRcLine(i - 1).m_Color) << i;
      EXPECT_EQ(dashed.getRcLine(i).m_Linetype, CString(L"DASHED")) << i;
    }
    EXPECT_EQ(dashed.getRcLine(10).m_Color, dashed.getRcText(15).m_Color) << "line 10 takes text 15's colour";

    // Below 400: the old S2 line and radius, line 23 without a width.
    p.version = 399;
    VLT_CRcStyle s2;
    read(p, s2);
    EXPECT_EQ(s2.getLineOldS2().m_Color, 99);
    EXPECT_EQ(s2.getRadiusOldS2(), 2.0);
    EXPECT_EQ(s2.getRcLine(23).m_Size, 0.0) << "no width becomes 0";
    // Texts 14 and 15 are not in records below 400, so the default height stays instead of 14.5.
    EXPECT_EQ(s2.getRcText(14).m_Height, 3.5);
  }
}

TEST_F(StyleRecords, TheSmallestDiameterOfRecordsBefore1100IsConverted) {
  const struct {
    // The pairs fit a division by 25, rounded to one decimal, with 0.6 as the lower bound: 17 / 25
    // = 0.68 gives 0.7, and 10 / 25 = 0.4 is raised to 0.6. Version 1099 is the last one
    // converted.
    double stored;
    double converted;
  } cases[] = {{15, 0.6}, {40, 1.6}, {2, 0.6}, {10, 0.6}, {17, 0.7}, {20, 0.8}, {25, 1.0}};
  for (bool dxf : {false, true}) {
    for (const auto& c : cases) {
      OldStyle p;
      p.dxf = dxf;
      p.version = 1099;
      p.minDiameter = c.stored;
      VLT_CRcStyle style;
      read(p, style);
      EXPECT_DOUBLE_EQ(style.getMinDiameter(), c.converted) << c.stored;
    }
  }
}

TEST_F(StyleRecords, CustomArrangementsAreNeverFewerThanFive) {
  for (bool dxf : {false, true}) {
    for (int n : {2, 3, 7}) {
      OldStyle p;
      p.dxf = dxf;
      p.arrangements = n;
      VLT_CRcStyle style;
      read(p, style);
      // With 2 or 3 stored arrangements the missing ones up to five are filled in and stay
      // switched off. Index 4 is therefore on only for the record with 7, while index 1 is stored
      // as on in each of the three.
      EXPECT_EQ(style.numCustomArrangements(), std::max(n, 5));
      EXPECT_EQ(style.isCustomArranged(1), 1);
      EXPECT_EQ(style.isCustomArranged(4), n > 4 ? 1 : 0);
    }
    OldStyle p;
    p.dxf = dxf;
    p.version = 399;
    VLT_CRcStyle four;
    read(p, four);
    // Such a record has the vectors 0 to 3 of each arrangement; the fifth stays the zero vector.
    EXPECT_EQ(four.getCAVector(0, 4), AcGeVector3d::kIdentity) << "four vectors before 400";
    p.version = 1200;
    // A negative count must end the read with an error before it is used as a size or loop limit.
    p.arrangements = -1;
    VLT_CRcStyle broken;
    read(p, broken, Acad::eInvalidInput);
  }
}

TEST_F(StyleRecords, TheBlockAndTheLegacyValuesItCarries) {
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    VLT_CRcStyle::ExtBlock block;
    block.LayDistRound = 0.75;
    block.SumDemergeAsAddText = 1;
    OldStyle p;
    p.dxf = dxf;
    // The first 8 bytes are the double LayDistRound. A stored block may be shorter or longer than
    // the struct, and the reader replaces just the members it covers.
    p.block = bytesOf(block, 8);
    VLT_CRcStyle partial;
    read(p, partial);
    EXPECT_EQ(partial.getLayDistRound(), 0.75);
    EXPECT_EQ(partial.getSumDemergeAsAddText(), 0) << "8 bytes replace LayDistRound only";
    // One byte does not cover the first member, so the default 0.5 stays.
    p.block = {1};
    VLT_CRcStyle unchanged;
    read(p, unchanged);
    EXPECT_EQ(unchanged.getLayDistRound(), 0.5);
    p.block = bytesOf(block, 64);
    VLT_CRcStyle longer;
    read(p, longer);
    EXPECT_EQ(longer.getSumDemergeAsAddText(), 1);

    // Below 800 the diameter sign comes from the block's 8-bit text.
    VLT_CRcStyle::ExtBlock sign;
    sign.DiamSignOld[0] = static_cast<char>(0xF8);
    p.block = bytesOf(sign);
    // Version 799 is the last one without a diameter sign text of its own in the record. From 800
    // on that item follows the other texts.
    p.version = 799;
    VLT_CRcStyle old;
    read(p, old);
    // The byte 0xF8 has to become the character U+00F8; a plain char may be signed, and widening
    // it directly would give another code.
    EXPECT_EQ(old.getDiamSign(), CString(L"\u00f8"));
    // A sign that fills all 12 bytes is read within them.
    std::memset(sign.DiamSignOld, 'd', sizeof(sign.DiamSignOld));
    p.block = bytesOf(sign);
    VLT_CRcStyle full;
    read(p, full);
    EXPECT_EQ(full.getDiamSign(), CString(L"dddddddddddd"));

    // Below 1101 the alternating marking comes from the block.
    VLT_CRcStyle::ExtBlock marking;
    marking.AlternatingMarkingOld = 1;
    p.block = bytesOf(marking);
    // Version 1100 is the last one without its own item for the marking, so the 1 in the block
    // decides and becomes kMarkEveryBar.
    p.version = 1100;
    VLT_CRcStyle alternating;
    read(p, alternating);
    EXPECT_EQ(alternating.getStVarAlternatingMarking(), VLT_CRcEnums::kMarkEveryBar);
  }
}

TEST_F(StyleRecords, ALegacyBarNumberFlagSwitchesTheStylesDrawingsBarNumbersOn) {
  VLT_CRcStyle::ExtBlock block;
  block.BarNumberAsDiamOld = 1;
  AcDbDatabase other(true, true);
  for (bool dxf : {false, true}) {
    OldStyle p;
    p.dxf = dxf;
    p.block = bytesOf(block);
    // The style has to be in the other drawing's dictionary before it is read, since the flag goes
    // to the parameters of the drawing the style belongs to. The dictionary owns it from setAt on,
    // so the test closes it and does not delete it.
    auto* style = new VLT_CRcStyle();
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(other.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(nod->setAt(dxf ? L"DXF_STYLE" : L"DWG_STYLE", style), Acad::eOk);
    nod->close();
    read(p, *style);
    style->close();
    EXPECT_EQ(VLT_CRcParam::instance(&other)->getBarNumberAsDiam(), 1);
    EXPECT_EQ(VLT_CRcParam::instance(db.get())->getBarNumberAsDiam(), 0) << "not the working drawing's";
    // Both formats share `other`. Without the reset the second pass would find the value 1 left by
    // the first.
    VLT_CRcParam::instanceNc(&other)->setBarNumberAsDiam(0);
  }
}

TEST_F(StyleRecords, ANewerRecordIsRefusedWithNothingChanged) {
  for (bool dxf : {false, true}) {
    OldStyle p;
    p.dxf = dxf;
    // One above the newest version, 1200. The reader must decide on the version before it assigns
    // a member: the record carries the layer "LAYER", yet the default one is still there
    // afterwards. With eMakeMeProxy the host keeps the object as a proxy.
    p.version = 1201;
    VLT_CRcStyle style;
    read(p, style, Acad::eMakeMeProxy);
    EXPECT_EQ(style.getLayer(), CString(L"T__STST"));
  }
  EXPECT_EQ(dialogCount(), 0u) << "no version notice for a newer record";
}

TEST_F(StyleRecords, OlderRecordsAreNoticedOncePerDrawing) {
  OldStyle p;
  p.version = 1100;
  VLT_CRcStyle a, b;
  read(p, a);
  read(p, b);
  // Both records are read with filers of the same drawing, so the second style adds no further
  // notice.
  EXPECT_EQ(dialogCount(), 1u);
}

TEST_F(StyleRecords, MissingLinetypesAreToldOnceForARunAndReplaced) {
  OldStyle p;
  RecordItems record = oldStyleRecord(p);
  VLT_CRcStyle style;
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  record.toDwg(&filer);
  filer.rewind();
  vlt::host::CommandLineCapture capture;
  ASSERT_EQ(style.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(style.getRcLine(0).m_Linetype, CString(L"ByLayer"));
  // Every line names ByLayer, which the drawing has: nothing is told.
  EXPECT_EQ(capture.text().find(L"not found"), std::wstring::npos);

  VLT_CStyleLine line;
  // The caller keeps these two between the calls, which is how a run of the same missing name is
  // recognised. The first call tells the user and the next two just count, so `repeat` ends at 2
  // for three lines.
  CString lastMissing;
  int repeat = 0;
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  for (int i = 0; i < 3; ++i) {
    vlt::host::BinaryDwgFiler one;
    // The order is that of a line in a record from version 200 on: linetype, colour, width, line
    // weight.
    one.writeString(L"PHANTOM");
    one.writeInt16(1);
    one.writeDouble(0.0);
    one.writeInt16(-3);
    one.rewind();
    line.dwgInFields(&one, 1200, table, L"ByLayer", lastMissing, repeat);
  }
  table->close();
  EXPECT_EQ(line.m_Linetype, CString(L"ByLayer"));
  EXPECT_EQ(repeat, 2);
  std::size_t told = 0;
  for (const auto& w : capture.writes())
    if (w.find(L"Line type not found!\nUse 'PHANTOM' instead of Line type 'ByLayer'") != std::wstring::npos) ++told;
  EXPECT_EQ(told, 1u) << capture.text();
}

TEST_F(StyleRecords, AGroupOfAnotherKindEndsTheDxfRecordKeepingTheMember) {
  VLT_CRcStyle source;
  vlt::host::MemoryDxfFiler filer;
  ASSERT_EQ(source.dxfOutFields(&filer), Acad::eOk);
  // A reference, so the exchange below changes what the filer hands out.
  auto& items = filer.items();
  // After the class marker at i come the version at i + 1 and the layer at i + 2.
  std::size_t layer = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 100 && items[i].text == L"VLT_CRcStyle") layer = i + 2;
  // The reader expects a text here and meets a number. It has to stop without touching the layer,
  // and the members filed after it keep their values too.
  items[layer] = vlt::host::DxfItem::makeReal(40, 1.0);
  filer.rewindFiler();
  VLT_CRcStyle got;
  got.setLayer(L"kept");
  got.setDistText(L"also kept");
  EXPECT_NE(got.dxfInFields(&filer), Acad::eOk);
  EXPECT_EQ(got.getLayer(), CString(L"kept"));
  EXPECT_EQ(got.getDistText(), CString(L"also kept"));
}

TEST_F(StyleRecords, R12DxfHoldsTheBasePartOnlyAndIntegersKeepTheirValues) {
  VLT_CRcStyle style;
  style.setUnit(VLT_CNBEnums::kMeter);
  {
    vlt::host::MemoryDxfFiler filer;
    // For this drawing version the style's own part is left out. Its version number is a 32-bit
    // integer, filed under group code 90, so the absence of that code shows that the part is
    // missing.
    filer.setDwgVersion(AcDb::kDHL_1012, AcDb::kMReleaseCurrent);
    EXPECT_EQ(style.dxfOutFields(&filer), Acad::eOk);
    for (const auto& item : filer.items()) EXPECT_NE(item.code, 90);
  }
  vlt::host::MemoryDxfFiler filer;
  ASSERT_EQ(style.dxfOutFields(&filer), Acad::eOk);
  filer.rewindFiler();
  VLT_CRcStyle back;
  ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
  // The unit was changed from its default state, while the frame form and the intersection value
  // are the defaults 3 and 2; all of them must come back as numbers unchanged.
  EXPECT_EQ(back.getUnit(), VLT_CNBEnums::kMeter);
  EXPECT_EQ(back.getFrameForm(), 3);
  EXPECT_EQ(back.getIntersec(), 2);
}

}  // namespace
}  // namespace vlt::rebar::testing
