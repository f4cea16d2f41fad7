// Plug-ins of edge modifiers and slabs: drawn about the centre of the
// component, and cloned for copies: by the host's deep clone and wblock
// (once), and for copies by value (split pieces, copies through the copy
// filer) when they get their first owner, through createClone or, for a
// class without it, through the plug-in's record.
#include "fixture.h"
#include "testplugins.h"

#include "db/dbaudit.h"
#include "db/dbidmap.h"
#include "db/dbsymtb.h"
#include "display/display.h"

#include <functional>

namespace vlt::slabparts::test {
namespace {

class PluginTest : public SlabPartsTest {
 protected:
  void SetUp() override {
    SlabPartsTest::SetUp();
    registerTestPlugins();
    CloningEdgePlugin::clones = 0;
    CloningSlabPlugin::clones = 0;
  }

  // An edge modifier in the drawing with a cloning and a plain plug-in.
  AcDbObjectId edgeModifier() {
    const AcDbObjectId id = append(new VLT_CEdgeModifier(polyline({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}, false)));
    withWrite<VLT_CEdgeModifier>(id, [](VLT_CEdgeModifier& e) {
      e.addPlugin(L"ROLMAT", std::make_unique<TestEdgePlugin>(3));
      e.addPlugin(L"CLONING", std::make_unique<CloningEdgePlugin>(5));
    });
    return id;
  }

  template <class T>
  static void withWrite(AcDbObjectId id, const std::function<void(T&)>& body) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_NE(T::cast(object), nullptr);
    body(*T::cast(object));
    object->close();
  }

  // The plug-in's owner and number.
  static std::pair<AcDbObjectId, int> ownerAndValue(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return {};
    std::pair<AcDbObjectId, int> out{object->ownerId(), -1};
    if (auto* e = TestEdgePlugin::cast(object)) out.second = e->value();
    if (auto* s = TestSlabPlugin::cast(object)) out.second = s->value();
    object->close();
    return out;
  }

  // Both plug-ins of `copy` are its own, with the source's numbers.
  void expectOwnPlugins(AcDbObjectId copy, const VLT_CEdgeModifier& source, const VLT_CEdgeModifier& made) {
    for (const auto& [name, value] : {std::pair{L"ROLMAT", 3}, std::pair{L"CLONING", 5}}) {
      const AcDbObjectId id = made.getPlugin(name);
      EXPECT_FALSE(id.isNull()) << name;
      EXPECT_NE(id, source.getPlugin(name)) << name;
      const auto [owner, number] = ownerAndValue(id);
      EXPECT_EQ(owner, copy) << name;
      EXPECT_EQ(number, value) << name;
    }
  }
};

TEST_F(PluginTest, EdgeModifiersDrawTheirPluginsAboutTheirCentre) {
  const AcDbObjectId id = edgeModifier();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  vlt::display::Display display(db);
  display.draw(object);
  object->close();
  std::vector<double> radii;
  for (const auto& p : display.scene().primitives()) {
    if (p.kind != vlt::display::Kind::kCircle) continue;
    EXPECT_TRUE(p.center().isEqualTo(AcGePoint3d(5, 2, 0)));
    radii.push_back(p.radius());
  }
  // In name order.
  EXPECT_EQ(radii, (std::vector<double>{5, 3}));
}

TEST_F(PluginTest, SplitPiecesGetTheirOwnPluginsWhenTheyJoinTheDrawing) {
  const AcDbObjectId id = edgeModifier();
  AcDbVoidPtrArray pieces;
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* source = VLT_CEdgeModifier::cast(object);
  AcGeDoubleArray params;
  params.append(1.0);
  ASSERT_EQ(source->getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = VLT_CEdgeModifier::cast(static_cast<AcRxObject*>(pieces[i]));
    ASSERT_NE(piece, nullptr);
    // Until then they name the source's plug-ins.
    EXPECT_EQ(piece->getPlugin(L"ROLMAT"), source->getPlugin(L"ROLMAT"));
    const AcDbObjectId pieceId = append(piece);
    ASSERT_EQ(acdbOpenObject(object, pieceId, AcDb::kForRead), Acad::eOk);
    expectOwnPlugins(pieceId, *source, *VLT_CEdgeModifier::cast(object));
    object->close();
  }
  EXPECT_EQ(CloningEdgePlugin::clones, 2);
  source->close();
}

TEST_F(PluginTest, CopiesThroughTheCopyFilerGetTheirOwnPlugins) {
  const AcDbObjectId id = edgeModifier();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* source = VLT_CEdgeModifier::cast(object);
  auto* copy = VLT_CEdgeModifier::cast(source->clone());
  ASSERT_NE(copy, nullptr);
  const AcDbObjectId copyId = append(copy);
  AcDbObject* made = nullptr;
  ASSERT_EQ(acdbOpenObject(made, copyId, AcDb::kForRead), Acad::eOk);
  expectOwnPlugins(copyId, *source, *VLT_CEdgeModifier::cast(made));
  made->close();
  source->close();
  EXPECT_EQ(CloningEdgePlugin::clones, 1);
}

// The host's cloning follows the owned plug-ins and clones them once; the
// component does not clone them again.
TEST_F(PluginTest, DeepClonesAndWblockCloneThePluginsOnce) {
  const AcDbObjectId id = edgeModifier();
  AcDbDatabase target(true, true);
  for (bool wblock : {false, true}) {
    SCOPED_TRACE(wblock ? "wblock" : "deep clone");
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    if (wblock) {
      ASSERT_EQ(db->wblockCloneObjects(ids, target.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
    } else {
      ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    }
    AcDbIdPair pair(id, AcDbObjectId(), false);
    ASSERT_TRUE(map.compute(pair));
    AcDbObject* source = nullptr;
    AcDbObject* made = nullptr;
    ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(made, pair.value(), AcDb::kForRead), Acad::eOk);
    expectOwnPlugins(pair.value(), *VLT_CEdgeModifier::cast(source), *VLT_CEdgeModifier::cast(made));
    // The clones are the host's: the mapping holds them.
    AcDbIdPair plugin(VLT_CEdgeModifier::cast(source)->getPlugin(L"ROLMAT"), AcDbObjectId(), false);
    ASSERT_TRUE(map.compute(plugin));
    EXPECT_EQ(plugin.value(), VLT_CEdgeModifier::cast(made)->getPlugin(L"ROLMAT"));
    made->close();
    source->close();
  }
  EXPECT_EQ(CloningEdgePlugin::clones, 0);
}

// An entry that names an object of another class is passed over when the
// edge modifier draws and dropped when a copy gets its own plug-ins; an
// entry that cannot be opened the same.
TEST_F(PluginTest, EntriesOfAnotherClassArePassedOver) {
  const AcDbObjectId id = edgeModifier();
  // Replace the plain plug-in's entry by the model space's id through a record.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  std::vector<vlt::host::DxfItem> items = dxfOf(*object);
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].code == 1 && items[i].text == L"ROLMAT") items[i + 1].id = db->modelSpaceId();
  vlt::host::MemoryDxfFiler in;
  in.setItems(items);
  ASSERT_EQ(object->dxfInFields(&in), Acad::eOk);
  auto* source = VLT_CEdgeModifier::cast(object);
  EXPECT_EQ(source->getPlugin(L"ROLMAT"), db->modelSpaceId());
  vlt::display::Display display(db);
  display.draw(object);
  int circles = 0;
  for (const auto& p : display.scene().primitives()) circles += p.kind == vlt::display::Kind::kCircle;
  EXPECT_EQ(circles, 1);
  auto* copy = VLT_CEdgeModifier::cast(source->clone());
  object->close();
  const AcDbObjectId copyId = append(copy);
  ASSERT_EQ(acdbOpenObject(object, copyId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(VLT_CEdgeModifier::cast(object)->getPlugin(L"ROLMAT").isNull());
  EXPECT_FALSE(VLT_CEdgeModifier::cast(object)->getPlugin(L"CLONING").isNull());
  object->close();
}

TEST_F(PluginTest, EdgeModifierPluginsAreAddedReplacedAndFound) {
  const AcDbObjectId id = edgeModifier();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* edge = VLT_CEdgeModifier::cast(object);
  const AcDbObjectId first = edge->getPlugin(L"ROLMAT");
  EXPECT_TRUE(edge->getPlugin(L"Rolmat").isNull());
  EXPECT_EQ(ownerAndValue(first).first, id);
  asserts.clear();
  edge->addPlugin(L"ROLMAT", std::make_unique<TestEdgePlugin>(7));
  EXPECT_EQ(ownerAndValue(edge->getPlugin(L"ROLMAT")).second, 7);
  EXPECT_EQ(asserts.count("noneReplaced"), 1);
  AcDbObject* old = nullptr;
  ASSERT_EQ(acdbOpenObject(old, first, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(old->isErased());
  old->close();
  object->close();
  // An edge modifier in no drawing adds its plug-in to the working drawing,
  // without owner.
  VLT_CEdgeModifier loose(polyline({{0, 0, 0}, {1, 0, 0}}, false));
  loose.addPlugin(L"X", std::make_unique<TestEdgePlugin>(1));
  EXPECT_EQ(loose.getPlugin(L"X").database(), db);
  EXPECT_TRUE(ownerAndValue(loose.getPlugin(L"X")).first.isNull());
}

// The edge modifier's audit is the editor application's; without it, ok.
TEST_F(PluginTest, TheEditorApplicationAuditsEdgeModifiers) {
  struct Auditor : VLT_CEdgeModifierDBX2ARX {
    Acad::ErrorStatus audit(VLT_CEdgeModifier* edge, AcDbAuditInfo* info) override {
      audited = edge;
      info->errorsFound(1);
      return Acad::eInvalidInput;
    }
    VLT_CEdgeModifier* audited = nullptr;
  } auditor;
  VLT_CEdgeModifier edge(polyline({{0, 0, 0}, {1, 0, 0}}, false));
  AcDbAuditInfo info(false);
  EXPECT_EQ(edge.audit(&info), Acad::eOk);
  EXPECT_EQ(info.numErrors(), 0);
  VLT_CEdgeModifier::setDBX2ARX(&auditor);
  EXPECT_EQ(edge.audit(&info), Acad::eInvalidInput);
  EXPECT_EQ(auditor.audited, &edge);
  EXPECT_EQ(info.numErrors(), 1);
  VLT_CEdgeModifier::setDBX2ARX(nullptr);
}

// Slabs clone their plug-ins alike; the base plug-in itself has no
// createClone and is copied through its record.
TEST_F(PluginTest, SlabCopiesGetTheirOwnPlugins) {
  const AcDbObjectId id = append(new VLT_CSlabObject(square(0, 0, 10), 0.0, 0.2));
  withWrite<VLT_CSlabObject>(id, [](VLT_CSlabObject& s) {
    s.addPlugin(L"A", std::make_unique<CloningSlabPlugin>(2));
    s.addPlugin(L"B", std::make_unique<TestSlabPlugin>(3));
    s.addPlugin(L"C", std::make_unique<VLT_CSlabObjectPlugin>());
  });
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* source = VLT_CSlabObject::cast(object);
  AcGeDoubleArray params;
  params.append(1.0);
  params.append(3.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(source->getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    const AcDbObjectId pieceId = append(static_cast<AcDbEntity*>(pieces[i]));
    AcDbObject* made = nullptr;
    ASSERT_EQ(acdbOpenObject(made, pieceId, AcDb::kForRead), Acad::eOk);
    auto* piece = VLT_CSlabObject::cast(made);
    for (const auto& [name, value] : {std::pair{L"A", 2}, std::pair{L"B", 3}, std::pair{L"C", -1}}) {
      const AcDbObjectId plugin = piece->getPlugin(name);
      EXPECT_FALSE(plugin.isNull()) << name;
      EXPECT_NE(plugin, source->getPlugin(name)) << name;
      EXPECT_EQ(ownerAndValue(plugin), std::make_pair(pieceId, value)) << name;
    }
    made->close();
  }
  EXPECT_EQ(CloningSlabPlugin::clones, 2);
  object->close();
}

}  // namespace
}  // namespace vlt::slabparts::test
