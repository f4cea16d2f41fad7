#pragma once
// What a drawing reader mended to read a file: table records it made for
// names the file uses without defining them, references it dropped because
// they named nothing the drawing holds. The findings stay with the drawing
// (they are not saved) for its audit to report.
#include "db/dbid.h"

#include <string>
#include <vector>

class AcDbDatabase;

namespace vlt::db {

struct ReadFinding {
  AcDbObjectId object;  // the record made, or the object whose reference went
  std::wstring text;
};

void addReadFinding(AcDbDatabase& db, AcDbObjectId object, std::wstring text);
// Every finding, in the order found.
const std::vector<ReadFinding>& readFindings(const AcDbDatabase& db);
// The findings of one object.
std::vector<ReadFinding> readFindingsOf(const AcDbDatabase& db, AcDbObjectId object);
// Drops the findings of one object (its audit mended them).
void clearReadFindings(AcDbDatabase& db, AcDbObjectId object);

}  // namespace vlt::db
