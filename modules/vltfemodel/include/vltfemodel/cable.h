#pragma once
// VLT_CPLFECable: the cable element, a line element with the number of its
// cross section and its prestress force, both copied when properties are
// transferred or the cable is split. Drawing and editing are the editor
// application's (VLT_CPLFECableARX); without it the cable draws as line
// elements do.
#include "vltfemodel/linear.h"

// The extension instance of the class.
class VLT_CPLFECableARX : public VLT_CPLFELinearARX {};

class VLT_CPLFECable : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CPLFECable);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFECableARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECABLE";
  static constexpr Adesk::UInt16 kCurrentVersion = 1;

  VLT_CPLFECable();
  ~VLT_CPLFECable() override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFECable>& r);

  // Getters make the read check; setters do nothing during undo or redo.
  Adesk::UInt32 getCrossSectionIndex() const;
  void setCrossSectionIndex(Adesk::UInt32 index);
  double getPrestressForce() const;
  void setPrestressForce(double force);

  // Switch 45 and colour 54 of the analysis system (true and yellow without one).
  bool getVis_text_on() const override;
  vlt::ColourRGBA getVis_text_color() const override;
  VLT_CPLFELinearARX* getProtocolExtension() const override { return ms_pProtExt; }

  // The linear element's part, then the index and the force of another
  // cable (eInvalidInput for another element; the flags are not consulted).
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;

 protected:
  Acad::ErrorStatus onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) override;
  CString sectionText() const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  Adesk::UInt32 m_crossSectionIndex = 1;
  double m_prestressForce = 0.0;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
