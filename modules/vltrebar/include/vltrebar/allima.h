#pragma once
// The list-mesh catalogue of a drawing: its list meshes and drawing meshes
// by name, the standard mesh types it uses, and the editor application's
// project data. A member of the drawing's mesh parameters, which file it
// inside their record.
#include "core/acad_status.h"
#include "mfc/cstring.h"
#include "mfc/cstringarray.h"
#include "vltrebar/drawingmesh.h"

#include <map>
#include <memory>
#include <set>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CMeshParam;
class VLT_CProjectData;

// One list mesh, metres.
struct VLT_CLimaData {
  static constexpr Adesk::Int32 kEndMarker = 34566344;

  double m_LaengsLaenge = 0.0;
  double m_LaengsAbstand = 0.0;
  double m_LaengsDurchmesser = 0.0;
  double m_LaengsAbstandAnfang = 0.0;
  double m_LaengsAbstandEnde = 0.0;
  double m_LaengsRandDurchmesser = 0.0;
  Adesk::Int32 m_LaengsAnzahlAnfang = 0;
  Adesk::Int32 m_LaengsAnzahlEnde = 0;
  // 4 the short bar of a double bar is its second, 2 double bars, 1
  // staggered bars.
  Adesk::Int32 m_LaengsFlags = 0;
  double m_AbstandKurzerStabAnfang = 0.0;
  double m_AbstandKurzerStabEnde = 0.0;
  double m_QuerLaenge = 0.0;
  double m_QuerAbstand = 0.0;
  double m_QuerDurchmesser = 0.0;
  double m_QuerAbstandAnfang = 0.0;
  double m_QuerAbstandEnde = 0.0;
  double m_QuerRandDurchmesser = 0.0;
  Adesk::Int32 m_QuerAnzahlAnfang = 0;
  Adesk::Int32 m_QuerAnzahlEnde = 0;
  CString m_Name;
  bool m_IsStdMesh = false;
  CString m_Text;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
};

class VLT_CAllLima {
 public:
  ~VLT_CAllLima();

  // Made by the editor application on first use while it is there.
  VLT_CProjectData* getProjectData() const;
  void setProjectData(VLT_CProjectData* data) { m_pProjectData = data; }

  void getLimaNames(CStringArray& names) const;
  void getZeimaNames(CStringArray& names) const;
  int getLimaData(const CString& name, VLT_CLimaData& data) const;
  int getZeimaData(const CString& name, VLT_CDrawingMesh& mesh) const;
  bool doesLimaExist(const CString& name) const { return m_Limas.count(name) != 0; }
  bool doesZeimaExist(const CString& name) const { return m_Zeimas.count(name) != 0; }
  // For the editor application: an entry under the record's own name.
  void setLima(const VLT_CLimaData& data) { m_Limas[data.m_Name] = data; }
  void setZeima(const VLT_CDrawingMesh& mesh);
  void removeLima(const CString& name) { m_Limas.erase(name); }
  void removeZeima(const CString& name) { m_Zeimas.erase(name); }

  // A standard mesh type drawn in the drawing (a stirrup type without its
  // stirrup suffix).
  void addUsedStdMesh(const CString& name);
  const std::set<CString>& getUsedStdMeshes() const { return m_UsedStdMeshes; }

  // List meshes, drawing meshes, the steel-list records of the used
  // standard meshes, end marker. A file save of a catalogue with list
  // meshes leaves out the entries no mesh field or stirrup bar mark of the
  // drawing written uses.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // The catalogue read replaces the entries held; the mesh types join the
  // steel list (not from undo).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, Adesk::Int32 version, AcDbDatabase* db);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, Adesk::Int32 version);

 private:
  friend class VLT_CMeshParam;
  VLT_CAllLima() = default;
  VLT_CAllLima(const VLT_CAllLima& other);
  VLT_CAllLima& operator=(const VLT_CAllLima& other);

  // The names of what is written to `db`, those its positions use when
  // pruning applies and can be done.
  void written(AcDbDatabase* db, AcDb::FilerType type, std::map<CString, const VLT_CLimaData*>& limas,
               std::map<CString, const VLT_CDrawingMesh*>& zeimas) const;

  std::map<CString, VLT_CLimaData> m_Limas;
  std::map<CString, std::unique_ptr<VLT_CDrawingMesh>> m_Zeimas;
  mutable VLT_CProjectData* m_pProjectData = nullptr;
  std::set<CString> m_UsedStdMeshes;
};

// The list-mesh record of a steel-list mesh type; 0 (the record untouched)
// when the steel list lacks the name.
int vlt_limaDataFromStdMesh(VLT_CLimaData& data, const CString& name);
