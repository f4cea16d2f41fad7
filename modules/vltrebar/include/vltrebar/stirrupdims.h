#pragma once
// The dimensions of bent bars: from which vertices a shape's dimension is
// measured, and the correction of dimension texts of older drawings.
#include "ge/vector3d.h"
#include "vltrebar/enums.h"

#include <vector>

class AcDbPolyline;

// One dimension value of a bent shape: how far its text was moved from its
// computed place (for a text height of 0.125), whether it is shown.
struct VLT_CDimValues {
  AcGeVector3d m_PosLegDim{0.0, 0.0, 0.0};
  int m_ShowDim = 1;

  bool operator==(const VLT_CDimValues& other) const {
    return m_PosLegDim == other.m_PosLegDim && m_ShowDim == other.m_ShowDim;
  }
};

// For the dimension `kind` of a shape form: the vertices it is measured
// from (callers pass kind in both) and whether its offset turns by a right
// angle (only ever set).
void setIndexRotate(VLT_CNBEnums::ShapeForm form, int kind, int& first, int& second, bool& rotate);
// Corrects the text positions of the dimension values of an older drawing's
// bent shape in place: fixed positions for some stirrups (as far as `dims`
// holds entries; a shorter list is reported), else each position relative
// to the middle of its leg, turned into the leg's direction. The polyline
// is marked as graphically modified.
void vltCorrOldDim(const AcDbPolyline* polyline, double scale, VLT_CNBEnums::ShapeForm form,
                   std::vector<VLT_CDimValues>& dims);
