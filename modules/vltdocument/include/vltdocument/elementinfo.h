#pragma once
// vlt::ElementInfoContext: what an element and its plug-ins append when the
// element's information is listed, one line each; a context may ask for the
// title line alone.
#include <string>
#include <vector>

namespace vlt {

class ElementInfoContext {
 public:
  void addLine(std::wstring line) { lines_.push_back(std::move(line)); }
  const std::vector<std::wstring>& lines() const { return lines_; }
  bool titleOnly() const { return titleOnly_; }
  void setTitleOnly(bool titleOnly) { titleOnly_ = titleOnly; }

 private:
  std::vector<std::wstring> lines_;
  bool titleOnly_ = false;
};

}  // namespace vlt
