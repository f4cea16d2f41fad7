// The run-time classes of the annotation protocol extensions.
#include "db/dbannotativeobjectpe.h"

#include "objects/classregistration.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAnnotativeObjectPE, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectContextInterface, AcRxObject)

namespace {
const vlt::db::ClassRegistration registeredAnnotativeObjectPE{AcDbAnnotativeObjectPE::rxInit,
                                                              AcDbObjectContextInterface::rxInit};
}  // namespace
