// The general and connected-elements plug-ins through every form of their
// descriptions and every path of their element (the kit's plug-in harness),
// and their element information lines.
#include "elem_fixture.h"

#include "vltdocument/plugin_connectedelements.h"
#include "vltdocument/plugin_testing.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"

namespace vlt::elem::test::describedplugins_test {
namespace {

// The using declaration makes storeNumber callable from the tests, which fill in the number with
// it.
struct GeneralFill : Plugin_General {
  using Plugin_General::storeNumber;
};

TEST_F(ElementTest, TheGeneralPluginGoesThroughEveryFormAndPath) {
  vlt::kit::testing::PluginCase<Plugin_General, TestElement> c;
  // Gives a new, fully filled plug-in on each call. The name holds a letter outside ASCII so that
  // text conversion is covered as well, and the offset mixes signs and fractions.
  c.make = [](AcDbDatabase&) {
    auto general = std::make_shared<GeneralFill>();
    general->setName(L"Beam B\u00e4 1");
    general->storeNumber(17);
    general->setBIMID("guid:128:670691cf-f355-11d4-8f41-00d0b79239ed");
    general->setTextAttachmentOffset(AcGeVector3d(0.5, -2, 3.25));
    return std::shared_ptr<Plugin_General>(general);
  };
  c.makeElement = [] { return new TestElement(); };
  c.expectEqual = [](const Plugin_General& want, const Plugin_General& got) {
    EXPECT_EQ(got.getName(), want.getName());
    EXPECT_EQ(got.getNumber(), want.getNumber());
    EXPECT_EQ(got.getBIMID(), want.getBIMID());
    EXPECT_EQ(got.getTextAttachmentOffset(), want.getTextAttachmentOffset());
  };
  // A separate comparison for the key/value form, which carries less than the others: name and
  // number must match, and the BIM id must come back empty.
  c.expectKeysEqual = [](const Plugin_General& want, const Plugin_General& got) {
    EXPECT_EQ(got.getName(), want.getName());
    EXPECT_EQ(got.getNumber(), want.getNumber());
    EXPECT_TRUE(got.getBIMID().empty()) << "the BIM id is no part of the key/value form";
  };
  // The capture and the recorder have to live until the harness call below returns, because they
  // take in the output and the assertions raised during it.
  vlt::host::CommandLineCapture quiet;
  vlt::smartassert::testing::AssertRecorder asserts;
  vlt::elem::testing::expectPluginRoundTrips(c);
}

TEST_F(ElementTest, TheConnectedElementsPluginGoesThroughEveryFormAndPath) {
  // The same case runs once for each kind of ownership, with a new drawing-line list each time;
  // the trace tells which kind failed.
  for (const auto ownership : {Plugin_ConnectedElements::HardPointers, Plugin_ConnectedElements::SoftPointers}) {
    SCOPED_TRACE(ownership);
    vlt::kit::testing::PluginCase<Plugin_ConnectedElements, TestElement> c;
    // Two lines of the harness's drawing, added by the first plug-in made.
    auto lines = std::make_shared<std::vector<AcDbObjectId>>();
    // The lambda copies the shared pointer, not the list, so repeated calls see the same ids and
    // every plug-in made connects the same two lines.
    c.make = [ownership, lines](AcDbDatabase& db) {
      auto connected = std::make_shared<Plugin_ConnectedElements>(ownership);
      std::vector<AcDbObjectId>& ids = *lines;
      // Without this check each call would add two more lines, and the size of 2 expected below
      // would no longer hold.
      if (ids.empty()) {
        for (double y : {0.0, 1.0})
          ids.push_back(vlt::kit::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0))));
      }
      for (const AcDbObjectId& id : ids) connected->add(id);
      connected->setBehaviour(Plugin_ConnectedElements::kMarkGraphicsOnTransform);
      return connected;
    };
    c.makeElement = [] { return new TestElement(); };
    c.expectEqual = [](const Plugin_ConnectedElements& want, const Plugin_ConnectedElements& got) {
      EXPECT_EQ(got.ownership(), want.ownership());
      // By handle: a drawing read back has ids of its own.
      auto handles = [](const Plugin_ConnectedElements& p) {
        // A set sorts the handles, so the order in which the elements are kept plays no part in
        // the comparison.
        std::set<Adesk::UInt64> out;
        for (const AcDbObjectId& id : p) out.insert(id.handle().value());
        return out;
      };
      EXPECT_EQ(handles(got), handles(want));
      // Two empty plug-ins would also compare equal, so the size is checked on its own.
      EXPECT_EQ(got.size(), 2u);
    };
    vlt::host::CommandLineCapture quiet;
    vlt::smartassert::testing::AssertRecorder asserts;
    vlt::elem::testing::expectPluginRoundTrips(c);
  }
}

TEST_F(ElementTest, DescribedPluginsListTheirFieldsInElementInformation) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId line = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  TestElement element;
  auto general = std::make_shared<GeneralFill>();
  general->setName(L"B1");
  general->storeNumber(4);
  general->setTextAttachmentOffset(AcGeVector3d(0.5, 0, 0));
  element.addPlugin(general);
  auto connected = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers);
  element.addPlugin(connected);
  // The element shares the plug-in through its pointer, so changes made after addPlugin still show
  // in the listing.
  connected->add(line);
  connected->setBehaviour(3);
  vlt::ElementInfoContext context;
  element.appendElementInfo(context);
  // The handle is given by the drawing, so the expected text is worked out from the id instead of
  // being written down.
  const std::wstring handle = vlt::kit::listingId(line);
  // The lines follow the order in which the plug-ins were added. No BIM id was set, so its line
  // ends after the label.
  EXPECT_EQ(context.lines(), (std::vector<std::wstring>{L"name: B1", L"number: 4", L"BIM id: ",
                                                        L"text attachment offset: 0.5,0,0", L"behaviour: 3",
                                                        L"ownership: soft pointers", L"connected: " + handle}));
}

}  // namespace
}  // namespace vlt::elem::test::describedplugins_test
