#pragma once
// Questions the module's drawings ask of their draw context and viewports.
class AcDbDatabase;
class AcDbObjectId;
class AcGeMatrix3d;
class AcGiCommonDraw;

// Non-zero when the context regenerates for plotting or for proxy graphics,
// or while the working drawing is saved (it has a preview image).
int vltIsPlotOrSave(AcGiCommonDraw* draw);
// Sets the selection marker of the context's sub-entity traits.
void vltSetSelectionMarker(const AcGiCommonDraw* draw, int marker);
// The model-to-paper matrix of the viewport of that id, opened in db:
// false (the matrix untouched) when it does not open as a viewport or db
// gives no access.
bool vltViewportModelToPaper(AcDbDatabase* db, const AcDbObjectId& viewportId, AcGeMatrix3d& toPaper);
