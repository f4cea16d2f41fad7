// The mesh parameters' record: every version's items in both formats, the
// conversions of old standards, versions refused, and the keeper in the
// drawing (saved, reopened, converted to DXF and back, read by a host that
// only reads drawings).
#include "meshparamfixture.h"
#include "meshparamrecords.h"
#include "recorditems.h"

#include "acad/commandline.h"
#include "core/settings.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "vltrebar/stlitab.h"

namespace vlt::rebar::testing {
namespace {

class ParamRecords : public MeshParamTest {
 protected:
  // The record read into the test drawing's parameters (a file read).
  Acad::ErrorStatus read(const OldMeshParams& p, AcDb::FilerType type = AcDb::kFileFiler) {
    const RecordItems record = oldMeshParamRecord(p, db->currentSpaceId());
    VLT_CMeshParam& target = meshParams();
    if (p.dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      record.toDxf(&filer);
      filer.rewindFiler();
      filer.setFilerType(type);
      return target.dxfInFields(&filer);
    }
    vlt::host::BinaryDwgFiler filer(type, db.get());
    record.toDwg(&filer);
    filer.rewind();
    return target.dwgInFields(&filer, db.get());
  }
  const VLT_CMeshParam& got() { return meshParams(); }
};

TEST_F(ParamRecords, TheCurrentRecordReadsBackInBothFormats) {
  for (const bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CMeshParam& p = meshParams();
    p.setUsedNorm(L"fin_ec.ini");
    p.setUsedStandardSettings(static_cast<StdDepReinfSettings::ReinfSettingsType>(4));
    p.setOldDvbFileName(L"project.dvb");
    p.setCountMode(static_cast<VLT_CParamEnums::CountMode>(2));
    p.setPrefix(L"M");
    p.setSuffix(L"x");
    p.setTolSimLong(7.0);
    p.setTbPerVp(1);
    p.setUseLike4Poly(0);
    p.setLengthFac(-2);
    p.setSteelGrade(L"B500B");
    p.setConcreteLapLength(1.25);
    p.setTessmorInfluenceFactor(1, 0.8);
    p.setMuMScale(50.0);
    VLT_CStliTab::instance(db.get())->setIniName(L"sia_262.ini");

    auto copy = VLT_CMeshParam::makeScratch();
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(p.dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      ASSERT_EQ(copy->dxfInFields(&filer), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(p.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(copy->dwgInFields(&filer, db.get()), Acad::eOk);
    }
    EXPECT_EQ(copy->getUsedNorm(), CString(L"sfs_en1992-2004.ini")) << "the old Finnish name is mapped";
    EXPECT_EQ(copy->getUsedStandardSettings(), 4);
    EXPECT_EQ(copy->getOldDvbFileName(), CString(L"project.dvb"));
    EXPECT_EQ(copy->getCountMode(), 2) << "kept past 0 and 1";
    EXPECT_EQ(copy->getPrefix(), CString(L"M"));
    EXPECT_EQ(copy->getSuffix(), CString(L"x"));
    EXPECT_EQ(copy->getTolSimLong(), 7.0);
    EXPECT_EQ(copy->getTbPerVp(), 1);
    EXPECT_EQ(copy->getUseLike4Poly(), 0);
    EXPECT_EQ(copy->getLengthFac(), -2);
    EXPECT_EQ(copy->steelGrades(), p.steelGrades());
    EXPECT_EQ(copy->getConcreteLapLength(), 1.25);
    EXPECT_EQ(copy->getTessmorInfluenceFactor(1), 0.8);
    EXPECT_EQ(copy->getMuMScale(), 50.0);
    EXPECT_EQ(copy->getInitDone(), 1);
  }
}

TEST_F(ParamRecords, EveryVersionReadsItsItems) {
  // What a record of each version leaves; members a version lacks keep
  // their defaults (the polygonal switch 1, length factor 1, factor 0.5,
  // scale 25), and below 400 the lap length is the built-in 3.0.
  struct Case {
    int version;
    int settingsDwg;  // -1: the record has none
    int settingsDxf;
    const wchar_t* dvb;
    int tbPerVp;
    int useLike4Poly;
    short lengthFac;
    double lap;
    double factor1;
    double scale;
  };
  const Case cases[] = {
      {1200, 2, 2, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {1103, 2, 2, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {1050, -1, 2, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {1002, -1, -1, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {901, -1, -1, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {850, -1, -1, L"old.dvb", 1, 0, 3, 2.5, 0.6, 12.5},
      {750, -1, -1, L"old.dvb", 0, 0, 3, 2.5, 0.5, 12.5},
      {650, -1, -1, L"old.dvb", 0, 1, 3, 2.5, 0.5, 12.5},
      {500, -1, -1, L"vltbsusr_43.dvb", 0, 1, 3, 2.5, 0.5, 12.5},
      {300, -1, -1, L"vltbsusr_43.dvb", 0, 1, 3, 3.0, 0.5, 12.5},
      {150, -1, -1, L"vltbsusr_43.dvb", 0, 1, 1, 3.0, 0.5, 12.5},
      {90, -1, -1, L"vltbsusr_43.dvb", 0, 1, 1, 3.0, 0.5, 25.0},
      {22, -1, -1, L"vltbsusr_43.dvb", 0, 1, 1, 3.0, 0.5, 25.0},
  };
  for (const Case& c : cases) {
    for (const bool dxf : {false, true}) {
      SCOPED_TRACE(std::to_string(c.version) + (dxf ? " DXF" : " DWG"));
      VLT_CMeshParam::ms_pInstance.destroy(db.get());
      OldMeshParams p;
      p.version = c.version;
      p.dxf = dxf;
      // Below 900 a table name is replaced, from 900 on the name is kept.
      p.standard = L"vltstli_41.tab";
      ASSERT_EQ(read(p), Acad::eOk);
      const VLT_CMeshParam& r = got();
      if (c.version >= 600) {
        EXPECT_EQ(r.getUsedNorm(), CString(c.version >= 900 ? L"vltstli_41.tab" : L"sia_262.ini"));
      }
      EXPECT_EQ(r.getUsedStandardSettings(), dxf ? c.settingsDxf : c.settingsDwg);
      EXPECT_EQ(r.getOldDvbFileName(), CString(c.dvb));
      EXPECT_EQ(r.getCountMode(), 1);
      EXPECT_EQ(r.getCountVar(), CString(L"7"));
      EXPECT_EQ(r.getTolSimCross(), 7.5);
      EXPECT_EQ(r.getTbPerVp(), c.tbPerVp);
      EXPECT_EQ(r.getUseLike4Poly(), c.useLike4Poly);
      EXPECT_EQ(r.getLengthFac(), c.lengthFac);
      EXPECT_EQ(r.getConcreteLapLength(), c.lap);
      EXPECT_EQ(r.getTessmorInfluenceFactor(1), c.factor1);
      EXPECT_EQ(r.getMuMScale(), c.scale);
      // The steel list's name from 902 on.
      if (c.version >= 902) {
        EXPECT_EQ(VLT_CStliTab::instance(db.get())->getIniName(), CString(L"sfs_en1992-2004.ini"));
      }
      VLT_CStliTab::instance(db.get())->setIniName(L"");
      // Grades: the record's from 400 on, the built-in ones below.
      EXPECT_EQ(r.getSteelGrade(db.get()), CString(L"B500B"));
      EXPECT_EQ(r.getMeshGrade(db.get()), CString(c.version >= 700 ? L"G1" : L"B500A"));
      EXPECT_EQ(r.getInitDone(), 1);
    }
  }
}

TEST_F(ParamRecords, OldStandardsAreReplacedByTheirIniFiles) {
  german();
  {
    SCOPED_TRACE("a table name of a record below 900, read from a file without the application");
    OldMeshParams p;
    p.version = 800;
    p.standard = L"vltstli_41.tab";
    vlt::host::CommandLineCapture capture;
    ASSERT_EQ(read(p), Acad::eOk);
    EXPECT_EQ(got().getUsedNorm(), CString(L"sia_262.ini"));
    EXPECT_NE(capture.text().find(L"vltstli_41.tab wurde durch sia_262.ini ersetzt"), std::wstring::npos)
        << capture.text();
    EXPECT_EQ(VLT_CAcMeshField::getTab2IniStrs(db.get()),
              std::make_pair(CString(L"vltstli_41.tab"), CString(L"sia_262.ini")));
  }
  {
    SCOPED_TRACE("with the application: not told, but the application hears of it");
    VLT_CAcMeshField::setProtExt(&app);
    VLT_CAcMeshField::ms_Tab2Ini.get(db.get()) = {};
    OldMeshParams p;
    p.version = 500;
    p.selector = 2;
    vlt::host::CommandLineCapture capture;
    ASSERT_EQ(read(p), Acad::eOk);
    EXPECT_EQ(capture.text().find(L"ersetzt"), std::wstring::npos);
    EXPECT_EQ(app.conversions, 1);
    EXPECT_EQ(got().getOldDvbFileName(), CString(L"vltbsusr_49.dvb"));
    EXPECT_EQ(VLT_CAcMeshField::getTab2IniStrs(db.get()).first, CString(L"OEN_4300.INI"));
  }
  {
    SCOPED_TRACE("not from a file: nothing is kept for the application");
    VLT_CAcMeshField::ms_Tab2Ini.get(db.get()) = {};
    OldMeshParams p;
    p.version = 850;
    p.dxf = true;
    p.standard = L"vltstli_44.tab";
    ASSERT_EQ(read(p, AcDb::kUndoFiler), Acad::eOk);
    EXPECT_EQ(got().getUsedNorm(), CString(L"bs_8110.ini"));
    EXPECT_EQ(VLT_CAcMeshField::getTab2IniStrs(db.get()).first, CString());
    EXPECT_EQ(app.conversions, 1);
  }
}

TEST_F(ParamRecords, VersionsOutsideTheSupportedOnesAreRefusedUnread) {
  for (const int version : {21, 1201}) {
    for (const bool dxf : {false, true}) {
      SCOPED_TRACE(std::to_string(version) + (dxf ? " DXF" : " DWG"));
      meshParams().setPrefix(L"kept");
      OldMeshParams p;
      p.version = version;
      p.dxf = dxf;
      EXPECT_EQ(read(p), Acad::eMakeMeProxy);
      EXPECT_EQ(got().getPrefix(), CString(L"kept"));
      EXPECT_EQ(got().getInitDone(), 0);
    }
  }
}

TEST_F(ParamRecords, OlderRecordsAreNoticedOncePerDrawing) {
  OldMeshParams p;
  p.version = 1100;
  ASSERT_EQ(read(p), Acad::eOk);
  ASSERT_EQ(read(p), Acad::eOk);
  EXPECT_EQ(dialogCount(), 1u);
}

TEST_F(ParamRecords, GradeListsReplaceTheMapsAndDropPairsWithoutALayout) {
  for (const bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CMeshParam& p = meshParams();
    ASSERT_EQ(db->setTilemode(false), Acad::eOk);
    p.setSteelGrade(L"paper");  // not in the record read
    ASSERT_EQ(db->setTilemode(true), Acad::eOk);
    OldMeshParams old;
    old.dxf = dxf;
    ASSERT_EQ(read(old), Acad::eOk);
    ASSERT_EQ(got().steelGrades().size(), 1u);
    EXPECT_EQ(got().steelGrades().begin()->first, db->currentSpaceId());

    // A record of a list whose only layout is null: read back empty; the
    // lookup then gives the built-in grade.
    RecordItems nullLayout = oldMeshParamRecord(old, AcDbObjectId::kNull);
    auto copy = VLT_CMeshParam::makeScratch();
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      nullLayout.toDxf(&filer);
      filer.rewindFiler();
      ASSERT_EQ(copy->dxfInFields(&filer), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      nullLayout.toDwg(&filer);
      filer.rewind();
      ASSERT_EQ(copy->dwgInFields(&filer, db.get()), Acad::eOk);
    }
    EXPECT_TRUE(copy->meshGrades().empty());
    EXPECT_EQ(copy->getMeshGrade(nullptr), CString(L"B500A"));
  }
}

TEST_F(ParamRecords, ARecordEndingEarlyFailsAndKeepsWhatItDidNotReach) {
  OldMeshParams p;
  p.dxf = true;
  RecordItems record = oldMeshParamRecord(p, db->currentSpaceId());
  vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
  record.toDxf(&filer);
  auto& items = filer.items();
  // The prefix's text replaced by a real.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == 1 && items[i].text == L"P") {
      items[i] = vlt::host::DxfItem::makeReal(40, 1.0);
      break;
    }
  }
  filer.rewindFiler();
  VLT_CMeshParam& target = meshParams();
  target.setSuffix(L"kept");
  EXPECT_NE(target.dxfInFields(&filer), Acad::eOk);
  EXPECT_EQ(target.getSuffix(), CString(L"kept"));
}

TEST_F(ParamRecords, TheSteelListNameIsThatOfTheDrawingFiled) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  VLT_CStliTab::instance(db.get())->setIniName(L"working.ini");
  VLT_CStliTab::instance(other.get())->setIniName(L"other.ini");
  VLT_CMeshParam& foreign = *VLT_CMeshParam::instanceNc(other.get());
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, other.get());
  ASSERT_EQ(foreign.dwgOutFields(&filer), Acad::eOk);
  VLT_CStliTab::instance(other.get())->setIniName(L"changed.ini");
  filer.rewind();
  ASSERT_EQ(foreign.dwgInFields(&filer, other.get()), Acad::eOk);
  EXPECT_EQ(VLT_CStliTab::instance(other.get())->getIniName(), CString(L"other.ini"));
  EXPECT_EQ(VLT_CStliTab::instance(db.get())->getIniName(), CString(L"working.ini"));
}

// The keeper in a drawing.
class DictParamDrawing : public MeshParamTest {
 protected:
  AcDbObjectId addKeeper(AcDbDatabase& drawing) {
    return vlt::host::testing::addObject(drawing, new VLT_CDictParam(), L"VLT_MESHPARAM");
  }
};

TEST_F(DictParamDrawing, TheParametersTravelWithTheDrawing) {
  addKeeper(*db);
  VLT_CMeshParam& p = meshParams();
  p.setPrefix(L"Q");
  p.setMeshGrade(L"B500A");
  p.setTolEqCross(3.5);
  p.setMuMScale(40.0);
  for (const auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::unique_ptr<AcDbDatabase> back = vlt::host::testing::reopened(*db, format);
    ASSERT_NE(back, nullptr);
    const VLT_CMeshParam& r = *VLT_CMeshParam::instance(back.get());
    EXPECT_EQ(r.getPrefix(), CString(L"Q"));
    EXPECT_EQ(r.getTolEqCross(), 3.5);
    EXPECT_EQ(r.getMuMScale(), 40.0);
    EXPECT_EQ(r.getInitDone(), 1);
    ASSERT_EQ(r.meshGrades().size(), 1u);
    EXPECT_EQ(r.meshGrades().begin()->first.handle(), db->currentSpaceId().handle());
    EXPECT_EQ(r.meshGrades().begin()->second, CString(L"B500A"));
    EXPECT_EQ(meshParams().getPrefix(), CString(L"Q")) << "the working drawing's are untouched";
  }
}

TEST_F(DictParamDrawing, ANewerRecordKeepsTheKeeperAProxyInBothFormats) {
  for (const bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CDictParam keeper;
    OldMeshParams p;
    p.version = 1201;
    p.dxf = dxf;
    RecordItems record = oldMeshParamRecord(p, db->currentSpaceId());
    Acad::ErrorStatus es = Acad::eOk;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      keeper.AcDbObject::dxfOutFields(&filer);
      filer.writeString(100, L"VLT_CDictParam");
      record.toDxf(&filer);
      filer.rewindFiler();
      es = keeper.dxfInFields(&filer);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      keeper.AcDbObject::dwgOutFields(&filer);
      record.toDwg(&filer);
      filer.rewind();
      es = keeper.dwgInFields(&filer);
    }
    EXPECT_EQ(es, Acad::eMakeMeProxy);
  }
}

TEST_F(DictParamDrawing, AReadingHostWorksOnTheKeepersDrawingOnlyWhileItReads) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  addKeeper(*other);
  VLT_CMeshParam::instanceNc(other.get())->setPrefix(L"R");
  vlt::host::setSetting("PRODUCT_CODE", std::string("4"));
  VLT_CAcMeshField::setProtExt(&app);
  app.markDone = true;
  std::unique_ptr<AcDbDatabase> back = vlt::host::testing::reopened(*other, vlt::host::testing::Format::kBinary);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db.get()) << "switched back";
  EXPECT_EQ(app.workingAtNotice, back.get()) << "told while the keeper's drawing was the working one";
  EXPECT_EQ(VLT_CMeshParam::instance(back.get())->getPrefix(), CString(L"R"));
}

TEST_F(DictParamDrawing, AnExceptionInTheReadIsCaughtAtTheKeeper) {
  VLT_CAcMeshField::setProtExt(&app);
  app.throwOnNotice = true;
  VLT_CDictParam keeper;
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  keeper.AcDbObject::dwgOutFields(&filer);
  oldMeshParamRecord(OldMeshParams(), db->currentSpaceId()).toDwg(&filer);
  filer.rewind();
  vlt::host::CommandLineCapture capture;
  EXPECT_EQ(keeper.dwgInFields(&filer), Acad::eNotApplicable);
}

}  // namespace
}  // namespace vlt::rebar::testing
