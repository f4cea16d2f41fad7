// The position label's record inside the realisation's: the label and
// anchor points, the anchor flag, the position, the labelled pieces (their
// sub-descriptors from version 32 on) and the spacing; in binary, the text
// cache too, but only through filers other than the file filer. The DXF
// form holds the text direction after the anchor flag and the spacing
// before the pieces. The count read is bounded by the data left (pieces of
// the stored version); a reader empties the pieces before it fills them.
#include "vltcarpet/positionlabel.h"

#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"

#include <string>

namespace {

using Label = VLT_CROLMAT_PositionLabel;

constexpr int kSubDescriptorsFrom = 32;

std::wstring piecesText(const Label::Entries& entries) {
  std::wstring text;
  for (const auto& [descriptor, sub] : entries) {
    if (!text.empty()) text += L" ";
    text += std::to_wstring(descriptor) + L"/" + std::to_wstring(sub);
  }
  return text;
}

// A labelled piece: its descriptor and, from version 32 on, its
// sub-descriptor.
void describePiece(vlt::kit::Fields<Label::Entry>& f) {
  using vlt::kit::Item;
  f.field(L"descriptor", &Label::Entry::first, Item::UInt32, 90);
  f.field(L"sub-descriptor", &Label::Entry::second, Item::UInt32, 90).since(kSubDescriptorsFrom);
}

// A binary item filed only through in-memory filers (undo, copy, clone): a
// drawing file leaves the reader's value as it is.
template <class Write, class Read>
vlt::kit::Step<Label> inMemory(Write write, Read read) {
  vlt::kit::Step<Label> s;
  s.dwgOut = [write](const Label& o, AcDbDwgFiler& f) {
    if (f.filerType() != AcDb::kFileFiler) write(o, f);
  };
  s.dwgIn = [read](Label& o, AcDbDwgFiler& f, int) {
    if (f.filerType() != AcDb::kFileFiler) read(o, f);
  };
  return s;
}

}  // namespace

struct PositionLabelRecord {
  static void describe(vlt::kit::Fields<Label>& f) {
    using vlt::kit::Item;
    auto point = [](const AcGePoint2d& p) { return vlt::kit::listingTextOf(p); };
    auto vector = [](const AcGeVector2d& v) { return vlt::kit::listingTextOf(v); };
    f.custom(L"insert point", vlt::carpet::geometryValue<Label, AcGePoint2d>(&Label::m_insertPoint, point));
    f.custom(L"anchor point", vlt::carpet::geometryValue<Label, AcGePoint2d>(&Label::m_anchorPoint, point));
    f.field(L"has anchor", &Label::m_hasAnchor, Item::Bool, 290);
    f.custom(L"text direction", vlt::carpet::geometryValue<Label, AcGeVector2d>(&Label::m_textDirection, vector))
        .dxfOnly()
        .unlisted();
    f.field(L"position", &Label::m_position, Item::Int32, 90);
    f.field(L"distance", &Label::m_distance, Item::Double, 40).dxfOnly().unlisted();
    f.boundedList(L"pieces", &Label::m_labelledBars, {Item::UInt32, {90, Item::UInt32}}, describePiece)
        .listedAs(piecesText);
    f.field(L"distance", &Label::m_distance, Item::Double, 40).binaryOnly();
    f.custom(L"text direction",
             inMemory([](const Label& o, AcDbDwgFiler& w) { AcGeDwgIO::outFields(&w, o.m_textDirection); },
                      [](Label& o, AcDbDwgFiler& r) {
                        AcGeVector2d v = o.m_textDirection;
                        if (AcGeDwgIO::inFields(&r, v) == Acad::eOk) o.m_textDirection = v;
                      }));
    vlt::kit::Step<Label> size = inMemory(
        [](const Label& o, AcDbDwgFiler& w) {
          AcGeDwgIO::outFields(&w, AcGePoint2d(o.m_textWidth, o.m_textHeight));
        },
        [](Label& o, AcDbDwgFiler& r) {
          AcGePoint2d p(o.m_textWidth, o.m_textHeight);
          if (AcGeDwgIO::inFields(&r, p) != Acad::eOk) return;
          o.m_textWidth = p.x;
          o.m_textHeight = p.y;
        });
    size.text = [](const Label& o) { return std::to_wstring(o.m_textWidth) + L" x " + std::to_wstring(o.m_textHeight); };
    f.custom(L"text size", size);
    vlt::kit::Step<Label> along = inMemory(
        [](const Label& o, AcDbDwgFiler& w) { VLT_ASSERT_STATUS(w.writeBoolean(o.m_textAlongDirection)); },
        [](Label& o, AcDbDwgFiler& r) { vlt::carpet::readStrictFlag(r, o.m_textAlongDirection); });
    along.text = [](const Label& o) { return std::wstring(o.m_textAlongDirection ? L"1" : L"0"); };
    f.custom(L"text along the roll direction", along);
  }
};

void VLT_CROLMAT_PositionLabel::describe(vlt::kit::Fields<VLT_CROLMAT_PositionLabel>& fields) {
  PositionLabelRecord::describe(fields);
}

Acad::ErrorStatus VLT_CROLMAT_PositionLabel::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_PositionLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_PositionLabel::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}

Acad::ErrorStatus VLT_CROLMAT_PositionLabel::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
