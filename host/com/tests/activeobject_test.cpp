// The running-object table: registration with and without a reference,
// lookup by class id, revocation, and the calls refused outside an
// initialised thread.
#include "com/com.h"

#include <gtest/gtest.h>

namespace {

// Counts references but never deletes itself, so it can live on the stack and its count can still
// be read after any Release.
class Probe final : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown) return E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  ULONG refs = 1;  // the test's own
};

constexpr CLSID kServer = vlt::com::makeGuid("{0053E134-3958-464B-8B6E-E7CF50709974}");
constexpr CLSID kOther = vlt::com::makeGuid("{00000000-1111-2222-3333-444455556666}");

class ActiveObjects : public ::testing::Test {
 protected:
  // The calls under test are refused on an uninitialised thread, so each test runs between a
  // matched CoInitialize and CoUninitialize.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ActiveObjects, StrongRegistrationHoldsAReferenceUntilRevoked) {
  Probe first;
  Probe second;
  DWORD firstToken = 0;
  DWORD secondToken = 0;
  ASSERT_EQ(RegisterActiveObject(&first, kServer, ACTIVEOBJECT_STRONG, &firstToken), S_OK);
  // A second object under the same class id is accepted and gets a token of its own; it does not
  // replace the first.
  ASSERT_EQ(RegisterActiveObject(&second, kServer, ACTIVEOBJECT_STRONG, &secondToken), S_OK);
  EXPECT_NE(firstToken, 0u);
  EXPECT_NE(firstToken, secondToken);
  // One reference is the test's own and one is held by the table.
  EXPECT_EQ(first.refs, 2u);

  // The first registration under the class id answers, with a new reference.
  IUnknown* found = nullptr;
  ASSERT_EQ(GetActiveObject(kServer, nullptr, &found), S_OK);
  EXPECT_EQ(found, &first);
  EXPECT_EQ(first.refs, 3u);
  // Gives back the reference from the lookup, 3 to 2, so that the revocation below accounts for
  // the drop to 1.
  found->Release();

  ASSERT_EQ(RevokeActiveObject(firstToken, nullptr), S_OK);
  EXPECT_EQ(first.refs, 1u);
  // A token is spent once revoked.
  EXPECT_EQ(RevokeActiveObject(firstToken, nullptr), E_INVALIDARG);
  // With the first entry gone, the second registration answers for the class id.
  ASSERT_EQ(GetActiveObject(kServer, nullptr, &found), S_OK);
  EXPECT_EQ(found, &second);
  found->Release();
  ASSERT_EQ(RevokeActiveObject(secondToken, nullptr), S_OK);
  EXPECT_EQ(second.refs, 1u);

  // Starting from a non-null pointer shows that a failed lookup overwrites it with null.
  found = &first;
  EXPECT_EQ(GetActiveObject(kServer, nullptr, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(found, nullptr);
}

TEST_F(ActiveObjects, WeakRegistrationTakesNoReferenceAndClassesStayApart) {
  Probe object;
  DWORD token = 0;
  ASSERT_EQ(RegisterActiveObject(&object, kServer, ACTIVEOBJECT_WEAK, &token), S_OK);
  // The table adds no reference here, so the object must outlive its registration; it is revoked
  // before `object` leaves scope.
  EXPECT_EQ(object.refs, 1u);
  IUnknown* found = nullptr;
  EXPECT_EQ(GetActiveObject(kOther, nullptr, &found), MK_E_UNAVAILABLE);
  ASSERT_EQ(RevokeActiveObject(token, nullptr), S_OK);
  EXPECT_EQ(object.refs, 1u);
}

TEST_F(ActiveObjects, RefusesMissingArguments) {
  Probe object;
  // The non-zero start shows that a refused registration still resets the token.
  DWORD token = 7;
  EXPECT_EQ(RegisterActiveObject(nullptr, kServer, ACTIVEOBJECT_STRONG, &token), E_INVALIDARG);
  EXPECT_EQ(token, 0u);
  EXPECT_EQ(RegisterActiveObject(&object, kServer, ACTIVEOBJECT_STRONG, nullptr), E_INVALIDARG);
  EXPECT_EQ(GetActiveObject(kServer, nullptr, nullptr), E_POINTER);
  // The registration refused for its missing token pointer must not have kept a reference.
  EXPECT_EQ(object.refs, 1u);
  EXPECT_EQ(OleRun(&object), S_OK);
  EXPECT_EQ(OleRun(nullptr), E_INVALIDARG);
}

TEST(ActiveObjectsUninitialised, AreRefusedOnAThreadWithoutTheRuntime) {
  ASSERT_FALSE(CoIsInitialized());
  Probe object;
  DWORD token = 0;
  IUnknown* found = nullptr;
  EXPECT_EQ(RegisterActiveObject(&object, kServer, ACTIVEOBJECT_STRONG, &token), CO_E_NOTINITIALIZED);
  EXPECT_EQ(GetActiveObject(kServer, nullptr, &found), CO_E_NOTINITIALIZED);
  // The thread check comes before the token is looked up; otherwise an unknown token would be
  // reported as an invalid argument.
  EXPECT_EQ(RevokeActiveObject(1, nullptr), CO_E_NOTINITIALIZED);
  EXPECT_EQ(object.refs, 1u);
}

}  // namespace
