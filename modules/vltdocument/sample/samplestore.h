#pragma once
// The sample drawings' analysis-database store: "DIZID" under "VELTPLUS"
// with the record of a spatial system in millimetres (gravity along -Z, a
// drawing length of 1000 one unit of the database), its unit, settings block
// (point size 0.05) and the fresh visual settings, and three node records.
// The document module's sample adds it; the FE module's adds it to a drawing
// that has none.
class AcDbDatabase;

namespace vlt::doc::sample {

// Whether the drawing holds the store.
bool hasStore(AcDbDatabase& db);
// Adds the store; false when a step failed.
bool addStore(AcDbDatabase& db);

}  // namespace vlt::doc::sample
