// The entry points of the BBK94 server file.
#include "reinfstandard_bbk94.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_BBK94)
