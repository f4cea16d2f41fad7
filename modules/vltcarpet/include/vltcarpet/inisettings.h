#pragma once
// The settings of the carpet application's settings file that drawings also
// store: a list of typed settings, each bound to the member it fills. The
// list can read the file's values into the members at once, or read them
// aside, show them beside the present values and apply a chosen subset.
#include "mfc/cstring.h"

#include <memory>
#include <vector>

class VLT_CROLMAT_ARX_Interface;

class VLT_CROLMAT_IniSettings {
 public:
  // One row of the comparison of present and file values.
  struct Data {
    CString name;      // "[section] key"
    CString current;   // the member's present value as text
    CString fromFile;  // the value read from the file as text
    bool equal = false;
  };

  class Setting {
   public:
    Setting(const CString& section, const CString& key) : section(section), key(key) {}
    // Reads the value (the application's, else the default) into the member
    // (`applyDirectly`) or aside.
    virtual void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) = 0;
    virtual void formatForDisplay(std::vector<Data>& rows) = 0;
    // Copies the value read aside into the member.
    virtual void apply() = 0;
    virtual ~Setting() = default;

    CString section;
    CString key;

   protected:
    Setting(const Setting&) = default;
    CString settingName() const { return L"[" + section + L"] " + key; }
  };

  // A setting of one value kind: the member it fills, its default and the
  // value read aside.
  template <class T>
  class TypedSetting : public Setting {
   public:
    TypedSetting(const CString& section, const CString& key, T& target, const T& defaultValue)
        : Setting(section, key), target(target), defaultValue(defaultValue) {}
    TypedSetting(const TypedSetting&) = default;
    void formatForDisplay(std::vector<Data>& rows) override;
    void apply() override { target = fileValue; }

    T& target;
    T defaultValue;
    T fileValue{};

   protected:
    void store(const T& value, bool applyDirectly) { (applyDirectly ? target : fileValue) = value; }
  };

  // Texts are trimmed of blanks at both ends.
  class StringSetting : public TypedSetting<CString> {
   public:
    StringSetting(const CString& section, const CString& key, CString& target, const CString& defaultValue,
                  bool flag)
        : TypedSetting(section, key, target, defaultValue), flag(flag) {}
    StringSetting(const StringSetting&) = default;
    void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) override;

    bool flag;  // kept and copied for the application
  };

  class DoubleSetting : public TypedSetting<double> {
   public:
    using TypedSetting::TypedSetting;
    DoubleSetting(const DoubleSetting&) = default;
    void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) override;
  };

  class IntegerSetting : public TypedSetting<int> {
   public:
    using TypedSetting::TypedSetting;
    IntegerSetting(const IntegerSetting&) = default;
    void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) override;
  };

  // Read as an integer: yes exactly when the answer is 1.
  class BoolSetting : public TypedSetting<bool> {
   public:
    using TypedSetting::TypedSetting;
    BoolSetting(const BoolSetting&) = default;
    void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly) override;
  };

  VLT_CROLMAT_IniSettings() = default;
  VLT_CROLMAT_IniSettings(const VLT_CROLMAT_IniSettings&) = delete;
  VLT_CROLMAT_IniSettings& operator=(const VLT_CROLMAT_IniSettings&) = delete;

  // Each appends a setting of its kind; the target must outlive the list.
  void add(const CString& section, const CString& key, CString& target, const CString& defaultValue, bool flag);
  void add(const CString& section, const CString& key, double& target, double defaultValue);
  void add(const CString& section, const CString& key, int& target, int defaultValue);
  void add(const CString& section, const CString& key, bool& target, bool defaultValue);

  void readFromIni(VLT_CROLMAT_ARX_Interface* application, bool applyDirectly);
  std::vector<Data> formatForDisplay();
  // Applies setting i where selection[i] is true; settings the selection
  // has no entry for are left alone.
  void applySettings(const std::vector<bool>& selection);

  const std::vector<std::unique_ptr<Setting>>& settings() const { return m_settings; }

 private:
  std::vector<std::unique_ptr<Setting>> m_settings;
};
