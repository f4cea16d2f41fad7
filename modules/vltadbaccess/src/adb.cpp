/*
 * Supplies the exception's members and the answers of a store that keeps no numbers: -1, which for
 * a key's update number makes the copy functions always copy.
 */
#include "vltadbaccess/adb.h"

namespace vlt::adb {

Exception::Exception(const std::string& message) : std::runtime_error(message) {}
Exception::Exception(const char* message) : std::runtime_error(message) {}
Exception::Exception(const Exception& other) = default;
Exception& Exception::operator=(const Exception& other) = default;
Exception::~Exception() = default;

IAdb::IAdb() = default;
IAdb::~IAdb() = default;

int IAdb::getUpdateNo() const { return -1; }
int IAdb::getUpdateNo(int, int) const { return -1; }
int IAdb::getIndex() const { return -1; }

}  // namespace vlt::adb
