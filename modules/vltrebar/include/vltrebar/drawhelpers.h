#pragma once
// Questions the module's drawings ask of their draw context.
class AcGiCommonDraw;

// Non-zero when the context regenerates for plotting or for proxy graphics,
// or while the working drawing is saved (it has a preview image).
int vltIsPlotOrSave(AcGiCommonDraw* draw);
// Sets the selection marker of the context's sub-entity traits.
void vltSetSelectionMarker(const AcGiCommonDraw* draw, int marker);
