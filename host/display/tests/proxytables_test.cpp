// Proxy graphics keep the layer and linetype each primitive was drawn on,
// by their place in the drawing's tables: a drawing opened without the
// entity's class draws them as the entity did, from its own file and from
// DXF. An entity drawn all on its own layer and linetype keeps neither.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbproxy.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "display/proxygraphics.h"
#include "sizedentity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives a null id when there is no database or its table does not open. The table is closed again
// on both paths, as a table left open would get in the way of a later open for write.
AcDbObjectId recordIn(AcDbDatabase* db, const wchar_t* name, bool layer) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  if (layer) {
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
  } else {
    AcDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
  }
  return id;
}

// Draws an outline on its own layer and linetype and, when `own` is off, an
// axis on the layer "AXES" in the linetype "DASHDOT".
class VltAxisSketch : public VltSizedTestEntity {
 public:
  ACRX_DECLARE_MEMBERS(VltAxisSketch);
  bool own = false;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    const AcGePoint3d outline[2] = {{0, 0, 0}, {size, 0, 0}};
    wd->geometry().polyline(2, outline);
    if (own) return Adesk::kTrue;
    // The current layer and linetype are read before they are changed and put back after the axis.
    // The third line then shows that a return to the entity's own traits is kept too, and not just
    // the change away from them.
    const AcDbObjectId layer = wd->subEntityTraits().layerId();
    const AcDbObjectId linetype = wd->subEntityTraits().lineTypeId();
    wd->subEntityTraits().setLayer(recordIn(database(), L"AXES", true));
    wd->subEntityTraits().setLineType(recordIn(database(), L"DASHDOT", false));
    const AcGePoint3d axis[2] = {{0, 1, 0}, {size, 1, 0}};
    wd->geometry().polyline(2, axis);
    wd->subEntityTraits().setLayer(layer);
    wd->subEntityTraits().setLineType(linetype);
    const AcGePoint3d back[2] = {{0, 2, 0}, {size, 2, 0}};
    wd->geometry().polyline(2, back);
    return Adesk::kTrue;
  }
};

ACRX_DXF_DEFINE_MEMBERS(VltAxisSketch, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"VLT_TEST_AXIS_SKETCH", L"VLT_TEST_APP")

// The names of the layer and linetype of each primitive drawn.
struct Drawn {
  std::wstring layer, linetype;
  // Lets the tests compare whole vectors of names in one expectation.
  bool operator==(const Drawn&) const = default;
};

std::wstring nameOf(AcDbObjectId id) {
  AcDbSymbolTableRecord* record = nullptr;
  // A null id ends here as well, so a primitive without a layer shows up as "?" in a failed
  // comparison.
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return L"?";
  const ACHAR* name = nullptr;
  record->getName(name);
  // The name is copied while the record is open, because the pointer leads to the record's own
  // text.
  std::wstring out = name != nullptr ? name : L"";
  record->close();
  return out;
}

class ProxyTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VltAxisSketch::rxInit();
    // The hierarchy has to be rebuilt after rxInit, before the new class is used.
    acrxBuildClassHierarchy();
    acdbHostApplicationServices()->setWorkingDatabase(&made);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(made.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    // A layer erased before "AXES" does not count among the places.
    for (const wchar_t* name : {L"GONE", L"AXES"}) {
      auto* record = new AcDbLayerTableRecord();
      record->setName(name);
      AcDbObjectId id;
      ASSERT_EQ(layers->add(id, record), Acad::eOk);
      // Erased after it was added, since the table must hold the record for there to be a gap:
      // "AXES" then counts as the second layer behind "0", not the third.
      if (std::wstring(name) == L"GONE") record->erase();
      record->close();
    }
    layers->close();
    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(made.getLinetypeTable(linetypes, AcDb::kForWrite), Acad::eOk);
    auto* dashDot = new AcDbLinetypeTableRecord();
    dashDot->setName(L"DASHDOT");
    dashDot->setNumDashes(4);
    // Gives 0.5, -0.25, 0, -0.25: a dash, a gap, a dot and a gap. Their lengths without sign add
    // up to the pattern length of 1.0 set next.
    for (int i = 0; i < 4; ++i) dashDot->setDashLengthAt(i, i == 0 ? 0.5 : (i == 2 ? 0.0 : -0.25));
    dashDot->setPatternLength(1.0);
    ASSERT_EQ(linetypes->add(dashDot), Acad::eOk);
    dashDot->close();
    linetypes->close();
  }
  // Runs before the member database is destroyed, so the host no longer points to it by then. It
  // also removes the sketch's class, so a test that removed the class itself has to register it
  // again before it ends.
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    deleteAcRxClass(VltAxisSketch::desc());
  }

  // Returns the handle because an object id holds for one open database, while the handle is
  // written to the file and finds the same entity after reading.
  AcDbHandle addSketch(bool own) {
    auto* sketch = new VltAxisSketch();
    sketch->own = own;
    sketch->size = 4.0;
    sketch->setDatabaseDefaults(&made);
    return vlt::host::testing::addEntityAsIs(made, sketch, AcDbObjectId()).handle();
  }

  // What the sketch's proxy draws in a drawing opened without its class.
  static std::vector<Drawn> proxyDraws(AcDbDatabase& plain, const AcDbHandle& handle,
                                       std::vector<std::uint8_t>* graphics = nullptr) {
    AcDbObjectId there;
    EXPECT_EQ(plain.getAcDbObjectId(there, false, handle), Acad::eOk);
    AcDbProxyEntity* proxy = nullptr;
    // The open succeeds if the entity was read as a proxy, which needs the class to be gone by
    // then. EXPECT is used because ASSERT cannot leave a function that returns a value; the null
    // test below ends it instead.
    EXPECT_EQ(acdbOpenObject(proxy, there, AcDb::kForRead), Acad::eOk);
    std::vector<Drawn> out;
    if (proxy == nullptr) return out;
    if (graphics != nullptr) *graphics = proxy->proxyGraphics();
    vlt::display::Display display(&plain);
    // With traits left unresolved the primitives keep the ids they were drawn with, so the
    // linetype can be named "ByLayer" and is not replaced by what the layer stands for.
    display.setResolveTraits(false);
    display.draw(proxy);
    proxy->close();
    for (const vlt::display::Primitive& p : display.scene().primitives())
      out.push_back({nameOf(p.traits.layerId), nameOf(p.traits.linetypeId)});
    return out;
  }

  AcDbDatabase made;
};

TEST_F(ProxyTablesTest, APrimitiveKeepsItsLayerAndLinetypeInBothFileForms) {
  const AcDbHandle handle = addSketch(false);
  std::vector<std::uint8_t> file;
  ASSERT_TRUE(vlt::host::writeDrawing(made, file).ok());
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(made, dxf).ok());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // Both files are written while the class still exists, so the sketch can draw itself for them.
  // Removing the class before either is read is what makes the reader build a proxy.
  deleteAcRxClass(VltAxisSketch::desc());

  // Outline, axis and back line in drawing order: just the middle one leaves the entity's own
  // layer and linetype.
  const std::vector<Drawn> expected = {{L"0", L"ByLayer"}, {L"AXES", L"DASHDOT"}, {L"0", L"ByLayer"}};
  // The database is made without its default contents, as the file brings its own tables.
  AcDbDatabase fromFile(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(fromFile, file).ok());
  std::vector<std::uint8_t> kept;
  EXPECT_EQ(proxyDraws(fromFile, handle, &kept), expected);
  ASSERT_GE(kept.size(), 4u);
  // The first four bytes name the form: "VPG2" carries places in the tables, "VPG1" in the next
  // test does not.
  EXPECT_EQ(std::string(kept.begin(), kept.begin() + 4), "VPG2");

  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, dxf).ok());
  EXPECT_EQ(proxyDraws(fromDxf, handle), expected);

  // The proxy's DXF, written again, names them as the first one did.
  std::string again;
  // This time a proxy is written, with no class to draw it, so the places have to come from the
  // graphics it kept.
  ASSERT_TRUE(vlt::host::writeDxf(fromDxf, again).ok());
  AcDbDatabase twice(false, true);
  ASSERT_TRUE(vlt::host::readDxf(twice, again).ok());
  EXPECT_EQ(proxyDraws(twice, handle), expected);
  // Registered again for TearDown, which removes the class a second time.
  VltAxisSketch::rxInit();
  acrxBuildClassHierarchy();
}

TEST_F(ProxyTablesTest, AnEntityAllOnItsOwnLayerKeepsTheFormWithoutPlaces) {
  const AcDbHandle handle = addSketch(true);
  std::vector<std::uint8_t> file;
  ASSERT_TRUE(vlt::host::writeDrawing(made, file).ok());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  deleteAcRxClass(VltAxisSketch::desc());
  AcDbDatabase fromFile(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(fromFile, file).ok());
  std::vector<std::uint8_t> kept;
  // The record holds no places here, yet the names are right: the primitive takes the layer and
  // linetype of the proxy itself.
  EXPECT_EQ(proxyDraws(fromFile, handle, &kept), (std::vector<Drawn>{{L"0", L"ByLayer"}}));
  ASSERT_GE(kept.size(), 4u);
  EXPECT_EQ(std::string(kept.begin(), kept.begin() + 4), "VPG1");
  VltAxisSketch::rxInit();
  acrxBuildClassHierarchy();
}

TEST(ProxyTables, PlacesOutOfRangeOrWithoutADrawingDrawOnTheProxysOwn) {
  AcDbDatabase db;
  vlt::display::Scene scene;
  vlt::display::Primitive& p = scene.primitives().emplace_back();
  p.kind = vlt::display::Kind::kPolyline;
  p.points = {{0, 0, 0}, {1, 0, 0}};
  // The layer is set and the linetype left alone. With the database given, the encoder can turn
  // the id into a place.
  p.traits.layerId = db.layerZero();
  const std::vector<std::uint8_t> bytes = vlt::display::encodeProxyGraphics(scene, &db);
  vlt::display::Scene back;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, back, &db));
  EXPECT_EQ(back.primitives().at(0).traits.layerId, db.layerZero());
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, back));
  // The same bytes read without a database still decode, but the place leads nowhere and the id
  // stays null.
  EXPECT_TRUE(back.primitives().at(0).traits.layerId.isNull());
  // A place beyond the table, in either form.
  std::vector<std::uint8_t> far = bytes;
  // The sum, 45, is where the layer's place starts in the first primitive. It opens with the magic
  // and the count, four bytes each, and follows the encoder's order of fields, so a change to that
  // layout has to be made here too.
  const std::size_t layerAt = 4 + 4 + 1 + 2 + 1 + 4 + 4 + 1 + 8 + 8 + 8;
  // Raises the place to 127 or more, far beyond the few layers of a new drawing. Such a place is
  // no error: decoding succeeds and the layer id comes back null.
  far[layerAt] = 0x7F;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(far, back, &db));
  EXPECT_TRUE(back.primitives().at(0).traits.layerId.isNull());
  const std::vector<std::uint8_t> dxf = vlt::display::dxfProxyGraphics(far, &db);
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(dxf, back, &db));
  EXPECT_TRUE(back.primitives().at(0).traits.layerId.isNull());
  // Cut inside the places: refused.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + layerAt + 2);
  EXPECT_FALSE(vlt::display::decodeProxyGraphics(cut, back, &db));
}

}  // namespace
