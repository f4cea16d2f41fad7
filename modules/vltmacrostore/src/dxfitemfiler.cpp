/*
 * Turns each value of the binary filing interface into one DXF group under the code fixed for its
 * type. Reads go through take(), which checks the group's code and leaves the value in m_item for
 * the caller to convert; writes go to the DXF filer and pass their result through written(). Both
 * keep the first failure as this filer's own status, and a later success does not clear it. A
 * failed read still sets its output, to zero, false or an empty text.
 */
#include "dxfitemfiler.h"

#include "acad/resbuf.h"
#include "core/acstring.h"

namespace vlt::macrostore {

namespace {
constexpr int kInt16Code = 70;
constexpr int kInt32Code = 90;
constexpr int kRealCode = 40;
constexpr int kBoolCode = 290;
constexpr int kTextCode = 1;
}  // namespace

// Replaces a status already held, unlike written() and take().
Acad::ErrorStatus DxfItemFiler::refuse() {
  setFilerStatus(Acad::eNotImplementedYet);
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus DxfItemFiler::written(Acad::ErrorStatus es) {
  if (es != Acad::eOk && filerStatus() == Acad::eOk) setFilerStatus(es);
  return es;
}

Acad::ErrorStatus DxfItemFiler::take(int code) {
  m_item = resbuf{};
  Acad::ErrorStatus es = m_dxf->readResBuf(&m_item);
  if (es == Acad::eOk && m_item.restype != code) {
    // The pushed-back group is there for the next take(): if 40 is asked for and a 70 comes, a
    // following 16-bit read gets that 70.
    m_dxf->pushBackItem();
    es = m_dxf->setError(Acad::eInvalidDxfCode, L"Error: expected group code %d", code);
    // Keeps the mismatch a failure even if setError answers eOk.
    if (es == Acad::eOk) es = Acad::eInvalidDxfCode;
  }
  if (es != Acad::eOk) {
    m_item = resbuf{};
    if (filerStatus() == Acad::eOk) setFilerStatus(es);
  }
  return es;
}

Acad::ErrorStatus DxfItemFiler::readString(ACHAR** text) {
  if (text) *text = nullptr;
  const Acad::ErrorStatus es = take(kTextCode);
  // Allocated even after a failed read; the caller releases it with acutDelString. With a null
  // text the group is still consumed.
  if (text) *text = acutNewString(es == Acad::eOk && m_item.resval.rstring ? m_item.resval.rstring : L"");
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeString(const ACHAR* text) {
  return written(m_dxf->writeString(kTextCode, text ? text : L""));
}

Acad::ErrorStatus DxfItemFiler::readString(AcString& text) {
  text = AcString();
  const Acad::ErrorStatus es = take(kTextCode);
  if (es == Acad::eOk && m_item.resval.rstring) text = AcString(m_item.resval.rstring);
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeString(const AcString& text) {
  return written(m_dxf->writeString(kTextCode, text));
}

Acad::ErrorStatus DxfItemFiler::readInt32(Adesk::Int32* value) {
  const Acad::ErrorStatus es = take(kInt32Code);
  *value = es == Acad::eOk ? m_item.resval.rlong : 0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeInt32(Adesk::Int32 value) {
  return written(m_dxf->writeInt32(kInt32Code, value));
}

Acad::ErrorStatus DxfItemFiler::readUInt32(Adesk::UInt32* value) {
  // The group's value is signed: -1 in rlong comes back as 4294967295.
  const Acad::ErrorStatus es = take(kInt32Code);
  *value = es == Acad::eOk ? static_cast<Adesk::UInt32>(m_item.resval.rlong) : 0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeUInt32(Adesk::UInt32 value) {
  return written(m_dxf->writeUInt32(kInt32Code, value));
}

Acad::ErrorStatus DxfItemFiler::readInt16(Adesk::Int16* value) {
  const Acad::ErrorStatus es = take(kInt16Code);
  *value = es == Acad::eOk ? m_item.resval.rint : 0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeInt16(Adesk::Int16 value) {
  return written(m_dxf->writeInt16(kInt16Code, value));
}

// The signed rint is reinterpreted, so -25536 comes back as 40000.
Acad::ErrorStatus DxfItemFiler::readUInt16(Adesk::UInt16* value) {
  const Acad::ErrorStatus es = take(kInt16Code);
  *value = es == Acad::eOk ? static_cast<Adesk::UInt16>(m_item.resval.rint) : 0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeUInt16(Adesk::UInt16 value) {
  return written(m_dxf->writeUInt16(kInt16Code, value));
}

Acad::ErrorStatus DxfItemFiler::readBool(bool* value) {
  const Acad::ErrorStatus es = take(kBoolCode);
  *value = es == Acad::eOk && m_item.resval.rint != 0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeBool(bool value) {
  return written(m_dxf->writeBool(kBoolCode, value));
}

Acad::ErrorStatus DxfItemFiler::readDouble(double* value) {
  const Acad::ErrorStatus es = take(kRealCode);
  *value = es == Acad::eOk ? m_item.resval.rreal : 0.0;
  return es;
}

Acad::ErrorStatus DxfItemFiler::writeDouble(double value) {
  return written(m_dxf->writeDouble(kRealCode, value));
}

}  // namespace vlt::macrostore
