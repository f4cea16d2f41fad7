#pragma once
// Room for the points an entity's draw works in, kept per thread from one
// draw to the next so that a draw allocates none of its own.
#include "ge/point3d.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace vlt::db {

// Takes the thread's room for the time it lives, empty, and gives it back
// emptied. A draw inside a draw (the thread's room already taken) finds
// none and makes its own. Room past kKept points is let go, not kept.
class DrawPoints {
 public:
  static constexpr std::size_t kKept = 4096;

  DrawPoints() : home_(kept()), points_(std::move(home_)) { points_.clear(); }
  ~DrawPoints() {
    if (points_.capacity() > kKept) return;
    points_.clear();
    home_ = std::move(points_);
  }
  DrawPoints(const DrawPoints&) = delete;
  DrawPoints& operator=(const DrawPoints&) = delete;
  DrawPoints(DrawPoints&&) = delete;
  DrawPoints& operator=(DrawPoints&&) = delete;

  std::vector<AcGePoint3d>& points() { return points_; }

 private:
  static std::vector<AcGePoint3d>& kept() {
    thread_local std::vector<AcGePoint3d> room;
    return room;
  }
  std::vector<AcGePoint3d>& home_;  // the thread's room
  std::vector<AcGePoint3d> points_;
};

}  // namespace vlt::db
