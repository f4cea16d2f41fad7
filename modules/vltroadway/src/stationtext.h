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
// How often the options of "0001" were looked up (for tests).
unsigned stationOptionLookups();

// For as long as it lives (one drawing of an object, which changes nothing
// in the drawing), the station texts of `db` take the precision and the
// options the drawing has when it begins, instead of looking them up for
// every text. Scopes nest; one of another drawing leaves texts as they are.
class StationOptionsScope {
 public:
  explicit StationOptionsScope(AcDbDatabase* db);
  ~StationOptionsScope();
  StationOptionsScope(const StationOptionsScope&) = delete;
  StationOptionsScope& operator=(const StationOptionsScope&) = delete;

 private:
  friend CString stationText(double station, AcDbDatabase* db);
  AcDbDatabase* m_db;
  int m_precision;
  int m_hekto;
  int m_leadingZeros;
  const StationOptionsScope* m_outer;
};

}  // namespace vlt::roadway
