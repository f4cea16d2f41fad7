/*
 * Holds one factor per axis and combines scales factor by factor, so the order of a product does
 * not matter. Both classes start as the identity and convert implicitly to a matrix, which lets a
 * scale stand where a matrix is expected. Extraction goes the other way and reads the factors back
 * from a matrix. Comparison with == works within the default tolerance, not bit by bit.
 */
#pragma once
// AcGeScale2d / AcGeScale3d: scale factors along the axes.
#include "ge/matrix3d.h"

class AcGeScale2d {
 public:
  AcGeScale2d() = default;
  // Explicit, so a bare number does not silently become a scale.
  explicit AcGeScale2d(double factor) : sx(factor), sy(factor) {}
  AcGeScale2d(double x, double y) : sx(x), sy(y) {}

  static const AcGeScale2d kIdentity;

  AcGeScale2d operator*(const AcGeScale2d& s) const { return {sx * s.sx, sy * s.sy}; }
  AcGeScale2d operator*(double f) const { return {sx * f, sy * f}; }
  AcGeScale2d& operator*=(const AcGeScale2d& s) { sx *= s.sx; sy *= s.sy; return *this; }
  AcGeScale2d& operator*=(double f) { sx *= f; sy *= f; return *this; }
  // Inverse factors; a zero factor stays zero.
  AcGeScale2d inverse() const;
  // Because zero stays zero, a scale times its inverse need not be the identity: (2, 0) inverts to
  // (0.5, 0), and their product is (1, 0).
  AcGeScale2d& invert() { return *this = inverse(); }
  bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeScale2d& s, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeScale2d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale2d& s) const { return !isEqualTo(s); }
  // There is no range check: an index other than 0 selects sy.
  double operator[](unsigned int i) const { return i == 0 ? sx : sy; }
  double& operator[](unsigned int i) { return i == 0 ? sx : sy; }
  AcGeScale2d& set(double x, double y) { sx = x; sy = y; return *this; }
  AcGeMatrix2d& getMatrix(AcGeMatrix2d& m) const;
  operator AcGeMatrix2d() const;
  // The axis lengths of the matrix's linear part.
  AcGeScale2d& extractScale(const AcGeMatrix2d& m);

  double sx = 1.0;
  double sy = 1.0;
};

class AcGeScale3d {
 public:
  AcGeScale3d() = default;
  explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

  static const AcGeScale3d kIdentity;

  AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  // Each factor reads just its own counterpart, so s *= s correctly squares the scale.
  AcGeScale3d& operator*=(const AcGeScale3d& s) { sx *= s.sx; sy *= s.sy; sz *= s.sz; return *this; }
  AcGeScale3d& operator*=(double f) { sx *= f; sy *= f; sz *= f; return *this; }
  // The product is complete before it is assigned, so a or b may be this object.
  AcGeScale3d& setToProduct(const AcGeScale3d& a, const AcGeScale3d& b) { return *this = a * b; }
  AcGeScale3d& setToProduct(const AcGeScale3d& a, double f) { return *this = a * f; }
  // Inverse factors; a zero factor stays zero.
  AcGeScale3d inverse() const;
  AcGeScale3d& invert() { return *this = inverse(); }
  bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
  // Index 2 and anything above it select sz.
  double operator[](unsigned int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](unsigned int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
  AcGeScale3d& set(double x, double y, double z) { sx = x; sy = y; sz = z; return *this; }
  AcGeMatrix3d& getMatrix(AcGeMatrix3d& m) const;
  operator AcGeMatrix3d() const;
  // The axis lengths of the matrix's linear part (signed by its determinant
  // on sz when the matrix mirrors).
  AcGeScale3d& extractScale(const AcGeMatrix3d& m);
  // Divides the axes of m by their lengths; returns the factors taken out.
  AcGeScale3d& removeScale(AcGeMatrix3d& m);

  // Factors of 1 make a default scale neutral in a product.
  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};

inline AcGeScale3d operator*(double f, const AcGeScale3d& s) { return s * f; }
inline AcGeScale2d operator*(double f, const AcGeScale2d& s) { return s * f; }
