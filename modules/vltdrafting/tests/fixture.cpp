// The shared fixture of the module's tests.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbattr.h"
#include "db/dbaudit.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "db/dbannotativeobjectpe.h"
#include "rx/rxdynlinker.h"
#include "win/libloaderapi.h"

namespace vlt::drafting::test {

// Builds the working drawing a test starts from, and the helpers that add to it. SetUp runs the
// base fixture first, then makes sure the module and its extension are in place, sets the units,
// and creates the symbol blocks and the "LM" style. addMark finds that style by name in its target
// drawing, so the name ties the two together. The helpers close what they open and mostly hand
// back ids, which lets a test reopen the objects in the mode it needs.
void loadModule() {
  ASSERT_TRUE(vlt::kit::testing::modulesLoaded({L"vltdrafting.dbx"}));
  // A test that took the level-mark class away and registered it again
  // left it without the module's extensions: the module attaches them again.
  if (VLT_CHoehenKote::desc()->queryX(AcDbAnnotativeObjectPE::desc()) == nullptr) {
    using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
    auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltdrafting.dbx"), "acrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
    entry(AcRx::kInitAppMsg, nullptr);
  }
}

namespace {

// Takes over the entities: a new block owns them. When the name exists they are deleted, and the
// id of the block already there is returned, whatever it contains.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name, const std::vector<AcDbEntity*>& entities) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  if (table->getAt(name, id) == Acad::eOk) {
    table->close();
    for (AcDbEntity* e : entities) delete e;
    return id;
  }
  auto* block = new AcDbBlockTableRecord();
  block->setName(name);
  // The block joins the table before it gets its entities, so that they enter the drawing and
  // receive ids as they are appended.
  EXPECT_EQ(table->add(id, block), Acad::eOk);
  table->close();
  for (AcDbEntity* e : entities) {
    // The defaults come first because they set the colour too. Index 0 is by block, so the symbol
    // takes the colour of the reference that shows it.
    e->setDatabaseDefaults(&db);
    e->setColorIndex(0);
    EXPECT_EQ(block->appendAcDbEntity(e), Acad::eOk);
    e->close();
  }
  block->close();
  return id;
}

}  // namespace

void makeSymbolBlocks(AcDbDatabase& db) {
  for (int kind = 0; kind < 4; ++kind) {
    auto* triangle = new AcDbPolyline();
    triangle->addVertexAt(0, AcGePoint2d(0.0, 0.0));
    triangle->addVertexAt(1, AcGePoint2d(-0.6, 1.0));
    triangle->addVertexAt(2, AcGePoint2d(0.6, 1.0));
    triangle->setClosed(true);
    addBlock(db, VLT_CHoehenKote::blockNameOfKind(kind).GetString(),
             {triangle, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))});
  }
}

AcDbObjectId makeBlock(AcDbDatabase& db, const wchar_t* name, bool insertPoint) {
  std::vector<AcDbEntity*> entities{new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0))};
  if (insertPoint) {
    auto* definition = new AcDbAttributeDefinition(AcGePoint3d(0.5, 2.0, 0.0), L"", VLT_CHoehenKote::kInsertPointTag, L"");
    entities.push_back(definition);
  }
  return addBlock(db, name, entities);
}

// Adds without looking for a style of the same name, so a caller that makes several in one drawing
// has to vary the names.
AcDbObjectId makeDimStyle(AcDbDatabase& db, const wchar_t* name, const StyleValues& v) {
  AcDbDimStyleTable* table = nullptr;
  EXPECT_EQ(db.getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* style = new AcDbDimStyleTableRecord();
  style->setName(name);
  style->setDimdec(v.dimdec);
  style->setDimaltd(v.dimaltd);
  style->setDimdsep(v.dimdsep);
  style->setDimlfac(v.dimlfac);
  style->setDimrnd(v.dimrnd);
  style->setDimtxt(v.dimtxt);
  style->setDimscale(v.dimscale);
  style->setDimclrdIndex(v.dimclrd);
  style->setDimclrtIndex(v.dimclrt);
  style->setDimlwd(v.dimlwd);
  style->setDimtfill(v.dimtfill);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, style), Acad::eOk);
  style->close();
  table->close();
  return id;
}

void makeAnnotative(AcDbDatabase& db, AcDbObjectId id) {
  AcDbRegAppTable* apps = nullptr;
  ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
  // Extended data can only be attached under a registered application name, so the name is entered
  // first if the drawing lacks it.
  if (!apps->has(L"AcadAnnotative")) {
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"AcadAnnotative");
    EXPECT_EQ(apps->add(app), Acad::eOk);
    app->close();
  }
  apps->close();
  AcDbObject* style = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(style, id, AcDb::kForWrite), Acad::eOk);
  // Of the two integers between the braces vlt_isDimStyleAnnotative goes by the second: 1, 1 is
  // annotative, 1, 0 is not. The closing 0 ends the argument list.
  resbuf* data =
      acutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 1, 1002, L"}", 0);
  style->setXData(data);
  // setXData copies the list, so it is still released here.
  acutRelRb(data);
  style->close();
}

Audited audit(AcDbObjectId id, bool fix) {
  AcDbAuditInfo info(fix);
  Audited result{};
  AcDbObject* object = nullptr;
  // Opened for write so that an audit with `fix` set can change the object; the last argument lets
  // an erased object open too.
  EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
  result.status = object->audit(&info);
  object->close();
  result.found = info.numErrors();
  result.fixed = info.numFixes();
  return result;
}

void DraftingTest::SetUp() {
  ModuleTest::SetUp();
  loadModule();
  db->setInsunits(AcDb::kUnitsMeters);
  vlt::host::setDialogEcho(false);
  vlt::host::resetDialogs();
  makeSymbolBlocks(*db);
  style = makeDimStyle(*db, L"LM");
}

AcDbObjectId DraftingTest::addChain(VLT_CHoehenKotenKette* chain, AcDbDatabase* into) {
  if (chain == nullptr) chain = new VLT_CHoehenKotenKette();
  return vlt::host::testing::addEntity(into != nullptr ? *into : *db, chain);
}

AcDbObjectId DraftingTest::addMark(AcDbObjectId chain, const AcGePoint3d& symbolPoint, const AcGePoint3d& refPoint,
                                   AcDbDatabase* into, const std::function<void(VLT_CHoehenKote&)>& setUp) {
  AcDbDatabase& target = into != nullptr ? *into : *db;
  auto* mark = new VLT_CHoehenKote();
  mark->setKotenKette(chain);
  mark->normal(AcGeVector3d::kZAxis);
  mark->symbolBasePoint(symbolPoint);
  mark->refPoint(refPoint);
  AcDbObjectId styleId;
  AcDbDimStyleTable* styles = nullptr;
  // Ids belong to one drawing, so the style is looked up in the target instead of taken from the
  // member. Where the target has no "LM", the id stays null.
  if (target.getDimStyleTable(styles) == Acad::eOk) {
    styles->getAt(L"LM", styleId);
    styles->close();
  }
  mark->dimStyle(styleId);
  // Runs after the defaults, so it can override them, and before the mark enters the drawing.
  if (setUp) setUp(*mark);
  const AcDbObjectId id = vlt::host::testing::addEntity(target, mark);
  // Sets the kind to itself, so that the setter runs with the mark already in a drawing.
  with<VLT_CHoehenKote>(id, AcDb::kForWrite, [](VLT_CHoehenKote& m) { m.kind(m.kind()); });
  if (!chain.isNull()) {
    with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
      AcDbObject* opened = nullptr;
      // A failed assertion leaves only the lambda: the mark is then not in the chain, yet addMark
      // still returns its id.
      ASSERT_EQ(acdbOpenAcDbObject(opened, id, AcDb::kForRead), Acad::eOk);
      c.add(*VLT_CHoehenKote::cast(opened));
      opened->close();
    });
  }
  return id;
}

void DraftingTest::drawOnce(AcDbObjectId id) {
  vlt::display::Display display(db);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  display.draw(entity, id);
  entity->close();
}

}  // namespace vlt::drafting::test
