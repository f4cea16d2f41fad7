#pragma once
// The host's recording display. It hands drawables its own world draw and
// viewport draw (run-time class "AcGiViewportDrawImp"), keeps every
// primitive in a Scene and answers extents and picks from it.
#include "db/dbenums.h"
#include "db/dbid.h"
#include "display/scene.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gidraw.h"

#include <functional>
#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbEntity;

namespace vlt::display {

class PrimitiveTaker;

// How often a display's viewport has made its eye transforms (once for each
// view it draws in): for tests and benchmarks of what a draw costs.
std::size_t eyeFramesMade();
// How often a display has worked out the angle a curve's tessellation
// steps by (once for each radius and deviation it keeps): for tests and
// benchmarks of what a draw costs.
std::size_t curveStepsMade();
// How often a display has resolved a primitive's traits anew (what by
// layer and by block stand for), not from those it keeps of the last few
// it resolved: for tests and benchmarks of what a draw costs.
std::size_t traitsResolved();
// How often a display has worked out a text's frame (its axes, direction,
// normal and height in the world) anew, not from the last few it keeps:
// for tests and benchmarks of what a draw costs.
std::size_t textFramesMade();

class Display {
 public:
  // database: what the draw context answers as its database.
  explicit Display(AcDbDatabase* database = nullptr);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The regen type the draw contexts report (any int, passed through).
  void setRegenType(int regenType);
  int regenType() const;
  // The largest distance a tessellated circle or curve keeps from the
  // true one (deviation(kAcGiMaxDevForCircle/Curve)); 0.01 by default.
  void setDeviation(double deviation);
  double deviation() const;
  // Whether kept primitives have their by-layer and by-block colour, line
  // weight and linetype replaced by what they stand for (the layer's, the
  // block reference's), entities on layer 0 of a block taking the
  // reference's layer and entities on layers off or frozen left out. On by
  // default; off for proxy graphics, which keep the traits as drawn.
  void setResolveTraits(bool resolve);
  bool resolvesTraits() const;
  // The layout viewport drawn into (viewportObjectId()); null for model space.
  void setViewportObjectId(AcDbObjectId viewportId);

  // The view the viewport draw's viewport answers for: the point the view
  // looks at, the direction from it towards the viewer, the up direction,
  // the drawing units the device's height shows and the device's size in
  // pixels. Its transforms, camera, pixels per unit and device corners
  // follow from it (the world is the display's: model space, or paper
  // space through a layout viewport). By default the plan view of the
  // origin, one drawing unit on one pixel.
  struct View {
    AcGePoint3d target = AcGePoint3d::kOrigin;
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    AcGeVector3d up = AcGeVector3d::kYAxis;
    double height = 1.0;
    int widthPixels = 1;
    int heightPixels = 1;
  };
  void setView(const View& view);
  const View& view() const;
  // What the draw contexts answer for isDragging() and, through their
  // context, isPlotGeneration(); false by default.
  void setDragging(bool dragging);
  void setPlotGeneration(bool plotting);

  AcGiWorldDraw& worldDraw();
  AcGiViewportDraw& viewportDraw();

  // Draws one drawable: its world draw and, when that answers false, its
  // viewport draw. Its primitives are tagged with entityId.
  void draw(AcGiDrawable* drawable, AcDbObjectId entityId = AcDbObjectId());
  // What an entity keeps as proxy graphics: its saveAs into the world draw
  // (an entity that does not override it draws its world draw there).
  void drawSaveAs(AcDbEntity* entity, AcDb::SaveType saveType);
  // Draws every entity of a block (model space, a layout's paper space,
  // a block definition); fails when the block cannot be opened.
  Acad::ErrorStatus drawBlock(AcDbObjectId blockId);

  // Model space (or any block) as a layout viewport shows it: every
  // primitive under the viewport's model-to-paper transform, clipped to
  // its outline (paper space), layers frozen in the viewport left out; the
  // viewport draw answers the viewport's id.
  struct ViewportView {
    AcDbObjectId viewportId;
    AcGeMatrix3d modelToPaper;
    std::vector<AcGePoint3d> clip;
    std::vector<AcDbObjectId> frozenLayers;
  };
  Acad::ErrorStatus drawBlockThrough(AcDbObjectId blockId, const ViewportView& view);
  // A layout: the entities of its block (viewports draw their frames),
  // then model space through each viewport that is on, other than the
  // layout's own view. Model space itself is drawn as drawBlock does.
  Acad::ErrorStatus drawLayout(AcDbObjectId layoutBlockId);
  // Model space through one layout viewport only; eNotApplicable when it
  // shows nothing (off, the layout's own view).
  Acad::ErrorStatus drawViewport(AcDbObjectId viewportId);

  Scene& scene();
  const Scene& scene() const;
  // Hands each drawable's primitives, once it is drawn, to `take` and
  // drops them from the scene: a picture made as the drawing is drawn
  // keeps none (`take` may move them away). Their circles' and arcs'
  // tessellations are all made when first looked at (the same points). An
  // empty function keeps them in the scene again.
  void handPrimitivesTo(std::function<void(std::vector<Primitive>&)> take);
  // Draws each drawable's primitives straight into the batch `taker`
  // gives, telling it after each drawable that drew any: a picture made as
  // the drawing is drawn takes them from there, the display keeps none.
  // Tessellations are made when first looked at, as for handPrimitivesTo
  // (which it replaces; null: the scene keeps them again). The taker
  // outlives the draws.
  void drawInto(PrimitiveTaker* taker);

 private:
  // The common part of draw and drawSaveAs: traits and transforms reset,
  // attributes set, then body unless the drawable is hidden.
  void drawWith(AcGiDrawable* drawable, AcDbObjectId entityId, const std::function<void(AcGiDrawable*)>& body);
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

// Registers the display's run-time classes ("AcGiWorldDrawImp",
// "AcGiViewportDrawImp"); done when the library loads.
void registerClasses();

}  // namespace vlt::display
