// The chain: its list of marks, the angle kept in one turn, following
// transformations of its marks, placing a mark at a height, putting its
// reference on the first mark, and its audit.
#include "db/dbaudit.h"
#include "fixture.h"

#include <cmath>

namespace vlt::drafting::test {
namespace {

using ChainTest = DraftingTest;


// Listing is idempotent while removal is exhaustive: add() leaves an existing entry alone, and
// remove() takes out each entry equal to the mark, not just the first one found.
TEST_F(ChainTest, MarksJoinOnceAndLeaveWithEveryEntry) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId a = addMark(chain, {0, 0, 0}, {0, 1, 0});
  const AcDbObjectId b = addMark(chain, {2, 0, 0}, {2, 1, 0});
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    with<VLT_CHoehenKote>(a, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
      c.add(m);  // already listed
      EXPECT_TRUE(c.isControllingKote(m));
      // The list is now a, b, a. A removal that stopped at the first hit would leave b, a, and the
      // length check below would see 2 instead of 1.
      c.getMarkIds().append(a);  // a damaged list holding it twice
      c.remove(m);
    });
    ASSERT_EQ(c.getMarkIds().length(), 1);
    EXPECT_EQ(c.getMarkIds()[0], b);
    AcArray<AcDbObjectId> selection;
    // b is still listed and missing from the selection, so the answer is false; appending b turns
    // it to true.
    EXPECT_FALSE(c.allKotenSelected(selection));
    selection.append(b);
    EXPECT_TRUE(c.allKotenSelected(selection));
    c.removeAll();
    // With no marks left there is nothing that could be unselected, so even an empty selection
    // satisfies the chain.
    EXPECT_TRUE(c.allKotenSelected(AcArray<AcDbObjectId>()));
    with<VLT_CHoehenKote>(b, AcDb::kForRead, [&](VLT_CHoehenKote& m) { EXPECT_FALSE(c.isControllingKote(m)); });
    double factor = 1.0;
    // A chain without marks reports height 0, although the point lies 5 above the reference.
    EXPECT_EQ(c.hoehe(AcGePoint3d(0, 5, 0), 0.0, factor, 1.0), 0.0);
  });
  // Without an editor application only an empty chain counts as selected.
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    // removeAll() above left the chain empty, so it needs one entry again before the answer can be
    // false.
    c.getMarkIds().append(a);
    EXPECT_FALSE(c.allKotenSelected());
    // The overload without an argument takes its selection from the editor, which this object
    // stands in for while it is in scope.
    TestInfoDialog editor;
    editor.selected.append(a);
    EXPECT_TRUE(c.allKotenSelected());
  });
}

TEST_F(ChainTest, TheAngleIsKeptInOneTurnAndTheChainItselfDoesNotMove) {
  // Constructor and setter both wrap the angle into one turn: -pi/2 becomes 3/2 pi = 4.712..., and
  // 7.0 becomes 7.0 - 2 pi = 0.717.
  VLT_CHoehenKotenKette chain(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), -kHalfPi);
  EXPECT_NEAR(chain.koordinatenZuwachs(), 4.71238898038469, 1e-12);
  chain.koordinatenZuwachs(7.0);
  EXPECT_NEAR(chain.koordinatenZuwachs(), 7.0 - 2 * 3.141592653589793, 1e-12);
  // The call reports success but leaves the reference at the origin. Moving a chain along with its
  // marks is the work of transformBy2, tested below.
  EXPECT_EQ(chain.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0))), Acad::eOk);
  EXPECT_TRUE(chain.referenzPunkt().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(chain.superscript());
  EXPECT_EQ(chain.options().reserved[0], 0);
}

// transformBy2 on a chain of one mark; `all` selects it in the editor.
struct Followed {
  AcGeVector3d zeroDirection;
  AcGePoint3d reference;
};

class TransformTest : public ChainTest {
 protected:
  // Each call builds its own chain and mark, so results of successive calls do not add up. The
  // mark's reference point starts on the chain's reference (1,2,0), and the dialog must outlive
  // transformBy2, which asks it for the selection.
  Followed follow(const AcGeMatrix3d& m, bool all) {
    const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(1, 2, 0)));
    const AcDbObjectId mark = addMark(chain, {0, 0, 0}, {1, 2, 0});
    TestInfoDialog editor;
    if (all) editor.selected.append(mark);
    Followed out;
    with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
      EXPECT_EQ(c.transformBy2(m), Acad::eOk);
      // Copied out while the chain is still open, because the object may not be used after with()
      // has closed it.
      out = {c.zeroDirection(), c.referenzPunkt()};
    });
    return out;
  }
};

TEST_F(TransformTest, TheZeroDirectionFollowsTurnsAndMirrorsKeepTheHeightDirection) {
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(3, 0, 0));
  // The mark is not selected, so the chain's reference stays put; with it selected, the same shift
  // takes the reference from x = 1 to x = 4.
  Followed f = follow(shift, false);
  EXPECT_TRUE(f.zeroDirection.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(f.reference.isEqualTo(AcGePoint3d(1, 2, 0)));
  f = follow(shift, true);
  EXPECT_TRUE(f.reference.isEqualTo(AcGePoint3d(4, 2, 0)));
  // A quarter turn about the origin takes (1,0,0) to (0,1,0) and the reference (1,2,0) to
  // (-2,1,0).
  f = follow(AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis), true);
  EXPECT_TRUE(f.zeroDirection.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(f.reference.isEqualTo(AcGePoint3d(-2, 1, 0)));
  // Mirrors: (1,0,0) to (-1,0,0) turns by pi plus pi; (0,1,0) to (0,-1,0)
  // leaves it; the height direction stays (0,1,0) both times.
  f = follow(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)), false);
  EXPECT_TRUE(f.zeroDirection.isEqualTo(AcGeVector3d(1, 0, 0)));
  f = follow(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis)), false);
  EXPECT_TRUE(f.zeroDirection.isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST_F(ChainTest, PlacingAMarkMovesItToShowTheHeightAgain) {
  for (const AcDb::UnitsValue units : {AcDb::kUnitsMeters, AcDb::kUnitsMillimeters}) {
    db->setInsunits(units);
    const double perMetre = units == AcDb::kUnitsMeters ? 1.0 : 1000.0;
    const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), kHalfPi, 10.0));
    const AcDbObjectId mark = addMark(chain, {0, 0, 0}, {3, 0, 0});
    with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
      // The mark is already open for write here, so its pointer is handed over; the chain itself
      // is only read.
      with<VLT_CHoehenKotenKette>(chain, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) { c.positionMarkAt(&m, &m, 12.5); });
      EXPECT_NEAR(m.refPoint().y, 2.5 * perMetre, 1e-9) << perMetre;
      // Only the coordinate along the height direction changes. The symbol, which started at y =
      // 0, rises by the same amount as the reference point.
      EXPECT_NEAR(m.refPoint().x, 3.0, 1e-9);
      EXPECT_NEAR(m.symbolBasePoint().y, 2.5 * perMetre, 1e-9);
      double factor = 1.0;
      // Reading the height back through the chain closes the circle: base 10 plus 2.5 m, in either
      // unit.
      EXPECT_NEAR(m.getHoehe(factor), 12.5, 1e-9);
    });
  }
}

// The base height has to change together with the reference, or the heights shown would jump: the
// mark lies 3 above the old reference of height 10, so the new base is 13.
TEST_F(ChainTest, NormalisingPutsTheReferenceOnTheFirstMarkWithItsHeight) {
  const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), kHalfPi, 10.0));
  addMark(chain, {4, 3, 0}, {4, 3, 0});
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    c.normalizeReferenzpunkt();
    EXPECT_TRUE(c.referenzPunkt().isEqualTo(AcGePoint3d(4, 3, 0)));
    EXPECT_DOUBLE_EQ(c.basisHoehe(), 13.0);
    // A first entry that is no mark: nothing changes.
    c.getMarkIds()[0] = db->layerZero();
    // Moved away from the mark's (4,3,0), so that a normalisation that still took place would
    // show.
    c.referenzPunkt(AcGePoint3d(1, 1, 1));
    c.normalizeReferenzpunkt();
    EXPECT_TRUE(c.referenzPunkt().isEqualTo(AcGePoint3d(1, 1, 1)));
    double factor = 1.0;
    // Without a usable first mark the height is 0, not the base height plus a distance.
    EXPECT_EQ(c.hoehe(AcGePoint3d(0, 9, 0), 0.0, factor, 1.0), 0.0);
  });
}

// The second argument of audit() chooses between reporting and repairing. An empty chain counts as
// one error, and its repair is to erase the chain.
TEST_F(ChainTest, TheAuditErasesAnEmptyChainAndDropsEntriesThatAreNoMarksOfIt) {
  const AcDbObjectId empty = addChain();
  Audited a = audit(empty, false);
  EXPECT_EQ(a.status, Acad::eUnrecoverableErrors);
  EXPECT_EQ(a.found, 1);
  a = audit(empty, true);
  EXPECT_EQ(a.status, Acad::eFixedAllErrors);
  EXPECT_EQ(a.fixed, 1);
  EXPECT_TRUE(empty.isErased());

  const AcDbObjectId chain = addChain();
  const AcDbObjectId other = addChain();
  const AcDbObjectId good = addMark(chain, {0, 0, 0}, {0, 1, 0});
  // A genuine level mark, wrong only because it names the other chain as its own.
  const AcDbObjectId foreign = addMark(other, {1, 0, 0}, {1, 1, 0});
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    // The controlling entry names no mark; a mark of another chain; a null id.
    c.getMarkIds().insertAt(0, db->layerZero());
    c.getMarkIds().append(foreign);
    c.getMarkIds().append(AcDbObjectId::kNull);
  });
  // The list is now layer, good, foreign, null. Each bad entry counts separately, which makes 3,
  // and this run repairs nothing, so the next one finds the same 3.
  EXPECT_EQ(audit(chain, false).found, 3);
  // Damage in the chain's list is not charged to a mark that is listed properly.
  EXPECT_EQ(audit(good, false).found, 0);
  a = audit(chain, true);
  EXPECT_EQ(a.status, Acad::eFixedAllErrors);
  EXPECT_EQ(a.fixed, 3);
  const AcDbObjectIdArray ids = read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.getMarkIds(); });
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], good);
  // A second run finds nothing, so one repair pass is enough.
  EXPECT_EQ(audit(chain, false).found, 0);
}

}  // namespace
}  // namespace vlt::drafting::test
