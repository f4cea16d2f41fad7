#pragma once
// A cut mark where a cut curve crosses a bar: whether it is drawn (the
// flag word) and its point. Two marks are equal when their points are.
#include "core/adesk.h"
#include "ge/point3d.h"

class VLT_COStream;

struct BV3CutMark {
  Adesk::Int32 m_DrawCut = 1;
  AcGePoint3d m_PtCut;

  bool operator==(const BV3CutMark& other) const;
};

// "bv3CutMark", the flag as TRUE or FALSE and the point, a line each.
VLT_COStream& operator<<(VLT_COStream& stream, const BV3CutMark& mark);
