// The column order and trimming of a drawn variable-length table.
#include "vltrebar/stvartable.h"

#include <algorithm>
#include <set>

namespace {

// An empty text has no blank to give, so a single empty cell stops the trimming of its whole
// column.
bool beginsWithBlank(const CString& text) { return !text.IsEmpty() && text[0] == L' '; }
bool endsWithBlank(const CString& text) { return !text.IsEmpty() && text[text.GetLength() - 1] == L' '; }

template <class Test>
bool everyRow(const std::vector<VLT_CStVarTableRowText>& rows, Test&& test) {
  return std::all_of(rows.begin(), rows.end(), test);
}

}  // namespace

// Brings each caption text in turn to its place by swapping, and the rows' cells go along. For c,
// a, b the first swap gives a, c, b and the second a, b, c. The set holds a repeated caption once,
// so further copies end up behind the sorted ones.
void VLT_CStVarTable::sortColumns() {
  const std::set<CString> sorted(m_Caption.m_Values.begin(), m_Caption.m_Values.end());
  std::size_t i = 0;
  for (const CString& text : sorted) {
    for (std::size_t j = i; j < m_Caption.m_Values.size(); ++j) {
      if (m_Caption.m_Values[j] != text) continue;
      if (j != i) {
        std::swap(m_Caption.m_Values[i], m_Caption.m_Values[j]);
        // Here i is less than j, so testing j covers both cells; a row too short for the swap
        // stays as it is.
        for (VLT_CStVarTableRowText& row : m_RowTexts)
          if (j < row.m_Values.size()) std::swap(row.m_Values[i], row.m_Values[j]);
      }
      break;
    }
    ++i;
  }
  i = 0;
  for (const CString& text : sorted) {
    if (i < m_Caption.m_Values.size()) m_Caption.m_Values[i] = text;
    ++i;
  }
}

// Each pass takes at most one blank from a side, so two passes take up to two. A position "  3x1
// " in every row becomes " 3x1  " and then "3x1 ".
void VLT_CStVarTable::trimColumns() {
  for (int pass = 0; pass < 2; ++pass) {
    trimColumnsPos();
    trimColumnsValues();
    trimColumnsSum();
  }
}

void VLT_CStVarTable::trimColumnsPos() {
  if (m_RowTexts.empty()) return;
  if (everyRow(m_RowTexts, [](const VLT_CStVarTableRowText& row) { return beginsWithBlank(row.m_Pos); }))
    for (VLT_CStVarTableRowText& row : m_RowTexts) row.m_Pos = row.m_Pos.Mid(1);
  if (everyRow(m_RowTexts, [](const VLT_CStVarTableRowText& row) { return endsWithBlank(row.m_Pos); }))
    for (VLT_CStVarTableRowText& row : m_RowTexts) row.m_Pos = row.m_Pos.Left(row.m_Pos.GetLength() - 1);
}

void VLT_CStVarTable::trimColumnsValues() {
  if (m_RowTexts.empty()) return;
  const std::size_t cells = m_RowTexts.front().m_Values.size();
  for (std::size_t i = 0; i < cells; ++i) {
    // A row without this cell counts as not blank. That is also what lets the loop below index the
    // cell in all rows.
    const bool all = everyRow(m_RowTexts, [i](const VLT_CStVarTableRowText& row) {
      return i < row.m_Values.size() && beginsWithBlank(row.m_Values[i]);
    });
    if (!all) continue;
    for (VLT_CStVarTableRowText& row : m_RowTexts) row.m_Values[i] = row.m_Values[i].Mid(1);
  }
}

void VLT_CStVarTable::trimColumnsSum() {
  if (m_RowTexts.empty()) return;
  if (everyRow(m_RowTexts, [](const VLT_CStVarTableRowText& row) { return beginsWithBlank(row.m_Sum); }))
    for (VLT_CStVarTableRowText& row : m_RowTexts) row.m_Sum = row.m_Sum.Mid(1);
}
