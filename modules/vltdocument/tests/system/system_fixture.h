#pragma once
// What the tests of the analysis systems share: records 10/0, 10/102 and
// 0/98 built field by field, and an open memory store whose writes a test
// can make fail.
#include "vltdocument/system.h"

#include "vltadbaccess/memoryadb.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace vlt::doc::test {

using vlt::smartassert::testing::AssertRecorder;

struct Store : vlt::adb::MemoryAdb {
  Store() { open(L"store", vlt::adb::kVirazuLocking); }
  // Writes of these keys fail with 4.
  std::set<vlt::adb::KeyPair> failingWrites;
  ad_error_t write(int kwh, int kwl, const void* data, unsigned length, vlt::adb::AdbReadWriteMode mode) override {
    if (failingWrites.contains({kwh, kwl})) return 4;
    return MemoryAdb::write(kwh, kwl, data, length, mode);
  }
  void put(int kwh, int kwl, const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(MemoryAdb::write(kwh, kwl, bytes.data(), static_cast<unsigned>(bytes.size()), vlt::adb::kFirst),
              AD_ERR_NONE);
  }
  std::vector<std::uint8_t> bytesOf(int kwh, int kwl) const {
    const vlt::Blob blob = vlt::adb::readBlob(*this, kwh, kwl, vlt::adb::kFirst);
    return std::vector<std::uint8_t>(blob.data(), blob.data() + blob.size());
  }
};

template <class T>
void putValue(std::vector<std::uint8_t>& bytes, std::size_t offset, const T& value) {
  if (bytes.size() < offset + sizeof value) bytes.resize(offset + sizeof value);
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T>
T valueAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The messages of the recorded assertions with this expression.
inline std::vector<std::string> messagesOf(const AssertRecorder& asserts, std::string_view expression) {
  std::vector<std::string> out;
  for (const auto& record : asserts.records())
    if (record.expression() == expression) out.push_back(record.message());
  return out;
}

// A system record of `size` bytes: iprob, iachs and a frame whose x axis
// has length `unit` (the other axes unit vectors).
std::vector<std::uint8_t> systemRecord(std::int32_t iprob, std::int32_t iachs, float unit = 1.0f,
                                       std::size_t size = kBuiltSystemRecordSize);

// Record 10/102.
std::vector<std::uint8_t> unitRecord(std::int32_t version, std::int32_t unit, double factor);

}  // namespace vlt::doc::test
