#pragma once
// The stages of construction of a drawing: numbered stages with a name and
// a multiplier, one of them current. The list lives in the drawing's
// reinforcement parameters and is filed inside their records; its stage
// numbers are not filed (a list read back numbers its stages anew).
#include "core/acad_status.h"
#include "mfc/cstring.h"

#include <map>

class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CSoCList {
 public:
  struct SoCData {
    CString m_strName;
    int m_nMultiplier = 1;
  };

  VLT_CSoCList() = default;

  // Adds a stage under the next free number and answers the number; -1 for
  // an empty name (after trimming), a name with a refused character or a
  // name already present. A multiplier below 1 becomes 1. The first stage of
  // an empty list becomes current.
  int add(const CString& name, int multiplier);
  // The number of the stage of that name (the greatest when several bear
  // it), -1 when none.
  int getId(const CString& name) const;
  // -1 clears the current stage; an existing number becomes current; an
  // unknown number changes nothing and answers false.
  bool setCurrentSoC(int id);
  int getCurrentSoCId() const { return m_nCurrentSoC; }
  // The name of a stage, empty for an unknown number.
  CString getName(int id) const;
  // The multiplier of a stage, 1 for an unknown number.
  int getMultiplier(int id) const;
  bool idExist(int id) const { return m_mapSoC.count(id) != 0; }
  bool empty() const { return m_mapSoC.empty(); }
  std::size_t size() const { return m_mapSoC.size(); }
  void clear();
  const std::map<int, SoCData>& stages() const { return m_mapSoC; }

  // Name and multiplier of every stage in number order, then the current
  // stage's name. A record of an owner version above 1200 is refused (301).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);

 private:
  Acad::ErrorStatus writeDxf(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus readDxf(AcDbDxfFiler* filer, int ownerVersion);

  std::map<int, SoCData> m_mapSoC;
  int m_nCurrentSoC = -1;
};
