#pragma once
// The class id of the carpet's automation object, which the host creates
// from the carpet's class id. The object itself is built by the outputs
// part of the module.
#include "com/guid.h"

namespace vlt::carpet {

inline constexpr GUID kCarpetAutomationClassId = {
    0xDB0BB5DB, 0x9E78, 0x4943, {0xAE, 0x18, 0x9C, 0xDC, 0x28, 0x90, 0xAA, 0x63}};

}  // namespace vlt::carpet
