// The drawn variable-length table: the texts of its caption and rows in
// the style's unit and precision, trimmed and ordered, the short form, the
// switches of a column, what keeps a table from being drawn, and the texts
// kept between drawings.
#include "barmarkfixture.h"

#include "stvar/fixedtext.h"
#include "stvar/kepttexts.h"
#include "views/keptviewvalues.h"

#include "display/display.h"
#include "vltrebar/bmgrid.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/rcstyle.h"

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace vlt::rebar::testing {
namespace {

class StVarDraw : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    params().setUpperCaseForPartLength(true);
    params().setPrefixSub(L"");
    params().setCountVarSub(L"a");
    params().setSuffixSub(L"");
    params().setCountModeSub(VLT_CParamEnums::kCountMode1);
  }
  // A style in the unit, precision 2.
  AcDbObjectId style(VLT_CNBEnums::Units unit) {
    auto* s = new VLT_CRcStyle();
    s->setUnit(unit);
    s->setStVarDeltaStr(L"d");
    return addToStyles(unit == VLT_CNBEnums::kCM ? L"CM" : L"M", s);
  }
  // A bar mark "7" of the shape with a main view in that style, and its
  // table at (10, 0): one column per leg given, with lengths per row.
  AcDbObjectId table(VLT_CNBEnums::Units unit, VLT_CNBEnums::ShapeForm shape,
                     std::vector<std::pair<short, std::vector<double>>> columns, std::vector<short> rows) {
    auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {2, 0}, {2, 1}});
    view->setViewType(VLT_CViewObject::kOrig_BM);
    view->setRcStyleId(style(unit));
    const AcDbObjectId markId = addMark({vlt::kit::testing::addEntity(*db, view)}, L"7", shape);
    Open<VLT_CBarMark> mark(markId);
    auto* stvar = new VLT_CRcBMStVar(mark.ptr, static_cast<short>(rows.size()), AcGePoint3d(10, 0, 0));
    for (std::size_t r = 0; r < rows.size(); ++r) stvar->getNumRowNc(static_cast<int>(r)).setNumber(rows[r]);
    for (const auto& [leg, lengths] : columns) {
      VLT_CStVarLeg column(leg, 0.0, 0.0);
      column.setLegLength(static_cast<int>(lengths.size()));
      for (std::size_t r = 0; r < lengths.size(); ++r) column.setLeg(static_cast<int>(r), lengths[r]);
      stvar->getColumnsNc().push_back(column);
    }
    return vlt::kit::testing::addEntity(*db, stvar);
  }
  // The texts the table draws, in drawing order (the style's text set-up
  // draws empty ones).
  std::vector<std::wstring> texts(AcDbObjectId id) {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMStVar> t(id);
    display.draw(t.ptr, id);
    std::vector<std::wstring> out;
    for (const auto& p : display.scene().primitives())
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) out.push_back(p.text());
    return out;
  }
  using Texts = std::vector<std::wstring>;
};

// The cells' and totals' numbers are those of the format the style's
// precision gives, over a sweep of values (halfway cases, signs, large
// ones) and precisions, as the length and the arc widths take them.
TEST(StVarNumbers, TheNumbersAreThoseOfTheFormat) {
  std::vector<double> values = {0.0,   -0.0, 0.125,   0.375, 2.675, -2.675, 1.005,  0.0049999, 99.995,
                                1e-12, 1e15, -1e15,   1e22,  1e300, -1e300, 123.45, 0.5,       -0.5};
  for (int k = -120; k <= 120; ++k) values.push_back(k * 0.0125 + 2.220446e-10);
  for (unsigned precision = 0; precision <= 12; ++precision) {
    for (unsigned extra : {3u, 5u}) {
      CString format;
      format.Format(L"%%%u.%uf", precision + extra, precision);
      for (double value : values) {
        CString want;
        want.Format(format.GetString(), value);
        EXPECT_EQ(vlt::rebar::fixedText(value, precision + extra, precision), want)
            << value << " at " << format.GetString();
      }
    }
  }
}

// A table's numbers are those of the format its style's precisions make,
// also past the room of the quick way and for values that are no number.
TEST_F(StVarDraw, TheTablesNumbersAreThoseOfItsFormat) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5}}}, {3});
  AcDbObjectId styleId;
  {
    Open<VLT_CRcBMStVar> t(id);
    styleId = t->getBarMark()->getBMOrig()->getRcStyleId();
  }
  const double values[] = {0.0, -2.675, 1.005, 1e22, std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::infinity()};
  for (const unsigned precision : {0u, 3u, 63u, 64u, 70u}) {
    {
      Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
      style->setStVarPrecision(precision);
      style->setStVarPrecisionArc(precision == 3u ? 1u : precision);
    }
    Open<VLT_CRcBMStVar> t(id);
    for (const int arc : {0, 1}) {
      const CString format = t->getStrPartTable(arc);
      for (const double value : values) {
        CString want;
        want.Format(format.GetString(), value);
        EXPECT_EQ(t->tableNumber(value, arc), want) << value << " at " << format.GetString();
      }
    }
  }
}

TEST_F(StVarDraw, CaptionAndRowsInTheStylesUnitTrimmed) {
  const AcDbObjectId m = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, {3, 2});
  {
    Open<VLT_CRcBMStVar> t(m, AcDb::kForWrite);
    t->getNumRowNc(0).setNumAdds(1);
  }
  EXPECT_EQ(texts(m), (Texts{L"Pos.", L"-B-[m]", L"-L-[m]", L"3(+1)x7a", L"1.50", L"3.50", L"2x7b", L"2.00", L"4.00"}));
  // In centimetres the lengths are a hundred times longer; 0.125 rounds
  // up, and a column keeps its blank while one row's cell has none.
  const AcDbObjectId cm = table(VLT_CNBEnums::kCM, VLT_CNBEnums::kA2, {{1, {0.00125, 0.5}}}, {1, 1});
  {
    Open<VLT_CRcBMStVar> t(cm, AcDb::kForWrite);
    t->setDisplaySum(0);
  }
  EXPECT_EQ(texts(cm), (Texts{L"Pos.", L"-B-[cm]", L"1x7a", L" 0.13", L"1x7b", L"50.00"}));
}

// A row's position cell is its count right-aligned in three places, the
// additions, "x" and the label left-aligned in four; the blanks stay where
// another row's cell has none there.
TEST_F(StVarDraw, ThePositionCellsAlignTheCountAndTheLabel) {
  const struct {
    const wchar_t* prefix;
    std::vector<short> counts;
    short adds;  // of the first row
    Texts positions;
  } cases[] = {{L"", {1000, 3}, 0, {L"1000x7a", L"  3x7b"}},
               {L"", {12, 4567}, 2, {L" 12(+2)x7a", L"4567x7b"}},
               {L"Pos", {1000, 3}, 0, {L"1000x7Posa", L"  3x7Posb"}},
               {L"P", {-5, 1234}, 1, {L" -5(+1)x7Pa", L"1234x7Pb"}}};
  for (const auto& c : cases) {
    params().setPrefixSub(c.prefix);
    const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, c.counts);
    {
      Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
      t->setDisplaySum(0);
      t->getNumRowNc(0).setNumAdds(c.adds);
    }
    EXPECT_EQ(texts(id), (Texts{L"Pos.", L"-B-[m]", c.positions[0], L"1.50", c.positions[1], L"2.00"}))
        << "prefix '" << std::wstring(c.prefix) << "', first count " << c.counts[0];
  }
}

// The caption's cells are the style's pre- and suffix around the leg's
// letter and the unit, the pre- and suffix read as a format (a percent sign
// doubled shows once); the total's name is put in as it is.
TEST_F(StVarDraw, TheCaptionsPreAndSuffixAroundTheLegAndTheTotal) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5}}}, {3});
  AcDbObjectId styleId;
  {
    Open<VLT_CRcBMStVar> t(id);
    styleId = t->getBarMark()->getBMOrig()->getRcStyleId();
  }
  const struct {
    const wchar_t* around;
    const wchar_t* cell;
    const wchar_t* total;
  } cases[] = {{L"-", L"-B-[m]", L"-L-[m]"},
               {L"", L"B[m]", L"L[m]"},
               {L"<|>", L"<|>B<|>[m]", L"<|>L<|>[m]"},
               {L"%%", L"%B%[m]", L"%%L%%[m]"}};
  for (const auto& c : cases) {
    {
      Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
      style->setStVarPreSuffix(c.around);
    }
    EXPECT_EQ(texts(id), (Texts{L"Pos.", c.cell, c.total, L"3x7a", L"1.50", L"3.50"})) << c.around;
  }
}

// A drawing asks for the table's bar mark, the bar mark's main view and
// its style once each and answers them from then on; outside a drawing
// each question asks again, and the next drawing takes the style the view
// names then.
TEST_F(StVarDraw, TheBarMarkAndItsMainViewAreAskedOnceForADrawing) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, {3, 2});
  std::size_t asked = 0;
  {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMStVar> t(id);
    const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
    display.draw(t.ptr, id);
    asked = VLT_DOZTransactionManager::objectsAsked() - before;
    EXPECT_FALSE(display.scene().primitives().empty());
  }
  EXPECT_LE(asked, 8u) << "6 (15 with the style asked for each text, 55 asking each time)";
  Open<VLT_CRcBMStVar> t(id);
  const std::size_t outside = VLT_DOZTransactionManager::objectsAsked();
  const VLT_CBarMark* mark = t->getBarMark();
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(mark->getBMOrig(), nullptr);
  EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), outside + 2) << "nothing is held between drawings";
  const AcDbObjectId mainView = mark->getBMOrig()->objectId();
  const AcDbObjectId centimetres = style(VLT_CNBEnums::kCM);
  Open<VLT_CRcBMView>(mainView, AcDb::kForWrite)->setRcStyleId(centimetres);
  const Texts drawn = texts(id);
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[1], L"-B-[cm]") << "the style the main view names now";
}

TEST_F(StVarDraw, TheShortFormShowsTheStepsAndBothTotals) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0, 2.5}}}, {1, 1, 1});
  {
    Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
    t->setShortTable(1);
  }
  EXPECT_EQ(texts(id), (Texts{L"Pos.", L"-B-[m]", L"-L-[m]", L"d", L"0.50", L"3.50-4.50"}));
}

TEST_F(StVarDraw, ColumnSwitchesAndTheOrderOfLegLetters) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5}}}, {1});
  {
    Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
    t->getColumnNc(0).setDisplayLength(0);
    t->setDisplaySum(0);
  }
  // Neither length nor radius: the caption cell loses its unit, the cell
  // is empty (and not drawn).
  EXPECT_EQ(texts(id), (Texts{L"Pos.", L"-B-", L"1x7a"}));
  {
    Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
    t->getColumnNc(0).setDisplayColumn(0);
  }
  EXPECT_EQ(texts(id), (Texts{L"Pos.", L"1x7a"})) << "a hidden column";

  // Shape 15 names its legs B, F, C: the columns follow the letters.
  const AcDbObjectId sorted = table(VLT_CNBEnums::kM, VLT_CNBEnums::k15, {{2, {3.0}}, {0, {1.0}}}, {1});
  {
    Open<VLT_CRcBMStVar> t(sorted, AcDb::kForWrite);
    t->setDisplaySum(0);
    t->setDisplayColumnF(0);
  }
  EXPECT_EQ(texts(sorted), (Texts{L"Pos.", L"-B-[m]", L"-C-[m]", L"1x7a", L"1.00", L"3.00"}));
}

TEST_F(StVarDraw, WhatKeepsATableFromBeingDrawn) {
  const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5}}}, {1});
  // Texts too small to show: only the caption cells.
  VLT_CBMGrid::setVPCorrect(1e12);
  EXPECT_EQ(texts(id), (Texts{L"-B-[m]"}));
  VLT_CBMGrid::setVPCorrect(1.0);
  VLT_CViewObject::setExportLayoutIsActive(true);
  EXPECT_TRUE(texts(id).empty()) << "during a layout export";
  VLT_CViewObject::setExportLayoutIsActive(false);
  {
    Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
    t->setShowTable(0);
  }
  EXPECT_TRUE(texts(id).empty()) << "switched off";
  {
    Open<VLT_CRcBMStVar> t(id, AcDb::kForWrite);
    t->setShowTable(1);
    t->setPtInsert(AcGePoint3d(-DBL_MAX, -DBL_MAX, -DBL_MAX));
  }
  EXPECT_TRUE(texts(id).empty()) << "not placed";
  const AcDbObjectId loose = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar(nullptr, 1, AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(texts(loose).empty()) << "no bar mark";
}

// The texts a drawing keeps follow every way of change of what they are
// made of: each row draws a table twice (the second time from what was
// kept), then changes one input, or draws a twin of the table (of the same
// bar mark, made before the draws) that differs in one field. The texts
// drawn then are those drawn with nothing kept, and differ from the first.
TEST_F(StVarDraw, KeptTextsFollowEveryWayOfChange) {
  struct Drawing {
    AcDbObjectId table, mark, view, style;
  };
  using Edit = std::function<void(VLT_CRcBMStVar&)>;
  const struct {
    const char* way;
    Edit twin;                                   // when set, the twin drawn after
    std::function<AcDbObjectId(const Drawing&)> change;  // else the table drawn after
    bool same;                                   // the texts are those of the first draws
  } ways[] = {
      {"nothing", {}, [](const Drawing& d) { return d.table; }, true},
      {"a twin of other lengths", [](VLT_CRcBMStVar& t) { t.getColumnNc(0).setLeg(1, 2.5); }, {}, false},
      {"a twin of other counts", [](VLT_CRcBMStVar& t) { t.getNumRowNc(0).setNumber(4); }, {}, false},
      {"a twin with additions", [](VLT_CRcBMStVar& t) { t.getNumRowNc(1).setNumAdds(2); }, {}, false},
      {"a twin of another row", [](VLT_CRcBMStVar& t) { t.setNumber(3); }, {}, false},
      {"a twin in the short form", [](VLT_CRcBMStVar& t) { t.setShortTable(1); }, {}, false},
      {"a twin without the total", [](VLT_CRcBMStVar& t) { t.setDisplaySum(0); }, {}, false},
      {"a twin without the column's length", [](VLT_CRcBMStVar& t) { t.getColumnNc(0).setDisplayLength(0); }, {},
       false},
      {"a twin of the column hidden", [](VLT_CRcBMStVar& t) { t.getColumnNc(0).setDisplayColumn(0); }, {}, false},
      {"a twin of the column of another leg", [](VLT_CRcBMStVar& t) { t.getColumnNc(0).setLegsVar(0); }, {}, false},
      {"a twin of another column",
       [](VLT_CRcBMStVar& t) {
         VLT_CStVarLeg column(0, 0.0, 0.0);
         column.setLegLength(2);
         column.setLeg(0, 0.5);
         column.setLeg(1, 0.75);
         t.getColumnsNc().push_back(column);
       },
       {}, false},
      {"a twin of another bar mark in the same style, of another label",
       [&](VLT_CRcBMStVar& t) {
         AcDbObjectId mark;
         AcDbObjectId view;
         {
           Open<VLT_CRcBMStVar> other(table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, {3, 2}));
           mark = other->getBarMarkId();
           view = other->getBarMark()->getBMOrig()->objectId();
         }
         const AcDbObjectId shared = t.getBarMark()->getBMOrig()->getRcStyleId();
         Open<VLT_CRcBMView>(view, AcDb::kForWrite)->setRcStyleId(shared);
         Open<VLT_CBarMark>(mark, AcDb::kForWrite)->setLabel(L"8");
         t.setBarMarkId(mark);
       },
       {}, false},
      {"the table's lengths", {},
       [](const Drawing& d) {
         Open<VLT_CRcBMStVar>(d.table, AcDb::kForWrite)->getColumnNc(0).setLeg(0, 1.25);
         return d.table;
       },
       false},
      {"the bar mark's label", {},
       [](const Drawing& d) {
         Open<VLT_CBarMark>(d.mark, AcDb::kForWrite)->setLabel(L"8");
         return d.table;
       },
       false},
      {"the style's precision", {},
       [](const Drawing& d) {
         Open<VLT_CRcStyle>(d.style, AcDb::kForWrite)->setStVarPrecision(3);
         return d.table;
       },
       false},
      {"the bar mark's label set, undone", {},
       [&](const Drawing& d) {
         db->beginUndoStep();
         Open<VLT_CBarMark>(d.mark, AcDb::kForWrite)->setLabel(L"8");
         db->endUndoStep();
         EXPECT_EQ(texts(d.table)[3], L"3x8a") << "set";
         EXPECT_EQ(db->undo(), Acad::eOk);
         return d.table;
       },
       true},
      {"the main view given another style", {},
       [&](const Drawing& d) {
         const AcDbObjectId centimetres = style(VLT_CNBEnums::kCM);
         Open<VLT_CRcBMView>(d.view, AcDb::kForWrite)->setRcStyleId(centimetres);
         return d.table;
       },
       false},
      {"the parameters' label prefix", {},
       [&](const Drawing& d) {
         params().setPrefixSub(L"P");
         return d.table;
       },
       false},
      {"the parameters' letter case", {},
       [&](const Drawing& d) {
         params().setUpperCaseForPartLength(false);
         return d.table;
       },
       false},
  };
  // The table of the drawing and its twin with the same bar mark, columns
  // and rows, edited.
  const auto twinOf = [&](const AcDbObjectId& id, const Edit& edit) {
    Open<VLT_CRcBMStVar> t(id);
    auto* twin = new VLT_CRcBMStVar(t->getBarMark(), static_cast<short>(t->getNumber()), t->getPtInsert());
    twin->getColumnsNc() = t->getColumns();
    for (int r = 0; r < static_cast<int>(t->getNumber()); ++r) twin->getNumRowNc(r) = t->getNumRow(r);
    edit(*twin);
    return vlt::kit::testing::addEntity(*db, twin);
  };
  const auto fresh = [&](const AcDbObjectId& id) {
    const viewdraw::KeepNothing nothingKept;
    return texts(id);
  };
  const Texts first{L"Pos.", L"-B-[m]", L"-L-[m]", L"3x7a", L"1.50", L"3.50", L"2x7b", L"2.00", L"4.00"};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    params().setPrefixSub(L"");
    params().setUpperCaseForPartLength(true);
    Drawing d;
    d.table = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, {3, 2});
    {
      Open<VLT_CRcBMStVar> t(d.table);
      d.mark = t->getBarMarkId();
      d.view = t->getBarMark()->getBMOrig()->objectId();
      d.style = t->getBarMark()->getBMOrig()->getRcStyleId();
    }
    const AcDbObjectId twin = w.twin ? twinOf(d.table, w.twin) : AcDbObjectId();
    ASSERT_EQ(texts(d.table), first);
    const std::size_t made = vlt::rebar::stvarTextsMadeForTests();
    EXPECT_EQ(texts(d.table), first);
    EXPECT_EQ(vlt::rebar::stvarTextsMadeForTests(), made) << "kept";
    const AcDbObjectId drawn = w.twin ? twin : w.change(d);
    const Texts after = texts(drawn);
    EXPECT_EQ(after, fresh(drawn));
    if (w.same) {
      EXPECT_EQ(after, first);
    } else {
      EXPECT_NE(after, first) << "a way that shows";
    }
  }
}

// The widths a kept table holds follow every change of the text styles
// they were measured in: the texts stand where a drawing with nothing kept
// puts them, and elsewhere than at first.
TEST_F(StVarDraw, KeptWidthsFollowTheTextStyles) {
  using Placed = std::vector<std::pair<std::wstring, AcGePoint3d>>;
  const auto placed = [&](const AcDbObjectId& id) {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMStVar> t(id);
    display.draw(t.ptr, id);
    Placed out;
    for (const auto& p : display.scene().primitives())
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) out.emplace_back(p.text(), p.center());
    return out;
  };
  const auto taller = [&](const AcDbObjectId& styleId, int entry) {
    Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
    VLT_CStyleText text = style->getRcText(entry);
    text.m_Height *= 2.0;
    style->setRcText(entry, text);
  };
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;  // of the style
    bool same;
  } ways[] = {
      {"nothing", [](const AcDbObjectId&) {}, true},
      {"the viewports' text correction", [](const AcDbObjectId&) { VLT_CBMGrid::setVPCorrect(2.0); }, false},
      {"the caption's text entry", [&](const AcDbObjectId& s) { taller(s, 6); }, false},
      {"the values' text entry", [&](const AcDbObjectId& s) { taller(s, 7); }, false},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    VLT_CBMGrid::setVPCorrect(1.0);
    const AcDbObjectId id = table(VLT_CNBEnums::kM, VLT_CNBEnums::kA2, {{1, {1.5, 2.0}}}, {3, 2});
    AcDbObjectId styleId;
    {
      Open<VLT_CRcBMStVar> t(id);
      styleId = t->getBarMark()->getBMOrig()->getRcStyleId();
    }
    const Placed first = placed(id);
    ASSERT_EQ(first.size(), 9u);
    const std::size_t measures = vlt::rebar::stvarMeasuresForTests();
    EXPECT_EQ(placed(id), first);
    EXPECT_EQ(vlt::rebar::stvarMeasuresForTests(), measures) << "kept";
    w.change(styleId);
    const Placed after = placed(id);
    {
      const viewdraw::KeepNothing nothingKept;
      EXPECT_EQ(after, placed(id));
    }
    if (w.same) {
      EXPECT_EQ(after, first);
    } else {
      EXPECT_NE(after, first) << "a way that shows";
    }
  }
  VLT_CBMGrid::setVPCorrect(1.0);
}

}  // namespace
}  // namespace vlt::rebar::testing
