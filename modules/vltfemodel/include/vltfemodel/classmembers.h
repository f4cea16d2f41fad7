#pragma once
// The members the FE classes declare alike, each one line inside the class
// (and the definitions in its source, bridgedefinitions.h).
#include "core/acad_status.h"
#include "vltmodulekit/filers.h"

struct GUID;

// An editor application's extension of one class as far as the module
// calls it: the class-identifier query (its other operations come with the
// class's editing).
#define VLT_FE_EXTENSION_INTERFACE(EXT)                            \
  class EXT {                                                      \
   public:                                                         \
    virtual ~EXT() = default;                                      \
    virtual Acad::ErrorStatus getClassID(GUID* clsid) const = 0;   \
  }

// The class's extension, set by the editor application, and the
// class-identifier query through it (eOk and the identifier untouched
// without one). Leaves the class's public part open.
#define VLT_FE_CLASS_EXTENSION(EXT)                                          \
 public:                                                                     \
  static EXT* getProtExt() { return ms_pProtExt; }                           \
  static void setProtExt(EXT* extension) { ms_pProtExt = extension; }        \
                                                                             \
 protected:                                                                  \
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;               \
                                                                             \
 private:                                                                    \
  static EXT* ms_pProtExt;                                                   \
                                                                             \
 public:

// A load class: its construction, its extension (the editor application's
// one for all loads), its colour, its filers and its class-identifier query.
#define VLT_FE_LOAD_MEMBERS(NAME)                                                                      \
 public:                                                                                               \
  NAME();                                                                                              \
  ~NAME() override;                                                                                    \
  static void setProtocolExtension(VLT_CPLFELoadARX* extension) { ms_pProtocolExtension = extension; } \
  static void setProtExt(VLT_CPLFELoadARX* extension) { ms_pProtocolExtension = extension; }           \
  static VLT_CPLFELoadARX* getProtExt() { return ms_pProtocolExtension; }                              \
  VLT_CPLFELoadARX* getProtocolExtension() const override { return ms_pProtocolExtension; }           \
  vlt::ColourRGBA get_vis_color(vlt::UseSystem& system) const override;                              \
  VLT_KIT_FILERS;                                                                                       \
                                                                                                       \
 protected:                                                                                            \
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;                                        \
                                                                                                       \
 private:                                                                                              \
  static VLT_CPLFELoadARX* ms_pProtocolExtension;                                                      \
                                                                                                       \
 public:
