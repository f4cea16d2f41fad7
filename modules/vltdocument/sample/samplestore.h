#pragma once
// The sample drawings' analysis-database store: "DIZID" under "VELTPLUS"
// with the record of a spatial system in millimetres (gravity along -Z, a
// drawing length of 1000 one unit of the database), its unit, settings block
// (point size 0.05) and the fresh visual settings, and three node records.
// The document module's sample adds it; the FE module's adds it to a drawing
// that has none.
#include "db/dbid.h"

#include <functional>

class AcDbDatabase;

namespace vlt::settings {
class Settings;
}

namespace vlt::doc::sample {

// Whether the drawing holds the store.
bool hasStore(AcDbDatabase& db);
// Adds the store; false when a step failed.
bool addStore(AcDbDatabase& db);
// The store's id, the store added (and the drawing's systems read anew)
// when the drawing has none; null when that failed.
AcDbObjectId ensureStore(AcDbDatabase& db);
// Changes the visual settings of the store's system and reads the drawing's
// systems anew; false when a step failed.
bool changeVisSettings(AcDbDatabase& db, const std::function<void(vlt::settings::Settings&)>& change);

}  // namespace vlt::doc::sample
