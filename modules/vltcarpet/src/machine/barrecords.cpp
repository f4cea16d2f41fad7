// The bar records of a carpet's machine control file: slot by slot the bars
// that are held by two belts and keep their distance, in order of their
// start, with the warnings shown once per file and every bar left out
// listed on the command line.
#include "ansitext.h"

#include "acad/commandline.h"
#include "ge/tol.h"
#include "mfc/messagebox.h"
#include "mfc/resources.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace vlt::carpet::machine;

CString text(int id) { return VLT_CROLMAT_ARX_Interface::getStringFromResource(id); }

// A warning shown at most once.
struct Warning {
  int id;
  UINT type;
  bool shown = false;
  void show(const CString& carpetName) {
    if (shown) return;
    shown = true;
    AfxMessageBox((carpetName + L": " + text(id)).GetString(), type);
  }
};

// One bar to be written: its index in m_bars, its start measured from the carpet's left edge and
// its length. Both measures stay in metres until they are printed.
struct Record {
  std::uint32_t bar;
  double x0;
  double length;
};

}  // namespace

// Writes into a file that is already open and leaves it open. A null file is ignored without a
// message, and write errors are left for the caller to read from the stream. The realisation must
// belong to a carpet.
void VLT_CROLMAT_CarpetRealisation::writeMachineControl(std::FILE* file, const CString& carpetName) const {
  // Makes MFC use this module's resources for the texts and message boxes below.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (file == nullptr) return;
  const VLT_CROLMAT_Carpet& carpet = *getCarpet();
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const double leftEdge = definition.leftEdge();
  const AcGeLine2d line = definition.definitionLine();
  const double carpetLength = definition.carpetLength();
  Warning notConnected{1177, MB_OK};
  Warning tooClose{1206, MB_OK};
  Warning notParallel{1195, MB_OK | MB_ICONWARNING};
  Warning beltsMissing{1194, MB_OK};
  const AcGeTol parallel(GL_EPS, GL_EPS);
  const VLT_CROLMAT_PositionManagement& positions = getPositionManagement();
  const AcGeMatrix3d& toWorld = carpet.getCoordSystem();

  for (const std::vector<std::uint32_t>& slot : m_rawLayout) {
    std::vector<Record> records;
    // Ends up as the distance of the last produced bar in the slot from the definition line; bars
    // left out do not change it.
    double q = 0.0;
    for (std::uint32_t index : slot) {
      if (index >= m_bars.size()) continue;
      const VLT_CROLMAT_SteelbarRealisation& bar = m_bars[index];
      AcGePoint2d s;
      AcGePoint2d e;
      bar.pointsAnchorage(s, e);
      bool produced = true;
      // The gap is tested only for a connected bar, so a bar left out has one reason and raises
      // one kind of warning.
      if (!definition.barConnected(s, e)) {
        produced = false;
        notConnected.show(carpetName);
      } else if (!isGapBetweenBarsOk(index)) {
        produced = false;
        tooClose.show(carpetName);
      }
      if (!produced) {
        // The listing gives the end points in world coordinates.
        const AcGePoint3d a = toWorld * AcGePoint3d(s.x, s.y, 0.0);
        const AcGePoint3d b = toWorld * AcGePoint3d(e.x, e.y, 0.0);
        CString line1199;
        line1199.Format(text(1199).GetString(), text(1196).GetString(), positions.findPositionOfBar(index), a.x,
                        a.y, a.z, b.x, b.y, b.z);
        acutPrintf(L"%s\n", line1199.GetString());
        continue;
      }
      // This is a warning only; the bar is still written.
      if (!(s - e).isParallelTo(definition.definitionDirection(), parallel)) notParallel.show(carpetName);
      double diameter = 0.0;
      double length = 0.0;
      positions.getPositionParameters(positions.findPositionOfBar(index), diameter, length);
      // Taking the smaller position makes the start independent of the direction the bar was drawn
      // in. Ends at 3.2 and 1.2 with the left edge at 0.2 give 1.0.
      records.push_back(
          {index, std::min(definition.pointToRelPos(s), definition.pointToRelPos(e)) - leftEdge, length});
      q = line.distanceTo(s);
    }
    if (records.empty()) continue;
    // Bars with equal starts keep their order in the layout.
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.x0 < b.x0; });
    // One value for the whole slot, in millimetres from the far end: a carpet length of 10 and a
    // distance of 2.5 give 7500.
    const int S = truncated((carpetLength - q) * 1000.0 + 0.5);
    for (const Record& r : records) {
      const int X = truncated(r.x0 * 1000.0 + 0.5);
      // A start up to 50 mm before the left edge passes without the warning; the record is written
      // in either case.
      if (X < -50) beltsMissing.show(carpetName);
      // Whole centimetres up, a length a hair above them not counted.
      const int lengthMm = truncated(std::ceil(r.length * 100.0 - 1e-6)) * 10;
      // A length of 2.341 m becomes 235 cm and is written as 2350, while 2.34 m stays 2340.
      const std::string line = format(" %10d %10d %10d %10d %10d     ", X, S, lengthMm,
                                      truncated(m_bars[r.bar].diameter()), positions.findPositionOfBar(r.bar));
      std::fputs(line.c_str(), file);
      std::fputc('\n', file);
    }
  }
}
