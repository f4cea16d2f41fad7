// An element with a general plug-in, a connected-elements plug-in and the
// kept block of a plug-in whose module is not loaded, through every filing
// path of the host (saved drawing, DXF audited by ezdxf, copies, clones,
// undo, the class absent).
#include "elem_fixture.h"

#include "vltbase/property_tree.h"
#include "vltdocument/plugin_connectedelements.h"

namespace vlt::elem::test {
namespace {

// The record of an element holding only a block of an unregistered plug-in.
void keepForeignBlock(TestElement& element) {
  BinaryDwgFiler f;
  f.writeInt32(6);
  f.writeUInt32(1);
  f.writeString(AcString(L"vlt.elsewhere.1"));
  const unsigned char bytes[] = {1, 2, 3, 4, 5, 250};
  f.writeUInt32(sizeof bytes);
  f.writeBytes(bytes, sizeof bytes);
  f.writeUInt32(0);
  f.writeUInt32(0);
  f.writeUInt32(0);
  vlt::property_tree::dwgOut(f, PropertyTree());
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeString(AcString(L"DIZID"));
  f.writeUInt32(0);
  f.writeUInt32(0);
  vlt::property_tree::dwgOut(f, PropertyTree());
  f.writeBool(false);
  f.writeInt32(0x736456af);
  f.rewind();
  vlt::host::CommandLineCapture quiet;
  ASSERT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
}

TEST_F(ElementTest, AnElementWithItsPluginsGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<TestElement> c;
  c.make = [] {
    auto* element = new TestElement();
    keepForeignBlock(*element);
    element->own = 21;
    auto general = std::make_shared<Plugin_General>();
    element->addPlugin(general);
    general->setName(L"Beam B\u00e4 1");
    general->setBIMID("guid:128:670691cf-f355-11d4-8f41-00d0b79239ed");
    general->setTextAttachmentOffset(AcGeVector3d(0.5, 0, 0));
    general->setProperties().add(5u, 2.5);
    auto connected = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers);
    element->addPlugin(connected);
    connected->setBehaviour(3);
    element->setProperties().add(Plugin_General::kGroupKey, 7u);
    element->properties(AcDb::kForWrite).put_child("note", PropertyTree(boost::any(std::string("checked"))));
    element->assertLog().append(vlt::LogLevel::WARNING, 101, AcGePoint3d(1, 2, 3), 1);
    return element;
  };
  c.expectEqual = [](const TestElement& want, const TestElement& got) {
    EXPECT_EQ(got.own, want.own);
    const auto* g1 = want.findPlugin<Plugin_General>();
    const auto* g2 = got.findPlugin<Plugin_General>();
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->getName(), g1->getName());
    EXPECT_EQ(g2->getBIMID(), g1->getBIMID());
    EXPECT_EQ(g2->getTextAttachmentOffset(), g1->getTextAttachmentOffset());
    EXPECT_EQ(g2->getProperties().get<double>(5u), 2.5);
    const auto* connected = got.findPlugin<Plugin_ConnectedElements>();
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->ownership(), Plugin_ConnectedElements::SoftPointers);
    ASSERT_EQ(got.keptPlugins().size(), 1u);
    EXPECT_EQ(got.keptPlugins()[0].first, "vlt.elsewhere.1");
    EXPECT_EQ(*got.keptPlugins()[0].second->m_data, *want.keptPlugins()[0].second->m_data);
    EXPECT_EQ(got.getProperties().get<unsigned int>(Plugin_General::kGroupKey), 7u);
    EXPECT_EQ(boost::any_cast<std::string>(got.properties().get_child("note").data()), "checked");
    EXPECT_EQ(got.getNodDatabaseName(), L"DIZID");
    ASSERT_FALSE(got.isLogEmpty());
    EXPECT_EQ(got.getLog().begin()->msgId, 101u);
  };
  c.change = [](TestElement& e) {
    e.acdb_assertWriteEnabled();
    e.own = 99;
  };
  vlt::host::CommandLineCapture quiet;
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::elem::test
