#pragma once
// The reinforcement-standard manager: finds the installed standard plug-ins
// in the registry once per process and answers anchorage and lap lengths
// (in metres, -1 on failure), grade lists and the persistent dialog data of
// a standard selected by its exact display name ("DIN 1045", "EC 2", ...).
// The calling thread must have initialised COM (CoInitialize).
#include "core/wintypes.h"
#include "mfc/cstring.h"

#include <vector>

#define VLTRCSTD_EXPORT __attribute__((visibility("default")))

class VLTRCSTD_EXPORT VLT_CReinforcementStandards {
 public:
  // The one manager; the first call reads the registry.
  static VLT_CReinforcementStandards& instance();
  static VLT_CReinforcementStandards* m_instance;

  VLT_CReinforcementStandards& operator=(const VLT_CReinforcementStandards&) { return *this; }

  // The display names of the standards whose registered Version is at least
  // `minVersion`, ordered by character code.
  void availableStandards(std::vector<CString>& names, int minVersion) const;

  // The grades of a standard; _com_error(E_POINTER) when the standard cannot
  // be created; an empty list when the plug-in fails.
  void availableSteelGrades(const CString& standard, std::vector<CString>& grades) const;
  void availableConcreteGrades(const CString& standard, std::vector<CString>& grades) const;
  // The steel-list table id; -1 when the call fails; _com_error(E_POINTER)
  // when the standard cannot be created.
  int stliTabId(const CString& standard) const;

  double anchorageLength(const CString& standard, bool lowerLayer, double diameterMM,
                         const CString& concreteGrade, const CString& steelGrade,
                         double slabWidthM, double bendUpAngle) const;
  double overlapLength(const CString& standard, bool lowerLayer, double diameterMM,
                       const CString& concreteGrade, const CString& steelGrade, double slabWidthM,
                       double bendUpAngle, double overlapPercentage, double barDistanceM) const;
  // With the required and provided steel areas; a plug-in without them
  // answers the form without.
  double anchorageLength(const CString& standard, bool lowerLayer, double diameterMM,
                         const CString& concreteGrade, const CString& steelGrade,
                         double slabWidthM, double bendUpAngle, double neededAs,
                         double resultingAs) const;
  double overlapLength(const CString& standard, bool lowerLayer, double diameterMM,
                       const CString& concreteGrade, const CString& steelGrade, double slabWidthM,
                       double bendUpAngle, double neededAs, double resultingAs,
                       double overlapPercentage, double barDistanceM) const;
  // The lap dialog of the plug-in over these values (what the user changes
  // is not handed back); without dialogs the plain length.
  double overlapLengthDlg(const CString& standard, bool lowerLayer, double diameterMM,
                          const CString& concreteGrade, const CString& steelGrade,
                          double slabWidthM, double bendUpAngle, double neededAs,
                          double resultingAs, double overlapPercentage,
                          double barDistanceM) const;

  // Dialogs over the plug-in's settings record `staticKey` (-1: a new one,
  // whose key is written back). Lengths as the plug-in answers them.
  double overlapLengthDlg(const CString& standard, double diameterMM, int& staticKey) const;
  double anchorageLengthDlg(const CString& standard, double diameterMM, int& staticKey) const;
  double lengthDlg(const CString& standard, double diameterMM, int& staticKey) const;
  void getPersistentData(const CString& standard, int staticKey,
                         std::vector<CString>& data) const;
  void setPersistentData(const CString& standard, int& staticKey,
                         const std::vector<CString>& data) const;
  int allocateStaticKey(const CString& standard) const;

 private:
  VLT_CReinforcementStandards() = default;
  void initialize();
  void searchForStandardDLLs(HKEY classIdRoot);
};
