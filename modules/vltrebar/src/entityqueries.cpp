// Queries on reinforcement entities as they are drawn.
#include "vltrebar/entityqueries.h"

#include "ge/point3d.h"
#include "vltbase/sscale.h"
#include "vltrebar/interim.h"

AcDbEntity* vltsubentPtr(const AcDbEntity*, const AcDbFullSubentPath&) {
  vlt::rebar::interim::reportMissing("sub-entities of drawn reinforcement");
  return nullptr;
}

double vlt_getNM(const AcGePoint3d& point, int, const AcDbEntity* entity) {
  const double at[3] = {point.x, point.y, point.z};
  return PvmuChkEnt(at, entity);
}
