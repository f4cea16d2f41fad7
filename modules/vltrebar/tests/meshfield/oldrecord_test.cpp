// Mesh-field records as the writers of older versions wrote them, in both
// formats: each version's items, the forms it converts and what the readers
// do afterwards (stages, styles, fields to correct or convert).
#include "fieldfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "oldrecords.h"
#include "recorditems.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/soclist.h"

#include <cfloat>
#include <memory>

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// The tests describe a record in a Stored, turn it into items with fieldItems and let a field in
// the drawing read them. The style, the line and the field are real objects in db, because the
// records refer to them by id.
class OldFieldRecords : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    init_MeshStyle(db.get());
    standardStyle = get_MeshStyleObj(GetDefaultRcName(), db.get());
    ASSERT_FALSE(standardStyle.isNull());
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    meshline = vlt::kit::testing::addEntity(*db, line);
    fieldId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
  }

  Stored stored(long version, bool dxf = false) const {
    Stored s;
    s.version = version;
    s.dxf = dxf;
    s.styleId = standardStyle;
    s.meshline = meshline;
    return s;
  }

  // The record read by the drawing's field through a filer of `type`; the
  // reader's status.
  Acad::ErrorStatus read(const Stored& s, AcDb::FilerType type = AcDb::kFileFiler) {
    // Three vertices differ from the two of a new field, so a vertex count of 3 afterwards proves
    // that the polyline part was read as well.
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(0, 0));
    outline.addVertexAt(1, AcGePoint2d(4, 0));
    outline.addVertexAt(2, AcGePoint2d(4, 2.5));
    const RecordItems items = fieldItems(s);
    Opened<> open(fieldId);
    if (s.dxf) {
      MemoryDxfFiler filer(type, db.get());
      outline.dxfOutFields(&filer);
      items.toDxf(&filer);
      // The same filer is written and then read, so it has to go back to its first item before the
      // field takes over.
      filer.rewindFiler();
      return open->dxfInFields(&filer);
    }
    BinaryDwgFiler out(type, db.get());
    // An undo record carries only the entity part in front of the field's items, without the
    // outline. Writing the outline here would shift every item that follows.
    if (type == AcDb::kUndoFiler)
      outline.AcDbEntity::dwgOutFields(&out);
    else
      outline.dwgOutFields(&out);
    items.toDwg(&out);
    // The reading filer gets the same type as the writing one, because the layout depends on it.
    // The references travel beside the bytes and have to be passed on too.
    BinaryDwgFiler in(out.data(), out.references(), type, db.get());
    return open->dwgInFields(&in);
  }

  template <class Check>
  void withField(const Check& check) {
    // The field is open only while the check runs. A later read opens it for write and needs it
    // closed by then.
    Opened<> open(fieldId, AcDb::kForRead);
    check(*open.ptr);
  }

  // A style under `name` in the drawing's mesh styles.
  AcDbObjectId addToMeshStyles(const wchar_t* name, AcDbObject* style) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId dictId;
    EXPECT_EQ(nod->getAt(L"VLT_MESHSTYLE", dictId), Acad::eOk);
    nod->close();
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, dictId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    // The dictionary takes over the style and leaves it open, so it is closed here and not deleted
    // by the caller.
    EXPECT_EQ(AcDbDictionary::cast(object)->setAt(name, style, id), Acad::eOk);
    style->close();
    object->close();
    return id;
  }

  int stageId(const wchar_t* name) const { return VLT_CRcParam::instance(db.get())->getSoCList()->getId(name); }

  AcDbObjectId standardStyle;
  AcDbObjectId meshline;
  AcDbObjectId fieldId;
};

// Each version's items: read where the version has them, the constructor's
// values (a new field's) where it has not.
TEST_F(OldFieldRecords, EachVersionReadsItsOwnItems) {
  for (bool dxf : {false, true}) {
    // Many of the versions stand in pairs on both sides of a change, such as 22 and 23, 599 and
    // 600, or 1103 and 1104. A limit that is off by one therefore fails in one of the two.
    for (long v : {22L, 23L, 29L, 100L, 111L, 113L, 300L, 599L, 600L, 700L, 750L, 799L, 800L, 805L, 806L, 850L,
                   899L, 900L, 1000L, 1103L, 1104L, 1200L}) {
      if (dxf && v < 700) continue;
      SCOPED_TRACE(std::to_string(v) + (dxf ? " DXF" : " DWG"));
      // Each version gets a new field. Values from the previous record could otherwise pass for
      // values of this one, or hide a missing default.
      fieldId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
      ASSERT_EQ(read(stored(v, dxf)), Acad::eOk);
      withField([&](const VLT_CAcMeshField& f) {
        EXPECT_EQ(f.numVerts(), 3u);
        EXPECT_EQ(f.getPtInsert(), AcGePoint3d(1.5, 2.5, 0.0));
        EXPECT_DOUBLE_EQ(f.getLength(), 4.0);
        EXPECT_DOUBLE_EQ(f.getRadius(), v >= 1000 ? 0.3 : 0.0);
        EXPECT_EQ(f.getMesh()->getType(), L"Q188A");
        EXPECT_EQ(f.getMesh()->getMaterial(), L"B500A");
        EXPECT_DOUBLE_EQ(f.getMinLapLength(1), 0.45);
        EXPECT_EQ(f.getLayout(1), 5);
        // The stored flag is the same for all versions in this loop, yet its meaning changes at
        // 600, so the expected direction changes with it.
        EXPECT_EQ(f.getDisplace2nd(), v < 600 ? VLT_CNBEnums::kInX : VLT_CNBEnums::kInY);
        EXPECT_EQ(f.getSideView(), VLT_CNBEnums::kShowLength);
        EXPECT_EQ(f.getMultArea(), 1) << "the stored multiplier gives way to the drawing's";
        EXPECT_EQ(f.getNrMPOS(), 3);
        EXPECT_DOUBLE_EQ(f.getBSdbr(), v >= 111 ? 0.012 : -FLT_MAX);
        ASSERT_EQ(f.getArrows4MPOS().size(), 1u);
        EXPECT_DOUBLE_EQ(f.getArrows4MPOS()[0].m_Angle, 0.25);
        EXPECT_EQ(f.getCutMarks().size(), v >= 700 ? 1u : 0u);
        EXPECT_EQ(f.getLapLengthSize(), v >= 100 ? 1u : 0u);
        // DXF before 900 keeps the name and looks nothing up.
        const bool named = dxf && v < 900;
        EXPECT_EQ(f.getMeshStyleId(), named ? AcDbObjectId::kNull : standardStyle);
        EXPECT_EQ(f.getMeshStyleName(), named ? L"STANDARD" : L"");
        EXPECT_DOUBLE_EQ(f.getMeshFieldDataId().m_DistLabelMem[1], 0.6);
        EXPECT_DOUBLE_EQ(f.getDistBothSides(), v > 22 ? 0.15 : 0.0);
        EXPECT_EQ(f.getActualDistLabel(), 0);
        EXPECT_EQ(f.getSize(), 0);
        EXPECT_EQ(f.getSoCId(), v >= 300 ? stageId(L"EG") : -1);
        EXPECT_EQ(f.getUseTotalLength(), v >= 1104);
        EXPECT_EQ(f.getDrawFrame(), v >= 600 ? 0 : 1);
        EXPECT_EQ(f.getVecPosZMDim().size(), v >= 600 ? 1u : 0u);
        EXPECT_EQ(f.getPolyMeshData().getDrawExcess(), v >= 700 ? 0 : 1) << "stored 0, a new field 1";
        EXPECT_EQ(f.getMPOSMeshlines(), v >= 806 ? std::vector<AcDbObjectId>{meshline} : std::vector<AcDbObjectId>{});
        EXPECT_EQ(f.isLocked(), v >= 100 ? 1 : 0);
        EXPECT_DOUBLE_EQ(f.getOldDistBothSides(), v >= 100 ? 0.25 : 0.0);
        EXPECT_EQ(f.getExtractAdds(), nullptr);
      });
    }
  }
}

// Below 600 the displacement flag has the opposite sense; below 800 the side
// view is a flag.
TEST_F(OldFieldRecords, OldFlagsAreConverted) {
  // A side flag that is not 0 becomes 1, so 7 is read as 1 in version 599, while 0 stays 0 in
  // version 799. The two cases of 599 expect different directions, which shows that the
  // displacement flag is really evaluated.
  struct Case {
    long version;
    int displaceFlag;
    int sideFlag;
    VLT_CNBEnums::Displace2nd displace;
    int side;
  };
  for (const Case& c : {Case{599, 1, 1, VLT_CNBEnums::kInX, 1}, Case{599, 0, 7, VLT_CNBEnums::kInY, 1},
                        Case{799, 0, 0, VLT_CNBEnums::kInY, 0}}) {
    SCOPED_TRACE(c.version);
    Stored s = stored(c.version);
    s.displaceFlag = c.displaceFlag;
    s.sideFlag = c.sideFlag;
    ASSERT_EQ(read(s), Acad::eOk);
    withField([&](const VLT_CAcMeshField& f) {
      EXPECT_EQ(f.getDisplace2nd(), c.displace);
      EXPECT_EQ(f.getSideView(), c.side);
    });
  }
}

// A style name the drawing lacks leaves the default style and the name;
// an id-translation read looks nothing up; DXF before 900 keeps the name.
TEST_F(OldFieldRecords, OldStyleNames) {
  // The four reads share one field and build on each other: the style id found by the second is
  // what the third and fourth expect to find untouched.
  Stored s = stored(850);
  s.style = L"GONE";
  ASSERT_EQ(read(s), Acad::eOk);
  withField([&](const VLT_CAcMeshField& f) {
    EXPECT_EQ(f.getMeshStyleId(), standardStyle);
    EXPECT_EQ(f.getMeshStyleName(), L"GONE");
  });

  VLT_CMeshStyle* user = new VLT_CMeshStyle();
  const AcDbObjectId userId = addToMeshStyles(L"USER", user);
  s.style = L"USER";
  // Once the name is found in the drawing, the id takes over and the name left by the previous
  // read is cleared.
  ASSERT_EQ(read(s), Acad::eOk);
  withField([&](const VLT_CAcMeshField& f) {
    EXPECT_EQ(f.getMeshStyleId(), userId);
    EXPECT_TRUE(f.getMeshStyleName().IsEmpty());
  });
  s.version = 600;  // without the outline's data, whose holes such a filer leaves out
  ASSERT_EQ(read(s, AcDb::kIdXlateFiler), Acad::eOk);
  withField([&](const VLT_CAcMeshField& f) { EXPECT_EQ(f.getMeshStyleId(), userId) << "kept, not looked up"; });

  s.dxf = true;
  s.version = 850;
  s.style = L"GONE";
  ASSERT_EQ(read(s), Acad::eOk);
  withField([&](const VLT_CAcMeshField& f) {
    EXPECT_EQ(f.getMeshStyleName(), L"GONE");
    EXPECT_EQ(f.getMeshStyleId(), userId) << "DXF looks nothing up";
  });
}

// A drawing-mesh flag of 0 takes the field's drawing mesh away; 1 reads one.
TEST_F(OldFieldRecords, TheDrawingMeshFollowsItsFlag) {
  for (bool dxf : {false, true}) {
    Stored s = stored(1200, dxf);
    s.drawingMesh = true;
    // The mesh read here is still in the field when the second record arrives, so that read has to
    // remove it and not merely skip the item.
    ASSERT_EQ(read(s), Acad::eOk);
    withField([&](const VLT_CAcMeshField& f) {
      ASSERT_NE(f.getDrawingMesh(), nullptr);
      EXPECT_EQ(f.getDrawingMesh()->getName(), L"DM1");
    });
    s.drawingMesh = false;
    ASSERT_EQ(read(s), Acad::eOk);
    withField([&](const VLT_CAcMeshField& f) { EXPECT_EQ(f.getDrawingMesh(), nullptr); });
  }
}

// Extract additions follow the stirrup flag up to 28 and the single-bars
// view from 29; a file read notes the bar's diameter and grade, and a
// single-bars field before 113 waits for its dimensions to be corrected.
TEST_F(OldFieldRecords, ExtractAdditionsByVersionAndView) {
  struct Case {
    long version;
    bool dxf;
    int view;
    int stirrup;
    bool adds;
    bool corrected;
  };
  // The first two cases differ only in version: a stirrup has additions at 28 and none at 29. The
  // third has them through view 4 alone, although it is no stirrup. Versions 112 and 113 lie on
  // both sides of the limit for the correction, and the DXF case of 700 shows that this format
  // adds nothing to the waiting fields.
  for (const Case& c : {Case{28, false, 0, 1, true, false}, Case{29, false, 0, 1, false, false},
                        Case{29, false, 4, 0, true, true}, Case{112, false, 4, 1, true, true},
                        Case{113, false, 4, 1, true, false}, Case{1200, false, 4, 1, true, false},
                        Case{700, true, 4, 1, true, false}, Case{1200, true, 0, 1, false, false}}) {
    SCOPED_TRACE(std::to_string(c.version) + (c.dxf ? " DXF" : " DWG"));
    fieldId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
    Stored s = stored(c.version, c.dxf);
    s.meshView = c.view;
    s.stirrup = c.stirrup;
    // The list of waiting fields is static and is not emptied between cases, so only the growth
    // caused by this read is compared.
    const int waiting = VLT_CAcMeshField::meshCorrDimLength();
    ASSERT_EQ(read(s), Acad::eOk);
    withField([&](const VLT_CAcMeshField& f) {
      ASSERT_EQ(f.getExtractAdds() != nullptr, c.adds);
      EXPECT_EQ(f.isAStirrup(), c.stirrup) << "as stored";
      if (c.adds) {
        EXPECT_DOUBLE_EQ(f.getExtractAdds()->getStDiam(), 0.012);
        // The item exists from version 32 on; additions from an older record show 0.
        EXPECT_EQ(f.getExtractAdds()->getShowExtrFW(), c.version >= 32 ? 1 : 0);
        EXPECT_EQ(VLT_CRcBase::getMissingDBR().count(VLT_CDblStr{0.012, L"B500A"}), 1u);
      }
      EXPECT_DOUBLE_EQ(f.getOldDistBothSides(), c.version >= 100 ? 0.25 : 0.0) << "the record stayed aligned";
    });
    EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), waiting + (c.corrected ? 1 : 0));
    // Taking the queue also empties it for this drawing, so each case starts with none waiting.
    // Unlike the correction, the conversion applies to view 4 in every DWG version tested here,
    // 1200 included.
    const std::vector<AcDbObjectId> queued = VLT_CAcMeshField::takeSingleBars2Convert(db.get());
    EXPECT_EQ(queued.size(), c.view == 4 && !c.dxf ? 1u : 0u);
  }
}

// The current writers put every item where the readers take it: a field
// read from a record of 1200 writes that record again, item by item, for
// each filer type; a purge record adds the style's references after its
// end marker.
TEST_F(OldFieldRecords, TheWritersPutEachItemWhereTheReadersTakeIt) {
  // This writes just the part in front of the field's own items, with the same split by filer type
  // as in read(). Its size tells where those items begin in the whole record.
  const auto baseOf = [](const VLT_CAcMeshField& field, AcDbDwgFiler* filer) {
    return filer->filerType() == AcDb::kUndoFiler ? field.AcDbEntity::dwgOutFields(filer)
                                                  : field.AcDbPolyline::dwgOutFields(filer);
  };
  for (int view : {0, 4}) {
    for (AcDb::FilerType type :
         {AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kIdXlateFiler, AcDb::kCopyFiler, AcDb::kPurgeFiler}) {
      SCOPED_TRACE("view " + std::to_string(view) + ", filer " + std::to_string(static_cast<int>(type)));
      Stored s = stored(1200);
      // The reader replaces the stored multiplier with the drawing's, which is 1 here. A different
      // value would not come back when the field is written again.
      s.multiplier = 1;
      s.meshView = view;
      s.stirrup = view == 4 ? 1 : 0;
      s.drawingMesh = true;
      // A purge record is only ever written here, so the field is filled from a file record and
      // the purge filer is used for the output alone.
      s.filer = type == AcDb::kPurgeFiler ? AcDb::kFileFiler : type;
      ASSERT_EQ(read(s, s.filer), Acad::eOk);
      Opened<> open(fieldId, AcDb::kForRead);

      BinaryDwgFiler base(type, db.get());
      ASSERT_EQ(baseOf(*open.ptr, &base), Acad::eOk);
      BinaryDwgFiler whole(type, db.get());
      ASSERT_EQ(open->dwgOutFields(&whole), Acad::eOk);
      BinaryDwgFiler want(type, db.get());
      fieldItems(s).toDwg(&want);
      // The expected items come from the test's own description of a record, which ends at the end
      // marker. The field itself appends the purge references, so the comparison also fixes their
      // place at the end.
      if (type == AcDb::kPurgeFiler) {
        ASSERT_EQ(open->dwgOutFieldsPurge(&want), Acad::eOk);
      }
      const std::size_t part = base.data().size();
      // The size is checked first, because the iterator below would otherwise run past the end of
      // the data.
      ASSERT_GE(whole.data().size(), part);
      vlt::host::testing::expectSameBytes(
          want.data(),
          std::vector<std::uint8_t>(whole.data().begin() + static_cast<std::ptrdiff_t>(part), whole.data().end()));
      // References are kept apart from the bytes, so equal bytes do not prove equal ids. They are
      // compared from the first one after the base part, in id and kind.
      ASSERT_EQ(whole.references().size(), base.references().size() + want.references().size());
      for (std::size_t i = 0; i < want.references().size(); ++i) {
        EXPECT_EQ(whole.references()[base.references().size() + i].id, want.references()[i].id) << i;
        EXPECT_EQ(whole.references()[base.references().size() + i].kind, want.references()[i].kind) << i;
      }
    }

    Stored s = stored(1200, true);
    s.multiplier = 1;
    s.meshView = view;
    s.stirrup = view == 4 ? 1 : 0;
    s.drawingMesh = true;
    ASSERT_EQ(read(s), Acad::eOk);
    Opened<> open(fieldId, AcDb::kForRead);
    MemoryDxfFiler dxfBase(AcDb::kFileFiler, db.get());
    ASSERT_EQ(open->AcDbPolyline::dxfOutFields(&dxfBase), Acad::eOk);
    MemoryDxfFiler dxfWhole(AcDb::kFileFiler, db.get());
    ASSERT_EQ(open->dxfOutFields(&dxfWhole), Acad::eOk);
    MemoryDxfFiler dxfWant(AcDb::kFileFiler, db.get());
    fieldItems(s).toDxf(&dxfWant);
    // As with the bytes above, the outline's items are skipped by counting them. The size check
    // that follows keeps from + i within range.
    const std::size_t from = dxfBase.items().size();
    ASSERT_EQ(dxfWhole.items().size(), from + dxfWant.items().size());
    for (std::size_t i = 0; i < dxfWant.items().size(); ++i) {
      const vlt::host::DxfItem& got = dxfWhole.items()[from + i];
      const vlt::host::DxfItem& item = dxfWant.items()[i];
      SCOPED_TRACE("DXF item " + std::to_string(i));
      EXPECT_EQ(got.code, item.code);
      EXPECT_EQ(got.kind, item.kind);
      EXPECT_EQ(got.integer, item.integer);
      EXPECT_EQ(got.text, item.text);
      EXPECT_EQ(got.id, item.id);
      // The reals are compared exactly, since the values are handed through as doubles and no text
      // conversion may round them.
      for (int k = 0; k < 3; ++k) EXPECT_EQ(got.real[k], item.real[k]);
    }
  }
}

// A stored chunk of 8 bytes overwrites the old distance only; of one byte,
// nothing.
TEST_F(OldFieldRecords, ShortChunksOverwriteTheFrontOfTheBlock) {
  for (std::size_t length : {std::size_t{8}, std::size_t{1}}) {
    SCOPED_TRACE(length);
    // A new field is needed for each length, or the 0.25 read in the first pass would still be
    // there in the second.
    fieldId = vlt::kit::testing::addEntity(*db, new VLT_CAcMeshField());
    {
      Opened<> open(fieldId);
      // The lock value lies behind the old distance in the stored block. It is set to 3
      // beforehand, a value that neither the record nor a new field holds, so that an overwrite by
      // a short chunk would show.
      open->setIsLocked(3);
    }
    Stored s = stored(1200);
    s.chunkLength = length;
    ASSERT_EQ(read(s), Acad::eOk);
    withField([&](const VLT_CAcMeshField& f) {
      // Eight bytes cover the whole double and give 0.25. One byte covers only a part of it, and
      // the distance then keeps its 0.0 instead of becoming a half-written number.
      EXPECT_DOUBLE_EQ(f.getOldDistBothSides(), length >= 8 ? 0.25 : 0.0);
      EXPECT_EQ(f.isLocked(), 3);
    });
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
