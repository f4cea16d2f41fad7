#pragma once
// VLT_CBeam: the beam element, a line element with its analysis properties:
// hinge words (release bits 0 to 6, the spring's work law × 65536) and
// cross-section numbers at both ends, the bedding profile, the axis mode,
// the structural line it came from and user-defined sections along it
// (VLT_CBeamSection, positions relative to its length). It keeps the
// sections in step when it is turned round, split or copied, writes its
// element information and hands drawing and editing to the editor
// application (VLT_CBeamARX).
#include "vltfemodel/beamsection.h"
#include "vltfemodel/linear.h"

#include <vector>

// The extension instance of the class.
class VLT_CBeamARX : public VLT_CPLFELinearARX {};

class VLT_CBeam : public VLT_CPLFELinear {
  ACRX_DECLARE_MEMBERS(VLT_CBeam);
  VLT_FE_CLASS_EXTENSION(VLT_CBeamARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CBEAM";
  static constexpr Adesk::UInt16 kCurrentVersion = 4;
  static constexpr Adesk::Int32 kEndWord = 0x0264593D;
  // Sections closer to an end than this lie at it.
  static constexpr double kHingeTolerance = 0.0011920928955078125;
  // The user-defined mark of a section's type word.
  static constexpr int kUserDefined = 2;

  enum AxisMode : Adesk::Int32 { kCentred = 0, kEccentric = 1, kPile = 2 };
  // A vector: a new beam allocates nothing for its lists (drawings hold
  // many beams, most with few sections).
  using Sections = std::vector<VLT_CBeamSection>;

  VLT_CBeam();
  ~VLT_CBeam() override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CBeam>& r);

  // Getters make the read check; setters do nothing during undo or redo.
  Adesk::Int16 getBeddingProfileIndex() const;
  void setBeddingProfileIndex(Adesk::Int16 index);
  Adesk::Int16 numberStructEdge() const;
  void setNumberStructEdge(Adesk::Int16 number);
  AxisMode getAxisMode() const;
  void setAxisMode(AxisMode mode);
  bool showSections() const;
  void showSections(bool show);
  bool getAutoGenerateSections() const;
  void setAutoGenerateSections(bool generate);
  Adesk::UInt16 getAutoGenerateValue() const;

  Adesk::Int32 getStartHinge() const;
  Adesk::Int32 getEndHinge() const;
  // The whole word; it is copied into the section at that end (also the
  // stored word during undo or redo).
  void setStartHinge(Adesk::Int32 hinge);
  void setEndHinge(Adesk::Int32 hinge);
  // Release bit i from argument i + 1; the work law is cleared.
  void setStartHinge(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);
  void setEndHinge(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);
  long getStartWorklaw() const;
  long getEndWorklaw() const;
  // The work-law part replaced, the release bits kept (no undo test).
  void setStartWorklaw(long law);
  void setEndWorklaw(long law);

  Adesk::UInt32 getStartCrossSection() const;
  Adesk::UInt32 getEndCrossSection() const;
  // A new number empties the cached sections (also during undo or redo) and
  // aligns the section at that end.
  void setStartCrossSection(Adesk::UInt32 section);
  void setEndCrossSection(Adesk::UInt32 section);

  // The sections as stored (changes nothing: the end section's profile is
  // aligned where sections or cross sections are set or read).
  const Sections& getUserDefinedSections() const;
  // Replaces the list, sorted by ratio, each marked user-defined.
  void setUserDefinedSections(const Sections& sections);
  // Every ratio r becomes 1 − r, the order reversed.
  static void invertSections(Sections& sections);
  const Sections& cachedSections() const { return m_cachedSections; }

  // Switch 43 and colour 52 of the analysis system (true and blue without one).
  bool getVis_text_on() const override;
  vlt::ColourRGBA getVis_text_color() const override;
  VLT_CPLFELinearARX* getProtocolExtension() const override { return ms_pProtExt; }

  // The line element's turn, then the sections mirrored.
  Acad::ErrorStatus turnAround() override;
  // The line element's part, then the beam's properties (not its sections);
  // eInvalidInput from another element.
  Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) override;
  void appendElementInfo(vlt::ElementInfoContext& context) const override;

 protected:
  Acad::ErrorStatus onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) override;
  CString sectionText() const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  struct LinearRecord;
  struct WorkLawRecord;
  struct CacheReset;
  // The older layouts' readers: version 0 (no beam fields) and 1.
  static Acad::ErrorStatus readVersion0Dwg(VLT_CBeam& beam, AcDbDwgFiler& filer, int version);
  static Acad::ErrorStatus readVersion0Dxf(VLT_CBeam& beam, AcDbDxfFiler& filer, int version);
  static Acad::ErrorStatus readVersion1Dwg(VLT_CBeam& beam, AcDbDwgFiler& filer, int version);
  static Acad::ErrorStatus readVersion1Dxf(VLT_CBeam& beam, AcDbDxfFiler& filer, int version);
  // What a record of version 1 derives from its bedding and sections.
  void deriveFromOlderRecord(Adesk::Int16 bedding);
  void setHinge(Adesk::Int32& hinge, Adesk::Int32 word, bool atStart);
  static void setWorkLaw(Adesk::Int32& hinge, long law);
  void alignEndSections();
  bool writable();

  Adesk::Int16 m_beddingProfileIndex = 0;
  Adesk::Int16 m_numberStructEdge = 0;
  Adesk::Int32 m_startHinge = 0;
  Adesk::Int32 m_endHinge = 0;
  Adesk::UInt32 m_startCrossSection = 1;
  Adesk::UInt32 m_endCrossSection = 1;
  Adesk::Int32 m_axisMode = kCentred;
  bool m_autoGenerateSections = true;
  Adesk::UInt16 m_autoGenerateValue = 5;
  Sections m_userDefinedSections;
  Sections m_cachedSections;
  Adesk::Int32 m_showSections = 0;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
