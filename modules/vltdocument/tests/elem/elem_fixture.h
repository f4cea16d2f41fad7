#pragma once
// What the element framework's tests share: an entity that is an element
// (it forwards the five host operations and calls the triggers from its
// host overrides), test plug-ins that record what they are told, and the
// editor application's extensions faked.
#include "vltdocument/elementbase.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/valuetypes.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/dbentity.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vlt::elem::test {

using vlt::host::BinaryDwgFiler;

class TestElement : public AcDbEntity, public ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(TestElement);
  TestElement() : ElementBase(static_cast<AcDbObject&>(*this)) {}

  void acdb_assertWriteEnabled() override {
    ++writeChecks;
    assertWriteEnabled(true, true);
  }
  void acdb_assertReadEnabled() const override {
    ++readChecks;
    assertReadEnabled();
  }
  AcRxClass* acdb_isA() const override { return isA(); }
  Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
  AcDbObjectId acdb_id() const override { return objectId(); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // The element's own archive fields: one number.
  int own = 0;
  bool ownLoadFails = false;
  mutable int readChecks = 0;
  int writeChecks = 0;
  mutable std::vector<unsigned> loadVersions;

  using ElementBase::assertLog;
  using ElementBase::canBeTransformed;
  using ElementBase::canElementBeCloned;
  using ElementBase::getLog;
  using ElementBase::isLogEmpty;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;
};

// A plug-in that writes down every call it gets (its name and the event)
// into a shared journal, and may throw or vote no.
class RecordingPlugin : public ElementBase::IPlugin {
 public:
  static constexpr const char* kId = "vlt.test.recording";
  enum class Throw { kNone, kVlt, kSilent, kWide, kOther };

  RecordingPlugin(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}
  static ElementBase::PluginPtr createPlugin() { return std::make_shared<RecordingPlugin>("made", nullptr); }
  const std::string& pluginId() const override {
    static const std::string id = kId;
    return id;
  }

  Throw throwOn = Throw::kNone;
  bool voteClone = true;
  bool voteTransform = true;
  bool saveFails = false;
  bool loadFails = false;
  int value = 0;
  ElementBase* ownerAtAttach = nullptr;
  std::vector<unsigned> loadVersions;
  std::function<void()> onDraw;

  using IPlugin::assertReadEnabled;
  using IPlugin::assertWriteEnabled;

 protected:
  void note(const std::string& event) const;
  void onDetached(ElementBase* previous) override;
  void onAttached() override;
  void onPreMoveGrips(AcGeVector3d& offset) override;
  void onPreTransform(AcGeMatrix3d& xform) override;
  void onPostTransform(const AcGeMatrix3d& xform) override;
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onErase(bool erasing) override;
  void onPostClone() override;
  void onMoved() override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  bool canElementBeCloned(const ElementCloneContext& context) const override;
  bool canElementBeTransformed() const override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(const vlt::KeyValueStorage& storage) override;

 private:
  void maybeThrow() const;
  std::string m_name;
  std::vector<std::string>* m_journal;
};

// The editor application's general-plug-in extension, writing down calls.
class FakeGeneralPE : public Plugin_General_PE {
 public:
  void setNumber(Plugin_General* plugin, unsigned int number) override;
  void onPostClone(Plugin_General* plugin) override;
  void onErase(Plugin_General* plugin, bool erasing) override;
  std::vector<std::string> calls;
};

class ElementTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> journal;
};

// The element's record written through the host's binary filer (after the
// entity's own part) and read back into a new element.
std::vector<std::uint8_t> recordOf(const TestElement& element);

}  // namespace vlt::elem::test
