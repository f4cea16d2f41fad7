#pragma once
// A working drawing whose carpet settings were read from the given INI
// answers; the carpet application is gone again once they are read.
#include "db/testing/drawings.h"
#include "fixture.h"
#include "vltcarpet/properties.h"

#include <map>
#include <string>

namespace vlt::carpet::test {

struct IniAnswers {
  std::map<std::wstring, int> ints;
  std::map<std::wstring, double> doubles;
  std::map<std::wstring, std::wstring> strings;
};

class SettingsDrawing {
 public:
  explicit SettingsDrawing(const IniAnswers& answers) {
    FakeApplication app;
    app.ints = answers.ints;
    app.doubles = answers.doubles;
    app.strings = answers.strings;
    VLT_CROLMAT_Properties::instance(&m_drawing.db());
  }
  AcDbDatabase& db() { return m_drawing.db(); }

 private:
  host::testing::TestDrawing m_drawing;
};

// Settings of belt distance d, first belt position s and minimal bar
// distance at a belt m.
inline IniAnswers beltAnswers(double d, double s, double m) {
  return {{}, {{L"MACHINE_PARAMETERS/BeltDistance", d}, {L"MACHINE_PARAMETERS/PositionFirstStrap", s},
               {L"MACHINE_PARAMETERS/OverhangStraps", m}}, {}};
}

}  // namespace vlt::carpet::test
