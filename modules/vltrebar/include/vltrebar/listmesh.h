#pragma once
// List meshes: reinforcement meshes described group by group of parallel
// bars instead of by a steel-list mesh type. In mesh coordinates (metres,
// origin at the mesh corner) longitudinal bars run along +y over the mesh
// length and stand side by side along +x; transverse bars run along +x and
// stand one above the other along +y. Each direction has a start edge
// group, a main group and an end edge group, in that order. Also the
// dialog record of a list mesh, the image a list mesh draws into, and the
// weights per metre of bar diameters.
#include "core/adesk.h"
#include "ge/line3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/elem.h"

#include <vector>

class AcDbDatabase;
class VLT_CBMListenMatte;
class VLT_CListenMatte_DCL;
struct VLT_CLimaData;

// A number not set.
inline constexpr double kVltLimaUndef = -1.7976931348623157e308;

// One drawn bar: a line element with the bar's diameter (metres) and
// whether it is the first bar of a double bar.
struct VLT_CElemDiam {
  ELEM m_Elem;
  double m_Durchmesser = 0.0;
  Adesk::Int32 m_DoppelStab = 0;
};

// What a list mesh draws into: a list of the drawn bars (a placed mesh's
// single bars), or an image of the editor application (a dialog preview),
// which sets m_IsImage and gets every bar through the mesh-field extension.
class VLT_CImage {
 public:
  explicit VLT_CImage(std::vector<VLT_CElemDiam>* list = nullptr);
  VLT_CImage(const VLT_CImage&) = delete;
  VLT_CImage& operator=(const VLT_CImage&) = delete;
  // An editor image is ended through the extension.
  virtual ~VLT_CImage();

  int IsImage() const { return m_IsImage; }
  void SetPtMin(double x, double y, double z);
  std::vector<VLT_CElemDiam>* getpLimaBarsDiam() const { return m_pLimaBarsDiam; }

  // A bar from start at the angle (0 along +x) of the length; its end
  // comes back through `end`.
  void DrawLine(const AcGePoint3d& start, double angle, double length, short colour, AcGePoint3d& end,
                double diameter, int doubleBar);
  // Into the list (the colour is not kept), else into the editor image.
  void DrawElem(short colour, const VLT_CElemDiam* element);

 protected:
  // The normal of the current UCS again.
  void Init();

  double m_Normal[3] = {0.0, 0.0, 1.0};
  Adesk::Int32 m_IsImage = 0;
  double m_PtMin[3] = {0.0, 0.0, 0.0};
  double m_PtReserve[3] = {0.0, 0.0, 0.0};
  std::vector<VLT_CElemDiam>* m_pLimaBarsDiam = nullptr;
};

// A group of parallel transverse bars (lengths in metres).
class VLT_CBMStab {
 public:
  VLT_CBMStab() = default;
  VLT_CBMStab(const VLT_CBMStab&) = default;
  VLT_CBMStab& operator=(const VLT_CBMStab&) = default;
  virtual ~VLT_CBMStab() = default;

  // n bars (n - 1 spacings; none below one bar).
  void SetStab(double diameter, double length, int n, double spacing, double x, double y, double z);
  void SetDiam(double diameter) { m_Durchmesser = diameter; }
  void SetDist(double spacing) { m_Abstand = spacing; }

  // 0 with an undefined diameter, length, spacing or start, or less than
  // two bars.
  int IsValid() const;
  double Durchmesser() const { return m_Durchmesser; }
  // The far end of the bars: start x + length (the length alone without
  // a start, undefined without a length).
  double Laenge() const;
  // The bars of a valid group, else 0.
  int StabAnzahl() const { return IsValid() != 0 ? m_Intervalle + 1 : 0; }
  double Abstand() const { return m_Abstand; }
  double XStart() const { return m_Start[0]; }
  double YStart() const { return m_Start[1]; }

  // The steel weight (0 for a group not valid).
  double Gewicht() const;
  // The group's block of a reinforcement exchange record (a group not
  // valid leaves the text); answers 5100.
  int strAdd(CString& text) const;

  // The bars from the start up along +y while they lie above 0 and not
  // beyond the limit.
  void Draw(VLT_CImage& image, short colour, double limit) const;
  // Every bar of a group of at least two bars.
  void GetLineSegs(std::vector<AcGeLineSeg3d>& segments) const;

 protected:
  virtual void Assert() const {}

  double m_Durchmesser = kVltLimaUndef;
  double m_Laenge = 3.0;
  Adesk::Int32 m_Intervalle = 0;
  double m_Abstand = kVltLimaUndef;
  double m_Start[3] = {kVltLimaUndef, kVltLimaUndef, 0.0};
};

// A group of parallel longitudinal bars: double bars (a second bar beside
// each), staggered (every second bar a short one), and with both the
// short bar the second of each pair (dz).
class VLT_CBMLaengsStab : public VLT_CBMStab {
 public:
  VLT_CBMLaengsStab() { m_Laenge = 14.0; }

  void SetLaengsStab(int doubleBars, int staggered, int dz, double shortStart, double shortEnd);
  int DoppelStab() const { return m_DoppelStab; }
  int Staffelung() const { return m_Staffelung; }
  int dz() const { return m_dz; }
  double AbstandKurzerStabAnfang() const { return m_AbstandKurzerStabAnfang; }
  double AbstandKurzerStabEnde() const { return m_AbstandKurzerStabEnde; }
  // Double bars, staggered and dz all set.
  int Laengsdz() const { return m_DoppelStab != 0 && m_Staffelung != 0 && m_dz != 0 ? 1 : 0; }
  // Start y + length.
  double Laenge() const;

  // `shortNext` says whether the group's first bar is a short one; it
  // comes back for the next group.
  double Gewicht(bool& shortNext) const;
  int strAdd(CString& text) const;

  // The bars from the start along +x while they lie above 0 and not beyond
  // the limit; the second bars of double bars `factor` diameters beside
  // the first when `drawDoubleBars` is set. `shortNext` as for the weight.
  void Draw(VLT_CImage& image, short colour, int& shortNext, double factor, int drawDoubleBars, double limit) const;
  void GetLineSegs(int drawDoubleBars, int& shortNext, double factor, std::vector<AcGeLineSeg3d>& segments) const;

 private:
  void Assert() const override {}
  // Where bar and second bar start and how long they are.
  struct Bar {
    AcGePoint3d start;
    double length = 0.0;
  };
  void bars(const AcGePoint3d& at, int shortNext, double factor, int drawDoubleBars, Bar& first, Bar& second,
            bool& hasSecond) const;

  Adesk::Int32 m_DoppelStab = 0;
  Adesk::Int32 m_Staffelung = 0;
  Adesk::Int32 m_dz = 0;
  double m_AbstandKurzerStabAnfang = 0.0;
  double m_AbstandKurzerStabEnde = 0.0;
};

// What a placed mesh of a list-mesh type gives: material, type name, width
// (the transverse bar length) and length, in drawing units.
struct MATTEN {
  CString m_Material;
  CString m_Name;
  double m_Breite = 0.0;
  double m_Laenge = 0.0;
};

class VLT_CBMListenMatte {
 public:
  VLT_CBMListenMatte() = default;
  // The list mesh of the type's name (a stirrup type without its suffix)
  // from the catalogue of db (the working drawing when null), else from the
  // steel list, at the given size; not valid when neither knows the name.
  VLT_CBMListenMatte(const MATTEN& mesh, double scale, AcDbDatabase* db = nullptr);
  VLT_CBMListenMatte(const VLT_CBMListenMatte&) = default;
  VLT_CBMListenMatte& operator=(const VLT_CBMListenMatte&) = default;
  // The groups of a direction are set only where its spacing is set.
  VLT_CBMListenMatte& operator=(const VLT_CListenMatte_DCL& record);
  void SetQuer(const VLT_CListenMatte_DCL& record);
  void SetLaengs(const VLT_CListenMatte_DCL& record);

  const CString& getName() const { return m_strName; }
  const VLT_CBMStab& quer(int group) const { return m_QuerStab[group]; }
  const VLT_CBMLaengsStab& laengs(int group) const { return m_LaengsStab[group]; }

  double QuerMaxLaenge() const;
  double QuerAbstand() const;
  double QuerDurchmesser() const { return m_QuerStab[1].Durchmesser(); }
  double QuerAbstandAnfang() const;
  double QuerAbstandEnde() const { return m_QuerAbstandEnde; }
  double QuerRandDurchmesser() const;
  int QuerAnzahlAnfang() const { return m_QuerStab[0].StabAnzahl(); }
  int QuerAnzahlEnde() const { return m_QuerStab[2].StabAnzahl(); }
  double LaengsMaxLaenge() const;
  double LaengsAbstand() const;
  double LaengsDurchmesser() const { return m_LaengsStab[1].Durchmesser(); }
  double LaengsAbstandAnfang() const;
  double LaengsAbstandEnde() const { return m_LaengsAbstandEnde; }
  double LaengsRandDurchmesser() const;
  int LaengsAnzahlAnfang() const { return m_LaengsStab[0].StabAnzahl(); }
  int LaengsAnzahlEnde() const { return m_LaengsStab[2].StabAnzahl(); }
  int LaengsDoppelStab() const { return m_LaengsStab[1].DoppelStab(); }
  int LaengsStaffelung() const { return m_LaengsStab[1].Staffelung(); }
  int Laengsdz() const { return m_LaengsStab[1].dz(); }
  double LaengsAbstandKurzerStabAnfang() const { return m_LaengsStab[1].AbstandKurzerStabAnfang(); }
  double LaengsAbstandKurzerStabEnde() const { return m_LaengsStab[1].AbstandKurzerStabEnde(); }
  int IsValid() const { return m_IsValid; }

  double Gewicht() const;

  // The segments of one group (0 start edge, 1 main, 2 end edge group).
  void GetQuerLineSegs(int stabNr, std::vector<AcGeLineSeg3d>& segments) const;
  void GetLaengsLineSegs(int stabNr, int drawDoubleBars, int& shortNext, double factor,
                         std::vector<AcGeLineSeg3d>& segments) const;
  // Draws the bars below the limits into the image (the placed mesh's
  // drawing calls it): edge groups in colour 1 for an editor image, 2
  // otherwise, main groups in 2; an empty edge group only where it does not
  // start at its main group or beyond the end distance.
  void Draw(VLT_CImage& image, int drawDoubleBars, double xLimit, double yLimit) const;

 private:
  void Assert() const {}

  CString m_strName;
  VLT_CBMLaengsStab m_LaengsStab[3];
  double m_LaengsAbstandEnde = kVltLimaUndef;
  VLT_CBMStab m_QuerStab[3];
  double m_QuerAbstandEnde = kVltLimaUndef;
  Adesk::Int32 m_IsValid = 1;
  double m_Scale = 1.0;
};

// The record a list-mesh dialog of the editor application edits: lengths
// in metres, spacings and distances in centimetres, diameters as indexes of
// the editor application's diameter choice list (-1 none).
class VLT_CListenMatte_DCL {
 public:
  static constexpr int kNameLength = 16;

  explicit VLT_CListenMatte_DCL(VLT_CBMListenMatte& mesh);
  ~VLT_CListenMatte_DCL();
  // From catalogue data (weight 0).
  VLT_CListenMatte_DCL& operator=(const VLT_CLimaData& data);
  wchar_t*& name() { return m_Name; }

  wchar_t* m_Name = nullptr;
  double m_LaengsLaenge = 0.0;
  double m_LaengsReserve = kVltLimaUndef;
  double m_LaengsAbstand = 0.0;
  Adesk::Int32 m_LaengsDurchmesserPopup = -1;
  double m_LaengsAbstandAnfang = 0.0;
  double m_LaengsAbstandEnde = 0.0;
  Adesk::Int32 m_LaengsDoppelStab = 0;
  double m_QuerLaenge = 0.0;
  double m_QuerReserve = kVltLimaUndef;
  double m_QuerAbstand = 0.0;
  Adesk::Int32 m_QuerDurchmesserPopup = -1;
  double m_QuerAbstandAnfang = 0.0;
  double m_QuerAbstandEnde = 0.0;
  double m_Gewicht = 0.0;
  Adesk::Int32 m_LaengsStaffelung = 0;
  Adesk::Int32 m_Laengsdz = 0;
  double m_LaengsAbstandKurzerStabAnfang = 0.0;
  double m_LaengsLaengeKurzerStab = 0.0;
  Adesk::Int32 m_LaengsRandDurchmesserPopup = -1;
  Adesk::Int32 m_LaengsAnzahlAnfang = 0;
  Adesk::Int32 m_LaengsAnzahlEnde = 0;
  Adesk::Int32 m_QuerRandDurchmesserPopup = -1;
  Adesk::Int32 m_QuerAnzahlAnfang = 0;
  Adesk::Int32 m_QuerAnzahlEnde = 0;
  Adesk::Int32 m_Status = 0;

 private:
  friend class VLT_CBMListenMatte;
  VLT_CListenMatte_DCL(const VLT_CListenMatte_DCL&) = delete;
  VLT_CListenMatte_DCL& operator=(const VLT_CListenMatte_DCL&) = delete;
  void setName(const CString& name);
  // Through the editor application's choice list: -1 / undefined without it.
  int Durchmesser2Popup(double diameter);
  double Popup2Durchmesser(int index) const;
};

// The weight per metre of a bar diameter in millimetres: the steel list's
// (within 0.0011920928955078125 or a hundredth of that relative), else the
// solid steel bar's, 7860 kg/m3 (the editor application is told so once
// per drawing and diameter).
double diam2Weight(double diameter, AcDbDatabase* db = nullptr);
