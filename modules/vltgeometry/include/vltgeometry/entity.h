#pragma once
// The entity template of the structural entities, kept in the base module
// (vltbase/entity.h) so that modules that do not link this one share it.
#include "vltbase/entity.h"
