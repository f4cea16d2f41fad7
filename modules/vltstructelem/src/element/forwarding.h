#pragma once
// The host-object access of the element part, forwarded by each entity
// class to its own entity.
#define VLT_BE_FORWARD_HOST_ACCESS(CLASS)                                                   \
  void CLASS::acdb_assertWriteEnabled() { assertWriteEnabled(); }                           \
  void CLASS::acdb_assertReadEnabled() const { assertReadEnabled(); }                       \
  AcRxClass* CLASS::acdb_isA() const { return isA(); }                                      \
  Adesk::Boolean CLASS::acdb_isNewObject() const { return isNewObject(); }                  \
  AcDbObjectId CLASS::acdb_id() const { return objectId(); }
