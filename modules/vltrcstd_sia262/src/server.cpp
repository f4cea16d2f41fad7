// The entry points of the SIA 262 server file.
#include "reinfstandard_sia262.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_SIA262)
