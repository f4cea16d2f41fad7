// The entry points of the Norwegian server file.
#include "reinfstandard_norway.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_Norway)
