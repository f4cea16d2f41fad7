// The machine control file of a carpet for the production plant: the
// checks and questions before it is written, the header with the project,
// the four addresses, the element and the carpet data, then the
// realisation's bar records.
#include "ansitext.h"

#include "acad/commandline.h"
#include "mfc/messagebox.h"
#include "mfc/resources.h"
#include "mfc/time.h"
#include "vltbase/gl.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "win/crt.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

using namespace vlt::carpet::machine;

CString machineText(int id) { return VLT_CROLMAT_ARX_Interface::getStringFromResource(id); }

// The carpet data line's fields: width, and the message for a longer one
// (0: not reported).
struct Field {
  std::size_t width;
  int tooLong;
};
// The rows belong to fields[0] to fields[9] by index. A width here has to equal the one in the
// matching format string, since any difference counts as a misfit.
constexpr std::array<Field, 10> kFields{{{10, 1095},
                                         {20, 1096},
                                         {16, 1097},
                                         {10, 1098},
                                         {10, 1099},
                                         {10, 1100},
                                         {10, 0},
                                         {10, 0},
                                         {10, 1102},
                                         {10, 0}}};
// Index of the steel material. It is exempt from the misfit test, so a longer name is cut without
// a message.
constexpr std::size_t kMaterial = 6;

// The check number of the date's month and day; 0 without either.
constexpr int kCheckNumerator = 1000000;
constexpr int kCheckMultiple = 7;
constexpr int kCheckOffset = 11;

// The limits lie about 2e-10 outside the exact angles, so a roll direction right at a limit is not
// put on the other side by rounding.
constexpr double kBandLow = 1.570796326572852;    // pi / 2, widened
constexpr double kBandHigh = 4.712388980606734;   // 3 pi / 2, widened
constexpr double kBandEta = 3.1415926533677485;   // pi, narrowed

}  // namespace

// Returns true only when the file was written and closed without error. Questions come first, then
// the header lines are built in memory, and only then is the file opened, so a declined question
// leaves an existing file as it was.
bool VLT_CROLMAT_Carpet::writeMachineControlFile(const CString& path) const {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CString name = fullName();
  const auto forCarpet = [&](int id) { return name + L": " + machineText(id); };
  if (m_realisation.containesInvalidBars()) {
    // The bars are described before the question, so the user can judge them when answering.
    m_realisation.describeBarsWithInvalidDiameters(name);
    if (AfxMessageBox(forCarpet(1190).GetString(), MB_YESNO | MB_ICONWARNING) == IDNO) return false;
  }
  VLT_CROLMAT_Properties& settings = getProperties();
  // One converter serves all header texts, so that replaced() can answer for all of them once the
  // last line is built.
  AnsiText ansi;
  std::array<std::string, 10> fields;
  // Metres become whole millimetres, cut and not rounded: 5.9996 gives 5999.
  const int length = truncated(m_definition.carpetLength() * 1000.0);
  const int width = truncated(std::fabs(m_definition.leftEdge() - m_definition.rightEdge()) * 1000.0);
  // A printf width is only a minimum. A longer text makes the field longer, which the length test
  // below relies on.
  fields[0] = format("%10s", ansi(settings.projectNr()).c_str());
  fields[1] = format("%-20s", ansi(settings.buildingProject()).c_str());
  fields[2] = format("%-16s", ansi(name).c_str());
  fields[3] = format("%10d", length);
  fields[4] = format("%10d", width);
  const auto askAnyhow = [&](int id) {
    const CString question = forCarpet(id) + L"\n" + machineText(1104);
    // No is the default button, so going past a limit takes a deliberate Yes.
    return AfxMessageBox(question.GetString(), MB_YESNO | MB_DEFBUTTON2) == IDYES;
  };
  // The limit is in metres: 2.4 becomes 2400, and a width of 3000 raises the question. Within the
  // limit nothing is asked.
  if (settings.maximalCarpetWidth(m_automaticLaying) * 1000.0 < width && !askAnyhow(1103)) return false;
  const int weight = truncated(m_realisation.carpetWeight());
  fields[5] = format("%10d", weight);
  // The weight limit is in thousands of the unit of the carpet weight: 1.5 allows up to 1500.
  if (settings.maximalCarpetWeight() * 1000.0 < weight && !askAnyhow(1105)) return false;
  fields[6] = format("%-10s", ansi(m_steelMaterial).c_str());
  const CTime now = CTime::GetCurrentTime();
  fields[7] = format("%-10s", ansi(now.Format(L"%d.%m.%Y")).c_str());
  int offset = truncated(m_definition.startOfInterconnects() * 1000.0 + 0.5);
  // A value above 525 is moved back by 1550: 600 becomes -950, while 525 stays as it is.
  if (offset > 525) offset -= 1550;
  fields[8] = format("%10d", offset);
  fields[9] = format("%10d", m_definition.numberOfInterconnects());

  bool misfit = false;
  // A misfit does not stop the export. The general message appears once, followed by one for each
  // field that is too long and has a message of its own.
  for (std::size_t i = 0; i < fields.size(); ++i) misfit = misfit || (i != kMaterial && fields[i].size() != kFields[i].width);
  if (misfit) {
    acutPrintf(L"%s\n", machineText(1094).GetString());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (kFields[i].tooLong != 0 && fields[i].size() > kFields[i].width)
        acutPrintf(L"%s\n", machineText(kFields[i].tooLong).GetString());
    }
  }
  // Cutting keeps the later columns of the data line in their places.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].size() > kFields[i].width) fields[i].resize(kFields[i].width);
  }

  // The element: the roll sign and start values by the roll direction,
  // the height of the bar axis over the slab's underside.
  const AcGeVector2d reference = m_inXsiDirection ? AcGeVector2d(0, 1) : AcGeVector2d(1, 0);
  const double alpha = reference.angleTo(m_definition.rollDirection());
  // Rolling along the reference direction gives "+", rolling against it "-". For XSI, (0, 1) is
  // plus and (0, -1) minus; for ETA, (1, 0) is plus and (-1, 0) minus.
  const bool minus = m_inXsiDirection ? (alpha >= kBandLow && alpha <= kBandHigh) : alpha >= kBandEta;
  int first = 0;
  int second = 0;
  // For a length of 8000 and a width of 2500 the pairs are: XSI minus 0 and 2500, XSI plus 8000
  // and 0, ETA plus 2500 and 8000, ETA minus 0 and 0.
  if (m_inXsiDirection) {
    first = minus ? 0 : length;
    second = minus ? width : 0;
  } else if (!minus) {
    first = width;
    second = length;
  }
  double diameter = 0.0;
  double distance = 0.0;
  getArea().getBasicLayingParams(m_onLowerLayer, m_inXsiDirection, diameter, distance);
  double below = 0.0;
  // For an ETA carpet the diameter of the XSI bars in the same layer is added. With 12 over 10 the
  // lower layer gives 6 + 10 + 30 = 46, and the upper layer of a 0.25 m slab gives 250 - 6 - 10 -
  // 30 = 204.
  if (!m_inXsiDirection) getArea().getBasicLayingParams(m_onLowerLayer, true, below, distance);
  const double height = m_onLowerLayer ? diameter * 0.5 + below + 30.0
                                       : m_slabWidth * 1000.0 - diameter * 0.5 - below - 30.0;

  std::vector<std::string> lines;
  // The digit and 59 blanks fill the same 60 columns as the padded text of the $02 line.
  lines.push_back(format("$00 1%59s", ""));
  lines.push_back(format("$01 5%59s", ""));
  lines.push_back(format("$02 %-60s", ansi(VLT_CROLMAT_Properties::softwareVersion()).c_str()));
  const int month = now.GetMonth();
  const int day = now.GetDay();
  const bool noDate = month + day == 0;
  // Integer division: 20 May gives 1000000 / (7 * 25) = 5714, less 11 is 5703. The noDate case
  // keeps the divisor from being zero.
  const int check = noDate ? 0 : kCheckNumerator / (kCheckMultiple * (month + day)) - kCheckOffset;
  lines.push_back(format("$03 %-60d", check));
  const char* const headings[] = {"; Teppichproduzent / Carpet Producer:", "; Teppichbesteller / Carpet ordered by:",
                                  "; Baustelle / Building Site:", "; Ingenieurbuero / Planning Office:"};
  const VLT_CROLMAT_AdresseInfo& addresses = VLT_CROLMAT_AdresseInfo::instance(database());
  for (int kind = 0; kind < 4; ++kind) {
    lines.emplace_back(headings[kind]);
    const VLT_CROLMAT_AdresseInfo::DataSet record =
        addresses.getDataSet(static_cast<VLT_CROLMAT_AdresseInfo::SetDescriptor>(kind));
    const CString* const values[] = {&record.Name1,   &record.Name2, &record.Street, &record.ZIP_Place,
                                     &record.Country, &record.Phone, &record.Fax,    &record.EMail};
    // The first address takes $10 to $17 and the fourth $40 to $47, which leaves $50 onwards to
    // the element.
    int number = 10 * (kind + 1);
    for (const CString* value : values) lines.push_back(format("$%.2d %-60s", number++, ansi(*value).c_str()));
  }
  lines.emplace_back("; Element:");
  const std::string element[] = {format("%10d", m_definition.carpetNumber()),
                                 format("%10s", m_inXsiDirection ? "XSI" : "ETA"),
                                 format("%10s", m_onLowerLayer ? "U" : "O"),
                                 format("%10s", minus ? "-" : "+"),
                                 format("%10d", first),
                                 format("%10d", second),
                                 format("%10d", truncated(height)),
                                 format("%10d", truncated(m_slabWidth * 1000.0))};
  // The position in the array decides the number, $50 to $57, so a new entry in the middle would
  // renumber those after it.
  for (int i = 0; i < 8; ++i) lines.push_back(format("$%d %s", 50 + i, element[i].c_str()));
  lines.emplace_back("; Teppichbeschreibung / Carpet Data:");
  std::string data;
  // Ten fields of 116 columns in total, each with a leading blank, make a line of 126 characters.
  for (const std::string& field : fields) data += " " + field;
  lines.push_back(data);

  // Opening with w+ empties an existing file.
  std::FILE* file = _wfopen(path.GetString(), L"w+");
  if (file == nullptr) {
    CString message;
    message.Format(machineText(1209).GetString(), path.GetString());
    acutPrintf(L"%s: %s\n", name.GetString(), message.GetString());
    return false;
  }
  if (noDate) acutPrintf(L"%s\n", forCarpet(1208).GetString());
  if (ansi.replaced()) acutPrintf(L"%s\n", forCarpet(1207).GetString());
  for (const std::string& line : lines) {
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
  }
  m_realisation.writeMachineControl(file, name);
  // The error flag has to be read before fclose ends the stream. The close comes first in the
  // condition, so it runs in either case, and buffered data may fail only then.
  const bool failed = std::ferror(file) != 0;
  if (std::fclose(file) != 0 || failed) {
    CString message;
    message.Format(machineText(1209).GetString(), path.GetString());
    acutPrintf(L"%s: %s\n", name.GetString(), message.GetString());
    return false;
  }
  return true;
}
