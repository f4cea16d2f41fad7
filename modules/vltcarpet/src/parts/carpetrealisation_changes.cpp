// The bar changes of the realisation: bars connected to the belts, block
// groups given one length, overlapping bars joined, and the user's changes
// of a bar's ends and diameter. A moved bar leaves its position, the
// stored weight follows it, it is entered anew and joined with a bar of
// its slot it now overlaps.
#include "acad/commandline.h"
#include "db/dbsubent.h"
#include "mfc/messagebox.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A change takes the bar out with retractBar(), alters its geometry and puts it back with
// reinsertBar(), in that order. Most changes then look for an overlap and pass it to
// aggregateAnchorageOfBars(), which joins two bars, erases one and calls itself until nothing
// overlaps. An erase moves the last bar into the gap, so descriptors and slot lists held across a
// join may be stale; callers restart or follow the kept bar. Belt and block changes step m_weight
// by differences, while the user's changes recalculate it at the end.
constexpr int kAttempts = 3;
// The scale for which labels are made when a joined bar needs one and no label set exists yet.
constexpr double kDefaultScale = 0.02;

// A bar's ends ordered by relative position, so that r1 is never greater than r2.
struct Ends {
  AcGePoint2d p1, p2;
  bool staggered1 = false, staggered2 = false;
  double r1 = 0.0, r2 = 0.0;
};

}  // namespace

// Returns true if the bar was joined with another; the caller must then no longer rely on d or on
// its place in the slot.
bool VLT_CROLMAT_CarpetRealisation::reenterBar(std::uint32_t d, const AcGePoint2d& p1, const AcGePoint2d& p2) {
  retractBar(d);
  // Taken off before the points change, because the weight to remove is that of the old length.
  m_weight -= m_bars[d].weight(false);
  m_bars[d].setPointsRealisation(p1, p2);
  m_weight += m_bars[d].weight(false);
  reinsertBar(d);
  const int other = findBarOverlapping(&m_bars[d], true);
  if (other < 0) return false;
  aggregateAnchorageOfBars(d, static_cast<std::uint32_t>(other), true);
  return true;
}

void VLT_CROLMAT_CarpetRealisation::connectAllBarsToInterconnects() {
  for (std::size_t slot = 0; slot < m_rawLayout.size(); ++slot) connectAllBarsToInterconnects(static_cast<int>(slot));
}

// Works in two steps for each bar: ends too close to a belt are moved away from it, then a bar
// that is not connected is lengthened until it reaches the belts or the attempts run out.
void VLT_CROLMAT_CarpetRealisation::connectAllBarsToInterconnects(int slot) {
  if (!slotIsInside(slot) || !isOwned()) return;
  const VLT_CROLMAT_CarpetDefinition& definition = carpetDefinition();
  const VLT_CROLMAT_Properties& settings = getProperties();
  const std::vector<double> belts = definition.positionOfInterconnects();
  // The small surplus puts a moved end just beyond the minimal distance instead of exactly on it.
  const double m = settings.interconnectMinimalBarDistance() + 0.01;
  const double beltDistance = settings.beltDistance();
  const AcGeVector2d across = definition.rollDirection().normal();
  const auto read = [&](std::uint32_t d) {
    Ends e;
    const VLT_CROLMAT_SteelbarRealisation& bar = m_bars[d];
    bar.pointsRealisation(e.p1, e.p2);
    e.staggered1 = bar.point1IsStaggered();
    e.staggered2 = bar.point2IsStaggered();
    e.r1 = definition.pointToRelPos(e.p1);
    e.r2 = definition.pointToRelPos(e.p2);
    if (e.r2 < e.r1) {
      // Point, position and stagger flag belong to one end and must be swapped together.
      std::swap(e.p1, e.p2);
      std::swap(e.r1, e.r2);
      std::swap(e.staggered1, e.staggered2);
    }
    return e;
  };
  // The points at the relative positions on the bar's slot line, clipped.
  const auto placed = [&](double r1, double r2, const AcGeVector2d& offset, const AcGePoint2d& reference,
                          AcGePoint2d& q1, AcGePoint2d& q2) {
    q1 = definition.relPosToPoint(r1) + offset;
    q2 = definition.relPosToPoint(r2) + offset;
    constrainBar(q1, q2, reference, true);
  };
  for (std::size_t j = 0; j < m_rawLayout[static_cast<std::size_t>(slot)].size(); ++j) {
    const std::uint32_t d = m_rawLayout[static_cast<std::size_t>(slot)][j];
    if (d >= m_bars.size()) continue;
    const bool basic = m_bars[d].isBasicBar();
    Ends e = read(d);
    // The bar's distance from the definition line, kept for all its moves so that it stays in its
    // slot.
    const AcGeVector2d offset = across * distanceLinePt(definition.definitionLine(), e.p1, across);
    double r1 = e.r1, r2 = e.r2;
    bool changed = false;
    for (double b : belts) {
      // The tolerance keeps an end that already lies at distance m from being moved again.
      if (std::fabs(r1 - b) < m - GL_EPS) {
        // A basic bar ends short of the belt, another bar is taken past it. With m = 50.01, a belt
        // at 1000 and r1 = 1020, a basic bar starts at 1050.01 and another one at 949.99.
        r1 = basic ? b + m : b - m;
        changed = true;
      }
      if (std::fabs(r2 - b) < m - GL_EPS) {
        r2 = basic ? b - m : b + m;
        changed = true;
      }
    }
    // Set when a join erased a bar. The index is then put at its maximum, which the loop's
    // increment wraps to 0.
    bool restart = false;
    if (changed) {
      AcGePoint2d q1, q2;
      // The middle of the bar decides which side of a hole the clipped bar stays on.
      placed(r1, r2, offset, e.p1 + (e.p2 - e.p1) * 0.5, q1, q2);
      // A staggered end keeps its place, even if it lies near a belt.
      if (e.staggered1) q1 = e.p1;
      if (e.staggered2) q2 = e.p2;
      restart = reenterBar(d, q1, q2);
      // Read again because clipping may have put the ends elsewhere than requested.
      if (!restart) e = read(d);
    }
    for (int attempt = 0; !restart && attempt < kAttempts && !definition.barConnected(e.p1, e.p2); ++attempt) {
      // The distance from each end to the next belt outside the bar, or one belt distance if there
      // is none nearer.
      double dl = beltDistance, dr = beltDistance;
      for (double b : belts) {
        if (b < r1) dl = std::min(dl, r1 - b);
        if (b > r2) dr = std::min(dr, b - r2);
      }
      const double r1Before = r1, r2Before = r2;
      // True for a bar lying between two neighbouring belts, which is taken past both. With belts
      // at 0 and 1000, a belt distance of 1000 and a bar from 300 to 600, dl is 300 and dr 400; m
      // = 50.01 gives -50.01 and 1050.01. Otherwise only the end nearer to its belt moves.
      if (std::fabs(std::fabs((r2 + dr) - (r1 - dl)) - beltDistance) <= GL_EPS) {
        r1 = r1 - dl - m;
        r2 = r2 + dr + m;
      } else if (dl < dr) {
        r1 = r1 - dl - m;
      } else {
        r2 = r2 + dr + m;
      }
      const AcGePoint2d reference = e.p1 + (e.p2 - e.p1) * 0.5;
      AcGePoint2d q1, q2;
      placed(r1, r2, offset, reference, q1, q2);
      restart = reenterBar(d, q1, q2);
      if (restart) break;
      e = read(d);
      if (definition.barConnected(e.p1, e.p2)) break;
      // Still not connected: both ends are lengthened from where this attempt began, on the third
      // attempt by one more belt distance each.
      const double x = attempt == 2 ? (attempt - 1) * beltDistance : 0.0;
      placed(r1Before - dl - m - x, r2Before + dr + m + x, offset, reference, q1, q2);
      restart = reenterBar(d, q1, q2);
      if (!restart) e = read(d);
    }
    // A joining changed the slot: its walk starts again.
    if (restart) j = std::numeric_limits<std::size_t>::max();
  }
}

// Basic bars take the shortest length of their group, the others the longest. No bar is joined or
// erased here, so the descriptors in the groups stay valid throughout.
void VLT_CROLMAT_CarpetRealisation::blockBarsInternal(bool basic, std::vector<std::set<std::uint32_t>>& groups) {
  for (std::set<std::uint32_t>& group : groups) {
    double shortest = std::numeric_limits<double>::max(), longest = 0.0;
    long shortestBar = -1, longestBar = -1;
    for (auto it = group.begin(); it != group.end();) {
      // Bars of the other kind and descriptors out of range are also removed from the caller's
      // group.
      if (*it >= m_bars.size() || m_bars[*it].containsBasicBars() != basic) {
        it = group.erase(it);
        continue;
      }
      const double length = m_bars[*it].lengthRealisation();
      if (length < shortest) {
        shortest = length;
        shortestBar = *it;
      }
      if (length > longest) {
        longest = length;
        longestBar = *it;
      }
      ++it;
    }
    const long reference = basic ? shortestBar : longestBar;
    if (reference < 0) continue;
    const int referencePosition = m_positionManagement.findPositionOfBar(static_cast<std::uint32_t>(reference));
    const double referenceLength = basic ? shortest : longest;
    for (std::uint32_t d : group) {
      // Positions are entered by diameter and length, so a bar sharing the reference's position
      // needs no change.
      if (m_positionManagement.findPositionOfBar(d) == referencePosition) continue;
      VLT_CROLMAT_SteelbarRealisation& bar = m_bars[d];
      retractBar(d);
      AcGePoint2d old1, old2;
      bar.pointsRealisation(old1, old2);
      m_weight -= bar.weight(false);
      bar.setLengthRealisation(referenceLength);
      m_weight += bar.weight(false);
      AcGePoint2d new1, new2;
      bar.pointsRealisation(new1, new2);
      AcGePoint2d c1 = new1, c2 = new2;
      constrainBar(c1, c2, old1, true);
      // If the new end lies at 6000 and the carpet stops at 5500, clipping moves it by 500 and the
      // old points are restored. Clipping works on copies; the bar is never shortened to fit.
      if (c1.distanceTo(new1) > 0.01 || c2.distanceTo(new2) > 0.01) {
        // The common length would take the bar out of the carpet.
        m_weight -= bar.weight(false);
        bar.setPointsRealisation(old1, old2);
        m_weight += bar.weight(false);
      }
      reinsertBar(d);
    }
  }
}

// Returns the smallest descriptor at which a bar was erased, over all joins that follow from this
// one; for unusable arguments it returns joined unchanged.
std::uint32_t VLT_CROLMAT_CarpetRealisation::aggregateAnchorageOfBars(std::uint32_t kept, std::uint32_t joined,
                                                                      bool withHoles) {
  if (kept >= m_bars.size() || joined >= m_bars.size() || kept == joined) return joined;
  // Both bars must leave their positions and the weight while their old lengths still hold.
  retractBar(kept);
  retractBar(joined);
  m_weight -= m_bars[kept].weight(false) + m_bars[joined].weight(false);
  m_bars[kept].joinBar(m_bars[joined]);
  // The kept bar holds the steel bars now: the one erased lets go of them
  // first, so that they stay in their layers.
  m_bars[joined].removeAllBars();
  // The erase moves the last bar to the place of the joined one. With eight bars, kept 7 and
  // joined 3, the kept bar is found at 3 afterwards; this must be decided before the size changes.
  if (kept == m_bars.size() - 1) kept = joined;
  // The stored weight is corrected here, not recalculated by the erase.
  const double weight = m_weight;
  eraseDescriptor(joined);
  m_weight = weight;
  // The new anchorage can reach a further bar, whose descriptor is returned; a negative value
  // means none. It also settles the length, so weight and position are taken afterwards.
  const int overlapping = m_bars[kept].calculateAnchorage(withHoles);
  m_weight += m_bars[kept].weight(false);
  const int position =
      m_positionManagement.addPosition(m_bars[kept].diameter(), m_bars[kept].lengthRealisation(), kept, 0);
  if (m_labelSets.empty()) getLabelsForScale(kDefaultScale);
  if (position != -1) insertBarIntoPositionList(position, kept);
  if (overlapping < 0) return joined;
  // Each round erases one bar, so the recursion ends.
  const std::uint32_t next = aggregateAnchorageOfBars(kept, static_cast<std::uint32_t>(overlapping), withHoles);
  return std::min(joined, next);
}

// The requests are passed by reference to keep the answers: a caller changing several bars with
// the same variables has the user asked once.
void VLT_CROLMAT_CarpetRealisation::changeBar(std::uint32_t descriptor, const AcGePoint2d& p1, const AcGePoint2d& p2,
                                              double, VLT_CROLMAT_SteelbarRealisation::UserRequest& first,
                                              VLT_CROLMAT_SteelbarRealisation::UserRequest& outsideCarpet,
                                              VLT_CROLMAT_SteelbarRealisation::UserRequest& third) {
  using Request = VLT_CROLMAT_SteelbarRealisation;
  if (descriptor >= m_bars.size()) return;
  retractBar(descriptor);
  AcGePoint2d start, end;
  m_bars[descriptor].pointsRealisation(start, end);
  AcGePoint2d q1 = p1, q2 = p2;
  // Holes are ignored here; only the outer edge clips the bar.
  constrainBar(q1, q2, start, false);
  bool unclipped = false;
  // A changed length shows that clipping took effect: asking for 6000 and getting 5500 leads to
  // the question. Answering no keeps the clipped points.
  if (std::fabs(q1.distanceTo(q2) - p1.distanceTo(p2)) > GL_EPS) {
    if (outsideCarpet == Request::kNotAsked) {
      const int answer = AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1191).GetString(),
                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
      outsideCarpet = answer == IDYES ? Request::kYes : Request::kNo;
    }
    if (outsideCarpet == Request::kYes) {
      q1 = p1;
      q2 = p2;
      unclipped = true;
    }
  }
  // The bar may put further questions to the user here, whose answers are kept in first and third.
  m_bars[descriptor].setPointsRealisationOnUserRequest(q1, q2, first, third);
  reinsertBar(descriptor);
  const int other = findBarOverlapping(&m_bars[descriptor], true);
  if (other >= 0) {
    aggregateAnchorageOfBars(descriptor, static_cast<std::uint32_t>(other), false);
    acutPrintf(L"%s", VLT_CROLMAT_ARX_Interface::getStringFromResource(1093).GetString());
  }
  // The bar now reaches beyond the old edge, so the carpet's edges and belts have to follow.
  if (unclipped && isOwned()) getCarpet()->readjustEdgesAndBeltsToBars();
  adjustWeight();
}

// Returns the new diameter, or the one passed in when the marker names no bar, no application is
// present or the choice was cancelled.
double VLT_CROLMAT_CarpetRealisation::changeDiameter(int marker, double diameter) {
  // Subtracted in a wider type, so that no marker can overflow.
  const long long index = static_cast<long long>(marker) - barMarkers();
  if (index < 0 || static_cast<std::size_t>(index) >= m_bars.size()) return diameter;
  const std::uint32_t d = static_cast<std::uint32_t>(index);
  // The bar is shown highlighted while the application asks.
  AcDbFullSubentPathArray paths;
  VLT_CROLMAT_Carpet* carpet = getCarpet();
  if (carpet != nullptr) {
    AcDbObjectIdArray containers;
    containers.append(carpet->objectId());
    getSubentPathsAtGsMarker(static_cast<unsigned long>(marker), AcDb::kEdgeSubentType, AcGePoint3d(), AcGeMatrix3d(),
                             paths, containers, AcGeMatrix3d());
    for (int i = 0; i < paths.length(); ++i) carpet->highlight(paths[i]);
  }
  // Each way out after the highlighting has to call this, or the bar stays highlighted.
  const auto unhighlight = [&] {
    for (int i = 0; carpet != nullptr && i < paths.length(); ++i) carpet->unhighlight(paths[i]);
  };
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) {
    unhighlight();
    return diameter;
  }
  const double answer = app->chooseDiameter(m_bars[d], diameter, getProperties().inputUnitForDiameters());
  unhighlight();
  // A negative answer means that nothing was chosen.
  if (answer < 0.0) return diameter;
  if (std::fabs(answer - m_bars[d].diameter()) <= GL_EPS) return answer;
  retractBar(d);
  m_bars[d].turnIntoUnsegmentedBar();
  m_bars[d].setDiameterOnUserRequest(answer);
  reinsertBar(d);
  std::uint32_t kept = d;
  const int overlapping = m_bars[d].calculateAnchorage(true);
  if (overlapping >= 0) {
    // Tested before the join, which shrinks m_bars: if d is the last bar, it ends up at the index
    // of the erased one.
    const bool wasLast = d == m_bars.size() - 1;
    aggregateAnchorageOfBars(d, static_cast<std::uint32_t>(overlapping), true);
    if (wasLast) kept = static_cast<std::uint32_t>(overlapping);
  }
  // The join may have led to others and shortened m_bars further, so the index is tested again.
  if (kept < m_bars.size()) {
    const int other = findBarOverlapping(&m_bars[kept], true);
    if (other >= 0) aggregateAnchorageOfBars(kept, static_cast<std::uint32_t>(other), true);
  }
  adjustWeight();
  if (carpet != nullptr && carpet->isAutomaticLaying()) m_positionManagement.updatePositionsInB();
  return answer;
}
