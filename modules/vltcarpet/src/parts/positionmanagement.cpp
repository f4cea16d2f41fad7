#include "vltcarpet/positionmanagement.h"

#include "vltcarpet/arxinterface.h"
#include "vltcarpet/properties.h"

double VLT_CROLMAT_PositionManagement::weightOfRollingAid() const {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  const double weight = app != nullptr ? app->weightPerMeter(12.0) : getProperties().getCachedWeightPerMeter(12.0);
  return 1.2 * weight;
}
