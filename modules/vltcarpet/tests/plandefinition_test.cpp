// Plan definition records: construction, relaying and merging, their
// extended data (short, foreign and other-drawing chains), their binary and
// DXF forms, resolution through viewport and layout, the production-plan
// search and the plan definition object's record.
#include "fixture.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "db/testing/drawings.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/records.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <vector>

// What only reading gives the object otherwise.
struct PlanDefinitionAccess {
  static VLT_CROLMAT_PaperSpaceDefinition* make(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) {
    return new VLT_CROLMAT_PaperSpaceDefinition(def);
  }
  static void addViewport(VLT_CROLMAT_PaperSpaceDefinition& o, AcDbObjectId id) {
    // Hands the object the record it already has, so the definition stays as it is; the id then
    // goes straight into the member, past the class's own methods.
    o.setDef(o.containedDef());
    o.m_viewportIds.push_back(id);
  }
};

namespace vlt::carpet::test {
namespace {

using Object = VLT_CROLMAT_PaperSpaceDefinition;
using Def = Object::Def;
using RB = Def::RelayBool;
using RC = Def::RelayContainer;

// One shared object, returned by reference. Its viewport list outlives a single call, which the
// search tests below rely on when they read the list back.
Object& plans() { return Object::instance(); }

// The items of a chain after the application name, as (code, text) pairs.
std::vector<int> codesOf(const resbuf* item) {
  // Starts at the item passed in: given the head of a chain, the result includes the 1001 of the
  // application name. Null gives an empty list.
  std::vector<int> codes;
  for (; item != nullptr; item = item->rbnext) codes.push_back(item->restype);
  return codes;
}

// Builds the name item and lets the record append its fields behind it. The returned pointer owns
// the whole chain; readers are given head->rbnext, because getFromXData expects the first field
// and not the name.
vlt::host::ResbufPtr chainOf(const Def& def) {
  vlt::host::ResbufPtr head(acutNewRb(1001));
  // The text must come from the runtime's own allocator, since releasing the chain frees it
  // together with its item.
  head->resval.rstring = acutNewString(L"VLT_ROLMAT");
  def.addToXData(head.get());
  return head;
}

class PlanDefinitions : public CarpetTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because db() is used on the next line. Extended data can be
    // attached to an object only under a registered application name, so addDefForId depends on
    // this registration.
    CarpetTest::SetUp();
    registerPlanApplication(db());
  }
  // A viewport on the drawing's paper-space layout.
  AcDbObjectId viewport(AcDbDatabase& in) {
    return host::testing::addEntity(in, new AcDbViewport(), in.paperSpaceId());
  }
  // Reads the layout id off the paper-space block record and closes the block at once, since an
  // object left open for read refuses a later open for write. The checks are EXPECT because the
  // fatal ASSERT forms need a function returning void.
  AcDbObjectId layoutOf(AcDbDatabase& in) {
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(acdbOpenObject(block, in.paperSpaceId(), AcDb::kForRead), Acad::eOk);
    const AcDbObjectId layout = block->getLayoutId();
    block->close();
    EXPECT_TRUE(layout.isValid());
    return layout;
  }
  AcDbObjectId carpet(AcDbDatabase& in) { return host::testing::addEntity(in, new VLT_CROLMAT_Carpet()); }
};

TEST_F(PlanDefinitions, RecordsStartFromTheirConstructors) {
  const Def plain;
  EXPECT_EQ(plain.generalSwitch, RB::Yes);
  EXPECT_EQ(plain.upperLayer, RB::Yes);
  EXPECT_EQ(plain.productionPlan, RB::No);
  EXPECT_EQ(plain.allCarpets, RB::Yes);
  EXPECT_EQ(plain.carpetNamesRelay, RC::Replace);
  EXPECT_TRUE(plain.carpetNames.empty() && plain.carpetIds.empty() && plain.text.IsEmpty());

  struct Case {
    // Lower and xsi each settle a pair of opposite switches: lower true gives lowerLayer Yes and
    // upperLayer No. The plan type turns on at most one of three switches; Overview and the
    // unknown value 7 turn on none.
    bool lower, xsi;
    Def::PlanType plan;
    RB production, laying, check;
  };
  const Case cases[] = {
      {true, false, Def::PlanType::Production, RB::Yes, RB::No, RB::No},
      {false, true, Def::PlanType::Laying, RB::No, RB::Yes, RB::No},
      {false, false, Def::PlanType::Check, RB::No, RB::No, RB::Yes},
      {true, true, Def::PlanType::Overview, RB::No, RB::No, RB::No},
      {true, true, static_cast<Def::PlanType>(7), RB::No, RB::No, RB::No},
  };
  // A layer's id serves as the carpet id: the constructor stores it without looking at the
  // object's class.
  const AcDbObjectId id = db().layerZero();
  for (const Case& c : cases) {
    // The false and the true end up in allCarpetNames and allCarpets. They differ here so that
    // mixing up the two arguments would show.
    const Def d(c.lower, c.xsi, c.plan, false, true, L"D1", id);
    EXPECT_EQ(d.lowerLayer, c.lower ? RB::Yes : RB::No);
    EXPECT_EQ(d.upperLayer, c.lower ? RB::No : RB::Yes);
    EXPECT_EQ(d.xsiDirection, c.xsi ? RB::Yes : RB::No);
    EXPECT_EQ(d.etaDirection, c.xsi ? RB::No : RB::Yes);
    EXPECT_EQ(d.productionPlan, c.production);
    EXPECT_EQ(d.layingPlan, c.laying);
    EXPECT_EQ(d.checkPlan, c.check);
    EXPECT_EQ(d.allCarpetNames, RB::No);
    EXPECT_EQ(d.allCarpets, RB::Yes);
    EXPECT_EQ(d.carpetNames, std::set<CString>{L"D1"});
    EXPECT_EQ(d.carpetIds, std::set<AcDbObjectId>{id});
  }
  // An empty name and a null id add nothing. A set holding an empty string would be a list with
  // one entry, not an empty list.
  const Def empty(false, false, Def::PlanType::Production, true, true, L"", AcDbObjectId::kNull);
  EXPECT_TRUE(empty.carpetNames.empty() && empty.carpetIds.empty());
  // Copies carry every field.
  Def copy;
  Def source(true, true, Def::PlanType::Check, false, false, L"D2", id);
  source.text = L"plan";
  copy = source;
  EXPECT_EQ(copy, source);
}

TEST_F(PlanDefinitions, RelayAllAndMergingOverlayAViewportOnItsLayout) {
  // All Relay over the default: the default, lists included.
  Def layout;
  layout.carpetNames = {L"A"};
  Def relayed;
  relayed.carpetNames = {L"Z"};
  relayed.text = L"kept";
  // Turns the switches and list modes to Relay but leaves the lists and the text in place. The
  // merge below therefore ignores the name Z although it is still there, and the text stays behind
  // as well.
  relayed.relayAll(true);
  EXPECT_EQ(relayed.checkPlan, RB::Relay);
  EXPECT_EQ(relayed.carpetIdsRelay, RC::Relay);
  EXPECT_EQ(relayed.text, CString(L"kept"));
  Def merged = layout;
  merged.mergeWith(relayed);
  EXPECT_EQ(merged, layout);
  // Switching the relay off does not give one value throughout: the check plan becomes No and the
  // general switch Yes.
  relayed.relayAll(false);
  EXPECT_EQ(relayed.checkPlan, RB::No);
  EXPECT_EQ(relayed.generalSwitch, RB::Yes);
  EXPECT_EQ(relayed.carpetNames, std::set<CString>{L"Z"});

  // Layout A, B; viewport C, by each list mode, for ids and names alike.
  const AcDbObjectId a = db().layerZero(), b = db().continuousLinetype(), c = db().linetypeTableId();
  struct Case {
    RC mode;
    std::set<AcDbObjectId> ids;
    std::set<CString> names;
  };
  // Add yields the union, Replace the viewport's list alone, and Relay the layout's list, even
  // though the viewport still holds C.
  const Case cases[] = {{RC::Add, {a, b, c}, {L"A", L"B", L"C"}},
                        {RC::Replace, {c}, {L"C"}},
                        {RC::Relay, {a, b}, {L"A", L"B"}}};
  for (const Case& k : cases) {
    Def base;
    base.carpetIds = {a, b};
    base.carpetNames = {L"A", L"B"};
    base.carpetIdsRelay = RC::Add;
    Def own;
    // Has to run before the modes are set below, because it would turn them back to Relay.
    own.relayAll(true);
    own.productionPlan = RB::No;
    own.carpetIds = {c};
    own.carpetNames = {L"C"};
    own.carpetIdsRelay = k.mode;
    own.carpetNamesRelay = k.mode;
    base.mergeWith(own);
    EXPECT_EQ(base.carpetIds, k.ids);
    EXPECT_EQ(base.carpetNames, k.names);
    EXPECT_EQ(base.carpetIdsRelay, RC::Add) << "the layout's own list mode stays";
  }
  // A switch left to the layout takes the layout's value.
  Def production;
  production.productionPlan = RB::Yes;
  Def own;
  own.productionPlan = RB::Relay;
  // The merge works in place: the layout's record is the target and the viewport's record the
  // argument, so Relay in the argument means leaving the target's value alone.
  production.mergeWith(own);
  EXPECT_EQ(production.productionPlan, RB::Yes);
  // A record merged with itself stays.
  Def self = layout;
  // Target and argument are the same object here, and the name list is in Replace mode. Clearing
  // the target's list before copying the argument's would lose the name A.
  self.mergeWith(self);
  EXPECT_EQ(self, layout);
}

TEST_F(PlanDefinitions, ExtendedDataCarriesEveryFieldAndKeepsDefaultsForShortOrForeignChains) {
  Def empty;
  empty.text = L"note";
  vlt::host::ResbufPtr chain = chainOf(empty);
  // With both lists empty the chain is the name, twelve numbers, one more number and the text; an
  // empty list adds no items. Carpet handles, group 1005, would stand between the twelfth and the
  // thirteenth number, as in the chain built by hand in the next test.
  std::vector<int> want(12, 1071);
  want.insert(want.begin(), 1001);
  want.push_back(1071);
  want.push_back(1000);
  EXPECT_EQ(codesOf(chain.get()), want);
  Def back;
  back.getFromXData(chain->rbnext, &db());
  EXPECT_EQ(back, empty);

  // Names, carpets (an erased one left out), every switch value.
  Def full(true, true, Def::PlanType::Laying, false, false, L"D1", AcDbObjectId::kNull);
  full.carpetNames.insert(L"D2");
  const AcDbObjectId kept = carpet(db());
  const AcDbObjectId gone = carpet(db());
  full.carpetIds = {kept, gone};
  AcDbObject* erased = nullptr;
  // ASSERT rather than EXPECT, since the pointer is dereferenced next and stays null if the open
  // fails.
  ASSERT_EQ(acdbOpenObject(erased, gone, AcDb::kForWrite), Acad::eOk);
  // The id is already in full.carpetIds and stays there; it is the writing of the chain that skips
  // the erased carpet. Hence the expected record is the source with its id list reduced to the
  // kept one.
  erased->erase();
  erased->close();
  full.generalSwitch = RB::Relay;
  full.carpetIdsRelay = RC::Add;
  full.text = L"Erdgeschoss";
  chain = chainOf(full);
  back = Def();
  back.getFromXData(chain->rbnext, &db());
  Def expected = full;
  expected.carpetIds = {kept};
  EXPECT_EQ(back, expected);

  // A chain cut after five numbers keeps the defaults for the rest; a
  // foreign chain (a text first) keeps every default.
  chain = chainOf(full);
  resbuf* fifth = chain->rbnext;
  // chain->rbnext is the first number, so four steps lead to the fifth.
  for (int i = 1; i < 5; ++i) fifth = fifth->rbnext;
  acutRelRb(fifth->rbnext);
  // The released tail must be unlinked, or the chain's owner would free the same items a second
  // time.
  fifth->rbnext = nullptr;
  back = Def();
  back.getFromXData(chain->rbnext, &db());
  // Three of the five numbers read differ from a default record and are set here. The names and
  // the text of the full record lie beyond the cut and are not expected.
  Def cut;
  cut.upperLayer = RB::No;
  cut.generalSwitch = RB::Relay;
  cut.etaDirection = RB::No;
  EXPECT_EQ(back, cut);
  vlt::host::ResbufPtr foreign(acutBuildList(1000, L"other", 1071, 2, 0));
  // Starting from a filled record shows that reading resets the target first: nothing of the full
  // record is left even though the chain supplies no usable field.
  back = full;
  back.getFromXData(foreign.get(), &db());
  EXPECT_EQ(back, Def());
  back.getFromXData(nullptr, &db());
  EXPECT_EQ(back, Def());

  // A stored value 5 reads as No, reported.
  chain = chainOf(Def());
  chain->rbnext->rbnext->resval.rlong = 5;  // the upper layer
  back.getFromXData(chain->rbnext, &db());
  EXPECT_EQ(back.upperLayer, RB::No);
  // The bad value is reported as one failed assertion; the valid numbers around it report nothing.
  EXPECT_EQ(asserts.count("0 == 1"), 1u);
}

TEST_F(PlanDefinitions, HandlesResolveInTheDrawingOfTheObjectRead) {
  // A viewport of another drawing lists that drawing's carpet; the working
  // drawing is this one.
  host::testing::TestDrawing other;
  registerPlanApplication(other.db());
  const AcDbObjectId otherCarpet = carpet(other.db());
  const AcDbObjectId otherViewport = viewport(other.db());
  Def def;
  def.allCarpets = RB::No;
  def.carpetIds = {otherCarpet};
  plans().addDefForId(otherViewport, def);
  // A handle is unique only within its own drawing. Resolved against the working drawing, the
  // carpet's handle could name a different object or none, so the lookup must use the database of
  // the viewport being read.
  acdbHostApplicationServices()->setWorkingDatabase(&db());
  Def raw;
  ASSERT_TRUE(plans().getDefForIdRaw(otherViewport, raw));
  EXPECT_EQ(raw.carpetIds, std::set<AcDbObjectId>{otherCarpet});
  EXPECT_EQ(plans().getDefForId(otherViewport).carpetIds, std::set<AcDbObjectId>{otherCarpet});
  // A handle that names no object of the drawing drops out.
  vlt::host::ResbufPtr chain(acutBuildList(1071, 1, 1071, 1, 1071, 1, 1071, 1, 1071, 1, 1071, 0, 1071, 0, 1071, 0,
                                           1071, 1, 1071, 0, 1071, 0, 1071, 0, 1005, L"FFFFF", 1071, 1, 1000, L"", 0));
  // This chain has no name item in front, so it is passed from its head.
  raw.getFromXData(chain.get(), &db());
  EXPECT_TRUE(raw.carpetIds.empty());
  // Yes is the default, so the No shows that the numbers before the unresolved handle were still
  // taken over.
  EXPECT_EQ(raw.allCarpets, RB::No);
}

TEST_F(PlanDefinitions, ViewportsResolveAgainstTheirLayout) {
  const AcDbObjectId layout = layoutOf(db());
  const AcDbObjectId bare = viewport(db());
  const AcDbObjectId own = viewport(db());
  bool fromLayout = false;
  // Neither has a record: the default, from the layout.
  EXPECT_EQ(plans().getDefForId(bare, fromLayout), Def());
  EXPECT_TRUE(fromLayout);
  // The layout's record; a viewport with one of its own over it.
  Def layoutDef;
  layoutDef.productionPlan = RB::Yes;
  layoutDef.carpetNames = {L"L"};
  plans().addDefForId(layout, layoutDef);
  Def viewportDef;
  // Everything is relayed first and then single fields are overridden; the other way round the No
  // would be lost.
  viewportDef.relayAll(true);
  viewportDef.upperLayer = RB::No;
  viewportDef.text = L"own";
  plans().addDefForId(own, viewportDef);
  // Without a record of its own the viewport gets the layout's record whole, and fromLayout tells
  // the caller that nothing was set on the viewport itself.
  EXPECT_EQ(plans().getDefForId(bare, fromLayout), layoutDef);
  EXPECT_TRUE(fromLayout);
  Def resolved = plans().getDefForId(own, fromLayout);
  EXPECT_FALSE(fromLayout);
  EXPECT_EQ(resolved.productionPlan, RB::Yes);
  EXPECT_EQ(resolved.upperLayer, RB::No);
  EXPECT_EQ(resolved.carpetNames, std::set<CString>{L"L"});
  EXPECT_TRUE(resolved.text.IsEmpty()) << "the layout's text";
  // The layout itself: its own record.
  EXPECT_EQ(plans().getDefForId(layout, fromLayout), layoutDef);
  EXPECT_FALSE(fromLayout);
  // Raw reads: only the object's own record; written and read back whole.
  Def raw;
  raw.text = L"untouched";
  // On false the output record is left as it was, so a caller must look at the result before using
  // it.
  EXPECT_FALSE(plans().getDefForIdRaw(bare, raw));
  EXPECT_EQ(raw.text, CString(L"untouched"));
  ASSERT_TRUE(plans().getDefForIdRaw(own, raw));
  EXPECT_EQ(raw, viewportDef);
  // A viewport in no block: its own record, unmerged.
  auto* loose = new AcDbViewport();
  const AcDbObjectId looseId = host::testing::addObject(db(), loose, L"LOOSE_VIEWPORT");
  plans().addDefForId(looseId, viewportDef);
  // With no layout to resolve against, Relay reaches the caller. Code that tests a resolved switch
  // has to expect this third value.
  EXPECT_EQ(plans().getDefForId(looseId, fromLayout).checkPlan, RB::Relay);
  EXPECT_FALSE(fromLayout);
  // Invalid ids: the default, false, nothing.
  EXPECT_EQ(plans().getDefForId(AcDbObjectId::kNull, fromLayout), Def());
  EXPECT_FALSE(fromLayout);
  EXPECT_FALSE(plans().getDefForIdRaw(AcDbObjectId::kNull, raw));
  plans().addDefForId(AcDbObjectId::kNull, viewportDef);
}

// The carpet application's list of production-plan viewports.
class PlanViewports : public FakeApplication {
 public:
  void refreshPlanViewports(AcDbObjectIdArray& viewports) override {
    // The caller's array may still hold an earlier list, and append would add to it.
    viewports.setLogicalLength(0);
    for (const AcDbObjectId& id : listed) viewports.append(id);
  }
  std::vector<AcDbObjectId> listed;
};

TEST_F(PlanDefinitions, TheProductionPlanSearchFindsCarpetsListedById) {
  const AcDbObjectId layout = layoutOf(db());
  const AcDbObjectId first = viewport(db());
  const AcDbObjectId second = viewport(db());
  const AcDbObjectId listedCarpet = carpet(db());
  // Listed only in the layout's record, under a viewport that relays its ids.
  Def layoutDef;
  layoutDef.carpetIds = {listedCarpet};
  plans().addDefForId(layout, layoutDef);
  Def allShown;
  allShown.productionPlan = RB::Yes;  // every carpet, none by id
  plans().addDefForId(first, allShown);
  // This viewport's list resolves to the layout's list, which names the carpet. The first viewport
  // keeps its own empty list, so the search passes it over although it is a production plan
  // showing all carpets.
  Def relaying;
  relaying.productionPlan = RB::Yes;
  relaying.carpetIdsRelay = RC::Relay;
  plans().addDefForId(second, relaying);
  {
    PlanViewports application;
    application.listed = {first, second};
    EXPECT_EQ(plans().findViewportContainingProductionPlanForCarpet(listedCarpet), second);
    // A carpet that no list names gives a null id, even though the first viewport shows all
    // carpets: the search goes by listed ids alone.
    EXPECT_EQ(plans().findViewportContainingProductionPlanForCarpet(carpet(db())), AcDbObjectId::kNull);
  }
  // Without the application the last list is searched.
  EXPECT_EQ(plans().viewportIds(), (std::vector<AcDbObjectId>{first, second}));
  EXPECT_EQ(plans().findViewportContainingProductionPlanForCarpet(listedCarpet), second);
}

TEST_F(PlanDefinitions, TheViewportListForgetsDrawingsTheHostDestroys) {
  auto other = std::make_unique<host::testing::TestDrawing>();
  const AcDbObjectId elsewhere = viewport(other->db());
  acdbHostApplicationServices()->setWorkingDatabase(&db());
  const AcDbObjectId here = viewport(db());
  {
    PlanViewports application;
    application.listed = {elsewhere, here};
    // Called for its side effect: the search fetches the application's list and keeps it in the
    // shared object, where it remains after the application is gone.
    plans().findViewportContainingProductionPlanForCarpet(AcDbObjectId::kNull);
  }
  ASSERT_EQ(plans().viewportIds().size(), 2u);
  // Destroys the second drawing, and its viewport's id has to leave the list with it. The id in
  // elsewhere must not be used after this line.
  other.reset();
  EXPECT_EQ(plans().viewportIds(), std::vector<AcDbObjectId>{here});
}

TEST_F(PlanDefinitions, TheRecordsFormsCarryEverythingButTheText) {
  const AcDbObjectId a = carpet(db());
  Def def(true, false, Def::PlanType::Check, false, false, L"D1", a);
  def.carpetNames.insert(L"D0");
  def.generalSwitch = RB::Relay;  // under 290, a Boolean group in DXF
  def.carpetIdsRelay = RC::Add;
  def.text = L"not filed";
  Def dropped = def;
  dropped.text = L"before";
  Def want = def;
  want.text = L"before";
  {
    host::BinaryDwgFiler out(AcDb::kFileFiler, &db());
    def.dwgOutFields(&out);
    host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db());
    Def back = dropped;
    // Emptied so that the carpet can come back only through the filed reference.
    back.carpetIds.clear();
    back.dwgInFields(&in);
    EXPECT_EQ(back, want);
  }
  {
    host::MemoryDxfFiler out(AcDb::kFileFiler, &db());
    def.dxfOutFields(&out);
    const auto items = out.items();
    ASSERT_GE(items.size(), 12u);
    EXPECT_EQ(items[0].code, 290);
    auto in = vlt::kit::testing::dxfReading(items, &db());
    Def back = dropped;
    back.dxfInFields(in.get());
    // Success is read off the filer, which is also where the shortened record below shows its
    // failure.
    EXPECT_EQ(in->filerStatus(), Acad::eOk);
    EXPECT_EQ(back, want);
    // A count beyond the data ends the record with a failing filer.
    auto longer = items;
    // The low 16 bits of 0x10001 are 1, so a count cut to 16 bits would look plausible. Taken in
    // full it asks for more names than there are items.
    longer[12].integer = 0x10001;  // the names' count: 65537, not 1
    auto failing = vlt::kit::testing::dxfReading(longer, &db());
    back.dxfInFields(failing.get());
    EXPECT_NE(failing->filerStatus(), Acad::eOk);
  }
}

TEST_F(PlanDefinitions, TheObjectGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<Object> c;
  const AcDbObjectId vp = viewport(db());
  c.make = [] {
    Def def(false, true, Def::PlanType::Production, true, true, L"D7", AcDbObjectId::kNull);
    def.layingPlan = RB::Relay;
    return PlanDefinitionAccess::make(def);
  };
  c.expectEqual = [](const Object& want, const Object& got) {
    EXPECT_EQ(got.containedDef(), want.containedDef());
    EXPECT_EQ(got.viewportIds().size(), want.viewportIds().size());
  };
  // Adds a viewport id, which a newly made object does not have, so the list differs after the
  // change as well as the record.
  c.change = [vp](Object& o) { PlanDefinitionAccess::addViewport(o, vp); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(PlanDefinitions, OlderNewerAndMalformedObjectRecords) {
  // Version 0: no viewport list.
  host::BinaryDwgFiler old(AcDb::kFileFiler, &db());
  Object probe;
  // The qualified call writes the base class's part alone, so the rest of the record can be laid
  // out by hand: version, definition, a binary chunk and the end marker.
  probe.AcDbObject::dwgOutFields(&old);
  old.writeInt32(0);
  Def stored;
  stored.checkPlan = RB::Yes;
  stored.dwgOutFields(&old);
  // One byte of value zero. The cast is needed because the structure holds a non-const pointer.
  const ads_binary reserved{1, const_cast<char*>("\0")};
  old.writeBChunk(reserved);
  old.writeInt32(static_cast<Adesk::Int32>(Object::ms_rEvezOdade));
  host::BinaryDwgFiler in(old.data(), old.references(), AcDb::kFileFiler, &db());
  Object read;
  EXPECT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.containedDef().checkPlan, RB::Yes);
  EXPECT_TRUE(read.viewportIds().empty());
  // Version 51: refused.
  host::BinaryDwgFiler newer(AcDb::kFileFiler, &db());
  probe.AcDbObject::dwgOutFields(&newer);
  newer.writeInt32(51);
  host::BinaryDwgFiler newerIn(newer.data(), newer.references(), AcDb::kFileFiler, &db());
  EXPECT_EQ(read.dwgInFields(&newerIn), Acad::eMakeMeProxy);
  // The same refusal through the shared helper, this time with a further field behind the version
  // that the reading code does not know.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new Object(), [](AcDbObject& object, AcDbDwgFiler& filer) {
    object.AcDbObject::dwgOutFields(&filer);
    filer.writeInt32(51);
    filer.writeString(L"a later field");
  });
  // DXF without the subclass marker: 52; shortened records fail.
  Object full;
  auto items = vlt::kit::testing::dxfOf(full);
  auto bare = items;
  for (auto& item : bare) {
    if (item.code == 100 && item.text == L"VLT_CROLMAT_PaperSpaceDefinition") item.text = L"Other";
  }
  Object target;
  // The temporary reader lives until the end of the full expression, so the raw pointer stays
  // valid during the call.
  EXPECT_EQ(target.dxfInFields(vlt::kit::testing::dxfReading(bare, &db()).get()), Acad::eBadDxfSequence);
  // Tries lengths from zero up to two items short of the full record. Writing n + 1 on the left
  // keeps the unsigned bound from wrapping around when the list is empty.
  for (std::size_t n = 0; n + 1 < items.size(); ++n) {
    auto cut = items;
    cut.resize(n);
    Object c;
    EXPECT_NE(c.dxfInFields(vlt::kit::testing::dxfReading(cut, &db()).get()), Acad::eOk) << n;
  }
}

}  // namespace
}  // namespace vlt::carpet::test
