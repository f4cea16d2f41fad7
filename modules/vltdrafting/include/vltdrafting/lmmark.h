#pragma once
// The level mark: the height of a reference point shown by a symbol (a
// block chosen by the mark's kind), an optional line at the symbol, an
// optional extension line to the reference point and a label with the
// height, measured by the mark's chain. The mark draws in each viewport, in
// proxy graphics and as host entities when exploded; it can be annotative.
#include "db/dbentity.h"
#include "db/dbents.h"
#include "db/dbmtext.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filers.h"

#include <set>
#include <vector>

namespace vlt::kit {
template <class T>
class Record;
}

class AcDbAnnotationScale;
class AcDbAuditInfo;
class AcDbDimStyleTableRecord;
class AcGiCommonDraw;
class VLT_CHoehenKotenKette;
class VLT_CLevelMarkAnno;
class VLT_CLevelMarkContext;
class LMEventReactor;

// Whether the dimension style is annotative (its "AcadAnnotative" data).
bool vlt_isDimStyleAnnotative(AcDbObject* dimStyle);

class VLT_CHoehenKote : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CHoehenKote);

  enum Richtung : int { kUnten = 0, kOben = 1 };
  enum KotenArt : int { kRoh = 0, kFertig = 1, kHalbhalb = 2, kDraufsicht = 3, kBenutzerdefiniert = 4 };
  // How the label's superscript digits are drawn: 0 as the drawing setup
  // says, 1 at full size, any other value reduced to 0.7 of the text height.
  enum SuppressSuperScript { kFromSetup = 0, kFullSize = 1, kReduced = 2 };

  static constexpr Adesk::Int32 kCurrentVersion = 9;
  // The end word of the binary record (read back, not compared).
  static constexpr Adesk::UInt32 ms_rEvezOdade = 0xE5A914ECu;
  static constexpr const wchar_t* kDamagedLayer = L"VLT_DAMAGED_LM";
  static constexpr const wchar_t* kInsertPointTag = L"VLT_LM_INSERT_POINT";

  explicit VLT_CHoehenKote(VLT_CHoehenKotenKette* chain = nullptr);
  ~VLT_CHoehenKote() override;
  // Copies every member of the mark (not the entity's own properties).
  VLT_CHoehenKote& operator=(const VLT_CHoehenKote& other);

  // Accessors: getters need read access, setters write access.
  AcGeVector3d normal() const;
  void normal(const AcGeVector3d& normal);  // normalised
  AcGePoint3d symbolBasePoint() const;
  void symbolBasePoint(const AcGePoint3d& point);
  AcGePoint3d refPoint() const;
  void refPoint(const AcGePoint3d& point);
  AcGePoint3d textBasePoint() const;
  void textBasePoint(const AcGePoint3d& point);  // also marks it as set
  bool textBasePointSet() const;
  Richtung direction() const;
  void direction(Richtung direction);
  CString prefixText() const;
  void prefixText(const CString& text);
  CString suffixText() const;
  void suffixText(const CString& text);
  double viewportScale() const;
  void viewportScale(double scale);
  bool showHeight() const;
  void showHeight(bool show);
  bool zeichneStrich() const;
  void zeichneStrich(bool draw);
  bool showFirstExtensionSegment() const;
  void showFirstExtensionSegment(bool show);
  AcGePoint3d firstExtensionPoint() const;
  bool firstExtensionPointSet() const;
  AcGePoint3d secondExtensionPoint() const;
  bool secondExtensionPointSet() const;
  bool annotative() const;
  void annotative(bool annotative);
  bool turnText() const;
  void turnText(bool turn);
  // The flag; the height is stored only when the flag is set.
  bool hoeheAbsolut() const;
  void hoeheAbsolut(bool absolute, double height);
  double hoehe() const;
  double lastChainHeight() const;
  double heightScaleFactor() const;
  void heightScaleFactor(double factor);
  double massstab() const;
  void massstab(double scale);
  double symbolSize() const;
  KotenArt kind() const;
  // Sets the kind and resolves its symbol block.
  void kind(KotenArt kind);
  CString userDefinedBlock() const;
  // Sets the block name of kind 4 (resolved again when the kind is 4).
  void userDefinedBlock(const CString& name);
  AcDbObjectId symbolBlockId() const;
  AcDbObjectId dimStyle() const;
  void dimStyle(AcDbObjectId id);
  // The style's name; empty when it does not open.
  CString getDimStyleName() const;
  const AcGeMatrix3d& getBlockTransform() const { return m_blockTransform; }
  const AcGeMatrix3d& symbolTransform() const { return m_symbolTransform; }

  // The chain.
  AcDbObjectId getKotenKettenId() const;
  void setKotenKette(AcDbObjectId chainId);
  // Open for read (an erased chain of a live mark is brought back); null
  // when the id leads to no chain. Callers hold a transaction scope.
  VLT_CHoehenKotenKette* getKotenKette() const;
  VLT_CHoehenKotenKette* getKotenKetteForWrite() const;
  void normalizeChainReference() {}
  // The dimension style open for read inside the caller's transaction
  // scope; null when it does not open.
  AcDbDimStyleTableRecord* openDimStyle() const;

  // A new mark takes the drawing's current colour and layer and lets the
  // editor application's dialog set it up; true when the user accepted.
  bool initializeAttributes(bool& changed, bool flag);
  void initializeAttributesFrom(const VLT_CHoehenKote& other);
  // Whether the objects can be edited together: all level marks on layers
  // that are on, thawed and unlocked.
  static int infoEditMultiEnabled(const AcArray<AcDbObjectId>& ids);
  // Asks the next transformation to put the chain's reference on this mark.
  void renormalize() { m_renormalizeRequested = 1; }
  bool renormalizeRequested() const { return m_renormalizeRequested != 0; }
  void setIamInXref();
  // Moves the points of the mark (not the extension points).
  void move(const AcGeVector3d& offset);

  // The height shown (see getHoehe in the height sources).
  double getHoehe(double& factor) const;
  static CString formatForLMMark(AcDbObjectId dimStyle, double height, const CString& prefix,
                                 const CString& suffix, bool plus, SuppressSuperScript superscript);
  // The same with the style open (null: no style).
  static CString formatForLMMark(const AcDbDimStyleTableRecord* style, double height, const CString& prefix,
                                 const CString& suffix, bool plus, SuppressSuperScript superscript);
  static int dimdecAdd(AcDbObjectId dimStyle);
  void adjustToChangedScale();
  static Adesk::UInt16 dimLineColorIndex(const AcDbDimStyleTableRecord& style, const AcDbEntity& entity);
  static Adesk::UInt16 dimTextColorIndex(const AcDbDimStyleTableRecord& style, const AcDbEntity& entity);

  // Annotation scales: the unique identifiers the mark supports.
  void addContext(long id);
  void removeContext(long id);
  bool hasContext(const AcDbAnnotationScale* scale) const;
  const std::set<long>& getAnnoScales() const;
  void setAnnoScales(const std::set<long>& scales);
  CString lastSeenAnnoScale() const { return m_lastSeenAnnoScale; }
  const std::set<CString>& clonedAnnoScales() const { return m_clonedAnnoScales; }
  void recordClonedAnnoScales(const std::set<CString>& names);
  // Turns the recorded names into scales of the mark's drawing.
  void attachClonedAnnoScales();
  // The pending names of marks read from files, turned into scales after
  // the working drawing was read.
  static void handleAnnoScalesForDXF();
  // The same for one drawing.
  static void handleAnnoScalesForDXF(AcDbDatabase* db);

  // The names of user-defined symbol blocks of the working drawing.
  static bool addUserDefinedBlock(const CString& name);
  static std::vector<CString>& userDefinedBlocks();
  // The block name of a kind ("" for none).
  static CString blockNameOfKind(int kind);

  // Host operations.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* wd, AcDb::SaveType saveType) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  // Described on the kit (src/lmmark_filing.cpp): the binary fields, the DXF form as one step.
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CHoehenKote>& record);
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  friend class VLT_CLevelMarkAnno;
  friend class VLT_CLevelMarkContext;
  friend struct LevelMarkRecord;
  friend struct LevelMarkDisplay;

  // Resolves the symbol block of a standard kind from its name.
  void kindInternal(const CString& name) const;
  CString kindToBlockname(int unused = 0) const;
  void moveObjectToLayerForDamagedObjects();
  void drawSymbolItemForProxy(AcGiCommonDraw* draw, AcDbEntity* item) const;
  void ensureBlockId() const;
  void createEmergencyChainObject();
  // The binary record's scales (names resolved in `db`) and the DXF form.
  void readScales(AcDbDwgFiler& filer, AcDbDatabase* db);
  void dxfOutRecord(AcDbDxfFiler& filer) const;
  Acad::ErrorStatus dxfInRecord(AcDbDxfFiler& filer);
  bool auditAnno() const;
  bool noDrawForAnnoScale(AcGiCommonDraw* draw) const;
  void refreshMassstab() const;
  // The drawing the mark works on: its own, else the working one.
  AcDbDatabase* ownOrWorkingDatabase() const;
  // Resolves the block of `kind` in the mark's drawing (symbolBlockId).
  void resolveKind(int kind) const;

  // Display (the cached members change while the mark is open for read).
  // What one draw or explode reads of the style and the chain, opened once
  // in the transaction scope of the draw (see the display sources).
  struct Drawn;
  void commonDraw(AcGiCommonDraw* draw) const;
  void setDisplayParameters(double x) const;
  void setDisplayParameters(const Drawn& drawn, double x) const;
  void drawMark(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const;
  void drawSymbolLine(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const;
  void drawExtensionLine(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const;
  // After setDisplayParameters of the same draw.
  void drawSymbol(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const;
  void drawText(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const;
  // getHoehe's measurement with the chain and the style open (either may be
  // null: the stored height), for a mark that measuresHeight.
  double heightShown(VLT_CHoehenKotenKette* chain, const AcDbDimStyleTableRecord* style, double& factor) const;
  // False for a mark in a named block definition or in an external
  // reference: it shows the height it stored.
  bool measuresHeight() const;
  AcGePoint3d getAndAdjustTextPos(double textHeight, bool turned) const;
  void getAndAdjustTextPosUserDefined(double textHeight, double sign, AcGeVector3d& offset,
                                      AcDbMText::AttachmentPoint& attachment) const;

  AcDbObjectId m_kotenKettenId;
  AcGeVector3d m_normal{0.0, 0.0, 0.0};
  AcGePoint3d m_symbolBasePoint;
  AcGePoint3d m_refPoint;
  mutable AcGePoint3d m_textBasePoint;
  Adesk::Int32 m_textBasePointSet = 0;
  CString m_prefixText;
  CString m_suffixText;
  Adesk::Int32 m_showHeight = 1;
  Richtung m_direction = kUnten;
  KotenArt m_kind = kRoh;
  CString m_userDefinedBlock;
  mutable double m_massstab = 0.0;
  mutable double m_heightScaleFactor = 1.0;
  AcDbObjectId m_dimStyle;
  Adesk::Int32 m_zeichneStrich = 1;
  Adesk::Int32 m_showFirstExtensionSegment = 1;
  mutable AcGePoint3d m_firstExtensionPoint;
  Adesk::Int32 m_firstExtensionPointSet = 0;
  mutable AcGePoint3d m_secondExtensionPoint;
  Adesk::Int32 m_secondExtensionPointSet = 0;
  Adesk::Int32 m_hoeheAbsolut = 0;
  mutable double m_hoehe = 0.0;
  mutable double m_lastChainHeight = 0.0;
  double m_viewportScale = 1.0;
  Adesk::Int32 m_annotative = 0;
  // Set by the display; 1 until it first draws.
  mutable double m_symbolSize = 1.0;
  mutable AcDbMText::AttachmentPoint m_textAttachment = AcDbMText::kBottomCenter;
  mutable AcGeMatrix3d m_symbolTransform;
  mutable AcGeMatrix3d m_blockTransform;
  mutable AcDbObjectId m_symbolBlockId;
  Adesk::UInt8 m_renormalizeRequested = 0;
  Adesk::UInt8 m_iamInXref = 0;
  CString m_lastSeenAnnoScale;
  std::set<long> m_annoScales;
  std::set<CString> m_clonedAnnoScales;
  // The display's label, drawn through the host's text.
  mutable AcDbMText m_label;
  // turnText as a 4-byte record filed as one binary chunk.
  VLT_CBinaryChunk<Adesk::Int32> m_turnText;
};
