#pragma once
// The position list of a carpet: the distinct bar types (diameter and
// length, the length rounded to centimetres) among its realised bars, each
// numbered 1 to N and holding the (descriptor, segment) pairs of its bars;
// renumbering by length, blocking candidates, the weights of belts and
// rolling aids, the listing and the record.
#include "mfc/cstring.h"
#include "vltcarpet/subentity.h"

#include <cstdint>
#include <map>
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

    std::int32_t m_nNumber = -1;
    double m_dDiameter = -1.0;
    double m_dLength = -1.0;
    std::set<std::pair<std::uint32_t, std::uint32_t>> m_setOfBars;
    CString m_strBLabel;
  };
  using PositionMap = std::map<std::int32_t, Position>;

  VLT_CROLMAT_PositionManagement() = default;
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
  // Removes the position; the highest one takes its number, which is
  // answered (-1 when the removed one was the highest).
  int removePosition(int number);
  void changePosition(double diameter, double length, std::uint32_t descriptor);
  void removeDescriptor(std::uint32_t descriptor);
  void exchangeDescriptor(std::uint32_t oldDescriptor, std::uint32_t newDescriptor);
  int findPositionOfBar(std::uint32_t descriptor) const;
  int numberOfBarsForDescriptor(std::uint32_t descriptor) const;
  int numberOfBarsForPosition(int number) const;
  void getPositionParameters(int number, double& diameter, double& length) const;
  CString formatPosition(int number) const;
  const PositionMap& positions() const { return m_mapOfPositions; }
  void resetPositionManagement();

  // Renumbered by ascending length, equal positions merged: the pairs (old
  // number, new number).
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

  // Withdraws the carpet's positions from the reinforcement-detailing
  // module, and registers them there again. The registrations come with the
  // detailing module's numbering; until then there are none.
  void retractBPositions() {}
  void transferExistingPositionsToB() {}
  void updatePositionsInB() {}

 private:
  PositionMap m_mapOfPositions;
};
