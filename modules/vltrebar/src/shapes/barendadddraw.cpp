// The collection side of the bar ends' additional drawing.
#include "vltrebar/barendadddraw.h"

void VLT_CBarEndAddDraw::createDimensioning(const AcGePoint3d& position, const AcGeVector3d& direction,
                                            const AcGeVector3d& normal, const AcGeVector3d& side, double value) {
  // Labels are kept in the order of the create calls, and drawBarEndLabels numbers its selection
  // markers in that order, so changing the order of the calls changes which marker belongs to
  // which text.
  m_labels.push_back(std::make_shared<VLT_CBarEndDimData>(position, direction, normal, side, m_viewType, value));
}

void VLT_CBarEndAddDraw::createCouplerMarking(const AcGePoint3d& position, const AcGeVector3d& direction,
                                              const AcGeVector3d& normal, const AcGeVector3d& side,
                                              const std::wstring& text, AcGePoint3d& target, bool leader,
                                              double angle) {
  m_labels.push_back(std::make_shared<VLT_CBarEndCouplerTextData>(position, direction, normal, side, m_viewType,
                                                                  text, leader, target, angle));
}

void VLT_CBarEndAddDraw::createSymbolFromABlock(AcDbObjectId blockId, AcGeMatrix3d transform, std::string className) {
  // An invalid block adds no symbol, and the caller is not told.
  if (!blockId.isValid()) return;
  VLT_CBarEndSymbolData symbol;
  symbol.m_blockId = blockId;
  symbol.m_transform = transform;
  // The class name picks the style's line entry the symbol is later drawn with; a name other than
  // these two gets entry 5.
  symbol.m_lineEntry = className == "VLT_CThreadBarEnd" ? 6 : className == "VLT_CAnchorNutBarEnd" ? 7 : 5;
  m_symbols.push_back(symbol);
}
