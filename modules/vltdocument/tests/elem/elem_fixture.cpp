/*
 * Supplies a test entity that passes the host's save, load, transform, erase and draw calls on to
 * ElementBase, and a plug-in that notes the events it receives in a journal. When an entity is
 * filed, the AcDbEntity part goes first and the ElementBase part second, in both directions. Tests
 * steer the doubles through fields such as ownLoadFails, throwOn and voteClone. The plug-in notes
 * an event before it may throw, so the journal also shows calls that failed.
 */
#include "elem_fixture.h"

#include "db/dxffiler.h"
#include "gi/gidraw.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"

namespace vlt::elem::test {

ACRX_DXF_DEFINE_MEMBERS(TestElement, AcDbEntity, 21, 126, 0, L"VLT_TEST_ELEMENT", L"VLT_OE_LOADER_191")

Acad::ErrorStatus TestElement::dwgOutFields(AcDbDwgFiler* filer) const {
  // A failure of the base class ends the call here, before ElementBase adds its data behind an
  // incomplete record.
  if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return ElementBase::dwgOutFields(filer);
}

Acad::ErrorStatus TestElement::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return ElementBase::dwgInFields(filer);
}

Acad::ErrorStatus TestElement::dxfOutFields(AcDbDxfFiler* filer) const {
  if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"TestElement");
  // The subclass marker and group 90 come before the ElementBase data; dxfInFields expects them in
  // just this order.
  filer->writeInt32(90, own);
  return ElementBase::dxfOutFields(filer);
}

Acad::ErrorStatus TestElement::dxfInFields(AcDbDxfFiler* filer) {
  if (const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"TestElement")) return Acad::eBadDxfSequence;
  resbuf item{};
  // The group code is checked before the value is used, since resval is a union and rlong is
  // meaningful only for an integer group.
  if (filer->readResBuf(&item) != Acad::eOk || item.restype != 90) return Acad::eBadDxfSequence;
  own = static_cast<int>(item.resval.rlong);
  return ElementBase::dxfInFields(filer);
}

Acad::ErrorStatus TestElement::subTransformBy(const AcGeMatrix3d& xform) {
  if (!canBeTransformed()) return Acad::eCannotBeErasedByCaller;
  // The plug-ins may change the matrix before the transform, so they get a copy of the const
  // argument, and the second trigger sees the changed one. If the transform is refused, neither
  // trigger runs.
  AcGeMatrix3d m = xform;
  triggerOnPreTransform(m);
  triggerOnPostTransform(m);
  return Acad::eOk;
}

Acad::ErrorStatus TestElement::subErase(Adesk::Boolean erasing) {
  triggerOnErase(erasing);
  return AcDbEntity::subErase(erasing);
}

Adesk::Boolean TestElement::subWorldDraw(AcGiWorldDraw* wd) {
  triggerOnPreWorldDraw(*wd);
  vlt::AcadWorldDraw draw(*wd, *this);
  vlt::System system;
  triggerOnWorldDraw(draw, system);
  // True tells the host that the drawing is complete and needs no pass for each viewport.
  return Adesk::kTrue;
}

bool TestElement::onSave(vlt::serialization::IOutArchive& archive) const {
  archive & own;
  return true;
}

bool TestElement::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  // Noted before anything can fail, so tests can see the version even when the load is refused.
  loadVersions.push_back(version);
  if (ownLoadFails) return false;
  // An empty block (or a record before the element had one) holds nothing.
  int value = 0;
  if (version >= 3) {
    try {
      archive & value;
    } catch (const std::exception&) {
      value = 0;
    }
  }
  // Assigned even if nothing was read: with a version below 3 or a block that is too short, own
  // becomes 0 rather than keeping its old value.
  own = value;
  return true;
}

bool TestElement::onSave(vlt::KeyValueStorage& storage) const {
  storage.set("test/own", own);
  return true;
}

bool TestElement::onLoad(const vlt::KeyValueStorage& storage) {
  const boost::any value = storage.get("test/own");
  // The pointer form of any_cast gives null for a missing key or another type instead of throwing;
  // own then keeps its value and the load still succeeds.
  if (const int* v = boost::any_cast<int>(&value)) own = *v;
  return true;
}

void RecordingPlugin::note(const std::string& event) const {
  if (m_journal != nullptr) m_journal->push_back(m_name + ":" + event);
}

// Covers the kinds of exception a caller may have to catch, including a wide string and an int,
// which a handler for std::exception would miss.
void RecordingPlugin::maybeThrow() const {
  switch (throwOn) {
    case Throw::kNone: return;
    case Throw::kVlt: throw vlt::Exception("plug-in failed");
    case Throw::kSilent: throw vlt::ExceptionButNoOutput();
    case Throw::kWide: throw L"wide failure";
    case Throw::kOther: throw 42;
  }
}

void RecordingPlugin::onDetached(ElementBase* previous) { note(previous == nullptr ? "detached(null)" : "detached"); }
void RecordingPlugin::onAttached() {
  // Stored at the time of the call, so a test can check that the owner was already set when the
  // plug-in was told.
  ownerAtAttach = owner();
  note("attached");
}
void RecordingPlugin::onPreMoveGrips(AcGeVector3d& offset) {
  note("preMoveGrips");
  // Doubled before the possible throw, so the caller's offset is changed even when the call fails:
  // (1, 0, 0) becomes (2, 0, 0).
  offset *= 2.0;
  maybeThrow();
}
void RecordingPlugin::onPreTransform(AcGeMatrix3d&) {
  note("preTransform");
  maybeThrow();
}
void RecordingPlugin::onPostTransform(const AcGeMatrix3d&) { note("postTransform"); }
void RecordingPlugin::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) { note("preWorldDraw"); }
void RecordingPlugin::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System&) {
  note("worldDraw");
  if (onDraw) onDraw();
  // Uses value as the colour index, so a test can tell from the traits which plug-in drew last.
  wd.subEntityTraits().setColor(static_cast<Adesk::UInt16>(value));
  maybeThrow();
}
void RecordingPlugin::onErase(bool erasing) { note(erasing ? "erase" : "unerase"); }
void RecordingPlugin::onPostClone() { note("postClone"); }
void RecordingPlugin::onMoved() { note("moved"); }
void RecordingPlugin::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  note("info");
  // Widens the name character by character, which is enough for plain ASCII names.
  context.addLine(std::wstring(m_name.begin(), m_name.end()));
}
bool RecordingPlugin::canElementBeCloned(const ElementCloneContext&) const {
  note("voteClone");
  maybeThrow();
  return voteClone;
}
bool RecordingPlugin::canElementBeTransformed() const {
  note("voteTransform");
  return voteTransform;
}
bool RecordingPlugin::onSave(vlt::serialization::IOutArchive& archive) const {
  archive & value;
  // The value is written before the failure is returned, so a failing save leaves its bytes in the
  // archive.
  return !saveFails;
}
bool RecordingPlugin::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  loadVersions.push_back(version);
  // Returns before reading, so a failing load leaves its bytes unread and value untouched.
  if (loadFails) return false;
  archive & value;
  return true;
}
bool RecordingPlugin::onSave(vlt::KeyValueStorage& storage) const {
  // The name is part of the key, so plug-ins with different names can share one storage.
  storage.set("recording/" + m_name, value);
  return true;
}
bool RecordingPlugin::onLoad(const vlt::KeyValueStorage& storage) {
  note("kvLoad");
  maybeThrow();
  const boost::any stored = storage.get("recording/" + m_name);
  if (const int* v = boost::any_cast<int>(&stored)) value = *v;
  return true;
}

void FakeGeneralPE::setNumber(Plugin_General*, unsigned int number) { calls.push_back("setNumber " + std::to_string(number)); }
void FakeGeneralPE::onPostClone(Plugin_General*) { calls.push_back("postClone"); }
void FakeGeneralPE::onErase(Plugin_General*, bool erasing) { calls.push_back(erasing ? "erase" : "unerase"); }

void ElementTest::SetUpTestSuite() {
  TestElement::rxInit();
  // Has to follow rxInit, since it links the newly registered class into the hierarchy. The value
  // types are added only when there are none, as an earlier suite in the same process may have
  // registered them.
  acrxBuildClassHierarchy();
  if (ValueTypes::instance().empty()) registerBuiltinValueTypes();
}

void ElementTest::TearDownTestSuite() { deleteAcRxClass(TestElement::desc()); }

void ElementTest::SetUp() {}
void ElementTest::TearDown() {}

std::vector<std::uint8_t> recordOf(const TestElement& element) {
  BinaryDwgFiler filer;
  // The qualified call goes past TestElement's override, so the record holds only the ElementBase
  // part, without the AcDbEntity data.
  EXPECT_EQ(element.ElementBase::dwgOutFields(&filer), Acad::eOk);
  return filer.data();
}

}  // namespace vlt::elem::test
