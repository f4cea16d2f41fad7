// DXF as other programs write it: owners by position, R12 files without
// handles or block records, records without subclass markers, names in
// handle groups, comments, code pages, binary DXF, and the table records an
// entity names but the file lacks.
#include "core/textcodec.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbreadfindings.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "files/dxf_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Groups = std::vector<std::pair<int, std::string>>;

// The ASCII DXF of groups.
std::string ascii(const Groups& groups) {
  std::string out;
  char code[16];
  for (const auto& [c, value] : groups) {
    std::snprintf(code, sizeof code, "%3d\n", c);
    out += code + value + "\n";
  }
  return out;
}

Groups operator+(Groups a, const Groups& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Groups section(const char* name, const Groups& body) {
  return Groups{{0, "SECTION"}, {2, name}} + body + Groups{{0, "ENDSEC"}};
}

Groups point(int code, double x, double y, double z = 0.0) {
  return {{code, std::to_string(x)}, {code + 10, std::to_string(y)}, {code + 20, std::to_string(z)}};
}

std::unique_ptr<AcDbDatabase> read(const std::string& text) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  const auto result = vlt::host::readDxf(*db, text);
  EXPECT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
  return db;
}

template <class T>
struct Opened {
  T* object = nullptr;
  Opened(AcDbObjectId id) { EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk); }
  ~Opened() {
    if (object != nullptr) object->close();
  }
  T* operator->() const { return object; }
};

AcDbObjectId byHandle(AcDbDatabase& db, const char* handle) {
  AcDbObjectId id;
  db.getAcDbObjectId(id, false, AcDbHandle(std::strtoull(handle, nullptr, 16)));
  return id;
}

// The entities of a block of classes derived from `cls`.
std::vector<AcDbObjectId> entitiesOf(AcDbObjectId block, const AcRxClass* cls) {
  std::vector<AcDbObjectId> out;
  Opened<AcDbBlockTableRecord> btr(block);
  for (AcDbObjectId id : btr->entityIds())
    if (id.objectClass() != nullptr && id.objectClass()->isDerivedFrom(cls)) out.push_back(id);
  return out;
}

AcDbObjectId recordNamed(AcDbObjectId table, const wchar_t* name) {
  Opened<AcDbSymbolTable> t(table);
  AcDbObjectId id;
  t->getAt(name, id);
  return id;
}

const Groups kBlockRecords = section(
    "TABLES", {{0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"}, {100, "AcDbSymbolTable"}, {70, "3"},
               {0, "BLOCK_RECORD"}, {5, "1F"}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
               {100, "AcDbBlockTableRecord"}, {2, "*Model_Space"},
               {0, "BLOCK_RECORD"}, {5, "1B"}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
               {100, "AcDbBlockTableRecord"}, {2, "*Paper_Space"},
               {0, "BLOCK_RECORD"}, {5, "20"}, {330, "1"}, {100, "AcDbSymbolTableRecord"},
               {100, "AcDbBlockTableRecord"}, {2, "COLUMN"},
               {0, "ENDTAB"}});

Groups entity(const char* kind, const char* handle, const Groups& own) {
  return Groups{{0, kind}, {5, handle}, {100, "AcDbEntity"}, {8, "0"}} + own;
}

// Vertices and SEQEND whose 330 names the block record (as ezdxf writes
// them) or nothing, attributes without one, entities of a block and of
// paper space without one.
TEST(DxfPeers, OwnersComeFromWhereARecordStands) {
  const std::string text = ascii(
      kBlockRecords +
      section("BLOCKS", Groups{{0, "BLOCK"}, {5, "21"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"},
                               {2, "COLUMN"}, {70, "2"}} +
                            point(10, 1, 2) + entity("LINE", "22", {{100, "AcDbLine"}}) + point(10, 0, 0) +
                            point(11, 1, 1) + Groups{{0, "ENDBLK"}, {5, "23"}, {100, "AcDbEntity"}, {8, "0"}}) +
      section("ENTITIES",
              entity("POLYLINE", "30", {{100, "AcDb2dPolyline"}, {66, "1"}, {70, "0"}}) +
                  Groups{{0, "VERTEX"}, {5, "31"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbVertex"},
                         {100, "AcDb2dVertex"}} +
                  point(10, 0, 0) + entity("VERTEX", "32", {{100, "AcDbVertex"}, {100, "AcDb2dVertex"}}) +
                  point(10, 5, 0) + Groups{{0, "SEQEND"}, {5, "33"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}} +
                  entity("INSERT", "40", {{100, "AcDbBlockReference"}, {66, "1"}, {2, "COLUMN"}}) + point(10, 3, 3) +
                  entity("ATTRIB", "41", {{100, "AcDbText"}, {40, "1"}, {1, "C1"}, {100, "AcDbAttribute"}, {2, "MARK"}}) +
                  point(10, 3, 3) + Groups{{0, "SEQEND"}, {5, "42"}, {100, "AcDbEntity"}, {8, "0"}} +
                  entity("LINE", "50", {{67, "1"}, {100, "AcDbLine"}}) + point(10, 0, 0) + point(11, 9, 9)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  const AcDbObjectId polyline = byHandle(*db, "30");
  ASSERT_FALSE(polyline.isNull());
  {
    Opened<AcDb2dPolyline> pl(polyline);
    EXPECT_EQ(pl->entitySequence().size(), 2u);
  }
  for (const char* vertex : {"31", "32"}) {
    Opened<AcDbEntity> v(byHandle(*db, vertex));
    EXPECT_EQ(v->ownerId(), polyline) << vertex;
  }
  {
    Opened<AcDbBlockReference> ref(byHandle(*db, "40"));
    ASSERT_EQ(ref->attributeIds().size(), 1u);
    EXPECT_EQ(ref->attributeIds()[0], byHandle(*db, "41"));
  }
  Opened<AcDbEntity> paper(byHandle(*db, "50"));
  EXPECT_EQ(paper->ownerId(), db->paperSpaceId());
  Opened<AcDbEntity> inBlock(byHandle(*db, "22"));
  EXPECT_EQ(inBlock->ownerId(), byHandle(*db, "20"));
  Opened<AcDbBlockTableRecord> column(byHandle(*db, "20"));
  EXPECT_TRUE(column->origin().isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_EQ(entitiesOf(db->modelSpaceId(), AcDbEntity::desc()).size(), 2u);  // the polyline and the reference
}

// An R12 file: no handles, no block records, no subclass markers, a layer
// table of its own, entities on a layer and a linetype the file does not
// define, a block of R12's model-space name.
TEST(DxfPeers, R12FilesReadWithTheirTablesBlocksAndMissingRecordsMade) {
  const std::string text = ascii(
      section("HEADER", {{9, "$ACADVER"}, {1, "AC1009"}}) +
      section("TABLES", {{0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"}, {2, "Walls"}, {70, "0"}, {62, "1"},
                         {6, "CONTINUOUS"}, {0, "ENDTAB"}}) +
      section("BLOCKS", Groups{{0, "BLOCK"}, {8, "0"}, {2, "$MODEL_SPACE"}, {70, "0"}} + point(10, 0, 0) +
                            Groups{{0, "ENDBLK"}, {8, "0"}, {0, "BLOCK"}, {8, "0"}, {2, "FRAME"}, {70, "0"}} +
                            point(10, 0, 0) + Groups{{0, "INSERT"}, {8, "0"}, {2, "DOOR"}} + point(10, 0, 0) +
                            Groups{{0, "ENDBLK"}, {8, "0"}, {0, "BLOCK"}, {8, "0"}, {2, "DOOR"}, {70, "0"}} +
                            point(10, 5, 5) + Groups{{0, "CIRCLE"}, {8, "Walls"}} + point(10, 1, 1) +
                            Groups{{40, "2"}, {0, "ENDBLK"}, {8, "0"}}) +
      section("ENTITIES", Groups{{0, "LINE"}, {8, "Walls"}, {62, "3"}} + point(10, 0, 0) + point(11, 4, 0) +
                              Groups{{0, "TEXT"}, {8, "Notes"}, {6, "DASHDOT"}, {7, "Narrow"}} + point(10, 1, 1) +
                              Groups{{40, "0.5"}, {1, "W1"}, {0, "INSERT"}, {8, "0"}, {2, "DOOR"}} + point(10, 2, 2)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  const auto lines = entitiesOf(db->modelSpaceId(), AcDbLine::desc());
  ASSERT_EQ(lines.size(), 1u);
  {
    Opened<AcDbLine> line(lines[0]);
    EXPECT_EQ(line->layerId(), recordNamed(db->layerTableId(), L"Walls"));
    EXPECT_EQ(line->colorIndex(), 3);
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
  }
  const AcDbObjectId door = recordNamed(db->blockTableId(), L"DOOR");
  ASSERT_FALSE(door.isNull());
  EXPECT_EQ(entitiesOf(door, AcDbCircle::desc()).size(), 1u);
  {
    Opened<AcDbBlockTableRecord> block(door);
    EXPECT_TRUE(block->origin().isEqualTo(AcGePoint3d(5, 5, 0)));
  }
  // A reference finds a block the file defines after it.
  const auto framed = entitiesOf(recordNamed(db->blockTableId(), L"FRAME"), AcDbBlockReference::desc());
  ASSERT_EQ(framed.size(), 1u);
  {
    Opened<AcDbBlockReference> ref(framed[0]);
    EXPECT_EQ(ref->blockTableRecord(), door);
  }
  // The layer, linetype and text style the text names are made, noted once each.
  const AcDbObjectId notes = recordNamed(db->layerTableId(), L"Notes");
  const AcDbObjectId dashdot = recordNamed(db->linetypeTableId(), L"DASHDOT");
  const AcDbObjectId narrow = recordNamed(db->textStyleTableId(), L"Narrow");
  for (AcDbObjectId made : {notes, dashdot, narrow}) {
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(vlt::db::readFindingsOf(*db, made).size(), 1u);
  }
  EXPECT_EQ(vlt::db::readFindings(*db).size(), 3u);
  const auto texts = entitiesOf(db->modelSpaceId(), AcDbText::desc());
  ASSERT_EQ(texts.size(), 1u);
  Opened<AcDbText> t(texts[0]);
  EXPECT_EQ(t->layerId(), notes);
  EXPECT_EQ(t->textStyle(), narrow);
  // The standard objects the file leaves out are there, and the drawing
  // writes and reads again.
  EXPECT_FALSE(db->namedObjectsDictionaryId().isNull());
  EXPECT_FALSE(recordNamed(db->textStyleTableId(), L"Standard").isNull());
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(*db, again).ok());
  auto back = read(again);
  EXPECT_EQ(entitiesOf(back->modelSpaceId(), AcDbEntity::desc()).size(), 3u);
}

// Handle groups holding names (R12-style writers): found in the table the
// group names, else dropped and noted; an empty group is no reference.
TEST(DxfPeers, NamesInHandleGroupsAreLookedUp) {
  const std::string text = ascii(
      kBlockRecords +
      section("TABLES", {{0, "TABLE"}, {2, "STYLE"}, {5, "3"}, {100, "AcDbSymbolTable"}, {70, "1"},
                         {0, "STYLE"}, {5, "11"}, {330, "3"}, {100, "AcDbSymbolTableRecord"},
                         {100, "AcDbTextStyleTableRecord"}, {2, "Standard"}, {70, "0"}, {40, "0"}, {41, "1"},
                         {0, "ENDTAB"}, {0, "TABLE"}, {2, "DIMSTYLE"}, {5, "A"}, {100, "AcDbSymbolTable"},
                         {70, "1"}, {0, "DIMSTYLE"}, {105, "27"}, {330, "A"}, {100, "AcDbSymbolTableRecord"},
                         {100, "AcDbDimStyleTableRecord"}, {2, "ISO-25"}, {70, "0"}, {340, "Standard"}, {341, ""},
                         {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {100, "AcDbSymbolTable"}, {70, "1"},
                         {0, "LAYER"}, {5, "10"}, {330, "2"}, {100, "AcDbSymbolTableRecord"},
                         {100, "AcDbLayerTableRecord"}, {2, "0"}, {70, "0"}, {62, "7"}, {390, "Normal"},
                         {0, "ENDTAB"}}) +
      section("ENTITIES", {}) + Groups{{0, "EOF"}});
  auto db = read(text);
  {
    Opened<AcDbDimStyleTableRecord> dim(byHandle(*db, "27"));
    EXPECT_EQ(dim->dimtxsty(), byHandle(*db, "11"));
  }
  EXPECT_TRUE(vlt::db::readFindingsOf(*db, byHandle(*db, "27")).empty());
  const auto notes = vlt::db::readFindingsOf(*db, byHandle(*db, "10"));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].text.find(L"\"Normal\""), std::wstring::npos);
  EXPECT_NE(notes[0].text.find(L"dropped"), std::wstring::npos);
}

std::wstring onlyText(AcDbDatabase& db) {
  const auto texts = entitiesOf(db.modelSpaceId(), AcDbText::desc());
  if (texts.size() != 1) return L"(" + std::to_wstring(texts.size()) + L" texts)";
  Opened<AcDbText> t(texts[0]);
  return t->textStringConst();
}

// Texts before R2007 in the drawing's code page, UTF-8 from R2007 on and in
// files that name no version; \U+XXXX in any; 999 comments anywhere.
TEST(DxfPeers, TextsDecodeByVersionAndCodePage) {
  const struct {
    const char* version;
    const char* page;
    const char* bytes;
    const wchar_t* text;
  } cases[] = {
      {"AC1015", "ANSI_1252", "W\xe4nde \\U+03B1", L"W\u00e4nde \u03b1"},
      {"AC1009", "ANSI_1251", "\xc4\xee\xec", L"\u0414\u043e\u043c"},
      {"AC1015", "DOS850", "\x84", L"\u00e4"},
      {"AC1018", "ANSI_932", "\xe4", L"\u00e4"},  // a page the host lacks reads as Windows-1252
      {"AC1021", "ANSI_1252", "W\xc3\xa4nde", L"W\u00e4nde"},
      {"AC1032", "ANSI_1252", "\\U+00E4 \\U+zz", L"\u00e4 \\U+zz"},
      {nullptr, nullptr, "W\xc3\xa4nde", L"W\u00e4nde"},
  };
  for (const auto& c : cases) {
    Groups header;
    if (c.version != nullptr) header = {{999, "written by hand"}, {9, "$ACADVER"}, {1, c.version},
                                        {9, "$DWGCODEPAGE"}, {3, c.page}};
    const std::string text =
        ascii(Groups{{999, "first line"}} + section("HEADER", header) +
              section("ENTITIES", Groups{{0, "TEXT"}, {999, "inside"}, {8, "0"}} + point(10, 0, 0) +
                                      Groups{{40, "1"}, {1, c.bytes}}) +
              Groups{{0, "EOF"}});
    auto db = read(text);
    EXPECT_EQ(onlyText(*db), c.text) << (c.version ? c.version : "no version");
  }
}

// Binary DXF: the sentinel, then groups of two-byte codes (one byte in R12
// files, 255 announcing a two-byte code), values by the kind of the code.
std::string binary(const Groups& groups, bool oneByteCodes) {
  std::string out("AutoCAD Binary DXF\r\n\x1a\0", 22);
  auto put = [&](const void* bytes, std::size_t n) { out.append(static_cast<const char*>(bytes), n); };
  for (const auto& [code, value] : groups) {
    if (oneByteCodes && code < 255) {
      out += static_cast<char>(code);
    } else {
      if (oneByteCodes) out += '\xff';
      const std::int16_t c = static_cast<std::int16_t>(code);
      put(&c, 2);
    }
    if ((code >= 10 && code < 60) || (code >= 110 && code < 150) || (code >= 210 && code < 240)) {
      const double d = std::stod(value);
      put(&d, 8);
    } else if ((code >= 60 && code < 80) || (code >= 270 && code < 290)) {
      const std::int16_t i = static_cast<std::int16_t>(std::stoi(value));
      put(&i, 2);
    } else if (code >= 90 && code < 100) {
      const std::int32_t i = std::stoi(value);
      put(&i, 4);
    } else if (code >= 310 && code < 320) {
      out += static_cast<char>(value.size() / 2);
      for (std::size_t i = 0; i < value.size(); i += 2) out += static_cast<char>(std::stoi(value.substr(i, 2), nullptr, 16));
    } else {
      out += value;
      out += '\0';
    }
  }
  return out;
}

TEST(DxfPeers, BinaryDxfReadsInBothCodeWidths) {
  const Groups groups = section("HEADER", {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}}) +
                        section("ENTITIES", Groups{{0, "TEXT"}, {8, "0"}, {62, "2"}, {90, "7"}} + point(10, 1.25, 2.5) +
                                                Groups{{40, "0.1"}, {1, "Gr\xf6\xdf" "e"}}) +
                        Groups{{0, "EOF"}};
  for (bool oneByte : {false, true}) {
    auto db = read(binary(groups, oneByte));
    EXPECT_EQ(onlyText(*db), L"Gr\u00f6\u00dfe") << oneByte;
    const auto texts = entitiesOf(db->modelSpaceId(), AcDbText::desc());
    ASSERT_EQ(texts.size(), 1u);
    Opened<AcDbText> t(texts[0]);
    EXPECT_TRUE(t->position().isEqualTo(AcGePoint3d(1.25, 2.5, 0)));
    EXPECT_DOUBLE_EQ(t->height(), 0.1);
    EXPECT_EQ(t->colorIndex(), 2);
  }
  // A binary file cut inside a group is refused with the byte where it ends.
  std::string cut = binary(groups, false);
  cut.resize(cut.size() - 12);
  AcDbDatabase db(false, true);
  const auto result = vlt::host::readDxf(db, cut);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find(L"binary DXF byte"), std::wstring::npos) << vlt::host::wideToUtf8(result.message);
}

// Peers put groups of the AcDbEntity part among a subclass's own groups
// (pstoedit: the colour after "100 AcDbLine"); a kind the host lacks, in a
// file without markers, stays a proxy entity that writes its groups back.
TEST(DxfPeers, MisplacedEntityGroupsAndUnknownR12Entities) {
  const std::string text = ascii(
      section("ENTITIES", entity("LINE", "2A", {{100, "AcDbLine"}, {62, "5"}, {6, "DASHED"}}) + point(10, 0, 0) +
                              point(11, 1, 1) + Groups{{0, "TRACE"}, {8, "0"}, {62, "4"}} + point(10, 0, 0) +
                              point(11, 1, 0) + point(12, 0, 1) + point(13, 1, 1)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  {
    Opened<AcDbLine> line(byHandle(*db, "2A"));
    EXPECT_EQ(line->colorIndex(), 5);
    EXPECT_EQ(line->linetypeId(), recordNamed(db->linetypeTableId(), L"DASHED"));
  }
  const auto proxies = entitiesOf(db->modelSpaceId(), AcDbProxyEntity::desc());
  ASSERT_EQ(proxies.size(), 1u);
  {
    Opened<AcDbProxyEntity> trace(proxies[0]);
    EXPECT_EQ(trace->colorIndex(), 4);
  }
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(*db, again).ok());
  const std::size_t trace = again.find("TRACE\n");
  ASSERT_NE(trace, std::string::npos);
  const std::string record = again.substr(trace, again.find("\n  0\n", trace) - trace);
  EXPECT_NE(record.find("100\nAcDbEntity"), std::string::npos) << record;
  EXPECT_NE(record.find(" 13\n1"), std::string::npos) << record;
  EXPECT_EQ(record.find(" 62\n4\n", record.find(" 62\n4\n") + 1), std::string::npos) << "the colour twice: " << record;
}

// A layout viewport keeps the number a file gives it (its layout's own view
// is number 1), in both formats; records written before it kept its number
// read as before.
TEST(DxfPeers, ViewportsKeepTheirNumber) {
  const std::string text = ascii(
      kBlockRecords +
      section("ENTITIES", entity("VIEWPORT", "60", {{67, "1"}, {100, "AcDbViewport"}}) + point(10, 100, 100) +
                              Groups{{40, "200"}, {41, "150"}, {68, "2"}, {69, "8"}, {72, "100"}}) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  {
    Opened<AcDbViewport> vp(byHandle(*db, "60"));
    EXPECT_EQ(vp->number(), 8);
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  AcDbDatabase binary(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(binary, bytes).ok());
  {
    Opened<AcDbViewport> vp(byHandle(binary, "60"));
    EXPECT_EQ(vp->number(), 8);
  }
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(binary, again).ok());
  EXPECT_NE(again.find(" 68\n2\n 69\n8\n"), std::string::npos);
  EXPECT_NE(again.find(" 72\n100\n"), std::string::npos);
}


Groups tableOf(const char* name, const char* handle, const Groups& records) {
  return Groups{{0, "TABLE"}, {2, name}, {5, handle}, {100, "AcDbSymbolTable"}} + records + Groups{{0, "ENDTAB"}};
}

Groups layerRecord(const char* handle, const char* owner, const char* name, const char* colour = "7") {
  return {{0, "LAYER"},  {5, handle}, {330, owner}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"},
          {2, name},     {70, "0"},   {62, colour}, {6, "Continuous"}};
}

Groups styleRecord(const char* handle, const char* owner, const char* name) {
  return {{0, "STYLE"},  {5, handle}, {330, owner}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"},
          {2, name},     {70, "0"},   {40, "0.0"},  {41, "1.0"}, {3, "arial.ttf"}};
}

std::vector<std::wstring> findingsOf(AcDbDatabase& db) {
  std::vector<std::wstring> out;
  for (const auto& finding : vlt::db::readFindings(db)) out.push_back(finding.text);
  return out;
}

bool noted(AcDbDatabase& db, const wchar_t* text) {
  for (const std::wstring& finding : findingsOf(db))
    if (finding.find(text) != std::wstring::npos) return true;
  return false;
}

// The drawing saved in the binary format opens again.
void savesAndOpens(AcDbDatabase& db) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(db, bytes).ok());
  AcDbDatabase back(false, true);
  const auto result = vlt::host::readDrawing(back, bytes);
  EXPECT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
}

// A table record belongs to the table of its kind, the one it stands in,
// whatever its 330 names (libdxfrw names the LAYER table in every STYLE
// record; an entity or a missing object): filed there, noted, and the
// drawing saves.
TEST(DxfPeers, TableRecordsJoinTheTableOfTheirKind) {
  const std::string text = ascii(
      section("TABLES", tableOf("LAYER", "2", layerRecord("10", "2", "0") + layerRecord("11", "3", "Walls")) +
                            tableOf("STYLE", "3", styleRecord("12", "2", "Standard") + styleRecord("13", "2A", "Narrow") +
                                                      styleRecord("14", "99", "Wide"))) +
      section("ENTITIES", entity("LINE", "2A", {{100, "AcDbLine"}}) + point(10, 0, 0) + point(11, 1, 1)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  {
    Opened<AcDbSymbolTable> layers(db->layerTableId());
    EXPECT_EQ(layers->recordIds().size(), 2u);
  }
  for (const wchar_t* name : {L"Standard", L"Narrow", L"Wide"}) {
    const AcDbObjectId style = recordNamed(db->textStyleTableId(), name);
    ASSERT_FALSE(style.isNull()) << vlt::host::wideToUtf8(name);
    Opened<AcDbTextStyleTableRecord> record(style);
    EXPECT_EQ(record->ownerId(), db->textStyleTableId());
  }
  EXPECT_EQ(recordNamed(db->layerTableId(), L"Walls").isNull(), false);
  for (const wchar_t* handle : {L"\"STYLE\" of handle 12", L"\"STYLE\" of handle 13", L"\"STYLE\" of handle 14",
                                L"\"LAYER\" of handle 11"})
    EXPECT_TRUE(noted(*db, handle)) << vlt::host::wideToUtf8(handle);
  EXPECT_FALSE(noted(*db, L"\"LAYER\" of handle 10"));
  savesAndOpens(*db);
}

// The common groups before "100 AcDbEntity" (dxflib's HATCH, openscad's
// LWPOLYLINE and LEADER) are read as if they followed it, by the host's
// classes and by proxies; a group of the part itself wins.
TEST(DxfPeers, CommonGroupsBeforeTheEntityMarker) {
  const Groups common = {{8, "Walls"}, {6, "DASHED"}, {62, "5"}, {370, "35"}, {48, "2.0"}, {60, "1"}};
  const std::string text = ascii(
      section("ENTITIES",
              Groups{{0, "LWPOLYLINE"}, {5, "2A"}, {330, "1F"}} + common +
                  Groups{{100, "AcDbEntity"}, {62, "3"}, {100, "AcDbPolyline"}, {90, "2"}, {70, "0"}} + point(10, 0, 0) +
                  point(10, 1, 1) +
                  Groups{{0, "LEADER"}, {5, "2B"}} + common +
                  Groups{{100, "AcDbEntity"}, {100, "AcDbLeader"}, {3, "Standard"}, {76, "2"}} + point(10, 0, 0) +
                  point(10, 1, 1)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  const AcDbObjectId walls = recordNamed(db->layerTableId(), L"Walls");
  ASSERT_FALSE(walls.isNull());
  for (const char* handle : {"2A", "2B"}) {
    Opened<AcDbEntity> e(byHandle(*db, handle));
    ASSERT_NE(e.object, nullptr) << handle;
    EXPECT_EQ(e->layerId(), walls) << handle;
    EXPECT_EQ(e->linetypeId(), recordNamed(db->linetypeTableId(), L"DASHED")) << handle;
    EXPECT_EQ(e->colorIndex(), std::string(handle) == "2A" ? 3 : 5) << handle;
    EXPECT_EQ(e->lineWeight(), AcDb::kLnWt035) << handle;
    EXPECT_DOUBLE_EQ(e->linetypeScale(), 2.0) << handle;
    EXPECT_EQ(e->visibility(), AcDb::kInvisible) << handle;
  }
}

// One bad entity never refuses a file: an ELLIPSE of ratio 2 is the same
// ellipse about its other axis; entities that cannot be read (an ellipse
// without its axis, a polygon mesh of a negative size with its vertices)
// are left out and named in their block's findings; an entity whose
// handle is another's, or none, gets one of its own.
TEST(DxfPeers, BadEntitiesAreMendedOrLeftOut) {
  const std::string text = ascii(
      section("ENTITIES",
              entity("ELLIPSE", "2A", {{100, "AcDbEllipse"}}) + point(10, 1, 1) + point(11, 0, 2) +
                  Groups{{40, "2.0"}, {41, "0.5"}, {42, "2.5"}} +
                  entity("ELLIPSE", "2B", {{100, "AcDbEllipse"}}) + point(10, 1, 1) + Groups{{40, "0.5"}} +
                  entity("POLYLINE", "2C", {{100, "AcDbPolygonMesh"}, {66, "1"}, {70, "16"}, {71, "-3"}, {72, "1"}}) +
                  entity("VERTEX", "2D", {{100, "AcDbVertex"}, {100, "AcDbPolygonMeshVertex"}, {70, "64"}}) +
                  point(10, 0, 0) + entity("SEQEND", "2E", {}) +
                  entity("LINE", "2F", {{100, "AcDbLine"}}) + point(10, 0, 0) + point(11, 1, 1) +
                  entity("LINE", "2F", {{100, "AcDbLine"}}) + point(10, 5, 5) + point(11, 6, 6) +
                  entity("LINE", "1000000000000000001", {{100, "AcDbLine"}}) + point(10, 7, 7) + point(11, 8, 8)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  {
    Opened<AcDbEllipse> ellipse(byHandle(*db, "2A"));
    ASSERT_NE(ellipse.object, nullptr);
    EXPECT_DOUBLE_EQ(ellipse->radiusRatio(), 0.5);
    // The points of the file's ellipse, C + M cos t + 2 (Z x M) sin t.
    for (double t : {0.5, 1.5, 2.5}) {
      const AcGePoint3d want(1 - 4 * std::sin(t), 1 + 2 * std::cos(t), 0);
      AcGePoint3d got;
      ASSERT_EQ(ellipse->getPointAtParam(t - std::acos(0.0), got), Acad::eOk);
      EXPECT_NEAR(got.distanceTo(want), 0.0, 1e-12) << t;
    }
  }
  EXPECT_TRUE(noted(*db, L"its ratio 2 is above 1"));
  for (const char* handle : {"2B", "2C", "2D", "2E"}) EXPECT_TRUE(byHandle(*db, handle).isErased()) << handle;
  EXPECT_TRUE(noted(*db, L"the \"ELLIPSE\" of handle 2B cannot be read (bad ellipse): left out of the drawing"));
  EXPECT_TRUE(noted(*db, L"the \"POLYLINE\" of handle 2C cannot be read"));
  EXPECT_EQ(vlt::db::readFindingsOf(*db, db->modelSpaceId()).size(), 2u);
  EXPECT_TRUE(noted(*db, L"its handle 2F is another object's: given the handle"));
  EXPECT_TRUE(noted(*db, L"has a handle that is none: \"1000000000000000001\": given the handle"));
  std::vector<AcGePoint3d> starts;
  for (AcDbObjectId id : entitiesOf(db->modelSpaceId(), AcDbLine::desc())) {
    Opened<AcDbLine> line(id);
    starts.push_back(line->startPoint());
  }
  EXPECT_EQ(starts, (std::vector<AcGePoint3d>{{0, 0, 0}, {5, 5, 0}, {7, 7, 0}}));
  EXPECT_EQ(entitiesOf(db->modelSpaceId(), AcDbEntity::desc()).size(), 4u);
  savesAndOpens(*db);
}

// Names are kept as the file holds them, with the characters setName
// refuses; a record without a name, or with the name of one before it in
// its table, gets one of its own, noted; entities stay on their records.
TEST(DxfPeers, RecordNamesAreKeptOrMadeUnique) {
  const std::string text = ascii(
      section("TABLES", tableOf("LAYER", "2", layerRecord("10", "2", "0") + layerRecord("11", "2", "Walls/North", "1") +
                                                  layerRecord("12", "2", "WALLS/NORTH", "2") +
                                                  layerRecord("13", "2", "", "3") + layerRecord("14", "2", "a\"b?<c>|d:e*f=g`h\\i"))) +
      section("ENTITIES", Groups{{0, "LINE"}, {5, "2A"}, {100, "AcDbEntity"}, {8, "Walls/North"}, {100, "AcDbLine"}} +
                              point(10, 0, 0) + point(11, 1, 1) +
                              Groups{{0, "LINE"}, {5, "2B"}, {100, "AcDbEntity"}, {8, "Doors:Inner"}, {100, "AcDbLine"}} +
                              point(10, 0, 0) + point(11, 1, 1)) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  const auto nameOf = [&](const char* handle) {
    Opened<AcDbLayerTableRecord> layer(byHandle(*db, handle));
    return std::wstring(layer->getName());
  };
  EXPECT_EQ(nameOf("11"), L"Walls/North");
  EXPECT_EQ(nameOf("12"), L"WALLS/NORTH (2)");
  EXPECT_EQ(nameOf("13"), L"Unnamed");
  EXPECT_EQ(nameOf("14"), L"a\"b?<c>|d:e*f=g`h\\i");
  EXPECT_TRUE(noted(*db, L"the name \"WALLS/NORTH\" is another \"LAYER\" record's: renamed \"WALLS/NORTH (2)\""));
  EXPECT_TRUE(noted(*db, L"the \"LAYER\" record has no name: renamed \"Unnamed\""));
  {
    Opened<AcDbLine> line(byHandle(*db, "2A"));
    EXPECT_EQ(line->layerId(), byHandle(*db, "11"));
  }
  {
    // A layer the file names but lacks is made under its own name.
    Opened<AcDbLine> line(byHandle(*db, "2B"));
    Opened<AcDbLayerTableRecord> layer(line->layerId());
    EXPECT_STREQ(layer->getName(), L"Doors:Inner");
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok());
  EXPECT_FALSE(recordNamed(back.layerTableId(), L"a\"b?<c>|d:e*f=g`h\\i").isNull());
}

// Recover mode reads what a strict read refuses where the intent is plain,
// each mend noted; the strict read names the fault and tells it can be
// read so. What is no plain slip stays refused in both.
TEST(DxfPeers, RecoverModeReadsPlainSlips) {
  const Groups line = entity("LINE", "2A", {{100, "AcDbLine"}});
  const Groups ends = point(10, 1, 2) + point(11, 3, 4);
  const Groups entities = section("ENTITIES", line + ends) + Groups{{0, "EOF"}};
  const Groups header = section("HEADER", {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$LTSCALE"}, {9, "$TEXTSIZE"}, {40, "2.5"}});
  const struct {
    const char* what;
    std::string text;
    const wchar_t* mend;  // null: refused in recover mode too
  } cases[] = {
      {"a section closed twice", ascii(section("ENTITIES", line + ends) + Groups{{0, "ENDSEC"}, {0, "EOF"}}),
       L"a section is closed twice (ENDSEC repeated)"},
      {"a header variable without its value", ascii(header + entities), L"header variable \"$LTSCALE\" has no value"},
      {"the y before the x",
       ascii(section("ENTITIES", line + Groups{{20, "2"}, {10, "1"}, {30, "0"}} + point(11, 3, 4)) + Groups{{0, "EOF"}}),
       L"the coordinates of group 10 stand apart from it in the record: joined to it"},
      {"decimal commas",
       ascii(section("ENTITIES", line + Groups{{10, "1,0"}, {20, "2,0"}, {30, "0"}} + point(11, 3, 4)) + Groups{{0, "EOF"}}),
       L"the number \"1,0\" and 1 more are read with a decimal comma as the point"},
      {"no y at all", ascii(section("ENTITIES", line + Groups{{10, "1"}} + point(11, 3, 4)) + Groups{{0, "EOF"}}), nullptr},
      {"no number", ascii(section("ENTITIES", line + Groups{{10, "one"}, {20, "2"}} + point(11, 3, 4)) + Groups{{0, "EOF"}}),
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase strict(false, true);
    const auto refused = vlt::host::readDxf(strict, c.text);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.recoverable, c.mend != nullptr) << vlt::host::wideToUtf8(refused.message);
    AcDbDatabase db(false, true);
    const auto result = vlt::host::readDxf(db, c.text, vlt::host::DxfReadOptions{true});
    EXPECT_EQ(result.ok(), c.mend != nullptr) << vlt::host::wideToUtf8(result.message);
    if (c.mend == nullptr) continue;
    EXPECT_TRUE(noted(db, c.mend));
    Opened<AcDbLine> read(byHandle(db, "2A"));
    ASSERT_NE(read.object, nullptr);
    EXPECT_EQ(read->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(read->endPoint(), AcGePoint3d(3, 4, 0));
  }
  AcDbDatabase db(false, true);
  ASSERT_TRUE(vlt::host::readDxf(db, ascii(header + entities), vlt::host::DxfReadOptions{true}).ok());
  EXPECT_DOUBLE_EQ(std::get<double>(*db.headerVariables().find(L"TEXTSIZE")), 2.5);
}

// An entity whose own groups stand before "100 AcDbEntity": a strict read
// leaves it out, telling that recover mode reads it; recover mode puts the
// parts in their classes' order.
TEST(DxfPeers, SubclassPartsOutOfOrder) {
  const std::string text =
      ascii(section("ENTITIES", Groups{{0, "LINE"}, {5, "2A"}, {100, "AcDbLine"}} + point(10, 1, 2) + point(11, 3, 4) +
                                    Groups{{100, "AcDbEntity"}, {8, "Walls"}, {62, "3"}}) +
            Groups{{0, "EOF"}});
  {
    auto db = read(text);
    EXPECT_TRUE(byHandle(*db, "2A").isErased());
    EXPECT_TRUE(noted(*db, L"its subclass groups out of order (--recover reads it): left out of the drawing"));
  }
  AcDbDatabase db(false, true);
  ASSERT_TRUE(vlt::host::readDxf(db, text, vlt::host::DxfReadOptions{true}).ok());
  EXPECT_TRUE(noted(db, L"its subclass groups stand out of their classes' order: read in that order"));
  Opened<AcDbLine> line(byHandle(db, "2A"));
  ASSERT_NE(line.object, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(3, 4, 0));
  EXPECT_EQ(line->colorIndex(), 3);
  EXPECT_EQ(line->layerId(), recordNamed(db.layerTableId(), L"Walls"));
}

// The parts of records of three markers and more: in their classes' order
// (a class's marker repeated; a marker of no class of the record's, which
// goes with the part before it) they are read as they stand, whether the
// arc's reader then takes them or not; a part of a class before the one
// of the part before it is mended.
TEST(DxfPeers, SubclassPartsOfDeeperClasses) {
  const Groups arc = point(10, 1, 2) + Groups{{40, "3"}};
  const Groups angles = {{50, "15"}, {51, "160"}};
  const struct {
    const char* what;
    Groups record;
    bool mended;
    bool reads;  // the arc's own reader takes what it is given
  } cases[] = {
      {"in order", Groups{{100, "AcDbEntity"}, {100, "AcDbCircle"}} + arc + Groups{{100, "AcDbArc"}} + angles, false,
       true},
      {"a marker repeated",
       Groups{{100, "AcDbEntity"}, {100, "AcDbCircle"}} + arc + Groups{{100, "AcDbArc"}, {100, "AcDbArc"}} + angles,
       false, true},
      {"a marker of no class of the record's",
       Groups{{100, "AcDbEntity"}, {100, "AcDbCircle"}} + arc + Groups{{100, "AcDbOther"}, {100, "AcDbArc"}} + angles,
       false, false},
      {"the arc's part first",
       Groups{{100, "AcDbArc"}} + angles + Groups{{100, "AcDbEntity"}, {100, "AcDbCircle"}} + arc, true, true},
      {"the circle's part last",
       Groups{{100, "AcDbEntity"}, {100, "AcDbArc"}} + angles + Groups{{100, "AcDbCircle"}} + arc, false, false},
      {"the entity's part after the arc's",
       Groups{{100, "AcDbCircle"}} + arc + Groups{{100, "AcDbArc"}} + angles + Groups{{100, "AcDbEntity"}, {8, "0"}},
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text =
        ascii(section("ENTITIES", Groups{{0, "ARC"}, {5, "2A"}} + c.record) + Groups{{0, "EOF"}});
    AcDbDatabase db(false, true);
    ASSERT_TRUE(vlt::host::readDxf(db, text, vlt::host::DxfReadOptions{true}).ok());
    EXPECT_EQ(noted(db, L"its subclass groups stand out of their classes' order: read in that order"), c.mended);
    EXPECT_EQ(byHandle(db, "2A").isErased(), !c.reads);
    if (!c.reads) continue;
    Opened<AcDbArc> read(byHandle(db, "2A"));
    ASSERT_NE(read.object, nullptr);
    EXPECT_EQ(read->center(), AcGePoint3d(1, 2, 0));
    EXPECT_DOUBLE_EQ(read->radius(), 3.0);
  }
}

// Records of several classes in turn, as drawings give them: each record's
// parts are ordered against its own class's chain, whichever class came
// before it.
TEST(DxfPeers, SubclassPartsOfClassesInTurn) {
  const Groups arc = point(10, 1, 2) + Groups{{40, "3"}};
  const Groups angles = {{50, "15"}, {51, "160"}};
  const Groups text = Groups{{100, "AcDbText"}} + point(10, 0, 0) + Groups{{40, "1"}, {1, "T"}, {100, "AcDbText"}};
  const Groups line = Groups{{100, "AcDbLine"}} + point(10, 0, 0) + point(11, 1, 1);
  const std::string drawing = ascii(
      section("ENTITIES",
              entity("LINE", "2A", line) + entity("TEXT", "2B", text) +
                  Groups{{0, "ARC"}, {5, "2C"}, {100, "AcDbArc"}} + angles + Groups{{100, "AcDbEntity"}, {100, "AcDbCircle"}} +
                  arc + entity("TEXT", "2D", text) +
                  Groups{{0, "ARC"}, {5, "2E"}, {100, "AcDbEntity"}, {100, "AcDbArc"}} + angles +
                  Groups{{100, "AcDbCircle"}} + arc + entity("LINE", "2F", line) +
                  entity("ARC", "30", Groups{{100, "AcDbCircle"}} + arc + Groups{{100, "AcDbArc"}} + angles) +
                  entity("CIRCLE", "31", Groups{{100, "AcDbCircle"}} + arc)) +
      Groups{{0, "EOF"}});
  AcDbDatabase db(false, true);
  ASSERT_TRUE(vlt::host::readDxf(db, drawing, vlt::host::DxfReadOptions{true}).ok());
  const struct {
    const char* handle;
    bool mended;
    bool reads;
  } cases[] = {{"2A", false, true}, {"2B", false, true}, {"2C", true, true}, {"2D", false, true},
               {"2E", false, false}, {"2F", false, true}, {"30", false, true}, {"31", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handle);
    EXPECT_EQ(noted(db, (L"of handle " + vlt::host::utf8ToWide(c.handle) +
                         L": its subclass groups stand out of their classes' order: read in that order")
                            .c_str()),
              c.mended);
    EXPECT_EQ(byHandle(db, c.handle).isErased(), !c.reads);
  }
  for (const char* handle : {"2C", "30"}) {
    Opened<AcDbArc> read(byHandle(db, handle));
    ASSERT_NE(read.object, nullptr) << handle;
    EXPECT_EQ(read->center(), AcGePoint3d(1, 2, 0)) << handle;
    EXPECT_DOUBLE_EQ(read->radius(), 3.0) << handle;
  }
}

// A light-weight polyline's groups before its vertices come once each (a
// second one before the count is met is taken as it stands; after it, it
// ends the part), whatever count it announces: a count beyond its
// vertices, below them, or below zero.
TEST(DxfPeers, LightweightPolylineCountsAndHeaderGroups) {
  const Groups two = point(10, 0, 0) + Groups{{42, "0.5"}} + point(10, 4, 0);
  const struct {
    const char* what;
    Groups own;
    std::size_t vertices;
    bool closed;
    double width, elevation, thickness;
  } cases[] = {
      {"as the count says", Groups{{90, "2"}, {70, "1"}, {43, "0.25"}, {38, "2"}, {39, "3"}} + two, 2, true, 0.25, 2, 3},
      {"a header group again before the vertices",
       Groups{{90, "2"}, {70, "1"}, {38, "2"}, {70, "0"}, {38, "5"}} + two, 2, false, 0, 5, 0},
      {"no vertex announced: the header groups once each",
       Groups{{90, "0"}, {70, "1"}, {43, "0.25"}, {38, "2"}, {39, "3"}, {70, "0"}, {38, "7"}}, 0, true, 0.25, 2, 3},
      {"a count beyond the vertices", Groups{{90, "2000000000"}, {70, "1"}} + two, 2, true, 0, 0, 0},
      {"a count below the vertices", Groups{{90, "1"}, {70, "1"}} + two, 1, true, 0, 0, 0},
      {"a count below zero", Groups{{90, "-5"}, {70, "1"}} + two, 0, true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = ascii(
        section("ENTITIES", entity("LINE", "2A", Groups{{100, "AcDbLine"}} + point(10, 0, 0) + point(11, 1, 1)) +
                                entity("LWPOLYLINE", "2B", Groups{{100, "AcDbPolyline"}} + c.own) +
                                entity("LINE", "2C", Groups{{100, "AcDbLine"}} + point(10, 2, 2) + point(11, 3, 3))) +
        Groups{{0, "EOF"}});
    auto db = read(text);
    {
      Opened<AcDbPolyline> polyline(byHandle(*db, "2B"));
      ASSERT_NE(polyline.object, nullptr);
      EXPECT_EQ(polyline->numVerts(), c.vertices);
      EXPECT_EQ(static_cast<bool>(polyline->isClosed()), c.closed);
      EXPECT_DOUBLE_EQ(polyline->elevation(), c.elevation);
      EXPECT_DOUBLE_EQ(polyline->thickness(), c.thickness);
      double width = 0.0;
      ASSERT_EQ(polyline->getConstantWidth(width), Acad::eOk);
      EXPECT_DOUBLE_EQ(width, c.width);
      if (c.vertices >= 1) {
        AcGePoint2d first;
        ASSERT_EQ(polyline->getPointAt(0, first), Acad::eOk);
        EXPECT_EQ(first, AcGePoint2d(0, 0));
        double bulge = 0.0;
        ASSERT_EQ(polyline->getBulgeAt(0, bulge), Acad::eOk);
        EXPECT_DOUBLE_EQ(bulge, 0.5);
      }
    }
    Opened<AcDbLine> after(byHandle(*db, "2C"));
    ASSERT_NE(after.object, nullptr);
    EXPECT_EQ(after->startPoint(), AcGePoint3d(2, 2, 0));
  }
}

// Objects without 330 (dxflib writes none) belong to the dictionary that
// lists them.
TEST(DxfPeers, ObjectsWithoutOwnersBelongToTheDictionaryListingThem) {
  const std::string text = ascii(
      section("ENTITIES", Groups{}) +
      section("OBJECTS", {{0, "DICTIONARY"}, {5, "C"}, {100, "AcDbDictionary"}, {281, "1"}, {3, "ACAD_GROUP"}, {350, "D"},
                          {0, "DICTIONARY"}, {5, "D"}, {100, "AcDbDictionary"}, {281, "1"}, {3, "NOTES"}, {360, "E"},
                          {0, "XRECORD"}, {5, "E"}, {100, "AcDbXrecord"}, {1, "kept"}}) +
      Groups{{0, "EOF"}});
  auto db = read(text);
  for (const auto& [entry, owner] : {std::pair{"D", "C"}, std::pair{"E", "D"}}) {
    Opened<AcDbObject> object(byHandle(*db, entry));
    ASSERT_NE(object.object, nullptr) << entry;
    EXPECT_EQ(object->ownerId(), byHandle(*db, owner)) << entry;
  }
}

// A DXF file is read in one pass: the rest of the text is surveyed only
// where the reader has to know ahead, and then reads as it did when the
// whole text was surveyed first.

Groups lineRecord(const char* handle, const char* layerName) {
  Groups out{{0, "LINE"}, {100, "AcDbEntity"}, {8, layerName}, {100, "AcDbLine"}, {10, "0"}, {20, "0"}, {30, "0"},
             {11, "1"},   {21, "1"},           {31, "0"}};
  if (handle != nullptr) out.insert(out.begin() + 1, {5, handle});
  return out;
}

Groups layerDrawnIn(const char* handle, const char* name, const char* linetype) {
  return {{0, "LAYER"}, {5, handle}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"},
          {2, name},    {70, "0"},   {62, "7"},                        {6, linetype}};
}

// A drawing as the host writes it: every table and standard object there.
std::string hostDrawing() {
  AcDbDatabase db;
  std::string text;
  EXPECT_TRUE(vlt::host::writeDxf(db, text).ok());
  return text;
}

// `text` with `groups` put before the first place `before` stands.
std::string putBefore(std::string text, const std::string& before, const Groups& groups) {
  const std::size_t at = text.find(before);
  EXPECT_NE(at, std::string::npos) << before;
  return at == std::string::npos ? text : text.insert(at, ascii(groups));
}

// `text` with `groups` put at the end of its table `name`.
std::string intoTable(std::string text, const std::string& name, const Groups& groups) {
  const std::size_t table = text.find("  0\nTABLE\n  2\n" + name + "\n");
  EXPECT_NE(table, std::string::npos) << name;
  return table == std::string::npos ? text : text.insert(text.find("  0\nENDTAB\n", table), ascii(groups));
}

const std::string kEndOfEntities = "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n";
const std::string kFirstLayer = "  0\nLAYER\n";

// Every handle the drawing holds.
std::vector<Adesk::UInt64> handlesOf(AcDbDatabase& db) {
  std::vector<Adesk::UInt64> out;
  db.forEachObjectId([&](AcDbObjectId id) { out.push_back(id.handle().value()); });
  return out;
}

// Where the reader must know what comes further on, the rest is surveyed
// once, and what it made keeps clear of every handle the file holds; a file
// that names only what stands before needs no survey.
TEST(DxfOnePass, TheRestIsSurveyedOnlyWhereTheReaderMustKnowAhead) {
  const std::string host = hostDrawing();
  const auto withEntities = [&](const Groups& entities) { return putBefore(host, kEndOfEntities, entities); };
  // The layer table moved before the linetypes, one of its layers drawn in
  // a linetype of the file's.
  std::string layersFirst = putBefore(host, kFirstLayer, layerDrawnIn("FFF1", "Walls", "Dashed"));
  {
    const std::size_t table = layersFirst.rfind("  0\nTABLE\n", layersFirst.find(kFirstLayer));
    const std::size_t end = layersFirst.find("  0\nENDTAB\n", table) + std::string("  0\nENDTAB\n").size();
    const std::string layers = layersFirst.substr(table, end - table);
    layersFirst.erase(table, end - table);
    layersFirst.insert(layersFirst.find("  0\nTABLE\n  2\nLTYPE\n"), layers);
    layersFirst = intoTable(layersFirst, "LTYPE",
                            {{0, "LTYPE"}, {5, "FFF2"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
                             {2, "Dashed"}, {70, "0"}, {3, ""}, {72, "65"}, {73, "0"}, {40, "0"}});
  }
  const struct {
    const char* what;
    std::string text;
    std::size_t surveys;
  } cases[] = {
      {"every name stands before it is named", withEntities(lineRecord("FFF0", "0") + lineRecord("FFF8", "0")), 0},
      {"an entity names a layer the file lacks", withEntities(lineRecord("FFF0", "Doors") + lineRecord("FFF8", "0")), 1},
      {"an entity without a handle", withEntities(lineRecord(nullptr, "0") + lineRecord("FFF8", "0")), 1},
      {"a record's name is another's, and its new name one further on",
       intoTable(putBefore(withEntities(lineRecord("FFF8", "0")), kFirstLayer, layerDrawnIn("FFF0", "0", "Continuous")),
                 "LAYER", layerDrawnIn("FFF3", "0 (2)", "Continuous")),
       1},
      {"a layer names a linetype further on", putBefore(layersFirst, kEndOfEntities, lineRecord("FFF8", "Walls")), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = vlt::host::restSurveys();
    AcDbDatabase db(false, true);
    const auto result = vlt::host::readDxf(db, c.text);
    ASSERT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
    EXPECT_EQ(vlt::host::restSurveys() - before, c.surveys);
    // The last line kept its handle; what the reader made took others.
    AcDbObjectId last;
    ASSERT_EQ(db.getAcDbObjectId(last, false, AcDbHandle(0xFFF8)), Acad::eOk);
    EXPECT_EQ(last.objectClass(), AcDbLine::desc());
    std::vector<Adesk::UInt64> all = handlesOf(db);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // A made layer, and a line given a handle, come after the file's highest.
    const AcDbObjectId doors = recordNamed(db.layerTableId(), L"Doors");
    if (!doors.isNull()) {
      EXPECT_GT(doors.handle().value(), 0xFFF8u);
    }
    std::size_t lines = 0;
    for (AcDbObjectId id : entitiesOf(db.modelSpaceId(), AcDbLine::desc()))
      lines += id.handle().value() >= 0xFFF0 ? 1 : 0;
    EXPECT_EQ(lines, entitiesOf(db.modelSpaceId(), AcDbLine::desc()).size());
    // A record keeps the name it has in the file where an earlier one's
    // renaming might have taken it.
    AcDbObjectId renamed;
    if (db.getAcDbObjectId(renamed, false, AcDbHandle(0xFFF3)) == Acad::eOk) {
      Opened<AcDbLayerTableRecord> layer(renamed);
      EXPECT_EQ(std::wstring(layer->getName()), L"0 (2)");
    }
    // The linetype named ahead is the file's own, not one made for the layer.
    const AcDbObjectId dashed = recordNamed(db.linetypeTableId(), L"Dashed");
    if (!dashed.isNull()) {
      EXPECT_EQ(dashed.handle().value(), 0xFFF2u);
    }
  }
}

// Malformed text is refused with the message a survey of the whole text
// gives, wherever it stands: after the entities, after the end of file, and
// after a record the reader refuses for what it holds.
TEST(DxfOnePass, MalformedTextIsRefusedAsTheWholeTextsSurveyTellsIt) {
  const std::string good = hostDrawing();
  const Groups badCircle{{0, "CIRCLE"}, {5, "FFF1"}, {40, "wide"}};
  const std::string cases[] = {
      putBefore(good, kEndOfEntities, lineRecord("FFF0", "0") + badCircle),
      good + "  0\nLINE\n 40\nfast\n",
      // A record the reader refuses, before the malformed group.
      putBefore(putBefore(good, kEndOfEntities, badCircle), "  0\nSECTION\n  2\nTABLES\n", {{0, "LINE"}}),
  };
  for (const std::string& text : cases) {
    const vlt::host::DxfSurvey whole = vlt::host::readSurvey(text, 0);
    ASSERT_TRUE(whole.failed);
    AcDbDatabase db(false, true);
    const auto result = vlt::host::readDxf(db, text);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(vlt::host::wideToUtf8(result.message), vlt::host::wideToUtf8(whole.message));
  }
  AcDbDatabase db(false, true);
  EXPECT_TRUE(vlt::host::readDxf(db, good).ok());
}

}  // namespace
