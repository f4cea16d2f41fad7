#pragma once
// The whole graphics interface.
#include "gi/giclipboundary.h"
#include "gi/gicontext.h"
#include "gi/gidrawable.h"
#include "gi/gidraw.h"
#include "gi/gienums.h"
#include "gi/gigeometry.h"
#include "gi/gipolyline.h"
#include "gi/gitextstyle.h"
#include "gi/gitraits.h"
#include "gi/proxygraphicshook.h"
#include "gi/giviewport.h"
#include "gi/textmetric.h"
