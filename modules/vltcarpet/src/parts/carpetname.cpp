// The carpet names: their kinds, texts, plan filter and element test.
#include "vltcarpet/carpetname.h"

#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"

#include <climits>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <utility>

namespace {

// The leading number of a text as the C library reads it (blanks, a sign,
// digits; 0 when no digit leads), bounded to the range of an int.
int leadingNumber(const CString& text) {
  // Text behind the digits is ignored: "12a" gives 12 and "A7" gives 0. wcstol stops at the limits
  // of long by itself, so the two tests below matter where long is wider than int.
  const long value = std::wcstol(text.GetString(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The carpet's layer and direction, both false without a carpet.
bool onLowerLayer(const VLT_CROLMAT_Carpet* carpet) { return carpet != nullptr && carpet->onLowerLayer(); }
// Without a carpet a name is therefore built as for the upper layer and the eta direction.
bool inXsiDirection(const VLT_CROLMAT_Carpet* carpet) { return carpet != nullptr && carpet->inXsiDirection(); }

}  // namespace

// The caller owns the object returned. Formats 2 and 3 differ in the last argument alone, which
// puts the element name or a layer and direction text before the number. Any other format falls to
// the Rolmat kind, and the start number text is then ignored.
VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetName::createNameFromIni(const CString& elementName,
                                                                  const CString& startNumberText) {
  switch (VLT_CROLMAT_Properties::instance().carpetNameFormat()) {
    case VLT_CROLMAT_Properties::kNameFormat2:
      return new VLT_CROLMAT_CarpetNameNumbered(elementName, startNumberText, true);
    case VLT_CROLMAT_Properties::kNameFormat3:
      return new VLT_CROLMAT_CarpetNameNumbered(elementName, startNumberText, false);
    default:
      return new VLT_CROLMAT_CarpetNameRolmat(elementName);
  }
}

// Must list the same formats for which createNameFromIni builds a numbered name; a further
// numbered format has to be added in both places.
bool VLT_CROLMAT_CarpetName::nameFromIniNeedsStartNumber() {
  const VLT_CROLMAT_Properties::CarpetNameFormat format = VLT_CROLMAT_Properties::instance().carpetNameFormat();
  return format == VLT_CROLMAT_Properties::kNameFormat2 || format == VLT_CROLMAT_Properties::kNameFormat3;
}

// The tags are what typenameOfClass() puts into a record, so changing one here makes stored names
// unreadable. The object comes without its number and texts, which are read afterwards. An unknown
// tag gives nullptr.
VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetName::createOfKind(const CString& tag) {
  if (tag == CString(L"ROLMAT")) return new VLT_CROLMAT_CarpetNameRolmat();
  if (tag == CString(L"NUMBERED")) return new VLT_CROLMAT_CarpetNameNumbered();
  return nullptr;
}

bool VLT_CROLMAT_CarpetName::showElement(const CString& element,
                                         const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const {
  // The set of names decides only when the flag is No; with any other value of the flag every
  // element is shown, even if the set is empty.
  return def.allCarpetNames != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No || def.carpetNames.count(element) != 0;
}

// Rolmat kind.

VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetNameRolmat::clone() const {
  // Number and element name are handed over, the carpet is not. The caller owns the copy.
  auto* copy = new VLT_CROLMAT_CarpetNameRolmat(m_carpetNumber, m_elementName);
  return copy;
}

CString VLT_CROLMAT_CarpetNameRolmat::name() const {
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  const CString layer = VLT_CROLMAT_ARX_Interface::getStringFromResource(onLowerLayer(carpet) ? 1036 : 1037);
  const std::wstring number = std::to_wstring(m_carpetNumber);
  const VLT_CROLMAT_Properties& settings = getProperties();
  const CString direction = inXsiDirection(carpet) ? settings.xsiName() : settings.etaName();
  // Put together in one text of the length it needs.
  std::wstring text;
  // The 3 stands for the dot and two blanks of the longer form; format 1 needs one blank less.
  text.reserve(static_cast<std::size_t>(m_elementName.GetLength() + layer.GetLength() + direction.GetLength()) +
               number.size() + 3);
  // With element "E", number 4, layer "u" and direction "x", format 1 gives "E.4 ux" and the other
  // form "u E.4 x".
  if (settings.carpetNameFormat() == VLT_CROLMAT_Properties::kNameFormat1) {
    text.append(m_elementName.str()).append(L".").append(number).append(L" ").append(layer.str());
    text.append(direction.str());
  } else {
    text.append(layer.str()).append(L" ").append(m_elementName.str()).append(L".").append(number).append(L" ");
    text.append(direction.str());
  }
  return CString(std::move(text));
}

bool VLT_CROLMAT_CarpetNameRolmat::showThisCarpet(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const {
  return showElement(m_elementName, def);
}

bool VLT_CROLMAT_CarpetNameRolmat::isForSameElement(const VLT_CROLMAT_CarpetName* other) const {
  // The cast gives null for a null argument and for a name of the other kind, so both compare as
  // different. The carpet number plays no part.
  const auto* same = dynamic_cast<const VLT_CROLMAT_CarpetNameRolmat*>(other);
  return same != nullptr && same->m_elementName == m_elementName;
}

// Numbered kind.

VLT_CROLMAT_CarpetNameNumbered::VLT_CROLMAT_CarpetNameNumbered(const CString& elementName,
                                                               const CString& startNumberText, bool useElementName)
    : m_elementName(elementName),
      m_startNumber(leadingNumber(startNumberText)),
      m_numberOfDigits(startNumberText.GetLength()),
      m_useElementName(useElementName) {}

// Passes the parsed number and the digit count on, not the start text, so the zero padding
// survives the copy.
VLT_CROLMAT_CarpetName* VLT_CROLMAT_CarpetNameNumbered::clone() const {
  return new VLT_CROLMAT_CarpetNameNumbered(m_carpetNumber, m_elementName, m_startNumber, m_numberOfDigits,
                                            m_useElementName);
}

// With 3 digits, 7 becomes "007", -7 becomes "-07" and 1234 stays "1234": a longer number is not
// cut.
CString VLT_CROLMAT_CarpetNameNumbered::padded(std::int64_t value, int digits) {
  // The digit count can come from a stored record, so it is bounded on both sides before it sets
  // the length of a text.
  const int width = digits < 0 ? 0 : digits > kMaxDigits ? kMaxDigits : digits;
  const bool negative = value < 0;
  // Negating after the cast to unsigned also works for the smallest 64-bit value, whose magnitude
  // has no signed counterpart.
  std::wstring magnitude = std::to_wstring(negative ? -static_cast<unsigned long long>(value)
                                                    : static_cast<unsigned long long>(value));
  // The width holds the sign, as the C library's zero padding counts it.
  const std::size_t least = static_cast<std::size_t>(width) - (negative && width > 0 ? 1 : 0);
  // At width 0 nothing is taken off for the sign, as the unsigned subtraction would otherwise wrap
  // to a huge length.
  if (magnitude.size() < least) magnitude.insert(0, least - magnitude.size(), L'0');
  if (negative) magnitude.insert(0, 1, L'-');
  return CString(magnitude.c_str());
}

CString VLT_CROLMAT_CarpetNameNumbered::name() const {
  // Carpet 1 bears the start number itself: from the start text "007", carpet 3 gets 7 + 3 - 1 =
  // 9, shown as "009". The sum is taken in 64 bits because an unsigned 32-bit carpet number plus
  // the start number can exceed an int.
  const std::int64_t running = static_cast<std::int64_t>(m_carpetNumber) + m_startNumber - 1;
  const CString number = padded(running, m_numberOfDigits);
  if (m_useElementName) return m_elementName + number;
  CString lowerXsi;
  CString lowerEta;
  CString upperXsi;
  CString upperEta;
  getProperties().carpetNameLayerDirStr(lowerXsi, lowerEta, upperXsi, upperEta);
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  const bool xsi = inXsiDirection(carpet);
  // The reference is bound to one of the four local texts, which live until the return.
  const CString& prefix = onLowerLayer(carpet) ? (xsi ? lowerXsi : lowerEta) : (xsi ? upperXsi : upperEta);
  return prefix + number;
}

// Rebuilt from number and width, not kept as typed: "007" comes back unchanged, while "12a" comes
// back as "012".
CString VLT_CROLMAT_CarpetNameNumbered::startNumber() const { return padded(m_startNumber, m_numberOfDigits); }

bool VLT_CROLMAT_CarpetNameNumbered::showThisCarpet(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const {
  return showElement(m_elementName, def);
}

// Start number, digits and the choice of prefix may differ; the element name alone decides.
bool VLT_CROLMAT_CarpetNameNumbered::isForSameElement(const VLT_CROLMAT_CarpetName* other) const {
  const auto* same = dynamic_cast<const VLT_CROLMAT_CarpetNameNumbered*>(other);
  return same != nullptr && same->m_elementName == m_elementName;
}
