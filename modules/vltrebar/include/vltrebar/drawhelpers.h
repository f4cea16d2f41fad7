#pragma once
// Questions the module's drawings ask of their draw context.
class AcGiCommonDraw;

// Non-zero when the context regenerates for plotting or for proxy graphics.
int vltIsPlotOrSave(AcGiCommonDraw* draw);
