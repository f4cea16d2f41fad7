// The protocol class of field listings (db/fieldlisting.h), the host's own:
// registered when the library loads, so that no module that attaches a
// listing owns it.
#include "db/fieldlisting.h"

namespace {

const bool registered = (vlt::host::fieldListingClass(), true);

}  // namespace
