#pragma once
// VLT_CColumnSup: a column that supports a structural point or meets a
// structural line: one or two widths, length, fixity and material number.
// A value filed inside its owner's record; the owner decides whether the
// column is there (the presence flag, filed by the owner) and passes the DXF
// codes. The record stays by hand: its DXF codes are the owner's (two sets
// per owner, one code shared by two fields in the line), which a class's
// fixed description cannot hold.
//
//   binary: Double width x, [Double width y], Double length, Double fixity,
//           Int32 material number (width y only with two widths);
//   DXF:    firstCode, [firstCode + 1], firstCode + 2, firstCode + 3 (reals),
//           materialCode (16-bit); an item of another code ends the read
//           with eDwgReadFailed (67).
#include "core/acad_status.h"
#include "core/adesk.h"
#include "mfc/cstring.h"

#include <string>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CColumnSup {
 public:
  explicit VLT_CColumnSup(bool twoWidths = true) : m_twoWidths(twoWidths) {}
  VLT_CColumnSup(const VLT_CColumnSup&) = default;
  VLT_CColumnSup& operator=(const VLT_CColumnSup&) = default;
  virtual ~VLT_CColumnSup() = default;

  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int firstCode, int materialCode);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer, int firstCode, int materialCode) const;
  // Prints the record, the labels in a column of 28 characters when `wide`,
  // else 20; `caption` names the column's position ("above", "below").
  virtual void InfoList(int wide, const CString& caption) const;
  // The lines InfoList prints.
  std::vector<std::wstring> infoLines(int wide, const CString& caption) const;

  double getWidthX() const { return m_widthX; }
  void setWidthX(double v) { m_widthX = v; }
  double getWidthY() const { return m_widthY; }
  void setWidthY(double v) { m_widthY = v; }
  double getLength() const { return m_length; }
  void setLength(double v) { m_length = v; }
  double getFixity() const { return m_fixity; }
  void setFixity(double v) { m_fixity = v; }
  Adesk::Int32 getMaterialNr() const { return m_materialNr; }
  void setMaterialNr(Adesk::Int32 v) { m_materialNr = v; }
  bool hasTwoWidths() const { return m_twoWidths; }
  void setTwoWidths(bool on) { m_twoWidths = on; }
  Adesk::Int32 getPresent() const { return m_present; }
  void setPresent(Adesk::Int32 v) { m_present = v; }

  bool operator==(const VLT_CColumnSup&) const = default;

 private:
  double m_widthX = 0.0;
  double m_widthY = 0.0;
  double m_length = 0.0;
  double m_fixity = 0.0;
  Adesk::Int32 m_materialNr = 1;
  bool m_twoWidths = true;
  Adesk::Int32 m_present = 0;
};
