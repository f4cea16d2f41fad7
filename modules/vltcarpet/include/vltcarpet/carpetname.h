#pragma once
// The name of a carpet: the construction element it belongs to and its
// number in that element, shown in one of two kinds. The Rolmat kind joins
// element, number, layer letter and direction; the numbered kind puts a
// prefix before a zero-padded running number. Names are parts of the
// carpet definition and file inside its record behind a head that names
// their kind.
#include "mfc/cstring.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/subentity.h"

#include <cstddef>
#include <cstdint>

class AcGePoint2d;
struct HWND__;

class VLT_CROLMAT_CarpetName : public VLT_CSubEntity {
 public:
  ~VLT_CROLMAT_CarpetName() override = default;

  // A new name of the kind the settings' name format asks for; the caller
  // owns it. Formats 2 and 3 make a numbered name from the start text.
  static VLT_CROLMAT_CarpetName* createNameFromIni(const CString& elementName, const CString& startNumberText);
  // Whether createNameFromIni makes a numbered name (it needs a start text).
  static bool nameFromIniNeedsStartNumber();
  // Reads the head of a stored name (its position word and kind) and
  // answers a new default name of that kind, null for an unknown kind.
  static VLT_CROLMAT_CarpetName* createFromFiler(AcDbDwgFiler* filer);
  static VLT_CROLMAT_CarpetName* createFromFiler(AcDbDxfFiler* filer);
  // A default name of the kind the tag names; null for any other tag.
  static VLT_CROLMAT_CarpetName* createOfKind(const CString& tag);

  std::uint32_t carpetNumber() const { return m_carpetNumber; }
  void setCarpetNumber(std::uint32_t number) { m_carpetNumber = number; }

  // The record: the head, the carpet number, then the kind's fields. A
  // reader recognises whether the head was read already.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override = 0;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override = 0;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override = 0;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override = 0;

  virtual VLT_CROLMAT_CarpetName* clone() const = 0;
  // The displayed name; it reads the owning carpet's layer and direction.
  virtual CString name() const = 0;
  virtual CString elementName() const = 0;
  virtual void changeElementName(const CString& elementName) = 0;
  // The start number as text ("0" unless the kind has one).
  virtual CString startNumber() const { return L"0"; }
  virtual void doEditDlg(HWND__** window, const AcGePoint2d& point) = 0;
  // Whether the plan shows this name's element.
  virtual bool showThisCarpet(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const = 0;
  // Whether the other name is of the same kind and element.
  virtual bool isForSameElement(const VLT_CROLMAT_CarpetName* other) const = 0;
  // The kind's tag in the record: "ROLMAT" or "NUMBERED".
  virtual CString typenameOfClass() const = 0;

  // The head and the number every kind files first.
  template <class K>
  static void describeHead(vlt::kit::Fields<K>& f);

  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* p) { ::operator delete(p); }

 protected:
  explicit VLT_CROLMAT_CarpetName(std::uint32_t carpetNumber = 0) : m_carpetNumber(carpetNumber) {}
  VLT_CROLMAT_CarpetName(const VLT_CROLMAT_CarpetName&) = default;
  VLT_CROLMAT_CarpetName& operator=(const VLT_CROLMAT_CarpetName&) = default;

  // Shared by both kinds.
  bool showElement(const CString& element, const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const;

  std::uint32_t m_carpetNumber = 0;

 private:
  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;
};

class VLT_CROLMAT_CarpetNameRolmat : public VLT_CROLMAT_CarpetName {
 public:
  VLT_CROLMAT_CarpetNameRolmat() = default;
  explicit VLT_CROLMAT_CarpetNameRolmat(const CString& elementName) : m_elementName(elementName) {}
  VLT_CROLMAT_CarpetNameRolmat(const VLT_CROLMAT_CarpetNameRolmat&) = default;
  VLT_CROLMAT_CarpetNameRolmat& operator=(const VLT_CROLMAT_CarpetNameRolmat&) = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_CarpetNameRolmat>& f);

  VLT_CROLMAT_CarpetName* clone() const override;
  // Format 1: "D1.3 OXSI"; any other: "O D1.3 XSI".
  CString name() const override;
  CString elementName() const override { return m_elementName; }
  void changeElementName(const CString& elementName) override { m_elementName = elementName; }
  void doEditDlg(HWND__**, const AcGePoint2d&) override {}
  bool showThisCarpet(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const override;
  bool isForSameElement(const VLT_CROLMAT_CarpetName* other) const override;
  CString typenameOfClass() const override { return L"ROLMAT"; }

 protected:
  VLT_CROLMAT_CarpetNameRolmat(std::uint32_t carpetNumber, const CString& elementName)
      : VLT_CROLMAT_CarpetName(carpetNumber), m_elementName(elementName) {}

 private:
  CString m_elementName;
};

class VLT_CROLMAT_CarpetNameNumbered : public VLT_CROLMAT_CarpetName {
 public:
  VLT_CROLMAT_CarpetNameNumbered() = default;
  // The start number is the text's leading number, the digit count its
  // length ("001": start 1 with three digits).
  VLT_CROLMAT_CarpetNameNumbered(const CString& elementName, const CString& startNumberText, bool useElementName);
  VLT_CROLMAT_CarpetNameNumbered(const VLT_CROLMAT_CarpetNameNumbered&) = default;
  VLT_CROLMAT_CarpetNameNumbered& operator=(const VLT_CROLMAT_CarpetNameNumbered&) = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_CarpetNameNumbered>& f);

  VLT_CROLMAT_CarpetName* clone() const override;
  // The prefix (element name or the settings' layer-and-direction text)
  // and the running number carpet + start - 1, zero-padded.
  CString name() const override;
  CString elementName() const override { return m_elementName; }
  void changeElementName(const CString& elementName) override { m_elementName = elementName; }
  CString startNumber() const override;
  void doEditDlg(HWND__**, const AcGePoint2d&) override {}
  bool showThisCarpet(const VLT_CROLMAT_PaperSpaceDefinition::Def& def) const override;
  bool isForSameElement(const VLT_CROLMAT_CarpetName* other) const override;
  CString typenameOfClass() const override { return L"NUMBERED"; }

  int startNumberValue() const { return m_startNumber; }
  int numberOfDigits() const { return m_numberOfDigits; }
  bool useElementName() const { return m_useElementName; }

  // The widest padding a digit count gives.
  static constexpr int kMaxDigits = 32;
  // `value` in decimal, padded with zeros to at least `digits` digits
  // (bounded to 0..kMaxDigits), the sign before the zeros.
  static CString padded(std::int64_t value, int digits);

 protected:
  VLT_CROLMAT_CarpetNameNumbered(std::uint32_t carpetNumber, const CString& elementName, int startNumber,
                                 int numberOfDigits, bool useElementName)
      : VLT_CROLMAT_CarpetName(carpetNumber),
        m_elementName(elementName),
        m_startNumber(startNumber),
        m_numberOfDigits(numberOfDigits),
        m_useElementName(useElementName) {}

 private:
  CString m_elementName;
  int m_startNumber = 0;
  int m_numberOfDigits = 1;
  bool m_useElementName = true;
};
