#pragma once
// The host's editor-side functions: command line, system variables, result
// buffers and colour settings.
#include "acad/colors.h"
#include "acad/commandline.h"
#include "acad/rescodes.h"
#include "acad/resbuf.h"
#include "acad/sysvars.h"
#include "acad/utilities.h"
