#pragma once
// Everything of the framework stand-in.
#include "mfc/cstring.h"
#include "mfc/cstringarray.h"
#include "mfc/dialog.h"
#include "mfc/dialogtemplate.h"
#include "mfc/exceptions.h"
#include "mfc/gdi.h"
#include "mfc/messagebox.h"
#include "mfc/object.h"
#include "mfc/resources.h"
#include "mfc/time.h"
#include "mfc/wnd.h"
