/*
 * Checks UUID creation, the nil test and conversion to text, including a hook that forces one
 * conversion to fail. The text helper frees each string it is given.
 */
#include "win/rpc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string text(const UUID& id) {
  RPC_CSTR raw = nullptr;
  EXPECT_EQ(UuidToStringA(&id, &raw), RPC_S_OK);
  std::string out(reinterpret_cast<const char*>(raw));
  EXPECT_EQ(RpcStringFreeA(&raw), RPC_S_OK);
  // Freeing also resets the caller's pointer.
  EXPECT_EQ(raw, nullptr);
  return out;
}

}  // namespace

TEST(Rpc, SequentialIdsAreNewEachTimeAndNotNil) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    UUID id;
    ASSERT_EQ(UuidCreateSequential(&id), RPC_S_OK);
    RPC_STATUS status = -1;
    EXPECT_FALSE(UuidIsNil(&id, &status));
    EXPECT_EQ(status, RPC_S_OK);
    // The version is held in the top four bits of Data3.
    EXPECT_EQ(id.Data3 >> 12, 1);          // version 1
    EXPECT_EQ(id.Data4[0] & 0xc0, 0x80);   // standard variant
    EXPECT_TRUE(seen.insert(text(id)).second);
  }
  EXPECT_EQ(UuidCreateSequential(nullptr), RPC_S_INVALID_ARG);
}

TEST(Rpc, NilAndTextForm) {
  UUID nil{};
  RPC_STATUS status = -1;
  EXPECT_TRUE(UuidIsNil(&nil, &status));
  EXPECT_TRUE(UuidIsNil(nullptr, &status));
  EXPECT_EQ(text(nil), "00000000-0000-0000-0000-000000000000");

  constexpr UUID id = vlt::com::makeGuid("670691CF-F355-11D4-8F41-00D0B79239ED");
  // Output is lower case without braces, whatever the case of the source text.
  EXPECT_EQ(text(id), "670691cf-f355-11d4-8f41-00d0b79239ed");
}

TEST(Rpc, TestHookFailsOnlyTheNextConversion) {
  UUID id;
  ASSERT_EQ(UuidCreateSequential(&id), RPC_S_OK);
  vlt::win::failNextUuidToString();
  RPC_CSTR raw = reinterpret_cast<RPC_CSTR>(1);
  EXPECT_EQ(UuidToStringA(&id, &raw), RPC_S_OUT_OF_MEMORY);
  EXPECT_EQ(raw, nullptr);
  // The hook is used up by the failure above, so this conversion succeeds: 32 digits plus 4
  // hyphens make 36.
  EXPECT_EQ(text(id).size(), 36u);
}
