// The mesh style: defaults, indexes out of range, the entries it puts on
// draw contexts, copying, the drawing's style dictionary.
#include "meshstylefixture.h"

#include "acad/commandline.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"

#include <cfloat>
#include <cstring>

namespace vlt::rebar::testing {
namespace {

TEST_F(MeshStyleTest, ANewStyleHasTheDefaults) {
  for (int type = 0; type <= 4; ++type) {
    VLT_CMeshStyle style(static_cast<VLT_CMeshStyle::StyleType>(type));
    for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) {
      const VLT_CStyleLine& line = style.getMSLine(i);
      EXPECT_EQ(line.m_Color, 2);
      EXPECT_EQ(line.m_LineWeight, -3);
      EXPECT_EQ(line.m_Size, -FLT_MAX);
      EXPECT_EQ(line.m_Linetype, CString(L"CONTINUOUS"));
    }
    for (int i = 0; i < VLT_CMSEnums::kTextCount; ++i) {
      const VLT_CStyleText& text = style.getMSText(i);
      EXPECT_EQ(text.m_Color, 2);
      EXPECT_EQ(text.m_Height, 3.5);
      EXPECT_EQ(text.m_LineWeight, -3);
      EXPECT_TRUE(text.m_TextStyle.IsEmpty());
    }
    ASSERT_EQ(style.numCustomArrangements(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(style.isCustomArranged(i), 0);
      EXPECT_EQ(style.getCALocationDist(i), 0.0);
    }
    EXPECT_EQ(style.getCappedSupernatant(), 0.2);
    EXPECT_EQ(style.getCappedGap(), 0.05);
    EXPECT_EQ(style.getIntersec(), 2);
    EXPECT_EQ(style.getLapPrecision(), 1);
    EXPECT_EQ(style.getLayer(), CString(L"T__MATT"));
  }
  VLT_CMeshStyle english;
  EXPECT_EQ(english.getOverlap(), CString(L"Overlapping"));
  EXPECT_EQ(english.getAlong(), CString(L"Longitudinal"));
  EXPECT_EQ(english.getText4Dim(), CString(L"L/W="));
  EXPECT_STREQ(english.getLegacyDim().m_Text4DimA, "L/W=");
  EXPECT_EQ(english.getBM4SoCText(), CString(L"SoC:"));
  german();
  VLT_CMeshStyle deutsch;
  EXPECT_EQ(deutsch.getAcross(), CString(L"Quer"));
  EXPECT_EQ(deutsch.getOverlap(), CString(L"\u00dcbergreifung"));
  EXPECT_EQ(deutsch.getStirrupBend(), CString(L"Matte um Tragrichtung biegen"));
  EXPECT_EQ(deutsch.getStirrupB(), CString(L"-B"));
  EXPECT_EQ(deutsch.getBendingDiamText(), CString(L"ds"));
}

TEST_F(MeshStyleTest, TheEditorApplicationFillsNewStylesAndAnswersTheLayer) {
  FakeMeshStyleApp app;
  VLT_CAcMeshField::setProtExt(&app);
  VLT_CMeshStyle style(VLT_CMeshStyle::kVelt35);
  EXPECT_EQ(app.types, std::vector<int>{3});
  EXPECT_EQ(style.getLayer(), CString(L"T__MATT"));
  app.layer = L"MATTEN";
  EXPECT_EQ(style.getLayer(), CString(L"MATTEN"));
}

TEST_F(MeshStyleTest, IndexesOutOfRangeAreReportedAndChangeNothing) {
  VLT_CMeshStyle style;
  VLT_CStyleLine red;
  red.m_Color = 1;
  VLT_CStyleText big;
  big.m_Height = 9.0;
  style.setMSLine(25, red);
  style.setMSText(-1, big);
  EXPECT_EQ(style.getMSLine(25).m_Color, 2);
  EXPECT_EQ(style.getMSText(35).m_Height, 3.5);
  style.setCustomArranged(5, 1);
  style.setCAVector(0, 5, AcGeVector3d(1, 0, 0));
  style.setCALocationDist(-1, 2.0);
  EXPECT_EQ(style.isCustomArranged(5), 0);
  EXPECT_EQ(style.getCAVector(0, 5), AcGeVector3d(0, 0, 0));
  EXPECT_EQ(style.getCALocationDist(7), 0.0);
  EXPECT_EQ(style.set_MeshLine(nullptr, nullptr, 25, 1), -FLT_MAX);
  VLT_CGiViewportDraw draw;
  draw.subEntityTraits().setColor(7);
  style.set_Textstyle(&draw, 35, 1.0);
  EXPECT_EQ(draw.subEntityTraits().color(), 7) << "the context is left alone";
  EXPECT_EQ(asserts.count(), 12);
  // In range the arrangements change without write access.
  style.setCAVector(4, 4, AcGeVector3d(0, 1, 0));
  style.setCALocationDist(4, 2.5);
  EXPECT_EQ(style.getCAVector(4, 4), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(style.getCALocationDist(4), 2.5);
}

struct FakeViewports : VLT_CGiViewportDraw2ARX {
  AcDbObjectId getCurrentViewportId() override { return current; }
  AcDbObjectId current;
};

TEST_F(MeshStyleTest, LineSizesFollowTheDrawingOrViewportScale) {
  VLT_CMeshStyle style;
  VLT_CStyleLine line;
  line.m_Size = 2.0;
  line.m_Color = 5;
  line.m_LineWeight = 35;
  style.setMSLine(VLT_CMSEnums::kArrow, line);
  ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
  FakeViewports viewports;
  VLT_CGiViewportDraw::setProtExt(&viewports);
  viewports.current = db->namedObjectsDictionaryId();
  {
    VLT_CGiViewportDraw draw;
    EXPECT_DOUBLE_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kArrow, 1), 4.0) << "1:50 sizes in 1:100";
    EXPECT_DOUBLE_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kArrow, 0), 2.0);
    EXPECT_EQ(draw.subEntityTraits().color(), 5);
    EXPECT_EQ(draw.subEntityTraits().lineWeight(), 35);
    EXPECT_EQ(draw.subEntityTraits().lineTypeScale(), 1.0);
    EXPECT_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kBars, 1), -FLT_MAX) << "not set stays not set";
  }
  viewports.current = AcDbObjectId::kNull;
  EXPECT_DOUBLE_EQ(style.set_MeshLine(nullptr, nullptr, VLT_CMSEnums::kArrow, 1), 2.0) << "no viewport";
  // A layout viewport of scale 0.5.
  auto* viewport = new AcDbViewport();
  viewport->setCustomScale(0.5);
  const AcDbObjectId viewportId = vlt::kit::testing::addEntity(*db, viewport);
  db->setTilemode(false);
  {
    VLT_CGiViewportDraw draw(viewportId);
    EXPECT_DOUBLE_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kArrow, 1), 80.0);
    ASSERT_EQ(vlt_setDwgScaleToSetup(25.0, db.get()), Acad::eOk);
    EXPECT_DOUBLE_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kArrow, 1), 80.0) << "whatever the scale";
    EXPECT_EQ(style.set_MeshLine(&draw, nullptr, VLT_CMSEnums::kBars, 1), -FLT_MAX);
  }
  VLT_CGiViewportDraw::setProtExt(nullptr);
}

TEST_F(MeshStyleTest, TextSizesFollowTheFactorOnlyWithTheAdjustSwitch) {
  VLT_CMeshStyle style;
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  VLT_CStyleText text;
  text.m_Color = 6;
  text.m_LineWeight = 18;
  text.m_TextStyle = L"Standard";
  style.setMSText(VLT_CMSEnums::kLabel0, text);
  VLT_CGiViewportDraw draw;
  EXPECT_NEAR(style.set_Textstyle(&draw, VLT_CMSEnums::kLabel0, 2.0).textSize(), 0.175, 1e-12);
  EXPECT_EQ(draw.subEntityTraits().color(), 6);
  EXPECT_EQ(draw.subEntityTraits().lineWeight(), 18);
  style.setAdjSize(1);
  EXPECT_NEAR(style.set_Textstyle(&draw, VLT_CMSEnums::kLabel0, 2.0).textSize(), 0.35, 1e-12);
  text.m_TextStyle = L"NOWHERE";
  style.setMSText(VLT_CMSEnums::kLabel0, text);
  EXPECT_NEAR(style.set_Textstyle(nullptr, VLT_CMSEnums::kLabel0, 1.0).textSize(), 0.175, 1e-12)
      << "a missing text style is sized all the same";
}

TEST_F(MeshStyleTest, SetDataCopiesTheLooksButNotTheMarks) {
  VLT_CMeshStyle target;
  target.setIsActual(1);
  target.setMultiAtNum(3);
  target.setWipeOut4Text(2);
  target.setLayer(L"OTHER");
  target.setCappedGap(0.5);
  target.setLapPresicion(4);
  VLT_CStyleLine line;
  line.m_Color = 9;
  target.setMSLine(3, line);
  target.setData(nullptr);
  EXPECT_EQ(target.getLayer(), CString(L"T__MATT"));
  EXPECT_EQ(target.getCappedGap(), 0.05);
  EXPECT_EQ(target.getLapPrecision(), 1);
  EXPECT_EQ(target.getMSLine(3).m_Color, 2);
  EXPECT_EQ(target.getIsActual(), 1);
  EXPECT_EQ(target.getMultiAtNum(), 3);
  EXPECT_EQ(target.getStoredWipeOut4Text(), 2);
  EXPECT_FALSE(target.getWipeOut4Text()) << "only 1 switches wipe-outs on";
  target.setWipeOut4Text(1);
  EXPECT_TRUE(target.getWipeOut4Text());

  VLT_CMeshStyle source;
  source.setCustomArranged(2, 1);
  source.setCALocationDist(2, 1.5);
  source.setText4Dim(L"D=");
  VLT_CMeshStyle copy;
  copy.setData(&source);
  EXPECT_EQ(copy.isCustomArranged(2), 1);
  EXPECT_EQ(copy.getCALocationDist(2), 1.5);
  EXPECT_EQ(copy.getText4Dim(), CString(L"D="));
}

TEST_F(MeshStyleTest, TheDictionaryIsMadeWithFiveDefaultsOnFirstNeed) {
  FakeMeshStyleApp app;
  VLT_CAcMeshField::setProtExt(&app);
  AcDbDatabase other(true, true);
  const VLT_CMeshStyle* style = nullptr;
  const AcDbObjectId id = get_MeshStyleObj(L"VELT25", &other, &style);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(id.database(), &other) << "made in the drawing asked, not the working one";
  EXPECT_EQ(styleKeys(other), (std::vector<std::wstring>{L"STANDARD", L"VELT18", L"VELT25", L"VELT35", L"VELT50"}));
  EXPECT_EQ(styleKeys(*db), std::vector<std::wstring>{});
  EXPECT_EQ(app.types, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_NE(style, nullptr);
  EXPECT_FALSE(style->isReadEnabled()) << "handed out closed";
  EXPECT_EQ(style->getMSObjName(), CString(L"VELT25"));
  CString current;
  EXPECT_EQ(get_actualMeshStyle(current, &other), Acad::eOk);
  EXPECT_EQ(current, CString(L"STANDARD"));

  vlt::host::CommandLineCapture capture;
  EXPECT_TRUE(get_MeshStyleObj(L"MISSING", &other).isNull());
  EXPECT_TRUE(get_MeshStyleObj(L"STANDARD", nullptr).isNull());
  EXPECT_EQ(capture.text(), L"") << "a missing name is no message";
  VLT_CMeshStyle loose;
  EXPECT_EQ(loose.getMSObjName(), CString(L"STANDARD"));
}

TEST_F(MeshStyleTest, TheCurrentStyleIsTheFirstMarkedInDictionaryOrder) {
  init_MeshStyle(db.get());
  auto mark = [&](const wchar_t* name, int value) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, get_MeshStyleObj(name, db.get()), AcDb::kForWrite), Acad::eOk);
    VLT_CMeshStyle::cast(object)->setIsActual(value);
    object->close();
  };
  mark(L"STANDARD", 0);
  mark(L"VELT35", 1);
  CString name;
  EXPECT_EQ(get_actualMeshStyle(name), Acad::eOk);
  EXPECT_EQ(name, CString(L"VELT35"));
  mark(L"VELT18", 1);
  EXPECT_EQ(get_actualMeshStyle(name), Acad::eOk);
  EXPECT_EQ(name, CString(L"VELT18"));
  const VLT_CMeshStyle* style = nullptr;
  EXPECT_EQ(get_MeshStyleObj(&style), get_MeshStyleObj(L"VELT18", db.get()));
  mark(L"VELT18", 0);
  mark(L"VELT35", 0);
  EXPECT_EQ(get_actualMeshStyle(name), Acad::eOk);
  EXPECT_EQ(name, CString(L"STANDARD"));

  // Emptied, the dictionary gets the defaults again.
  removeAllMeshStyles(*db);
  EXPECT_EQ(get_actualMeshStyle(name), Acad::eOk);
  EXPECT_EQ(styleKeys(*db).size(), 5u);
}

TEST_F(MeshStyleTest, NoDictionaryIsMadeWhileUndoRuns) {
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  vlt::host::CommandLineCapture capture;
  EXPECT_TRUE(get_MeshStyleObj(L"STANDARD", db.get()).isNull());
  EXPECT_NE(capture.text().find(L"Unable to access MeshStyle dictionary"), std::wstring::npos);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  EXPECT_FALSE(get_MeshStyleObj(L"STANDARD", db.get()).isNull());
}

TEST_F(MeshStyleTest, LinetypesAndTextStylesTheEntriesName) {
  auto* style = new VLT_CMeshStyle();
  VLT_CStyleLine continuous;
  continuous.m_Linetype = L"Continuous";
  for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) style->setMSLine(i, continuous);
  VLT_CStyleLine dashed;
  dashed.m_Linetype = L"NOWHERE";
  style->setMSLine(6, dashed);
  VLT_CStyleText text;
  text.m_TextStyle = L"Standard";
  style->setMSText(3, text);
  style->setMSText(4, text);
  const AcDbObjectId id = addMeshStyle(L"MINE", style);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const VLT_CMeshStyle* opened = VLT_CMeshStyle::cast(object);
  AcDbObjectIdArray linetypes;
  opened->getAllLinetypes(linetypes);
  ASSERT_EQ(linetypes.length(), 1) << "one id for the names the drawing has";
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuousId;
  EXPECT_EQ(table->getAt(L"Continuous", continuousId), Acad::eOk);
  table->close();
  EXPECT_EQ(linetypes[0], continuousId);
  AcDbObjectIdArray textStyles;
  opened->getAllTextstyles(textStyles);
  ASSERT_EQ(textStyles.length(), 1);
  EXPECT_EQ(textStyles[0], db->textstyle());
  object->close();

  VLT_CMeshStyle loose;
  loose.getAllTextstyles(textStyles);
  EXPECT_EQ(textStyles.length(), 1) << "a style in no drawing adds nothing";
}

}  // namespace
}  // namespace vlt::rebar::testing
