#include "win/rpc.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

std::atomic<bool> g_failNextToString{false};

// One random node and clock sequence per process, a counter in place of the
// clock: ids of one process differ in their counter.
struct SequentialSource {
  SequentialSource() {
    std::random_device device;
    std::mt19937_64 engine(device());
    const std::uint64_t bits = engine();
    for (int i = 0; i < 8; ++i) node[i] = static_cast<BYTE>(bits >> (8 * i));
    counter = engine() & 0x0fffffffffffull;
  }
  BYTE node[8]{};
  std::atomic<std::uint64_t> counter{0};
};

SequentialSource& source() {
  static SequentialSource s;
  return s;
}

}  // namespace

RPC_STATUS UuidCreateSequential(UUID* uuid) {
  if (uuid == nullptr) return RPC_S_INVALID_ARG;
  SequentialSource& s = source();
  const std::uint64_t tick = ++s.counter & 0x0fffffffffffffffull;
  uuid->Data1 = static_cast<DWORD>(tick);
  uuid->Data2 = static_cast<WORD>(tick >> 32);
  uuid->Data3 = static_cast<WORD>(0x1000u | ((tick >> 48) & 0x0fffu));
  std::memcpy(uuid->Data4, s.node, sizeof uuid->Data4);
  uuid->Data4[0] = static_cast<BYTE>(0x80u | (uuid->Data4[0] & 0x3fu));
  return RPC_S_OK;
}

int UuidIsNil(UUID* uuid, RPC_STATUS* status) {
  if (status != nullptr) *status = RPC_S_OK;
  return uuid == nullptr || *uuid == GUID_NULL ? 1 : 0;
}

RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text) {
  if (text == nullptr) return RPC_S_INVALID_ARG;
  *text = nullptr;
  if (g_failNextToString.exchange(false)) return RPC_S_OUT_OF_MEMORY;
  const UUID id = uuid != nullptr ? *uuid : GUID_NULL;
  char buffer[37];
  std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                static_cast<unsigned>(id.Data1), static_cast<unsigned>(id.Data2), static_cast<unsigned>(id.Data3),
                id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                id.Data4[7]);
  auto* out = new unsigned char[sizeof buffer];
  std::memcpy(out, buffer, sizeof buffer);
  *text = out;
  return RPC_S_OK;
}

RPC_STATUS RpcStringFreeA(RPC_CSTR* text) {
  if (text == nullptr) return RPC_S_INVALID_ARG;
  delete[] *text;
  *text = nullptr;
  return RPC_S_OK;
}

namespace vlt::win {

void failNextUuidToString() { g_failNextToString = true; }

}  // namespace vlt::win
