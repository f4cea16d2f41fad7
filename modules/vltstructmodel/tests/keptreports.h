#pragma once
// A kept table of what a record's binary reader answers (recordreports.h):
// the status, the assertions raised and, for the record whole, the fields
// as listed, for a stored record cut at every length and with a newer
// version word.
#include "fixture.h"

#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/recordreports.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vlt::structmodel::test {

inline std::vector<std::uint8_t> int32Bytes(AcDbDatabase* db, Adesk::Int32 word) {
  BinaryDwgFiler f(AcDb::kFileFiler, db);
  f.writeInt32(word);
  return f.data();
}

// `record` holds the base part (`baseBytes` long), the version word
// `version` and the rest; a newer version row when `newer` is given.
template <class T>
std::string keptReportsOf(AcDbDatabase* db, const std::string& name, const BinaryDwgFiler& record,
                          std::size_t baseBytes, int version, int newer) {
  vlt::kit::testing::KeptRecord kept;
  kept.name = name;
  kept.bytes = record.data();
  kept.read = [db, &record](std::vector<std::uint8_t> bytes, bool whole) {
    BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, db);
    T got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dwgInFields(&in);
    std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
    if (whole) {
      for (const auto& f : vlt::kit::recordOf<T>().list(got)) {
        answer += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
      }
    }
    return answer;
  };
  kept.versionAt = baseBytes;
  kept.version = int32Bytes(db, version);
  if (newer > 0) kept.newer = int32Bytes(db, newer);
  return vlt::kit::testing::reportsOf(kept);
}

}  // namespace vlt::structmodel::test
