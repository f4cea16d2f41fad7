#pragma once
// The texts and measures of one drawing of a variable-length table: the
// caption row and one row per group of bars, with the widths of their
// cells. Its texts may be kept between drawings; the widths are measured by
// every drawing of the table.
#include "mfc/cstring.h"

#include <vector>

class VLT_CRcBMStVar;

// The texts of one row: the position cell, the value cells, the sum cell.
struct VLT_CStVarTableRowText {
  CString m_Pos;
  std::vector<CString> m_Values;
  CString m_Sum;
};

class VLT_CStVarTable {
 public:
  VLT_CStVarTable(const VLT_CStVarTable&) = default;
  VLT_CStVarTable& operator=(const VLT_CStVarTable&) = default;

  // Orders the value columns by their caption texts (shapes whose leg
  // letters are not in leg order).
  void sortColumns();
  // Drops blanks every row's position, value or sum cells begin (or the
  // position cells end) with, in two passes.
  void trimColumns();
  void trimColumnsPos();
  void trimColumnsValues();
  void trimColumnsSum();

  VLT_CStVarTableRowText m_Caption;
  double m_CaptionPosWidth = 0.0;
  std::vector<double> m_CaptionWidths;
  double m_CaptionSumWidth = 0.0;
  double m_SpaceWidth = 0.0;
  double m_CaptionHeight = 0.0;
  std::vector<VLT_CStVarTableRowText> m_RowTexts;
  double m_PosWidth = 0.0;
  std::vector<double> m_ValueWidths;
  double m_SumWidth = 0.0;
  double m_PosColumnWidth = 0.0;
  std::vector<double> m_ColumnWidths;
  double m_SumColumnWidth = 0.0;
  double m_RowHeight = 0.0;
  double m_PosOffset = 0.0;

 private:
  friend class VLT_CRcBMStVar;
  VLT_CStVarTable() = default;
};
