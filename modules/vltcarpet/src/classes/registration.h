#pragma once
// How the module's classes are registered with the host: drawing version
// 31, maintenance version 7, the module's application name.
#include "rx/rxclass.h"
#include "vltcarpet/vltcarpet.h"

#define VLT_CARPET_DEFINE_MEMBERS(CLASS, PARENT, PROXY_FLAGS, DXF_NAME)                              \
  ACRX_DEFINE_MEMBERS_EX(CLASS, VLT_RX_WIDE_NAME(CLASS), VLT_RX_WIDE_NAME(PARENT), 31, 7, PROXY_FLAGS, \
                         vlt::host::pseudoConstructorOf<CLASS>, DXF_NAME, vlt::carpet::kAppName)
