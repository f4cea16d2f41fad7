// The module of the kit's fixture tests: its class, record and entry.
#include "notemodule.h"

#include "vltmodulekit/entry.h"
#include "vltmodulekit/filing.h"

// Puts one object class with a single text field into a loadable module and passes the host's
// messages to one ModuleEntry. KitNote's four filing overrides each hand the kit a lambda that
// files the AcDbObject part, while describe gives the version and the text's form for both
// directions.
ACRX_DXF_DEFINE_MEMBERS(KitNote, AcDbObject, 31, 7, 0, L"KIT_NOTE", L"KIT_NOTE_APP")

void KitNote::describe(vlt::kit::Record<KitNote>& r) {
  using vlt::kit::Item;
  r.subclass(L"KitNote").version(Item::Int16, kCurrentVersion);
  r.field(L"text", &KitNote::m_text, Item::String, {1, Item::String});
}

Acad::ErrorStatus KitNote::dwgOutFields(AcDbDwgFiler* f) const {
  return vlt::kit::writeDwgFields(*this, f, [&] { return AcDbObject::dwgOutFields(f); });
}
Acad::ErrorStatus KitNote::dwgInFields(AcDbDwgFiler* f) {
  return vlt::kit::readDwgFields(*this, f, [&] { return AcDbObject::dwgInFields(f); });
}
Acad::ErrorStatus KitNote::dxfOutFields(AcDbDxfFiler* f) const {
  return vlt::kit::writeDxfFields(*this, f, [&] { return AcDbObject::dxfOutFields(f); });
}
Acad::ErrorStatus KitNote::dxfInFields(AcDbDxfFiler* f) {
  return vlt::kit::readDxfFields(*this, f, [&] { return AcDbObject::dxfInFields(f); });
}

namespace {
// Has to outlive kEntry, which keeps a pointer to it; defined above kEntry, it is also built
// first.
const vlt::kit::ClassTable kClasses{vlt::kit::classEntry<KitNote>()};
vlt::kit::ModuleEntry makeEntry() {
  vlt::kit::ModuleEntry e;
  e.classes = &kClasses;
  return e;
}
const vlt::kit::ModuleEntry kEntry = makeEntry();
}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return kEntry.handle(msg, appId);
}
