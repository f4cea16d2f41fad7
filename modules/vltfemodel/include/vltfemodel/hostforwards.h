#pragma once
// The operations the FE bases declare for access to the host object, each
// forwarded to the entity of the concrete class (inside its declaration).
#define VLT_FE_HOST_FORWARDS                                                                      \
  void acdb_assertReadEnabled() const override { this->assertReadEnabled(); }                    \
  void acdb_assertWriteEnabled() override { this->assertWriteEnabled(); }                        \
  bool acdb_isReadEnabled() const override { return this->isReadEnabled(); }                     \
  bool acdb_isWriteEnabled() const override { return this->isWriteEnabled(); }                   \
  Acad::ErrorStatus acdb_close() override { return this->close(); }                              \
  AcDbObjectId acdb_id() const override { return this->objectId(); }                             \
  AcDbDatabase* acdb_database() const override { return this->database(); }                      \
  AcRxClass* acrx_isA() const override { return this->isA(); }                                   \
  Acad::ErrorStatus acdb_erase(bool erasing = true) override { return this->erase(erasing); }    \
  bool acdb_isNewObject() const override { return this->isNewObject(); }
