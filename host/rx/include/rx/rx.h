#pragma once
// The whole runtime-class interface of the host.
#include "rx/rxabort.h"
#include "rx/rxclass.h"
#include "rx/rxdictionary.h"
#include "rx/rxobject.h"
#include "rx/rxregistry.h"
