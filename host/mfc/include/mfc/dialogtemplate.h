#pragma once
// Dialog templates: the caption and control texts a module's dialog opens
// with, declared per language like string tables and registered under the
// module that holds them:
//
//   static const vlt::mfc::DialogControl kControls[] = {{1, L"OK"}, {1077, L"  Hide ..."}};
//   static const vlt::mfc::DialogTemplate kDialogs[] = {{103, L"Dialog", kControls}};
//   VLT_DIALOG_TEMPLATES(en, kDialogs);
//
// CDialog::DoModal looks its template id up like CString::LoadString (the
// current resource handle, the main program, then the resource chain) in the
// current language, else English, else German, and sets the texts before
// OnInitDialog.
#include "core/language.h"
#include "core/wintypes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vlt::mfc {

struct DialogControl {
  int id;
  const wchar_t* text;
};

struct DialogTemplate {
  template <std::size_t N>
  DialogTemplate(UINT templateId, const wchar_t* caption, const DialogControl (&controls)[N])
      : id(templateId), caption(caption), controls(controls) {}
  DialogTemplate(UINT templateId, const wchar_t* caption) : id(templateId), caption(caption) {}

  UINT id;
  const wchar_t* caption;
  std::span<const DialogControl> controls;
};

class DialogTemplateRegistrar {
 public:
  // Registers under the module that holds `templates` (module null), or
  // under `module`.
  template <std::size_t N>
  DialogTemplateRegistrar(vlt::host::Language language, const DialogTemplate (&templates)[N],
                          HMODULE module = nullptr)
      : DialogTemplateRegistrar(module, language, templates, N) {}
  DialogTemplateRegistrar(HMODULE module, vlt::host::Language language,
                          const DialogTemplate* templates, std::size_t count);
  ~DialogTemplateRegistrar();
  DialogTemplateRegistrar(const DialogTemplateRegistrar&) = delete;
  DialogTemplateRegistrar& operator=(const DialogTemplateRegistrar&) = delete;

 private:
  std::uint64_t token_;
};

// The template `id` by the search above; null when no module has it.
const DialogTemplate* findDialogTemplate(UINT id);

}  // namespace vlt::mfc

#define VLT_DIALOG_TEMPLATES_CAT2(a, b) a##b
#define VLT_DIALOG_TEMPLATES_CAT(a, b) VLT_DIALOG_TEMPLATES_CAT2(a, b)
#define VLT_DIALOG_TEMPLATES(language, templates)                                 \
  static const ::vlt::mfc::DialogTemplateRegistrar VLT_DIALOG_TEMPLATES_CAT(      \
      vltDialogTemplates_, __LINE__)(::vlt::host::Language::language, templates)
