#pragma once
// VLT_CBeamSection: one cross-section entry of a beam at a position given
// as a fraction of the beam's length (0 at the start node, 1 at the end
// node): its index, profile number (never below 0 when set), type word,
// hinge word and the work law of the hinge spring. A plain value, filed
// inside its beam's record; it converts from and to the analysis database's
// section records with the beam length the caller gives.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "vltdocument/adbbeamsection.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CBeamSection {
 public:
  // Hinge words and work laws are packed as work law × 65536 + hinge word.
  static constexpr double kWorkLawFactor = 65536.0;
  // Entries whose ratios differ by less than this are the same position.
  static constexpr double kSamePosition = 0.0001;

  VLT_CBeamSection() = default;
  VLT_CBeamSection(vlt::tagADB_BEAM_SCT record, double length);
  // The older record: no index and no work law.
  VLT_CBeamSection(vlt::ABSCHN record, double length);
  VLT_CBeamSection(const VLT_CBeamSection&) = default;
  VLT_CBeamSection& operator=(const VLT_CBeamSection&) = default;
  virtual ~VLT_CBeamSection() = default;

  int index() const { return m_index; }
  void setIndex(int index) { m_index = index; }
  int profileIndex() const { return m_profileIndex; }
  // Values below 1 are stored as 0.
  void setProfileIndex(int profile) { m_profileIndex = profile < 1 ? 0 : profile; }
  int ityp() const { return m_ityp; }
  void setItyp(int type) { m_ityp = type; }
  int itp2() const { return m_itp2; }
  void setItp2(int hinge) { m_itp2 = hinge; }
  int springWorkLaw() const { return m_springWorkLaw; }
  void setSpringWorkLaw(int law) { m_springWorkLaw = law; }
  double ratio() const { return m_ratio; }
  void setRatio(double ratio) { m_ratio = ratio; }

  // The work law of a packed word (truncated toward zero) and its hinge part.
  static int workLawOf(Adesk::Int32 packed);
  static Adesk::Int32 hingeOf(Adesk::Int32 packed);
  Adesk::Int32 packedHinge() const;
  void setPackedHinge(Adesk::Int32 packed);

  vlt::tagADB_BEAM_SCT createADBEntry(double length) const;

  // By position alone.
  bool operator==(const VLT_CBeamSection& other) const;
  bool operator!=(const VLT_CBeamSection& other) const { return !(*this == other); }
  bool operator<(const VLT_CBeamSection& other) const { return m_ratio < other.m_ratio; }
  bool operator>(const VLT_CBeamSection& other) const { return m_ratio > other.m_ratio; }

  // The entry inside its beam's record: binary index, packed hinge word,
  // type, profile, ratio; DXF (by position) 70 index, 70 hinge word, 70
  // type, 70 profile, 40 ratio, each integer read whole (the work law is
  // filed after the beam's other groups). The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  static void describe(vlt::kit::Fields<VLT_CBeamSection>& f);

 private:
  struct HingeRecord;

  Adesk::Int32 m_index = 0;
  Adesk::Int32 m_profileIndex = 0;
  Adesk::Int32 m_ityp = 1;
  Adesk::Int32 m_itp2 = 0;
  Adesk::Int32 m_springWorkLaw = 0;
  double m_ratio = 0.0;
};
