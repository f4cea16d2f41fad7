#include "../registry_lookup.h"

namespace vlt::com::detail {

// Built without the host's registry: no class is registered.
std::optional<std::wstring> classesRootDefault(const std::wstring&) { return std::nullopt; }

}  // namespace vlt::com::detail
