#pragma once
// Block attributes: attribute definitions ("ATTDEF") in block definitions
// and the attributes ("ATTRIB") a block reference owns, both single-line
// texts with a tag. AcDbObjectIterator (db/dbseqend.h) walks the
// attributes of a reference.
#include "db/dbseqend.h"
#include "db/dbtext.h"

#include <string>
#include <vector>

// Flags of attributes and their definitions.
namespace AcDb {
enum AttributeFlags { kAttribInvisible = 1, kAttribConstant = 2, kAttribVerify = 4, kAttribPreset = 8 };
}  // namespace AcDb

class AcDbAttributeDefinition : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);
  AcDbAttributeDefinition();
  AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, const ACHAR* prompt,
                          AcDbObjectId style = AcDbObjectId::kNull);
  ~AcDbAttributeDefinition() override;

  // The tag (upper case letters, digits and the like, no blanks) and the
  // prompt, in new buffers the caller frees, or as kept.
  ACHAR* tag() const;
  const ACHAR* tagConst() const;
  Acad::ErrorStatus setTag(const ACHAR* tag);  // eInvalidInput for an empty tag or one with blanks
  ACHAR* prompt() const;
  const ACHAR* promptConst() const;
  Acad::ErrorStatus setPrompt(const ACHAR* prompt);

  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool value);
  bool isConstant() const;
  Acad::ErrorStatus setConstant(bool value);
  bool isVerifiable() const;
  Acad::ErrorStatus setVerifiable(bool value);
  bool isPreset() const;
  Acad::ErrorStatus setPreset(bool value);
  Adesk::UInt16 fieldLength() const;
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  bool lockPositionInBlock() const;
  Acad::ErrorStatus setLockPositionInBlock(bool value);
  bool isMTextAttributeDefinition() const { return false; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  void subList() const override;

 private:
  friend class AcDbAttribute;
  std::wstring mTag;
  std::wstring mPrompt;
  Adesk::UInt16 mFlags = 0;
  Adesk::UInt16 mFieldLength = 0;
  bool mLockPosition = false;
};

class AcDbAttribute : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttribute);
  AcDbAttribute();
  AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                AcDbObjectId style = AcDbObjectId::kNull);
  ~AcDbAttribute() override;

  ACHAR* tag() const;
  const ACHAR* tagConst() const;
  Acad::ErrorStatus setTag(const ACHAR* tag);
  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool value);
  bool isConstant() const;
  bool isVerifiable() const;
  bool isPreset() const;
  Adesk::UInt16 fieldLength() const;
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  bool lockPositionInBlock() const;
  Acad::ErrorStatus setLockPositionInBlock(bool value);
  bool isMTextAttribute() const { return false; }

  // Takes the definition's text, look, tag and flags, placed by the block
  // reference's transform.
  Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& blkXform);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  void subList() const override;

 private:
  std::wstring mTag;
  Adesk::UInt16 mFlags = 0;
  Adesk::UInt16 mFieldLength = 0;
  bool mLockPosition = false;
};
