#pragma once
// VLT_CPLFETruss: the truss element, a line element with the number of its
// cross section and its prestress force, both copied when properties are
// transferred or the truss is split. Drawing and editing are the editor
// application's (VLT_CPLFETrussARX); without it the truss is the host's
// line.
#include "vltfemodel/linear.h"

// The extension instance of the class.
class VLT_CPLFETrussARX : public VLT_CPLFELinearARX {};

class VLT_CPLFETruss : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CPLFETruss);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFETrussARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFETRUSS";
  static constexpr Adesk::UInt16 kCurrentVersion = 1;

  VLT_CPLFETruss();
  ~VLT_CPLFETruss() override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFETruss>& r);

  // Getters make the read check; setters do nothing during undo or redo.
  Adesk::UInt32 getCrossSectionIndex() const;
  void setCrossSectionIndex(Adesk::UInt32 index);
  double getPrestressForce() const;
  void setPrestressForce(double force);

  // Switch 44 and colour 53 of the analysis system (true and yellow without one).
  bool getVis_text_on() const override;
  vlt::ColourRGBA getVis_text_color() const override;
  VLT_CPLFELinearARX* getProtocolExtension() const override { return ms_pProtExt; }

  // The linear element's part, then the index and the force of another
  // truss (eInvalidInput for another element; the flags are not consulted).
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;

 protected:
  Acad::ErrorStatus onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) override;
  CString sectionText() const override;
  // The extension's drawing; without it the host's line.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  Adesk::UInt32 m_crossSectionIndex = 1;
  double m_prestressForce = 0.0;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
