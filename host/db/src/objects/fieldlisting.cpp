// The protocol classes of field listings and of the audit's field
// references (db/fieldlisting.h), the host's own:
// registered when the library loads, so that no module that attaches a
// listing owns them.
#include "db/fieldlisting.h"

namespace {

const bool fieldClassesRegistered = (vlt::host::fieldListingClass(), vlt::host::fieldReferencesClass(), true);

}  // namespace
