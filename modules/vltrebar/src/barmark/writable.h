#pragma once
// Write access to an object that may be open already.
class AcDbObject;
class VLT_DOZTransactionManager;

namespace vlt::rebar {
// True when the object is open for write, or opens for write through the
// manager (a failing open is reported).
bool writable(VLT_DOZTransactionManager& manager, AcDbObject* object);
}  // namespace vlt::rebar
