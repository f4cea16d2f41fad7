// The position list's record inside the carpet's: the count, then per
// position its number, diameter, length, bar pairs (segments from version
// 32 on), its label (from 28 on) and, in versions 28 to 49, a text read and
// dropped. Counts read are bounded by the data left; a position that does
// not read whole ends the list with the filer's status. The writers take
// the labels the registrations show first.
#include "vltcarpet/positionmanagement.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/mergedlist.h"
#include "vltmodulekit/positionaldxf.h"

#include <functional>
#include <utility>

namespace {

using PM = VLT_CROLMAT_PositionManagement;

// DXF by position, failed reads reported.
constexpr vlt::kit::PositionalRules kRules{false, Acad::eInvalidDxfCode, true, false};

}  // namespace

void PM::Position::describe(vlt::kit::Fields<Position>& f) {
  using vlt::kit::Item;
  using Bar = std::pair<std::uint32_t, std::uint32_t>;
  f.field(L"number", &Position::m_nNumber, Item::Int32, 90);
  f.field(L"diameter", &Position::m_dDiameter, Item::Double, 140);
  f.field(L"length", &Position::m_dLength, Item::Double, 140);
  f.boundedList(L"bars", &Position::m_setOfBars, {Item::UInt32, {90, Item::UInt32}}, [](vlt::kit::Fields<Bar>& bar) {
    bar.field(L"descriptor", &Bar::first, Item::UInt32, 90);
    bar.field(L"segment", &Bar::second, Item::UInt32, 90).since(32);
  });
  f.field(L"label", &Position::m_strBLabel, Item::String, 300).since(28);
  f.dropped(L"older text", Item::String, {300, Item::String}, 50, 28);
}

void VLT_CROLMAT_PositionManagement::describe(vlt::kit::Fields<VLT_CROLMAT_PositionManagement>& f) {
  using vlt::kit::Item;
  vlt::kit::MergedList<PM, Position> positions;
  positions.count = {Item::UInt32, {90, Item::Int32}};
  positions.each = [](const PM& o, const std::function<void(const Position&)>& fn) {
    for (const auto& [number, p] : o.m_mapOfPositions) fn(p);
  };
  positions.clear = [](PM& o) { o.m_mapOfPositions.clear(); };
  positions.merge = [](PM& o, Position&& p) {
    const auto number = p.m_nNumber;
    o.m_mapOfPositions.insert_or_assign(number, std::move(p));
  };
  positions.rules = kRules;
  f.custom(L"positions", positions);
  // The positions' description is made with the list's, so that no read of
  // a list without positions makes it.
  vlt::kit::partOf<Position>();
}

// A reader empties the list first, also when its count does not read.
Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dwgInFields(AcDbDwgFiler* filer, int version) {
  m_mapOfPositions.clear();
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dwgOutFields(AcDbDwgFiler* filer) const {
  syncPosToBPos();
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dxfInFields(AcDbDxfFiler* filer, int version) {
  m_mapOfPositions.clear();
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dxfOutFields(AcDbDxfFiler* filer) const {
  syncPosToBPos();
  return vlt::kit::writePartDxf(*this, *filer);
}
