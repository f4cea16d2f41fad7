#pragma once
// Proxies that keep a record in the other format's form: a proxy read from
// DXF in its proxy form keeps a drawing file's record; when the record's
// class is registered, the reader makes the object of that class from it, as
// the binary reader does from the same record.
#include "db/dbmain.h"

namespace vlt::host {

// The object of the kept record's class, read from the record and put in the
// place of `open` (a proxy open for write, which is deleted); `open` itself
// when it keeps no such record, its class is not registered or the class
// refuses the record.
AcDbObject* objectOfKeptRecord(AcDbObject* open, AcDbDatabase& db);

// The other way round: a proxy made from a DXF record keeps its items, and a
// drawing file saved from it keeps them in the proxy. Once the record's class
// is registered, the object of that class is read from the proxy's DXF form
// (its base part, the kept items, its extended data) and put in the place of
// `open` as above; `open` itself when it keeps no items, its class is not
// registered or the class refuses them.
AcDbObject* objectOfKeptDxfItems(AcDbObject* open, AcDbDatabase& db);

}  // namespace vlt::host
