#pragma once
// The Denmark reinforcement-standard class: every length is 50 bar diameters.
#include "vltrcstd_national/national.h"

class VLT_CReinfStandard_Denmark final : public vlt::rcstd::national::FixedMultipleStandard {
 public:
  explicit VLT_CReinfStandard_Denmark(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

 private:
  ~VLT_CReinfStandard_Denmark() override = default;
};
