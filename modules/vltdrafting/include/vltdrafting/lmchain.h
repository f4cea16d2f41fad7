#pragma once
// The level-mark chain: the height system a group of level marks shares. It
// holds a reference point at which the height is the base height and the
// direction in which heights grow (the zero direction turned by
// koordinatenZuwachs about the mark's normal, or the mark's normal itself),
// the list of its marks (the first one controls the chain) and two choices
// the marks' labels share. An entity without graphics; it lives in the block
// of its marks and follows their edits.
#include "db/dbentity.h"
#include "db/dbidar.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"

#include <vector>

namespace vlt::kit {
template <class T>
class Record;
}
class VLT_CHoehenKote;
class AcDbAuditInfo;

class VLT_CHoehenKotenKette : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CHoehenKotenKette);

  static constexpr Adesk::Int32 kCurrentVersion = 2;
  // The end word of the binary record (read back, not compared).
  static constexpr Adesk::Int32 ms_rEvezOdade = 0x67D1A0F3;
  static constexpr double kHalfPi = 1.5707963267948966;

  // The options record, filed as one binary chunk of 8 bytes.
  struct Options {
    Adesk::UInt8 reserved[4] = {0, 0, 0, 0};  // interpreted by nothing
    Adesk::UInt8 superscript = 1;             // full-size superscript digits
    Adesk::UInt8 padding[3] = {0, 0, 0};
  };
  static_assert(sizeof(Options) == 8);

  explicit VLT_CHoehenKotenKette(const AcGeVector3d& zeroDirection = AcGeVector3d(1.0, 0.0, 0.0),
                                 const AcGePoint3d& referenzPunkt = AcGePoint3d(0.0, 0.0, 0.0),
                                 double koordinatenZuwachs = kHalfPi, double basisHoehe = 0.0);
  ~VLT_CHoehenKotenKette() override;
  // Copies every member of the chain (not the entity's own properties).
  VLT_CHoehenKotenKette& operator=(const VLT_CHoehenKotenKette& other);

  // Getters need read access, setters write access; setters redraw the marks.
  AcGeVector3d zeroDirection() const;
  void zeroDirection(const AcGeVector3d& direction);
  // The angle in [0, 2 pi).
  double koordinatenZuwachs() const;
  void koordinatenZuwachs(double angle);
  double basisHoehe() const;
  void basisHoehe(double height);
  AcGePoint3d referenzPunkt() const;
  void referenzPunkt(const AcGePoint3d& point);
  void moveReferenzPunkt(const AcGeVector3d& offset);
  bool plusPrefix() const;
  void plusPrefix(bool plus);
  bool useNormalAsDir() const;
  void useNormalAsDir(bool useNormal);
  bool superscript() const { return m_options.value().superscript != 0; }
  const Options& options() const { return m_options.value(); }

  // The marks in order (no access check).
  AcDbObjectIdArray& getMarkIds() { return m_markIds; }
  const AcDbObjectIdArray& getMarkIds() const { return m_markIds; }
  // Appends the mark's id unless it is listed.
  void add(const VLT_CHoehenKote& mark);
  // Removes every entry of the mark's id (nothing for a null id).
  void remove(const VLT_CHoehenKote& mark);
  void removeAll();
  // False for an empty chain, else whether the mark is the first entry.
  bool isControllingKote(const VLT_CHoehenKote& mark) const;
  // Every entry is among `ids` (true for an empty chain).
  bool allKotenSelected(const AcArray<AcDbObjectId>& ids) const;
  // The same with the editor's selection (empty without an editor application).
  bool allKotenSelected() const;
  // One pointer per entry, null for an entry that does not open as a mark.
  // The marks stay open while the caller holds a transaction scope on the
  // chain's drawing.
  std::vector<VLT_CHoehenKote*> openAllLevelMarksForWriting();
  std::vector<VLT_CHoehenKote*> openAllLevelMarksForReading() const;

  // The height of `point` (coordinates of the world, the block placed by
  // `transform`): its signed distance from the reference plane times the
  // secondary-scale factor, in metres times `unitFactor`, plus the base
  // height, rounded to `rounding` / sf when the step is not 0. A negative
  // factor asks for the secondary scale at the point: measured when the
  // editor application says heights take it (written back), else its
  // absolute value is used.
  double hoehe(const AcGePoint3d& point, double rounding, const AcGeMatrix3d& transform, double& factor,
               double unitFactor, const VLT_CHoehenKote* mark) const;
  // The same with the last transform and the first mark (0 for a chain
  // whose first entry does not open as a mark).
  double hoehe(const AcGePoint3d& point, double rounding, double& factor, double unitFactor) const;
  // Moves `mark` along the height direction so that `ref`, measured as its
  // label measures it, shows `height`.
  void positionMarkAt(VLT_CHoehenKote* mark, const VLT_CHoehenKote* ref, double height) const;
  // Puts the reference point on the first mark, keeping its height.
  void normalizeReferenzpunkt();
  // Follows a transformation of the marks: the zero direction turns with
  // it (reversed by a mirror), the reference point moves when every mark is
  // selected.
  Acad::ErrorStatus transformBy2(const AcGeMatrix3d& xform);
  // The same for the controlling mark at hand (the one being transformed,
  // open already).
  Acad::ErrorStatus transformBy2(const AcGeMatrix3d& xform, const VLT_CHoehenKote& controlling);

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CHoehenKotenKette>& record);
  // Moving, turning or scaling the chain itself changes nothing.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void redrawAll();
  void check() {}
  Acad::ErrorStatus transformBy2(const AcGeMatrix3d& xform, const VLT_CHoehenKote* first);
  // The drawing the chain works on: its own, else the working one.
  AcDbDatabase* workingOrOwnDatabase() const;
  // The height direction at a mark of normal n (block coordinates).
  AcGeVector3d heightDirection(const AcGeVector3d& normal) const;

  struct Marks;
  struct Display;
  AcDbObjectIdArray m_markIds = AcDbObjectIdArray(0, 8);
  AcGeVector3d m_zeroDirection;
  double m_koordinatenZuwachs = kHalfPi;
  double m_basisHoehe = 0.0;
  AcGePoint3d m_referenzPunkt;
  bool m_plusPrefix = true;
  bool m_useNormalAsDir = false;
  mutable VLT_CBinaryChunk<Options> m_options;
  mutable AcGeMatrix3d m_lastBlockTransform;
};
