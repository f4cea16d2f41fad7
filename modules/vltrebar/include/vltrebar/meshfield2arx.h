#pragma once
// The mesh-field protocol extension: the editor application implements it
// and registers one instance for the process (VLT_CAcMeshField::setProtExt).
// Mesh fields hand their editing to it; mesh types, placed meshes, list
// meshes, mesh styles and the mesh parameters ask it for the editor's
// answers, and through it the application fills the steel-list tables.
//
// Every operation has a body giving what the callers do without an editor
// (explode 159, erase 105 but for the single-bars view, else eOk, nothing
// or the value handed in), so an implementation overrides what it serves.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbentity.h"
#include "db/dbid.h"
#include "mfc/cstring.h"

#include <vector>

class AcDbAuditInfo;
class AcDbDatabase;
class AcDbObject;
class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;
class AcGiCommonDraw;
class VLT_CAcMeshField;
class VLT_CAllLima;
class VLT_CImage;
class VLT_CListenMatte_DCL;
struct VLT_CElemDiam;
class VLT_CMesh;
class VLT_CMeshParam;
class VLT_CMeshPlaced;
class VLT_CMeshStyle;
class VLT_CProjectData;
class VLT_CStliTab;

class VLT_CMeshField2ARX {
 public:
  virtual ~VLT_CMeshField2ARX() = default;

  // The field's editing: each gets the field and the arguments of the
  // override it serves; the override passes the status on.
  virtual Acad::ErrorStatus audit(VLT_CAcMeshField* field, AcDbAuditInfo* info);
  virtual Acad::ErrorStatus decomposeForSave(VLT_CAcMeshField* field, AcDb::AcDbDwgVersion version,
                                             AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                             Adesk::Boolean& exchangeXData);
  virtual Acad::ErrorStatus erase(VLT_CAcMeshField* field, Adesk::Boolean erasing);
  virtual Acad::ErrorStatus explode(const VLT_CAcMeshField* field, AcDbVoidPtrArray& entitySet);
  virtual Acad::ErrorStatus getOsnapPoints(const VLT_CAcMeshField* field, AcDb::OsnapMode osnapMode,
                                           Adesk::GsMarker gsSelectionMark, const AcGePoint3d& pickPoint,
                                           const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds);
  virtual Acad::ErrorStatus transformBy(VLT_CAcMeshField* field, const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus getGripPoints(const VLT_CAcMeshField* field, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                          int bitflags);
  // The grips moved, as indices (from the grip data), and the grip data.
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CAcMeshField* field, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset, int bitflags,
                                             const AcDbVoidPtrArray& gripAppData);

  // The working drawing's mesh parameters are about to change.
  virtual void assertMeshParamWriteEnabled() {}
  // Drawing of its own while the field is dragged.
  virtual void drawDragging(const VLT_CAcMeshField*, AcGiCommonDraw*) {}
  // The distance of a distance label the field has not remembered; the
  // answer is the field's getDistLabel's.
  virtual int getDistLabel(const VLT_CAcMeshField*, std::vector<AcGePoint3d>&, double&, AcGiCommonDraw*) {
    return 1;
  }
  // The layer a style gives mesh fields; false: the style's own.
  virtual bool getMeshStyleLayer(const VLT_CMeshStyle*, CString&) { return false; }
  // Lays out a rectangular field again after its size changed.
  virtual void reInitAfterSizeChange(VLT_CAcMeshField*) {}
  // The drawing's steel-list table name was converted.
  virtual void onStandardFileConverted() {}
  // Fill the grade (left as handed when not overridden).
  virtual void getMeshGradeDefault(CString&, bool) {}
  virtual void getConcreteGradeDefault(CString&, bool) {}
  // The values of a new mesh style of a type (0-4).
  virtual void initMeshStyle(VLT_CMeshStyle*, int) {}
  // May set the parameters of a drawing (null: the working one) and mark
  // them initialised.
  virtual void initMeshParam(VLT_CMeshParam*, AcDbDatabase*) {}

  // Mesh types, placed meshes and list meshes. An application that leaves
  // these alone makes no project data, finds no two sheets alike and takes
  // no macros.
  // The project data of a list-mesh catalogue: made (set on the catalogue)
  // and released (the pointer set to null).
  virtual void createLimaProjectData(VLT_CAllLima*) {}
  virtual void releaseLimaProjectData(VLT_CProjectData**) {}
  // Draws one bar into an editor image (colour 1 edge bars, 2 main bars);
  // ends drawing into it.
  virtual void drawImageElem(VLT_CImage*, short, const VLT_CElemDiam*) {}
  virtual void endImage(VLT_CImage*) {}
  // 1 when the two sheets are alike.
  virtual int like(const VLT_CMeshPlaced&, const VLT_CMeshPlaced&, bool) { return 0; }
  // The diameter choice list of the list-mesh dialog: the index of a
  // diameter (metres), -1 for none; the diameter of an index.
  virtual int Durchmesser2Popup(VLT_CListenMatte_DCL&, double) { return -1; }
  virtual double Popup2Durchmesser(VLT_CListenMatte_DCL&, int) { return -1.7976931348623157e308; }
  // Told once per drawing and diameter (millimetres) that the steel list
  // lacks it, with the weight per metre used instead.
  virtual void notifyDiameterNotInStli(double, double) {}
  // Takes a command macro; 0 from canSendMacro defers it (onMacroDeferred).
  virtual void sendMacro(const CString&) {}
  // Fills a new mesh type from the steel list; any pointer may be null.
  virtual void initMeshType(VLT_CMesh*, const CString*, const CString*, const double*, const double*) {}
  virtual int canSendMacro() { return 1; }
  virtual void onMacroDeferred() {}

  // Steel-list tables and bar-mark styles.
  // Fills the table and sets its load mark above 0.
  virtual void fillStliTab(VLT_CStliTab*) {}
  // 1 switches the text wipe-outs of bar-mark styles off.
  virtual int getWipeOutOff() { return 0; }
};
