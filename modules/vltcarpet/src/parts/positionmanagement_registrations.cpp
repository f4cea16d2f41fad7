// The carpet's positions in the drawing's numbering of the reinforcement-
// detailing module: one registration a position, registered with a label
// the numbering chooses or the one the position kept, withdrawn before it
// goes; the registration's comparison, information and steel-list lines.
#include "acad/commandline.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/positionmanagement.h"

#include <cmath>
#include <cwctype>

using PM = VLT_CROLMAT_PositionManagement;

// Registrations are equal when diameter, length and material agree; number and label do not count.
// Any other kind of bars in the numbering fails the cast and is unequal.
bool PM::PositionsForB::operator==(const VLT_CAssvBars& other) const {
  const auto* registration = dynamic_cast<const PositionsForB*>(&other);
  return registration != nullptr && std::fabs(m_dDiameter - registration->m_dDiameter) <= GL_EPS &&
         std::fabs(m_dLength - registration->m_dLength) <= GL_EPS &&
         m_strSTLIMaterial == registration->m_strSTLIMaterial;
}

int PM::PositionsForB::printInfo(int, std::set<CString>*) const {
  acutPrintf(L"\tL\u00e4nge : %.2f m\tDurchmesser : %.0f mm\n", m_dLength, m_dDiameter);
  return 1;
}

// The same test as the comparison above, for plain values instead of another registration.
bool PM::PositionsForB::isCompatible(double diameter, double length, const CString& material) const {
  return std::fabs(m_dDiameter - diameter) <= GL_EPS && std::fabs(m_dLength - length) <= GL_EPS &&
         material == m_strSTLIMaterial;
}

// Gives one "P" line and, on request, a "BGFM" line with the shape and length. The count is cut,
// not rounded: 7.9 is written as 7. The material comes from the registration itself, not from the
// unnamed argument.
std::list<CString> PM::PositionsForB::formatForSTLI(double count, const CString&, bool withBGFM, bool shapeA1) const {
  // The material stands between quotes in its field.
  std::wstring material(m_strSTLIMaterial.GetString());
  // A quote or control character inside the material would end the field or the line early, so
  // each becomes a blank.
  for (wchar_t& c : material) {
    if (c == L'\'' || c == L'"' || std::iswcntrl(static_cast<wint_t>(c))) c = L' ';
  }
  std::list<CString> lines;
  CString line;
  line.Format(L"P %s %d  %.1f %.3f  %s '%s' %.1f \n", m_strBLabel.GetString(), static_cast<int>(std::trunc(count)),
              m_dDiameter, m_dLength, L" - ", material.c_str(), 0.0);
  lines.push_back(line);
  if (withBGFM) {
    CString shape;
    shape.Format(L"BGFM  %s  %s %s %.4f %.4f %.4f %.4f %.4f\n", shapeA1 ? L"A1" : L"00", L"---", L"0.0", m_dLength,
                 0.0, 0.0, 0.0, 0.0);
    lines.push_back(shape);
  }
  return lines;
}

// Registrations are not copied, as each has one owning list. The labels travel with the positions,
// so transferExistingPositionsToB can register the copy under them later.
PM::VLT_CROLMAT_PositionManagement(const VLT_CROLMAT_PositionManagement& other)
    : VLT_CSubEntity(other), m_mapOfPositions(other.m_mapOfPositions) {}

PM& PM::operator=(const VLT_CROLMAT_PositionManagement& other) {
  if (this == &other) return *this;
  VLT_CSubEntity::operator=(other);
  m_mapOfPositions = other.m_mapOfPositions;
  // The registrations made for this list stay with it until withdrawn.
  return *this;
}

// Without a carpet the material is empty.
CString PM::registrationMaterial() const { return isOwned() ? getCarpet()->BSteelMaterial() : CString(); }

// Only builds and stores the registration; the caller still has to call addSelf with the label it
// wants. The reference stays good until the entry under this key is replaced or removed.
PM::PositionsForB& PM::makeRegistration(std::int32_t key, const Position& position, const CString& material) {
  auto made = std::make_unique<PositionsForB>(position.m_nNumber, static_cast<int>(position.m_setOfBars.size()),
                                              position.m_dDiameter, position.m_dLength);
  made->setSTLIMaterial(material);
  // The old registration must withdraw while it exists; filling the slot below destroys it.
  if (auto old = m_mapOfBPositions.find(key); old != m_mapOfBPositions.end()) old->second->removeSelf();
  std::unique_ptr<PositionsForB>& slot = m_mapOfBPositions[key];
  slot = std::move(made);
  return *slot;
}

// Registers the positions and stores the label each one receives. With unlabelledOnly set,
// positions that already have a label are left alone, along with their registrations.
void PM::registerAnew(bool unlabelledOnly) {
  const CString material = registrationMaterial();
  for (auto& [number, position] : m_mapOfPositions) {
    if (unlabelledOnly && !position.m_strBLabel.IsEmpty()) continue;
    PositionsForB& registration = makeRegistration(number, position, material);
    // The empty label leaves the choice to the numbering, so the label can be read back only after
    // this call.
    registration.addSelf(CString());
    position.m_strBLabel = registration.getLabel();
  }
}

void PM::transferPositionsToB() { registerAnew(false); }

void PM::updatePositionsInB() { registerAnew(true); }

// Registers positions under the labels they kept, for instance after reading a drawing. Those
// without a label are passed over; updatePositionsInB takes care of them.
void PM::transferExistingPositionsToB() {
  const CString material = registrationMaterial();
  for (auto& [number, position] : m_mapOfPositions) {
    if (position.m_strBLabel.IsEmpty()) continue;
    makeRegistration(number, position, material).addSelf(position.m_strBLabel);
  }
}

// Each registration withdraws before the map destroys it. The positions keep their labels and can
// be registered again under them.
void PM::retractBPositions() {
  for (auto& [number, registration] : m_mapOfBPositions) registration->removeSelf();
  m_mapOfBPositions.clear();
}

// Called by both writers before they file the positions, so that the record holds the current
// labels. A position without a registration keeps the label it has.
void PM::syncPosToBPos() const {
  // The labels the numbering shows now are what the positions keep; the
  // list itself is never a constant.
  auto& positions = const_cast<PositionMap&>(m_mapOfPositions);
  for (const auto& [number, registration] : m_mapOfBPositions) {
    auto it = positions.find(number);
    if (it != positions.end()) it->second.m_strBLabel = registration->getLabel();
  }
}
