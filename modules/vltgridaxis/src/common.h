#pragma once
// What the sources of the module share: the tolerant comparison of the
// grid-axis code, the application name records report under and the
// drawing lookups of a new axis.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "vltmodulekit/positionaldxf.h"

class AcDbDatabase;

namespace vlt::gridaxis {

// The tolerance of the comparisons (10^6 machine epsilons).
inline constexpr double kEps = 2.220446049250313e-10;

// a and b are equal when they differ by at most kEps, or when both are not
// zero and differ by at most |a| x kEps x 0.01.
bool nearEqual(double a, double b);
// Coordinate by coordinate, p's taking the place of a.
bool nearEqual(const AcGePoint3d& p, const AcGePoint3d& q);

// The name the records report older and newer versions under.
inline constexpr const wchar_t* kVersionApp = L"VeltAXIS.ARX";
// The DXF records of grid axes and rasters are read by position: a number
// of either kind is taken as the number asked for, a group of another kind
// ends the record with eInvalidInput, failed reads are reported.
inline constexpr vlt::kit::PositionalRules kDxfRules{true, Acad::eInvalidInput, true};

// The linetype record "CONTINUOUS" of db; null when db or the record is
// missing (a failing lookup is reported).
AcDbObjectId continuousLinetypeOf(AcDbDatabase* db);

// The display switches of db (the working drawing when null).
bool axisVpClip(AcDbDatabase* db);
bool axisVpAdjust(AcDbDatabase* db);

}  // namespace vlt::gridaxis
