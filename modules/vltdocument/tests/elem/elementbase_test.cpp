// The element base: fan-out in attach order with the shield and its report
// lines, votes, attaching and detaching, identifier lookups, grip filters,
// open-state checks of the accessors, the log.
#include "elem_fixture.h"

#include "vltdocument/elementlog.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"

#include "db/testing/drawings.h"
#include "display/display.h"
#include "vlt_assert/recorder.h"

#include <regex>

namespace vlt::elem::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

// Makes a recording plug-in named `name`, attaches it to the element and hands back a shared
// handle, so a test can change its votes, throws and callbacks afterwards. Attaching itself writes
// two entries into the journal, which is why most tests clear it before the calls they check. The
// plug-in holds only the journal's address, so the journal has to be alive whenever the plug-in is
// called.
std::shared_ptr<RecordingPlugin> attach(TestElement& element, const std::string& name, std::vector<std::string>& journal) {
  auto plugin = std::make_shared<RecordingPlugin>(name, &journal);
  element.addPlugin(plugin);
  return plugin;
}

TEST_F(ElementTest, AttachingTellsThePluginInOrderAndLookupsFindTheFirst) {
  TestElement element;
  auto a = attach(element, "a", journal);
  // The first attach also calls onDetached, with a null previous owner, before onAttached.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:detached(null)", "a:attached"}));
  EXPECT_EQ(a->ownerAtAttach, &element) << "the owner is set inside onAttached";
  auto twin = attach(element, "twin", journal);
  EXPECT_EQ(element.getFirstPlugin(RecordingPlugin::kId), a.get()) << "the earlier of two with one id";
  EXPECT_EQ(element.getFirstPlugin("vlt.test.Recording"), nullptr) << "case matters";
  EXPECT_EQ(element.findPlugin<RecordingPlugin>(), a.get());
  // The lookup by type answers null when no attached plug-in is of that type.
  EXPECT_EQ(element.findPlugin<Plugin_General>(), nullptr);

  // setOwner with the same owner runs the sequence again.
  journal.clear();
  // This time the previous owner is the element and not null, so the first entry lacks the
  // "(null)" seen above.
  a->setOwner(&element);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:detached", "a:attached"}));

  // A detached plug-in still names its element and is not told.
  journal.clear();
  ElementBase::PluginPtr back = element.detachPlugin(a.get());
  EXPECT_EQ(back, a);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(a->owner(), &element);
  // With a gone from the list, the lookup falls through to the twin that it hid before.
  EXPECT_EQ(element.getFirstPlugin(RecordingPlugin::kId), twin.get());

  // Not attached here: nothing changes.
  TestElement other;
  // twin belongs to `element`, so another element answers null and leaves it attached where it is.
  EXPECT_EQ(other.detachPlugin(twin.get()), nullptr);
  EXPECT_EQ(element.detachPlugin(nullptr), nullptr);
  EXPECT_EQ(element.getFirstPlugin(RecordingPlugin::kId), twin.get());

  // The recorder has to exist before the call that asserts. It counts by the text of the failed
  // expression, here "plugin".
  AssertRecorder asserts;
  element.addPlugin(ElementBase::PluginPtr());
  EXPECT_EQ(asserts.count("plugin"), 1u);
}

TEST_F(ElementTest, ThePluginOfAGoneElementNamesNoOwner) {
  // This handle keeps the plug-in alive after the inner block destroys the element, so what
  // remains of its owner can be checked.
  std::shared_ptr<RecordingPlugin> kept;
  {
    TestElement element;
    kept = attach(element, "a", journal);
  }
  EXPECT_EQ(kept->owner(), nullptr);
  kept->assertReadEnabled();  // no owner: nothing to call into
}

TEST_F(ElementTest, FanOutCallsEveryPluginInAttachOrderWithTheRightCheck) {
  TestElement element;
  attach(element, "a", journal);
  attach(element, "b", journal);
  journal.clear();

  // Taken after the attaching, so that only the triggers below count towards the difference.
  const int reads = element.readChecks;
  AcGeVector3d offset(1, 0, 0);
  element.triggerOnPreMoveGrips(offset);
  // The offset is passed on by reference: x goes from 1 to 4 over the two calls, and the caller
  // gets the final value.
  EXPECT_EQ(offset, AcGeVector3d(4, 0, 0)) << "each plug-in sees the change of the one before";
  AcGeMatrix3d xform;
  element.triggerOnPreTransform(xform);
  element.triggerOnPostTransform(xform);
  element.triggerOnErase(true);
  element.triggerOnPostClone();
  element.triggerOnMoved();
  vlt::ElementInfoContext info;
  element.appendElementInfo(info);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:preMoveGrips", "b:preMoveGrips", "a:preTransform",
                                               "b:preTransform", "a:postTransform", "b:postTransform",
                                               "a:erase", "b:erase", "a:postClone", "b:postClone", "a:moved",
                                               "b:moved", "a:info", "b:info"}));
  EXPECT_EQ(info.lines(), (std::vector<std::wstring>{L"a", L"b"}));
  // Seven fan-outs ran over two plug-ins, yet the count rises by one: the check is made once per
  // walk and not once per plug-in.
  EXPECT_EQ(element.readChecks, reads + 1) << "only the information is a read";
}

TEST_F(ElementTest, APluginAttachedDuringTheWalkIsCalledToo) {
  TestElement element;
  auto a = attach(element, "a", journal);
  auto late = std::make_shared<RecordingPlugin>("late", &journal);
  // a's draw callback attaches late while the element is still walking its plug-ins, so the walk
  // has to stand its list growing underneath it. The callback would attach again on a second draw;
  // the test triggers one.
  a->onDraw = [&] { element.addPlugin(late); };
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display(&drawing.db());
  vlt::AcadWorldDraw draw(display.worldDraw(), element);
  vlt::System system;
  journal.clear();
  element.triggerOnWorldDraw(draw, system);
  // late gets its two attach entries in the middle of a's turn and is then drawn in the same walk.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:worldDraw", "late:detached(null)", "late:attached", "late:worldDraw"}));
}

// The first exception ends the walk; each kind has its report line.
TEST_F(ElementTest, TheShieldEndsTheWalkAndPrintsOneLine) {
  // One kind of throw and what the command line must show for it; an empty pattern stands for no
  // output at all.
  struct Case {
    RecordingPlugin::Throw kind;
    const char* line;  // a regular expression of the printed line
  };
  const Case cases[] = {
      {RecordingPlugin::Throw::kVlt, "Caught Exception: plug-in failed .*elementbase\\.cpp@[0-9]+\n"},
      {RecordingPlugin::Throw::kWide, "Caught Exception \\(tchar\\): wide failure .*elementbase\\.cpp@[0-9]+\n"},
      {RecordingPlugin::Throw::kOther, "Unhandled Exception: .*elementbase\\.cpp@[0-9]+\n"},
      {RecordingPlugin::Throw::kSilent, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A journal for each case, declared before the element so that it outlives the plug-ins that
    // write to it.
    std::vector<std::string> log;
    TestElement element;
    attach(element, "a", log);
    // The throw is set once the plug-in is attached, so the attach calls run normally and the
    // trigger below is the first to throw.
    attach(element, "b", log)->throwOn = c.kind;
    attach(element, "c", log);
    log.clear();
    vlt::host::CommandLineCapture capture;
    AcGeMatrix3d xform;
    element.triggerOnPreTransform(xform);
    EXPECT_EQ(log, (std::vector<std::string>{"a:preTransform", "b:preTransform"})) << "c is not called";
    std::wstring text = capture.text();
    // Copies character by character, which is enough for the plain ASCII report lines compared
    // here.
    const std::string printed(text.begin(), text.end());
    if (*c.line == 0) {
      EXPECT_TRUE(printed.empty()) << printed;
    } else {
      // regex_match has to cover the whole text and a dot does not match a line break, so a second
      // report line would fail the test too.
      EXPECT_TRUE(std::regex_match(printed, std::regex(c.line))) << printed;
    }
  }
}

TEST_F(ElementTest, WorldDrawPutsTheTraitsBackAfterEachPluginAlsoWhenItThrows) {
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display(&drawing.db());
  AcGiWorldDraw& wd = display.worldDraw();
  TestElement element;
  auto a = attach(element, "a", journal);
  auto b = attach(element, "b", journal);
  // Two values that differ from each other and from the starting colour 1, so that a colour left
  // behind can be told apart.
  a->value = 5;
  b->value = 6;
  b->throwOn = RecordingPlugin::Throw::kVlt;
  wd.subEntityTraits().setColor(1);
  // Takes the report line that b's exception prints; the last check looks for it.
  vlt::host::CommandLineCapture capture;
  {
    // The draw wrapper lives in a block of its own, so the colour is checked once more after it is
    // gone.
    vlt::AcadWorldDraw draw(wd, element);
    vlt::System system;
    std::vector<Adesk::UInt16> seen;
    a->onDraw = [&] { seen.push_back(wd.subEntityTraits().color()); };
    b->onDraw = [&] { seen.push_back(wd.subEntityTraits().color()); };
    element.triggerOnWorldDraw(draw, system);
    EXPECT_EQ(seen, (std::vector<Adesk::UInt16>{1, 1})) << "b does not see a's colour";
  }
  // b threw during its turn, and the colour is still the one set before the walk.
  EXPECT_EQ(wd.subEntityTraits().color(), 1);
  EXPECT_NE(capture.text().find(L"Caught Exception: plug-in failed"), std::wstring::npos);
}

TEST_F(ElementTest, PreDrawReachesPluginsOnlyOfEntities) {
  TestElement element;
  attach(element, "a", journal);
  journal.clear();
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display(&drawing.db());
  AcGiWorldDraw& wd = display.worldDraw();
  element.triggerOnPreWorldDraw(wd);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:preWorldDraw"}));

  // An element whose host object is no entity.
  struct ObjectElement : AcDbObject, ElementBase {
    // Hands ElementBase the host object. AcDbObject stands first in the list of bases, so it is
    // already constructed when the reference is passed.
    ObjectElement() : ElementBase(static_cast<AcDbObject&>(*this)) {}
    void acdb_assertWriteEnabled() override {}
    void acdb_assertReadEnabled() const override {}
    // The struct declares no runtime class of its own, so isA answers that of AcDbObject, which is
    // not an entity class.
    AcRxClass* acdb_isA() const override { return isA(); }
    Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
    AcDbObjectId acdb_id() const override { return objectId(); }
  } object;
  std::vector<std::string> log;
  object.addPlugin(std::make_shared<RecordingPlugin>("o", &log));
  // Drops the attach entries, so an empty log afterwards means that the trigger called no plug-in.
  log.clear();
  object.triggerOnPreWorldDraw(wd);
  EXPECT_TRUE(log.empty());
}

TEST_F(ElementTest, VotesStopAtTheFirstNoAndAnExceptionVotesYes) {
  TestElement element;
  // With no plug-in to ask, both votes answer yes.
  EXPECT_TRUE(element.canElementBeCloned(ElementCloneContext{}));
  EXPECT_TRUE(element.canBeTransformed());
  auto a = attach(element, "a", journal);
  auto b = attach(element, "b", journal);
  a->voteClone = false;
  journal.clear();
  EXPECT_FALSE(element.canElementBeCloned(ElementCloneContext{}));
  EXPECT_EQ(journal, (std::vector<std::string>{"a:voteClone"})) << "b is not asked";

  a->voteClone = true;
  a->throwOn = RecordingPlugin::Throw::kVlt;
  // b would vote no, but a's exception ends the walk before b is asked, so the answer is yes.
  b->voteClone = false;
  vlt::host::CommandLineCapture capture;
  EXPECT_TRUE(element.canElementBeCloned(ElementCloneContext{}));

  b->voteTransform = false;
  // A no from b is enough here: the walk gets past a and reaches it.
  EXPECT_FALSE(element.canBeTransformed());
}

TEST_F(ElementTest, GripFiltersRefuseAtTheFirstNo) {
  TestElement element;
  // Without filters every grip is accepted.
  EXPECT_TRUE(element.filterGrip(AcGePoint3d(1, 2, 3)));
  int calls = 0;
  element.addGripFilter(ElementBase::GripFilter());  // ignored
  element.addGripFilter([&](const AcGePoint3d& p) {
    ++calls;
    return p.x < 10;
  });
  element.addGripFilter([&](const AcGePoint3d& p) {
    ++calls;
    return p.y < 10;
  });
  EXPECT_TRUE(element.filterGrip(AcGePoint3d(1, 2, 3)));
  EXPECT_EQ(calls, 2);
  calls = 0;
  // x is 11, so the first filter refuses and the count stays at 1.
  EXPECT_FALSE(element.filterGrip(AcGePoint3d(11, 2, 3)));
  EXPECT_EQ(calls, 1) << "the later filter is not called";
  // x passes the first filter and y, at 12, fails the second, so a yes from an earlier filter does
  // not settle the answer.
  EXPECT_FALSE(element.filterGrip(AcGePoint3d(1, 12, 3)));
}

TEST_F(ElementTest, AccessorsCheckTheOpenStateOfTheElement) {
  TestElement element;
  auto a = attach(element, "a", journal);
  a->setProperties().add(7u, 1.5);
  EXPECT_FALSE(element.getProperties().contains(7u)) << "the plug-in's map is its own";

  int reads = element.readChecks, writes = element.writeChecks;
  // Opening for notify counts as reading, as does kForRead below.
  element.properties(AcDb::kForNotify);
  EXPECT_EQ(element.readChecks, reads + 1);
  element.properties(AcDb::kForWrite);
  EXPECT_EQ(element.writeChecks, writes + 1);
  // The plug-in has no open state of its own: its accessor runs the check of the element that owns
  // it, so the element's counter goes up.
  a->properties(AcDb::kForRead);
  EXPECT_EQ(element.readChecks, reads + 2);
  a->properties(AcDb::kForWrite);
  EXPECT_EQ(element.writeChecks, writes + 2);

  AssertRecorder asserts;
  // A null source is reported by an assertion, and the call returns.
  element.copyFromBase(nullptr);
  EXPECT_EQ(asserts.count("source"), 1u);
}

TEST_F(ElementTest, TheLogIsMadeOnDemand) {
  TestElement element;
  EXPECT_TRUE(element.isLogEmpty());
  {
    AssertRecorder asserts;
    EXPECT_THROW(
        {
          try {
            // Reading a log that was never made both asserts and throws. The inner handler checks
            // the message and throws again, because EXPECT_THROW has to see the exception as well.
            element.getLog();
          } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "element log not available");
            throw;
          }
        },
        std::runtime_error);
    EXPECT_EQ(asserts.count("m_log"), 1u);
  }
  // assertLog makes the log if there is none, so after this call getLog works.
  element.assertLog().append(vlt::LogLevel::WARNING, 101, 1);
  EXPECT_FALSE(element.isLogEmpty());
  EXPECT_EQ(element.getLog().size(), 1u);
}

TEST(ElementLog, MasksSelectEntriesHoldingEveryBit) {
  vlt::ElementLog log;
  EXPECT_FALSE(log.hasMsgId(101));
  EXPECT_EQ(log.count(0), 0u);
  log.append(vlt::LogLevel::ERROR, 101, 1);
  log.append(vlt::LogLevel::ERROR, 102, AcGePoint3d(1, 2, 3), 3);
  // This list grows after the append; the entry must still hold the two values it had at the time.
  std::deque<boost::any> values{1, 2.5};
  log.append(vlt::LogLevel::INFO, 101, values, 2);
  values.push_back(3);
  EXPECT_EQ(std::next(log.begin(), 2)->values.size(), 2u) << "a copy of the caller's list";
  EXPECT_EQ(std::next(log.begin(), 1)->values.size(), 1u);

  // The flags are 1, 3 and 2. Mask 1 selects the first two; mask 0 asks for no bit and so selects
  // all three.
  EXPECT_EQ(log.count(1), 2u);
  EXPECT_EQ(log.count(0), log.size());
  EXPECT_TRUE(log.hasMsgId(102));

  vlt::ElementLog copy;
  for (const auto& e : log) copy.append(e);
  // Clearing with mask 1 removes the entries with flags 1 and 3 and leaves the one with 2.
  copy.clear(1);
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(copy.begin()->flags, 2u);

  // Removes both entries with this message id, the first and the third, and not just the first
  // found.
  log.remove(101);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.begin()->msgId, 102u);
  // A mask of 0 matches every entry, so this empties the log.
  log.clear(0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vlt::elem::test
