// The title index of a main frame and the unpacking of packed name words.
#include "vltsection/titleaffairs.h"

#include <cstdint>
#include <cstring>

// Keeps the elements of a frame sorted by title, where several may share one. Lookups by title use
// that order, while lookups and removal by element walk the entries from the front.
bool VLT_CKtitleAffairs::addElem(AcDbObjectId element, int first, const CString& title, int second,
                                 const CString& kind) {
  // An equal key goes after those already there.
  m_entries.emplace(title, Entry{title, element, first, second, kind});
  return false;
}

// With several entries for the element, the first in title order wins. When none is found, the
// caller's title stays unchanged.
bool VLT_CKtitleAffairs::getTitleByID(AcDbObjectId element, CString& title) const {
  for (const auto& [key, entry] : m_entries) {
    if (entry.element == element) {
      title = key;
      return true;
    }
  }
  return false;
}

int VLT_CKtitleAffairs::getIDsByTitle(const CString& title, std::set<AcDbObjectId>& ids) const {
  int count = 0;
  const auto [from, to] = m_entries.equal_range(title);
  // The count is of entries, not of ids: an element entered twice under one title counts 2 but
  // adds one id. Ids already in the set are kept.
  for (auto it = from; it != to; ++it, ++count) ids.insert(it->second.element);
  return count;
}

void VLT_CKtitleAffairs::delElemByID(AcDbObjectId element) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->second.element == element) {
      // Only the first entry found goes. The iterator is invalid after the erase, so the loop must
      // end here.
      m_entries.erase(it);
      return;
    }
  }
}

bool VLT_CKtitleAffairs::findFirstVirazuTitle(CString&, bool perKind) const {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    // Equal titles lie side by side, so each round handles one whole group and jumps to the next.
    const auto to = m_entries.upper_bound(it->first);
    const auto n = std::distance(it, to);
    if (n > 1) {
      if (!perKind) return true;
      std::set<CString> kinds;
      for (auto e = it; e != to; ++e) {
        const CString& kind = e->second.kind;
        if (kinds.count(kind) != 0) return true;
        // This kind is not recorded, so any number of its entries may share a title.
        if (kind == L"Schubschnitt") continue;
        // Two entries of this kind alone pass. With three in the group the first is recorded and
        // the second is reported.
        if (kind == L"Spannungspunkt" && n <= 2) continue;
        kinds.insert(kind);
      }
    }
    it = to;
  }
  return false;
}

void vlt_unpackNameWord(const int* word, char* buffer) {
  if (word == nullptr || buffer == nullptr) return;
  // Unsigned, so the shift brings in no sign bits. The lowest byte comes first: 0x64636261 gives
  // a, b, c, d. Exactly four characters are written, with no terminator.
  const auto value = static_cast<std::uint32_t>(*word);
  for (int i = 0; i < 4; ++i) buffer[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}
