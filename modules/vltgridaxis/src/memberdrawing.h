#pragma once
// What the member axes of a raster share in one drawing of it: the
// millimetre scale of the draw, the bubble of each label measured and how
// each caption direction reads in the view. The
// raster holds one while it draws its members (on its own thread); a
// member drawn with that raster and that draw takes what an earlier member
// worked out from the same inputs (compared to the bit), so that the scale
// and each kind of bubble are worked out once a drawing instead of once a
// member. Nothing outlives the raster's drawing.
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

#include <cstdint>
#include <optional>
#include <vector>

class AcGiCommonDraw;
class VLT_CAxis;

namespace vlt::gridaxis {

class MemberDrawing {
 public:
  MemberDrawing(const VLT_CAxis& raster, const AcGiCommonDraw* draw);
  ~MemberDrawing();
  MemberDrawing(const MemberDrawing&) = delete;
  MemberDrawing& operator=(const MemberDrawing&) = delete;

  // The drawing a member of `raster` takes part in under `draw`; null
  // outside its raster's drawing.
  static MemberDrawing* of(const VLT_CAxis* raster, const AcGiCommonDraw* draw);

  // The scale worked out for a member of this text height, if one was.
  std::optional<double> scale(double textHeight) const;
  void keepScale(double textHeight, double mm);

  // The width and height of a bubble's measuring text, if measured.
  struct Extent {
    double width = 0.0;
    double height = 0.0;
  };
  std::optional<Extent> bubble(const CString& text, AcDbObjectId style, double height) const;
  void keepBubble(const CString& text, AcDbObjectId style, double height, Extent extent);

  // Whether a caption of this normal and direction reads mirrored and
  // upside down in the draw, if worked out.
  struct Turn {
    bool mirror = false;
    bool upsideDown = false;
  };
  std::optional<Turn> turn(const AcGeVector3d& normal, const AcGeVector3d& direction) const;
  void keepTurn(const AcGeVector3d& normal, const AcGeVector3d& direction, Turn turn);

 private:
  struct Scale {
    double textHeight;
    double mm;
  };
  struct Bubble {
    CString text;
    AcDbObjectId style;
    double height;
    Extent extent;
  };
  struct Turned {
    AcGeVector3d normal;
    AcGeVector3d direction;
    Turn turn;
  };
  const VLT_CAxis* raster_;
  const AcGiCommonDraw* draw_;
  MemberDrawing* previous_;
  std::vector<Scale> scales_;
  std::vector<Bubble> bubbles_;
  std::vector<Turned> turns_;
};

// Work the axis display did on this thread, for tests: millimetre scales,
// bubbles and caption turns worked out.
struct DrawWork {
  std::uint64_t scales = 0;
  std::uint64_t bubbles = 0;
  std::uint64_t turns = 0;
};
DrawWork& drawWork();

}  // namespace vlt::gridaxis
