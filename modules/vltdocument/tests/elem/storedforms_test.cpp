// The stored forms of the general and connected-elements plug-ins: their
// archive bytes with the ids queued beside them, their key/value trees and
// the element record that holds them, compared with the forms kept in
// storedforms.txt (written by the build before their fields were described,
// so that a change of the description that changes a byte shows here).
// VLT_WRITE_STORED_FORMS=1 writes the file anew instead of comparing.
#include "elem_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/plugin_connectedelements.h"
#include "vlt_testpath.h"
#include "vltmodulekit/testing/keptfile.h"

#include "db/dbents.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

#ifndef VLT_STORED_FORMS_FILE
#error "VLT_STORED_FORMS_FILE names the file of the stored forms"
#endif

namespace vlt::elem::test::storedforms_test {
namespace {

using vlt::serialization::BinaryOutArchive;

std::string hex(const std::uint8_t* bytes, std::size_t n) {
  std::ostringstream out;
  for (std::size_t i = 0; i < n; ++i) out << std::hex << std::setw(2) << std::setfill('0') << int(bytes[i]);
  return out.str();
}

std::string handles(const vlt::serialization::IdQueue& ids) {
  std::string out;
  for (const AcDbObjectId& id : ids) {
    out += (out.empty() ? "" : ",");
    out += id.isNull() ? std::string("null") : std::to_string(id.handle().value());
  }
  return out;
}

// The framed archive record of a plug-in, its bytes and both id queues.
std::string archiveForm(const ElementBase::IPlugin& plugin) {
  BinaryOutArchive out;
  EXPECT_TRUE(plugin.save(out));
  return "bytes " + hex(out.data(), out.marker()) + " soft [" + handles(out.softPointers_) + "] hard [" +
         handles(out.hardPointers_) + "]";
}

// A key/value tree, one key a line: its name, the type and the value.
std::string keyForm(const vlt::KeyValueStorage& storage) {
  std::ostringstream out;
  for (const auto& [key, value] : storage.values()) {
    out << "\n  " << key << " = ";
    if (const int* i = boost::any_cast<int>(&value)) {
      out << "int " << *i;
    } else if (const unsigned* u = boost::any_cast<unsigned>(&value)) {
      out << "unsigned " << *u;
    } else if (const std::wstring* w = boost::any_cast<std::wstring>(&value)) {
      out << "wstring " << vlt::host::wideToUtf8(*w);
    } else {
      out << "other " << value.type().name();
    }
  }
  return out.str();
}

struct GeneralFill : Plugin_General {
  using Plugin_General::storeNumber;
};

std::shared_ptr<Plugin_General> filledGeneral() {
  auto general = std::make_shared<GeneralFill>();
  general->setName(L"Beam B\u00e4 1");
  general->storeNumber(17);
  general->setBIMID("guid:128:670691cf-f355-11d4-8f41-00d0b79239ed");
  general->setTextAttachmentOffset(AcGeVector3d(0.5, -2, 3.25));
  return general;
}

class StoredForms : public ElementTest {
 protected:
  // The forms of this build, one named form a line.
  std::string forms() {
    std::ostringstream out;
    vlt::kit::testing::TestDrawing drawing;
    const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId b = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));

    out << "general new: " << archiveForm(Plugin_General()) << "\n";
    const auto general = filledGeneral();
    out << "general filled: " << archiveForm(*general) << "\n";

    Plugin_ConnectedElements hard(Plugin_ConnectedElements::HardPointers);
    out << "connected new: " << archiveForm(hard) << "\n";
    hard.add(b);
    hard.add(a);
    hard.setBehaviour(3);
    out << "connected hard: " << archiveForm(hard) << "\n";
    Plugin_ConnectedElements soft(Plugin_ConnectedElements::SoftPointers);
    soft.add(a);
    soft.setBehaviour(Plugin_ConnectedElements::kEraseWithOwner);
    out << "connected soft: " << archiveForm(soft) << "\n";

    TestElement grouped;
    grouped.addPlugin(filledGeneral());
    grouped.addPlugin(std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers));
    grouped.setProperties().add(Plugin_General::kGroupKey, 12u);
    vlt::KeyValueStorage withGroup;
    EXPECT_TRUE(grouped.save(withGroup));
    out << "keys grouped:" << keyForm(withGroup) << "\n";
    TestElement plain;
    plain.addPlugin(std::make_shared<Plugin_General>());
    vlt::KeyValueStorage noGroup;
    EXPECT_TRUE(plain.save(noGroup));
    out << "keys plain:" << keyForm(noGroup) << "\n";

    const std::vector<std::uint8_t> record = recordOf(grouped);
    out << "element record: " << hex(record.data(), record.size()) << "\n";
    return out.str();
  }
};

TEST_F(StoredForms, ThePilotPluginsWriteTheFormsKeptOnFile) {
  vlt::kit::testing::expectAsKept(VLT_STORED_FORMS_FILE, forms(), "VLT_WRITE_STORED_FORMS");
}

// What the kept forms read back as: the same plug-ins, written again the same.
TEST_F(StoredForms, TheFormsReadBackAndWriteTheSameAgain) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId a = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const auto general = filledGeneral();
  Plugin_ConnectedElements soft(Plugin_ConnectedElements::SoftPointers);
  soft.add(a);
  soft.setBehaviour(2);
  for (const ElementBase::IPlugin* plugin : {static_cast<const ElementBase::IPlugin*>(general.get()),
                                             static_cast<const ElementBase::IPlugin*>(&soft)}) {
    BinaryOutArchive out;
    ASSERT_TRUE(plugin->save(out));
    vlt::serialization::BinaryInArchive in(out.data(), out.marker());
    in.softPointers_ = out.softPointers_;
    in.hardPointers_ = out.hardPointers_;
    const ElementBase::PluginPtr back = ElementPluginRegistry::create(plugin->pluginId());
    ASSERT_TRUE(back->load(in, 6));
    EXPECT_EQ(in.marker(), out.marker()) << "read whole";
    EXPECT_EQ(archiveForm(*back), archiveForm(*plugin));
  }
  TestElement source;
  source.addPlugin(filledGeneral());
  source.setProperties().add(Plugin_General::kGroupKey, 3u);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(source.save(storage));
  TestElement target;
  target.addPlugin(std::make_shared<Plugin_General>());
  ASSERT_TRUE(target.load(storage));
  vlt::KeyValueStorage again;
  ASSERT_TRUE(target.save(again));
  EXPECT_EQ(keyForm(again), keyForm(storage));
}

}  // namespace
}  // namespace vlt::elem::test::storedforms_test
