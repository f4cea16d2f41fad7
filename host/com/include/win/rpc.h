#pragma once
// The remote-procedure-call runtime's UUID functions: new ids (unique within
// the process), the nil test and the 36-character text form
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower-case hex), whose buffer the
// caller frees with RpcStringFreeA.
#include "com/guid.h"

using UUID = GUID;
using RPC_STATUS = long;
using RPC_CSTR = unsigned char*;

inline constexpr RPC_STATUS RPC_S_OK = 0;
inline constexpr RPC_STATUS RPC_S_OUT_OF_MEMORY = 14;
inline constexpr RPC_STATUS RPC_S_INVALID_ARG = 87;

// A new id, never handed out before in this process (version 1 layout, the
// standard variant).
RPC_STATUS UuidCreateSequential(UUID* uuid);
// TRUE when every byte of the id is zero; a null id counts as nil.
int UuidIsNil(UUID* uuid, RPC_STATUS* status);
// A new zero-terminated text of the id in *text.
RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text);
// Frees a text of UuidToStringA and sets *text to null.
RPC_STATUS RpcStringFreeA(RPC_CSTR* text);

namespace vlt::win {

// For tests: the next UuidToStringA fails with RPC_S_OUT_OF_MEMORY.
void failNextUuidToString();

}  // namespace vlt::win
