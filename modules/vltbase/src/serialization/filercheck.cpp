/*
 * Collects the failures of an archive into one status owned by the caller, where the first failure
 * stays, and raises smart assertions that carry the caller's file and line.
 */
#include "filercheck.h"

#include "vlt_assert/smartassert.h"

#include <string>

namespace vlt::serialization::detail {

void checkFilerStatus(Acad::ErrorStatus status, Acad::ErrorStatus& first, const char* file, int line) {
  if (status == Acad::eOk) return;
  // With eInvalidDxfCode kept, a later eEndOfFile changes nothing.
  if (first == Acad::eOk) first = status;
  if (acadErrorStatusText(status) != nullptr) return;
  vlt::smartassert::SmartAssert("acadErrorStatusText(stat)")
      .setFileContext(file, line)
      .addValue(std::string(file), "__FILE__")
      .addValue(line, "__LINE__")
      .addValue(static_cast<int>(status), "stat");
}

void reportUnfiledBytes(const char* archive, std::uint32_t size, Acad::ErrorStatus& first,
                        const char* file, int line) {
  // Stored before the assertion is raised, so the status is already set whatever the assertion
  // does.
  if (first == Acad::eOk) first = Acad::eNotImplementedYet;
  vlt::smartassert::SmartAssert("false")
      .setFileContext(file, line)
      .addValue(std::string(archive), "archive")
      .addValue(size, "size")
      .error("a byte range cannot be filed through a host filer archive; nothing is filed");
}

}  // namespace vlt::serialization::detail
