#pragma once
// Detail frames and their layings. A detail frame is a closed polyline that
// marks one detail of a reinforcement drawing by its name and collects the
// layings of distribution bars of that detail; it draws its outline and a
// label with the name and the lengths of its layings. A laying is a
// polyline whose path is the extent over which the bars are laid; it draws
// the path, the outline of its width, a group line with arrows beside the
// path and its own label. Per drawing the module keeps the frames that lie
// in model space. Editing goes to the editor application's extensions.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/cprmframe2arx.h"
#include "vltrebar/cprmpolyline.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/styleentries.h"

#include <cfloat>
#include <list>
#include <map>
#include <set>

class AcGiCommonDraw;
class AcGiTextStyle;
class VLT_CCPRMFrameContextMenu;
class VLT_CCPRMLayingContextMenu;
class VLT_CCPRMLaying;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CCPRMFrame : public VLT_CCPRMPolyline<VLT_CCPRMFrame> {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CCPRMFrame);
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  // A closed copy of the outline; the in-block flag from the owning block.
  // The frame set takes the frame only through addToFrameList.
  VLT_CCPRMFrame(const AcDbPolyline& outline, const CString& detail);
  VLT_CCPRMFrame();
  // A frame in a drawing leaves the drawing's frame set.
  ~VLT_CCPRMFrame() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CCPRMFrame>& record);

  static VLT_CCPRMFrame2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CCPRMFrame2ARX* protExt) { ms_pProtExt = protExt; }

  // The frame set of each drawing: the frames in model space, outside block
  // definitions.
  static VLT_CDocData<std::set<VLT_CCPRMFrame*>> ms_AllCPRMFramesMDI;
  // Registers a frame of a drawing that lies in model space and in no block
  // definition; anything else is left out.
  static void addToFrameList(VLT_CCPRMFrame* frame);
  // From the set of the frame's drawing (the working one without).
  static void deleteFromFrameList(VLT_CCPRMFrame* frame);
  static const std::set<VLT_CCPRMFrame*>& getAllCPRMFrames();
  // The first frame of the frame's drawing with exactly its detail name
  // (the frame itself when registered); null when none.
  static VLT_CCPRMFrame* existFrameWithSameDetail(VLT_CCPRMFrame* frame);
  // True when a vertex of the frame lies inside another registered frame of
  // its drawing, or a vertex of another inside the frame.
  static bool frameOverlaps(const VLT_CCPRMFrame* frame);

  const CString& getStrDetail() const { return m_strDetail; }
  const std::set<AcDbObjectId>& getAddedCPRMLayings() const { return m_AddedLayings; }
  const VLT_CStyleText& getStyleText() const { return m_StyleText; }
  void setStyleText(const VLT_CStyleText& text) { m_StyleText = text; }
  const AcGeVector3d& getVecToBlock() const { return m_vecToBlock; }
  double getAngle4Block() const { return m_Angle4Block; }

  // Lengths of the layings, each VLT_CCPRMLaying::getLength(1, 1): the sum
  // of the lengths rounded to 2 decimals, each unrounded length, one
  // laying (null past the end), the lengths one by one as text
  // ("2*3.10+4.25=10.45").
  double getLengthOfAllLayings() const;
  void getLengthOfEveryLaying(std::list<double>& lengths) const;
  const VLT_CCPRMLaying* getLayingNr(unsigned int n) const;
  CString getStrLengthsDemerged() const;
  // The label: name, lengths and the parameters' unit text (the name alone
  // on plots without the frame shown).
  CString getText2Draw(AcGiCommonDraw* draw) const;
  // The label's place: the upper-left corner plus the offset, and its
  // direction.
  void getPtText2Draw(AcGePoint3d& position, AcGeVector3d& direction) const;

  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void commonDraw(AcGiCommonDraw* draw);

  void check() const;

  static VLT_CCPRMFrameContextMenu* ms_pCPRMFrameContextMenu;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  void drawLabel(AcGiCommonDraw* draw);

  CString m_strDetail;
  std::set<AcDbObjectId> m_AddedLayings;
  VLT_CStyleText m_StyleText;
  AcGeVector3d m_vecToBlock{-FLT_MAX, -FLT_MAX, -FLT_MAX};
  double m_Angle4Block = 0.0;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  std::map<AcDbObjectId, AcGePoint3d> m_TextPositions;
  std::map<AcDbObjectId, AcGeVector3d> m_TextDirections;

  static VLT_CCPRMFrame2ARX* ms_pProtExt;
};

// The detail frame of the working drawing whose outline holds the point,
// null when none.
VLT_CCPRMFrame* getCPRMFrame4Pt(const AcGePoint3d& point);

class VLT_CCPRMLaying : public VLT_CCPRMPolyline<VLT_CCPRMLaying> {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CCPRMLaying);
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kLengthOnlyVersion = 702;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  // An empty path; the in-block flag from the owning block.
  VLT_CCPRMLaying(const AcDbObjectId& frameId, int onlyTemporary, double angle4Block);
  VLT_CCPRMLaying() : VLT_CCPRMLaying(AcDbObjectId::kNull, 0, 0.0) {}
  ~VLT_CCPRMLaying() override = default;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CCPRMLaying>& record);

  static VLT_CCPRMLaying2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CCPRMLaying2ARX* protExt) { ms_pProtExt = protExt; }

  // The frame, open for read (erased ones too); null without one, for a
  // proxy or another class.
  const VLT_CCPRMFrame* getFrameObj() const;
  const AcDbObjectId& getFrameId() const { return m_FrameId; }
  // The path's length divided by the scale factor at its start, times the
  // multiplier of its secondary-scale region (withMultiplier); a laying
  // without extent counts its fixed length (withFixedLength).
  double getLength(int withMultiplier, int withFixedLength) const;
  // The path's direction at the parameter, from the arbitrary x-axis of the
  // normal, in [0, 2pi); in the user system with inUcs.
  double getAngle(int inUcs, double param) const;
  // The frame's detail name (none for a temporary laying) and, when shown or
  // when the path has no length, ", <length> <unit>".
  CString getText2Display() const;

  // The frames the editor application collects for a redraw, in the working
  // drawing.
  static VLT_CDocData<std::set<VLT_CCPRMFrame*>> ms_Collected4Redraw;
  static const std::set<VLT_CCPRMFrame*>& getCollected4Redraw();
  static void clearCollected4Redraw();
  static void addCollected4Redraw(const VLT_CCPRMFrame* frame);

  int getDisplayLength() const { return m_DisplayLength; }
  void setDisplayLength(int display) { m_DisplayLength = display; }
  double getDist2Groupline() const { return m_Dist2Groupline; }
  void setDist2Groupline(double distance) { m_Dist2Groupline = distance; }
  double getLayingWidth() const { return m_LayingWidth; }
  void setLayingWidth(double width) { m_LayingWidth = width; }
  VLT_CStyleLine getStyleGroupline() const { return m_StyleGroupline; }
  void setStyleGroupline(const VLT_CStyleLine& line) { m_StyleGroupline = line; }
  const VLT_CStyleText& getStyleText() const { return m_StyleText; }
  void setStyleText(const VLT_CStyleText& text) { m_StyleText = text; }
  const AcGeVector3d& getVecToBlock() const { return m_vecToBlock; }
  double getAngle4Block() const { return m_Angle4Block; }
  double getLengthOnly() const { return m_LengthOnly; }
  void setLengthOnly(double length);
  int getOnlyTemporary() const { return m_OnlyTemporary; }
  void setOnlyTemporary(int onlyTemporary) { m_OnlyTemporary = onlyTemporary; }

  // Drawing: the group line beside the path (1 when there is one), the
  // corners of the width outline (1 when drawn), the label's text style and
  // place, and the parts.
  int getGroupline(AcDbPolyline& groupline) const;
  int getAdditionalLayingPts(AcGePoint3d points[4], const AcDbPolyline& groupline) const;
  void getTextStyle(AcGiTextStyle& style, AcGiCommonDraw* draw) const;
  AcGePoint3d getPtText(AcGeVector3d& direction, AcGiTextStyle& style, const CString& text, AcGeVector3d& normal,
                        AcGiCommonDraw* draw, const AcDbPolyline& groupline);
  void drawText(AcGiCommonDraw* draw, const AcDbPolyline& groupline, AcGiTextStyle& style);
  void drawGroupline(AcGiCommonDraw* draw, const AcDbPolyline& groupline);
  void drawArrows(AcGiCommonDraw* draw, double textSize, const AcDbPolyline& groupline) const;
  void drawOneArrow(AcGiCommonDraw* draw, int end, const AcGePoint3d points[2], AcGeVector3d& tick,
                    const AcGeVector3d& wingA, const AcGeVector3d& wingB, double angle) const;
  void commonDraw(AcGiCommonDraw* draw, const AcDbPolyline& groupline);
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;

  // The editor application's audit; without it the polyline's own.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  void check() const;

  static VLT_CCPRMLayingContextMenu* ms_pCPRMLayingContextMenu;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:

  AcDbObjectId m_FrameId;
  VLT_CStyleText m_StyleText;
  Adesk::Int32 m_DisplayLength = 1;
  double m_Dist2Groupline = 0.0;
  double m_LayingWidth = 0.0;
  VLT_CStyleLine m_StyleGroupline;
  AcGeVector3d m_vecToBlock{0.0, 0.0, 0.0};
  double m_Angle4Block = 0.0;
  double m_LengthOnly = 0.0;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  double m_TextCorrection = 1.0;
  int m_OnlyTemporary = 0;
  std::map<AcDbObjectId, AcGePoint3d> m_TextPositions;
  std::map<AcDbObjectId, AcGeVector3d> m_TextDirections;

  static VLT_CCPRMLaying2ARX* ms_pProtExt;
};
