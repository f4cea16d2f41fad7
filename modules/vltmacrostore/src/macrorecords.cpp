#include "vltmacrostore/macrorecords.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"

namespace vlt::macrostore {

namespace {

// Integer members are filed in 16 bits: unsigned ones are read back
// zero-extended, signed ones sign-extended.
void putU16(AcDbDwgFiler* f, int v) { f->writeUInt16(static_cast<Adesk::UInt16>(v)); }
void putI16(AcDbDwgFiler* f, int v) { f->writeInt16(static_cast<Adesk::Int16>(v)); }
void putD(AcDbDwgFiler* f, double v) { f->writeDouble(v); }
void putB(AcDbDwgFiler* f, bool v) { f->writeBool(v); }
void putS(AcDbDwgFiler* f, const CString& v) { f->writeString(AcString(v.str())); }

void getU16(AcDbDwgFiler* f, int& v) {
  Adesk::UInt16 value = 0;
  f->readUInt16(&value);
  v = value;
}
void getI16(AcDbDwgFiler* f, int& v) {
  Adesk::Int16 value = 0;
  f->readInt16(&value);
  v = value;
}
void getD(AcDbDwgFiler* f, double& v) {
  double value = 0.0;
  f->readDouble(&value);
  v = value;
}
void getB(AcDbDwgFiler* f, bool& v) {
  bool value = false;
  f->readBool(&value);
  v = value;
}
void getS(AcDbDwgFiler* f, CString& v) {
  AcString value;
  f->readString(value);
  v = value.kwszPtr();
}

}  // namespace

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciGeneral& r) {
  putS(f, r.strVal2);
  putI16(f, r.iVal5);
  putB(f, r.bVal1);
  putS(f, r.strVal3);
  putS(f, r.strVal4);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciGeneral& r) {
  getS(f, r.strVal2);
  getI16(f, r.iVal5);
  getB(f, r.bVal1);
  getS(f, r.strVal3);
  getS(f, r.strVal4);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciReinf& r) {
  putD(f, r.dVal3);
  putD(f, r.dVal7);
  putD(f, r.dVal1);
  putD(f, r.dVal5);
  putD(f, r.dVal2);
  putD(f, r.dVal6);
  putB(f, r.bVal9);
  putB(f, r.bVal8);
  putS(f, r.strVal10);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciReinf& r) {
  getD(f, r.dVal3);
  getD(f, r.dVal7);
  getD(f, r.dVal1);
  getD(f, r.dVal5);
  getD(f, r.dVal2);
  getD(f, r.dVal6);
  getB(f, r.bVal9);
  getB(f, r.bVal8);
  getS(f, r.strVal10);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciGEO& r) {
  putD(f, r.dVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciGEO& r) {
  getD(f, r.dVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciHook& r) {
  putD(f, r.dVal2);
  putU16(f, r.iVal1);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciHook& r) {
  getD(f, r.dVal2);
  getU16(f, r.iVal1);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciWDI& r) {
  putD(f, r.dVal1);
  putD(f, r.dVal2);
  putI16(f, r.iVal3);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciWDI& r) {
  getD(f, r.dVal1);
  getD(f, r.dVal2);
  getI16(f, r.iVal3);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciWAB& r) {
  putU16(f, r.iVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putU16(f, r.iVal5);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciWAB& r) {
  getU16(f, r.iVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getU16(f, r.iVal5);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciWHOE& r) {
  putU16(f, r.iVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putB(f, r.bVal5);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciWHOE& r) {
  getU16(f, r.iVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getB(f, r.bVal5);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciWAUS& r) {
  putU16(f, r.iVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putD(f, r.dVal5);
  putD(f, r.dVal6);
  putB(f, r.bVal7);
  putB(f, r.bVal8);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciWAUS& r) {
  getU16(f, r.iVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getD(f, r.dVal5);
  getD(f, r.dVal6);
  getB(f, r.bVal7);
  getB(f, r.bVal8);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciStairGeo& r) {
  putU16(f, r.iVal1);
  putD(f, r.dVal5);
  putD(f, r.dVal9);
  putD(f, r.dVal3);
  putD(f, r.dVal2);
  putD(f, r.dVal8);
  putD(f, r.dVal4);
  putD(f, r.dVal6);
  putD(f, r.dVal7);
  putD(f, r.dVal10);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciStairGeo& r) {
  getU16(f, r.iVal1);
  getD(f, r.dVal5);
  getD(f, r.dVal9);
  getD(f, r.dVal3);
  getD(f, r.dVal2);
  getD(f, r.dVal8);
  getD(f, r.dVal4);
  getD(f, r.dVal6);
  getD(f, r.dVal7);
  getD(f, r.dVal10);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciStairConnec& r) {
  putU16(f, r.iVal4);
  putU16(f, r.iVal5);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal6);
  putD(f, r.dVal7);
  putB(f, r.bVal1);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciStairConnec& r) {
  getU16(f, r.iVal4);
  getU16(f, r.iVal5);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal6);
  getD(f, r.dVal7);
  getB(f, r.bVal1);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciShaftGeo& r) {
  putD(f, r.dVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putD(f, r.dVal5);
  putD(f, r.dVal6);
  putB(f, r.bVal7);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciShaftGeo& r) {
  getD(f, r.dVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getD(f, r.dVal5);
  getD(f, r.dVal6);
  getB(f, r.bVal7);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciShaftGeoPump& r) {
  putD(f, r.dVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putD(f, r.dVal5);
  putD(f, r.dVal6);
  putD(f, r.dVal7);
  putB(f, r.bVal8);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciShaftGeoPump& r) {
  getD(f, r.dVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getD(f, r.dVal5);
  getD(f, r.dVal6);
  getD(f, r.dVal7);
  getB(f, r.bVal8);
  return f->filerStatus();
}

Acad::ErrorStatus writeRecord(AcDbDwgFiler* f, const ciColumnGeo& r) {
  putD(f, r.dVal1);
  putD(f, r.dVal2);
  putD(f, r.dVal3);
  putD(f, r.dVal4);
  putD(f, r.dVal5);
  putI16(f, r.iVal6);
  putI16(f, r.iVal7);
  return f->filerStatus();
}

Acad::ErrorStatus readRecord(AcDbDwgFiler* f, ciColumnGeo& r) {
  getD(f, r.dVal1);
  getD(f, r.dVal2);
  getD(f, r.dVal3);
  getD(f, r.dVal4);
  getD(f, r.dVal5);
  getI16(f, r.iVal6);
  getI16(f, r.iVal7);
  return f->filerStatus();
}

}  // namespace vlt::macrostore
