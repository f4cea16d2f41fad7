#pragma once
// The value types of element properties and log values in a drawing's DWG
// data: each filed as a type id (UInt32) and its value in the filer's own
// item. The ids are part of the drawing format and never change:
//
//   0 unsigned char (UInt8)    10 signed char (Int8)   20 bool (Bool)
//   1 unsigned short (UInt16)  11 short (Int16)        21 double (Double)
//   2 unsigned int (UInt32)    12 int (Int32)         100 std::wstring (string)
//   3 unsigned 64-bit (8 bytes little-endian)         200 AcGePoint3d (Point3d)
//  13 signed 64-bit (8 bytes little-endian)           201 AcGeVector3d (Vector3d)
//                                                     202 AcDbObjectId (soft pointer)
//
// A property map is filed as its count (UInt32), then per entry in
// ascending key order the key (UInt32) and the typed value.
//
// Statuses: eOk, the filer's own status, 301 for a type without id, an
// unknown id or a property of another type than registered, 34 for a value
// (`any`) of a type that has no writer.
#include "core/acad_status.h"
#include "vltdocument/properties.h"
#include "vltdocument/typeinfo.h"

#include <boost/any.hpp>
#include <boost/function.hpp>

#include <map>
#include <memory>

class AcDbDwgFiler;

namespace vlt::elem {

class ValueTypes {
 public:
  struct PropertyFunctions {
    boost::function<std::shared_ptr<property_base>()> create;
    boost::function<Acad::ErrorStatus(AcDbDwgFiler&, const property_base&)> write;
    boost::function<Acad::ErrorStatus(AcDbDwgFiler&, property_base&)> read;
  };
  using AnyWriter = boost::function<Acad::ErrorStatus(AcDbDwgFiler&, const boost::any&)>;
  using AnyReader = boost::function<Acad::ErrorStatus(AcDbDwgFiler&, boost::any&)>;

  // The process's table, made on first use.
  static ValueTypes& instance();

  // Registers a type under an id (a type or id there already is replaced).
  void add(TypeInfo type, unsigned int id, PropertyFunctions property, AnyWriter write, AnyReader read);
  // Forgets every type (the module's static registrations end).
  void clear();
  bool empty() const { return m_ti2id.empty(); }
  // The id of a type; false when it has none.
  bool idOf(TypeInfo type, unsigned int& id) const;

  Acad::ErrorStatus dwgOutProperty(AcDbDwgFiler& filer, const property_base& prop) const;
  // `out` is emptied first and holds the property read.
  Acad::ErrorStatus dwgInProperty(AcDbDwgFiler& filer, std::shared_ptr<property_base>& out) const;
  Acad::ErrorStatus dwgOutValue(AcDbDwgFiler& filer, const boost::any& value) const;
  Acad::ErrorStatus dwgInValue(AcDbDwgFiler& filer, boost::any& value) const;

 private:
  std::map<TypeInfo, unsigned int> m_ti2id;
  std::map<unsigned int, PropertyFunctions> m_id2createProp;
  std::map<TypeInfo, AnyWriter> m_out;
  std::map<unsigned int, AnyReader> m_id2in;
};

// Fills the table with the fourteen built-in types, in the order of the
// list above.
void registerBuiltinValueTypes();

// The property map record. Reading clears the map first; a count larger
// than the data left answers 301 before any entry is read.
Acad::ErrorStatus dwgOutProperties(AcDbDwgFiler& filer, const AcadObjectProperties& props);
Acad::ErrorStatus dwgInProperties(AcDbDwgFiler& filer, AcadObjectProperties& props);

}  // namespace vlt::elem
