#pragma once
// Everything of the component object model stand-in in one include.
#include "com/activeobject.h"
#include "com/bstr.h"
#include "com/comerror.h"
#include "com/comptr.h"
#include "com/errorinfo.h"
#include "com/guid.h"
#include "com/hresult.h"
#include "com/objbase.h"
#include "com/safearray.h"
#include "com/types.h"
#include "com/unknown.h"
#include "com/variant.h"
