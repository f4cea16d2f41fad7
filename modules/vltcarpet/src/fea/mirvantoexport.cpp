// The reinforcement exchange file: "%f" six decimals, one item a line,
// every record closed by "-1".
#include "core/textcodec.h"
#include "vltcarpet/feamirvantoexport.h"

#include <string>

// The methods write straight through this pointer, so the file has to be open for writing before
// the first of them is called and stay open until the last has returned.
VLT_CROLMAT_FEA_Mirvanto_Export::VLT_CROLMAT_FEA_Mirvanto_Export(std::FILE* file, const CString& steelMaterial,
                                                                 const CString& concreteMaterial, bool upperLayer,
                                                                 const AcGeVector2d& barDirection,
                                                                 const AcGeMatrix3d& transform)
    : VLT_CROLMAT_FEA_Output(steelMaterial, concreteMaterial, upperLayer, barDirection, transform), m_pFile(file) {}

void VLT_CROLMAT_FEA_Mirvanto_Export::writeName(const CString& name) {
  // One line of the narrow code page: line breaks become blanks, what the
  // code page lacks "?".
  std::string text = vlt::host::wideToAnsi(name.GetString(), '?');
  // A break inside a name would add a line to the record and shift the items after it. Breaks are
  // replaced one for one, so "\r\n" becomes two blanks.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::fprintf(m_pFile, "%s\n", text.c_str());
}

// Writes two records: the title with the number 2, then the materials, the layer side and the bar
// direction. The add methods do not call it, so it has to run before the first of them for the
// file to begin with it.
void VLT_CROLMAT_FEA_Mirvanto_Export::writeHeader() {
  std::fprintf(m_pFile, "Veltrane Reinforcement - Exchange - File\n");
  std::fprintf(m_pFile, "2\n");
  std::fprintf(m_pFile, "-1\n");
  writeName(steelMaterial());
  writeName(concreteMaterial());
  std::fprintf(m_pFile, "%s\n", isUpperLayer() ? "Upper" : "Lower");
  const AcGeVector3d direction = to3D(barDirection());
  std::fprintf(m_pFile, "%f,%f,%f\n", direction.x, direction.y, direction.z);
  std::fprintf(m_pFile, "-1\n");
}

// Writes the corner count, one line per corner and the closing "-1". The count has to match the
// lines that follow it; an empty outline gives "0" and "-1".
void VLT_CROLMAT_FEA_Mirvanto_Export::writeCorners(const std::vector<AcGePoint2d>& points,
                                                   const std::vector<double>& bulges) {
  std::fprintf(m_pFile, "%d\n", static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const AcGePoint3d p = to3D(points[i]);
    // The bulge stands with the corner where its side starts, so the last corner carries the side
    // back to the first.
    std::fprintf(m_pFile, "%f,%f,%f,%f\n", p.x, p.y, p.z, bulgeAt(bulges, i));
  }
  std::fprintf(m_pFile, "-1\n");
}

// Boundaries and areas share this layout and differ only in the keyword. Diameter and spacing have
// fewer decimals than the other numbers: 12 and 0.15 are written as "12.00,0.150".
void VLT_CROLMAT_FEA_Mirvanto_Export::writeRegion(const char* kind, double diameter, double spacing,
                                                  double anchorage, const std::vector<AcGePoint2d>& points,
                                                  const std::vector<double>& bulges) {
  std::fprintf(m_pFile, "%s\n", kind);
  std::fprintf(m_pFile, "%.2f,%.3f\n", diameter, spacing);
  std::fprintf(m_pFile, "%f\n", anchorage);
  writeCorners(points, bulges);
}

void VLT_CROLMAT_FEA_Mirvanto_Export::addHole(const std::vector<AcGePoint2d>& points,
                                              const std::vector<double>& bulges) {
  // A hole has no lines for diameter, spacing or anchorage; the corner count follows the keyword
  // directly.
  std::fprintf(m_pFile, "HOLE\n");
  writeCorners(points, bulges);
}

void VLT_CROLMAT_FEA_Mirvanto_Export::addBoundary(double diameter, double spacing, double anchorage,
                                                  const std::vector<AcGePoint2d>& points,
                                                  const std::vector<double>& bulges) {
  writeRegion("BOUNDARY", diameter, spacing, anchorage, points, bulges);
}

void VLT_CROLMAT_FEA_Mirvanto_Export::addArea(double diameter, double spacing, double anchorage,
                                              const std::vector<AcGePoint2d>& points,
                                              const std::vector<double>& bulges) {
  writeRegion("AREA", diameter, spacing, anchorage, points, bulges);
}

// Uses the layout of a region, with the width in place of the spacing and the bar as a strip of
// four corners.
void VLT_CROLMAT_FEA_Mirvanto_Export::addSingleBar(double diameter, double width, double anchorage,
                                                   const AcGePoint2d& start, const AcGePoint2d& end,
                                                   const AcGeVector2d& offset) {
  std::fprintf(m_pFile, "BAR\n");
  std::fprintf(m_pFile, "%.2f,%.3f\n", diameter, width);
  std::fprintf(m_pFile, "%f\n", anchorage);
  // The count is fixed, so it has to agree with the number of corners stripCorners returns.
  std::fprintf(m_pFile, "4\n");
  for (const AcGePoint2d& corner : stripCorners(start, end, width, offset)) {
    const AcGePoint3d p = to3D(corner);
    // The sides of the strip are straight, so the bulge is a literal zero, here with three
    // decimals.
    std::fprintf(m_pFile, "%f,%f,%f,0.000\n", p.x, p.y, p.z);
  }
  std::fprintf(m_pFile, "-1\n");
}
