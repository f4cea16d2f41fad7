// The axis: the type rule, links between primary and secondary axes, the
// element hooks, names and keys, records and the curve from points.
#include "fixture.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <stdexcept>

namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;
using vlt::host::testing::addEntity;

// Setting the type decides which name and which data the axis has. The same type again is accepted
// quietly; another one is reported and the first stays.
TEST_F(AxisTest, TheTypeIsSetOnceAndDecidesTheData) {
  Axis axis;
  EXPECT_EQ(axis.getType(), Axis::T_UNKNOWN);
  EXPECT_EQ(axis.getGeometryType(), Axis::GT_GENERAL);
  EXPECT_EQ(axis.getParametrizationType(), Axis::P_CURVE);
  axis.setType(Axis::T_PRIMARY);
  EXPECT_TRUE(axis.isPrimaryAxis());
  // A primary axis without a name answers an empty string and not nullopt, which is kept for a
  // secondary axis whose primary cannot be found.
  EXPECT_EQ(axis.primaryAxisName(), std::string());
  axis.setType(Axis::T_PRIMARY);
  EXPECT_TRUE(asserts.empty()) << "the same type again is no change";
  axis.setType(Axis::T_SECONDARY);
  EXPECT_EQ(asserts.count("m_type == T_UNKNOWN"), 1u);
  EXPECT_TRUE(axis.isPrimaryAxis());

  Axis secondary;
  secondary.setType(Axis::T_SECONDARY);
  EXPECT_EQ(secondary.getGeometryType(), Axis::GT_SECONDARY);
  // The id is the letter's code minus 64: 'C' is 67 and gives 3, and an unset letter is 0 and
  // gives -64.
  EXPECT_EQ(secondary.secondaryAxisId(), -64) << "the letter never set";
  secondary.setSecondaryAxisName('a');
  EXPECT_EQ(asserts.count("name >= 'A' && name <= 'Z'"), 1u);
  secondary.setSecondaryAxisName('C');
  EXPECT_EQ(secondary.secondaryAxisId(), 3);
  // The axis here is primary, so asking for its primary axis is reported and answers a null id.
  EXPECT_TRUE(axis.getPrimaryAxisId().isNull());
  EXPECT_EQ(asserts.count("m_type == T_SECONDARY"), 1u);
}

// Secondary axes hold just their letter and find the rest of the name through the primary axis's
// id. The primary in turn knows them by the numbers in its records of kind 104.
TEST_F(AxisTest, SecondaryAxesTakeTheirNameFromThePrimaryAxis) {
  auto* primary = new Axis;
  primary->setType(Axis::T_PRIMARY);
  primary->setPrimaryAxisName("A1");
  primary->addBlob(record(104, 8, 1));
  primary->addBlob(record(104, 8, 3));
  primary->addBlob(record(104, 8, 3));
  // With 6 bytes the record is too short to hold the number, so listing reports it once and goes
  // on.
  primary->addBlob(record(104, 6));  // no number: left out
  primary->addBlob(record(110));
  const AcDbObjectId primaryId = addEntity(*db, primary);
  auto makeSecondary = [&](char letter, AcDbObjectId to) {
    auto* s = new Axis;
    s->setType(Axis::T_SECONDARY);
    s->setSecondaryAxisName(letter);
    s->setPrimaryAxisId(to);
    return addEntity(*db, s);
  };
  const AcDbObjectId c = makeSecondary('C', primaryId);
  const AcDbObjectId lost = makeSecondary('D', AcDbObjectId::kNull);
  EXPECT_EQ(open<Axis>(c)->fullyQualifiedAxisName(), "A1.C");
  EXPECT_EQ(open<Axis>(c)->fullyQualifiedAxisNameParts(), std::make_pair(std::string("A1"), std::string("C")));
  EXPECT_EQ(open<Axis>(c)->primaryAxisName(), "A1");
  EXPECT_EQ(open<Axis>(lost)->fullyQualifiedAxisName(), "");
  EXPECT_GE(asserts.count("primary_axis"), 1u);
  // The answer is a set, so the two records with number 3 count once.
  EXPECT_EQ(open<Axis>(primaryId)->enumerateSecondaryAxisIds(), (std::set<char>{1, 3}));
  EXPECT_EQ(asserts.count("b.size() >= 8"), 1u);

  // Removing 'C' takes the first of its two records only.
  EXPECT_TRUE(open<Axis>(primaryId, AcDb::kForWrite)->removeSecondaryAxis(c, false));
  EXPECT_EQ(open<Axis>(primaryId)->getBlobs().size(), 4u);
  EXPECT_EQ(open<Axis>(primaryId)->enumerateSecondaryAxisIds(), (std::set<char>{1, 3}));
  EXPECT_TRUE(open<Axis>(primaryId, AcDb::kForWrite)->removeSecondaryAxis(c, false));
  EXPECT_EQ(open<Axis>(primaryId)->enumerateSecondaryAxisIds(), (std::set<char>{1}));

  // A chain of primary references that comes back ends the lookup.
  const AcDbObjectId a = makeSecondary('A', AcDbObjectId::kNull);
  const AcDbObjectId b = makeSecondary('B', a);
  // The loop has to be closed after both axes exist, since b's id is not known when a is made.
  // Then a leads to b and b back to a, and no primary is found.
  open<Axis>(a, AcDb::kForWrite)->setPrimaryAxisId(b);
  EXPECT_EQ(open<Axis>(a)->primaryAxisName(), std::nullopt);
  EXPECT_EQ(open<Axis>(b)->fullyQualifiedAxisName(), "");
}

// The calls before the editor application is installed show the refusals and the one after it
// shows success, so the order of the lines is the test.
TEST_F(AxisTest, ErasingNeedsTheEditorApplication) {
  auto* axis = new Axis;
  axis->setType(Axis::T_PRIMARY);
  const AcDbObjectId id = addEntity(*db, axis);
  EXPECT_EQ(open<Axis>(id, AcDb::kForWrite)->erase(), Acad::eNotApplicable);
  // The function takes a reference to a curve pointer. make_unique supplies a null one that lives
  // until the end of the full expression.
  EXPECT_EQ(Axis().createCurve_3D(0, 1, *std::make_unique<vlt::geom::VLT_SegmentedCurve*>()), Acad::eNotImplementedYet);
  vlt::geom::VLT_SegmentedCurve piece;
  EXPECT_EQ(static_cast<int>(Axis().createSubCurve_3D(0, 1, piece)), 506);
  InstalledAxisPE editor;
  EXPECT_EQ(Axis().createSubCurve_3D(0, 1, piece), Acad::eOk);
}

// One full name with the key it must give and the number of reports that making the key may raise.
struct KeyCase {
  std::string fullName;
  // The first four characters packed into a number, then the secondary letter, or 0 where the name
  // has none.
  std::pair<int, char> key;
  std::size_t reports;
};

TEST_F(AxisTest, NamesAndKeys) {
  using namespace vlt::adbaxis;
  // The first character is the lowest byte: 'A' is 0x41, '1' is 0x31, and the two places left are
  // filled with blanks, 0x20.
  const int A1 = 0x20203141;
  // Extra characters are cut: the fifth letter of ABCDE and the C of A1.BC have no effect. An
  // empty part before the point gives four blanks, whereas an empty name gives 0.
  const KeyCase cases[] = {
      {"A1", {A1, 0}, 0},       {"A1.B", {A1, 'B'}, 0},        {"A1.BC", {A1, 'B'}, 0},
      {"ABCDE", {0x44434241, 0}, 0}, {".B", {0x20202020, 'B'}, 2}, {"", {0, 0}, 1},
      // A name that ends with a point: the key of the part before it.
      {"A1.", {A1, 0}, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.fullName);
    // Reports add up over all cases, so each case compares the difference.
    const std::size_t before = asserts.count();
    EXPECT_EQ(kwl_and_subid(c.fullName), c.key);
    EXPECT_EQ(asserts.count() - before, c.reports);
    // Called after the count is compared, so that reports of its own do not count towards the
    // case.
    EXPECT_EQ(kwl(c.fullName), c.key.first);
  }
  EXPECT_EQ(name(std::make_pair(0, A1)), "A1");
  EXPECT_EQ(name(std::make_pair(0, 0x44434241)), "ABCD");
  EXPECT_EQ(name(std::make_pair(0, 0x20413120)), " 1A") << "leading blanks stay";
  // Zero bytes are not blanks and are kept, so the expected string needs its length given; from
  // the literal alone it would end after A1.
  EXPECT_EQ(name(std::make_pair(0, 0x00003141)), std::string("A1\0\0", 4));
  EXPECT_EQ(name("A1", 'B'), "A1.B");
  EXPECT_EQ(name("A1", 0), "A1");
  EXPECT_EQ(name(std::make_pair(0, A1), 'C'), "A1.C");

  vlt::Blob plc = record(1, 188);
  // The key is read from offset 32 and loses its blanks on both sides, unlike name(), which keeps
  // leading ones. A record one byte shorter than 188 is reported and gives an empty key.
  std::memcpy(plc.data() + 32, " P1 ", 4);
  EXPECT_EQ(placement::idp(plc), "P1");
  EXPECT_EQ(placement::idp(record(1, 187)), "");
  EXPECT_EQ(asserts.count("b.size() >= sizeof(typeADB_AXIS_PLC)"), 1u);
}

TEST_F(AxisTest, RecordsDecideTheGeometryTypeAndTheCloneProperty) {
  Axis axis;
  axis.setType(Axis::T_PRIMARY);
  // setBlobs filters by kind: of 9, 101 and 300 only 101 stays. The kind 9 goes even at its full
  // size of 92 bytes.
  axis.setBlobs({record(9, 92), record(101), record(300)});
  ASSERT_EQ(axis.getBlobs().size(), 1u);
  EXPECT_EQ(axis.getBlobs().front(), record(101));
  axis.clearBlobs();
  axis.addBlob(vlt::Blob());
  EXPECT_TRUE(axis.getBlobs().empty());
  axis.setBlobs({record(104), record(110), record(3)});  // 3 bytes: no kind
  EXPECT_EQ(axis.getBlobs().size(), 2u);
  // The kinds 104 and 110 do not make the axis a plane; the 122 added below does, once the type is
  // determined again.
  axis.determineGeometryTypeFromBlobs();
  EXPECT_EQ(axis.getGeometryType(), Axis::GT_GENERAL);
  EXPECT_FALSE(axis.properties().get_child_optional("can_be_cloned"));
  axis.addBlob(record(122));
  EXPECT_EQ(axis.getGeometryType(), Axis::GT_GENERAL) << "adding alone changes no type";
  axis.determineGeometryTypeFromBlobs();
  EXPECT_EQ(axis.getGeometryType(), Axis::GT_PLANE);
  EXPECT_EQ(axis.getParametrizationType(), Axis::P_PLANE);
  ASSERT_TRUE(axis.plane());
  EXPECT_EQ(axis.plane()->normal(), AcGeVector3d::kZAxis);
  const auto clone = axis.properties().get_child_optional("can_be_cloned");
  ASSERT_TRUE(clone);
  // The pointer form of any_cast gives null for another type, so this checks that the property
  // really holds a bool before the value is read.
  ASSERT_NE(boost::any_cast<bool>(&clone->data()), nullptr);
  EXPECT_FALSE(*boost::any_cast<bool>(&clone->data()));
  axis.setGeometryType(Axis::GT_GENERAL);
  // Going back to the general type removes the property altogether; it does not set it to true.
  EXPECT_FALSE(axis.properties().get_child_optional("can_be_cloned"));
  EXPECT_EQ(axis.getParametrizationType(), Axis::P_PLANE) << "stays";

  Axis secondary;
  secondary.setType(Axis::T_SECONDARY);
  secondary.addBlob(record(101));
  EXPECT_EQ(asserts.count("m_type == T_PRIMARY"), 1u);
  // Adding to a secondary axis is reported, but reading its records throws, so callers must check
  // the type first.
  EXPECT_THROW(secondary.getBlobs(), std::runtime_error);
}

TEST_F(AxisTest, TheNormalComesFromTheGeometryRecord) {
  auto* axis = new Axis;
  axis->setType(Axis::T_PRIMARY);
  // The normal needs a system on the axis: the last check, on an axis without one, gets nullopt.
  useSystem(*axis);
  vlt::Blob geo = record(9, 92);
  const float n[3] = {0.0f, 1.0f, 0.0f};
  // The normal is three floats from byte 32 to 43 of the record; the whole record must still have
  // 92 bytes.
  std::memcpy(geo.data() + 32, n, sizeof n);
  // One byte short of the required size. addBlob keeps the kind 9 that setBlobs drops, so the
  // short record does reach the size check.
  axis->addBlob(record(9, 91));
  const AcDbObjectId id = addEntity(*db, axis);
  EXPECT_EQ(open<Axis>(id)->getNormalFromBlobs(), std::nullopt);
  EXPECT_EQ(asserts.count("b.size() >= sizeof(typeADB_AXIS_GEO)"), 1u);
  // The short record is taken out first, so that the full one is the only geometry record the
  // lookup can meet.
  open<Axis>(id, AcDb::kForWrite)->clearBlobs();
  open<Axis>(id, AcDb::kForWrite)->addBlob(geo);
  const auto normal = open<Axis>(id)->getNormalFromBlobs();
  ASSERT_TRUE(normal);
  EXPECT_NEAR(normal->length(), 1.0, 1e-9);
  EXPECT_EQ(Axis().getNormalFromBlobs(), std::nullopt) << "no system";
}

// Repeats next to each other count once when the curve is made: A, A, B leaves two points and a
// line. A, B, A keeps three, because its equal points are not neighbours, and becomes a spline.
TEST_F(AxisTest, TheCurveGoesThroughTheDistinctPoints) {
  const AcGePoint3d A(0, 0, 0), B(10, 0, 0), C(10, 10, 0);
  struct Case {
    std::initializer_list<AcGePoint3d> points;
    const wchar_t* kind;  // null: no segment
  } const cases[] = {{{A, A, B}, L"AcDbLine"}, {{A, B, A}, L"AcDbSpline"}, {{A, B, B, C}, L"AcDbSpline"},
                     {{A, A}, nullptr},         {{}, nullptr}};
  for (const Case& c : cases) {
    Axis axis;
    axis.setType(Axis::T_PRIMARY);
    axis.setApproximatedGeometry(geomPoints(c.points), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    // The stored points keep their repeats; dropping them concerns the curve alone.
    EXPECT_EQ(axis.points().size(), c.points.size());
    if (c.kind == nullptr) {
      EXPECT_EQ(axis.getSegmentCount(), 0u);
      continue;
    }
    ASSERT_EQ(axis.getSegmentCount(), 1u);
    EXPECT_EQ(std::wstring(axis.getSegmentAt(0)->getCurve()->isA()->name()), c.kind);
  }
  // The two cases without a segment, A, A and the empty list, report once each.
  EXPECT_EQ(asserts.count("at least two distinct points"), 2u);
}

}  // namespace
}  // namespace vlt::test
