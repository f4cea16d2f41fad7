/*
 * Links static class records from derived to base, so that an object's virtual GetRuntimeClass
 * leads to the record its ancestry is tested from.
 */
#pragma once
// Run-time class information of framework objects.
#include "core/wintypes.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the class body in public access, so members after it need their own access label.
#define DECLARE_DYNAMIC(class_name)                \
 public:                                           \
  static const CRuntimeClass class##class_name;    \
  const CRuntimeClass* GetRuntimeClass() const override;

// Use it in one source file per class, as it defines the static record; the base must have its own
// record.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                   \
  const CRuntimeClass class_name::class##class_name = {#class_name,                      \
                                                       RUNTIME_CLASS(base_class_name)};  \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

class CObject {
 public:
  static const CRuntimeClass classCObject;
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
};
