// The entry points of the Danish server file.
#include "reinfstandard_denmark.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_Denmark)
