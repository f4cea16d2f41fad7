/*
 * Each drawing call is turned into one Call value, with a short label and its arguments, and
 * appended to a public vector, so a test can check both what a symbol drew and in which order.
 * Labels are plain strings that the tests compare, for example "alignment" for setTextAlignment.
 * Nothing empties the vector: a Recorder passed to two draws holds the calls of both.
 */
#pragma once
// A back end of the older drawing interface that records its calls, for
// the symbol tests.
#include "vltloads/vltczeichne.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace vlt::fe::test {

struct Call {
  Call(std::string n, std::vector<VLT_Point3d> p, int first = 0, int second = 0, float real = 0.0f,
       std::string t = {})
      : name(std::move(n)), points(std::move(p)), a(first), b(second), f(real), text(std::move(t)) {}
  std::string name;
  std::vector<VLT_Point3d> points;
  int a = 0;
  int b = 0;
  float f = 0.0f;
  std::string text;
};

// Points and texts are copied into the Call, so a record stays valid after the drawing code has
// released its buffers.
class Recorder : public CVltBaseDraw {
 public:
  void setLineColor(int c) override { calls.push_back({"lineColor", {}, c}); }
  void setLineType(int t) override { calls.push_back({"lineType", {}, t}); }
  void setLineWidth(int w) override { calls.push_back({"lineWidth", {}, w}); }
  void setTextColor(int c) override { calls.push_back({"textColor", {}, c}); }
  void setTextAlignment(int h, int v) override { calls.push_back({"alignment", {}, h, v}); }
  void setTextHeight(float h) override { calls.push_back({"textHeight", {}, 0, 0, h}); }
  void setFillareaColor(int c) override { calls.push_back({"fillColor", {}, c}); }
  void setFillareaStyle(int s) override { calls.push_back({"fillStyle", {}, s}); }
  void Polyline(int n, VLT_Point3d* p) override { calls.push_back({"Polyline", {p, p + n}}); }
  // Only the length of the face list is kept, in a; the indices themselves are dropped.
  void Shell(int n, VLT_Point3d* v, int length, int*) override { calls.push_back({"Shell", {v, v + n}, length}); }
  void Text(VLT_Point3d at, const char* text) override { calls.push_back({"Text", {at}, 0, 0, 0, text}); }

  // Returns copies in call order, and an empty vector for a label that never occurred, so check
  // the size before indexing.
  std::vector<Call> named(const std::string& name) const {
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const Call& c) { return c.name == name; });
    return out;
  }
  std::vector<Call> calls;
};

}  // namespace vlt::fe::test
