#pragma once
// Station texts of an object: the precision and the station options come
// from the object's own drawing.
#include "mfc/cstring.h"

class AcDbDatabase;

namespace vlt::roadway {

// vltv_station_real2cstr with the drawing whose LUPREC and "0001" are asked.
void formatStation(double station, CString& text, int precision, int hekto, int leadingZeros, AcDbDatabase* db);
// The station text with no option given.
CString stationText(double station, AcDbDatabase* db);
// The options of the drawing's standard cross section "0001".
int hektoFrom0001(AcDbDatabase* db, int& leadingZeros);

}  // namespace vlt::roadway
