// The entry points of the Italian server file.
#include "reinfstandard_italia.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_Italia)
