// The slots of the services whose code comes later, and their report.
#include "vltrebar/interim.h"

#include "vlt_assert/smartassert.h"

#include <set>
#include <string>

namespace vlt::rebar::interim {

Services& services() {
  static Services slots;
  return slots;
}

void reportMissing(const char* service) {
  static std::set<std::string> told;
  if (!told.insert(service).second) return;
  const std::string name = service;
  VLT_ASSERT(!"service not built")(name).warning("the reinforcement module answers without this service");
}

}  // namespace vlt::rebar::interim
