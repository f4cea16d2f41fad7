// Unit conversion and the coordinate systems of a drawing.
#include "db/dbunits.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"

#include <cmath>
#include <cstring>

namespace {

// Metres per unit; 0 for undefined or unknown units.
double metres(AcDb::UnitsValue u) {
  switch (u) {
    case AcDb::kUnitsInches: return 0.0254;
    case AcDb::kUnitsFeet: return 0.3048;
    case AcDb::kUnitsMiles: return 1609.344;
    case AcDb::kUnitsMillimeters: return 0.001;
    case AcDb::kUnitsCentimeters: return 0.01;
    case AcDb::kUnitsMeters: return 1.0;
    case AcDb::kUnitsKilometers: return 1000.0;
    case AcDb::kUnitsMicroinches: return 0.0254e-6;
    case AcDb::kUnitsMils: return 0.0254e-3;
    case AcDb::kUnitsYards: return 0.9144;
    case AcDb::kUnitsAngstroms: return 1e-10;
    case AcDb::kUnitsNanometers: return 1e-9;
    case AcDb::kUnitsMicrons: return 1e-6;
    case AcDb::kUnitsDecimeters: return 0.1;
    case AcDb::kUnitsDekameters: return 10.0;
    case AcDb::kUnitsHectometers: return 100.0;
    case AcDb::kUnitsGigameters: return 1e9;
    case AcDb::kUnitsAstronomical: return 149597870700.0;
    case AcDb::kUnitsLightYears: return 9460730472580800.0;
    case AcDb::kUnitsParsecs: return 3.0856775814913673e16;
    // The survey units all rest on a foot of 1200/3937 m: the inch is a twelfth (100/3937), the
    // yard three times (3600/3937) and the mile 5280 times (6336000/3937).
    case AcDb::kUnitsUSSurveyFeet: return 1200.0 / 3937.0;
    case AcDb::kUnitsUSSurveyInch: return 100.0 / 3937.0;
    case AcDb::kUnitsUSSurveyYard: return 3600.0 / 3937.0;
    case AcDb::kUnitsUSSurveyMile: return 6336000.0 / 3937.0;
    default: return 0.0;
  }
}

// The axes and origin of a drawing's current coordinate system.
struct UcsFrame {
  AcGeVector3d x;
  AcGeVector3d y;
  AcGePoint3d o;
};

UcsFrame frameOf(AcDbDatabase* db) {
  // With tilemode on, the model-space variables apply, otherwise those of paper space.
  if (db->tilemode()) return {db->ucsxdir(), db->ucsydir(), db->ucsorg()};
  return {db->pucsxdir(), db->pucsydir(), db->pucsorg()};
}

AcGeMatrix3d matrixOf(const UcsFrame& f) {
  AcGeMatrix3d m;
  // The z axis is not stored but derived as x cross y, which makes the system right-handed.
  m.setCoordSystem(f.o, f.x, f.y, f.x.crossProduct(f.y));
  return m;
}

AcGeMatrix3d ucsOf(AcDbDatabase* db) {
  if (db == nullptr) return AcGeMatrix3d();
  return matrixOf(frameOf(db));
}

// Comparing bits errs on the strict side: 0.0 and -0.0 count as different, which costs one more
// inversion but never returns a stale matrix.
bool sameBits(const UcsFrame& a, const UcsFrame& b) { return std::memcmp(&a, &b, sizeof(UcsFrame)) == 0; }

// The inverse of ucsOf: points and vectors are taken to the coordinate
// system one after another, so the inverse of the last frame is kept; any
// other frame, to the last bit, is inverted anew.
AcGeMatrix3d ucsInverseOf(AcDbDatabase* db) {
  if (db == nullptr) return AcGeMatrix3d().inverse();
  struct Last {
    UcsFrame frame;
    AcGeMatrix3d inverse;
    bool made = false;
  };
  // One per thread, so no lock is needed. The key is the frame and not the database: a changed
  // coordinate system is noticed by itself, and drawings with equal frames share the inverse.
  thread_local Last last;
  const UcsFrame frame = frameOf(db);
  if (!last.made || !sameBits(frame, last.frame)) {
    last.inverse = matrixOf(frame).inverse();
    last.frame = frame;
    last.made = true;
  }
  return last.inverse;
}

AcGePoint3d point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }
void store(const AcGePoint3d& p, ads_point q) {
  q[0] = p.x;
  q[1] = p.y;
  q[2] = p.z;
}

// A vector is turned but not shifted. With an unrotated system whose origin is (10,0,0), the point
// (1,2,0) becomes (11,2,0), while the vector (1,2,0) stays as it is.
AcGePoint3d apply(const AcGeMatrix3d& m, const AcGePoint3d& p, bool vec) {
  if (!vec) {
    AcGePoint3d r = p;
    return r.transformBy(m);
  }
  AcGeVector3d v(p.x, p.y, p.z);
  v.transformBy(m);
  return AcGePoint3d(v.x, v.y, v.z);
}

}  // namespace

Acad::ErrorStatus acdbGetUnitsConversion(AcDb::UnitsValue from, AcDb::UnitsValue to, double& conversionFactor) {
  const double a = metres(from), b = metres(to);
  if (a == 0.0 || b == 0.0) return Acad::eInvalidInput;
  // The factor multiplies a value in `from`: inches to millimetres gives 0.0254 / 0.001 = 25.4.
  // When either unit has no length in metres, the caller's variable is left untouched, even if
  // both units are the same.
  conversionFactor = a / b;
  return Acad::eOk;
}

bool acdbUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return false;
  matrix = ucsOf(db);
  return true;
}

// Derives the x and y axes from the normal alone, by the arbitrary axis algorithm, so the same
// normal gives the same system. A normal of almost no length gives the identity.
AcGeMatrix3d acdbEcsMatrix(const AcGeVector3d& normal) {
  AcGeVector3d n = normal;
  const double len = n.length();
  if (len < 1e-12) return AcGeMatrix3d();
  n = n / len;
  AcGeVector3d ax;
  // Near the world Z axis a cross product with Z would almost vanish, so Y is used there. Normal
  // (0,0,1) gives x = (1,0,0) and y = (0,1,0); normal (1,0,0) takes the other branch and gives x =
  // (0,1,0) and y = (0,0,1).
  if (std::abs(n.x) < 1.0 / 64 && std::abs(n.y) < 1.0 / 64) {
    ax = AcGeVector3d(0, 1, 0).crossProduct(n);
  } else {
    ax = AcGeVector3d(0, 0, 1).crossProduct(n);
  }
  // The world axis is seldom at right angles to the normal, so the product is shorter than 1 and
  // has to be scaled.
  ax = ax / ax.length();
  AcGeVector3d ay = n.crossProduct(ax);
  ay = ay / ay.length();
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d(0, 0, 0), ax, ay, n);
  return m;
}

namespace {
AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

bool acdbUcs2Wcs(const ads_point p, ads_point q, bool vec) {
  if (working() == nullptr) return false;
  // The input is copied before the result is stored, so p and q may be the same array.
  store(apply(ucsOf(working()), point(p), vec), q);
  return true;
}
bool acdbWcs2Ucs(const ads_point p, ads_point q, bool vec) {
  if (working() == nullptr) return false;
  store(apply(ucsInverseOf(working()), point(p), vec), q);
  return true;
}
bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  store(apply(acdbEcsMatrix(AcGeVector3d(normal[0], normal[1], normal[2])), point(p), vec), q);
  return true;
}
bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  // Inverted on every call; only the inverse of the current coordinate system is cached.
  store(apply(acdbEcsMatrix(AcGeVector3d(normal[0], normal[1], normal[2])).inverse(), point(p), vec), q);
  return true;
}
bool acdbUcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  ads_point w;
  // Goes by way of world coordinates; without a working database it fails here and q is not
  // written.
  if (!acdbUcs2Wcs(p, w, vec)) return false;
  return acdbWcs2Ecs(w, q, normal, vec);
}
bool acdbEcs2Ucs(const ads_point p, ads_point q, const ads_point normal, bool vec) {
  ads_point w;
  // This step has no failure to test for; only the second one needs a working database.
  acdbEcs2Wcs(p, w, normal, vec);
  return acdbWcs2Ucs(w, q, vec);
}
AcGePoint3d acdbUcs2Wcs(const AcGePoint3d& p, AcDbDatabase* db) {
  AcGePoint3d r = p;
  // With neither a given nor a working database the matrix is the identity and the point comes
  // back unchanged, where the array version returns false.
  return r.transformBy(ucsOf(db != nullptr ? db : working()));
}
AcGePoint3d acdbWcs2Ucs(const AcGePoint3d& p, AcDbDatabase* db) {
  AcGePoint3d r = p;
  return r.transformBy(ucsInverseOf(db != nullptr ? db : working()));
}
AcGeVector3d acdbUcs2Wcs(const AcGeVector3d& v, AcDbDatabase* db) {
  AcGeVector3d r = v;
  return r.transformBy(ucsOf(db != nullptr ? db : working()));
}
AcGeVector3d acdbWcs2Ucs(const AcGeVector3d& v, AcDbDatabase* db) {
  AcGeVector3d r = v;
  return r.transformBy(ucsInverseOf(db != nullptr ? db : working()));
}

AcDbObjectId acdbGetCurVportId(AcDbDatabase* db) {
  // A null database is not replaced by the working one here, and outside tilemode the answer is
  // null.
  if (db == nullptr || !db->tilemode()) return AcDbObjectId::kNull;
  AcDbViewportTable* table = nullptr;
  AcDbObjectId id;
  if (db->getViewportTable(table) == Acad::eOk) {
    table->getAt(L"*Active", id);
    table->close();
  }
  return id;
}
