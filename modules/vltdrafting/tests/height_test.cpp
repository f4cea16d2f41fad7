// Heights and labels: the chain's measurement along its height direction,
// rounding, the secondary scale, the mark's caches and the label formatted
// by the rules of the dimension style.
#include "fixture.h"
#include "vltbase/setupaccess.h"

#include <cmath>
#include <limits>

namespace vlt::drafting::test {
namespace {

using HeightTest = DraftingTest;

// The label of a height under a style of unit mode and decimals.
CString label(AcDbDatabase& db, int mode, int dimdec, double height, bool plus = false,
              VLT_CHoehenKote::SuppressSuperScript superscript = VLT_CHoehenKote::kFullSize) {
  static int n = 0;
  StyleValues values;
  values.dimaltd = mode;
  values.dimdec = dimdec;
  const std::wstring name = L"S" + std::to_wstring(++n);
  const AcDbObjectId style = makeDimStyle(db, name.c_str(), values);
  return VLT_CHoehenKote::formatForLMMark(style, height, L"", L"", plus, superscript);
}

TEST_F(HeightTest, LabelsFollowTheUnitModeTheDecimalsAndTheSign) {
  struct Case {
    int mode, dimdec;
    double height;
    bool plus;
    const wchar_t* want;
  } cases[] = {
      // Other modes: two decimals, the rest raised without trailing zeros.
      {0, 4, 12.345, false, L"\\A1;12,34{\\S5^;}"},
      {0, 2, -3.5, false, L"\\A1;-3,50"},
      {0, 0, 7.0, false, L"\\A1;7,"},
      {0, 2, 1.25, true, L"\\A1;+1,25"},
      {0, 2, 0.0, true, L"\\A1;%%P0,00"},
      {0, 2, -0.5, true, L"\\A1;-0,50"},
      // Mode 1: thousandths as an integer, leading zeros dropped.
      {1, 0, 0.05, false, L"\\A1;50"},
      {1, 0, -1.2346, false, L"\\A1;-1235"},
      {1, 1, 2.34567, false, L"\\A1;2345,7"},
      {1, 0, 0.0, false, L"\\A1;0"},
      // Mode 2: every decimal after the separator.
      {2, 3, 1.5, false, L"\\A1;1,500"},
      {2, 0, 4.0, false, L"\\A1;4,"},
      // Mode 3: hundredths, further digits raised.
      {3, 1, 1.2346, false, L"\\A1;123{\\S5^;}"},
      {3, 1, 0.05, false, L"\\A1;05{\\S0^;}"},
      {3, 0, 0.004, false, L"\\A1;0"},
      // Rounding of the exact binary value: 2.675 lies below the half, a
      // tie goes to the even digit, a negative zero keeps its sign.
      {2, 2, 2.675, false, L"\\A1;2,67"},
      {2, 3, 0.0625, false, L"\\A1;0,062"},
      {0, 2, -0.0, false, L"\\A1;-0,00"},
      {2, 1, 0.25, true, L"\\A1;+0,2"},
      // Large values and many decimals, either side of where the printf
      // engine takes over, and what is no number.
      {2, 0, 1e20, false, L"\\A1;100000000000000000000,"},
      {2, 2, -123456789012345.67, false, L"\\A1;-123456789012345,67"},
      {0, 30, 0.1, false, L"\\A1;0,10{\\S0000000000000005551115123126^;}"},
      {0, 45, 0.1, false, L"\\A1;0,10{\\S000000000000000555111512312578270211815834^;}"},
      {2, 2, std::numeric_limits<double>::infinity(), false, L"\\A1;inf,"},
      {2, 2, std::numeric_limits<double>::quiet_NaN(), false, L"\\A1;nan,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label(*db, c.mode, c.dimdec, c.height, c.plus), CString(c.want))
        << "mode " << c.mode << ", " << c.dimdec << " decimals, " << c.height;
  }
}

TEST_F(HeightTest, SuperscriptDigitsAreFullSizeOrReducedAsTheEditorOrCallerSays) {
  EXPECT_EQ(label(*db, 0, 3, 1.234, false, VLT_CHoehenKote::kReduced), CString(L"\\A1;1,23{\\H.7x;\\S4^;}"));
  // The setup's choice: full size unless it asks for small millimetres.
  ASSERT_EQ(vlt_setSmallMmToSetup(false, db), Acad::eOk);
  EXPECT_EQ(label(*db, 0, 3, 1.234, false, VLT_CHoehenKote::kFromSetup), CString(L"\\A1;1,23{\\S4^;}"));
  ASSERT_EQ(vlt_setSmallMmToSetup(true, db), Acad::eOk);
  EXPECT_EQ(label(*db, 0, 3, 1.234, false, VLT_CHoehenKote::kFromSetup), CString(L"\\A1;1,23{\\H.7x;\\S4^;}"));
  TestInfoDialog editor;
  editor.superscript = false;
  EXPECT_EQ(label(*db, 0, 3, 1.234, false, VLT_CHoehenKote::kFullSize), CString(L"\\A1;1,23{\\H.7x;\\S4^;}"));
  EXPECT_EQ(editor.superscriptAsked, 1);
}

TEST_F(HeightTest, PrefixAndSuffixFrameTheLabelAndAStyleThatDoesNotOpenLeavesOnlyThem) {
  EXPECT_EQ(VLT_CHoehenKote::formatForLMMark(style, 2.0, L"OK ", L" m", true, VLT_CHoehenKote::kFullSize),
            CString(L"OK \\A1;+2,00 m"));
  EXPECT_EQ(VLT_CHoehenKote::formatForLMMark(AcDbObjectId::kNull, 2.0, L"OK ", L" m", true, VLT_CHoehenKote::kFullSize),
            CString(L"OK  m"));
  EXPECT_EQ(VLT_CHoehenKote::dimdecAdd(AcDbObjectId::kNull), 0);
  struct Mode {
    int mode, extra;
  } modes[] = {{0, 0}, {1, 3}, {2, 0}, {3, 2}, {7, 0}};
  for (const Mode& m : modes) {
    StyleValues values;
    values.dimaltd = m.mode;
    const std::wstring name = L"M" + std::to_wstring(m.mode);
    EXPECT_EQ(VLT_CHoehenKote::dimdecAdd(makeDimStyle(*db, name.c_str(), values)), m.extra) << m.mode;
  }
}

// The height of points about a default chain: a mark of normal +Z.
TEST_F(HeightTest, TheChainMeasuresAlongItsHeightDirectionOrTheNormal) {
  const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(1, 1, 0), kHalfPi, 10.0));
  const AcDbObjectId mark = addMark(chain, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  auto heightOf = [&](const AcGePoint3d& p, bool normalDir, double rounding = 0.0) {
    double value = 0.0;
    with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
      c.useNormalAsDir(normalDir);
      with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
        double factor = 1.0;
        value = c.hoehe(p, rounding, AcGeMatrix3d::kIdentity, factor, 1.0, &m);
      });
    });
    return value;
  };
  EXPECT_DOUBLE_EQ(heightOf({1, 3.5, 0}, false), 12.5);
  EXPECT_DOUBLE_EQ(heightOf({1, -1.5, 0}, false), 7.5);
  EXPECT_DOUBLE_EQ(heightOf({7, 1, 0}, false), 10.0);
  EXPECT_DOUBLE_EQ(heightOf({1, 3.5, 0}, true), 10.0);
  EXPECT_DOUBLE_EQ(heightOf({1, 1, 2.5}, true), 12.5);
  // Rounding: halves up in magnitude, symmetric about 0; a step of 0 or of
  // the tolerance leaves the height as it is.
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [](VLT_CHoehenKotenKette& c) { c.basisHoehe(0.0); });
  struct Rounded {
    double y, step, want;
  } rounded[] = {{1 + 1.025, 0.05, 1.05}, {1 - 1.025, 0.05, -1.05}, {1 + 1.0249, 0.05, 1.0},
                 {1 + 1.0249, 0.0, 1.0249}, {1 + 1.0249, kTol, 1.0249}};
  for (const Rounded& r : rounded) EXPECT_NEAR(heightOf({1, r.y, 0}, false, r.step), r.want, 1e-9) << r.y << " " << r.step;
  // Millimetre drawings: heights stay metres.
  db->setInsunits(AcDb::kUnitsMillimeters);
  EXPECT_NEAR(heightOf({1, 1 + 2500, 0}, false), 2.5, 1e-9);
}

TEST_F(HeightTest, ANegativeFactorIsMeasuredOnlyWhenTheEditorSaysHeightsTakeTheSecondaryScale) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId mark = addMark(chain, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0));
  auto measure = [&](double& factor) {
    double value = 0.0;
    with<VLT_CHoehenKotenKette>(chain, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) {
      with<VLT_CHoehenKote>(mark, AcDb::kForRead,
                            [&](VLT_CHoehenKote& m) { value = c.hoehe({0, 2, 0}, 0.0, AcGeMatrix3d::kIdentity, factor, 1.0, &m); });
    });
    return value;
  };
  double factor = -2.0;
  EXPECT_DOUBLE_EQ(measure(factor), 4.0);
  EXPECT_DOUBLE_EQ(factor, -2.0);
  TestInfoDialog editor;
  editor.secondaryScales = true;
  EXPECT_DOUBLE_EQ(measure(factor), 2.0);  // no secondary scale here: 1
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

TEST_F(HeightTest, AMarkCachesWhatItsChainMeasuresAndAFixedHeightStays) {
  const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), kHalfPi, 100.0));
  const AcDbObjectId mark = addMark(chain, AcGePoint3d(3, 2, 0), AcGePoint3d(0, 2, 0));
  double shown = 0.0;
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    double factor = 1.0;
    shown = m.getHoehe(factor);
  });
  EXPECT_DOUBLE_EQ(shown, 102.0);
  EXPECT_DOUBLE_EQ(read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.lastChainHeight(); }), 102.0);
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    m.hoeheAbsolut(true, 5.0);
    m.hoeheAbsolut(false, 9.0);  // the flag alone
    m.hoeheAbsolut(true, 7.0);
  });
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [](VLT_CHoehenKotenKette& c) { c.basisHoehe(200.0); });
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    double factor = 1.0;
    EXPECT_DOUBLE_EQ(m.getHoehe(factor), 7.0);
    EXPECT_DOUBLE_EQ(m.lastChainHeight(), 202.0);
  });
  // Without a style there is nothing to measure with.
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    m.hoeheAbsolut(false, 0.0);
    m.dimStyle(AcDbObjectId::kNull);
  });
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    double factor = 1.0;
    EXPECT_DOUBLE_EQ(m.getHoehe(factor), 7.0);
  });
}

// A mark measures its height in the model space and in a paper space; in a
// named block definition it shows the height it stored.
TEST_F(HeightTest, AMarkInANamedBlockShowsItsStoredHeight) {
  const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), kHalfPi, 100.0));
  const AcDbObjectId block = makeBlock(*db, L"DETAIL");
  const struct {
    const char* where;
    AcDbObjectId owner;
    double shown;
  } cases[] = {{"model space", db->modelSpaceId(), 104.0}, {"paper space", db->paperSpaceId(), 104.0},
               {"a named block", block, 0.0}};
  for (const auto& c : cases) {
    auto* mark = new VLT_CHoehenKote();
    mark->setKotenKette(chain);
    mark->normal(AcGeVector3d::kZAxis);
    mark->refPoint(AcGePoint3d(0, 4, 0));
    mark->dimStyle(style);
    const AcDbObjectId id = vlt::host::testing::addEntity(*db, mark, c.owner);
    with<VLT_CHoehenKote>(id, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
      double factor = 1.0;
      EXPECT_NEAR(m.getHoehe(factor), c.shown, 1e-9) << c.where;
      EXPECT_NEAR(m.lastChainHeight(), c.shown, 1e-9) << c.where;
    });
  }
}

TEST_F(HeightTest, AnnotativeDimensionStylesAreToldByTheirSecondValue) {
  auto annotativeWith = [&](resbuf* data) {
    bool annotative = false;
    with<AcDbDimStyleTableRecord>(style, AcDb::kForWrite, [&](AcDbDimStyleTableRecord& s) {
      s.setXData(data);
      annotative = vlt_isDimStyleAnnotative(&s);
    });
    acutRelRb(data);
    return annotative;
  };
  EXPECT_FALSE(vlt_isDimStyleAnnotative(nullptr));
  EXPECT_FALSE(read<AcDbDimStyleTableRecord>(style, [](AcDbDimStyleTableRecord& s) { return vlt_isDimStyleAnnotative(&s); }));
  makeAnnotative(*db, style);
  EXPECT_TRUE(read<AcDbDimStyleTableRecord>(style, [](AcDbDimStyleTableRecord& s) { return vlt_isDimStyleAnnotative(&s); }));
  EXPECT_FALSE(annotativeWith(acutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 0, 1002, L"}", 0)));
  EXPECT_FALSE(annotativeWith(acutBuildList(1001, L"AcadAnnotative", 1070, 1, 0)));
}

}  // namespace
}  // namespace vlt::drafting::test
