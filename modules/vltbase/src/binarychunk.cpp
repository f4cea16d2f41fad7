// The module's own instances of the opening templates.
#include "vltbase/binarychunk.h"

#include "db/dbdict.h"

template Acad::ErrorStatus vlt_guardedOpenObject<AcDbDictionary>(AcDbDictionary*&, AcDbObjectId,
                                                                 AcDb::OpenMode, bool);
template class VLT_CObjectOpener<AcDbDictionary>;
