// The area display entity: every filing path, the record at every gate of
// older versions and its malformed forms, the plans it is shown in, and an
// entity protocol that leaves it where it is.
#include "fixture.h"
#include "oldarearecord.h"

#include "db/binarydwgfiler.h"
#include "db/dbextents.h"
#include "db/gedwgio.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::carpet::test {
namespace {

class AreaSpec : public CarpetTest {};

// The using-declaration makes showMe public here, so the plan test can call it directly and look
// at the plan record it fills as well as at its answer.
struct OpenSpec : VLT_CROLMAT_AreaSpec {
  using VLT_CROLMAT_AreaSpec::showMe;
};

// The right-hand factor acts first: a point is turned by 0.5 rad about the z axis and then moved,
// so the origin lands on (4, 5, 3). It is far from the identity a new entity starts with, so a
// matrix that was never read shows up in a comparison.
AcGeMatrix3d sampleTransform() {
  return AcGeMatrix3d::translation(AcGeVector3d(4, 5, 3)) * AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis);
}

// The caller owns the returned entity. Its material, matrix, switches, pick point and factor are
// set away from what the default constructor gives, so a field that filing drops comes back
// different instead of matching by chance.
VLT_CROLMAT_AreaSpec* sampleSpec() {
  auto* spec = new VLT_CROLMAT_AreaSpec(sampleTransform(), L"C30/37", false);
  VLT_CROLMAT_Area& area = spec->area();
  area.appendVertexToBasicArea(AcGePoint2d(0, 0), 0.0, 0.0);
  area.appendVertexToBasicArea(AcGePoint2d(6, 0), 0.4, 0.0);
  area.appendVertexToBasicArea(AcGePoint2d(6, 4), 0.0, 0.5);
  area.appendVertexToBasicArea(AcGePoint2d(0, 4), 0.0, 0.0);
  area.setBasicErfAs(true, false, 3.35);
  area.addArea({AcGePoint2d(1, 1), AcGePoint2d(2, 1), AcGePoint2d(2, 2)}, 1, 2, 3, 4, false, 7, false);
  spec->show(false, true, true, false);
  spec->showInModelSpace(true);
  spec->setFESelPoint(AcGePoint3d(1, 2, 3));
  spec->setFEFactor(77);
  return spec;
}

// The expected entity comes first, the one read back second. The areas are compared through their
// summary text, and the four switches one by one with the index in the failure message, in the
// order lower xsi, lower eta, upper xsi, upper eta.
void expectSameSpec(const VLT_CROLMAT_AreaSpec& want, const VLT_CROLMAT_AreaSpec& got) {
  EXPECT_TRUE(got.coordSystem().isEqualTo(want.coordSystem()));
  EXPECT_EQ(got.area().summary(), want.area().summary());
  EXPECT_EQ(got.area().concreteMaterial(), want.area().concreteMaterial());
  bool a[4], b[4];
  want.shown(a[0], a[1], a[2], a[3]);
  got.shown(b[0], b[1], b[2], b[3]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i], a[i]) << i;
  EXPECT_EQ(got.getFEObject(), want.getFEObject());
  EXPECT_EQ(got.getFESelPoint(), want.getFESelPoint());
  EXPECT_EQ(got.getFEFactor(), want.getFEFactor());
  EXPECT_EQ(got.usesOldAreas(), want.usesOldAreas());
}

TEST_F(AreaSpec, GoesThroughEveryFilingPath) {
  // The case supplies three steps: make a new entity, compare two of them, and change one. The
  // change has to touch something that expectSameSpec looks at; here the factor goes from 77 to 5
  // and the first and last switches from off to on.
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_AreaSpec> c;
  c.make = [] { return sampleSpec(); };
  c.expectEqual = expectSameSpec;
  c.change = [](VLT_CROLMAT_AreaSpec& s) {
    // This has to come before the changes, because it is where the database takes the state that
    // an undo goes back to.
    s.assertWriteEnabled();
    s.setFEFactor(5);
    s.show(true, true, true, true);
  };
  // A Python check for the ezdxf library. It looks for the DXF entity name, which is spelled
  // differently from the class name used as the subclass marker.
  c.ezdxfChecks = "assert any(e.dxftype() == 'VLT_ROLMAT_AREA_SPEC' for e in doc.modelspace())";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(AreaSpec, StartsFromItsConstructorsValues) {
  const VLT_CROLMAT_AreaSpec plain;
  EXPECT_TRUE(plain.coordSystem().isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(plain.area().concreteMaterial().IsEmpty());
  EXPECT_FALSE(plain.usesOldAreas());
  EXPECT_FALSE(plain.isFromFE());
  EXPECT_FALSE(plain.showsInModelSpace());
  EXPECT_EQ(plain.getFEFactor(), 0u);
  EXPECT_TRUE(plain.area().areaSpecId().isNull());
  const VLT_CROLMAT_AreaSpec old(L"C25/30", true);
  EXPECT_EQ(old.area().concreteMaterial(), CString(L"C25/30"));
  EXPECT_TRUE(old.usesOldAreas());
  VLT_CROLMAT_AreaSpec spec;
  // An object id alone turns isFromFE on. Layer zero is used only because it is an existing object
  // with a non-null id.
  spec.setFEObject(db().layerZero());
  EXPECT_TRUE(spec.isFromFE());
  spec.setConcreteMaterial(L"C35/45");
  EXPECT_EQ(spec.areaPtr()->concreteMaterial(), CString(L"C35/45"));
}

// The binary record of a version as that version wrote it.
host::BinaryDwgFiler olderRecord(int version, Adesk::Int32 endWord) {
  host::BinaryDwgFiler out;
  VLT_CROLMAT_AreaSpec base;
  // The qualified call bypasses virtual dispatch, so only the AcDbEntity part is written. An
  // ordinary call would put the current version's whole record in front of the older one.
  static_cast<AcDbEntity&>(base).AcDbEntity::dwgOutFields(&out);
  out.writeInt32(version);
  AcGeDwgIO::outFields(&out, sampleTransform());
  // The area is written for versions up to 50, the newest one accepted. For 51 it can be left out,
  // since the reader is expected to stop at the version word.
  if (version <= 50) dwgWriter(out).write(version, {}, AcDbObjectId::kNull, AcDbObjectId::kNull);
  // The switches are stored as whole words in the order of shown(). The 2 is there to catch a
  // reader that takes any non-zero word as set.
  for (Adesk::Int32 flag : {0, 2, 1, 1}) out.writeInt32(flag);
  // Each gate adds fields to the record. Version 9 goes straight from the switches to the reserved
  // byte, 10 adds the id and the pick point, 12 the factor, and 21 the old-areas flag.
  if (version >= 10) {
    out.writeSoftPointerId(AcDbObjectId::kNull);
    AcGeDwgIO::outFields(&out, AcGePoint3d(7, 8, 9));
  }
  if (version >= 12) out.writeUInt32(41);
  if (version >= 21) out.writeBoolean(0);
  const ads_binary chunk{1, const_cast<char*>("\x05")};
  out.writeBChunk(chunk);
  out.writeInt32(endWord);
  // Reading starts from a new filer over the written bytes. The references are handed over beside
  // them, because ids are kept apart from the data.
  return host::BinaryDwgFiler(out.data(), out.references());
}

TEST_F(AreaSpec, OlderBinaryRecordsReadThroughEveryGate) {
  struct Case {
    int version;
    bool pickPoint;
    unsigned long factor;
    bool oldAreas;
  };
  // The versions lie on the gates and just below two of them: 9 and 10 for the pick point, 20 and
  // 21 for the old-areas flag. Without a stored flag the entity counts as using old areas, so 20
  // gives true and 21 gives the stored false.
  const Case cases[] = {{9, false, 0, true}, {10, true, 0, true}, {12, true, 41, true}, {20, true, 41, true},
                        {21, true, 41, false}, {50, true, 41, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    VLT_CROLMAT_AreaSpec read;
    // Values set beforehand show what reading does with a missing field. For version 9 the pick
    // point stays at (1, 1, 1), but the factor goes from 99 to 0. Version 10 brings (7, 8, 9) and
    // still resets the factor.
    read.setFESelPoint(AcGePoint3d(1, 1, 1));
    read.setFEFactor(99);
    host::BinaryDwgFiler in = olderRecord(c.version, 12345);
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    // Nothing may be left over: a gate at the wrong version would shift the later fields or leave
    // words unread.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(read.coordSystem().isEqualTo(sampleTransform()));
    EXPECT_EQ(read.area().numberOfSubAreas(), 1u);
    // A stored word 2 is not a set flag.
    bool s[4];
    read.shown(s[0], s[1], s[2], s[3]);
    EXPECT_FALSE(s[0]);
    EXPECT_FALSE(s[1]);
    EXPECT_TRUE(s[2]);
    EXPECT_TRUE(s[3]);
    EXPECT_EQ(read.getFESelPoint(), c.pickPoint ? AcGePoint3d(7, 8, 9) : AcGePoint3d(1, 1, 1));
    EXPECT_EQ(read.getFEFactor(), c.factor);
    EXPECT_EQ(read.usesOldAreas(), c.oldAreas);
  }
  // Newer records stay proxies; nothing after the version is read and
  // nothing is told.
  const std::size_t told = messageTexts().size();
  VLT_CROLMAT_AreaSpec read(L"C20/25", false);
  // The end word is the class's own constant here, so the refusal can only come from the version.
  // The matrix stays the identity because it follows the version in the record.
  host::BinaryDwgFiler newer = olderRecord(51, VLT_CROLMAT_AreaSpec::ms_rEvezOdade);
  EXPECT_EQ(read.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_TRUE(read.coordSystem().isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_EQ(messageTexts().size(), told);
}

std::vector<host::DxfItem> dxfOf(const VLT_CROLMAT_AreaSpec& spec) {
  host::MemoryDxfFiler out;
  spec.dxfOutFields(&out);
  return out.items();
}

TEST_F(AreaSpec, DxfRecordsOfEveryKind) {
  std::unique_ptr<VLT_CROLMAT_AreaSpec> source(sampleSpec());
  const std::vector<host::DxfItem> items = dxfOf(*source);
  // No end word: the reserved byte closes the record.
  EXPECT_EQ(items.back().code, 310);
  {
    // The unedited items are read first, so a failure in the cases below comes from the edit and
    // not from the record itself.
    VLT_CROLMAT_AreaSpec read;
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(items);
    ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
    expectSameSpec(*source, read);
  }
  // Finds the item right after the subclass marker, which is the version. If there is no marker it
  // yields the item count, and the assertion below stops the test before any edit indexes with it.
  const auto versionAt = [&] {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].code == 100 && items[i].text == L"VLT_CROLMAT_AreaSpec") return i + 1;
    return items.size();
  }();
  ASSERT_LT(versionAt, items.size());
  // A status of eOk in this table does not mean success. It marks a case in which any error will
  // do.
  struct Case {
    const char* what;
    std::function<void(std::vector<host::DxfItem>&)> edit;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"without the subclass marker",
       [&](std::vector<host::DxfItem>& v) { v[versionAt - 1].text = L"Other"; }, Acad::eBadDxfSequence},
      {"newer", [&](std::vector<host::DxfItem>& v) { v[versionAt].integer = 51; }, Acad::eMakeMeProxy},
      {"a flag under another code",
       [&](std::vector<host::DxfItem>& v) {
         // Walks backwards to the last 290 item. The condition compares before it decrements, so
         // index 0 is still visited and the unsigned counter does not wrap inside the loop.
         for (std::size_t i = v.size(); i-- > 0;)
           if (v[i].code == 290) {
             v[i].code = 70;
             break;
           }
       },
       Acad::eInvalidDxfCode},
      {"cut inside the area", [&](std::vector<host::DxfItem>& v) { v.resize(versionAt + 14); }, Acad::eOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case edits its own copy, since versionAt is only right for the untouched list. The cut
    // keeps the version and the 13 items after it.
    std::vector<host::DxfItem> edited = items;
    c.edit(edited);
    VLT_CROLMAT_AreaSpec read;
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(edited);
    // A record that ends early fails with the filer's status.
    if (c.status == Acad::eOk) {
      EXPECT_NE(read.dxfInFields(&in), Acad::eOk);
    } else {
      EXPECT_EQ(read.dxfInFields(&in), c.status);
    }
  }
}

TEST_F(AreaSpec, ShownInThePlansOfItsSwitches) {
  struct Plan {
    int upper, lower, xsi, eta;
  };
  // lower xsi, lower eta, upper xsi, upper eta
  struct Case {
    bool show[4];
    Plan plan;
    bool shown;
  };
  // A switch counts only when the plan has both its layer and its direction. With upper xsi alone,
  // the plan upper and xsi shows the entity, upper and lower with eta lacks the direction, and
  // lower with both directions lacks the layer. With all four on, a plan without a layer still
  // hides it.
  const Case cases[] = {
      {{true, true, true, true}, {1, 1, 1, 1}, true},
      {{true, true, true, true}, {1, 0, 0, 1}, true},
      {{true, true, true, true}, {0, 0, 1, 1}, false},
      {{false, false, true, false}, {1, 0, 1, 0}, true},
      {{false, false, true, false}, {1, 1, 0, 1}, false},
      {{false, false, true, false}, {0, 1, 1, 1}, false},
      {{false, true, false, false}, {0, 1, 0, 1}, true},
  };
  const AcDbObjectId viewport = db().layerZero();
  for (const Case& c : cases) {
    VLT_CROLMAT_PaperSpaceDefinition::Def def;
    def.upperLayer = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(c.plan.upper);
    def.lowerLayer = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(c.plan.lower);
    def.xsiDirection = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(c.plan.xsi);
    def.etaDirection = static_cast<VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool>(c.plan.eta);
    // The plan is set on the same id again for every case, so each showMe call has to see the
    // newest one.
    vlt::carpet::test::setPlan(viewport, def);
    OpenSpec spec;
    spec.show(c.show[0], c.show[1], c.show[2], c.show[3]);
    VLT_CROLMAT_PaperSpaceDefinition::Def record;
    // The leftover text proves that showMe replaces the whole record instead of filling in a few
    // fields.
    record.text = L"stale";
    EXPECT_EQ(spec.showMe(viewport, record), c.shown);
    EXPECT_EQ(static_cast<int>(record.upperLayer), c.plan.upper);
    EXPECT_TRUE(record.text.IsEmpty());
    // Its area is empty: nothing is drawn either way.
    vlt::display::Display display(&db());
    display.setViewportObjectId(viewport);
    display.draw(&spec);
    EXPECT_TRUE(display.scene().primitives().empty());
  }
  // A viewport without a plan record shows a new entity.
  OpenSpec fresh;
  VLT_CROLMAT_PaperSpaceDefinition::Def record;
  EXPECT_TRUE(fresh.showMe(db().linetypeTableId(), record));
}

TEST_F(AreaSpec, StaysWhereItIs) {
  std::unique_ptr<VLT_CROLMAT_AreaSpec> spec(sampleSpec());
  // Ownership passes to the database here. From now on the entity is reached by its id and has to
  // be opened and closed.
  const AcDbObjectId id = host::testing::addEntity(db(), spec.release());
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
  const std::wstring before = VLT_CROLMAT_AreaSpec::cast(entity)->area().summary();
  // Transforming is refused with an error, while the grip and stretch moves below report success
  // and do nothing. The checks at the end therefore look at the matrix and the area, not just at
  // the statuses.
  EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eNotApplicable);
  // The grip, stretch and snap queries share this array, so the one emptiness check after them
  // covers all three.
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  EXPECT_EQ(entity->getGripPoints(points, modes, ids), Acad::eOk);
  EXPECT_EQ(entity->getStretchPoints(points), Acad::eOk);
  EXPECT_EQ(entity->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
            Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  AcDbIntArray indices;
  indices.append(0);
  EXPECT_EQ(entity->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(entity->moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(entity->explode(pieces), Acad::eOk);
  EXPECT_TRUE(pieces.isEmpty());
  AcDbExtents extents;
  extents.addPoint(AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(entity->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(entity->intersectWith(entity, AcDb::kOnBothOperands, points), Acad::eNotImplementedYet);
  const auto* after = VLT_CROLMAT_AreaSpec::cast(entity);
  EXPECT_TRUE(after->coordSystem().isEqualTo(sampleTransform()));
  EXPECT_EQ(after->area().summary(), before);
  EXPECT_EQ(entity->audit(nullptr), Acad::eOk);
  // An object left open would block later opens. After the opening itself only non-fatal
  // expectations are used, so a failed one still reaches this close.
  entity->close();
}

}  // namespace
}  // namespace vlt::carpet::test
