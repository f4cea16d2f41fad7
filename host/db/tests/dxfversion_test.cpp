// DXF versions: what each version the writer knows gets of a drawing, and
// that it reads back.
#include "core/textcodec.h"
#include "db/dbents.h"
#include "db/dbmesh.h"
#include "db/dbpl.h"
#include "db/dbtext.h"
#include "db/drawingfile.h"
#include "db/dxfversion.h"
#include "db/memorydxffiler.h"
#include "dbfixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vlt::db::test {
namespace {

using vlt::host::DxfItem;

// The records of a DXF text: each 0 group with the groups up to the next.
struct Record {
  std::wstring type;
  std::vector<DxfItem> items;
  bool has(int code) const {
    for (const DxfItem& i : items)
      if (i.code == code) return true;
    return false;
  }
  // Null when the record has no such group. The pointer leads into items, so it holds only as long
  // as the record stays where it is.
  const DxfItem* first(int code) const {
    for (const DxfItem& i : items)
      if (i.code == code) return &i;
    return nullptr;
  }
};

std::vector<Record> records(const std::string& text) {
  std::vector<DxfItem> items;
  std::wstring message;
  // A fatal ASSERT needs a function returning void, so a parse failure is only noted here and the
  // records found so far are still returned.
  EXPECT_EQ(vlt::host::parseDxfText(text, items, message), Acad::eOk) << vlt::host::wideToUtf8(message);
  std::vector<Record> out;
  for (DxfItem& item : items) {
    // The 0 group becomes the record's type and is not kept in items, so a SECTION's items begin
    // with its name. Groups before the first 0 group are dropped.
    if (item.code == 0) out.push_back({item.text, {}});
    else if (!out.empty()) out.back().items.push_back(std::move(item));
  }
  return out;
}

// The result points into the vector passed in, so that vector must be a named variable that
// outlives it, not a temporary.
std::vector<const Record*> ofType(const std::vector<Record>& all, const wchar_t* type) {
  std::vector<const Record*> found;
  for (const Record& r : all)
    if (r.type == type) found.push_back(&r);
  return found;
}

// The handle seed of the header, and whether every handle is below it and used once.
void expectHandlesBelowTheSeed(const std::vector<Record>& all) {
  std::uint64_t seed = 0;
  // The header's variables have no 0 groups between them, so they all sit in the first record's
  // items, each name (group 9) followed by its value. The bound i + 1 keeps that value within the
  // items. The caller makes sure that there is a first record.
  for (std::size_t i = 0; i + 1 < all.front().items.size(); ++i)
    if (all.front().items[i].code == 9 && all.front().items[i].text == L"$HANDSEED")
      seed = std::wcstoull(all.front().items[i + 1].text.c_str(), nullptr, 16);
  ASSERT_NE(seed, 0u);
  std::set<std::uint64_t> seen;
  for (const Record& r : all) {
    // DIMSTYLE records carry their handle in group 105, others in group 5.
    const DxfItem* h = r.type == L"DIMSTYLE" ? r.first(105) : r.first(5);
    // The SECTION record of the header holds the seed itself in a 5 group. Counted as a handle, it
    // would fail the test of being below the seed.
    if (h == nullptr || r.type == L"SECTION") continue;
    const std::uint64_t handle = std::wcstoull(h->text.c_str(), nullptr, 16);
    EXPECT_LT(handle, seed) << vlt::host::wideToUtf8(r.type);
    EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " twice";
  }
}

// The drawing holds one thing of each kind that some version can't write as it stands: a true
// color with transparency, a lightweight polyline, a mesh and a text with a letter outside the
// code page.
class DxfVersionTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    lineId = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    AcDbEntity* line = nullptr;
    // append has already closed the line, so it is opened again by its id. The color and the
    // transparency set here are what groups 420 and 440 carry.
    EXPECT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
    AcCmColor rgb;
    rgb.setRGB(10, 20, 30);
    EXPECT_EQ(line->setColor(rgb), Acad::eOk);
    EXPECT_EQ(line->setTransparency(AcCmTransparency(Adesk::UInt8(128))), Acad::eOk);
    line->close();
    auto* pl = new AcDbPolyline();
    // Bulge 0.5, start width 0.1 and end width 0.2 differ from one another, so a mix-up of groups
    // 42, 40 and 41 would show.
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
    pl->addVertexAt(1, AcGePoint2d(3, 0));
    pl->addVertexAt(2, AcGePoint2d(3, 2));
    append(pl);
    auto* mesh = new AcDbSubDMesh();
    // One division along each axis and no smoothing give the box six faces, hence the six 3DFACE
    // records expected where MESH is lacking.
    mesh->setBox(2, 2, 2, 1, 1, 1, 0);
    append(mesh);
    auto* text = new AcDbText(AcGePoint3d(0, 5, 0), L"W\u00e4nde \u03b1", AcDbObjectId::kNull, 1.0);
    append(text);
  }
  // Hands the entity to the database and closes it, so callers must not use their pointer
  // afterwards but open the entity by the id returned.
  AcDbObjectId append(AcDbEntity* e) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, e), Acad::eOk);
    space->close();
    e->close();
    return id;
  }
  std::string written(AcDb::AcDbDwgVersion version) {
    std::string text;
    EXPECT_TRUE(vlt::host::writeDxf(*db, text, version).ok());
    return text;
  }
  // An id of the fixture's own database; in a database read back, the line is found through this
  // id's handle.
  AcDbObjectId lineId;
};

TEST(DxfVersions, NamesAndTheVersionWrittenForADrawingVersion) {
  struct Case {
    AcDb::AcDbDwgVersion asked;
    const wchar_t* written;
  };
  const Case cases[] = {
      {AcDb::kDHL_1009, L"R12"},      {AcDb::kDHL_1012, L"R12"},     {AcDb::kDHL_1014, L"R2000"},
      {AcDb::kDHL_1015, L"R2000"},    {AcDb::kDHL_1800a, L"R2000"},  {AcDb::kDHL_1800, L"R2004"},
      {AcDb::kDHL_1021, L"R2007"},    {AcDb::kDHL_1024, L"R2010"},   {AcDb::kDHL_2700a, L"R2010"},
      {AcDb::kDHL_1027, L"R2013"},    {AcDb::kDHL_1032, L"R2018"},   {AcDb::kDHL_Unknown, L"R2018"},
  };
  // Versions without a form of their own take a neighbour's: 1012 goes down to R12, 1014 up to
  // R2000, the interim 1800a and 2700a down to R2000 and R2010, and an unknown one gets R2018.
  for (const Case& c : cases) EXPECT_STREQ(vlt::host::dxfVersionFor(c.asked).name, c.written) << int(c.asked);
  // A version is found by its name in either case or by its $ACADVER code. R14 finds nothing
  // although kDHL_1014 is written as R2000, and R201 shows that the beginning of a name is not
  // enough.
  EXPECT_EQ(vlt::host::findDxfVersion(L"r2010")->version, AcDb::kDHL_1024);
  EXPECT_STREQ(vlt::host::findDxfVersion(L"AC1018")->name, L"R2004");
  EXPECT_FALSE(vlt::host::findDxfVersion(L"R14"));
  EXPECT_FALSE(vlt::host::findDxfVersion(L"R201"));
}

TEST_F(DxfVersionTest, EachVersionNamesItselfAndKeepsEveryHandleBelowTheSeed) {
  for (const vlt::host::DxfVersion& v : vlt::host::dxfVersions()) {
    SCOPED_TRACE(vlt::host::wideToUtf8(v.name));
    const std::vector<Record> all = records(written(v.version));
    ASSERT_FALSE(all.empty());
    const auto& header = all.front().items;
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(header[0].text, L"HEADER");
    EXPECT_EQ(header[1].text, L"$ACADVER");
    EXPECT_EQ(header[2].text, v.acadver);
    expectHandlesBelowTheSeed(all);
  }
}

TEST_F(DxfVersionTest, TextsBeforeR2007AreInTheCodePageWithEscapesForWhatItLacks) {
  const std::string r2004 = written(AcDb::kDHL_1800);
  // The raw bytes are searched because parsing would decode both forms to the same text. The first
  // letter is the single byte E4 in the code page and C3 A4 in UTF-8; the Greek one has no place
  // in the code page and so becomes an escape.
  EXPECT_NE(r2004.find("W\xE4nde \\U+03B1"), std::string::npos);
  const std::string r2007 = written(AcDb::kDHL_1021);
  EXPECT_NE(r2007.find("W\xC3\xA4nde \xCE\xB1"), std::string::npos);
}

TEST_F(DxfVersionTest, GroupsAndEntityKindsAVersionLacksAreLeftOutOrStandAsSimplerEntities) {
  struct Case {
    AcDb::AcDbDwgVersion version;
    bool trueColor;    // 420 and 440 of the line
    bool mesh;         // MESH, else its faces as 3DFACEs
    bool lwpolyline;   // LWPOLYLINE, else a POLYLINE with VERTEX records
    bool scales;       // SCALE objects in the named-object dictionary
  };
  const Case cases[] = {
      {AcDb::kDHL_1009, false, false, false, false}, {AcDb::kDHL_1015, false, false, true, false},
      {AcDb::kDHL_1800, true, false, true, false},   {AcDb::kDHL_1021, true, false, true, true},
      {AcDb::kDHL_1024, true, true, true, true},     {AcDb::kDHL_1032, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vlt::host::wideToUtf8(vlt::host::dxfVersionFor(c.version).name));
    const std::vector<Record> all = records(written(c.version));
    const auto lines = ofType(all, L"LINE");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->has(420), c.trueColor);
    EXPECT_EQ(lines[0]->has(440), c.trueColor);
    EXPECT_EQ(ofType(all, L"MESH").size(), c.mesh ? 1u : 0u);
    // A mesh must appear in exactly one form: for R2007 no MESH and six 3DFACEs, for R2010 one
    // MESH and no 3DFACE.
    EXPECT_EQ(ofType(all, L"3DFACE").size(), c.mesh ? 0u : 6u);
    EXPECT_EQ(ofType(all, L"LWPOLYLINE").size(), c.lwpolyline ? 1u : 0u);
    if (!c.lwpolyline) {
      const auto polylines = ofType(all, L"POLYLINE");
      ASSERT_EQ(polylines.size(), 1u);
      const auto vertices = ofType(all, L"VERTEX");
      ASSERT_EQ(vertices.size(), 3u);
      EXPECT_DOUBLE_EQ(vertices[0]->first(42)->real[0], 0.5);
      EXPECT_DOUBLE_EQ(vertices[0]->first(40)->real[0], 0.1);
      EXPECT_DOUBLE_EQ(vertices[0]->first(41)->real[0], 0.2);
      // The third vertex was added at (3, 2), so its y of 2 shows that the vertices keep their
      // order.
      EXPECT_DOUBLE_EQ(vertices[2]->first(10)->real[1], 2.0);
      EXPECT_EQ(ofType(all, L"SEQEND").size(), 1u);
    }
    EXPECT_EQ(ofType(all, L"SCALE").empty(), !c.scales);
    bool scaleList = false;
    // A dictionary's entry names are plain groups of its record, so the list is looked for among
    // the texts of every dictionary.
    for (const Record* d : ofType(all, L"DICTIONARY"))
      for (const DxfItem& i : d->items) scaleList = scaleList || i.text == L"ACAD_SCALELIST";
    EXPECT_EQ(scaleList, c.scales);
  }
}

TEST_F(DxfVersionTest, R12HasNoSubclassesOwnersClassesObjectsOrBlockRecords) {
  const std::vector<Record> all = records(written(AcDb::kDHL_1009));
  std::set<std::wstring> sections, tables, blocks;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Record& r = all[i];
    // Group 100 is the subclass marker, 330 the owner and 370 the lineweight.
    EXPECT_FALSE(r.has(100)) << vlt::host::wideToUtf8(r.type);
    EXPECT_FALSE(r.has(330)) << vlt::host::wideToUtf8(r.type);
    EXPECT_FALSE(r.has(370)) << vlt::host::wideToUtf8(r.type);
    if (r.type == L"SECTION") sections.insert(r.first(2)->text);
    if (r.type == L"TABLE") tables.insert(r.first(2)->text);
    if (r.type == L"BLOCK") blocks.insert(r.first(2)->text);
  }
  // Comparing the whole set also rules out the CLASSES and OBJECTS sections.
  EXPECT_EQ(sections, (std::set<std::wstring>{L"HEADER", L"TABLES", L"BLOCKS", L"ENTITIES"}));
  EXPECT_EQ(tables.count(L"BLOCK_RECORD"), 0u);
  EXPECT_EQ(tables.count(L"LAYER"), 1u);
  // R12 gets the layout blocks under names starting with $ instead of *.
  EXPECT_EQ(blocks.count(L"$MODEL_SPACE"), 1u);
  EXPECT_EQ(blocks.count(L"$PAPER_SPACE"), 1u);
}

TEST_F(DxfVersionTest, EveryVersionFromR2000ReadsBack) {
  for (const vlt::host::DxfVersion& v : vlt::host::dxfVersions()) {
    if (v.version == AcDb::kDHL_1009) continue;
    SCOPED_TRACE(vlt::host::wideToUtf8(v.name));
    auto back = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*back, written(v.version)).ok());
    AcDbObjectId id;
    ASSERT_EQ(back->getAcDbObjectId(id, false, lineId.handle()), Acad::eOk);
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    // Group 420 is written from R2004 on, so the line comes back with its RGB color only from
    // there; R2000 leaves it without one.
    EXPECT_EQ(line->color().isByColor(), v.version >= AcDb::kDHL_1800);
    line->close();
  }
}

}  // namespace
}  // namespace vlt::db::test
