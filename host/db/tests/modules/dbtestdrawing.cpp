// Writes a drawing holding an object of the database test module's class,
// for the command-line tests: dbtestdrawing OUT.vdwg
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "rx/rxdynlinker.h"

#include <iostream>

// Loads the test module, creates a record of its class, enters it in the named objects dictionary
// and saves the drawing to the path given; the exit code is 2 for wrong usage and 1 for a failed
// step.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dbtestdrawing OUT.vdwg\n";
    return 2;
  }
  if (!acrxLoadModule(L"vlt_dbtestmodule", false)) {
    std::cerr << "dbtestdrawing: " << vlt::host::wideToUtf8(vlt::host::lastModuleError()) << "\n";
    return 1;
  }
  AcDbDatabase db;
  // The class is found by name at run time, so this program needs no declaration of it.
  const AcRxClass* cls = vlt::host::findClass(L"VltDbTestRecord");
  AcDbObject* record = cls != nullptr ? AcDbObject::cast(cls->create()) : nullptr;
  AcDbDictionary* nod = nullptr;
  if (record == nullptr || db.getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return 1;
  AcDbObjectId id;
  nod->setAt(L"MODULE_RECORD", record, id);
  nod->close();
  record->close();
  return db.saveAs(vlt::host::utf8ToWide(argv[1]).c_str()) == Acad::eOk ? 0 : 1;
}
