// The entry points of the RakMkB4 server file.
#include "reinfstandard_rakmkb4.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_RakMkB4)
