#pragma once
// A row of placed meshes in a mesh field: the row owns its placed meshes,
// keeps the placement of its label and the layout of its text block per
// viewport, and files itself inside the field's record with the field's
// version. Also the placement record of a row's or placed mesh's label.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/viewobject.h"

#include <map>
#include <set>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiCommonDraw;
class VLT_CAcMeshField;
class VLT_CBarMark;
class VLT_CExtractAdds;
class VLT_CMesh;
class VLT_CMeshPlaced;
class VLT_CMeshStyle;
namespace vlt::kit {
template <class T>
class Fields;
}

// Where a label stands: what it shows, its point along the label line (a
// fraction), its distance to the right of the line, the turn added to the
// line's direction, and the label line's distance in a side view.
class VLT_CMeshRwPlData {
 public:
  static constexpr double kUnset = -3.4028234663852886e+38;

  VLT_CNBEnums::MBView getMBView() const { return m_MBView; }
  void setMBView(VLT_CNBEnums::MBView view) { m_MBView = view; }
  double getLocationMB() const { return m_LocationMB; }
  void setLocationMB(double value) { m_LocationMB = value; }
  double getLocationDist() const { return m_LocationDist; }
  void setLocationDist(double value) { m_LocationDist = value; }
  double getLocationAngle() const { return m_LocationAngle; }
  void setLocationAngle(double value) { m_LocationAngle = value; }
  double getDistLabel() const { return m_DistLabel; }
  double& getDistLabelNc() { return m_DistLabel; }
  void setDistLabel(double value) { m_DistLabel = value; }

  void check() const;

  // Owner version 108 and below: no distance and angle.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version);
  static void describe(vlt::kit::Fields<VLT_CMeshRwPlData>& f);

  VLT_CNBEnums::MBView m_MBView = VLT_CNBEnums::kUndefined;
  double m_LocationMB = 0.5;
  double m_LocationDist = 0.0;
  double m_LocationAngle = 0.0;
  double m_DistLabel = kUnset;
};

namespace VLT_CNBEnums {
// Corners of a placed mesh: the insertion corner, the end of its length
// side, the end of its width side, the opposite corner.
enum CornerPT : int { kCorner0 = 0, kCorner1 = 1, kCorner2 = 2, kCorner3 = 3 };
// How the sheets of a row follow each other.
enum Displace2nd : int { kInX = 0, kInY = 1, kNoDisplace = 2 };
}  // namespace VLT_CNBEnums

class VLT_CMeshRow {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  explicit VLT_CMeshRow(VLT_CAcMeshField* meshField = nullptr);
  VLT_CMeshRow(const VLT_CMeshRow& other);
  VLT_CMeshRow& operator=(const VLT_CMeshRow& other);
  virtual ~VLT_CMeshRow();

  // The placed meshes: destroyed and emptied / replaced by copies of
  // `source` pointed at this row (what the row held is destroyed first).
  void deletePlacedArray();
  void copyPlacedArray(const std::vector<VLT_CMeshPlaced*>& source);
  // n placed meshes: those beyond n are destroyed, new slots get default
  // placed meshes of this row.
  void resize(unsigned n);
  // Takes a placed mesh (owned from now on) at the end of the row.
  void append(VLT_CMeshPlaced* placed);

  void setMeshField(VLT_CAcMeshField* meshField) { m_pMeshField = meshField; }
  VLT_CAcMeshField* getMeshField() const { return m_pMeshField; }
  VLT_CAcMeshField* getMeshFieldNc() const { return m_pMeshField; }
  AcDbObjectId objectId() const;
  const VLT_CMeshStyle* getMS() const;
  // The mesh and the extract additions of the row's mesh field (the row
  // must belong to one).
  const VLT_CMesh* getMesh() const;
  VLT_CMesh* getMeshNc();
  VLT_CExtractAdds* getExtractAdds() const;
  double getRadius() const;
  double getNmCorrect() const;
  double getMinLapLength(int i) const;
  int getMeshView() const;
  int getSideView() const;
  VLT_CNBEnums::KindOfBlock kindOfBlock() const;
  int isAStirrup() const;

  unsigned getSize() const { return static_cast<unsigned>(m_MeshPlacedArray.size()); }
  const VLT_CMeshPlaced& operator[](int i) const { return *m_MeshPlacedArray[static_cast<std::size_t>(i)]; }
  VLT_CMeshPlaced& operator[](int i) { return *m_MeshPlacedArray[static_cast<std::size_t>(i)]; }
  const std::vector<VLT_CMeshPlaced*>& getMeshPlacedArray() const { return m_MeshPlacedArray; }
  const AcGeVector3d& getDisplacement() const { return m_Displacement; }
  void setDisplacement(const AcGeVector3d& displacement) { m_Displacement = displacement; }

  // The entries of the per-viewport maps for a draw context, of the null id.
  const VLT_CMeshRwPlData& getRwData(const AcGiCommonDraw* draw) const { return m_RwData.get(draw); }
  VLT_CMeshRwPlData& getRwDataNc(const AcGiCommonDraw* draw) { return m_RwData.get(draw); }
  const VLT_CTextBlockVecs& getTextBlockVecs(const AcGiCommonDraw* draw) const { return m_TextBlockVecs.get(draw); }
  VLT_CTextBlockVecs& getTextBlockVecsNc(const AcGiCommonDraw* draw) { return m_TextBlockVecs.get(draw); }
  const VLT_CMeshRwPlData& getRwDataId() const { return m_RwData.get(AcDbObjectId::kNull); }
  VLT_CMeshRwPlData& getRWDataIdNc() { return m_RwData.get(AcDbObjectId::kNull); }
  const VLT_CVpDepData<VLT_CMeshRwPlData>& rwDataMap() const { return m_RwData; }
  const VLT_CVpDepData<VLT_CTextBlockVecs>& textBlockMap() const { return m_TextBlockVecs; }
  void cpyActualRwData2All();
  void cpyActualTextBlockVecs2All();

  int is1stInField() const;
  double getWidth() const;
  double getLength() const;
  double getAngle(int bended) const;
  AcGePoint3d getCornerPt(VLT_CNBEnums::CornerPT corner, int first) const;
  void rowsCornerPts(AcGePoint3d pts[5], unsigned first, unsigned last) const;
  const VLT_CMeshPlaced& getFirstNotModified() const;
  int wholeRowSameLabel() const;
  int wholeRowSameType() const;
  int wholeRowSameTypePoly() const;
  double getTotalNr(const CString& label) const;
  void getAllPositions(std::map<CString, int>& positions) const;
  const VLT_CBarMark* getExtract() const;
  int findGSMarker(std::set<const VLT_CMeshPlaced*>& found, long marker) const;
  void getBendedValues(double& bulge, AcGeVector3d vec[2], const AcGePoint3d pts[2]) const;

  int correctPM(const AcGiCommonDraw* draw);
  void makeEqual(const VLT_CMeshPlaced& like, const VLT_CMeshPlaced& model);
  Acad::ErrorStatus subErase(int erasing);

  // Drawing: as one labelled whole when its sheets are alike (not for the
  // field's drawing type 2), else sheet by sheet; each drawn unit takes the
  // next selection marker of `counter`.
  int commonDraw(AcGiCommonDraw* draw, int mfdt, int& counter) const;
  int commonDrawWholeRow(AcGiCommonDraw* draw, int& counter) const;
  int commonDrawSingleMeshes(AcGiCommonDraw* draw, int& counter) const;
  // The lap labels at the ends of the stretch of sheets index to idx.
  void drawLapLengthPlaced(AcGiCommonDraw* draw, unsigned index, unsigned idx, const AcGePoint3d pts[5]) const;
  // The lap label to the row before (rowArg: 1 in a rectangular field,
  // else the row's index; lapCounter starts at 0 per drawing).
  void drawLapLengthRow(AcGiCommonDraw* draw, int rowArg, int& lapCounter) const;
  int cDrawBendedSideView(AcGiCommonDraw* draw, const AcGePoint3d pts[2]) const;
  int cDrawBendedBaseline(AcGiCommonDraw* draw, const AcGePoint3d pts[2]) const;
  // The offsets of the row's and its sheets' text blocks that take grips.
  unsigned getAdditionalTextBlockGrips(const AcGiCommonDraw* draw) const;
  Acad::ErrorStatus osnapNode(AcArray<AcGePoint3d>& pts) const;

  void check() const;

  // Displacement, placed meshes, both maps, reserved chunk, end marker. A
  // file read drops a sheet (not a stirrup) smaller than the mesh-size
  // tolerance in length or width, never the row's last one, and reports it.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, VLT_CAcMeshField* owner, long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, VLT_CAcMeshField* owner, long& version);
  static void describe(vlt::kit::Fields<VLT_CMeshRow>& f);

  static constexpr Adesk::Int32 kEndMarker = 12345663;

 private:
  AcGeVector3d m_Displacement;
  std::vector<VLT_CMeshPlaced*> m_MeshPlacedArray;
  mutable VLT_CVpDepData<VLT_CMeshRwPlData> m_RwData;
  mutable VLT_CVpDepData<VLT_CTextBlockVecs> m_TextBlockVecs;
  VLT_CBinaryChunk<char> m_Reserved;
  VLT_CAcMeshField* m_pMeshField = nullptr;
};

// 1 (told once per drawing) when a stirrup row's sheets carry more than one
// label: the number of stirrup meshes is counted anew.
int getOldStirrupSplit(int isStirrup, const std::vector<VLT_CMeshPlaced*>& placed);
