// The mesh style's texts.
#include "vltrebar/meshstyle.h"

// The style keeps one working text style for all its text entries.
const AcGiTextStyle& VLT_CMeshStyle::set_Textstyle(AcGiCommonDraw*, int, double) const { return m_WorkTextStyle; }
