#pragma once
// The sample drawings' analysis-database store: "DIZID" under "VELTPLUS"
// with the record of a spatial system in millimetres (gravity along -Z, a
// drawing length of 1000 one unit of the database), its unit, settings block
// (point size 0.05) and the fresh visual settings, and three node records.
// The document module's sample adds it; the FE module's adds it to a drawing
// that has none.
#include "db/dbid.h"
#include "vltdocument/nodadb.h"

#include <functional>

class AcDbDatabase;

namespace vlt::settings {
class Settings;
}

namespace vlt::doc::sample {

// Whether the drawing holds the store (or another one of that name).
bool hasStore(AcDbDatabase& db, const wchar_t* name = vlt::adb::kStandardNodAdbName);
// Adds the store; false when a step failed.
bool addStore(AcDbDatabase& db);
// The store's id, the store added (and the drawing's systems read anew)
// when the drawing has none; null when that failed. Another name gives a
// store of its own, with a drawing length of 1 / wcs2adb one unit of its
// database.
AcDbObjectId ensureStore(AcDbDatabase& db, const wchar_t* name = vlt::adb::kStandardNodAdbName,
                         double wcs2adb = 0.001);
// Changes the visual settings of the store's system and reads the drawing's
// systems anew; false when a step failed.
bool changeVisSettings(AcDbDatabase& db, const std::function<void(vlt::settings::Settings&)>& change,
                       const wchar_t* name = vlt::adb::kStandardNodAdbName);

}  // namespace vlt::doc::sample
