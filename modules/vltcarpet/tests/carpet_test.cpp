// The carpet entity: its defaults and fallbacks without the application,
// names, grid snapping, the plan filter, copies, erasing, the audit.
#include "carpetparts.h"
#include "entitysettings.h"
#include "fixture.h"

#include "db/dbaudit.h"
#include "db/testing/drawings.h"
#include "ge/matrix3d.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/carpetautomation.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetname.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vlt::carpet::test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

// Gives a carpet's definition a name through a record of a named one.
void giveName(VLT_CROLMAT_Carpet& carpet, VLT_CROLMAT_CarpetName* name) {
  // The carpet gets its name through a record, so the reader makes the name object of the carpet's
  // definition and the given pointer stays with the temporary one. The read replaces the whole
  // definition, so anything else set in it has to be set afterwards.
  const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), name, AcGeVector2d(0, 1));
  host::BinaryDwgFiler in = dwgOfPart(named);
  ASSERT_EQ(carpet.getDefinition().dwgInFields(&in, 50), Acad::eOk);
}

// A carpet over (0, 0) to (10, 5) whose definition audits clean.
void layOut(TestCarpet& t) {
  TestArea area;
  area.setOutline(rectangle(0, 0, 10, 5));
  t.setArea(area);
  VLT_CROLMAT_CarpetDefinition& d = t.carpet().getDefinition();
  d.setRollDirection(AcGeVector2d(0, 1));
  // The base line from 0 to 10 and the edges 0 and 10 have to describe the same range as the
  // outline. Tests read these numbers back as left 0, right 10 and length 5.
  d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)), AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 10);
}

// The carpet's frame turned upside down (z axis down, x axis kept).
AcGeMatrix3d mirrored() {
  AcGeMatrix3d m;
  // x cross y points up, but z is set to point down: the determinant is -1, which marks a mirror
  // image and not a mere rotation. The origin (1, 2, 0) lets a test see that a repair leaves the
  // place alone.
  m.setCoordSystem(AcGePoint3d(1, 2, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis);
  return m;
}

class Carpet : public CarpetTest {
 protected:
  TestCarpet t;
};

TEST_F(Carpet, StartsWithItsDefaultsAndAnswersWithoutTheApplication) {
  VLT_CROLMAT_Carpet carpet;
  EXPECT_FALSE(carpet.onLowerLayer());
  EXPECT_FALSE(carpet.inXsiDirection());
  EXPECT_EQ(carpet.slabWidth(), 0.2);
  EXPECT_TRUE(carpet.ignoreExistingReinf());
  EXPECT_FALSE(carpet.ignoreMandatoryEdges());
  EXPECT_FALSE(carpet.hasManualChanges());
  EXPECT_TRUE(carpet.copiedFromId().isNull());
  EXPECT_EQ(carpet.getDefinition().getCarpet(), &carpet);
  EXPECT_EQ(carpet.getManualReinforcement().getCarpet(), &carpet);
  // No name yet: nothing to tell.
  EXPECT_TRUE(carpet.fullName().IsEmpty());
  EXPECT_TRUE(carpet.elementName().IsEmpty());
  EXPECT_EQ(carpet.carpetNumber(), 0);
  // The number is kept in the name object, so without one there is nowhere to store the 3 and the
  // answer stays 0. For the same reason the carpet does not even count as being for its own
  // element.
  carpet.setCarpetNumber(3);
  EXPECT_EQ(carpet.carpetNumber(), 0);
  EXPECT_FALSE(carpet.isForSameElement(&carpet));

  // A bar of diameter 10 has a section of pi * 10 * 10 / 4 = 78.54; taken in hundredths, 0.7854,
  // and divided by the distance 0.15, this gives 5.236. distanceForErfAs goes the other way,
  // 0.7854 / 5.236 = 0.15, with either value of its flag.
  EXPECT_EQ(VLT_CROLMAT_Carpet::getAs(10, 0.15), 5.235987755982989);
  for (bool flag : {false, true}) EXPECT_DOUBLE_EQ(VLT_CROLMAT_Carpet::distanceForErfAs(5.235987755982989, 10, flag), 0.15);
  EXPECT_TRUE(VLT_CROLMAT_Carpet::distanceForErfAs(std::vector<double>{10.0}, 5.0, false).empty());
  AcGePoint3dArray points;
  EXPECT_EQ(VLT_CROLMAT_Carpet::appendPointToArray(points, AcGePoint3d()), 0);
  EXPECT_EQ(points.length(), 0);
  carpet.setDiameterLists({{8, true}, {10, false}, {12, true}}, {});
  // Index 0 is the first list, where 10 is held but switched off and so left out. An index beyond
  // the two lists gives an empty answer.
  EXPECT_EQ(carpet.allowedDiameters(0), (std::vector<double>{8, 12}));
  EXPECT_TRUE(carpet.allowedDiameters(2).empty());
  for (double d : {8.0, 12.0}) {
    EXPECT_EQ(carpet.anchorageLength(d), carpet.anchorageLength(d, AcGePoint2d(4, 4)));
    EXPECT_EQ(carpet.overlapLength(d), carpet.overlapLength(d, AcGePoint2d(-4, 1)));
  }
  // Bar 100 does not exist. One call says so with -1, the other leaves its output arguments as
  // they were, so a caller has to give them start values beforehand.
  EXPECT_EQ(carpet.diameterOfBar(100), -1.0);
  double diameter = 7;
  double length = 9;
  carpet.getBarParameters(100, diameter, length);
  EXPECT_EQ(diameter, 7);
  EXPECT_EQ(length, 9);
}

TEST_F(Carpet, NamesComeFromTheDefinitionsName) {
  giveName(t.carpet(), new VLT_CROLMAT_CarpetNameRolmat(L"D1"));
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  carpet.setCarpetNumber(3);
  carpet.setOnLowerLayer(true);
  // The parts of the name: U for the lower layer, the element D1 and the number 3 joined by a dot,
  // and ETA because the xsi flag is off.
  EXPECT_EQ(carpet.fullName(), CString(L"U D1.3 ETA"));
  EXPECT_EQ(carpet.carpetNumber(), 3);
  carpet.changeElementName(L"D2");
  EXPECT_EQ(carpet.elementName(), CString(L"D2"));
  TestCarpet other;
  giveName(other.carpet(), new VLT_CROLMAT_CarpetNameRolmat(L"D2"));
  EXPECT_TRUE(carpet.isForSameElement(&other.carpet()));
  TestCarpet numbered;
  giveName(numbered.carpet(), new VLT_CROLMAT_CarpetNameNumbered(L"D2", L"1", true));
  EXPECT_FALSE(carpet.isForSameElement(&numbered.carpet()));
}

TEST_F(Carpet, PointsSnapToTheNearestSlotOnEitherSide) {
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  carpet.getRealisation().setGrid(0.1);
  AcGeMatrix3d frame = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 2));
  carpet.setCoordSystem(frame);
  struct Case {
    double across, expected;
  };
  // 0.26 / 0.1 = 2.6 goes to slot 3, and -2.6 to slot -3, where cutting off the decimals would
  // give -2. Exactly half a slot below zero, -0.05, goes to 0, while -0.06 already goes to -0.1.
  for (const Case& c : {Case{0.26, 0.3}, Case{-0.26, -0.3}, Case{0.24, 0.2}, Case{-0.24, -0.2}, Case{0.0, 0.0},
                        Case{-0.06, -0.1}, Case{-0.05, 0.0}}) {
    // The frame is moved by (5, 0, 2): the 1.5 along the bars is kept, giving x = 6.5, the part
    // across snaps, and the height 2.7 drops into the carpet's plane at z = 2.
    const AcGePoint3d snapped = carpet.nearestPointInGrid(AcGePoint3d(5 + 1.5, c.across, 2.7));
    EXPECT_NEAR(snapped.x, 6.5, 1e-12) << c.across;
    EXPECT_NEAR(snapped.y, c.expected, 1e-12) << c.across;
    EXPECT_NEAR(snapped.z, 2.0, 1e-12) << c.across;
  }
}

TEST_F(Carpet, TheGeometryLeavesThePlaneThroughTheFrame) {
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  // The quarter turn takes the carpet's x axis to world y and its y axis to -x; the lift by 1 is
  // applied first, so the start (0, 0) lands at (0, 0, 1). Edges and length are measured within
  // the carpet and do not change.
  carpet.setCoordSystem(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis) *
                        AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(carpet.definitionDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(carpet.rollDirection().isEqualTo(AcGeVector3d(-1, 0, 0)));
  AcGePoint3d start;
  AcGeVector3d along;
  AcGeVector3d roll;
  double left = -1;
  double right = -1;
  double length = -1;
  double zero = -1;
  carpet.getCarpetDefinition(start, along, roll, left, right, length, zero);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 1)));
  EXPECT_EQ(left, 0.0);
  EXPECT_EQ(right, 10.0);
  EXPECT_EQ(length, 5.0);
  EXPECT_EQ(zero, 0.0);
  EXPECT_TRUE(carpet.getCarpetPlane().normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST_F(Carpet, PlansFilterByNameLayerDirectionAndCarpetList) {
  giveName(t.carpet(), new VLT_CROLMAT_CarpetNameRolmat(L"D1"));
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  struct Case {
    bool lower, xsi;
    int upperSwitch, lowerSwitch, etaSwitch, xsiSwitch;
    bool shown;
  };
  // A switch counts just for the layer or direction the carpet has: with the upper switch at 0 a
  // carpet of the lower layer still shows. One switch at 0 that does apply is enough to hide it,
  // whatever the others say.
  for (const Case& c : {Case{false, false, 1, 1, 1, 1, true}, Case{false, false, 0, 1, 1, 1, false},
                        Case{true, false, 0, 1, 1, 1, true}, Case{true, false, 1, 0, 1, 1, false},
                        Case{false, true, 1, 1, 1, 0, false}, Case{false, true, 1, 1, 0, 1, true},
                        Case{false, false, 1, 1, 0, 1, false}}) {
    carpet.setOnLowerLayer(c.lower);
    carpet.setInXsiDirection(c.xsi);
    Def def;
    def.upperLayer = static_cast<Def::RelayBool>(c.upperSwitch);
    def.lowerLayer = static_cast<Def::RelayBool>(c.lowerSwitch);
    def.etaDirection = static_cast<Def::RelayBool>(c.etaSwitch);
    def.xsiDirection = static_cast<Def::RelayBool>(c.xsiSwitch);
    EXPECT_EQ(carpet.showMe(def), c.shown) << c.lower << c.xsi << c.upperSwitch << c.lowerSwitch << c.etaSwitch
                                           << c.xsiSwitch;
  }
  carpet.setOnLowerLayer(false);
  carpet.setInXsiDirection(false);
  Def elements;
  elements.allCarpetNames = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  EXPECT_FALSE(carpet.showMe(elements));
  elements.carpetNames.insert(L"D1");
  EXPECT_TRUE(carpet.showMe(elements));

  // An automatically laid carpet shows on every plan, as a check plan.
  carpet.setAutomaticLaying(true);
  Def hidden;
  hidden.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  hidden.productionPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  hidden.layingPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  // The definition is passed by reference and changed: for an automatically laid carpet showMe
  // overrides the switches, turning production and laying plan off and check plan on. Callers that
  // use the definition afterwards see these values.
  EXPECT_TRUE(carpet.showMe(hidden));
  EXPECT_EQ(hidden.productionPlan, Def::RelayBool::No);
  EXPECT_EQ(hidden.layingPlan, Def::RelayBool::No);
  EXPECT_EQ(hidden.checkPlan, Def::RelayBool::Yes);
  EXPECT_FALSE(carpet.hasBelts());
  carpet.setAutomaticLaying(false);
  EXPECT_EQ(carpet.hasBelts(), !settings().noBelts());

  // A viewport without a record of its own shows what the default shows.
  Def fromViewport;
  // The call overwrites the caller's definition with what belongs to the viewport, so the check
  // plan set here is gone afterwards and the default has taken its place.
  fromViewport.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  EXPECT_TRUE(carpet.showMe(AcDbObjectId::kNull, fromViewport));
  EXPECT_EQ(fromViewport, Def());
  // A viewport's own record decides, and is handed out.
  const AcDbObjectId viewport = db().continuousLinetype();
  Def upperOff;
  upperOff.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  vlt::carpet::test::setPlan(viewport, upperOff);
  Def handed;
  EXPECT_FALSE(carpet.showMe(viewport, handed));
  EXPECT_EQ(handed, upperOff);
}

TEST_F(Carpet, CopiesAreFoundInCarpetListsThroughTheirSourcesId) {
  auto* source = new VLT_CROLMAT_Carpet();
  const AcDbObjectId id = host::testing::addEntity(db(), source);
  ASSERT_FALSE(id.isNull());
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(opened, id, AcDb::kForRead), Acad::eOk);
  std::unique_ptr<VLT_CROLMAT_Carpet> copy(static_cast<VLT_CROLMAT_Carpet*>(opened->clone()));
  opened->close();
  EXPECT_EQ(copy->copiedFromId(), id);
  Def listed;
  listed.allCarpets = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  listed.carpetIds.insert(id);
  listed.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;  // the switches do not matter then
  EXPECT_TRUE(copy->showMe(listed));
  listed.carpetIds = {AcDbObjectId::kNull};
  listed.carpetIds.clear();
  listed.carpetIds.insert(db().continuousLinetype());
  EXPECT_FALSE(copy->showMe(listed));
}

TEST_F(Carpet, ClonesKeepEveryLayerInItsKindTheManualLayerListsAndFlags) {
  VLT_CROLMAT_Carpet& source = t.carpet();
  giveName(source, new VLT_CROLMAT_CarpetNameRolmat(L"D1"));
  // Three layers of three kinds in a known order: a clone that made plain layers of them, or
  // shared them with the source, would fail in the loop below. Sharing would also have both
  // carpets delete the same layer.
  t.addLayer(1, 10, 0.15, VLT_CROLMAT_AdditionalReinforcement::kAddReinf);
  t.addLayer(2, 12, 0.2, VLT_CROLMAT_AdditionalReinforcement::kTypeBAddReinf);
  t.addLayer(3, 8, 0.1, VLT_CROLMAT_AdditionalReinforcement::kInbetweenAddReinf);
  t.addBar(source.getManualReinforcement(), AcGePoint2d(0, 1), AcGePoint2d(3, 1), 10);
  source.setBlockingLengths({{1, 2}}, {{3, 4}, {5, 6}});
  source.ignoreMandatoryEdges(true);
  source.ignoreExistingReinf(false);
  source.percentInBasicReinforcement(40);
  source.madeManualChange();
  source.setSlabWidth(0.3);
  source.setOnLowerLayer(true);
  source.addSteellist(db().continuousLinetype());

  std::unique_ptr<VLT_CROLMAT_Carpet> copy(static_cast<VLT_CROLMAT_Carpet*>(source.clone()));
  ASSERT_EQ(copy->additionalReinforcementAreas().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const VLT_CROLMAT_AdditionalReinforcement* layer = copy->additionalReinforcementAreas()[i];
    EXPECT_EQ(layer->typeOfAddLaying(), source.additionalReinforcementAreas()[i]->typeOfAddLaying()) << i;
    EXPECT_NE(layer, source.additionalReinforcementAreas()[i]);
    EXPECT_EQ(layer->getCarpet(), copy.get());
  }
  EXPECT_EQ(copy->getManualReinforcement().containedBars().size(), 1u);
  EXPECT_EQ(copy->getManualReinforcement().getCarpet(), copy.get());
  EXPECT_EQ(copy->blockingLengthsBasic(), source.blockingLengthsBasic());
  EXPECT_EQ(copy->blockingLengthsAdditional(), source.blockingLengthsAdditional());
  EXPECT_EQ(copy->allowedDiameters(0), source.allowedDiameters(0));
  EXPECT_EQ(copy->allowedDiameters(1), source.allowedDiameters(1));
  EXPECT_TRUE(copy->ignoreMandatoryEdges());
  EXPECT_TRUE(copy->ignoreExistingReinf()) << "whatever the source holds";
  EXPECT_EQ(copy->percentInBasicReinforcement(), 40);
  EXPECT_TRUE(copy->hasManualChanges());
  EXPECT_EQ(copy->slabWidth(), 0.3);
  EXPECT_TRUE(copy->onLowerLayer());
  EXPECT_TRUE(copy->steelLists().empty());
  EXPECT_TRUE(copy->copiedFromId().isNull()) << "the source has no id";
  ASSERT_NE(copy->getDefinition().getCarpetName(), nullptr);
  EXPECT_NE(copy->getDefinition().getCarpetName(), source.getDefinition().getCarpetName());
  EXPECT_EQ(copy->getDefinition().getCarpetName()->getCarpet(), copy.get());
  EXPECT_EQ(copy->fullName(), source.fullName());

  // The deep clone of the host makes none.
  AcDbObject* deep = copy.get();
  AcDbIdMapping mapping;
  EXPECT_EQ(copy->subDeepClone(nullptr, deep, mapping, true), Acad::eOk);
  EXPECT_EQ(deep, nullptr);
  GUID classId{};
  EXPECT_EQ(copy->subGetClassID(&classId), Acad::eOk);
  EXPECT_EQ(std::memcmp(&classId, &vlt::carpet::kCarpetAutomationClassId, sizeof(GUID)), 0);
}

// A layer that counts its ends.
struct CountedLayer : VLT_CROLMAT_AdditionalReinforcement {
  // Holds a reference to the test's counter, which therefore has to outlive the carpet; the inner
  // block of the test below sees to that. The carpet deletes through a base pointer, and the
  // virtual destructor leads here.
  explicit CountedLayer(int& ends) : m_ends(ends) {}
  ~CountedLayer() override { ++m_ends; }
  int& m_ends;
};

TEST_F(Carpet, ANewCarpetDeletesItsLayers) {
  int ends = 0;
  {
    VLT_CROLMAT_Carpet carpet;
    carpet.appendAdditionalReinforcement(new CountedLayer(ends));
    carpet.appendAdditionalReinforcement(new CountedLayer(ends));
  }
  EXPECT_EQ(ends, 2);
}

TEST_F(Carpet, ErasingTellsTheApplicationEachTime) {
  FakeApplication app;
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  EXPECT_EQ(carpet.subErase(true), Acad::eOk);
  // subErase(false) takes an erase back, and it tells the application as well, hence two calls.
  EXPECT_EQ(carpet.subErase(false), Acad::eOk);
  EXPECT_EQ(app.calls("beforeCarpetErase"), 2);
}

TEST_F(Carpet, BarEditsMarkTheCarpetAsChangedByHand) {
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  carpet.addSteellist(db().continuousLinetype());  // not a steel list: skipped
  // There is no bar 99, nor a bar 100 below, but the edits set the mark all the same;
  // changeDiameter answers with the diameter asked for.
  EXPECT_EQ(carpet.changeDiameter(99, 12), 12);
  EXPECT_TRUE(carpet.hasManualChanges());
  VLT_CROLMAT_Carpet other;
  other.deleteBar(100);
  EXPECT_TRUE(other.hasManualChanges());
}

TEST_F(Carpet, TurningTheCarpetTurnsDefinitionAndSlots) {
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  carpet.getRealisation().setGrid(0.5);
  // A length of 5 with a grid of 0.5 has 5 / 0.5 + 1 = 11 slots. Turning the roll direction moves
  // the start to the far end, (0, 5), so what lay in slot 0 lies in slot 10 afterwards.
  std::vector<std::vector<std::uint32_t>> slots(11);
  slots.front() = {0};
  carpet.getRealisation().setRawLayout(slots);
  carpet.swapRollDirection();
  EXPECT_EQ(carpet.getDefinition().rollDirection(), AcGeVector2d(0, -1));
  EXPECT_EQ(carpet.getDefinition().startPoint(), AcGePoint2d(0, 5));
  EXPECT_EQ(carpet.getRealisation().getRawLayout().back(), std::vector<std::uint32_t>{0});
}

TEST_F(Carpet, RefittingTheEdgesRebuildsTheBelts) {
  // The belts are worked out from these settings, so they have to be in force before the rebuild.
  // No bars are laid, and the edges therefore stay at 0 and 10 while the belts go from none to
  // five.
  SettingsDrawing belts(beltAnswers(2.0, 1.0, 0.1));
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  EXPECT_EQ(carpet.getDefinition().numberOfInterconnects(), 0);
  carpet.readjustEdgesAndBeltsToBars();
  EXPECT_EQ(carpet.getDefinition().leftEdge(), 0.0);
  EXPECT_EQ(carpet.getDefinition().rightEdge(), 10.0);
  EXPECT_EQ(carpet.getDefinition().numberOfInterconnects(), 5);
}

class CarpetAudit : public Carpet {
 protected:
  // The audit answers eOk even when it finds errors; what it found is in the count of the info.
  // With fix false it must leave the carpet alone.
  static int errorsOf(VLT_CROLMAT_Carpet& carpet, bool fix) {
    AcDbAuditInfo info(fix);
    EXPECT_EQ(carpet.audit(&info), Acad::eOk);
    return info.numErrors();
  }
  static std::size_t repairedMessages() {
    const auto texts = messageTexts();
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [](const std::wstring& text) {
      return text.find(L"Mirror-inverted carpets were repaired") != std::wstring::npos;
    }));
  }
};

TEST_F(CarpetAudit, AMirroredCarpetIsReportedOrTurnedBackOncePerDrawing) {
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  const int clean = errorsOf(carpet, false);
  carpet.setCoordSystem(mirrored());
  EXPECT_EQ(errorsOf(carpet, false), clean + 1);
  EXPECT_EQ(carpet.getCoordSystem(), mirrored()) << "nothing changes without fixing";
  EXPECT_EQ(repairedMessages(), 0u);

  AcDbAuditInfo fix(true);
  carpet.audit(&fix);
  AcGePoint3d origin;
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  carpet.getCoordSystem().getCoordSystem(origin, x, y, z);
  EXPECT_EQ(z, AcGeVector3d::kZAxis);
  EXPECT_EQ(x, -AcGeVector3d::kXAxis);
  EXPECT_EQ(origin, AcGePoint3d(1, 2, 0));
  EXPECT_TRUE(fix.regenRequested());
  // Turning the x axis round negates the carpet's x values: the range 0 to 10 becomes -10 to 0, so
  // the right edge is 0. Frame and definition have to change together, or the carpet would move in
  // the drawing: the far edge is at 1 + 10 = 11 before and at 1 - (-10) = 11 after.
  EXPECT_EQ(carpet.getDefinition().rightEdge(), 0.0) << "the definition mirrored";
  EXPECT_EQ(repairedMessages(), 1u);

  // A second carpet of the same drawing: no second message.
  TestCarpet second;
  layOut(second);
  second.carpet().setCoordSystem(mirrored());
  errorsOf(second.carpet(), true);
  EXPECT_EQ(repairedMessages(), 1u);
}

TEST_F(CarpetAudit, TheMessageFlagBelongsToTheCarpetsOwnDrawing) {
  // A carpet in a drawing of its own while another one is the working one.
  host::testing::TestDrawing own;
  auto* inOwn = new VLT_CROLMAT_Carpet();
  inOwn->setCoordSystem(mirrored());
  const AcDbObjectId id = host::testing::addEntity(own.db(), inOwn);
  // Made after the other drawing, so this one is the working drawing when the audit runs. If the
  // flag went by the working drawing, the loose carpet below, which is in no drawing, would find
  // it set and stay silent.
  host::testing::TestDrawing working;
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(opened, id, AcDb::kForWrite), Acad::eOk);
  AcDbAuditInfo fix(true);
  static_cast<VLT_CROLMAT_Carpet*>(opened)->audit(&fix);
  opened->close();
  EXPECT_EQ(repairedMessages(), 1u);
  // The working drawing has not been told yet.
  TestCarpet loose;
  loose.carpet().setCoordSystem(mirrored());
  errorsOf(loose.carpet(), true);
  EXPECT_EQ(repairedMessages(), 2u);
}

TEST_F(CarpetAudit, EachPartIsAuditedOnce) {
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  const int clean = errorsOf(carpet, false);
  VLT_CROLMAT_Steelbar* bar = t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(4, 1), 10);
  // addBar has realised the bar too, so its descriptor is the last one. It gets a position so that
  // a realised bar without one adds nothing to the two errors expected below.
  carpet.getPositionManagement().addPosition(10, 4, t.realisation().numberOfBars() - 1, 0);
  bar->descriptor(7);  // beyond the realised bars: one error of the basic layer
  // The layer's error counted once, and the realised bar's (its bar names another).
  EXPECT_EQ(errorsOf(carpet, false), clean + 2);
}

TEST_F(CarpetAudit, OrphanedRealisedBarsGetBarsOfTheManualLayer) {
  layOut(t);
  VLT_CROLMAT_Carpet& carpet = t.carpet();
  const int clean = errorsOf(carpet, false);
  t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(4, 1), 10);
  // This bar is realised without a bar of a layer pointing to it. The loop then gives a position
  // to both realised bars, so the one extra error is the orphan's.
  const std::uint32_t orphan = t.addRealised(12, AcGePoint2d(1, 2), AcGePoint2d(6, 2));
  for (std::uint32_t d = 0; d < t.realisation().numberOfBars(); ++d) carpet.getPositionManagement().addPosition(10, 4, d, 0);
  EXPECT_EQ(errorsOf(carpet, false), clean + 1);
  EXPECT_TRUE(carpet.getManualReinforcement().containedBars().empty()) << "reporting changes nothing";

  AcDbAuditInfo fix(true);
  carpet.audit(&fix);
  EXPECT_GE(fix.numFixes(), 1);
  const auto bars = carpet.getManualReinforcement().containedBars();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0]->descriptor(), orphan);
  EXPECT_EQ(bars[0]->diameter(), 12);
  EXPECT_EQ(bars[0]->owner(), &carpet.getManualReinforcement()) << "the layer frees it when it lets go";
  EXPECT_TRUE(carpet.getRealisation().getBar(orphan).contains(bars[0].get()));
  EXPECT_EQ(carpet.getRealisation().numberOfBars(), 2u) << "no realised bar is deleted";
  EXPECT_EQ(errorsOf(carpet, false), clean);
}

}  // namespace
}  // namespace vlt::carpet::test
