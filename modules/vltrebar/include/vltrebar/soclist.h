#pragma once
// The stages of construction of a drawing: numbered stages with a name and
// a multiplier, one of them current. The list lives in the drawing's
// reinforcement parameters and is filed inside their records; its stage
// numbers are not filed (a list read back numbers its stages anew).
#include "core/acad_status.h"
#include "mfc/cstring.h"

#include <map>
#include <utility>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CSoCList {
 public:
  struct SoCData {
    CString m_strName;
    int m_nMultiplier = 1;
  };

  VLT_CSoCList() = default;

  // The name of no particular stage, and that of a damaged one.
  static CString defaultStageOfConstruction();
  static CString damagedStageOfConstruction();

  // Adds a stage under the smallest free number not below the number of
  // stages and answers the number; -1 for an empty name (after trimming), a
  // name with a refused character or a name already present. A multiplier
  // below 1 becomes 1. The first stage of an empty list becomes current.
  int add(const CString& name, int multiplier);
  // Renames a stage (trimmed; other stages of that name are not looked
  // for); false for an unknown number or a refused name.
  bool setNewName(int id, const CString& name);
  // 0 or more; false for an unknown number or a negative multiplier.
  bool setNewMultiplier(int id, int multiplier);
  // Removes a stage; the current number stays.
  bool deleteSoC(int id);
  CString getCurrentSoCName() const { return getName(m_nCurrentSoC); }
  bool doesNameExist(const CString& name) const { return idExist(getId(name)); }
  // Not empty and without a refused character (not trimmed first).
  bool isValidName(const CString& name) const;
  // The stages in number order.
  std::vector<std::pair<int, CString>> getList() const;
  std::map<int, SoCData> getCompleteList() const { return m_mapSoC; }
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
  // The readers keep a stored multiplier of 0 or more.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  // The part described on the kit: the stages merged by name, the current one.
  static void describe(vlt::kit::Fields<VLT_CSoCList>& fields);

 private:
  // A stage as its record holds it.
  struct Stored;
  // A stage read from a record: added when its name is new, else its
  // multiplier replaced; a stored multiplier of 0 or more is kept.
  void takeStored(const CString& name, int multiplier);

  std::map<int, SoCData> m_mapSoC;
  int m_nCurrentSoC = -1;
};
