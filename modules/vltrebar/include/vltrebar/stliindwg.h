#pragma once
// The steel list kept in the drawing: for each nominal bar diameter the
// drawing's bars use, the real (outer) diameter outlines are drawn with and
// the bar-number text labels show. A built-in table supplies both for
// diameters never stored. The list travels inside the reinforcement
// parameters' records.
#include "core/acad_status.h"
#include "mfc/cstring.h"

#include <map>
#include <set>

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CSTLIinDWG {
 public:
  struct Entry {
    double m_RealDiameter = -1.7976931348623157e308;
    CString m_BarNumber;
  };

  VLT_CSTLIinDWG() = default;

  // Sets the entry of a nominal diameter. A real diameter below
  // 2.220446049250313e-10 and an empty text count as not given: the stored
  // value is kept, or for a new diameter the built-in table's (else the
  // nominal diameter and its block text) is taken. The chosen text is
  // written back into an empty `text`.
  void addDiameter(double nominal, double real, CString& text);
  // The real diameter; a diameter the list lacks is added first.
  double getRealDiameter(double nominal);
  // The bar-number text (valid while the entry lives); a diameter the list
  // lacks is added first, as getRealDiameter adds it.
  const CString& getBarNumber(double nominal);
  // Inserts every nominal diameter into `diameters` (not cleared first).
  void getAllDiameters(std::set<double>& diameters) const;

  const std::map<double, Entry>& entries() const { return m_entries; }
  bool operator==(const VLT_CSTLIinDWG& other) const;

  // A 16-bit count, then nominal, real and text per entry in ascending
  // order. The readers add to the list (or replace entries); an entry
  // whose values could not all be read is not stored.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  // The part described on the kit: the entries merged by nominal diameter.
  static void describe(vlt::kit::Fields<VLT_CSTLIinDWG>& fields);

 private:
  // An entry as its record holds it.
  struct Stored;

  std::map<double, Entry> m_entries;
};
