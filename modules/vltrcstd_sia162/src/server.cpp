// The entry points of the SIA 162 server file.
#include "reinfstandard_sia162.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_SIA162)
