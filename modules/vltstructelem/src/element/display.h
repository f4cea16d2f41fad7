/*
 * Names index numbers in three separate groups, so a number has a meaning only together with its
 * group: 2 is kShowHinges among the switches, kHingeColour among the colours and kMarkerSize among
 * the sizes. A constant therefore has to go to the getter of its own group, as getCSParameter does
 * when it passes kSystemSize to getSize. The values are lookup keys, neither consecutive nor
 * sorted, and changing one makes its readers fetch another setting.
 */
#pragma once
// The indices of the analysis system's display settings the structural
// elements read (switches, colours and sizes of vlt::settings::Settings).
namespace vlt::be::display {

// Switches.
inline constexpr unsigned int kShowHinges = 2;
inline constexpr unsigned int kShowSupports = 3;
inline constexpr unsigned int kShowSprings = 4;
inline constexpr unsigned int kShowStructure = 0;
inline constexpr unsigned int kShowAllSystems = 1;
inline constexpr unsigned int kShowHighlightedSystems = 5;
inline constexpr unsigned int kShowConstraints = 6;
inline constexpr unsigned int kEndDiscs = 7;
inline constexpr unsigned int kPointLabels = 101;
inline constexpr unsigned int kLineLabels = 102;
inline constexpr unsigned int kAreaLabels = 103;
inline constexpr unsigned int kShowElementPoints = 105;
inline constexpr unsigned int kShowElementLines = 106;
inline constexpr unsigned int kShowPointSystems = 109;
inline constexpr unsigned int kShowLineSystems = 110;
inline constexpr unsigned int kShowAreaSystems = 111;
inline constexpr unsigned int kShowAreas = 107;
inline constexpr unsigned int kShowOpenings = 113;
inline constexpr unsigned int kShowAttributeAreas = 114;
inline constexpr unsigned int kHideAreaLoads = 115;
inline constexpr unsigned int kAttributeAreaColourSwitch = 124;
inline constexpr unsigned int kShowSegmentArrows = 125;
inline constexpr unsigned int kConstraintColourSwitch = 126;
inline constexpr unsigned int kShowHighlightedSubDMesh = 127;
inline constexpr unsigned int kShowSubDMesh = 128;
inline constexpr unsigned int kDrawThickness = 252;
// An index among the switches, in spite of the word colour in its name; kPointColour = 101 is the
// index in the colour group. The line, attribute area and constraint names come in the same pairs.
inline constexpr unsigned int kPointColourSwitch = 116;
inline constexpr unsigned int kLineColourSwitch = 117;
inline constexpr unsigned int kAttributeAreaLabels = 123;
inline constexpr unsigned int kShowCrossSections = 122;

// Colours.
inline constexpr unsigned int kSymbolColour = 1;
inline constexpr unsigned int kHingeColour = 2;
inline constexpr unsigned int kPointColour = 101;
inline constexpr unsigned int kLineColour = 102;
inline constexpr unsigned int kAttributeAreaColour = 105;
inline constexpr unsigned int kConstraintColour = 108;
inline constexpr unsigned int kAreaLoadColour = 153;

// Sizes.
inline constexpr unsigned int kMarkerSize = 2;
inline constexpr unsigned int kSymbolSize = 5;
inline constexpr unsigned int kHingeSize = 8;
inline constexpr unsigned int kLabelHeight = 4;
// Read by VLT_BECurve::getCSParameter for the size of the line's coordinate-system symbol.
inline constexpr unsigned int kSystemSize = 6;
inline constexpr unsigned int kDiscSize = 101;

}  // namespace vlt::be::display
