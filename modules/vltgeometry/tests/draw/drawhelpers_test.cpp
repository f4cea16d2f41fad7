// The drawing and database helpers: saved traits, model transforms held
// for a scope, linetypes by any of their names, the older colour numbers
// and materials by name.
#include "db/dbdict.h"
#include "db/dbxrecord.h"
#include "display/display.h"
#include "geometry_fixture.h"
#include "vltbase/gidraw.h"
#include "vltgeometry/drawhelpers.h"

#include <functional>
#include <vector>

namespace vlt::geom::test {
namespace {

// The helpers are called on real traits, a display's geometry and drawings made for the test, and
// their effects are read back from those same objects. The scope helpers are checked by looking at
// the state inside and after a block, the lookups by comparing the ids they give with those from
// adding the records. Lookups without a drawing of their own go to the working drawing, which is
// where addLinetype puts its records by default. The tests also keep to the rule that whatever is
// opened is closed again, since an object left open would change how the next lookup answers.
class DrawHelpers : public GeometryTest {
 protected:
  // A linetype record of that name in the fixture's drawing.
  AcDbObjectId addLinetype(const wchar_t* name, AcDbDatabase* into = nullptr) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ((into != nullptr ? into : db.get())->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    // The table takes over the record when the add succeeds; from then on it is closed like any
    // open object and not deleted.
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // The named-object dictionary can be opened for write: nobody holds it.
  bool nodIsClosed() {
    AcDbDictionary* nod = nullptr;
    // Opening for write fails while anybody else has the dictionary open, even for read, which
    // makes this a test for a forgotten close.
    if (db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return false;
    nod->close();
    return true;
  }
};

TEST_F(DrawHelpers, SavedTraitsComeBackButTheMarkerStays) {
  VLT_CGiSubEntityTraits traits;
  traits.setColor(3);
  traits.setLineTypeScale(2.0);
  traits.setLineWeight(AcDb::kLnWt050);
  traits.setFillType(kAcGiFillAlways);
  const AcDbObjectId layer = db->layerZero();
  {
    // The values are taken when the object is made, so what was set before it comes back and what
    // is set after it is dropped.
    vlt::SaveEntityTraits saved(traits);
    traits.setColor(1);
    traits.setTrueColor(AcCmEntityColor(9, 9, 9));
    traits.setLayer(AcDbObjectId());
    // The layer's id serves only as some id that is not null, so that the null id found after the
    // block shows the linetype was put back.
    traits.setLineType(layer);
    traits.setLineWeight(AcDb::kLnWt100);
    traits.setLineTypeScale(7.0);
    traits.setFillType(kAcGiFillNever);
    traits.setThickness(4.0);
    traits.setSelectionMarker(12);
  }
  EXPECT_EQ(traits.color(), 3);
  EXPECT_TRUE(traits.lineTypeId().isNull());
  EXPECT_EQ(traits.lineWeight(), AcDb::kLnWt050);
  EXPECT_DOUBLE_EQ(traits.lineTypeScale(), 2.0);
  EXPECT_EQ(traits.fillType(), kAcGiFillAlways);
  // The thickness was not set before the block, so the value that returns is the one the traits
  // started with.
  EXPECT_DOUBLE_EQ(traits.thickness(), 1.0);
  EXPECT_EQ(traits.selectionMarker(), 12);
}

TEST_F(DrawHelpers, NestedModelTransformsComeOffInTurn) {
  vlt::display::Display display(db.get());
  AcGiGeometry& geometry = *display.worldDraw().rawGeometry();
  {
    vlt::PushModelTransform outer(geometry, AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)));
    {
      vlt::PushModelTransform inner(geometry, AcGeMatrix3d::scaling(2.0));
      AcGeMatrix3d m;
      geometry.getModelToWorldTransform(m);
      AcGePoint3d p(1, 1, 0);
      // The inner transform applies first: (1,1,0) is scaled to (2,2,0) and then moved to (3,2,0).
      // The other order would give (4,2,0).
      EXPECT_TRUE(near(p.transformBy(m), {3, 2, 0}));
    }
    AcGeMatrix3d m;
    geometry.getModelToWorldTransform(m);
    // Leaving the inner block takes off the scaling alone; the translation stays until the outer
    // block ends.
    EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))));
  }
  AcGeMatrix3d m;
  geometry.getModelToWorldTransform(m);
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST_F(DrawHelpers, LinetypesByNameAndByTheirOtherNames) {
  const AcDbObjectId dashed = addLinetype(L"DASHED");
  // Starts out filled, so that a failed lookup which cleared or replaced the id would be seen.
  AcDbObjectId id = dashed;
  EXPECT_NE(vltg_getLinetypeIdFromString(L"NOSUCHTYPE", id), Acad::eOk);
  EXPECT_EQ(id, dashed) << "left as it was";
  EXPECT_EQ(vltg_getLinetypeIdFromString(L"DASHED", id), Acad::eOk);
  EXPECT_EQ(id, dashed);

  AcDbObjectId found;
  EXPECT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found), Acad::eOk);
  EXPECT_EQ(found, dashed);
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuous;
  ASSERT_EQ(table->getAt(L"CONTINUOUS", continuous), Acad::eOk);
  table->close();
  // An unknown name still answers eOk and gives CONTINUOUS, so a caller cannot tell from the
  // status that the name was not found.
  EXPECT_EQ(vltg_getAnyLinetypeIdFromString(L"UNHEARD_OF", found), Acad::eOk);
  EXPECT_EQ(found, continuous);
}

// An object drawn in a drawing that is not the working one takes the
// linetype of its own drawing.
TEST_F(DrawHelpers, LinetypesComeFromTheDrawingAsked) {
  const AcDbObjectId working = addLinetype(L"DASHED");
  AcDbDatabase other(true, true);
  // Both drawings have a linetype of this name, so only the id tells which of them was searched.
  const AcDbObjectId own = addLinetype(L"DASHED", &other);
  AcDbObjectId found;
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found, &other), Acad::eOk);
  EXPECT_EQ(found, own);
  EXPECT_EQ(found.database(), &other);
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found, nullptr), Acad::eOk);
  EXPECT_EQ(found, working) << "no drawing given: the working one";
}

// A linetype found once is taken again from what the lookup kept while the
// drawing's linetype table stands; each way the table can change since is
// seen by the next lookup, which answers as the table now says.
TEST_F(DrawHelpers, AKeptLinetypeFollowsEveryChangeOfTheTable) {
  const AcDbObjectId dashed = addLinetype(L"DASHED");
  AcDbObjectId continuous;
  ASSERT_EQ(vltg_getLinetypeIdFromString(L"CONTINUOUS", continuous), Acad::eOk);
  AcDbDatabase other(true, true);
  const AcDbObjectId otherDashed = addLinetype(L"DASHED", &other);
  AcDbObjectId own;  // the product's own name, added in a row below
  // Opens the record by its id and leaves the table alone, so the lookup has to notice a change
  // that did not go through the table.
  const auto rename = [&](AcDbObjectId id, const wchar_t* name) {
    AcDbLinetypeTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
    record->setName(name);
    record->close();
  };
  // The expected id is a function and not a value, because own is filled only when the row that
  // adds the record runs.
  struct Row {
    const char* change;
    std::function<void()> apply;
    AcDbDatabase* asked;  // nullptr: the working drawing
    std::function<AcDbObjectId()> expected;
  };
  // Set by the last row alone; a value other than null tells the loop that the table is open for
  // write.
  AcDbLinetypeTable* openTable = nullptr;
  // The order matters, as each row starts from what the rows before it left. With the dashed
  // record renamed the lookup falls back to CONTINUOUS, and once a record is itself called
  // STRICHLINIE it wins over DASHED.
  const std::vector<Row> rows = {
      {"nothing", [] {}, nullptr, [&] { return dashed; }},
      {"nothing, asked again", [] {}, nullptr, [&] { return dashed; }},
      {"the found record renamed", [&] { rename(dashed, L"GONE"); }, nullptr, [&] { return continuous; }},
      {"renamed back", [&] { rename(dashed, L"DASHED"); }, nullptr, [&] { return dashed; }},
      {"a record of the asked name added", [&] { own = addLinetype(L"STRICHLINIE"); }, nullptr,
       [&] { return own; }},
      {"a rename in an undo step, undone",
       [&] {
         db->beginUndoStep();
         rename(own, L"OTHER");
         db->endUndoStep();
         AcDbObjectId found;
         // With own renamed, the name leads to DASHED again. This lookup inside the row makes sure
         // that the later one has an outdated answer to get past.
         EXPECT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found), Acad::eOk);
         EXPECT_EQ(found, dashed) << "before the undo";
         EXPECT_EQ(db->undo(), Acad::eOk);
       },
       nullptr, [&] { return own; }},
      {"another drawing", [] {}, &other, [&] { return otherDashed; }},
      {"the first drawing again", [] {}, nullptr, [&] { return own; }},
      {"the table open for write",
       [&] { ASSERT_EQ(db->getLinetypeTable(openTable, AcDb::kForWrite), Acad::eOk); }, nullptr,
       [&] { return own; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    // The change comes before the lookup, and the expected id is asked for only after both.
    row.apply();
    AcDbObjectId found;
    const Acad::ErrorStatus status = vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found, row.asked);
    if (openTable != nullptr) {
      // The table cannot be read while it is open for write, and nothing kept
      // stands in for it.
      EXPECT_EQ(status, Acad::eWasOpenForWrite);
      // Closed here, as the row left it open on purpose and nothing else would release it.
      openTable->close();
      openTable = nullptr;
      continue;
    }
    ASSERT_EQ(status, Acad::eOk);
    EXPECT_EQ(found, row.expected());
  }
}

TEST_F(DrawHelpers, OlderColourNumbers) {
  struct Case {
    int glib;
    int aci;
    // How many assertions the call raises: none inside 0 to 15, one for 16 and for -1, which both
    // give colour 0.
    std::size_t reports;
  } cases[] = {{0, 0, 0}, {1, 7, 0}, {4, 5, 0}, {7, 4, 0}, {12, 1, 0}, {16, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    // Cleared for each case, so the count belongs to this call and not to the ones before.
    asserts.clear();
    EXPECT_EQ(vlt_MapColorGlibAcad(c.glib), c.aci) << c.glib;
    EXPECT_EQ(asserts.count("0 <= glib_color && glib_color <= 15"), c.reports) << c.glib;
  }
}

TEST_F(DrawHelpers, MaterialsByName) {
  EXPECT_TRUE(vlt::getMaterialId(L"Steel", db.get()).isNull()) << "no material dictionary";
  // Asked after each kind of answer, because a lookup that returns early must still close the
  // dictionary.
  EXPECT_TRUE(nodIsClosed());
  AcDbObjectId steel;
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* materials = new AcDbDictionary();
    AcDbObjectId materialsId;
    ASSERT_EQ(nod->setAt(L"ACAD_MATERIAL", materials, materialsId), Acad::eOk);
    // A plain xrecord will do, since the lookup is compared by the id of the entry.
    auto* material = new AcDbXrecord();
    ASSERT_EQ(materials->setAt(L"Steel", material, steel), Acad::eOk);
    // All three are closed before the lookup, which could not open them while they are held for
    // write.
    material->close();
    materials->close();
    nod->close();
  }
  EXPECT_EQ(vlt::getMaterialId(L"Steel", db.get()), steel);
  EXPECT_TRUE(vlt::getMaterialId(L"Timber", db.get()).isNull());
  EXPECT_TRUE(nodIsClosed());
  // A missing name or drawing gives a null id and one assertion, told apart by its expression:
  // "name" here, "db" below.
  EXPECT_TRUE(vlt::getMaterialId(nullptr, db.get()).isNull());
  EXPECT_EQ(asserts.count("name"), 1u);
  EXPECT_TRUE(vlt::getMaterialId(L"Steel", nullptr).isNull());
  EXPECT_EQ(asserts.count("db"), 1u);
  EXPECT_TRUE(nodIsClosed());
}

}  // namespace
}  // namespace vlt::geom::test
