#pragma once
// The mesh-field protocol extension: the editor application implements it
// and registers one instance for the process (VLT_CAcMeshField::setProtExt).
// Through it the application fills the steel-list tables; while it is
// registered the bar helpers take diameters and bar numbers from those
// tables.
#include "mfc/cstring.h"

class VLT_CAllLima;
class VLT_CImage;
class VLT_CListenMatte_DCL;
class AcDbDatabase;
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

  // Fills the table and sets its load mark above 0.
  virtual void fillStliTab(VLT_CStliTab* table) = 0;
  // 1 switches the text wipe-outs of bar-mark styles off.
  virtual int getWipeOutOff() = 0;

  // Mesh types and placed meshes. An application that leaves these alone
  // fills no mesh type, finds no two sheets alike and takes no macros.
  // Fills a new mesh type from the steel list; any pointer may be null.
  virtual void initMeshType(VLT_CMesh*, const CString*, const CString*, const double*, const double*) {}
  // 1 when the two sheets are alike.
  virtual int like(const VLT_CMeshPlaced&, const VLT_CMeshPlaced&, bool) { return 0; }
  // Takes a command macro; 0 from canSendMacro defers it (onMacroDeferred).
  virtual void sendMacro(const CString&) {}
  virtual int canSendMacro() { return 1; }
  virtual void onMacroDeferred() {}
  // The project data of a list-mesh catalogue: made (set on the catalogue)
  // and released (the pointer set to null).
  virtual void createLimaProjectData(VLT_CAllLima*) {}
  virtual void releaseLimaProjectData(VLT_CProjectData**) {}

  // Mesh styles: the values of a new style of a type (0-4), and the layer
  // a style gives mesh fields (an application that leaves these alone
  // keeps the constructor's values and the stored layer).
  virtual void initMeshStyle(VLT_CMeshStyle*, int) {}
  virtual bool getMeshStyleLayer(const VLT_CMeshStyle*, CString&) { return false; }
  // List meshes. The diameter choice list of the list-mesh dialog: the
  // index of a diameter (metres), -1 for none; the diameter of an index.
  virtual int Durchmesser2Popup(VLT_CListenMatte_DCL&, double) { return -1; }
  virtual double Popup2Durchmesser(VLT_CListenMatte_DCL&, int) { return -1.7976931348623157e308; }
  // Draws one bar into an editor image (colour 1 edge bars, 2 main bars);
  // ends drawing into it.
  virtual void drawImageElem(VLT_CImage*, short, const VLT_CElemDiam*) {}
  virtual void endImage(VLT_CImage*) {}
  // Told once per drawing and diameter (millimetres) that the steel list
  // lacks it, with the weight per metre used instead.
  virtual void notifyDiameterNotInStli(double, double) {}

  // Mesh parameters. Told before the working drawing's parameters change,
  // and after an old steel-list table name read from a file was replaced
  // (the pair in VLT_CAcMeshField::getTab2IniStrs).
  virtual void assertMeshParamWriteEnabled() {}
  virtual void onStandardFileConverted() {}
  // The mesh steel grade and the concrete grade of a layout without one
  // (the flag is always true); the answer is left in the string.
  virtual void getMeshGradeDefault(CString&, bool) {}
  virtual void getConcreteGradeDefault(CString&, bool) {}
  // Initialises new parameters (the database asked, or null); setInitDone
  // marks them done, else they are offered again on the next access.
  virtual void initMeshParam(VLT_CMeshParam*, AcDbDatabase*) {}
};
