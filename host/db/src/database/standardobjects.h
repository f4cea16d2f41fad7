#pragma once
// The standard objects every drawing has, made where a drawing lacks them.
class AcDbDatabase;

namespace vlt::db {

// The symbol tables with their standard records: the block table with
// "*Model_Space" and "*Paper_Space", the linetypes "ByBlock", "ByLayer" and
// "Continuous", layer "0", text style and dimension style "Standard", the
// viewport "*Active" and the application "ACAD". Records are found without
// case; made objects take the next handles.
void addMissingTables(AcDbDatabase& db);

// The named-object dictionary with "ACAD_GROUP", "ACAD_LAYOUT" and
// "ACAD_MLINESTYLE", the current layer, linetype, text style and dimension
// style where the header names none, the scale list, and a layout for model
// space ("Model") and each paper-space block ("Layout1", ...) that has none.
void addMissingObjects(AcDbDatabase& db);

}  // namespace vlt::db
