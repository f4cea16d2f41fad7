#pragma once
// AcGeTol: the two tolerances of the geometry library. Two points are equal
// when their distance is at most equalPoint; two vectors are equal when the
// length of their difference is at most equalVector. equalVector also bounds
// the sine of the angle in the parallel and perpendicular tests.

class AcGeTol {
 public:
  static constexpr double kDefault = 1.0e-10;

  AcGeTol() = default;
  AcGeTol(double point, double vector) : m_point(point), m_vector(vector) {}

  double equalPoint() const { return m_point; }
  double equalVector() const { return m_vector; }
  void setEqualPoint(double t) { m_point = t; }
  void setEqualVector(double t) { m_vector = t; }

 private:
  double m_point = kDefault;
  double m_vector = kDefault;
};
