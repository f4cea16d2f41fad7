#pragma once
// The family of the section's line elements (line reinforcement,
// non-effective part, panel, weld, shear cut): segmented curves that carry
// an element part and the analysis-database record that describes them as
// bytes. The family keeps the record, the sub-element index, the external
// names of the start and end vertex and the construction stages of birth
// and death; it builds the segments from two points or from a curve entity,
// gives the title from the record's packed name, marks transformed copies
// as cloned, follows the host's highlighting and draws the pattern every
// member shares in the section drawing (label, direction arrow) and the
// thickness band. Each member adds its own fields and record
// (`describeFrame` gives the fields they share, lineelement_record.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "db/dbsubent.h"
#include "vltadbaccess/blob.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"

class AcGiViewportDraw;
class AcGiWorldDraw;

namespace vlt {
class AcadCommonDraw;
class System;
}  // namespace vlt

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::ck {

// How a member draws its part of the section drawing (the viewport pattern).
struct SectionView {
  enum class Arrow { None, Head, ShaftAndHead };
  // When the editor application's viewport notice is given: as soon as the
  // drawing has the analysis system, or only once the current main frame
  // and a record are there.
  enum class Notice { AtStart, WithRecord };

  // The switch of the visual settings that shows the label.
  unsigned labelSwitch = 0;
  Arrow arrow = Arrow::None;
  Notice notice = Notice::AtStart;
  // The label from the name (null: the name itself).
  std::function<std::wstring(const std::wstring& name, const vlt::Blob& record)> label;
  // Whether the record hides the arrow (null: it never does).
  std::function<bool(const vlt::Blob& record)> hidesArrow;
  // Run with the record before the label is drawn.
  std::function<void(const vlt::Blob& record)> beforeLabel;
};

class SectionLineElement : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  // The word that ends the members' records.
  static constexpr Adesk::Int32 kEndWord = 123456789;

  ~SectionLineElement() override;
  SectionLineElement(const SectionLineElement&) = delete;
  SectionLineElement& operator=(const SectionLineElement&) = delete;

  // A copy of the record (read check).
  vlt::Blob getBlob() const;
  // Copies the bytes (write check); the record itself passed changes nothing.
  void setBlob(const vlt::Blob& record);
  int getSubElemIndex() const { return m_nSubElemIndex; }
  void setSubElemIndex(const int& index);
  long getConstructionStageBirth() const;
  void setConstructionStageBirth(const int& stage);
  long getConstructionStageDeath() const;
  void setConstructionStageDeath(const int& stage);

  // Name 0 names the start vertex, name 1 the end vertex. Another index, or
  // one the list does not hold (a record may store fewer names), is
  // reported and changes nothing.
  void getExternalNameOfVertexI(int i, CString& name) const;
  void setExternalNameOfVertexI(int i, const CString& name);
  // The index of the first name equal to `name` (case-sensitive), -1 when none.
  int getVertexIndexByExternalName(const CString& name) const;
  // The vertex that name names: 0 the start of the first segment, 1 the end
  // of the first segment; a further index leaves the point. False, the
  // point unchanged, for a name not in the list or an element without
  // segments.
  bool getVertexPositionByExternalName(const CString& name, AcGePoint3d& point) const;
  std::size_t getExternalNameCount() const { return m_vecExternalNames.size(); }

  void check() const {}
  // While the host highlights the element (the direction arrow shows).
  bool isHighlighted() const { return m_bHighlighted; }

  VLT_CK_ELEMENT_ACCESS;

 protected:
  // No segments, two empty vertex names.
  SectionLineElement();
  // The segments of the line from start to end (with a thickness given, the
  // line's thickness), two empty vertex names.
  SectionLineElement(const AcGePoint3d& start, const AcGePoint3d& end, std::optional<double> thickness = {});
  // The segments of the curves of a curve entity of the working drawing (none
  // for an id that does not open or names no curve), two empty vertex names.
  explicit SectionLineElement(AcDbObjectId curve);

  // The record's packed name (word 3): up to four characters, trailing
  // blanks removed. An empty record leaves the text; so does one too short
  // to hold the name, with a report.
  void getFamilyTitle(CString& title) const;

  // A transformed copy's clone mark (object property 1010) and the post-clone
  // processing queued in the moved elements of the element's drawing, else
  // of `db`.
  void markClone(AcDbDatabase* db);
  // The highlighted flag, the element queued for regeneration and the
  // host's highlight.
  Acad::ErrorStatus highlightAs(bool on, const AcDbFullSubentPath& path, Adesk::Boolean highlightAll) const;

  // The section drawing of the member: in a drawing with the analysis
  // system "DIZID", with the editor application's current main frame and a
  // record, the label at the middle of start and end (switch
  // `view.labelSwitch`) and the direction arrow (switch 210, or while
  // highlighted).
  void drawSectionView(AcGiViewportDraw* vd, const SectionView& view);
  // The proxy graphics: the member's world drawing, then in a drawing with
  // "DIZID" what its section drawing adds (label and arrow), without the
  // editor application's notices.
  void saveSectionView(AcGiWorldDraw* mode, const SectionView& view);
  // The outline of a band of width `width` centred on the line from start to
  // end (the right-hand side first, seen from +z), closed.
  std::vector<AcGePoint3d> bandOutline(double width) const;
  // The closed outline: filled as a region with the structural-area
  // material in shaded and rendered displays (its outline when no region
  // can be made), else one polyline.
  void drawFilledOutline(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& outline) const;
  // The thickness band of the panel and the weld: the record's thickness over
  // the editor application's unit factor, filled as drawFilledOutline does.
  void drawThicknessBand(AcGiWorldDraw* wd, double recordThickness) const;
  // The editor application's unit factor (1 without it).
  static double unitFactor();

  // The fields every member files in this order after its version and the
  // segmented curve: the record (its size, then its bytes), the sub-element
  // index, the stages of birth and death and the vertex names (their count,
  // then each). Defined in lineelement_record.h.
  template <class T>
  static void describeFrame(vlt::kit::Record<T>& record);

  vlt::Blob m_ckBlob;
  Adesk::Int32 m_nSubElemIndex = 0;
  std::vector<CString> m_vecExternalNames;
  Adesk::Int32 m_nConstructionStageBirth = 0;
  Adesk::Int32 m_nConstructionStageDeath = 0;
  mutable bool m_bHighlighted = false;

 private:
  // The label and the arrow of the section drawing; `recordNotice` runs once
  // the main frame and the record are there.
  void drawSectionParts(vlt::AcadCommonDraw& draw, const vlt::System& system, const SectionView& view,
                        const std::function<void()>& recordNotice);
  void appendCurves(const std::deque<std::shared_ptr<AcDbCurve>>& curves);
  void sizeNames();
};

}  // namespace vlt::ck

// The host's highlight of a member that shows its direction while highlighted.
#define VLT_CK_LINE_ELEMENT_HIGHLIGHT                                                                    \
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& path, const Adesk::Boolean all) const override; \
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& path, const Adesk::Boolean all) const override

#define VLT_CK_DEFINE_LINE_ELEMENT_HIGHLIGHT(CLASS)                                                  \
  Acad::ErrorStatus CLASS::subHighlight(const AcDbFullSubentPath& path, const Adesk::Boolean all) const { \
    return highlightAs(true, path, all);                                                             \
  }                                                                                                  \
  Acad::ErrorStatus CLASS::subUnhighlight(const AcDbFullSubentPath& path, const Adesk::Boolean all) const { \
    return highlightAs(false, path, all);                                                            \
  }

// The clone mark of a member whose transformed copies are marked.
#define VLT_CK_LINE_ELEMENT_CLONE_MARK void markAsCloned(AcDbDatabase* db) override
#define VLT_CK_DEFINE_LINE_ELEMENT_CLONE_MARK(CLASS) \
  void CLASS::markAsCloned(AcDbDatabase* db) { markClone(db); }
