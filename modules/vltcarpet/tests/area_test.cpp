// The carpet area: its model (defaults, copies, mirroring, per-layer
// values, sub-area flags, text rectangles) and its fields inside an owner's
// record in both formats, at the current version and through every gate of
// the older ones.
#include "carpetparts.h"
#include "db/dbsymtb.h"
#include "fixture.h"
#include "oldarearecord.h"
#include "ge/point2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace vlt::carpet::test::area_test {
namespace {

// An area whose members the tests see.
struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::VLT_CROLMAT_Area;
  using VLT_CROLMAT_Area::m_bLegacySubAreas;
  using VLT_CROLMAT_Area::m_bUseOwnFEArea;
  using VLT_CROLMAT_Area::m_dBasicDiamLowerEta;
  using VLT_CROLMAT_Area::m_dBasicDistUpperXsi;
  using VLT_CROLMAT_Area::m_dBasicErfAsLowerEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsLowerXsi;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperXsi;
  using VLT_CROLMAT_Area::m_idAreaLinetype;
  using VLT_CROLMAT_Area::m_idBoundaryLinetype;
  using VLT_CROLMAT_Area::m_idHoleLinetype;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_lstOfHoles;
  using VLT_CROLMAT_Area::m_ulHoleChangeStamp;
  using VLT_CROLMAT_Area::m_ulReinfAreaChangeStamp;
  using VLT_CROLMAT_Area::m_vecOfBoundary;

  // Walks the list from its front, so the index is the sub-area's position in filing order. It
  // must be below numberOfSubAreas(), as nothing is checked here.
  const ReinforcementArea& area(int i) const { return *std::next(m_lstOfAreas.begin(), i); }
  const std::vector<ControlPoint>& hole(int i) const { return *std::next(m_lstOfHoles.begin(), i); }
  // Appends a triangle of the given kind whose first vertex has a staggering length of 0.25 and
  // whose second has a bulge of 0.5, so both vertex values have something to show after a read.
  // The returned reference is to the element in the list and not to the local copy, which lets
  // callers fill in further values in place.
  ReinforcementArea& addSub(AreaType type) {
    ReinforcementArea a;
    a.m_eType = type;
    a.m_vecOfPoints = {{AcGePoint2d(1, 1), 0.0, 0.25}, {AcGePoint2d(2, 1), 0.5, 0.0}, {AcGePoint2d(2, 2), 0.0, 0.0}};
    m_lstOfAreas.push_back(a);
    return m_lstOfAreas.back();
  }
};

using ReinforcementArea = VLT_CROLMAT_Area::ReinforcementArea;
using AreaType = VLT_CROLMAT_Area::AreaType;
constexpr AreaType kErfAs = VLT_CROLMAT_Area::kErfAs;
constexpr AreaType kCreatedByFE = VLT_CROLMAT_Area::kCreatedByFE;
constexpr AreaType kTypeB = VLT_CROLMAT_Area::kTypeB;
constexpr AreaType kInbetween = VLT_CROLMAT_Area::kInbetween;

class Area : public CarpetTest {
 protected:
  // A filled area: an outline with an arc edge and staggering, one sub-area
  // of each kind (and one holding a type no kind has), a hole whose
  // vertices carry staggering lengths that are never filed.
  OpenArea filled() {
    // The layer's id is passed as the display entity's id. Reads compare it through areaSpecId().
    OpenArea a(L"C30/37", layerZero());
    a.setStartingEdge(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)));
    a.m_idBoundaryLinetype = linetype();
    a.m_idAreaLinetype = linetype();
    // The bulge of 0.41421356 makes the edge from (10, 0) to (10, 8) a quarter circle. The first
    // edge has the staggering length 0.8, so bulge and length sit on different vertices and a
    // mix-up would show.
    a.m_vecOfBoundary = {{AcGePoint2d(0, 0), 0.0, 0.8},
                         {AcGePoint2d(10, 0), 0.41421356, 0.0},
                         {AcGePoint2d(10, 8), 0.0, 0.0},
                         {AcGePoint2d(0, 8), 0.0, 0.0}};
    for (double* v : {&a.m_dBasicErfAsUpperXsi, &a.m_dBasicErfAsUpperEta, &a.m_dBasicErfAsLowerXsi,
                      &a.m_dBasicErfAsLowerEta}) {
      *v = 1.5 + static_cast<double>(std::distance(&a.m_dBasicErfAsUpperXsi, v));
    }
    // These two values and the flag below differ from those of a new area, so a field missed by a
    // writer or reader shows up in expectSameFiled.
    a.m_dBasicDistUpperXsi = 0.15;
    a.m_dBasicDiamLowerEta = 12;
    a.m_bUseOwnFEArea = true;
    ReinforcementArea& erf = a.addSub(kErfAs);
    // Lower eta and the user data identify this sub-area after a read; the other sub-areas leave
    // both unset.
    erf.m_dErfAsLowerEta = 4.5;
    erf.m_ulUserData = 77;
    a.addSub(kCreatedByFE);
    ReinforcementArea& b = a.addSub(kTypeB);
    b.m_dAddParam1 = 10;
    b.m_dAddParam2 = 0.2;
    b.m_bUpperLayer = true;
    ReinforcementArea& between = a.addSub(kInbetween);
    between.m_dAddParam1 = 8;
    // The count, like the two flags below, is set to something other than its default so that the
    // read-back test can tell it is not filed: 3 goes out and 0 comes back.
    between.m_nAddCount = 3;
    between.m_bAnchorage = true;
    between.m_bExclusive = true;
    // The fifth sub-area. Positions 0 to 4 are therefore valid, and tests use 5 as the first
    // position outside the list.
    a.addSub(static_cast<AreaType>(7));
    a.m_lstOfHoles.push_back({{AcGePoint2d(4, 4), 0.0, 0.3}, {AcGePoint2d(5, 4), 1.0, 0.3}, {AcGePoint2d(5, 5), 0, 0}});
    a.setBaseAreaObject(linetype());
    return a;
  }
  // A database already has this id and the one below, so records can file references without
  // building objects. They differ from each other, which makes a reference read into the wrong
  // member visible.
  AcDbObjectId layerZero() { return db().layerZero(); }
  AcDbObjectId linetype() { return db().linetypeTableId(); }
};

// Covers the defaults, then copies, then mirroring, first for an area alone and then inside a
// carpet definition.
TEST_F(Area, NewCopiedAndMirroredAreas) {
  const OpenArea fresh;
  EXPECT_TRUE(fresh.m_vecOfBoundary.empty());
  EXPECT_EQ(fresh.numberOfSubAreas(), 0u);
  EXPECT_EQ(fresh.numberOfHoles(), 0u);
  // A new area counts as holding older sub-areas until a sync or a read of a record above version
  // 18 clears the flag.
  EXPECT_TRUE(fresh.m_bLegacySubAreas);
  EXPECT_FALSE(fresh.useOwnFEArea());
  EXPECT_EQ(fresh.m_dBasicErfAsUpperXsi + fresh.m_dBasicErfAsLowerEta + fresh.m_dBasicDiamLowerEta, 0.0);
  EXPECT_TRUE(fresh.areaSpecId().isNull());
  EXPECT_TRUE(fresh.getBaseAreaObject().isNull());
  EXPECT_EQ(fresh.concreteMaterial(), CString());

  // A copy of an owned area is owned by the same carpet and holds its own
  // vertices.
  TestCarpet t;
  OpenArea source = filled();
  // The owner is set before copying, since the test is about the copy taking it over.
  source.setCarpet(&t.carpet());
  OpenArea copy(source);
  EXPECT_EQ(copy.getCarpet(), &t.carpet());
  copy.m_vecOfBoundary[0].m_pt.x = 99;
  // area() returns a const reference, but copy itself is not const, so writing through the cast is
  // allowed. The edit has to leave the source at 1.0, which shows that the points inside the
  // sub-areas are copied too and not shared.
  const_cast<ReinforcementArea&>(copy.area(0)).m_vecOfPoints[0].m_pt.x = 99;
  EXPECT_EQ(source.m_vecOfBoundary[0].m_pt.x, 0.0);
  EXPECT_EQ(source.area(0).m_vecOfPoints[0].m_pt.x, 1.0);
  // Assigning through this reference is a self-assignment. An operator that cleared its lists
  // before copying would lose the 99 checked below.
  const OpenArea& same = copy;
  copy = same;  // assigned to itself
  EXPECT_EQ(copy.m_vecOfBoundary[0].m_pt.x, 99.0);

  // Mirroring negates x of every vertex and nothing else; twice restores.
  OpenArea mirrored = filled();
  mirrored.mirrorXDirections();
  EXPECT_EQ(mirrored.m_vecOfBoundary[1].m_pt, AcGePoint2d(-10, 0));
  EXPECT_EQ(mirrored.m_vecOfBoundary[1].m_dBulge, 0.41421356);
  // Position 2 is the bar laying; its second vertex goes from (2, 1) to (-2, 1). Together with the
  // outline and the hole this covers all three vertex lists.
  EXPECT_EQ(mirrored.area(2).m_vecOfPoints[1].m_pt, AcGePoint2d(-2, 1));
  EXPECT_EQ(mirrored.hole(0)[1].m_pt, AcGePoint2d(-5, 4));
  mirrored.mirrorXDirections();
  const OpenArea original = filled();
  // Mirroring twice has to give exactly the first coordinates, so the points are compared with a
  // newly filled area.
  for (std::size_t i = 0; i < original.m_vecOfBoundary.size(); ++i) {
    EXPECT_EQ(mirrored.m_vecOfBoundary[i].m_pt, original.m_vecOfBoundary[i].m_pt);
  }
  OpenArea empty;
  // An area without outline, sub-areas or holes must pass through unchanged.
  empty.mirrorXDirections();
  EXPECT_TRUE(empty.m_vecOfBoundary.empty());

  // The definition mirrors its line, roll direction and area.
  VLT_CROLMAT_CarpetDefinition definition;
  definition.setArea(filled());
  // The direction (3, 4) has length 5 and is kept as the unit vector (0.6, 0.8). Mirroring gives
  // (-0.6, 0.8), and turning it round gives the (0.6, -0.8) expected below.
  definition.setDefinitionLine(AcGePoint2d(1, 2), AcGeVector2d(3, 4));
  // Perpendicular to the line's direction, with cross product 0.36 + 0.64 = 1. After mirroring,
  // (0.6, -0.8) and (0.8, 0.6) again give 1; with the direction not turned round the product would
  // be -1 and the carpet would lie on the other side of its line.
  definition.setRollDirection(AcGeVector2d(-0.8, 0.6));
  definition.mirrorXDirections();
  // Mirrored in x the frame turns its handedness: the bars' direction
  // turns round as well, so that the carpet stays on the roll side.
  EXPECT_NEAR(definition.definitionDirection().x, 0.6, 1e-12);
  EXPECT_NEAR(definition.definitionDirection().y, -0.8, 1e-12);
  EXPECT_EQ(definition.rollDirection(), AcGeVector2d(0.8, 0.6));
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  // Reads the outline back through the public query, which fills points and bulges in parallel, to
  // show that the definition passed the mirroring on to its area.
  definition.getArea().getFEABoundary(points, bulges);
  EXPECT_EQ(points[1], AcGePoint2d(-10, 0));
}

TEST_F(Area, PerLayerValuesAndSubAreaFlags) {
  struct Case {
    bool lower, xsi;
    // A pointer to the member that must receive the value. The members belong to the base class,
    // and their pointers convert to this derived type without a cast.
    double OpenArea::*member;
  };
  // The first flag chooses the layer, with true for the lower one, and the second the direction,
  // with true for xsi. The four cases are all combinations.
  for (const Case& c : {Case{false, true, &OpenArea::m_dBasicErfAsUpperXsi},
                        Case{false, false, &OpenArea::m_dBasicErfAsUpperEta},
                        Case{true, true, &OpenArea::m_dBasicErfAsLowerXsi},
                        Case{true, false, &OpenArea::m_dBasicErfAsLowerEta}}) {
    OpenArea a;
    a.setBasicErfAs(c.lower, c.xsi, 7.5);
    // The sum and the single member both being 7.5 means that the other three stayed 0; a setter
    // writing two members would give 15.
    EXPECT_EQ(a.m_dBasicErfAsUpperXsi + a.m_dBasicErfAsUpperEta + a.m_dBasicErfAsLowerXsi + a.m_dBasicErfAsLowerEta,
              7.5);
    EXPECT_EQ(a.*c.member, 7.5);
  }

  // The area is const, yet the calls below change flags of its sub-areas: both setters are const
  // methods, so a const area does not guarantee unchanged flags.
  const OpenArea a = filled();
  a.changeExclusive(1, true);
  a.changeAnchorage(2, true);
  EXPECT_TRUE(a.isExclusive(1));
  EXPECT_TRUE(a.containsAnchorage(2));
  // The neighbours are checked as well, and so is the other flag of each changed sub-area: making
  // one exclusive must not give it anchorage, and the reverse.
  EXPECT_FALSE(a.isExclusive(0));
  EXPECT_FALSE(a.isExclusive(2));
  EXPECT_FALSE(a.containsAnchorage(1));
  // Positions outside the list change nothing, answer false and report.
  asserts.clear();
  // Five calls with positions outside 0 to 4 follow, on either side of the range, and each has to
  // report once, which makes the 5 counted at the end.
  a.changeExclusive(5, true);
  a.changeAnchorage(-1, true);
  EXPECT_FALSE(a.isExclusive(5));
  EXPECT_FALSE(a.containsAnchorage(-1));
  EXPECT_TRUE(a.getAreaPoints(9).empty());
  EXPECT_EQ(asserts.count(), 5u);
}

// The rectangle's values are min x, max x, min y, max y. The cases cover overlap, enclosure and
// then each of the four sides.
TEST_F(Area, TextRectanglesCollideWhenTheyOverlapOrTouch) {
  const VLT_CROLMAT_Area::TextArea box(0, 2, 0, 1);
  struct Case {
    VLT_CROLMAT_Area::TextArea other;
    bool collides;
  };
  // Edges that just meet count as a collision: a rectangle starting at x = 2 touches the box that
  // ends there, while one starting at 2.001 is free. Changing the comparison to a strict one would
  // break the second and third case.
  for (const Case& c : {Case{{1, 3, 0.5, 2}, true}, Case{{2, 4, 0, 1}, true}, Case{{0, 2, 1, 3}, true},
                        Case{{-1, 5, -1, 5}, true}, Case{{2.001, 4, 0, 1}, false}, Case{{-3, -0.001, 0, 1}, false},
                        Case{{0, 2, 1.001, 3}, false}, Case{{0, 2, -3, -0.001}, false}}) {
    EXPECT_EQ(box.collidesWith(c.other), c.collides) << c.other.m_dMinX << " " << c.other.m_dMinY;
  }
  const VLT_CROLMAT_Area::TextArea zero;
  EXPECT_EQ(zero.m_dMaxY, 0.0);
}

// The filed members of two areas agree.
void expectSameFiled(const OpenArea& a, const OpenArea& b, bool withLinetypes) {
  EXPECT_EQ(a.getStartingEdge().pointOnLine(), b.getStartingEdge().pointOnLine());
  EXPECT_EQ(a.getStartingEdge().direction(), b.getStartingEdge().direction());
  if (withLinetypes) {
    EXPECT_EQ(a.m_idBoundaryLinetype, b.m_idBoundaryLinetype);
    EXPECT_EQ(a.m_idAreaLinetype, b.m_idAreaLinetype);
    EXPECT_EQ(a.m_idHoleLinetype, b.m_idHoleLinetype);
  }
  // Fatal, so that the loop does not index past the shorter outline. It leaves this helper alone,
  // and the calling test goes on.
  ASSERT_EQ(a.m_vecOfBoundary.size(), b.m_vecOfBoundary.size());
  for (std::size_t i = 0; i < a.m_vecOfBoundary.size(); ++i) {
    EXPECT_EQ(a.m_vecOfBoundary[i].m_pt, b.m_vecOfBoundary[i].m_pt);
    EXPECT_EQ(a.m_vecOfBoundary[i].m_dBulge, b.m_vecOfBoundary[i].m_dBulge);
    EXPECT_EQ(a.m_vecOfBoundary[i].m_dStaggeringLength, b.m_vecOfBoundary[i].m_dStaggeringLength);
  }
  EXPECT_EQ(a.m_dBasicErfAsLowerXsi, b.m_dBasicErfAsLowerXsi);
  EXPECT_EQ(a.m_dBasicErfAsLowerEta, b.m_dBasicErfAsLowerEta);
  EXPECT_EQ(a.m_dBasicDistUpperXsi, b.m_dBasicDistUpperXsi);
  EXPECT_EQ(a.m_dBasicDiamLowerEta, b.m_dBasicDiamLowerEta);
  EXPECT_EQ(a.useOwnFEArea(), b.useOwnFEArea());
  EXPECT_EQ(a.areaSpecId(), b.areaSpecId());
  EXPECT_EQ(a.getBaseAreaObject(), b.getBaseAreaObject());
  EXPECT_EQ(a.concreteMaterial(), b.concreteMaterial());
  ASSERT_EQ(a.numberOfSubAreas(), b.numberOfSubAreas());
  for (int i = 0; i < static_cast<int>(a.numberOfSubAreas()); ++i) {
    // The kind is not compared, because the filled area holds a type that is written as 0 and so
    // differs after a read. The bar count, anchorage and exclusive flags are left out too, as they
    // are not filed.
    const auto& x = a.area(i);
    const auto& y = b.area(i);
    EXPECT_EQ(x.m_vecOfPoints.size(), y.m_vecOfPoints.size());
    EXPECT_EQ(x.m_vecOfPoints[0].m_dStaggeringLength, y.m_vecOfPoints[0].m_dStaggeringLength);
    EXPECT_EQ(x.m_dErfAsLowerEta, y.m_dErfAsLowerEta);
    EXPECT_EQ(x.m_ulUserData, y.m_ulUserData);
    EXPECT_EQ(x.m_dAddParam1, y.m_dAddParam1);
    EXPECT_EQ(x.m_dAddParam2, y.m_dAddParam2);
    EXPECT_EQ(x.m_bUpperLayer, y.m_bUpperLayer);
    EXPECT_EQ(x.m_bXsiDirection, y.m_bXsiDirection);
  }
}

TEST_F(Area, FieldsComeBackInBothFormats) {
  const OpenArea source = filled();
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    OpenArea read;
    // A stamp set before the read must still be 4 afterwards, since a read from a file leaves it
    // alone.
    read.m_ulHoleChangeStamp = 4;
    // A sub-area that is there before the read. The lists have to be replaced: appending would
    // give 6 sub-areas instead of 5.
    read.addSub(kErfAs);
    if (dxf) {
      host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
      in.setItems(dxfOfPart(source));
      EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eOk);
    } else {
      host::BinaryDwgFiler in = dwgOfPart(source);
      EXPECT_EQ(read.dwgInFields(&in, 50), Acad::eOk);
      // The reader must use up exactly what the writer put out. In the binary form a field left
      // unread would shift every value the owner reads after the area.
      EXPECT_TRUE(in.atEnd());
    }
    expectSameFiled(source, read, true);
    // Cleared because the record's version is above 18, the last one that sets the flag.
    EXPECT_FALSE(read.m_bLegacySubAreas);
    EXPECT_EQ(read.m_ulHoleChangeStamp, 4u);
    EXPECT_EQ(read.area(3).m_eType, VLT_CROLMAT_Area::kInbetween);
    // Not filed: set by the next synchronisation.
    EXPECT_EQ(read.area(3).m_nAddCount, 0);
    EXPECT_FALSE(read.area(3).m_bAnchorage);
    EXPECT_FALSE(read.area(3).m_bExclusive);
    // A type no kind has goes out as 0.
    EXPECT_EQ(read.area(4).m_eType, VLT_CROLMAT_Area::kErfAs);
    ASSERT_EQ(read.numberOfHoles(), 1u);
    // The hole's bulge is filed and its staggering length is not: 1.0 comes back, while the 0.3
    // set in filled() reads as 0.
    EXPECT_EQ(read.hole(0)[1].m_dBulge, 1.0);
    EXPECT_EQ(read.hole(0)[1].m_dStaggeringLength, 0.0);
  }
  // An empty area: three zero counts, and back as empty.
  const OpenArea empty;
  const std::vector<host::DxfItem> items = dxfOfPart(empty);
  int counts = 0;
  // Code 90 holds the list counts, one each for outline, sub-areas and holes. They are written
  // even when 0, because the reader expects them in sequence.
  for (const host::DxfItem& item : items) counts += item.code == 90 ? 1 : 0;
  EXPECT_EQ(counts, 3);
  // Reads the empty record into a filled area, so a zero count must clear what was there.
  OpenArea read = filled();
  host::BinaryDwgFiler in = dwgOfPart(empty);
  read.dwgInFields(&in, 50);
  EXPECT_TRUE(read.m_vecOfBoundary.empty());
  EXPECT_EQ(read.numberOfSubAreas() + read.numberOfHoles(), 0u);
}

TEST_F(Area, OlderVersionsReadThroughEveryGate) {
  using Sub = OldRecord::Sub;
  struct Case {
    int version;
    Sub sub;
    VLT_CROLMAT_Area::AreaType type;
  };
  // The cases lie around the versions where the sub-area's kind changes form. At 12 the first flag
  // alone decides. At 16 and 17 the first flag still gives kCreatedByFE, even with the second set;
  // otherwise the second gives kErfAs and neither gives kTypeB. From 18 the number decides: 3 is
  // kInbetween, 2 is kTypeB, 1 is kCreatedByFE, and the unknown 7 falls back to kErfAs.
  const Case cases[] = {
      {1, {}, VLT_CROLMAT_Area::kErfAs},
      {2, {}, VLT_CROLMAT_Area::kErfAs},
      {3, {}, VLT_CROLMAT_Area::kErfAs},
      {5, {}, VLT_CROLMAT_Area::kErfAs},
      {10, {}, VLT_CROLMAT_Area::kErfAs},
      {12, {true, false, 0}, VLT_CROLMAT_Area::kCreatedByFE},
      {12, {false, false, 0}, VLT_CROLMAT_Area::kErfAs},
      {13, {}, VLT_CROLMAT_Area::kErfAs},
      {16, {false, false, 0}, VLT_CROLMAT_Area::kTypeB},
      {16, {false, true, 0}, VLT_CROLMAT_Area::kErfAs},
      {17, {true, true, 0}, VLT_CROLMAT_Area::kCreatedByFE},
      {17, {false, false, 0}, VLT_CROLMAT_Area::kTypeB},
      {18, {false, false, 3}, VLT_CROLMAT_Area::kInbetween},
      {19, {false, false, 7}, VLT_CROLMAT_Area::kErfAs},
      {23, {false, false, 2}, VLT_CROLMAT_Area::kTypeB},
      {24, {false, false, 1}, VLT_CROLMAT_Area::kCreatedByFE},
  };
  for (bool dxf : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(dxf ? "DXF " : "DWG ") + std::to_string(c.version));
      // Starting from a filled area tests the defaults as well. Its upper xsi distance is 0.15,
      // and a record up to version 4 has none, so the expected 0.0 means the reader resets the
      // value and does not keep the old one.
      OpenArea read = filled();
      if (dxf) {
        host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
        dxfWriter(in).write(c.version, c.sub, layerZero(), linetype());
        EXPECT_EQ(read.dxfInFields(&in, c.version), Acad::eOk);
      } else {
        host::BinaryDwgFiler out;
        dwgWriter(out).write(c.version, c.sub, layerZero(), linetype());
        // A second filer over the same bytes and references starts reading at the beginning.
        host::BinaryDwgFiler in(out.data(), out.references());
        EXPECT_EQ(read.dwgInFields(&in, c.version), Acad::eOk);
        EXPECT_TRUE(in.atEnd());
      }
      EXPECT_EQ(read.getStartingEdge().pointOnLine(), AcGePoint2d(0, 1));
      ASSERT_EQ(read.m_vecOfBoundary.size(), 2u);
      EXPECT_EQ(read.m_vecOfBoundary[1].m_pt, AcGePoint2d(3, 2));
      // Staggering lengths are read above version 16; an older record gives 0, here and for the
      // sub-area's points below.
      EXPECT_EQ(read.m_vecOfBoundary[1].m_dStaggeringLength, c.version > 16 ? 0.6 : 0.0);
      EXPECT_EQ(read.m_dBasicErfAsLowerEta, 4.0);
      ASSERT_EQ(read.numberOfSubAreas(), 1u);
      const auto& sub = read.area(0);
      EXPECT_EQ(sub.m_eType, c.type);
      EXPECT_EQ(sub.m_dErfAsLowerEta, 8.0);
      EXPECT_EQ(sub.m_ulUserData, c.version > 8 ? 9u : 0u);
      EXPECT_EQ(sub.m_dAddParam1, c.version > 14 ? 12.0 : 0.0);
      // Up to version 14 there is no layer field and the upper layer is assumed. Later records
      // carry their own value, which is false in the one written here.
      EXPECT_EQ(sub.m_bUpperLayer, c.version <= 14);
      EXPECT_TRUE(sub.m_bXsiDirection);
      EXPECT_EQ(sub.m_vecOfPoints[0].m_dStaggeringLength, c.version > 16 ? 0.6 : 0.0);
      ASSERT_EQ(read.numberOfHoles(), 1u);
      EXPECT_EQ(read.hole(0)[1].m_pt, AcGePoint2d(3, 2));
      EXPECT_EQ(read.areaSpecId(), c.version > 1 ? layerZero() : AcDbObjectId::kNull);
      const CString oldMaterial = dxf ? L"B35" : L"B25";
      // Records before version 3 have no material, and the two formats fill in different ones: B35
      // for DXF and B25 for the binary form.
      EXPECT_EQ(read.concreteMaterial(), c.version > 2 ? CString(L"C25/30") : oldMaterial);
      EXPECT_EQ(read.m_dBasicDistUpperXsi, c.version > 4 ? 0.2 : 0.0);
      EXPECT_EQ(read.useOwnFEArea(), c.version > 12);
      // Sub-areas of records up to version 18 are marked as older ones, which the sync treats
      // differently from those it has built itself.
      EXPECT_EQ(read.m_bLegacySubAreas, c.version <= 18);
      EXPECT_EQ(read.getBaseAreaObject(), c.version > 23 ? linetype() : AcDbObjectId::kNull);
    }
  }
}

// Every combination of filer type and format reads the same record into an area with both stamps
// set.
TEST_F(Area, UndoReadsClearTheChangeStampsAndDxfKeepsTheLinetypesOfOlderRecords) {
  const OpenArea source = filled();
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler}) {
    for (bool dxf : {false, true}) {
      OpenArea read;
      read.m_ulHoleChangeStamp = 5;
      read.m_ulReinfAreaChangeStamp = 6;
      if (dxf) {
        host::MemoryDxfFiler in(type, &db());
        in.setItems(dxfOfPart(source));
        read.dxfInFields(&in, 50);
      } else {
        host::BinaryDwgFiler written = dwgOfPart(source);
        // The same data is wrapped once more, this time with the filer type under test, because
        // the reader takes its decision from the filer.
        host::BinaryDwgFiler in(written.data(), written.references(), type);
        read.dwgInFields(&in, 50);
      }
      // After an undo the lists are those of an earlier state. A stamp kept from before could
      // equal the current list number and make the next sync skip the rebuild, so both go back to
      // 0; a file read keeps them.
      EXPECT_EQ(read.m_ulHoleChangeStamp, type == AcDb::kUndoFiler ? 0u : 5u);
      EXPECT_EQ(read.m_ulReinfAreaChangeStamp, type == AcDb::kUndoFiler ? 0u : 6u);
    }
  }
  // A DXF record of an older version has no linetypes: the area keeps its.
  OpenArea read = filled();
  host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
  dxfWriter(in).write(24, {}, layerZero(), linetype());
  EXPECT_EQ(read.dxfInFields(&in, 24), Acad::eOk);
  EXPECT_EQ(read.m_idBoundaryLinetype, linetype());
  EXPECT_EQ(read.m_idAreaLinetype, linetype());
}

// DXF written by a program that files only the listed items ends before the
// linetypes of the binary form: the record still reads, the area keeps its.
TEST_F(Area, DxfWithoutTheTrailingLinetypesReads) {
  const OpenArea source = filled();
  std::vector<host::DxfItem> items = dxfOfPart(source);
  // Guards the subtraction below, which is unsigned and would wrap round to a huge size for fewer
  // than 3 items.
  ASSERT_GE(items.size(), 3u);
  items.resize(items.size() - 3);
  OpenArea read;
  // Set to an id other than the source's linetype, so that keeping the old value and reading the
  // new one give different answers.
  read.m_idBoundaryLinetype = layerZero();
  host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
  in.setItems(items);
  EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eOk);
  EXPECT_EQ(read.m_idBoundaryLinetype, layerZero());
  // The base object and the FE flag stand before the three items cut off, so they still have to
  // arrive.
  EXPECT_EQ(read.getBaseAreaObject(), source.getBaseAreaObject());
  EXPECT_EQ(read.useOwnFEArea(), source.useOwnFEArea());
}

TEST_F(Area, MalformedRecordsEndTheirListsWithoutGrowing) {
  const OpenArea source = filled();
  // DXF: an item not under its writer's code ends the read with 52 and
  // keeps the member.
  std::vector<host::DxfItem> items = dxfOfPart(source);
  // Finds the first item with code 300, the material's, and returns the list's size if there is
  // none. The assertion after it turns that case into a failure before the index is used.
  const std::size_t material = [&] {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].code == 300) return i;
    return items.size();
  }();
  ASSERT_LT(material, items.size());
  // The value stays in place under a wrong code, so the reader has to go by the code and not by
  // the position.
  items[material].code = 1;
  OpenArea read;
  read.setConcreteMaterial(L"kept");
  host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
  in.setItems(items);
  EXPECT_EQ(read.dxfInFields(&in, 50), Acad::eBadDxfSequence);
  EXPECT_EQ(read.concreteMaterial(), CString(L"kept"));
  // Everything before the bad item is kept: the five sub-areas stand ahead of the material in the
  // record.
  EXPECT_EQ(read.numberOfSubAreas(), 5u);
  // The mismatching item has been taken from the filer and nothing after it, so the position is
  // one past it.
  EXPECT_EQ(in.position(), material + 1);

  // Binary: counts far beyond the data make lists of what was there.
  for (std::uint32_t huge : {0xFFFFFFFFu, 1000000u}) {
    // Both counts are far beyond the data, and the first would be -1 in a signed 32-bit integer.
    // Reserving memory by the count or looping up to it would exhaust memory or run on for long.
    host::BinaryDwgFiler out;
    OldRecord r = dwgWriter(out);
    r.line();
    r.linetypes();
    r.count(huge);
    // The two numbers and the point make up one complete vertex, after which the data ends. That
    // is the single vertex expected in the outline.
    r.real(0.5);
    r.real(0.0);
    r.point(AcGePoint2d(1, 1));
    host::BinaryDwgFiler truncated(out.data(), out.references());
    // The area is filled beforehand, so the 0 sub-areas and holes below show that the lists after
    // the break are emptied and do not keep their former content.
    OpenArea cut = filled();
    EXPECT_NE(cut.dwgInFields(&truncated, 50), Acad::eOk);
    EXPECT_EQ(cut.m_vecOfBoundary.size(), 1u);
    EXPECT_EQ(cut.numberOfSubAreas(), 0u);
    EXPECT_EQ(cut.numberOfHoles(), 0u);
  }
  // DXF: a count beyond the items.
  std::vector<host::DxfItem> few = dxfOfPart(OpenArea());
  // Changes the first count alone, which is the outline's, to the largest signed 32-bit value.
  // What follows it in the record of an empty area is no vertex, so the read must stop with an
  // error and an empty outline.
  for (host::DxfItem& item : few) {
    if (item.code == 90) {
      item.integer = 0x7FFFFFFF;
      break;
    }
  }
  OpenArea short_;
  host::MemoryDxfFiler fewIn(AcDb::kFileFiler, &db());
  fewIn.setItems(few);
  EXPECT_EQ(short_.dxfInFields(&fewIn, 50), Acad::eBadDxfSequence);
  EXPECT_EQ(short_.m_vecOfBoundary.size(), 0u);
}

}  // namespace
}  // namespace vlt::carpet::test::area_test
