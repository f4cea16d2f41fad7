// The level mark's display: the five elements in their order, their colours
// from the dimension style, the extension line's forms, the label's place,
// the symbol's size under annotation scales, proxy graphics and explode.
#include "db/dbannoscale.h"
#include "db/dbblockref.h"
#include "db/dbkeptcopy.h"
#include "db/dbents.h"
#include "db/dbmtext.h"
#include "db/dbtrans.h"
#include "display/display.h"
#include "fixture.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vlt::drafting::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

class DisplayTest : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    chain = addChain();
  }
  // The primitives the mark draws in a viewport of the display.
  std::vector<Primitive> drawn(AcDbObjectId mark, int regenType = kAcGiStandardDisplay, bool dragging = false) {
    vlt::display::Display display(db);
    display.setRegenType(regenType);
    display.setDragging(dragging);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, mark, AcDb::kForRead), Acad::eOk);
    display.draw(entity, mark);
    entity->close();
    return display.scene().primitives();
  }
  static bool segment(const Primitive& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    return p.kind == Kind::kPolyline && p.points.size() == 2 && p.points[0].isEqualTo(a) && p.points[1].isEqualTo(b);
  }
  static std::wstring texts(const std::vector<Primitive>& primitives) {
    std::wstring all;
    for (const Primitive& p : primitives)
      if (p.kind == Kind::kText) all += p.text();
    return all;
  }
  // The (last) level mark in the model space of `db`.
  AcDbObjectId markIn(AcDbDatabase& db) {
    AcDbObjectId mark;
    const std::vector<AcDbObjectId> spaceIds =
        read<AcDbBlockTableRecord>(db.modelSpaceId(), [](AcDbBlockTableRecord& b) { return b.entityIds(); });
    for (const AcDbObjectId& id : spaceIds)
      if (read<AcDbEntity>(id, [](AcDbEntity& e) { return VLT_CHoehenKote::cast(&e) != nullptr; })) mark = id;
    return mark;
  }
  AcDbObjectId chain;
};

// Every point the primitives pass through, in order.
std::vector<AcGePoint3d> pointsOf(const std::vector<Primitive>& primitives) {
  std::vector<AcGePoint3d> points;
  for (const Primitive& p : primitives) points.insert(points.end(), p.points.begin(), p.points.end());
  return points;
}

// The symbol block's entities are filed out once for all the draws of all the
// marks that show it, and again whenever the block or one of its entities
// changes: an edited entity, one replaced by another, an undo.
TEST_F(DisplayTest, TheSymbolsEntitiesAreFiledOutOnceUntilTheyChange) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  const AcDbObjectId other = addMark(chain, {8, 1, 0}, {0, 2, 0});
  const AcDbObjectId block = read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.symbolBlockId(); });
  const std::vector<AcDbObjectId> entities =
      read<AcDbBlockTableRecord>(block, [](AcDbBlockTableRecord& b) { return b.entityIds(); });
  ASSERT_EQ(entities.size(), 2u);  // the triangle and the line
  auto takenBy = [&](AcDbObjectId id) {
    const std::uint64_t before = vlt::db::KeptCopy::taken();
    const std::vector<AcGePoint3d> points = pointsOf(drawn(id));
    return std::pair(vlt::db::KeptCopy::taken() - before, points);
  };
  const auto [first, original] = takenBy(mark);
  EXPECT_EQ(first, 2u);
  for (int i = 0; i < 3; ++i) {
    const auto [again, points] = takenBy(i == 1 ? other : mark);
    EXPECT_EQ(again, 0u) << i;
    if (i != 1) {
      EXPECT_EQ(points, original) << i;
    }
  }
  auto setLineEnd = [&](const AcGePoint3d& end) {
    with<AcDbLine>(entities[1], AcDb::kForWrite, [&](AcDbLine& line) { line.setEndPoint(end); });
  };
  // Edited in an undo step, undone and done again.
  db->beginUndoStep();
  setLineEnd(AcGePoint3d(0, 2, 0));
  db->endUndoStep();
  const auto [edited, longer] = takenBy(mark);
  EXPECT_EQ(edited, 2u) << "an edited entity";
  EXPECT_NE(longer, original);
  EXPECT_EQ(takenBy(mark).first, 0u);
  ASSERT_EQ(db->undo(), Acad::eOk);
  const auto [undone, back] = takenBy(mark);
  EXPECT_EQ(undone, 2u) << "undo";
  EXPECT_EQ(back, original);
  ASSERT_EQ(db->redo(), Acad::eOk);
  const auto [redone, again] = takenBy(mark);
  EXPECT_EQ(redone, 2u) << "redo";
  EXPECT_EQ(again, longer);

  // Replaced: the line erased, one as it first was appended.
  with<AcDbLine>(entities[1], AcDb::kForWrite, [](AcDbLine& line) { EXPECT_EQ(line.erase(), Acad::eOk); });
  with<AcDbBlockTableRecord>(block, AcDb::kForWrite, [](AcDbBlockTableRecord& b) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
    EXPECT_EQ(b.appendAcDbEntity(line), Acad::eOk);
    line->close();
  });
  const auto [replaced, restored] = takenBy(mark);
  EXPECT_EQ(replaced, 2u) << "a replaced entity (the erased one is not filed out)";
  EXPECT_EQ(restored, original);
  EXPECT_EQ(takenBy(other).first, 0u);
}

// The kept states of a symbol block's entities follow every way the block
// changes, each made after a first (kept) draw: an entity or the block held
// for write by a transaction and changed between two draws (the picture
// drawn then is the one drawn once it is closed), and the block of another
// drawing. (Edits, undo, redo and a replaced entity are above.)
TEST_F(DisplayTest, TheKeptSymbolFollowsEveryWayOfChange) {
  const auto symbolOf = [&](AcDbObjectId mark) {
    const AcDbObjectId block = read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.symbolBlockId(); });
    return std::pair(block, read<AcDbBlockTableRecord>(block, [](AcDbBlockTableRecord& b) { return b.entityIds(); }));
  };
  const auto inTransaction = [&](AcDbObjectId id, const std::function<void(AcDbObject&)>& change,
                                 AcDbObjectId mark) {
    AcDbTransactionManager* manager = db->transactionManager();
    manager->startTransaction();
    AcDbObject* object = nullptr;
    EXPECT_EQ(manager->getObject(object, id, AcDb::kForWrite), Acad::eOk);
    pointsOf(drawn(mark));
    change(*object);
    const std::vector<AcGePoint3d> during = pointsOf(drawn(mark));
    manager->endTransaction();
    return during;
  };
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  // Named, not bound: the change lambdas below capture them.
  const auto symbol = symbolOf(mark);
  const AcDbObjectId block = symbol.first;
  const std::vector<AcDbObjectId>& entities = symbol.second;
  ASSERT_EQ(entities.size(), 2u);  // the triangle and the line
  const std::vector<AcGePoint3d> original = pointsOf(drawn(mark));
  EXPECT_EQ(pointsOf(drawn(mark)), original) << "kept";

  const struct {
    const char* way;
    std::function<std::vector<AcGePoint3d>()> change;  // the points drawn after it
  } ways[] = {
      {"an entity held for write",
       [&] {
         return inTransaction(entities[1], [](AcDbObject& o) { AcDbLine::cast(&o)->setEndPoint(AcGePoint3d(0, 2, 0)); },
                              mark);
       }},
      {"the block held for write, gaining an entity",
       [&] {
         return inTransaction(block, [](AcDbObject& o) {
           auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
           EXPECT_EQ(AcDbBlockTableRecord::cast(&o)->appendAcDbEntity(line), Acad::eOk);
           line->close();
         }, mark);
       }},
  };
  std::vector<AcGePoint3d> last = original;
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    const std::vector<AcGePoint3d> during = w.change();
    EXPECT_NE(during, last);
    EXPECT_EQ(during, pointsOf(drawn(mark))) << "as drawn once closed";
    last = during;
  }

  // A copy of the drawing: its mark draws its own block's entities, changed
  // there.
  AcDbDatabase* copied = nullptr;
  ASSERT_EQ(db->wblock(copied), Acad::eOk);
  std::unique_ptr<AcDbDatabase> copy(copied);
  const AcDbObjectId otherMark = markIn(*copy);
  ASSERT_FALSE(otherMark.isNull());
  const auto drawnThere = [&] {
    vlt::display::Display display(copy.get());
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, otherMark, AcDb::kForRead), Acad::eOk);
    display.draw(entity, otherMark);
    entity->close();
    return pointsOf(display.scene().primitives());
  };
  const std::vector<AcGePoint3d> there = drawnThere();
  const auto [otherBlock, otherEntities] = symbolOf(otherMark);
  ASSERT_NE(otherBlock, block);
  ASSERT_GE(otherEntities.size(), 2u);
  with<AcDbLine>(otherEntities[1], AcDb::kForWrite, [](AcDbLine& line) { line.setEndPoint(AcGePoint3d(0, 3, 0)); });
  EXPECT_NE(drawnThere(), there) << "changed there";
  EXPECT_EQ(pointsOf(drawn(mark)), last) << "this drawing's";
}

// What a draw shows of the mark's dimension style: the symbol's size, the
// lines' colour and weight, the label's colour and text.
struct StyleLook {
  double size = 0.0;
  int lineColor = -1;
  int lineWeight = 0;
  int textColor = -1;
  std::wstring text;
  bool operator==(const StyleLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StyleLook& l) {
  return out << "size " << l.size << " line " << l.lineColor << "/" << l.lineWeight << " text " << l.textColor << " "
             << std::string(l.text.begin(), l.text.end());
}

// The style's values a draw reads are kept for the marks that share the
// style while it is unchanged; each way it changes, made after a draw that
// kept them, shows in the next draw: a setter, its undo and redo, the style
// held for write by a transaction and changed between two draws, its
// extended data made annotative, the mark given another style, and the
// style of another drawing drawn in between.
TEST_F(DisplayTest, TheStylesValuesFollowEveryWayOfChange) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  const auto look = [&](AcDbObjectId id, AcDbDatabase* in) {
    vlt::display::Display display(in);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    const double size = VLT_CHoehenKote::cast(entity)->symbolSize();
    entity->close();
    const std::vector<Primitive> p = display.scene().primitives();
    EXPECT_GE(p.size(), 6u);
    if (p.size() < 6u) return StyleLook{};
    return StyleLook{size, p[1].traits.colorIndex, static_cast<int>(p[1].traits.lineWeight),
                     p.back().traits.colorIndex, texts(p)};
  };
  const auto looks = [&] { return look(mark, db); };
  const auto setStyle = [&](AcDbObjectId id, const std::function<void(AcDbDimStyleTableRecord&)>& set) {
    with<AcDbDimStyleTableRecord>(id, AcDb::kForWrite, set);
  };
  const StyleLook original{0.25, 3, AcDb::kLnWt035, 5, L"+2,00"};
  ASSERT_EQ(looks(), original);
  EXPECT_EQ(looks(), original) << "kept";

  StyleLook want = original;
  // A setter.
  setStyle(style, [](AcDbDimStyleTableRecord& s) { s.setDimtxt(0.5); });
  want.size = 0.5;
  EXPECT_EQ(looks(), want) << "a setter";
  // Undo and redo of a change made in an undo step.
  db->beginUndoStep();
  setStyle(style, [](AcDbDimStyleTableRecord& s) { s.setDimclrdIndex(4); });
  db->endUndoStep();
  StyleLook changed = want;
  changed.lineColor = 4;
  EXPECT_EQ(looks(), changed) << "a change to undo";
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(looks(), want) << "undo";
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(looks(), changed) << "redo";
  want = changed;
  // Held for write by a transaction, changed between two draws.
  {
    AcDbTransactionManager* manager = db->transactionManager();
    manager->startTransaction();
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, style, AcDb::kForWrite), Acad::eOk);
    looks();
    AcDbDimStyleTableRecord::cast(object)->setDimdsep(L'.');
    want.text = L"+2.00";
    EXPECT_EQ(looks(), want) << "held for write";
    manager->endTransaction();
    EXPECT_EQ(looks(), want) << "closed";
  }
  // Made annotative (its extended data) under a scale of 1:50.
  {
    AcDbAnnotationScale fifty(L"1:50", 1.0, 50.0);
    AcDbObjectContextCollection* scales =
        db->objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
    ASSERT_EQ(scales->addContext(&fifty), Acad::eOk);
    ASSERT_EQ(scales->setCurrentContext(&fifty), Acad::eOk);
    EXPECT_EQ(looks(), want) << "a scale, the style not annotative";
    makeAnnotative(*db, style);
    const StyleLook seen = looks();
    EXPECT_NEAR(seen.size, want.size * 50.0, 1e-9) << "annotative";
    want.size = seen.size;
    EXPECT_EQ(seen, want) << "annotative";
  }
  // Another style for the mark.
  StyleValues values;
  values.dimclrt = 6;
  values.dimlwd = AcDb::kLnWt050;
  const AcDbObjectId other = makeDimStyle(*db, L"OTHER", values);
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { m.dimStyle(other); });
  const StyleLook ofOther{0.25, 3, AcDb::kLnWt050, 6, L"+2,00"};
  EXPECT_EQ(looks(), ofOther) << "another style";

  // A copy of the drawing, its style changed there: each drawing's marks
  // show their own style, drawn in turns.
  AcDbDatabase* copied = nullptr;
  ASSERT_EQ(db->wblock(copied), Acad::eOk);
  std::unique_ptr<AcDbDatabase> copy(copied);
  const AcDbObjectId otherMark = markIn(*copy);
  ASSERT_FALSE(otherMark.isNull());
  const AcDbObjectId copiedStyle = read<VLT_CHoehenKote>(otherMark, [](VLT_CHoehenKote& m) { return m.dimStyle(); });
  ASSERT_NE(copiedStyle, other);
  EXPECT_EQ(look(otherMark, copy.get()), ofOther) << "the copy's, as copied";
  setStyle(copiedStyle, [](AcDbDimStyleTableRecord& s) { s.setDimclrtIndex(2); });
  StyleLook there = ofOther;
  there.textColor = 2;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(look(otherMark, copy.get()), there) << "the copy's, changed there " << i;
    EXPECT_EQ(looks(), ofOther) << "this drawing's " << i;
  }
}

// Symbol at (5,3), reference at (0,2): the symbol line's end that faces the
// reference line, a slanting segment to a point 2 symbol sizes beside the
// reference point, and the last one to it.
TEST_F(DisplayTest, TheFiveElementsComeInOrderInTheStylesColours) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  const std::vector<Primitive> p = drawn(mark);
  ASSERT_GE(p.size(), 6u);
  EXPECT_TRUE(segment(p[0], {0, 2, 0}, {0, 2, 0}));  // the mark point
  EXPECT_TRUE(segment(p[1], {4.625, 3, 0}, {5.375, 3, 0}));
  EXPECT_TRUE(segment(p[2], {4.625, 3, 0}, {0.5, 2, 0}));
  EXPECT_TRUE(segment(p[3], {0.5, 2, 0}, {0, 2, 0}));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(p[i].traits.colorIndex, 3) << i;
    EXPECT_EQ(p[i].traits.lineWeight, AcDb::kLnWt035) << i;
  }
  // The symbol block, scaled by the symbol size and placed at its point.
  bool tip = false;
  for (std::size_t i = 4; i < p.size(); ++i)
    for (const AcGePoint3d& q : p[i].points) tip = tip || q.isEqualTo(AcGePoint3d(5 - 0.15, 3.25, 0));
  EXPECT_TRUE(tip);
  EXPECT_EQ(p.back().kind, Kind::kText);
  EXPECT_EQ(p.back().traits.colorIndex, 5);
  EXPECT_EQ(texts(p), L"+2,00");
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [](VLT_CHoehenKote& m) {
    EXPECT_DOUBLE_EQ(m.symbolSize(), 0.25);
    EXPECT_TRUE(m.firstExtensionPoint().isEqualTo(AcGePoint3d(0.5, 2, 0)));
    EXPECT_TRUE(m.secondExtensionPoint().isEqualTo(AcGePoint3d(4.625, 3, 0)));
    // The label above the symbol (2.25 symbol sizes less half the text).
    EXPECT_NEAR(m.textBasePoint().x, 5.0, 1e-9);
    EXPECT_GT(m.textBasePoint().y, 3.0);
  });
}

// The mark point and the symbol's items draw in the traits the mark's draw
// sets: the style's weight, and for items of colour by block the style's
// line colour, or the mark's where the style has none it could take.
TEST_F(DisplayTest, TheMarkPointAndTheSymbolTakeTheStylesWeightAndLineColour) {
  struct Case {
    Adesk::UInt16 dimclrd;
    Adesk::UInt16 want;
  } cases[] = {{3, 3}, {0, 7}, {300, 7}};
  int n = 0;
  for (const Case& c : cases) {
    StyleValues values;
    values.dimclrd = c.dimclrd;
    values.dimlwd = AcDb::kLnWt050;
    const std::wstring name = L"C" + std::to_wstring(++n);
    const AcDbObjectId style = makeDimStyle(*db, name.c_str(), values);
    const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
    with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
      m.dimStyle(style);
      m.setColorIndex(7);
    });
    const std::vector<Primitive> p = drawn(mark);
    ASSERT_GE(p.size(), 6u) << c.dimclrd;
    EXPECT_EQ(p[0].traits.lineWeight, AcDb::kLnWt050) << c.dimclrd;
    for (std::size_t i = 4; i + 1 < p.size(); ++i) EXPECT_EQ(p[i].traits.colorIndex, c.want) << c.dimclrd << " " << i;
  }
}

// The symbol's frame follows the chain's zero direction and the mark's
// normal on every draw, also where the draw before had another: each way of
// change is drawn after a draw of the first state, and that state after it.
TEST_F(DisplayTest, TheSymbolsFrameFollowsItsChainsDirectionAndItsNormal) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  const std::vector<AcGePoint3d> first = pointsOf(drawn(mark));
  auto same = [](const std::vector<AcGePoint3d>& a, const std::vector<AcGePoint3d>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!a[i].isEqualTo(b[i])) return false;
    return true;
  };
  const AcDbObjectId turnedChain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(0, 1, 0)));
  const AcDbObjectId other = addMark(turnedChain, {5, 3, 0}, {0, 2, 0});
  struct Way {
    const char* name;
    std::function<AcDbObjectId()> change;
    std::function<void()> back;
  } ways[] = {
      {"the chain's zero direction",
       [&] {
         with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [](VLT_CHoehenKotenKette& c) { c.zeroDirection({0, 1, 0}); });
         return mark;
       },
       [&] {
         with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [](VLT_CHoehenKotenKette& c) { c.zeroDirection({1, 0, 0}); });
       }},
      {"the mark's normal",
       [&] {
         with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.normal({0, 0, -1}); });
         return mark;
       },
       [&] { with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.normal({0, 0, 1}); }); }},
      {"a mark of another chain", [&] { return other; }, [] {}},
  };
  for (const Way& way : ways) {
    EXPECT_TRUE(same(pointsOf(drawn(mark)), first)) << way.name;
    const AcDbObjectId changed = way.change();
    EXPECT_FALSE(same(pointsOf(drawn(changed)), first)) << way.name;
    way.back();
    EXPECT_TRUE(same(pointsOf(drawn(mark)), first)) << way.name;
  }
}

TEST_F(DisplayTest, TheExtensionLineTakesItsFormFromWhereTheSymbolStands) {
  struct Case {
    const char* what;
    AcGePoint3d symbol, reference;
    bool showFirst;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments;
  } cases[] = {
      // Level with the reference point, beside it: none.
      {"level", {5, 2, 0}, {0, 2, 0}, true, {}},
      // The facing end no farther than 2 sizes from the line: one segment.
      {"near", {0.5, 3, 0}, {0, 0, 0}, true, {{{0.125, 3, 0}, {0, 0, 0}}}},
      // Three segments, the last one hidden.
      {"hidden", {5, 3, 0}, {0, 2, 0}, false, {{{4.625, 3, 0}, {0.5, 2, 0}}}},
      // On the symbol point: none.
      {"same", {1, 1, 0}, {1, 1, 0}, true, {}},
  };
  std::size_t without = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId mark =
        addMark(chain, c.symbol, c.reference, nullptr, [&](VLT_CHoehenKote& m) { m.showFirstExtensionSegment(c.showFirst); });
    const std::vector<Primitive> p = drawn(mark);
    // After the dot and the symbol line.
    ASSERT_GE(p.size(), 2 + c.segments.size());
    for (std::size_t i = 0; i < c.segments.size(); ++i)
      EXPECT_TRUE(segment(p[2 + i], c.segments[i].first, c.segments[i].second)) << i;
    if (c.segments.empty()) {
      // As many primitives as a mark without extension line draws.
      if (without == 0) without = p.size();
      EXPECT_EQ(p.size(), without);
    }
    with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
      if (c.segments.empty()) {
        EXPECT_TRUE(m.firstExtensionPoint().isEqualTo(c.reference));
        EXPECT_TRUE(m.secondExtensionPoint().isEqualTo(c.reference));
      }
    });
  }
}

TEST_F(DisplayTest, ExplodeGivesTheElementsAsEntitiesInOrder) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  AcDbVoidPtrArray parts;
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.explode(parts), Acad::eOk); });
  ASSERT_EQ(parts.length(), 5);
  auto* symbolLine = AcDbLine::cast(static_cast<AcRxObject*>(parts[0]));
  auto* slant = AcDbLine::cast(static_cast<AcRxObject*>(parts[1]));
  auto* last = AcDbLine::cast(static_cast<AcRxObject*>(parts[2]));
  auto* symbol = AcDbBlockReference::cast(static_cast<AcRxObject*>(parts[3]));
  auto* label = AcDbMText::cast(static_cast<AcRxObject*>(parts[4]));
  ASSERT_TRUE(symbolLine && slant && last && symbol && label);
  EXPECT_TRUE(symbolLine->startPoint().isEqualTo(AcGePoint3d(4.625, 3, 0)));
  EXPECT_EQ(symbolLine->colorIndex(), 3);
  EXPECT_EQ(symbolLine->lineWeight(), AcDb::kLnWt035);
  EXPECT_TRUE(last->endPoint().isEqualTo(AcGePoint3d(0, 2, 0)));
  EXPECT_TRUE(symbol->position().isEqualTo(AcGePoint3d(5, 3, 0)));
  EXPECT_NEAR(symbol->scaleFactors().sx, 0.25, 1e-12);
  EXPECT_EQ(label->colorIndex(), 5);
  EXPECT_NE(std::wstring(label->contentsConst()).find(L"+2,00"), std::wstring::npos);
  EXPECT_GT(label->width(), 0.0);
  vlt::db::deleteEntities(parts);
}

TEST_F(DisplayTest, WithoutAStyleExplodeGivesNoLabelAndTheDrawingsColourAsDrawingDoes) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    m.dimStyle(AcDbObjectId::kNull);
    m.setLineWeight(AcDb::kLnWt050);
  });
  db->headerVariables().set(L"DIMCLRD", Adesk::Int16(4));
  AcDbVoidPtrArray parts;
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.explode(parts), Acad::eOk); });
  ASSERT_GE(parts.length(), 2);
  auto* symbolLine = AcDbLine::cast(static_cast<AcRxObject*>(parts[0]));
  auto* symbol = AcDbBlockReference::cast(static_cast<AcRxObject*>(parts[parts.length() - 1]));
  ASSERT_TRUE(symbolLine && symbol);
  EXPECT_EQ(symbolLine->colorIndex(), 4);
  EXPECT_EQ(symbolLine->lineWeight(), AcDb::kLnWt050);
  EXPECT_EQ(symbol->colorIndex(), 4);
  for (int i = 0; i < parts.length(); ++i) EXPECT_EQ(AcDbMText::cast(static_cast<AcRxObject*>(parts[i])), nullptr);
  vlt::db::deleteEntities(parts);
}

TEST_F(DisplayTest, ProxyGraphicsFollowTheDrawingsSettingAndShadedViewsLeaveTheSymbolOut) {
  const AcDbObjectId mark = addMark(chain, {5, 3, 0}, {0, 2, 0});
  auto proxy = [&] {
    vlt::display::Display display(db);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, mark, AcDb::kForRead), Acad::eOk);
    display.drawSaveAs(entity, AcDb::kR13Save);
    entity->close();
    return display.scene().primitives().size();
  };
  db->setSaveproxygraphics(1);
  EXPECT_GE(proxy(), 6u);
  db->setSaveproxygraphics(0);
  EXPECT_EQ(proxy(), 0u);
  const std::size_t standard = drawn(mark).size();
  const std::size_t shaded = drawn(mark, kAcGiShadedDisplay).size();
  EXPECT_EQ(standard - shaded, 4u);  // the triangle's three sides and the line of the block
}

TEST_F(DisplayTest, TheLabelGoesBelowForDirectionOneAndTurnsWhenAsked) {
  const AcDbObjectId down = addMark(chain, {0, 0, 0}, {0, 0, 0});
  const AcDbObjectId up = addMark(chain, {0, 0, 0}, {0, 0, 0}, nullptr, [](VLT_CHoehenKote& m) {
    m.direction(VLT_CHoehenKote::kOben);
    m.turnText(true);
  });
  drawn(down);
  const std::vector<Primitive> p = drawn(up);
  const double downY = read<VLT_CHoehenKote>(down, [](VLT_CHoehenKote& m) { return m.textBasePoint().y; });
  const double upY = read<VLT_CHoehenKote>(up, [](VLT_CHoehenKote& m) { return m.textBasePoint().y; });
  EXPECT_GT(downY, 0.0);
  EXPECT_LT(upY, 0.0);
  ASSERT_EQ(p.back().kind, Kind::kText);
  EXPECT_LT(p.back().direction().x, 0.0);  // turned
}

TEST_F(DisplayTest, AUserBlockPlacesTheLabelAtItsInsertPointOrAboveIt) {
  makeBlock(*db, L"WITH_POINT", true);
  makeBlock(*db, L"PLAIN", false);
  for (const bool withPoint : {true, false}) {
    SCOPED_TRACE(withPoint);
    const AcDbObjectId mark = addMark(chain, {0, 0, 0}, {0, 0, 0}, nullptr, [&](VLT_CHoehenKote& m) {
      m.userDefinedBlock(withPoint ? L"WITH_POINT" : L"PLAIN");
      m.kind(VLT_CHoehenKote::kBenutzerdefiniert);
    });
    drawn(mark);
    with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
      ASSERT_FALSE(m.symbolBlockId().isNull());
      if (withPoint) {
        EXPECT_NEAR(m.textBasePoint().x, 0.5 * 0.25, 1e-9);
        EXPECT_GT(m.textBasePoint().y, 2.0 * 0.25 - 1e-9);
      } else {
        EXPECT_NEAR(m.textBasePoint().x, 0.0, 1e-9);
        EXPECT_GT(m.textBasePoint().y, 0.0);
      }
    });
  }
}

TEST_F(DisplayTest, AnAnnotativeStyleSizesTheSymbolByTheViewsScale) {
  makeAnnotative(*db, style);
  AcDbAnnotationScale fifty(L"1:50", 1.0, 50.0);
  AcDbObjectContextCollection* scales = db->objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  ASSERT_EQ(scales->addContext(&fifty), Acad::eOk);
  ASSERT_EQ(scales->setCurrentContext(&fifty), Acad::eOk);
  const AcDbObjectId plain = addMark(chain, {0, 0, 0}, {0, 0, 0}, nullptr, [](VLT_CHoehenKote& m) { m.viewportScale(2.0); });
  const AcDbObjectId annotative = addMark(chain, {0, 0, 0}, {0, 0, 0}, nullptr, [](VLT_CHoehenKote& m) {
    m.viewportScale(2.0);
    m.annotative(true);
  });
  drawn(plain);
  drawn(annotative);
  EXPECT_NEAR(read<VLT_CHoehenKote>(plain, [](VLT_CHoehenKote& m) { return m.symbolSize(); }), 0.25 * 2.0 * 50.0, 1e-9);
  EXPECT_NEAR(read<VLT_CHoehenKote>(annotative, [](VLT_CHoehenKote& m) { return m.symbolSize(); }), 0.25 * 50.0, 1e-9);
}

}  // namespace
}  // namespace vlt::drafting::test
