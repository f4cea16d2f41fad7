#pragma once
// Everything of the host's Windows stand-ins in one include.
#include "core/wintypes.h"
#include "win/fileapi.h"
#include "win/libloaderapi.h"
#include "win/processenv.h"
#include "win/shlobj.h"
#include "win/crt.h"
#include "win/winbase.h"
#include "win/winerror.h"
#include "win/wingdi.h"
#include "win/winnls.h"
#include "win/winreg.h"
#include "win/winuser.h"
