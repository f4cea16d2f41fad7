#include "vltdocument/plugin_general.h"

#include "vlt_assert/smartassert.h"

#include <cstring>

namespace vlt::bimid {

std::string generate() {
  UUID guid{};
  UuidCreateSequential(&guid);
  RPC_STATUS status = RPC_S_OK;
  if (UuidIsNil(&guid, &status)) return std::string();
  std::string out;
  assign(out, guid);
  return out;
}

void assign(std::string& out, const GUID& guid) {
  RPC_CSTR text = nullptr;
  if (UuidToStringA(&guid, &text) == RPC_S_OK && text != nullptr) {
    out = std::string("guid:128:") + reinterpret_cast<const char*>(text);
    RpcStringFreeA(&text);
  } else {
    out = "invalid:failed_to_convert";
  }
}

std::string toString(const std::string& id) { return id; }

vlt::Blob toADB(const std::string& id) {
  const std::size_t padded = (id.size() + 3) / 4 * 4;
  vlt::Blob out(static_cast<std::uint32_t>(padded + 4));
  const std::int32_t marker = 999;
  std::memcpy(out.data(), &marker, 4);
  std::memset(out.data() + 4, ' ', padded);
  std::memcpy(out.data() + 4, id.data(), id.size());
  return out;
}

void fromADB(const vlt::Blob& data, std::string& out) {
  out.clear();
  if (data.size() <= sizeof(int)) {
    const std::uint32_t size = data.size();
    ::vlt::smartassert::SmartAssert("data.size() > sizeof(int)").setFileContext(__FILE__, __LINE__).addValue(size, "size");
    if (data.size() == sizeof(int)) {
      ::vlt::smartassert::SmartAssert("sizeWithoutId > 0").setFileContext(__FILE__, __LINE__).debug("GUID record without data");
    }
    return;
  }
  const std::size_t words = (data.size() - 4) / 4;
  std::string text(reinterpret_cast<const char*>(data.data() + 4), words * 4);
  const std::size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  const std::size_t last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos ? 0 : last + 1);
  out = text;
}

std::string fromADB(const vlt::Blob& data) {
  std::string out;
  fromADB(data, out);
  return out;
}

}  // namespace vlt::bimid
