#pragma once
// Units and coordinate systems of a drawing: unit conversion factors, the
// user coordinate system (UCS) of the working database and the entity
// coordinate system (ECS) of a normal.
#include "core/acad_status.h"
#include "db/dbenums.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDatabase;

using ads_real = double;
using ads_point = ads_real[3];

// A length in `from` units times the factor is the length in `to` units;
// eInvalidInput when either unit is undefined or unknown.
Acad::ErrorStatus acdbGetUnitsConversion(AcDb::UnitsValue from, AcDb::UnitsValue to, double& conversionFactor);

// The matrix from the UCS of the database (the working database when null)
// to world coordinates; false without a database.
bool acdbUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* db = nullptr);

// The ECS of a normal (the arbitrary-axis rule): its matrix to world coordinates.
AcGeMatrix3d acdbEcsMatrix(const AcGeVector3d& normal);

// Conversions between the working database's UCS, the world and the ECS of
// a normal. With `vec` (a displacement) the origin is not applied.
bool acdbUcs2Wcs(const ads_point p, ads_point q, bool vec);
bool acdbWcs2Ucs(const ads_point p, ads_point q, bool vec);
bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point normal, bool vec);
bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec);
bool acdbUcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec);
bool acdbEcs2Ucs(const ads_point p, ads_point q, const ads_point normal, bool vec);
AcGePoint3d acdbUcs2Wcs(const AcGePoint3d& p, AcDbDatabase* db = nullptr);
AcGePoint3d acdbWcs2Ucs(const AcGePoint3d& p, AcDbDatabase* db = nullptr);
AcGeVector3d acdbUcs2Wcs(const AcGeVector3d& v, AcDbDatabase* db = nullptr);
AcGeVector3d acdbWcs2Ucs(const AcGeVector3d& v, AcDbDatabase* db = nullptr);

// The current viewport of the database: the "*Active" viewport record
// (model space) or, in paper space, null.
AcDbObjectId acdbGetCurVportId(AcDbDatabase* db);
