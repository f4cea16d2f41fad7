#pragma once
// The additions of a bending shape that a bar mark files inside its record:
// the hook values of older drawings, the geometry additions (a diameter and
// the shape form) and the dimension additions (a record per linear
// dimension and the radial dimension entities); and the extract additions
// of a mesh field. None has a class name or a version of its own: the
// readers are given the owner's version.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltrebar/stirrupdims.h"

#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class AcGeMatrix3d;
class AcGePoint3d;
class AcGiCommonDraw;
class AcGiTextStyle;
class CString;
class CStringArray;
class VLT_CExDimAdds;
class VLT_CRcBMView;
namespace vlt::kit {
template <class T>
class Fields;
}

// The hooks of a bending shape as drawings before the bar ends kept them:
// the kind of hook at the start and end (0 butt end, 1 standard hook, 2
// angled hook, 3 parallel hook, 4 180-degree hook), a side flag for each and
// two lengths, minus the largest float for a length never given. Only read.
struct VLT_CHookValues {
  static constexpr double kNoLength = -3.4028234663852886e38;

  int m_StartType = 0;
  int m_EndType = 0;
  int m_StartFlag = 0;
  int m_EndFlag = 0;
  double m_HookLength = kNoLength;
  double m_Value2 = kNoLength;

  // Kinds and flags, then the lengths; the second length only from version
  // 700 (before, it is the first).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version);
  static void describe(vlt::kit::Fields<VLT_CHookValues>& f);

  bool operator==(const VLT_CHookValues& other) const {
    return m_StartType == other.m_StartType && m_EndType == other.m_EndType && m_StartFlag == other.m_StartFlag &&
           m_EndFlag == other.m_EndFlag && m_HookLength == other.m_HookLength && m_Value2 == other.m_Value2;
  }
};

class VLT_CExGeoAdds {
 public:
  VLT_CExGeoAdds() = default;
  VLT_CExGeoAdds(double diameter, VLT_CNBEnums::ShapeForm shape) : m_StDiam(diameter), m_Shape(shape) {}
  virtual ~VLT_CExGeoAdds() = default;
  VLT_CExGeoAdds(const VLT_CExGeoAdds&) = default;
  VLT_CExGeoAdds& operator=(const VLT_CExGeoAdds&) = default;
  virtual void dummy() {}

  // Millimetres.
  const double& getStDiam() const { return m_StDiam; }
  double getDiameter() const { return m_StDiam; }
  void setDiameter(double diameter) { m_StDiam = diameter; }
  const VLT_CHookValues& getHookValues() const { return m_HookValues; }
  VLT_CHookValues& getHookValuesNc() { return m_HookValues; }
  void setHookValues(const VLT_CHookValues& values) { m_HookValues = values; }
  VLT_CNBEnums::ShapeForm getShape() const { return m_Shape; }
  void setShape(VLT_CNBEnums::ShapeForm shape) { m_Shape = shape; }
  // The dimension part when this is the geometry part of extract additions.
  const VLT_CExDimAdds* getExDimAdds() const;
  VLT_CExDimAdds* getExDimAddsNc();

  // Non-zero for the same shape form and exactly the same diameter.
  int operator==(const VLT_CExGeoAdds& other) const;
  int operator!=(const VLT_CExGeoAdds& other) const { return operator==(other) == 0 ? 1 : 0; }

  // Diameter, shape form, the reserved chunk and the sentinel; older owners
  // have a value (below 33), a vector (33 to 110) or the hook values (111 to
  // 1199) after the diameter, and no chunk or sentinel below 100.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, const long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, const long& version);
  static void describe(vlt::kit::Fields<VLT_CExGeoAdds>& f);

 private:
  double m_StDiam = 0.0;
  VLT_CHookValues m_HookValues;
  VLT_CNBEnums::ShapeForm m_Shape = VLT_CNBEnums::kNoCode;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
};

class VLT_CExDimAdds {
 public:
  VLT_CExDimAdds() = default;
  virtual ~VLT_CExDimAdds() = default;
  VLT_CExDimAdds(const VLT_CExDimAdds&) = default;
  VLT_CExDimAdds& operator=(const VLT_CExDimAdds&) = default;
  virtual void dummy() {}

  int getNumberDim() const { return static_cast<int>(m_VecDimValues.size()); }
  const std::vector<VLT_CDimValues>& getVecDimValues() const { return m_VecDimValues; }
  std::vector<VLT_CDimValues>& getVecDimValuesNc() { return m_VecDimValues; }
  void setVecDimValues(const std::vector<VLT_CDimValues>& values) { m_VecDimValues = values; }
  const std::vector<AcDbObjectId>& getRadialDimIds() const { return m_RadialDimIds; }
  std::vector<AcDbObjectId>& getRadialDimIdsNc() { return m_RadialDimIds; }
  // The geometry part when this is the dimension part of extract additions.
  const VLT_CExGeoAdds* getExGeoAdds() const;
  VLT_CExGeoAdds* getExGeoAddsNc();

  // Turns the text offsets as vectors.
  void transformBy(const AcGeMatrix3d& matrix);
  // Draws the radial dimension entities that open; the others are left
  // out (their ids are kept).
  void drawRadialDim(AcGiCommonDraw* draw) const;

  // The dimension records (offsets, then the shown flags), the radial
  // dimension ids, the reserved chunk and the sentinel; older owners have
  // no records below 35, no flags below 119, no ids below 34 and neither
  // chunk nor sentinel below 100. At most 32767 records and ids are
  // written. The readers replace the lists.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, const long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, const long& version);
  static void describe(vlt::kit::Fields<VLT_CExDimAdds>& f);

  // Draws the length text of every shown dimension of the shape: its leg
  // lengths measured on `measured` (over `scale`), placed on `drawn` (the
  // polyline as drawn), the text offsets of the records applied. Shape 40
  // takes `points3d` for both polylines; a prepared text of `texts` that is
  // not empty stands for the computed length; `step` rounds the last
  // dimension (the others are rounded leg by leg). The three diameters and
  // `further` are handed on. Shapes 12 and 38 draw one text at most.
  // Always 1.
  int drawLinearDim(AcGiCommonDraw* draw, VLT_CNBEnums::ShapeForm form, const AcDbPolyline& measured,
                    const AcDbPolyline& drawn, const AcGiTextStyle& style, const double& scale, const double& angle,
                    int offsetSwitch, const std::vector<AcGePoint3d>& points3d, VLT_CNBEnums::ExtractDisplay display,
                    double realDiameter, double diameter, double hookRollRadius, double further,
                    const VLT_CNBEnums::Units& unit, const double* step, const CStringArray* texts,
                    const AcDbPolyline* view) const;
  // Places dimension `index`: its text (an empty `text` is filled with the
  // length), the text's insertion point, the middle of the dimension and
  // the text direction. 0 when it is not to be drawn: a text size of no
  // use, an index past the records, points that coincide or cannot be
  // read, or a length of nothing.
  int calcInsertPoint(int index, int last, VLT_CNBEnums::ShapeForm form, const double& scale, const double& angle,
                      AcGePoint3d& textPoint, AcGePoint3d& middle, AcGeVector3d& direction,
                      const AcDbPolyline& measured, const AcDbPolyline& drawn, const AcGiTextStyle& style,
                      CString& text, int offsetSwitch, double realDiameter, double diameter, double hookRollRadius,
                      const AcGiCommonDraw* draw, const std::vector<AcGePoint3d>& points3d,
                      VLT_CNBEnums::ExtractDisplay display, double further, const VLT_CNBEnums::Units& unit,
                      const double* step, const AcDbPolyline* view, int flip = 0) const;
  // The length of the shape from the legs of the view (over its dimension
  // scale), each leg rounded with `legStep` and the total with `sumStep`
  // when given; the three doubles are handed on. 0 without a view.
  double calcSumLength(const VLT_CRcBMView* view, VLT_CNBEnums::ShapeForm form, double bendingRadius,
                       double realDiameter, double diameter, const double* legStep, const double* sumStep) const;
  // The same for shape 33: one and a half turns of the middle leg and both
  // outer legs twice.
  double calcSumLength33(const VLT_CRcBMView* view, double bendingRadius, double realDiameter, double diameter,
                         const double* legStep, const double* sumStep) const;

 private:
  std::vector<VLT_CDimValues> m_VecDimValues;
  std::vector<AcDbObjectId> m_RadialDimIds;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
};

// What the extracted bar of a stirrup mesh field needs: its geometry and
// dimension additions, a translation and three switches.
class VLT_CExtractAdds : public VLT_CExGeoAdds, public VLT_CExDimAdds {
 public:
  VLT_CExtractAdds() = default;
  ~VLT_CExtractAdds() override = default;
  VLT_CExtractAdds(const VLT_CExtractAdds&) = default;
  VLT_CExtractAdds& operator=(const VLT_CExtractAdds&) = default;

  const AcGeVector3d& getTransVector() const { return m_TransVector; }
  void setTransVector(const AcGeVector3d& vector) { m_TransVector = vector; }
  // The long flag: the extracted bar is as long as its sheet is wide (else
  // as its sheet is long).
  int getIsLong() const { return m_IsLong; }
  void setIsLong(int value) { m_IsLong = value; }
  // Whether the extract is shown in the formwork.
  int getShowExtrFW() const { return m_ShowExtrFW; }
  void setShowExtrFW(int value) { m_ShowExtrFW = value; }
  int getMirrorFlag() const { return MirrorFlag; }
  void setMirrorFlag(int flag) { MirrorFlag = flag; }

  // Turns the translation as a vector; a mirroring transformation also
  // switches the mirror flag and reverses the dimension texts' offsets.
  void transformBy(const AcGeMatrix3d& matrix, int mirror);

  // The translation, the three switches, both parts, the reserved chunk and
  // the sentinel. Owners before 35 kept the text offsets here (and before 34
  // pairs of vectors that are read over), before 32 no formwork switch,
  // before 118 no mirror flag; binary records of version 25 have a placed
  // mesh after the geometry part, read over.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, const long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, const long& version);
  static void describe(vlt::kit::Fields<VLT_CExtractAdds>& f);

 private:
  AcGeVector3d m_TransVector;
  int m_IsLong = 1;
  int m_ShowExtrFW = 0;
  int MirrorFlag = 0;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
};
