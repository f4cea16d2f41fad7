#pragma once
// The band of a panel or a weld as its world drawing gives it.
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "sectioneditor.h"

namespace vlt::ck::test {

// The one closed outline of the standard display, compared with `corners`
// (the first one again at the end).
inline void expectBand(AcDbEntity* entity, AcDbDatabase* db, const std::vector<AcGePoint3d>& corners) {
  vlt::display::Display d(db);
  d.setRegenType(kAcGiStandardDisplay);
  d.draw(entity);
  const auto lines = ofKind(d, vlt::display::Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->points.size(), corners.size() + 1);
  for (std::size_t i = 0; i <= corners.size(); ++i) {
    EXPECT_NEAR(lines[0]->points[i].distanceTo(corners[i % corners.size()]), 0.0, 1e-6) << i;
  }
}

// A record of `size` bytes with its number (word 1), its name (word 3) and
// its thickness (word 8, when it fits).
inline vlt::Blob bandRecord(const char* name, std::int32_t number, float thickness, std::uint32_t size = 88) {
  vlt::Blob b = pointRecord(name, number, size);
  if (size >= 36) std::memcpy(b.data() + 32, &thickness, sizeof thickness);
  return b;
}

}  // namespace vlt::ck::test
