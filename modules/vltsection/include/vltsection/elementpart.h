#pragma once
// The element part of the section classes built on the element framework:
// the host-object access the framework asks of its element, forwarded to
// the class's own entity, and the post-clone notice of the module-wide
// extension.
#include "vltdocument/elementbase.h"

#define VLT_CK_ELEMENT_ACCESS                                 \
  void acdb_assertWriteEnabled() override;                   \
  void acdb_assertReadEnabled() const override;              \
  AcRxClass* acdb_isA() const override;                      \
  Adesk::Boolean acdb_isNewObject() const override;          \
  AcDbObjectId acdb_id() const override

#define VLT_CK_DEFINE_ELEMENT_ACCESS(CLASS)                                                 \
  void CLASS::acdb_assertWriteEnabled() { assertWriteEnabled(); }                           \
  void CLASS::acdb_assertReadEnabled() const { assertReadEnabled(); }                       \
  AcRxClass* CLASS::acdb_isA() const { return isA(); }                                      \
  Adesk::Boolean CLASS::acdb_isNewObject() const { return isNewObject(); }                  \
  AcDbObjectId CLASS::acdb_id() const { return objectId(); }

// The post-clone hook: write check on the entity, then the extension's
// notice for this class (`NOTICE`, a member of VLT_CKDbxArxProtExt) when one
// is registered.
#define VLT_CK_DEFINE_POST_CLONE(CLASS, NOTICE)                                           \
  void CLASS::onPostClone() {                                                             \
    assertWriteEnabled();                                                                 \
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->NOTICE(this); \
  }
