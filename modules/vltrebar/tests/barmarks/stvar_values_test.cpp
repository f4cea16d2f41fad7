// The variable-length table's values: leg names, row lengths per shape,
// steps and the short form, the mean length, counts and row labels.
#include "barmarkfixture.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

class StVarValues : public BarMarkTest {
 protected:
  // A bar mark of the shape with a main view through the points, and its
  // table of one column per leg given, with lengths per row.
  AcDbObjectId table(VLT_CNBEnums::ShapeForm shape, std::initializer_list<AcGePoint2d> view,
                     std::vector<std::pair<short, std::vector<double>>> columns, std::vector<short> rows) {
    const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM, view)}, L"7", shape);
    Open<VLT_CBarMark> mark(markId);
    auto* stvar = new VLT_CRcBMStVar(mark.ptr, static_cast<short>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) stvar->getNumRowNc(static_cast<int>(r)).setNumber(rows[r]);
    for (const auto& [leg, lengths] : columns) {
      VLT_CStVarLeg column(leg, 0.0, 0.0);
      column.setLegLength(static_cast<int>(lengths.size()));
      for (std::size_t r = 0; r < lengths.size(); ++r) column.setLeg(static_cast<int>(r), lengths[r]);
      stvar->getColumnsNc().push_back(column);
    }
    return vlt::kit::testing::addEntity(*db, stvar);
  }
};

TEST_F(StVarValues, LegNames) {
  params().setUpperCaseForPartLength(true);
  const struct {
    int leg;
    VLT_CNBEnums::ShapeForm shape;
    const wchar_t* name;
  } cases[] = {{0, VLT_CNBEnums::kX1, L"1"}, {0, VLT_CNBEnums::kE2, L"C"}, {1, VLT_CNBEnums::kE2, L"D"},
               {0, VLT_CNBEnums::k15, L"B"}, {1, VLT_CNBEnums::k15, L"F"}, {2, VLT_CNBEnums::k15, L"C"},
               {3, VLT_CNBEnums::k15, L"D"}, {0, VLT_CNBEnums::kE3, L"R"}, {2, VLT_CNBEnums::k12, L"B"}};
  for (const auto& c : cases) EXPECT_EQ(getLegAsStr(c.leg, c.shape), CString(c.name)) << c.leg << " " << c.shape;
  params().setNorm4Shape(static_cast<VLT_CParamEnums::Norm4Shape>(1));
  EXPECT_EQ(getLegAsStr(0, VLT_CNBEnums::kB1), CString(L"A/C"));
  EXPECT_EQ(getLegAsStr(2, VLT_CNBEnums::kB2), CString(L"B/D"));
  params().setUpperCaseForPartLength(false);
  EXPECT_EQ(getLegAsStr(2, VLT_CNBEnums::kB2), CString(L"b/d"));
  EXPECT_EQ(getLegAsStr(0, VLT_CNBEnums::kE3), CString(L"R")) << "R in either case";
  EXPECT_EQ(isACShape(VLT_CNBEnums::k26), 1);
  EXPECT_EQ(isACShape(VLT_CNBEnums::kB1), 0);
}

TEST_F(StVarValues, StepsAndTheShortForm) {
  const auto column = [](std::vector<double> lengths) {
    VLT_CStVarLeg c(0, 0.0, 0.0);
    c.setLegLength(static_cast<int>(lengths.size()));
    for (std::size_t i = 0; i < lengths.size(); ++i) c.setLeg(static_cast<int>(i), lengths[i]);
    return c;
  };
  EXPECT_EQ(column({5, 5, 5}).isShortTableAllowed(2), 1);
  EXPECT_EQ(column({1, 2, 2, 3}).isShortTableAllowed(2), 1) << "rows of equal length anywhere";
  EXPECT_EQ(column({1, 2, 4}).isShortTableAllowed(2), 0);
  EXPECT_EQ(column({1, 7}).isShortTableAllowed(2), 1);
  EXPECT_EQ(column({1.0, 1.1, 1.20005}).isShortTableAllowed(2), 1) << "steps equal within 10^-2";
  EXPECT_EQ(column({1}).getDelta(), 0.0) << "one length has no step";
  EXPECT_EQ(column({1, 1.5}).getDelta(), 0.5);
  VLT_CStVarLeg empty;
  empty.setLegLength(-3);
  EXPECT_TRUE(empty.getLeg().isEmpty());
  EXPECT_EQ(empty.getLegLength(4), 0.0) << "a row the column does not hold";

  Open<VLT_CRcBMStVar> t(table(VLT_CNBEnums::kA2, {{0, 0}, {2, 0}, {2, 1}}, {{1, {1.0, 1.2}}}, {2, 3}));
  EXPECT_EQ(t->getColumn4Sel(1), 0);
  EXPECT_EQ(t->getColumn4Sel(0), -1);
  EXPECT_NEAR(t->getDelta4Column(0), 0.2, 1e-12);
  EXPECT_EQ(t->isShortTableAllowed(), 1);
  EXPECT_EQ(t->getNumBars(), 5);
}

TEST_F(StVarValues, RowLengthsPerShapeAndTheMeanLength) {
  // A2 (legs 2 and 1 from the view): the varying leg 1 per row.
  Open<VLT_CRcBMStVar> plain(table(VLT_CNBEnums::kA2, {{0, 0}, {2, 0}, {2, 1}}, {{1, {1.0, 1.5}}}, {1, 3}));
  EXPECT_NEAR(plain->getSumLength(0, nullptr, true), 3.0, 1e-12);
  EXPECT_NEAR(plain->getSumLength(1, nullptr, true), 3.5, 1e-12);
  EXPECT_NEAR(plain->calcMidLen(nullptr), (3.0 + 3 * 3.5) / 4.0, 1e-12);
  const double step = 0.005;
  EXPECT_NEAR(std::fmod(plain->calcMidLen(&step) / step, 1.0), 0.0, 1e-9);
  EXPECT_EQ(plain->getSumLength(5, nullptr, true), 2.0) << "a row past the lengths counts the column as 0";

  // B1 legs count twice (legs 0 and 1).
  Open<VLT_CRcBMStVar> b1(table(VLT_CNBEnums::kB1, {{0, 0}, {2, 0}}, {{0, {1.0}}}, {1}));
  EXPECT_NEAR(b1->getSumLength(0, nullptr, true), 2.0, 1e-12);

  // A diagonal shape: sqrt(d1^2 + d2^2) + d0, the C1 values being 1, 3, 4.
  Open<VLT_CRcBMStVar> c1(table(VLT_CNBEnums::kC1, {{0, 0}, {1, 0}, {4, 4}, {5, 5}}, {{1, {6.0}}}, {1}));
  EXPECT_NEAR(c1->getSumLength(0, nullptr, true), 1.0 + std::sqrt(36.0 + 16.0), 1e-12);
  EXPECT_NEAR(c1->diagonalLength(0), std::sqrt(52.0), 1e-9) << "without a style in metres";

  // No bars at all: no mean length, no division.
  Open<VLT_CRcBMStVar> none(table(VLT_CNBEnums::kA2, {{0, 0}, {2, 0}, {2, 1}}, {{1, {1.0}}}, {0}));
  EXPECT_EQ(none->calcMidLen(nullptr), 0.0);
}

TEST_F(StVarValues, RowLengthsOfSwappedLegsAndOfRings) {
  // D2 takes leg 0's place from leg 2 and leg 2's from leg 0 (leg 2 counting
  // twice): each row adds its own column to the same fixed legs.
  Open<VLT_CRcBMStVar> d2(
      table(VLT_CNBEnums::kD2, {{0, 0}, {1, 0}, {1, 2}, {4, 2}, {4, 6}}, {{1, {1.0, 1.5, 0.25}}}, {1, 1, 1}));
  const VLT_CBarMark* mark = d2->getBarMark();
  ASSERT_NE(mark, nullptr);
  const double leg0 = mark->getLegLength(0, 1, nullptr);
  const double leg2 = mark->getLegLength(2, 1, nullptr);
  ASSERT_NE(leg0, leg2) << "the swap must show";
  const double sums[] = {1.0, 1.5, 0.25};
  // Leg 3 counts for nothing.
  for (int row = 0; row < 3; ++row)
    EXPECT_NEAR(d2->getSumLength(row, nullptr, true), leg2 + 2.0 * sums[row] + 2.0 * leg0, 1e-12) << "row " << row;

  // A ring: 2 pi r and the lap length; with two columns the second is the
  // radius.
  constexpr double kPi = AcGe::kPi;
  const struct {
    std::vector<std::pair<short, std::vector<double>>> columns;
    double lap;
    double expected[2];
  } rings[] = {{{{0, {1.0, 2.0}}}, VLT_CBarMark::kUnset, {2.0 * kPi, 4.0 * kPi}},
               {{{0, {1.0, 2.0}}}, 0.3, {2.0 * kPi + 0.3, 4.0 * kPi + 0.3}},
               {{{0, {9.0, 9.0}}, {0, {1.0, 2.0}}}, 0.3, {2.0 * kPi + 0.3, 4.0 * kPi + 0.3}}};
  for (const auto& ring : rings) {
    const AcDbObjectId id = table(VLT_CNBEnums::kE3, {{0, 0}, {2, 0}}, ring.columns, {1, 1});
    {
      Open<VLT_CRcBMStVar> t(id);
      Open<VLT_CBarMark> ringMark(t->getBarMarkId(), AcDb::kForWrite);
      ringMark->setVE_LL(ring.lap);
    }
    Open<VLT_CRcBMStVar> t(id);
    for (int row = 0; row < 2; ++row)
      EXPECT_NEAR(t->getSumLength(row, nullptr, true), ring.expected[row], 1e-12)
          << ring.columns.size() << " columns, lap " << ring.lap << ", row " << row;
  }
}

TEST_F(StVarValues, CountsLabelsAndTheBarMarksLengths) {
  const AcDbObjectId id = table(VLT_CNBEnums::kA2, {{0, 0}, {2, 0}, {2, 1}}, {{1, {1.0, 1.5}}}, {1, 3});
  Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
  t->getNumRowNc(0).setNumAdds(2);
  EXPECT_EQ(t->getWdMulti(-1), 0) << "no laying views";
  EXPECT_EQ(t->getAllAddNumber(), 0) << "however many additional bars";
  params().setPrefixSub(L"");
  params().setCountVarSub(L"a");
  params().setSuffixSub(L"");
  params().setCountModeSub(VLT_CParamEnums::kCountMode1);
  EXPECT_EQ(t->getLabel(0), CString(L"7a"));
  EXPECT_EQ(t->getLabel(2), CString(L"7c"));
  EXPECT_EQ(t->getClearLabel(1), CString(L"b"));
  const std::vector<CString> labels = t->getLabels(30);
  ASSERT_EQ(labels.size(), 30u);
  for (int row : {0, 1, 25, 26, 29}) EXPECT_EQ(labels[static_cast<std::size_t>(row)], t->getLabel(row)) << row;
  EXPECT_EQ(labels[26], CString(L"7za")) << "past z the label grows";
  EXPECT_TRUE(t->getLabels(0).empty());
  EXPECT_EQ(t->getLabel(-1), CString(L"7a")) << "before the first row the first label";
  t->setAngle(-3.141592653589793);
  EXPECT_NEAR(t->getAngle(), 3.141592653589793, 1e-12);

  // The bar mark's length is the table's mean length (each closed, so that
  // the other can open it).
  const double mean = t->calcMidLen(nullptr);
  const AcDbObjectId markId = t->getBarMarkId();
  t.raw->close();
  t.raw = nullptr;
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setStVarId(id);
  }
  Open<VLT_CBarMark> mark(markId);
  EXPECT_NEAR(mark->getLengthInM(false, false, false), mean, 1e-12);
}

}  // namespace
}  // namespace vlt::rebar::testing
