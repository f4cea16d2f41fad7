// Editing level marks: grips, stretching and transformation (the chain
// following a fully selected chain), the kind and the user-defined block,
// erasing out of the chain, the attribute set-up, the listing and the audit
// with its emergency chain.
#include "acad/commandline.h"
#include "core/dialogs.h"
#include "db/dbaudit.h"
#include "fixture.h"

#include <cmath>

namespace vlt::drafting::test {
namespace {

using EditTest = DraftingTest;

// Grip modes and ids are dropped. The check is EXPECT, since a fatal ASSERT needs a function
// returning void, so after a failed call the array still comes back and callers must check its
// length before indexing.
AcGePoint3dArray gripsOf(VLT_CHoehenKote& m) {
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(m.getGripPoints(grips, modes, ids), Acad::eOk);
  return grips;
}

// A grip index means something only for the state it was read in: 0 is the symbol and 1 the text,
// while what follows depends on where the reference point lies. The test walks one mark through
// both states, then takes a second mark whose reference point is apart from the start.
TEST_F(EditTest, GripsListTheExtensionPointsOnlyWhenTheyStandApartOrWereSet) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId onPoint = addMark(chain, {2, 1, 0}, {2, 1, 0});
  with<VLT_CHoehenKote>(onPoint, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.textBasePoint(AcGePoint3d(2, 2, 0)); });
  drawOnce(onPoint);
  with<VLT_CHoehenKote>(onPoint, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    const AcGePoint3dArray grips = gripsOf(m);
    // A fatal check inside the lambda leaves only the lambda; it guards the indexing below, but
    // the rest of the test still runs.
    ASSERT_EQ(grips.length(), 4);
    EXPECT_TRUE(grips[0].isEqualTo(AcGePoint3d(2, 1, 0)));
    EXPECT_TRUE(grips[1].isEqualTo(AcGePoint3d(2, 2, 0)));
    // The two ends of the symbol line, 1.5 sizes either side.
    EXPECT_TRUE(grips[2].isEqualTo(AcGePoint3d(2 - 0.375, 1, 0)));
    EXPECT_TRUE(grips[3].isEqualTo(AcGePoint3d(2 + 0.375, 1, 0)));
    // Dragging the second end takes the reference point off with it.
    AcDbIntArray which;
    // Index 3 is the end at (2.375, 1), so a drag of -2 in y puts the reference point at (2.375,
    // -1), not below the symbol's own x of 2.
    which.append(3);
    ASSERT_EQ(m.moveGripPointsAt(which, AcGeVector3d(0, -2, 0)), Acad::eOk);
    EXPECT_TRUE(m.refPoint().isEqualTo(AcGePoint3d(2.375, -1, 0)));
  });
  drawOnce(onPoint);
  with<VLT_CHoehenKote>(onPoint, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    // Symbol, text, the extension line's second point, the reference point.
    const AcGePoint3dArray grips = gripsOf(m);
    // The count is four again, but the two line ends have gone and index 3 is now the reference
    // point itself.
    ASSERT_EQ(grips.length(), 4);
    EXPECT_TRUE(grips[3].isEqualTo(AcGePoint3d(2.375, -1, 0)));
    // Dropped back on an end of the symbol line, it snaps onto the symbol.
    AcDbIntArray which;
    which.append(3);
    // The drag ends at (2.375, 1), the end of the symbol line, yet the reference point must read
    // (2, 1), the symbol's base point.
    ASSERT_EQ(m.moveGripPointsAt(which, AcGeVector3d(0, 2, 0)), Acad::eOk);
    EXPECT_TRUE(m.refPoint().isEqualTo(AcGePoint3d(2, 1, 0)));
  });
  const AcDbObjectId apart = addMark(chain, {5, 3, 0}, {0, 2, 0});
  drawOnce(apart);
  with<VLT_CHoehenKote>(apart, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    AcGePoint3dArray grips = gripsOf(m);
    ASSERT_EQ(grips.length(), 5);  // symbol, text, both extension points, reference
    EXPECT_TRUE(grips[4].isEqualTo(AcGePoint3d(0, 2, 0)));
    // An extension point moved onto the reference point is unset again.
    AcDbIntArray first;
    // Index 2 is the first extension point. Any move off the reference point counts as setting it.
    first.append(2);
    ASSERT_EQ(m.moveGripPointsAt(first, AcGeVector3d(1, 0, 0)), Acad::eOk);
    EXPECT_TRUE(m.firstExtensionPointSet());
    // The vector is worked out from the current points, so the move lands exactly on the reference
    // point wherever the extension point stood before.
    ASSERT_EQ(m.moveGripPointsAt(first, m.refPoint() - m.firstExtensionPoint()), Acad::eOk);
    EXPECT_FALSE(m.firstExtensionPointSet());
    AcDbIntArray text;
    text.append(1);
    ASSERT_EQ(m.moveGripPointsAt(text, AcGeVector3d(0, 1, 0)), Acad::eOk);
    EXPECT_TRUE(m.textBasePointSet());
  });
}

// Two conditions must hold together before the chain follows a stretch: every mark of the chain is
// selected, and the stretched mark is the controlling one, here the first. The calls break one
// condition, then the other, then neither.
TEST_F(EditTest, StretchingTheControllingMarkOfASelectedChainMovesTheChainsReference) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId first = addMark(chain, {1, 1, 0}, {0, 1, 0});
  const AcDbObjectId second = addMark(chain, {4, 1, 0}, {3, 1, 0});
  // While this object lives it plays the editor, and its selected list is what the marks take as
  // the current selection.
  TestInfoDialog editor;
  editor.selected.append(first);
  auto stretchRef = [&](AcDbObjectId id) {
    with<VLT_CHoehenKote>(id, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
      AcGePoint3dArray points;
      ASSERT_EQ(m.getStretchPoints(points), Acad::eOk);
      ASSERT_EQ(points.length(), 2);
      AcDbIntArray which;
      which.append(1);
      ASSERT_EQ(m.moveStretchPointsAt(which, AcGeVector3d(0, 2, 0)), Acad::eOk);
    });
  };
  auto reference = [&] { return read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.referenzPunkt(); }); };
  stretchRef(first);  // not every mark selected
  EXPECT_TRUE(reference().isEqualTo(AcGePoint3d(0, 0, 0)));
  editor.selected.append(second);
  stretchRef(second);  // not the controlling mark
  EXPECT_TRUE(reference().isEqualTo(AcGePoint3d(0, 0, 0)));
  // Of three stretches by 2 only this one may reach the chain, so its reference ends at y = 2; a
  // value of 4 or 6 would mean an earlier one got through.
  stretchRef(first);
  EXPECT_TRUE(reference().isEqualTo(AcGePoint3d(0, 2, 0)));
}

// Heights are measured from the chain's reference point at the origin, so the marks start at 1 and
// 3, the y of their reference points.
TEST_F(EditTest, TransformingAFullySelectedChainKeepsItsHeightsAndAPartOneChangesThem) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId first = addMark(chain, {1, 1, 0}, {0, 1, 0});
  const AcDbObjectId second = addMark(chain, {4, 3, 0}, {3, 3, 0});
  auto heightOf = [&](AcDbObjectId id) {
    return read<VLT_CHoehenKote>(id, [](VLT_CHoehenKote& m) {
      double factor = 1.0;
      return m.getHoehe(factor);
    });
  };
  const AcGeMatrix3d up = AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0));
  TestInfoDialog editor;
  editor.selected.append(first);
  editor.selected.append(second);
  // The marks are transformed one at a time, but the chain may follow only once for the pair. The
  // first mark goes from y = 1 to 6 and the chain from 0 to 5, leaving 1; a chain moved at both
  // calls would put each height off by 5.
  for (const AcDbObjectId& id : {first, second})
    with<VLT_CHoehenKote>(id, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.transformBy(up), Acad::eOk); });
  EXPECT_NEAR(heightOf(first), 1.0, 1e-9);
  EXPECT_NEAR(heightOf(second), 3.0, 1e-9);
  // With the second mark no longer selected the chain stays at y = 5 while the first mark goes
  // from 6 to 11, hence the height of 6.
  editor.selected.removeLast();
  with<VLT_CHoehenKote>(first, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.transformBy(up), Acad::eOk); });

  EXPECT_NEAR(heightOf(first), 6.0, 1e-9);
  // A turn of the whole chain keeps the heights as well.
  editor.selected.append(second);
  // After a quarter turn the old y direction lies along x, so the heights survive only if the
  // chain's measuring direction turns with the marks.
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis, AcGePoint3d(2, 2, 0));
  for (const AcDbObjectId& id : {first, second})
    with<VLT_CHoehenKote>(id, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.transformBy(turn), Acad::eOk); });
  EXPECT_NEAR(heightOf(first), 6.0, 1e-9);
  EXPECT_NEAR(heightOf(second), 3.0, 1e-9);
}

TEST_F(EditTest, AMirrorTurnsTheLabelWithTheSymbolAndALabelOnTheSymbolStaysThere) {
  const AcDbObjectId mark = addMark(AcDbObjectId::kNull, {2, 0, 0}, {2, 0, 0});
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    m.textBasePoint(AcGePoint3d(3, 1, 0));
    // The right-hand factor acts first: the symbol at (2, 0) is scaled to (4, 0), then mirrored to
    // (-4, 0). Transformed like any point, the text at (3, 1) would land on (-6, 2); it must keep
    // its distance from the symbol instead.
    AcGeMatrix3d mirrorAndScale = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)) *
                                  AcGeMatrix3d::scaling(2.0);
    ASSERT_EQ(m.transformBy(mirrorAndScale), Acad::eOk);
    EXPECT_TRUE(m.symbolBasePoint().isEqualTo(AcGePoint3d(-4, 0, 0)));
    // The offset (1,1) mirrored to (-1,1), its length kept.
    EXPECT_TRUE(m.textBasePoint().isEqualTo(AcGePoint3d(-5, 1, 0)));
    // The offset now has length zero and no direction to keep. Dividing by that length would give
    // NaN coordinates, which the last check looks for.
    m.textBasePoint(m.symbolBasePoint());
    ASSERT_EQ(m.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
    EXPECT_TRUE(m.textBasePoint().isEqualTo(m.symbolBasePoint()));
    EXPECT_FALSE(std::isnan(m.textBasePoint().x));
  });
}

TEST_F(EditTest, TheKindFindsItsBlockAndUserBlocksAreListedOncePerDrawing) {
  // The block has to exist before the kind is switched, because the switch is what looks it up.
  makeBlock(*db, L"MINE");
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 0, 0});
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    m.userDefinedBlock(L"MINE");  // kind 0: only stored
    EXPECT_EQ(m.userDefinedBlock(), CString(L"MINE"));
    const AcDbObjectId raw = m.symbolBlockId();
    m.kind(VLT_CHoehenKote::kBenutzerdefiniert);
    EXPECT_NE(m.symbolBlockId(), raw);
    m.userDefinedBlock(L"NOT_THERE");  // a valid block stays
    EXPECT_FALSE(m.symbolBlockId().isNull());
  });
  // The first call succeeds although a mark already uses MINE, so giving a mark a block does not
  // list it. A repeated or an empty name is refused, which leaves one entry.
  EXPECT_TRUE(VLT_CHoehenKote::addUserDefinedBlock(L"MINE"));
  EXPECT_FALSE(VLT_CHoehenKote::addUserDefinedBlock(L"MINE"));
  EXPECT_FALSE(VLT_CHoehenKote::addUserDefinedBlock(L""));
  EXPECT_EQ(VLT_CHoehenKote::userDefinedBlocks().size(), 1u);
  // A block bound in with a longer name ending in the kind's name.
  AcDbDatabase bound;
  makeBlock(bound, L"PLAN$0$vlt_levelmark_raw");
  VLT_CHoehenKote fresh;
  // The new mark belongs to no drawing, so the working database decides where its block is sought.
  // It must be set before the kind, and put back afterwards because this database is a local that
  // dies with the test.
  acdbHostApplicationServices()->setWorkingDatabase(&bound);
  fresh.kind(VLT_CHoehenKote::kRoh);
  acdbHostApplicationServices()->setWorkingDatabase(db);
  EXPECT_FALSE(fresh.symbolBlockId().isNull());
  // In a drawing read as an external reference "XR": "XR|" and the name.
  AcDbDatabase host;
  AcDbObjectId xrefBlock = makeBlock(host, L"XR");
  with<AcDbBlockTableRecord>(xrefBlock, AcDb::kForWrite, [](AcDbBlockTableRecord& b) { b.setPathName(L"/plans/xr.vdwg"); });
  AcDbDatabase xref;
  xref.vltSetXrefBlockId(xrefBlock);
  const AcDbObjectId boundHalf = makeBlock(xref, L"XR|VLT_LevelMark_Half");
  VLT_CHoehenKote inXref;
  acdbHostApplicationServices()->setWorkingDatabase(&xref);
  inXref.kind(VLT_CHoehenKote::kHalbhalb);
  acdbHostApplicationServices()->setWorkingDatabase(db);
  // Comparing the exact id, not just non-null, shows that the prefixed block was found and no
  // other one taken or made.
  EXPECT_EQ(inXref.symbolBlockId(), boundHalf);
}

TEST_F(EditTest, ErasingTakesTheMarkOutOfItsChainAndALiveMarkBringsItsChainBack) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId a = addMark(chain, {0, 0, 0}, {0, 1, 0});
  const AcDbObjectId b = addMark(chain, {1, 0, 0}, {1, 1, 0});
  with<VLT_CHoehenKote>(a, AcDb::kForWrite, [](VLT_CHoehenKote& m) { ASSERT_EQ(m.erase(), Acad::eOk); });
  EXPECT_EQ(read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.getMarkIds().length(); }), 1);
  // Unerasing the mark does not enter it in the chain's list again, so the count stays at 1.
  with<VLT_CHoehenKote>(a, AcDb::kForWrite, [](VLT_CHoehenKote& m) { ASSERT_EQ(m.erase(false), Acad::eOk); });
  EXPECT_EQ(read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.getMarkIds().length(); }), 1);
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [](VLT_CHoehenKotenKette& c) { ASSERT_EQ(c.erase(), Acad::eOk); });
  with<VLT_CHoehenKote>(b, AcDb::kForRead, [](VLT_CHoehenKote& m) {
    // The transaction scope has to outlive the use of the returned chain pointer. Asking for the
    // chain unerases it, even though the mark itself is open only for reading.
    VLT_DOZTransactionManager scope(m.database());
    EXPECT_NE(m.getKotenKette(), nullptr);
  });
  EXPECT_FALSE(chain.isErased());
  // A mark without chain has none (the null id is reported).
  VLT_CHoehenKote alone;
  EXPECT_EQ(alone.getKotenKette(), nullptr);
  EXPECT_GE(asserts.count(), 1);
}

TEST_F(EditTest, TheAttributeSetUpRunsTheEditorsDialogInItsOrder) {
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 0, 0});
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [](VLT_CHoehenKote& m) {
    bool changed = false;
    EXPECT_FALSE(m.initializeAttributes(changed, true));  // no editor
    TestInfoDialog editor;
    EXPECT_TRUE(m.initializeAttributes(changed, true));
    EXPECT_TRUE(changed);
    // The log fixes the order of the calls: values are transferred only after the dialog has run,
    // and the dialog is deleted last. The flag passed above decides the second step and the
    // arguments; with false the second step is left out.
    EXPECT_EQ(editor.dialogCalls, (std::vector<std::string>{"first 0", "second 1", "third 1", "run", "transfer 1", "deleted"}));
    editor.dialogCalls.clear();
    editor.accept = false;
    EXPECT_FALSE(m.initializeAttributes(changed, false));
    // A refused dialog transfers nothing but must still be deleted.
    EXPECT_EQ(editor.dialogCalls, (std::vector<std::string>{"first 1", "third 0", "run", "deleted"}));
  });
}

TEST_F(EditTest, MarksAreEditedTogetherOnlyOnVisibleUnlockedLayers) {
  const AcDbObjectId a = addMark(addChain(), {0, 0, 0}, {0, 0, 0});
  const AcDbObjectId b = addMark(addChain(), {1, 0, 0}, {1, 0, 0});
  AcArray<AcDbObjectId> ids{a, b};
  EXPECT_TRUE(VLT_CHoehenKote::infoEditMultiEnabled(ids));
  // An empty selection holds nothing that forbids editing, so it passes.
  EXPECT_TRUE(VLT_CHoehenKote::infoEditMultiEnabled(AcArray<AcDbObjectId>()));
  // One id that is not a level mark, here a layer record, rules out the whole selection.
  EXPECT_FALSE(VLT_CHoehenKote::infoEditMultiEnabled(AcArray<AcDbObjectId>{a, db->layerZero()}));
  with<AcDbLayerTableRecord>(db->layerZero(), AcDb::kForWrite, [](AcDbLayerTableRecord& l) { l.setIsLocked(true); });
  EXPECT_FALSE(VLT_CHoehenKote::infoEditMultiEnabled(ids));
}

TEST_F(EditTest, TheListingNamesKindDirectionPointsAndStyle) {
  const AcDbObjectId mark = addMark(addChain(), {1, 2, 0}, {3, 4, 0}, nullptr, [](VLT_CHoehenKote& m) {
    m.userDefinedBlock(L"MINE");
    m.kind(VLT_CHoehenKote::kBenutzerdefiniert);
    m.prefixText(L"OK");
    m.hoeheAbsolut(true, 1.0);
  });
  // The capture must exist before list() runs, as the text goes to the command line.
  vlt::host::CommandLineCapture capture;
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [](VLT_CHoehenKote& m) { m.list(); });
  const std::wstring text = capture.text();
  EXPECT_NE(text.find(L"Art der Kote: Benutzerdefinierter Block: MINE\n"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"Ausrichtung: Unten\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Referenzpunkt: X = 3.000000, Y = 4.000000, Z = 0.000000\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Einf\u00fcgepunkt des Symbols: X = 1.000000"), std::wstring::npos);
  EXPECT_NE(text.find(L"Vorgabe Textposition: X ="), std::wstring::npos);
  EXPECT_NE(text.find(L"Prefix: OK\n"), std::wstring::npos);
  // An empty suffix gets no line at all, so here the search has to fail.
  EXPECT_EQ(text.find(L"Suffix"), std::wstring::npos);
  EXPECT_NE(text.find(L"Nicht assoziativ\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Bema\u00dfungsstil LM\n"), std::wstring::npos);
}

TEST_F(EditTest, TheAuditGivesAMarkWithoutChainAnEmergencyChainAndRepairsTheRest) {
  const AcDbObjectId lost = addMark(AcDbObjectId::kNull, {0, 0, 0}, {0, 1, 0});
  // The second argument chooses between only checking and repairing. A check that leaves the fault
  // in place reports it as unrecoverable.
  Audited a = audit(lost, false);
  EXPECT_EQ(a.status, Acad::eUnrecoverableErrors);
  EXPECT_EQ(a.found, 1);
  vlt::host::CommandLineCapture capture;
  a = audit(lost, true);
  EXPECT_EQ(a.status, Acad::eFixedAllErrors);
  EXPECT_EQ(a.fixed, 2);  // the new chain, and the mark added to it (once)
  const AcDbObjectId chain = read<VLT_CHoehenKote>(lost, [](VLT_CHoehenKote& m) { return m.getKotenKettenId(); });
  EXPECT_EQ(read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.getMarkIds().length(); }), 1);
  EXPECT_NE(capture.text().find(L"VLT_DAMAGED_LM"), std::wstring::npos);
  // A second audit finds nothing, so the repair is complete and does not pile up chains.
  EXPECT_EQ(audit(lost, false).found, 0);
  // No style, a direction and a kind out of range, a missing block that
  // only the editor application can make, broken annotation data.
  const AcDbObjectId broken = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr, [](VLT_CHoehenKote& m) {
    m.dimStyle(AcDbObjectId::kNull);
    m.direction(static_cast<VLT_CHoehenKote::Richtung>(5));
    m.userDefinedBlock(L"GONE");
    m.annotative(true);
  });
  with<VLT_CHoehenKote>(broken, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.kind(VLT_CHoehenKote::kBenutzerdefiniert); });
  a = audit(broken, false);
  EXPECT_EQ(a.found, 4);  // style, direction, block, annotation
  // The editor must be there before the repairing run, because a missing block is made through it.
  TestInfoDialog editor;
  a = audit(broken, true);
  EXPECT_EQ(a.fixed, 3);  // style, direction, block (the kind's block exists)
  EXPECT_EQ(editor.blocksMade, 1);
  with<VLT_CHoehenKote>(broken, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    EXPECT_EQ(m.direction(), VLT_CHoehenKote::kUnten);
    // The block GONE cannot be restored from its name, so the mark falls back to the raw kind. The
    // direction 5 likewise becomes kUnten, and the missing style becomes the drawing's current
    // one.
    EXPECT_EQ(m.kind(), VLT_CHoehenKote::kRoh);
    EXPECT_EQ(m.dimStyle(), db->dimstyle());
    EXPECT_FALSE(m.annotative());
  });
}

}  // namespace
}  // namespace vlt::drafting::test
