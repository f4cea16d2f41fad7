// The main frame: accessors, type texts, the editable rule, the system
// matrix, snaps, extents, erase and transformation.
#include "fixture.h"

#include "db/dbextents.h"
#include "vltsection/mainframe.h"

namespace vlt::ck::test {
namespace {

// Most tests here use frames on the stack; those for extents and erase put them into the database,
// since they open them by id.
class MainFrameTest : public SectionTest {};

// Checks a new frame before anything is set, then sets values that differ from the first ones, so
// a setter that does nothing is noticed.
TEST_F(MainFrameTest, StartsAsANewSectionAndKeepsWhatItIsGiven) {
  VLT_CKmainFrame f;
  EXPECT_EQ(f.getCsecNumber(), -1);
  EXPECT_EQ(f.getcurrentCsecSPTNumber(), 70);
  EXPECT_EQ(f.getCurrentVertexNumber(), 0);
  EXPECT_EQ(f.getCsecTypeAsCString(), CString());
  EXPECT_TRUE(f.isEditable());
  EXPECT_TRUE(f.getSteuFace());
  EXPECT_EQ(f.getCurrentScaleFactor(), 1.0);
  EXPECT_EQ(f.getLaufModus(), 0);
  EXPECT_FALSE(f.hasEditableOverride());
  EXPECT_TRUE(f.getCurrentRef99Id().isNull());
  EXPECT_TRUE(f.getIdToBeTested().isNull());

  f.setCsecNumber(4);
  f.setcurrentCsecSPTNumber(71);
  f.setCurrentVertexNumber(9);
  f.setSteuFace(false);
  f.setCurrentScaleFactor(2.5);
  f.setLaufModus(3);
  // The other end of the distance is still the origin, so (3, 4, 0) gives the square root of 9 +
  // 16, which is 5.
  f.m_pointMa = AcGePoint3d(3, 4, 0);
  EXPECT_EQ(f.getCsecNumber(), 4);
  EXPECT_EQ(f.getcurrentCsecSPTNumber(), 71);
  EXPECT_EQ(f.getCurrentVertexNumber(), 9);
  EXPECT_FALSE(f.getSteuFace());
  EXPECT_EQ(f.getCurrentScaleFactor(), 2.5);
  EXPECT_EQ(f.getLaufModus(), 3);
  EXPECT_DOUBLE_EQ(f.getMaMiDistance(), 5.0);
  // The second point starts at (9, 9, 9) to show that the call overwrites it with the origin.
  AcGePoint3d ma, mi(9, 9, 9);
  f.getPointMaMi(ma, mi);
  EXPECT_EQ(ma, AcGePoint3d(3, 4, 0));
  EXPECT_EQ(mi, AcGePoint3d::kOrigin);

  f.addToStageNumberSet(3);
  // Adding 3 twice keeps one entry, as the numbers form a set.
  f.addToStageNumberSet(3);
  f.addToStageNumberSet(1);
  // The 99 must be gone after the call: the getter replaces the caller's set and does not add to
  // it. The setter below replaces likewise, turning {1, 3} into {7}.
  std::set<int> stages{99};
  f.getStageNumberSet(stages);
  EXPECT_EQ(stages, (std::set<int>{1, 3}));
  f.setStageNumberSet({7});
  f.getStageNumberSet(stages);
  EXPECT_EQ(stages, std::set<int>{7});
  f.clearStageNumberSet();
  f.getStageNumberSet(stages);
  EXPECT_TRUE(stages.empty());
  // The map is handed out by reference, so the entry that the index operator creates for stage 2
  // is there on the next call.
  f.getStageNumberMap()[2].words[0] = 5;
  EXPECT_EQ(f.getStageNumberMap().at(2).words[0], 5);
}

// Each text must select its type and come back unchanged. Without an override the thin and thick
// types are editable, the standard and interpolated ones are not.
TEST_F(MainFrameTest, NamesItsTypesAndLeavesTheTypeForAnUnknownText) {
  struct Case {
    VLTCK_CSEC_TYPE type;
    const wchar_t* text;
    bool editable;
  };
  for (const Case& c : {Case{kVLTCK_standart, L"kVLTCK_standart", false}, Case{kVLTCK_thin, L"kVLTCK_thin", true},
                        Case{kVLTCK_thick, L"kVLTCK_thick", true},
                        Case{kVLTCK_interpolated, L"kVLTCK_interpolated", false}}) {
    VLT_CKmainFrame f;
    f.setCsecTypeAsCString(c.text);
    EXPECT_EQ(f.getCurrentCsecType(), c.type) << c.text;
    EXPECT_EQ(f.getCsecTypeAsCString(), CString(c.text));
    EXPECT_EQ(f.isEditable(), c.editable) << c.text;
    f.setCsecTypeAsCString(L"kvltck_thin");  // case matters
    f.setCsecTypeAsCString(L"");
    EXPECT_EQ(f.getCurrentCsecType(), c.type);
  }
  VLT_CKmainFrame f;
  // The value 5 belongs to none of the named types and gives an empty text.
  f.setCurrentCsecType(static_cast<VLTCK_CSEC_TYPE>(5));
  EXPECT_EQ(f.getCsecTypeAsCString(), CString());
}

// Overrides are tried against the type's own answer in both directions; one that agreed with the
// type would prove nothing.
TEST_F(MainFrameTest, AnOverrideDecidesWhetherTheSectionIsEditable) {
  VLT_CKmainFrame standard;
  standard.setCurrentCsecType(kVLTCK_standart);
  standard.overrideEditable(true);
  EXPECT_TRUE(standard.isEditable());
  VLT_CKmainFrame thin;
  thin.setCurrentCsecType(kVLTCK_thin);
  thin.overrideEditable(false);
  EXPECT_FALSE(thin.isEditable());
}

TEST_F(MainFrameTest, ItsSystemMatrixComesFromTheStoredMatrixOrFromOriginAndScale) {
  VLT_CKmainFrame f;
  f.m_pointOrigin = AcGePoint3d(10, 20, 0);
  f.setCurrentScaleFactor(2.0);
  AcGeMatrix3d m;
  f.getSystemMatrix(m, false);
  // Without a stored matrix, x and y are scaled and subtracted from the origin point: 10 - 2 * 1 =
  // 8 and 20 - 2 * 0 = 20. In the next line z is scaled without the change of sign, 2 * 3 = 6.
  EXPECT_TRUE((m * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(8, 20, 0)));
  EXPECT_TRUE((m * AcGePoint3d(1, 2, 3)).isEqualTo(AcGePoint3d(8, 16, 6)));
  // With true the call gives the inverse, so (8, 16, 6) leads back to (1, 2, 3).
  f.getSystemMatrix(m, true);
  EXPECT_TRUE((m * AcGePoint3d(8, 16, 6)).isEqualTo(AcGePoint3d(1, 2, 3)));

  // A stored system at (1,1,0) turned a quarter about Z is aligned onto the
  // origin point with the drawing's axes.
  AcGeMatrix3d s;
  s.setCoordSystem(AcGePoint3d(1, 1, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  f.setSystemMatrix(s);
  f.getSystemMatrix(m, false);
  EXPECT_TRUE((m * AcGePoint3d(1, 1, 0)).isEqualTo(AcGePoint3d(10, 20, 0)));
  // The point lies one unit along the stored X axis, which is the drawing's Y, and lands one unit
  // along the drawing's X from (10, 20, 0). The scale of 2 has no part in this result.
  EXPECT_TRUE((m * AcGePoint3d(1, 2, 0)).isEqualTo(AcGePoint3d(11, 20, 0)));
  f.getSystemMatrix(m, true);
  EXPECT_TRUE((m * AcGePoint3d(11, 20, 0)).isEqualTo(AcGePoint3d(1, 2, 0)));
}

// End gives both corners, and mid, center and near give the origin point. Quadrant and insertion
// are refused and must leave the list empty.
TEST_F(MainFrameTest, SnapsToItsCornersOrItsOriginByMode) {
  VLT_CKmainFrame f;
  f.m_pointLeftBottom = AcGePoint3d(0, 0, 0);
  f.m_pointRightUpper = AcGePoint3d(4, 3, 0);
  f.m_pointOrigin = AcGePoint3d(2, 1, 0);
  struct Case {
    AcDb::OsnapMode mode;
    Acad::ErrorStatus status;
    std::vector<AcGePoint3d> points;
  };
  for (const Case& c : {Case{AcDb::kOsModeEnd, Acad::eOk, {f.m_pointLeftBottom, f.m_pointRightUpper}},
                        Case{AcDb::kOsModeMid, Acad::eOk, {f.m_pointOrigin}},
                        Case{AcDb::kOsModeCen, Acad::eOk, {f.m_pointOrigin}},
                        Case{AcDb::kOsModeNear, Acad::eOk, {f.m_pointOrigin}},
                        Case{AcDb::kOsModeQuad, Acad::eInvalidInput, {}},
                        Case{AcDb::kOsModeIns, Acad::eInvalidInput, {}}}) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    // The pick point (50, 50, 0) lies far from the frame, so the expected points cannot have been
    // taken from it, not even in near mode.
    EXPECT_EQ(f.getOsnapPoints(c.mode, 0, AcGePoint3d(50, 50, 0), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              c.status);
    ASSERT_EQ(static_cast<std::size_t>(points.length()), c.points.size()) << static_cast<int>(c.mode);
    for (std::size_t i = 0; i < c.points.size(); ++i) EXPECT_EQ(points[static_cast<int>(i)], c.points[i]);
  }
}

// The translation reports success but moves nothing: the origin point stays at (1, 1, 0), and the
// extents start at x = -1, not at 9.
TEST_F(MainFrameTest, ItsExtentsRunFromTheMinimumToTheMaximumPointAndMovingLeavesIt) {
  const AcDbObjectId id = add(new VLT_CKmainFrame());
  {
    auto f = open<VLT_CKmainFrame>(id, AcDb::kForWrite);
    f->m_pointMi = AcGePoint3d(-1, -2, 0);
    f->m_pointMa = AcGePoint3d(5, 6, 0);
    f->m_pointOrigin = AcGePoint3d(1, 1, 0);
    EXPECT_EQ(f->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    EXPECT_EQ(f->m_pointOrigin, AcGePoint3d(1, 1, 0));
  }
  AcDbExtents ext;
  EXPECT_EQ(open<VLT_CKmainFrame>(id)->getGeomExtents(ext), Acad::eOk);
  EXPECT_EQ(ext.minPoint(), AcGePoint3d(-1, -2, 0));
  EXPECT_EQ(ext.maxPoint(), AcGePoint3d(5, 6, 0));
}

// Counts erase and unerase notices apart, so a notice with the wrong flag is not taken for the
// right one.
class ErasedFrames : public VLT_CKmainFrame_2ARX {
 public:
  void onErase(AcDbEntity*, bool erasing) override { erasing ? ++erased : ++unerased; }
  int erased = 0;
  int unerased = 0;
};

TEST_F(MainFrameTest, ErasingTellsTheEditorApplicationEvenDuringUndo) {
  ErasedFrames ext;
  const AcDbObjectId first = add(new VLT_CKmainFrame());
  const AcDbObjectId second = add(new VLT_CKmainFrame());
  EXPECT_EQ(open<VLT_CKmainFrame>(first, AcDb::kForWrite)->erase(), Acad::eOk);  // no extension: no notice
  // The extension is shared by the whole class and points to a local object here, so it has to be
  // reset before this test returns.
  VLT_CKmainFrame::setProtExt(&ext);
  {
    UndoScope undo;  // the main frame has no undo check
    EXPECT_EQ(open<VLT_CKmainFrame>(second, AcDb::kForWrite)->erase(), Acad::eOk);
  }
  VLT_CKmainFrame::setProtExt(nullptr);
  // One notice for two erased frames: the first went before the extension was set, the second
  // counts although undo was running.
  EXPECT_EQ(ext.erased, 1);
  EXPECT_EQ(ext.unerased, 0);
}

}  // namespace
}  // namespace vlt::ck::test
