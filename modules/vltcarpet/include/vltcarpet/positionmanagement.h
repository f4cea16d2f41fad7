#pragma once
// The position list of a carpet: the distinct bar types (diameter and
// length, the length rounded to centimetres) among its realised bars, each
// numbered 1 to N and holding the (descriptor, segment) pairs of its bars;
// renumbering by length, blocking candidates, the weights of belts and
// rolling aids, the listing and the record; and the positions' share in
// the drawing's numbering of the reinforcement-detailing module, one
// registration a position, whose label the position keeps for the save.
#include "mfc/cstring.h"
#include "vltcarpet/subentity.h"
#include "vltrebar/assvbars.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class VLT_CROLMAT_PositionManagement : public VLT_CSubEntity {
 public:
  class Position {
   public:
    // A reader's position before its fields are read.
    Position() = default;
    // The length rounded to centimetres; not numbered.
    Position(double diameter, double length);
    // Numbers equal (or either -1), diameters within GL_EPS, lengths within 0.01.
    bool operator==(const Position& other) const;
    // Its record inside the list's (positionmanagement_filing.cpp).
    static void describe(vlt::kit::Fields<Position>& fields);

    std::int32_t m_nNumber = -1;
    double m_dDiameter = -1.0;
    double m_dLength = -1.0;
    std::set<std::pair<std::uint32_t, std::uint32_t>> m_setOfBars;
    CString m_strBLabel;
  };
  using PositionMap = std::map<std::int32_t, Position>;

  // One position registered in the detailing module's numbering: its
  // number in the carpet, bar count, diameter, length, the label it was
  // given and the steel material of the steel list.
  class PositionsForB : public VLT_CAssvBars {
   public:
    PositionsForB(int pos, int multi, double diameter, double length)
        : m_nPos(pos), m_nMulti(multi), m_dDiameter(diameter), m_dLength(length) {}
    PositionsForB(const PositionsForB&) = default;
    PositionsForB& operator=(const PositionsForB&) = default;
    ~PositionsForB() override = default;

    CString getLabel() const override { return m_strBLabel; }
    bool isAStirrup() const override { return false; }
    bool isExtract() const override { return false; }
    // Another registration of equal diameter and length (within GL_EPS)
    // and the same material.
    bool operator==(const VLT_CAssvBars& other) const override;
    // Length and diameter on the command line.
    int printInfo(int, std::set<CString>*) const override;
    long getRealMulti(int, int) const override { return m_nMulti; }
    void setBLabel(const CString& label) override { m_strBLabel = label; }
    // The steel-list lines: the position line and, with `withBGFM`, its
    // shape line. Quotes and control characters of the material become
    // blanks, so that a name cannot break its quoted field.
    std::list<CString> formatForSTLI(double count, const CString& name, bool withBGFM, bool shapeA1) const override;

    int rolmatPos() const { return m_nPos; }
    void setROLMATPos(int pos) { m_nPos = pos; }
    const CString& stliMaterial() const { return m_strSTLIMaterial; }
    void setSTLIMaterial(const CString& material) { m_strSTLIMaterial = material; }
    void addSelf(const CString& label) { addToPM(this, label); }
    void removeSelf() { removeFromPM(this); }

   private:
    bool isCompatible(double diameter, double length, const CString& material) const override;
    unsigned int numberOfBars() const override { return static_cast<unsigned int>(m_nMulti); }

    std::int32_t m_nPos = 0;
    std::int32_t m_nMulti = 0;
    double m_dDiameter = 0.0;
    double m_dLength = 0.0;
    CString m_strBLabel;
    CString m_strSTLIMaterial;
  };
  using Registrations = std::map<std::int32_t, std::unique_ptr<PositionsForB>>;

  VLT_CROLMAT_PositionManagement() = default;
  // A copy keeps the positions with their labels and starts without
  // registrations: those belong to the position list they were made for.
  VLT_CROLMAT_PositionManagement(const VLT_CROLMAT_PositionManagement& other);
  VLT_CROLMAT_PositionManagement& operator=(const VLT_CROLMAT_PositionManagement& other);
  // Registrations still held leave the detailing module's numbering with
  // their objects.
  ~VLT_CROLMAT_PositionManagement() override = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_PositionManagement>& fields);
  // "Used positions:" and one line a position.
  void list(const AcGeMatrix3d& matrix) const override;

  // The number of the position now holding the bar (a new one when none
  // has its diameter and length).
  int addPosition(double diameter, double length, std::uint32_t descriptor, std::uint32_t segment);
  // The first position of that diameter and length; -1 when none.
  int getPosition(double diameter, double length) const;
  // Removes the position (its registration withdrawn); the highest one
  // takes its number with its registration, and its former number is
  // answered (-1 when the removed one was the highest).
  int removePosition(int number);
  void changePosition(double diameter, double length, std::uint32_t descriptor);
  void removeDescriptor(std::uint32_t descriptor);
  void exchangeDescriptor(std::uint32_t oldDescriptor, std::uint32_t newDescriptor);
  int findPositionOfBar(std::uint32_t descriptor) const;
  int numberOfBarsForDescriptor(std::uint32_t descriptor) const;
  int numberOfBarsForPosition(int number) const;
  void getPositionParameters(int number, double& diameter, double& length) const;
  // The registration's label, else the number.
  CString formatPosition(int number) const;
  const PositionMap& positions() const { return m_mapOfPositions; }
  void resetPositionManagement();

  // Renumbered by ascending length, equal positions merged: the pairs (old
  // number, new number). Registrations follow their positions; those of
  // merged positions are withdrawn.
  std::vector<std::pair<std::int32_t, std::int32_t>> compact();
  // Groups of positions of one diameter whose lengths lie within the
  // diameter's allowed difference of the group's longest.
  std::vector<std::set<std::uint32_t>> findBlockingCandidates(
      std::vector<std::pair<double, double>> allowedDifferences) const;

  // Weights (kg) of the carpet's belts and rolling aids (one a belt); an
  // unknown weight per metre counts as 0.
  double weightOfInterconnects() const;
  double weightOfRollingAids() const;
  // 1.2 times the weight per metre of diameter 12 (the application's, else
  // the settings' cached table).
  double weightOfRollingAid() const;

  // The registrations in the detailing module's numbering: every position
  // anew (the numbering choosing the labels), those without a label yet,
  // those with a label under it; withdrawn and destroyed, the positions
  // keeping their labels.
  void transferPositionsToB();
  void updatePositionsInB();
  void transferExistingPositionsToB();
  void retractBPositions();
  const Registrations& registrations() const { return m_mapOfBPositions; }

 private:
  // The registration of the position stored under `key`, replacing one there.
  PositionsForB& makeRegistration(std::int32_t key, const Position& position, const CString& material);
  CString registrationMaterial() const;
  // Registers the positions (those without a label) with the labels the
  // numbering chooses.
  void registerAnew(bool unlabelledOnly);
  // The registrations' current labels into their positions (before a save).
  void syncPosToBPos() const;

  PositionMap m_mapOfPositions;
  Registrations m_mapOfBPositions;
};
