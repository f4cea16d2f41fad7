#pragma once
// What bar marks share with placed meshes: the position-numbered interface
// the mesh-bar position manager (vlt_getPM) holds them by.
#include "db/dbid.h"
#include "mfc/cstring.h"

class VLT_CBarMark;
class VLT_CMesh;
class VLT_CMeshPlaced;

class VLT_CMeshBarBase {
 public:
  VLT_CMeshBarBase() = default;
  virtual ~VLT_CMeshBarBase() = default;

  virtual short getAddNumber() const = 0;
  virtual const CString& getLabel() const = 0;
  virtual bool operator==(const VLT_CMeshPlaced& placed) const = 0;
  virtual bool operator==(const VLT_CBarMark& barMark) const = 0;
  virtual bool operator==(const VLT_CMeshBarBase& other) const = 0;
  bool operator!=(const VLT_CMeshPlaced& placed) const { return !(*this == placed); }
  bool operator!=(const VLT_CBarMark& barMark) const { return !(*this == barMark); }
  bool operator!=(const VLT_CMeshBarBase& other) const { return !(*this == other); }
  virtual bool isAStirrup() const = 0;
  // True for bar marks, false for placed meshes.
  virtual bool isExtract() const = 0;
  virtual bool like(const VLT_CMeshPlaced& placed, bool flag) const = 0;
  virtual bool like(const VLT_CBarMark& barMark, bool flag) const = 0;
  virtual bool like(const VLT_CMeshBarBase& other, bool flag) const = 0;
  virtual AcDbObjectId getObjectId() const = 0;
  virtual void setLabel(const CString& label) = 0;
  virtual CString getMeshType() const = 0;
  virtual const VLT_CMesh* getMesh() const = 0;
  virtual int isLocked() const = 0;
  // Takes over what makes `other` the object it is (label, shape, type).
  virtual void makeLike(const VLT_CMeshBarBase& other) = 0;

  // The order of mesh position labels (that of VLT_CMeshPlaced::posSort).
  static bool posSort(const CString& a, const CString& b);
  // The first mesh position label and the one after `label`, from the
  // working drawing's mesh parameters.
  static CString firstPos();
  static CString nextPos(const CString& label);
  // Notices of the position manager: a new greatest label asks the editor
  // application to calculate the top position; a label that gets its first
  // or loses its last object redraws the grids of its kind of bar mark.
  static void newGreatest();
  static void objectAddedToPM(const VLT_CMeshBarBase* object);
  static void objectDeletedFromPM(const VLT_CMeshBarBase* object);
  static CString msg4Empty();
  static void destroyPM();
  // How many times the object counts in stage socId (-1 any): 0 for a bar
  // mark; a stirrup sheet counts its stirrup units.
  double getRealMulti(int socId, int) const;
};

class VLT_COStream;
