#pragma once
// The tendon geometry's picture at the scale of an analysis system: the
// curve, the position symbols under their selection markers, the start
// arrow and the number.
namespace vlt {
class AcadWorldDraw;
class System;
class VLT_TendonGeometry;

void drawTendon(const VLT_TendonGeometry& tendon, vlt::AcadWorldDraw& draw, const vlt::System& system);

}  // namespace vlt
