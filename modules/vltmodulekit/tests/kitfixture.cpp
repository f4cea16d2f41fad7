// The test class of the kit's tests and the hooks that log the boundary.
#include "kitfixture.h"

namespace vlt::kit::test {

// One description of the record serves both formats: each of the four filing overrides hands the
// object, the filer and a call to its AcDbObject counterpart to a kit function, which works from
// what describe() set up. The list step brings its own code for writing, reading and listing. The
// hooks add to the static HookLog, so counts run on from test to test until reset() is called.
ACRX_DXF_DEFINE_MEMBERS(KitObject, AcDbObject, 31, 7, 0, L"KIT_OBJECT", L"KIT_TEST_APP")

void KitObject::describe(Record<KitObject>& r) {
  r.subclass(L"KitObject").version(Item::Int32, kCurrentVersion, {90, Item::Int32}).warnAs(L"KitTest");
  r.versionInto(&KitObject::m_version).endMarker(kEndMarker, Item::UInt32);
  r.oldestRead(0, 1);
  r.field(L"count", &KitObject::m_count, Item::Int16, {70, Item::Int16}).check([](Adesk::Int16 n) { return n >= 0; });
  // A version 1 record has no length, so reading one gives 1.5, which a test can tell from the
  // member's initial 0.0.
  r.field(L"length", &KitObject::m_length, Item::Double, {40, Item::Double}).since(2, 1.5);
  r.field(L"name", &KitObject::m_name, Item::String, {1, Item::String});
  r.field(L"at", &KitObject::m_at, Item::Point3d, {10, Item::Point3d});
  r.field(L"flag", &KitObject::m_flag, Item::Bool, {290, Item::Bool});
  r.field(L"late", &KitObject::m_late, Item::Int32, {91, Item::Int32}).dxfAfter();
  Step<KitObject> list;
  list.dwgOut = [](const KitObject& o, AcDbDwgFiler& f) {
    // Thrown ahead of the count, so the list step itself has filed nothing when the exception
    // leaves it.
    if (o.m_throwOnWrite) throw std::runtime_error("broken");
    f.writeUInt32(static_cast<Adesk::UInt32>(o.m_list.size()));
    for (int v : o.m_list) f.writeInt32(v);
  };
  list.dwgIn = [](KitObject& o, AcDbDwgFiler& f, int) {
    Adesk::UInt32 n = 0;
    f.readUInt32(&n);
    o.m_list.clear();
    // The status test ends the loop at the first failed read, however large the count. The second
    // test keeps that read's 0 out of the list: a count of 5 with two values present leaves two
    // elements.
    for (Adesk::UInt32 i = 0; i < n && f.filerStatus() == Acad::eOk; ++i) {
      Adesk::Int32 v = 0;
      f.readInt32(&v);
      if (f.filerStatus() == Acad::eOk) o.m_list.push_back(v);
    }
  };
  list.dxfOut = [](const KitObject& o, AcDbDxfFiler& f) {
    if (o.m_throwOnWrite) throw std::runtime_error("broken");
    f.writeInt32(92, static_cast<Adesk::Int32>(o.m_list.size()));
    for (int v : o.m_list) f.writeInt32(93, v);
  };
  list.dxfIn = [](KitObject& o, AcDbDxfFiler& f, int) {
    resbuf item{};
    // A missing count returns before clear(), so the old list stays. A value missing later returns
    // false with the values read so far in place.
    if (!expectGroup(f, item, 92)) return false;
    o.m_list.clear();
    for (int i = 0; i < item.resval.rlong; ++i) {
      resbuf value{};
      if (!expectGroup(f, value, 93)) return false;
      o.m_list.push_back(value.resval.rlong);
    }
    return true;
  };
  list.text = [](const KitObject& o) { return std::to_wstring(o.m_list.size()) + L" values"; };
  r.custom(L"list", std::move(list));
}

Acad::ErrorStatus KitObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}
Acad::ErrorStatus KitObject::dwgInFields(AcDbDwgFiler* filer) {
  return readDwgFields(*this, filer, [&] { return AcDbObject::dwgInFields(filer); });
}
Acad::ErrorStatus KitObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}
Acad::ErrorStatus KitObject::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}

void installHooks() {
  Hooks hooks;
  hooks.versionRead = [](int stored, int current, const wchar_t*) { HookLog::versions.emplace_back(stored, current); };
  hooks.criticalError = [] { ++HookLog::criticalErrors; };
  hooks.failedCall = [](Acad::ErrorStatus) { ++HookLog::failedCalls; };
  setModuleHooks(hooks);
}

}  // namespace vlt::kit::test
