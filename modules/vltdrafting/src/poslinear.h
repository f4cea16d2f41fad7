#pragma once
// What the symbol kinds share: their extents; and what the line and the
// area symbol share: the grips of the line ends and of the symbol, the
// stretch points, the move of one grip and the choice of the grip a stretch
// moves.
#include "db/dbextents.h"
#include "db/dbgrip.h"
#include "ge/line3d.h"
#include "vltbase/gripappdata.h"
#include "vltdrafting/possymbol.h"

namespace vlt::drafting {

// The extents of a symbol kind: its stretch points.
inline Acad::ErrorStatus stretchPointExtents(const AcDbEntity& symbol, AcDbExtents& extents) {
  AcGePoint3dArray points;
  symbol.getStretchPoints(points);
  for (const AcGePoint3d& p : points) extents.addPoint(p);
  return Acad::eOk;
}

// The base's grips, then (with an editor application) the line's ends and,
// for a symbol placed by distance or freely, the extension's grips.
template <class T>
Acad::ErrorStatus linearGrips(const T& symbol, AcDbGripDataPtrArray& grips, double viewSize, int gripSize,
                              const AcGeVector3d& viewDir, int flags) {
  const Acad::ErrorStatus es = symbol.VLT_CPosSymbol::subGetGripPoints(grips, viewSize, gripSize, viewDir, flags);
  if (VLT_CPosSymbol2ARX* editor = VLT_CPosSymbol::getProtExt()) {
    vltAddGripPoint(grips, symbol.get_StartPoint(), 0);
    vltAddGripPoint(grips, symbol.get_EndPoint(), 0);
    if (symbol.get_moveSymbol() != 0 || symbol.get_moveSymbolFree() != 0) {
      editor->getAdditionalGrips(&symbol, grips, viewSize, gripSize, viewDir, flags);
    }
  }
  return es;
}

template <class T>
Acad::ErrorStatus linearStretchPoints(const T& symbol, AcGePoint3dArray& points) {
  const Acad::ErrorStatus es = symbol.VLT_CPosSymbol::subGetStretchPoints(points);
  if (VLT_CPosSymbol::getProtExt() != nullptr) {
    points.append(symbol.get_StartPoint());
    points.append(symbol.get_EndPoint());
    if (symbol.get_moveSymbol() != 0 || symbol.get_moveSymbolFree() != 0) points.append(symbol.get_Position());
  }
  return es;
}

// Grip 0 moves the line (a free symbol with it), grip 1 the text offsets
// when there are texts, then the start, the end and the symbol.
template <class T>
Acad::ErrorStatus linearMoveGrip(T& symbol, int index, const AcGeVector3d& offset) {
  const bool texts = !symbol.get_strTxtTop().IsEmpty() || !symbol.get_strTxtDown().IsEmpty();
  const int b = texts ? 2 : 1;
  if (index == 0) {
    symbol.put_StartPoint(symbol.get_StartPoint() + offset);
    symbol.put_EndPoint(symbol.get_EndPoint() + offset);
    if (symbol.get_moveSymbolFree() != 0) {
      symbol.put_Position(symbol.get_Position() + offset);
      return Acad::eOk;
    }
  } else if (index == 1 && texts) {
    symbol.put_vecTxtTop(symbol.get_vecTxtTop() + offset);
    symbol.put_vecTxtDown(symbol.get_vecTxtDown() + offset);
    return Acad::eOk;
  } else if (index == b) {
    symbol.put_StartPoint(symbol.get_StartPoint() + offset);
  } else if (index == b + 1) {
    symbol.put_EndPoint(symbol.get_EndPoint() + offset);
  } else if (symbol.get_moveSymbolFree() != 0) {
    symbol.put_Position(symbol.get_Position() + offset);
  } else {
    const AcGeLineSeg3d line(symbol.get_StartPoint(), symbol.get_EndPoint());
    const AcGePoint3d foot = line.closestPointTo(symbol.get_Position() + offset);
    symbol.put_SymbolDist(symbol.get_StartPoint().distanceTo(foot));
  }
  symbol.setSymbolPosition();
  return Acad::eOk;
}

// One grip at most per stretch.
template <class T>
Acad::ErrorStatus linearMoveStretch(T& symbol, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  const bool texts = !symbol.get_strTxtTop().IsEmpty() || !symbol.get_strTxtDown().IsEmpty();
  int n = symbol.get_moveSymbol() != 0 || symbol.get_moveSymbolFree() != 0 ? 5 : 4;
  const int t = texts ? 1 : 0;
  if (!texts) --n;
  const auto has = [&](int i) { return indices.contains(i); };
  if (indices.length() == n) return linearMoveGrip(symbol, 0, offset);
  if (indices.length() == 1 && indices[0] == 0) return linearMoveGrip(symbol, 0, offset);
  if (has(0) && !has(t + 1) && !has(t + 2)) return linearMoveGrip(symbol, 0, offset);
  for (const int i : {2, 3, 1})
    if (has(i)) return linearMoveGrip(symbol, i, offset);
  return Acad::eOk;
}

}  // namespace vlt::drafting
