// The setup object itself: defaults, registry defaults, accessors, the value
// list of the setup dialog.
#include "acad/resbuf.h"
#include "setupfixture.h"

#include <cmath>

namespace {

using vlt::base::testing::SetupFixture;
using ObjSetupTest = SetupFixture;

TEST_F(ObjSetupTest, ANewObjectHoldsTheDefaults) {
  VLT_CObjSetup setup;
  EXPECT_EQ(setup.getSetupObjDwgVersion(), 100);
  const short colors[] = {7, 1, 2, 3, 4, 5, 6};
  const int weights[] = {18, 25, 35, 50, 70, 100, 140};
  const double heights[] = {1.8, 2.5, 3.5, 5, 7, 10, 14};
  const wchar_t* styles[] = {L"VELT18", L"VELT25", L"VELT35", L"VELT50", L"VELT70", L"VELT100", L"VELT140"};
  for (int i = 0; i < 7; ++i) {
    short c = 0;
    AcDb::LineWeight w{};
    double h = 0;
    CString s;
    ASSERT_EQ(setup.getColor(i, c), Acad::eOk);
    ASSERT_EQ(setup.getLineWeight(i, w), Acad::eOk);
    ASSERT_EQ(setup.getTxtHeight(i, h), Acad::eOk);
    ASSERT_EQ(setup.getDimStyle(i, s), Acad::eOk);
    EXPECT_EQ(c, colors[i]) << i;
    EXPECT_EQ(int(w), weights[i]) << i;
    EXPECT_DOUBLE_EQ(h, heights[i]) << i;
    EXPECT_STREQ(s.GetString(), styles[i]) << i;
  }
  short s16 = -1;
  double d = -1;
  long l = -1;
  CString text;
  AcGeVector3d v;
  setup.getUseAnnotativeMode(s16);
  EXPECT_EQ(s16, 1);
  setup.getThp(d);
  EXPECT_DOUBLE_EQ(d, 0.0175);
  setup.getLayDefFile(text);
  EXPECT_STREQ(text.GetString(), L"Layers.ldf");
  setup.getMasstab(d);
  EXPECT_DOUBLE_EQ(d, 50.0) << "no registry value";
  setup.getDaradavUersion(text);
  EXPECT_STREQ(text.GetString(), L"19.1 Build");
  setup.getVportSecScale(s16);
  EXPECT_EQ(s16, 1);
  setup.getDimRoundMode(s16);
  EXPECT_EQ(s16, 0);
  setup.getSmallMm(s16);
  EXPECT_EQ(s16, 1);
  setup.getSetupZDir(v);
  EXPECT_EQ(v, AcGeVector3d(0, 0, 1));
  setup.getSetupAng(d);
  EXPECT_EQ(d, 0.0);
  setup.getByLayerOnly(l);
  EXPECT_EQ(l, 0);
  setup.getDispCoorZval(l);
  EXPECT_EQ(l, 0);
  setup.getLastPosition(text);
  EXPECT_STREQ(text.GetString(), L"POS0");
  EXPECT_EQ(setup.storedSaveProxy(), 1);
  EXPECT_EQ(VLT_CObjSetup::ms_rEvezOdade, -441903892);
}

TEST_F(ObjSetupTest, RegistryDefaultsAndTheUnitsOfTheWorkingDrawing) {
  struct Case {
    double modelMstb;      // 0: no value
    double scaleFac;       // 0: no value
    AcDb::UnitsValue units;
    double wantScale;
    double wantFactor;
  } cases[] = {
      {0, 0, AcDb::kUnitsUndefined, 50, 1},
      {75, 250, AcDb::kUnitsUndefined, 75, 250},
      {0.0000000001, -3, AcDb::kUnitsUndefined, 50, 1},  // both too small
      {20, 250, AcDb::kUnitsMillimeters, 20, 1000},      // the drawing's units win
      {20, 0, AcDb::kUnitsCentimeters, 20, 100},
  };
  for (const Case& c : cases) {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    if (c.modelMstb != 0) setSetupDefault(L"ModelMstb", c.modelMstb);
    if (c.scaleFac != 0) setSetupDefault(L"ScaleFacToMeter", c.scaleFac);
    ASSERT_EQ(db->setInsunits(c.units), Acad::eOk);
    EXPECT_DOUBLE_EQ(vlt_getDefaultModelScale(), c.modelMstb > 1e-9 ? c.modelMstb : 50.0);
    VLT_CObjSetup setup;
    double scale = 0, factor = 0;
    setup.getMasstab(scale);
    setup.getScaleFacToMeter(factor);
    EXPECT_NEAR(scale, c.wantScale, 1e-9) << c.modelMstb;
    EXPECT_NEAR(factor, c.wantFactor, 1e-9) << c.scaleFac << " units " << int(c.units);
  }
  vlt_setDefaultModelScale(33);
  EXPECT_DOUBLE_EQ(vlt_getDefaultModelScale(), 33);
  vlt_setDefaultScaleFacToMeter(1000);
  EXPECT_DOUBLE_EQ(vlt_getDefaultScaleFacToMeter(), 1000);
}

TEST_F(ObjSetupTest, IndexedAccessorsRefuseIndicesOutsideTheSevenEntries) {
  VLT_CObjSetup setup;
  for (int bad : {7, -1, 100}) {
    short c = 42;
    AcDb::LineWeight w = AcDb::LineWeight(42);
    double h = 42;
    CString s(L"keep");
    EXPECT_EQ(setup.getColor(bad, c), Acad::eInvalidInput);
    EXPECT_EQ(setup.getLineWeight(bad, w), Acad::eInvalidInput);
    EXPECT_EQ(setup.getTxtHeight(bad, h), Acad::eInvalidInput);
    EXPECT_EQ(setup.getDimStyle(bad, s), Acad::eInvalidInput);
    EXPECT_EQ(c, 42);
    EXPECT_EQ(int(w), 42);
    EXPECT_EQ(h, 42);
    EXPECT_STREQ(s.GetString(), L"keep");
    EXPECT_EQ(setup.setColor(bad, short(9)), Acad::eInvalidInput);
    EXPECT_EQ(setup.setLineWeight(bad, AcDb::LineWeight(9)), Acad::eInvalidInput);
    EXPECT_EQ(setup.setTxtHeight(bad, 9.0), Acad::eInvalidInput);
    EXPECT_EQ(setup.setDimStyle(bad, CString(L"X")), Acad::eInvalidInput);
  }
  EXPECT_EQ(setup.setColor(6, short(250)), Acad::eOk);
  short c = 0;
  setup.getColor(6, c);
  EXPECT_EQ(c, 250);
}

TEST_F(ObjSetupTest, SaveProxyAccessorsSayTheyDoNothing) {
  VLT_CObjSetup setup;
  long v = 17;
  EXPECT_EQ(setup.getSaveProxy(v), Acad::eNotApplicable);
  EXPECT_EQ(v, 17);
  EXPECT_EQ(setup.setSaveProxy(0), Acad::eNotApplicable);
  EXPECT_EQ(setup.storedSaveProxy(), 1);
}

TEST_F(ObjSetupTest, TheDialogListRestoresWhatItListsAndRefusesTheDerivedValues) {
  VLT_CObjSetup setup;
  resbuf* list = setup.makeLispList();
  ASSERT_NE(list, nullptr);
  const int codes[] = {71, 72, 73, 74, 75, 40, 1, 41, 2, 76, 370, 371, 372, 373, 374, 77, 78, 79, 42, 210, 43};
  int n = 0;
  for (resbuf* rb = list; rb != nullptr; rb = rb->rbnext, ++n) {
    ASSERT_LT(n, int(std::size(codes)));
    EXPECT_EQ(rb->restype, codes[n]);
  }
  EXPECT_EQ(n, int(std::size(codes)));

  for (int i = 0; i < 7; ++i) setup.setColor(i, short(100 + i));
  for (int i = 0; i < 7; ++i) setup.setLineWeight(i, AcDb::LineWeight(200));
  setup.setThp(1.0);
  setup.setLayDefFile(CString(L"other.ldf"));
  setup.setMasstab(5.0);
  setup.setDaradavUersion(CString(L"x"));
  setup.setVportSecScale(short(0));
  setup.setDimRoundMode(short(3));
  setup.setSmallMm(short(0));
  setup.setSetupZDir(AcGeVector3d(1, 0, 0));
  setup.setSetupAng(2.0);

  asserts.clear();
  setup.processLispList(list);
  acutRelRb(list);
  EXPECT_EQ(asserts.count("0"), 2u) << "codes 42 and 43";
  const int listedWeights[] = {18, 25, 35, 50, 70};
  for (int i = 0; i < 5; ++i) {
    short c = 0;
    AcDb::LineWeight w{};
    setup.getColor(i, c);
    setup.getLineWeight(i, w);
    EXPECT_EQ(c, i == 0 ? 7 : i) << i;
    EXPECT_EQ(int(w), listedWeights[i]) << i;
  }
  for (int i = 5; i < 7; ++i) {
    short c = 0;
    AcDb::LineWeight w{};
    setup.getColor(i, c);
    setup.getLineWeight(i, w);
    EXPECT_EQ(c, 100 + i) << "not in the list";
    EXPECT_EQ(int(w), 200);
  }
  double d = 0;
  short s = 0;
  CString t;
  AcGeVector3d v;
  setup.getThp(d);
  EXPECT_DOUBLE_EQ(d, 0.0175);
  setup.getLayDefFile(t);
  EXPECT_STREQ(t.GetString(), L"Layers.ldf");
  setup.getMasstab(d);
  EXPECT_DOUBLE_EQ(d, 50);
  setup.getDaradavUersion(t);
  EXPECT_STREQ(t.GetString(), L"19.1 Build");
  setup.getVportSecScale(s);
  EXPECT_EQ(s, 1);
  setup.getDimRoundMode(s);
  EXPECT_EQ(s, 0);
  setup.getSmallMm(s);
  EXPECT_EQ(s, 1);
  setup.getSetupZDir(v);
  EXPECT_EQ(v, AcGeVector3d(0, 0, 1));
  setup.getSetupAng(d);
  EXPECT_EQ(d, 2.0) << "the angle cannot be set through the list";

  // One code alone changes that value only.
  resbuf* one = acutBuildList(78, 4, RTNONE);
  setup.setSmallMm(short(0));
  setup.processLispList(one);
  acutRelRb(one);
  setup.getDimRoundMode(s);
  EXPECT_EQ(s, 4);
  setup.getSmallMm(s);
  EXPECT_EQ(s, 0);
}

TEST_F(ObjSetupTest, TheListMakesTheCachedValuesOfItsDrawingStale) {
  const AcDbObjectId id = vlt_setupDictId(db.get());
  ASSERT_FALSE(id.isNull());
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50);
  VLT_CObjSetup* setup = nullptr;
  ASSERT_EQ(acdbOpenObject(setup, id, AcDb::kForWrite), Acad::eOk);
  setup->setMasstab(25.0);  // behind the cache's back
  setup->close();
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50) << "cached";
  ASSERT_EQ(acdbOpenObject(setup, id, AcDb::kForWrite), Acad::eOk);
  resbuf* list = acutBuildList(41, 12.5, RTNONE);
  setup->processLispList(list);
  acutRelRb(list);
  setup->close();
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 12.5);
}

}  // namespace
