#pragma once
// The checks the structural bases declare, each forwarded to the entity of
// the concrete class (inside its declaration): the common part's, and with
// loads also those of the element-with-loads part.
#define VLT_STRUCT_HOST_FORWARDS                                                   \
  void acdb_assertReadEnabled() const override { this->assertReadEnabled(); }     \
  void acdb_assertWriteEnabled() override { this->assertWriteEnabled(); }         \
  bool acdb_isWriteEnabled() const override { return this->isWriteEnabled(); }

#define VLT_STRUCT_LOADS_HOST_FORWARDS                                             \
  VLT_STRUCT_HOST_FORWARDS                                                         \
  bool acdb_isReadEnabled() const override { return this->isReadEnabled(); }      \
  Acad::ErrorStatus acdb_close() override { return this->close(); }               \
  AcDbObjectId acdb_id() const override { return this->objectId(); }
