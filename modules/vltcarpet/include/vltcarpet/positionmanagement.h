#pragma once
// The position management of a carpet: its positions and their numbers.
// Here stands what the layers rely on; the positions part of the module
// completes the class.
#include "vltcarpet/subentity.h"

class VLT_CROLMAT_PositionManagement : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_PositionManagement() = default;
  ~VLT_CROLMAT_PositionManagement() override = default;

  // 1.2 times the weight per metre of diameter 12 (the application's, else
  // the settings' cached table).
  double weightOfRollingAid() const;

  // Withdraws the carpet's positions from the reinforcement-detailing
  // module, and registers them there again. The positions part of the
  // module fills them; until then the carpet registers no positions.
  void retractBPositions() {}
  void transferExistingPositionsToB() {}
};
