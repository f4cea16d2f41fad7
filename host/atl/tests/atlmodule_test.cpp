// The server module object: class initialisation on every Init, factories
// made once and released by Term with the class termination.
#include "atl/atlbase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> g_events;  // +n: class n started, -n: ended

// The one instance has static storage, so Release only counts and deletes nothing. The tests can
// therefore still read its counters after the module has let go.
struct Factory final : IClassFactory {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs;
    // Counts drops to zero, not calls: a caller's release from 2 to 1 leaves `released` alone.
    if (left == 0) ++released;
    return left;
  }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
  ULONG refs = 0;
  static inline int made = 0;
  static inline int released = 0;
};
Factory g_factory;

HRESULT makeFactory(void*, REFIID riid, LPVOID* ppv) {
  // Counted before the query, so a call that ends in E_NOINTERFACE would show up too.
  ++Factory::made;
  return g_factory.QueryInterface(riid, ppv);
}

constexpr CLSID kFirst = vlt::com::makeGuid("{11111111-2222-3333-4444-555555555555}");
constexpr CLSID kSecond = vlt::com::makeGuid("{11111111-2222-3333-4444-666666666666}");
constexpr CLSID kMissing = vlt::com::makeGuid("{11111111-2222-3333-4444-777777777777}");

void firstMain(bool starting) { g_events.push_back(starting ? 1 : -1); }
void secondMain(bool starting) { g_events.push_back(starting ? 2 : -2); }

TEST(ComModule, InitRunsEachClassStartEveryTimeAndTermEndsThemOnce) {
  g_events.clear();
  // Init and Term work on this array itself, as the later check of map[0].pCF shows. The empty
  // entry ends the map.
  static _ATL_OBJMAP_ENTRY map[] = {
      {&kFirst, nullptr, &makeFactory, nullptr, nullptr, 0, nullptr, nullptr, &firstMain},
      {&kSecond, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &secondMain},
      {},
  };
  CComModule module;
  // Any distinct non-null value will do as a handle; the test only compares it.
  const auto instance = reinterpret_cast<HINSTANCE>(&g_events);
  ASSERT_EQ(module.Init(map, instance), S_OK);
  EXPECT_EQ(module.GetModuleInstance(), instance);
  ASSERT_EQ(module.Init(map, instance), S_OK);
  EXPECT_EQ(g_events, (std::vector<int>{1, 2, 1, 2}));

  // The factory is made once and kept; a class without one, or outside the
  // map, has none.
  IClassFactory* factory = nullptr;
  ASSERT_EQ(module.GetClassObject(kFirst, IID_IClassFactory, reinterpret_cast<LPVOID*>(&factory)), S_OK);
  // Gives back the caller's reference. The module's own one remains, hence refs is 1 below after
  // two rounds.
  factory->Release();
  ASSERT_EQ(module.GetClassObject(kFirst, IID_IClassFactory, reinterpret_cast<LPVOID*>(&factory)), S_OK);
  factory->Release();
  EXPECT_EQ(Factory::made, 1);
  EXPECT_EQ(g_factory.refs, 1u);
  // Starts non-null so that the next check proves the failing call cleared it.
  void* none = &g_events;
  EXPECT_EQ(module.GetClassObject(kSecond, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(module.GetClassObject(kMissing, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);

  // Drops the four start events, leaving only what Term adds.
  g_events.clear();
  module.Term();
  EXPECT_EQ(Factory::released, 1);
  EXPECT_EQ(map[0].pCF, nullptr);
  EXPECT_EQ(g_events, (std::vector<int>{-1, -2}));
  // A second Term must not end the classes again: the list stays at two events.
  module.Term();
  EXPECT_EQ(g_events.size(), 2u);
}

TEST(ComModule, AnEmptyMapStartsAndEnds) {
  BEGIN_OBJECT_MAP(empty)
  END_OBJECT_MAP()
  CComModule module;
  EXPECT_EQ(module.Init(empty, nullptr), S_OK);
  module.Term();
  // Term without a preceding Init must simply return; there is no result to check.
  CComModule never;
  never.Term();
}

}  // namespace
