#pragma once
// The structural areas' editor application as the tests play it: without
// it areas (the section polygon among them) are not cloned.
#include "vltstructelem/bearea.h"
#include "vltstructelem/protext.h"

namespace vlt::ck::test {

class AreaEditor final : public vlt::be::BEAreaPE {
 public:
  std::wstring elementLogText(const vlt::ElementLog&) const override { return {}; }
  Acad::ErrorStatus getClassID(const vlt::be::VLT_BEArea&, CLSID*) const override { return Acad::eNotApplicable; }
  Acad::ErrorStatus getSubentClassId(const vlt::be::VLT_BEArea&, const AcDbFullSubentPath&, CLSID*) const override {
    return Acad::eNotApplicable;
  }
  Acad::ErrorStatus audit(vlt::be::VLT_BEArea&, AcDbAuditInfo*) const override { return Acad::eOk; }
};

// The editor installed while it lives.
struct AreaEditorScope {
  AreaEditorScope() { vlt::be::VLT_BEArea::setProtExt(&editor); }
  ~AreaEditorScope() { vlt::be::VLT_BEArea::setProtExt(nullptr); }
  AreaEditorScope(const AreaEditorScope&) = delete;
  AreaEditorScope& operator=(const AreaEditorScope&) = delete;
  AreaEditor editor;
};

}  // namespace vlt::ck::test
