#pragma once
// The definitions of VLT_STRUCT_BRIDGE_MEMBERS: a new element at version
// 128 with its clone flags cleared, a listing of nothing yet, and the
// placeholder filers (the entity's part alone, readers answering 301).
#include "vltmodulekit/placeholder.h"

#define VLT_STRUCT_DEFINE_BRIDGE(CLASS, BASE) \
  CLASS::CLASS() {                            \
    m_version = kVersion;                     \
    initializeCloneOptions(this);             \
  }                                           \
  CLASS::~CLASS() = default;                  \
  void CLASS::Info() const {                  \
    assertReadEnabled();                      \
    InfoList(1);                              \
  }                                           \
  void CLASS::InfoList(int) const {}          \
  VLT_KIT_PLACEHOLDER_FILERS(CLASS, BASE)
