#pragma once
// The whole runtime-class interface of the host.
#include "rx/appinfo.h"
#include "rx/dbxapp.h"
#include "rx/rxabort.h"
#include "rx/rxclass.h"
#include "rx/rxdictionary.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "rx/rxobject.h"
#include "rx/rxregistry.h"
#include "rx/rxservice.h"
