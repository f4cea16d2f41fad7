#pragma once
// What Action_ExtractSubCurve does to one written entity: a segment takes
// the part of the base curve between the two parameters, a segmented curve
// is emptied and takes the part as its only segment, any other entity is
// left alone. A missing part is reported ("subCurve").
class AcDbCurve;
class AcDbEntity;

namespace vlt::assoc::arx {

void extractPartInto(AcDbEntity& target, const AcDbCurve& baseCurve, double pStart, double pEnd);

}  // namespace vlt::assoc::arx
