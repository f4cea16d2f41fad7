// The mesh style's texts and lines.
#include "vltrebar/meshstyle.h"

// The style keeps one working text style for all its text entries.
const AcGiTextStyle& VLT_CMeshStyle::set_Textstyle(AcGiCommonDraw*, int, double) const { return m_WorkTextStyle; }

// The style keeps no line entries of its own: the traits stay as they are.
double VLT_CMeshStyle::set_MeshLine(AcGiCommonDraw*, const AcDbEntity*, int, int) const { return 0.0; }
