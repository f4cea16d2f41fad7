// Result-buffer lists: group-code types, search, deep copy, release and
// printing.
#include "acad/commandline.h"
#include "acad/rescodes.h"
#include "mfc/cstring.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/rbutil.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// True when the list runs back into itself (it has no end).
bool loops(const resbuf* list) {
  const resbuf* slow = list;
  const resbuf* fast = list;
  while (fast && fast->rbnext) {
    slow = slow->rbnext;
    fast = fast->rbnext->rbnext;
    if (slow == fast) return true;
  }
  return false;
}

short groupCodeType(int code, int context) {
  if (code == -4) return RTSTR;
  if (code == -3) return RTSHORT;
  if (code == -2 || code == -1) return RTENAME;
  if (code < -4) return RTNONE;
  if (code <= 9) return RTSTR;
  if (code <= 19) return (context == 7 || (context == 3 && code <= 15)) ? RTPOINT : RT3DPOINT;
  if (code <= 49) return RTREAL;
  if (code <= 59) return RTANG;
  if (code <= 79) return RTSHORT;
  if (code <= 89) return RTNONE;
  if (code <= 99) return RTLONG;
  if (code == 100 || code == 102 || code == 105) return RTSTR;
  if (code <= 139) return RTNONE;
  if (code <= 149) return RTREAL;
  if (code <= 169) return RTNONE;
  if (code <= 179) return RTSHORT;
  if (code <= 209) return RTNONE;
  if (code <= 239) return RT3DPOINT;
  if (code <= 269) return RTNONE;
  if (code <= 289) return RTSHORT;
  if (code <= 299) return RTNONE;
  if (code <= 309) return RTSTR;
  if (code <= 319) return RTBINARY;
  if (code <= 369) return RTSHORT;
  if (code == 410 || code == 999) return RTSTR;
  return RTNONE;
}

// Gives an entry its own copy of the data its value points to. False when
// memory is exhausted (the entry then owns nothing).
bool copyOwnedData(resbuf* copy) {
  switch (vlt::host::resbufValueKind(copy->restype)) {
    case vlt::host::ResbufValue::String: {
      const ACHAR* text = copy->resval.rstring;
      if (!text) return true;
      const std::size_t n = std::wcslen(text) + 1;
      copy->resval.rstring = static_cast<ACHAR*>(std::malloc(n * sizeof(ACHAR)));
      if (!copy->resval.rstring) return false;
      std::wmemcpy(copy->resval.rstring, text, n);
      return true;
    }
    case vlt::host::ResbufValue::Binary: {
      const char* bytes = copy->resval.rbinary.buf;
      const Adesk::Int16 length = copy->resval.rbinary.clen;
      copy->resval.rbinary.buf = nullptr;
      if (!bytes || length <= 0) return true;
      copy->resval.rbinary.buf = static_cast<char*>(std::malloc(static_cast<std::size_t>(length)));
      if (!copy->resval.rbinary.buf) return false;
      std::memcpy(copy->resval.rbinary.buf, bytes, static_cast<std::size_t>(length));
      return true;
    }
    case vlt::host::ResbufValue::Unknown: {
      // Not a type the host knows: the value is copied as it stands. A type
      // that is no result type is taken as a group code, so that one
      // outside the group codes is reported.
      int extended = 0;
      if (copy->restype < RTNONE || copy->restype > RTT) vlt_dxftype(copy->restype, 1, &extended);
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

short vlt_dxftype(int ssGrpcode, int context, int* extended) {
  VLT_ASSERT((ssGrpcode>=-4) && (ssGrpcode <= 1071));
  int flag = 0;
  short type;
  if (ssGrpcode >= 1000) {
    flag = 1;
    type = ssGrpcode == 1071 ? static_cast<short>(RTLONG) : groupCodeType(ssGrpcode % 1000, context);
  } else {
    type = groupCodeType(ssGrpcode, context);
  }
  if (extended) *extended = flag;
  return type;
}

resbuf* vlt_assoc(resbuf* list, int type) {
  if (loops(list)) return nullptr;
  for (; list; list = list->rbnext)
    if (list->restype == type) return list;
  return nullptr;
}

resbuf* vlt_rbcpy(resbuf* /*unused*/, resbuf* source) {
  if (loops(source)) {
    VLT_ASSERT(!"result-buffer list loops");
    return nullptr;
  }
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const resbuf* rb = source; rb; rb = rb->rbnext) {
    resbuf* copy = acutNewRb(rb->restype);
    if (copy) {
      copy->resval = rb->resval;
      if (!copyOwnedData(copy)) {
        std::free(copy);
        copy = nullptr;
      }
    }
    if (!copy) {
      acutRelRb(head);
      return nullptr;
    }
    (tail ? tail->rbnext : head) = copy;
    tail = copy;
  }
  return head;
}

resbuf* vlt_relrb(resbuf* list) {
  if (list != nullptr && acutRelRb(list) != RTNORM) {
    VLT_ASSERT(0);
  }
  return nullptr;
}

namespace {

CString valueText(const resbuf* rb, int type, bool dotted) {
  CString text;
  switch (type) {
    case RTREAL:
    case RTANG:
      text.Format(L"%0.3f", rb->resval.rreal);
      break;
    case RTPOINT:
    case RT3DPOINT:
      text.Format(L"(%0.3f %0.3f %0.3f)", rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
      break;
    case RTSHORT:
      text.Format(L"%d", static_cast<int>(rb->resval.rint));
      break;
    case RTLONG:
      text.Format(L"%ld", static_cast<int>(rb->resval.rlong));
      break;
    case RTSTR: {
      const ACHAR* s = rb->resval.rstring ? rb->resval.rstring : L"";
      if (!dotted && s[0] == L'\n')
        text.Format(L"\"\\n%s\"", s + 1);
      else
        text.Format(L"\"%s\"", s);
      break;
    }
    case RTENAME:
      text.Format(L"<Entity name: %8lx>", static_cast<unsigned>(rb->resval.rlname[0]));
      break;
    case RTPICKS:
      text.Format(L"<Selection set: %ld>", static_cast<int>(rb->resval.rlname[0]));
      break;
    default:
      break;
  }
  return text;
}

bool hasValueText(int type) {
  switch (type) {
    case RTREAL:
    case RTANG:
    case RTPOINT:
    case RT3DPOINT:
    case RTSHORT:
    case RTLONG:
    case RTSTR:
    case RTENAME:
    case RTPICKS:
      return true;
    default:
      return false;
  }
}

}  // namespace

void vlt_printRblist(resbuf* list) {
  if (loops(list)) {
    VLT_ASSERT(!"result-buffer list loops");
    return;
  }
  bool dotted = false;
  bool afterDot = false;
  for (const resbuf* rb = list; rb; rb = rb->rbnext) {
    const int own = rb->restype;
    int type = own;
    if (own < 5000) {
      int extended = 0;
      type = vlt_dxftype(own, 1, &extended);
      dotted = true;
    }
    CString piece;
    if (hasValueText(type)) {
      const CString value = valueText(rb, type, dotted);
      if (dotted)
        piece.Format(L"(%d . %s) ", own, value);
      else
        piece = value + L" ";
    } else {
      switch (own) {
        case RTVOID:
          piece = L"  ";
          break;
        case RTLB:
          piece = L"(";
          break;
        case RTLE:
          piece = L")";
          break;
        case RTNIL:
          piece = L"NIL ";
          break;
        case RTDOTE:
          piece = L". ";
          break;
        default:
          piece.Format(L"#%d ", own);
          break;
      }
    }
    const bool closeNow = afterDot;
    afterDot = own == RTDOTE;
    if (closeNow) piece += L")";
    acutPrintf(L"%s", piece);
  }
}
