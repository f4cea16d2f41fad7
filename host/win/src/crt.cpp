/*
 * Gives wide-character C runtime file and path calls on top of POSIX and stdio. Names are turned
 * into UTF-8 with forward slashes before they reach the system, while the split and make path
 * functions work on the text alone. A file opened in text mode is a cookie stream wrapped around a
 * binary one: reads and writes on the outer stream pass through callbacks that translate line
 * ends, and closing it closes the inner stream too.
 */
#include "win/crt.h"

#include "core/textcodec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Each backslash becomes a slash, so a POSIX file name that contains a backslash cannot be reached
// through these calls.
std::string crtPathOf(const wchar_t* name) {
  std::string s = vlt::host::wideToUtf8(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// Text-mode streams: "\n" becomes "\r\n" on the way out and back.
struct TextFile {
  // Owned by the cookie; textClose closes it.
  std::FILE* raw = nullptr;
};

// Fills buf with translated bytes, so "a\r\nb" on disk arrives as three characters. A return of 0
// means end of file.
ssize_t textRead(void* cookie, char* buf, size_t size) {
  auto* f = static_cast<TextFile*>(cookie);
  size_t out = 0;
  while (out < size) {
    int c = std::fgetc(f->raw);
    if (c == EOF) break;
    if (c == '\r') {
      // One byte of lookahead decides: a CR not followed by LF is kept, and the byte after it is
      // pushed back to be read next.
      const int next = std::fgetc(f->raw);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, f->raw);
      }
    }
    buf[out++] = static_cast<char>(c);
  }
  if (out == 0 && std::ferror(f->raw)) return -1;
  return static_cast<ssize_t>(out);
}

// The result counts the caller's bytes, not those written to disk: "a\n" returns 2 although three
// bytes go out.
ssize_t textWrite(void* cookie, const char* buf, size_t size) {
  auto* f = static_cast<TextFile*>(cookie);
  for (size_t i = 0; i < size; ++i) {
    if (buf[i] == '\n' && std::fputc('\r', f->raw) == EOF) return i > 0 ? static_cast<ssize_t>(i) : -1;
    if (std::fputc(buf[i], f->raw) == EOF) return i > 0 ? static_cast<ssize_t>(i) : -1;
  }
  return static_cast<ssize_t>(size);
}

int textSeek(void* cookie, off64_t* offset, int whence) {
  auto* f = static_cast<TextFile*>(cookie);
  if (std::fseek(f->raw, static_cast<long>(*offset), whence) != 0) return -1;
  *offset = std::ftell(f->raw);
  return 0;
}

// The cookie is freed even if closing fails, so it must not be touched afterwards.
int textClose(void* cookie) {
  auto* f = static_cast<TextFile*>(cookie);
  const int rc = std::fclose(f->raw);
  delete f;
  return rc;
}

}  // namespace

extern "C" {

// "C:\dir\a.tar.gz" splits into "C:", "\dir\", "a.tar" and ".gz". The folder keeps its last
// separator and the extension its dot. Null outputs are skipped, and a null path gives empty
// parts.
void _wsplitpath(const wchar_t* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext) {
  std::wstring_view p = path != nullptr ? path : L"";
  auto put = [](wchar_t* out, std::wstring_view part, std::size_t max) {
    if (out == nullptr) return;
    // Cuts an overlong part so that the terminator still fits in max characters.
    part = part.substr(0, max - 1);
    std::wmemcpy(out, part.data(), part.size());
    out[part.size()] = L'\0';
  };
  std::wstring_view d;
  if (p.size() >= 2 && p[1] == L':') {
    d = p.substr(0, 2);
    p.remove_prefix(2);
  }
  const std::size_t slash = p.find_last_of(L"\\/");
  const std::wstring_view folder = slash == std::wstring_view::npos ? L"" : p.substr(0, slash + 1);
  const std::wstring_view file = slash == std::wstring_view::npos ? p : p.substr(slash + 1);
  // Searched in the file part only, so a dot in a folder name never starts an extension.
  const std::size_t dot = file.rfind(L'.');
  put(drive, d, _MAX_DRIVE);
  put(dir, folder, _MAX_DIR);
  put(fname, dot == std::wstring_view::npos ? file : file.substr(0, dot), _MAX_FNAME);
  put(ext, dot == std::wstring_view::npos ? L"" : file.substr(dot), _MAX_EXT);
}

// Adds the separators that are missing: "c", "dir", "a", "txt" give "c:dir\a.txt". Only the first
// character of drive is used.
void _wmakepath(wchar_t* path, const wchar_t* drive, const wchar_t* dir, const wchar_t* fname,
                const wchar_t* ext) {
  if (path == nullptr) return;
  std::wstring out;
  if (drive != nullptr && *drive != L'\0') {
    out += drive[0];
    out += L':';
  }
  if (dir != nullptr && *dir != L'\0') {
    out += dir;
    if (out.back() != L'\\' && out.back() != L'/') out += L'\\';
  }
  if (fname != nullptr) out += fname;
  if (ext != nullptr && *ext != L'\0') {
    if (*ext != L'.') out += L'.';
    out += ext;
  }
  // Longer results are cut, so path never receives more than _MAX_PATH characters including the
  // terminator.
  out.resize(std::min<std::size_t>(out.size(), _MAX_PATH - 1));
  std::wmemcpy(path, out.c_str(), out.size() + 1);
}

std::FILE* _wfopen(const wchar_t* filename, const wchar_t* mode) {
  if (filename == nullptr || mode == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  std::string m;
  bool binary = false;
  for (const wchar_t* c = mode; *c != L'\0'; ++c) {
    switch (*c) {
      case L'r':
      case L'w':
      case L'a':
        // The access letter must come first and only once: "rw" and "+r" fail with EINVAL.
        if (!m.empty()) {
          errno = EINVAL;
          return nullptr;
        }
        m.push_back(static_cast<char>(*c));
        break;
      case L'+': m.push_back('+'); break;
      case L'b': binary = true; break;
      case L't': break;
      default: errno = EINVAL; return nullptr;
    }
  }
  if (m.empty()) {
    errno = EINVAL;
    return nullptr;
  }
  // The inner stream is opened as binary in both cases; without "b" in the mode it is then wrapped
  // for line-end translation.
  std::FILE* raw = std::fopen(crtPathOf(filename).c_str(), (m + "b").c_str());
  if (raw == nullptr || binary) return raw;
  auto* cookie = new TextFile{raw};
  cookie_io_functions_t io{textRead, textWrite, textSeek, textClose};
  std::FILE* f = fopencookie(cookie, m.c_str(), io);
  if (f == nullptr) {
    // No stream exists to run textClose, so both resources are released here.
    std::fclose(raw);
    delete cookie;
  }
  return f;
}

int _wmkdir(const wchar_t* dirname) { return ::mkdir(crtPathOf(dirname).c_str(), 0777); }
int _wrmdir(const wchar_t* dirname) { return ::rmdir(crtPathOf(dirname).c_str()); }
int _wremove(const wchar_t* path) { return std::remove(crtPathOf(path).c_str()); }
int _wrename(const wchar_t* oldname, const wchar_t* newname) {
  return std::rename(crtPathOf(oldname).c_str(), crtPathOf(newname).c_str());
}

// Bit 2 asks for write and bit 4 for read access, so 6 asks for both and 0 only whether the path
// exists.
int _waccess(const wchar_t* path, int mode) {
  int how = F_OK;
  if (mode & 2) how |= W_OK;
  if (mode & 4) how |= R_OK;
  return ::access(crtPathOf(path).c_str(), how);
}

}  // extern "C"
