#pragma once
// Stations and angles of the road-alignment objects: station texts
// (kilometre+metres, or hectometre+metres by the drawing's options in the
// standard cross section "0001"), station keys, angles in the drawing's angle
// units and the secondary-scale relation at a point.
#include "ge/point3d.h"
#include "mfc/cstring.h"

// An option of vltv_station_real2cstr that is not given.
inline constexpr int kVltvNotGiven = -32768;

// The station text of `station` (km): precision not given takes the working
// drawing's LUPREC; hectometre flag not given takes both flags from the
// drawing's "0001". With leading zeros the metre part has three integer
// digits (two in hectometre form).
void vltv_station_real2cstr(double station, CString& text, int precision, int hekto, int leadingZeros);
// The station in whole millimetres, rounded half up; a station outside the
// int range is reported and saturated.
int vltv_station_real2sword(double station);
// Angles between the working drawing's angle units and radians: degrees and
// grads are converted, every other unit passes unchanged.
void vltv_angleInAunitsToRad(double angle, double& result);
void vltv_angleInRadToAunits(double angle, double& result);
// The secondary-scale relation at a point of world coordinates, 1 where
// none applies.
double vltv_GetNmForPoint(AcGePoint3d point);
// The hectometre option of the working drawing's "0001", its leading-zero
// flag into `leadingZeros`; 0 (flag unchanged) without one.
int vlt_getStationInHektoFrom0001STCS(int& leadingZeros);
