#pragma once
// The carpet entity: a rolled reinforcement carpet with its area,
// definition, layers, realised bars and positions. Its record and parts are
// built by the carpet-entity part of the module; here stand the services
// the settings, layers and callback interface rely on: the module's one
// persistence version and the steel-area helpers with the carpet
// application's answers and their fallbacks.
#include "db/dbentity.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "vltcarpet/minimalclass.h"

#include <utility>
#include <vector>

class VLT_CROLMAT_Carpet : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_Carpet);
  VLT_CROLMAT_Carpet();
  ~VLT_CROLMAT_Carpet() override;

  // The persistence version every record of the carpet module writes.
  static int versionNumber() { return 50; }

  // Steel area (cm² per metre) of bars of `diameter` (mm) at `distance`
  // (m): the carpet application's answer, else d² π / 400 / distance (0,
  // reported, for a distance that is not positive).
  static double getAs(double diameter, double distance);
  // The bar distance of `diameter` for the required area `erfAs`: the
  // application's answer, else (d² π / 400) / erfAs (0, reported, for an
  // area that is not positive).
  static double distanceForErfAs(double erfAs, double diameter, bool flag);
  // The application's (diameter, distance) candidates for `erfAs` whose
  // diameter is exactly one of `diameters`, in the application's order;
  // empty without an application.
  static std::vector<std::pair<double, double>> distanceForErfAs(const std::vector<double>& diameters,
                                                                 double erfAs, bool automaticLaying);
  // Lets the application append a grip point; 0 without one.
  static int appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point);

  VLT_CARPET_DECLARE_FILERS();
};
