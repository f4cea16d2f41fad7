// The position list: numbering bars into positions of one diameter and
// length, renaming and removing bars, the weights and the listing.
#include "vltcarpet/positionmanagement.h"

#include "acad/commandline.h"
#include "parts/weightpermetre.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/properties.h"

#include <cmath>
#include <numeric>

namespace {

// Rounds half up to two decimals: 2.346 becomes 234.6, then 235.1, is cut to 235 and gives 2.35.
// The half is added before the cut, so this holds for lengths of zero and above.
double roundedToCentimetres(double length) { return std::trunc(length * 100.0 + 0.5) / 100.0; }

}  // namespace

// The length is rounded here already, so a probe built from a raw length compares with stored
// positions on the same centimetre grid.
VLT_CROLMAT_PositionManagement::Position::Position(double diameter, double length)
    : m_dDiameter(diameter), m_dLength(roundedToCentimetres(length)) {}

// A number of -1 on either side matches any number; two real numbers must be the same. The length
// tolerance is one centimetre, so equality does not carry over: 2.35 and 2.37 differ even where
// both match a length between them.
bool VLT_CROLMAT_PositionManagement::Position::operator==(const Position& other) const {
  return (m_nNumber == other.m_nNumber || m_nNumber == -1 || other.m_nNumber == -1) &&
         std::fabs(m_dDiameter - other.m_dDiameter) <= GL_EPS && std::fabs(m_dLength - other.m_dLength) <= 0.01;
}

// Scans in ascending key order and returns the first match, or -1 when there is none. addPosition
// relies on that -1 to decide on a new position.
int VLT_CROLMAT_PositionManagement::getPosition(double diameter, double length) const {
  const Position probe(diameter, length);
  for (const auto& [number, position] : m_mapOfPositions) {
    if (position == probe) return position.m_nNumber;
  }
  return -1;
}

// Puts the bar into the matching position or opens a new one, and returns the number either way.
// The bars are a set, so adding the same descriptor and segment twice counts once.
int VLT_CROLMAT_PositionManagement::addPosition(double diameter, double length, std::uint32_t descriptor,
                                                std::uint32_t segment) {
  const int found = getPosition(diameter, length);
  if (found >= 0) {
    auto it = m_mapOfPositions.find(found);
    if (it != m_mapOfPositions.end()) {
      it->second.m_setOfBars.insert({descriptor, segment});
      return found;
    }
  }
  Position made(diameter, length);
  // The new number is free only while the numbers run from 1 without gaps: with positions 1 to 3
  // the next is 4. removePosition and compact keep the numbers that way.
  made.m_nNumber = static_cast<std::int32_t>(m_mapOfPositions.size()) + 1;
  made.m_setOfBars.insert({descriptor, segment});
  m_mapOfPositions[made.m_nNumber] = made;
  return made.m_nNumber;
}

// Closes the gap by giving the highest position the freed number. Returns the number that position
// had before, so the caller can follow the change, or -1 when nothing was renumbered. With
// positions 1 to 5, removing 2 turns 5 into 2 and returns 5.
int VLT_CROLMAT_PositionManagement::removePosition(int number) {
  if (m_mapOfPositions.find(number) == m_mapOfPositions.end()) return -1;
  if (auto registered = m_mapOfBPositions.find(number); registered != m_mapOfBPositions.end()) {
    // Withdrawn while the object still exists, since the erase below destroys it. This also frees
    // the key for the registration that moves here further down.
    registered->second->removeSelf();
    m_mapOfBPositions.erase(registered);
  }
  // Read before the erase, while the map is sure to hold at least the position found above.
  const int highest = m_mapOfPositions.rbegin()->first;
  m_mapOfPositions.erase(number);
  if (number == highest) return -1;
  Position moved = m_mapOfPositions[highest];
  m_mapOfPositions.erase(highest);
  moved.m_nNumber = number;
  m_mapOfPositions[number] = moved;
  if (auto registered = m_mapOfBPositions.find(highest); registered != m_mapOfBPositions.end()) {
    // Ownership is taken out first, because erasing the entry would otherwise destroy the
    // registration that has to live on under the new number.
    std::unique_ptr<PositionsForB> registration = std::move(registered->second);
    m_mapOfBPositions.erase(registered);
    registration->setROLMATPos(number);
    m_mapOfBPositions[number] = std::move(registration);
  }
  return highest;
}

// Changes the first position holding the descriptor with segment 0, in place: its number, label
// and bars stay. The change applies to all bars of that position, and the length is rounded as in
// the constructor. Without such a position nothing happens.
void VLT_CROLMAT_PositionManagement::changePosition(double diameter, double length, std::uint32_t descriptor) {
  for (auto& [number, position] : m_mapOfPositions) {
    if (position.m_setOfBars.count({descriptor, 0}) == 0) continue;
    position.m_dDiameter = diameter;
    position.m_dLength = roundedToCentimetres(length);
    return;
  }
}

void VLT_CROLMAT_PositionManagement::removeDescriptor(std::uint32_t descriptor) {
  for (auto& [number, position] : m_mapOfPositions) {
    auto& bars = position.m_setOfBars;
    if (bars.erase({descriptor, 0}) != 0) continue;
    for (auto it = bars.begin(); it != bars.end();) it = it->first == descriptor ? bars.erase(it) : std::next(it);
  }
}

// Hands all segments of the old descriptor to the new one within each position: {7,0} and {7,2}
// become {9,0} and {9,2} when 7 is exchanged for 9. Pairs the new descriptor already has there
// merge with them.
void VLT_CROLMAT_PositionManagement::exchangeDescriptor(std::uint32_t oldDescriptor, std::uint32_t newDescriptor) {
  if (oldDescriptor == newDescriptor) return;
  for (auto& [number, position] : m_mapOfPositions) {
    auto& bars = position.m_setOfBars;
    // Set elements cannot be changed in place, so the segments are collected first and inserted
    // after the walk; the loop then never meets pairs it has just added.
    std::vector<std::uint32_t> segments;
    for (auto it = bars.begin(); it != bars.end();) {
      if (it->first == oldDescriptor) {
        segments.push_back(it->second);
        it = bars.erase(it);
      } else {
        ++it;
      }
    }
    for (std::uint32_t segment : segments) bars.insert({newDescriptor, segment});
  }
}

int VLT_CROLMAT_PositionManagement::findPositionOfBar(std::uint32_t descriptor) const {
  for (const auto& [number, position] : m_mapOfPositions) {
    const auto& bars = position.m_setOfBars;
    if (bars.count({descriptor, 0}) != 0) return number;
    // Pairs are ordered by descriptor, then segment, so this lands on the descriptor's lowest
    // segment. A bar filed only as {5,2} is found from {5,0}; the check below rules out landing on
    // the next descriptor.
    auto at = bars.lower_bound({descriptor, 0});
    if (at != bars.end() && at->first == descriptor) return number;
  }
  return -1;
}

// Counts the whole position the bar belongs to, not just the pairs of this descriptor. A
// descriptor in no position gives 0.
int VLT_CROLMAT_PositionManagement::numberOfBarsForDescriptor(std::uint32_t descriptor) const {
  const int number = findPositionOfBar(descriptor);
  return number < 0 ? 0 : numberOfBarsForPosition(number);
}

// Each descriptor and segment pair counts as one bar, so a bar filed with three segments adds
// three.
int VLT_CROLMAT_PositionManagement::numberOfBarsForPosition(int number) const {
  auto it = m_mapOfPositions.find(number);
  return it == m_mapOfPositions.end() ? 0 : static_cast<int>(it->second.m_setOfBars.size());
}

// For an unknown number both arguments keep the caller's values, so they should be set before the
// call.
void VLT_CROLMAT_PositionManagement::getPositionParameters(int number, double& diameter, double& length) const {
  auto it = m_mapOfPositions.find(number);
  if (it == m_mapOfPositions.end()) return;
  diameter = it->second.m_dDiameter;
  length = it->second.m_dLength;
}

// The label shown by the registration comes first. Without a registration, or with an empty label,
// the plain number is printed, even for a number the list does not hold.
CString VLT_CROLMAT_PositionManagement::formatPosition(int number) const {
  if (auto registered = m_mapOfBPositions.find(number);
      registered != m_mapOfBPositions.end() && !registered->second->getLabel().IsEmpty())
    return registered->second->getLabel();
  auto it = m_mapOfPositions.find(number);
  CString text;
  text.Format(L"%d", it != m_mapOfPositions.end() ? it->second.m_nNumber : number);
  return text;
}

void VLT_CROLMAT_PositionManagement::resetPositionManagement() {
  // Clearing the positions does not touch the registrations, so they are withdrawn from the
  // drawing's numbering separately.
  retractBPositions();
  m_mapOfPositions.clear();
}

double VLT_CROLMAT_PositionManagement::weightOfInterconnects() const {
  // The lengths come from the carpet's definition, so a list without a carpet weighs nothing here.
  if (!isOwned()) return 0.0;
  const std::vector<double> lengths = carpetDefinition().interconnectsLengths();
  return std::accumulate(lengths.begin(), lengths.end(), 0.0) * getProperties().interconnectsWeightPerMeter();
}

double VLT_CROLMAT_PositionManagement::weightOfRollingAid() const {
  return 1.2 * vlt::carpet::weightPerMetre(12.0, getProperties());
}

double VLT_CROLMAT_PositionManagement::weightOfRollingAids() const {
  if (!isOwned()) return 0.0;
  return carpetDefinition().numberOfInterconnects() * weightOfRollingAid();
}

void VLT_CROLMAT_PositionManagement::list(const AcGeMatrix3d&) const {
  // Printed through "%s" so that a percent sign in the resource text is not taken for a format.
  // The lines below do the same.
  acutPrintf(L"%s", VLT_CROLMAT_ARX_Interface::getStringFromResource(1046));
  VLT_CROLMAT_Properties& settings = getProperties();
  const VLT_CROLMAT_Properties::InputUnit lengths = settings.inputUnitForLengths();
  const VLT_CROLMAT_Properties::InputUnit diameters = settings.inputUnitForDiameters();
  const CString format = VLT_CROLMAT_ARX_Interface::getStringFromResource(1047);
  for (const auto& [number, p] : m_mapOfPositions) {
    // The length is already whole centimetres.
    CString line;
    // Diameters are held in millimetres and lengths in metres; the division by 1000 brings both to
    // metres before the unit factor. With a factor of 1000 a diameter of 12 prints as 12 again.
    // The resource format must take these arguments in this order and of these types.
    line.Format(format.GetString(), p.m_nNumber, p.m_dDiameter * diameters.factor / 1000.0, diameters.unit,
                p.m_dLength * lengths.factor, lengths.unit, static_cast<int>(p.m_setOfBars.size()));
    acutPrintf(L"%s", line);
  }
}
