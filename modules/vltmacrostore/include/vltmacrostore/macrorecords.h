#pragma once
// The filed form of each macro input record. A writer files the record's
// fields in its fixed file order (several records are filed in an order
// other than their declaration order; that order is the format) and returns
// the filer's status after its last call; a failing call does not stop the
// record's other fields. Readers read every format version alike.
#include "vltmacrostore/macroinput.h"

#include "core/acad_status.h"

class AcDbDwgFiler;

namespace vlt::macrostore {

using namespace VLT_Cadinp;

Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciGeneral& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciReinf& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciGEO& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciHook& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciWDI& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciWAB& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciWHOE& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciWAUS& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciStairGeo& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciStairConnec& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciShaftGeo& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciShaftGeoPump& rec);
Acad::ErrorStatus writeRecord(AcDbDwgFiler* filer, const ciColumnGeo& rec);

Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciGeneral& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciReinf& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciGEO& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciHook& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciWDI& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciWAB& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciWHOE& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciWAUS& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciStairGeo& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciStairConnec& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciShaftGeo& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciShaftGeoPump& rec);
Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, ciColumnGeo& rec);

}  // namespace vlt::macrostore
