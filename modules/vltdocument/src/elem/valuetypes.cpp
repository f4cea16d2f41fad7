/*
 * Files typed values and property lists in a drawing and reads them back. A value is written as
 * the number of its type followed by its content, and on reading that number selects the reader.
 * The Item templates handle the content, addType() wraps them into functions, and ValueTypes keeps
 * these in tables that dwgOutProperties() and dwgInProperties() use for whole lists. Types must be
 * registered before anything is filed, and the first error ends the work and is returned as a
 * status.
 */
#include "vltdocument/valuetypes.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields/field.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace vlt::elem {
namespace {

// Returned from an object's dwgInFields(), this status makes AutoCAD keep the object as a proxy.
constexpr Acad::ErrorStatus kValueRefused = Acad::eMakeMeProxy;
// Used by dwgOutValue() alone; the property functions answer an unregistered type with
// kValueRefused.
constexpr Acad::ErrorStatus kNoWriter = Acad::eUnknownValueType;

void report(const char* condition, const char* message, const char* file, int line) {
  ::vlt::smartassert::SmartAssert(condition).setFileContext(file, line).debug(message);
}
// A macro, so that the file and line reported are those of the failed check and not those of
// report().
#define VLT_VALUE_REPORT(condition, message) report(condition, message, __FILE__, __LINE__)

// How one value type goes through the filer.
template <class T>
struct Item;

// Filer completes the names of the filer calls: the line for short calls writeInt16() and
// readInt16(). Reading goes through a zeroed variable of the filer's own type, which is then cast
// to T.
#define VLT_SCALAR_ITEM(T, Filer, Stored)                                                       \
  template <>                                                                                   \
  struct Item<T> {                                                                              \
    static Acad::ErrorStatus write(AcDbDwgFiler& f, const T& v) { return f.write##Filer(v); }   \
    static Acad::ErrorStatus read(AcDbDwgFiler& f, T& v) {                                      \
      Stored stored{};                                                                          \
      const Acad::ErrorStatus es = f.read##Filer(&stored);                                      \
      v = static_cast<T>(stored);                                                               \
      return es;                                                                                \
    }                                                                                           \
  };

VLT_SCALAR_ITEM(unsigned char, UInt8, Adesk::UInt8)
VLT_SCALAR_ITEM(unsigned short, UInt16, Adesk::UInt16)
VLT_SCALAR_ITEM(unsigned int, UInt32, Adesk::UInt32)
VLT_SCALAR_ITEM(signed char, Int8, Adesk::Int8)
VLT_SCALAR_ITEM(short, Int16, Adesk::Int16)
VLT_SCALAR_ITEM(int, Int32, Adesk::Int32)
VLT_SCALAR_ITEM(bool, Bool, bool)
VLT_SCALAR_ITEM(double, Double, double)
VLT_SCALAR_ITEM(AcGePoint3d, Point3d, AcGePoint3d)
VLT_SCALAR_ITEM(AcGeVector3d, Vector3d, AcGeVector3d)
#undef VLT_SCALAR_ITEM

// 64-bit integers as their eight little-endian bytes.
template <class T>
struct Bytes8Item {
  static Acad::ErrorStatus write(AcDbDwgFiler& f, const T& v) {
    unsigned char bytes[8];
    // The conversion to unsigned keeps the bit pattern: -1 goes out as eight bytes of 0xFF, and
    // the cast in read() makes it -1 again.
    const auto bits = static_cast<std::uint64_t>(v);
    // Shifting makes the layout independent of the machine's byte order: 258, which is 1 * 256 +
    // 2, gives the bytes 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return f.writeBytes(bytes, 8);
  }
  static Acad::ErrorStatus read(AcDbDwgFiler& f, T& v) {
    unsigned char bytes[8] = {};
    const Acad::ErrorStatus es = f.readBytes(bytes, 8);
    std::uint64_t bits = 0;
    // After an error the bits stay 0, so bytes from a broken read do not get into the value.
    if (es == Acad::eOk)
      for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    v = static_cast<T>(bits);
    return es;
  }
};
template <>
struct Item<std::uint64_t> : Bytes8Item<std::uint64_t> {};
template <>
struct Item<std::int64_t> : Bytes8Item<std::int64_t> {};

template <>
struct Item<std::wstring> {
  static Acad::ErrorStatus write(AcDbDwgFiler& f, const std::wstring& v) { return f.writeString(AcString(v)); }
  static Acad::ErrorStatus read(AcDbDwgFiler& f, std::wstring& v) {
    AcString text;
    const Acad::ErrorStatus es = f.readString(text);
    v = es == Acad::eOk ? std::wstring(text.kwszPtr()) : std::wstring();
    return es;
  }
};

template <>
struct Item<AcDbObjectId> {
  static Acad::ErrorStatus write(AcDbDwgFiler& f, const AcDbObjectId& v) {
    // A soft pointer is translated when objects are cloned, but does not keep the object it names
    // from being purged.
    return f.writeSoftPointerId(AcDbSoftPointerId(v));
  }
  static Acad::ErrorStatus read(AcDbDwgFiler& f, AcDbObjectId& v) {
    AcDbSoftPointerId id;
    const Acad::ErrorStatus es = f.readSoftPointerId(&id);
    v = es == Acad::eOk ? AcDbObjectId(id) : AcDbObjectId();
    return es;
  }
};

// Reads one value; a filer error is reported and leaves the zero value.
template <class T>
Acad::ErrorStatus readItem(AcDbDwgFiler& filer, T& value) {
  const Acad::ErrorStatus es = Item<T>::read(filer, value);
  if (es != Acad::eOk) {
    VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
    value = T();
  }
  return es;
}

template <class T>
void addType(ValueTypes& types, unsigned int id) {
  // Two sets of functions are built for T: one works on a property<T> through its base class, the
  // other on a boost::any holding a T.
  ValueTypes::PropertyFunctions fns;
  fns.create = [] { return std::shared_ptr<property_base>(std::make_shared<property<T>>()); };
  fns.write = [](AcDbDwgFiler& filer, const property_base& prop) -> Acad::ErrorStatus {
    // The pointer cast gives null for a property of another type, so the mismatch becomes a status
    // and not an exception.
    const auto* typed = dynamic_cast<const property<T>*>(&prop);
    if (typed == nullptr) {
      VLT_VALUE_REPORT("false", "property type mismatch");
      return kValueRefused;
    }
    return Item<T>::write(filer, typed->get());
  };
  fns.read = [](AcDbDwgFiler& filer, property_base& prop) -> Acad::ErrorStatus {
    auto* typed = dynamic_cast<property<T>*>(&prop);
    if (typed == nullptr) {
      VLT_VALUE_REPORT("false", "property type mismatch");
      return kValueRefused;
    }
    T value{};
    const Acad::ErrorStatus es = readItem(filer, value);
    // Runs after an error as well: the property then holds the zero value, and only the status
    // tells it from a stored zero.
    typed->set(value);
    return es;
  };
  auto write = [](AcDbDwgFiler& filer, const boost::any& value) {
    // This cast throws on another type. dwgOutValue() looks the writer up by the value's own type,
    // so the two match.
    return Item<T>::write(filer, boost::any_cast<const T&>(value));
  };
  auto read = [](AcDbDwgFiler& filer, boost::any& value) {
    T item{};
    const Acad::ErrorStatus es = readItem(filer, item);
    // The any now holds exactly a T, so writing it again finds the same type number.
    value = item;
    return es;
  };
  types.add(typeid(T), id, std::move(fns), write, read);
}

}  // namespace

ValueTypes& ValueTypes::instance() {
  static ValueTypes types;
  return types;
}

// Writing looks up by type, reading by number. Adding a type again under another number replaces
// only the type's entries: first 12, then 14 means that it is written as 14 while records with 12
// can still be read.
void ValueTypes::add(TypeInfo type, unsigned int id, PropertyFunctions property, AnyWriter write, AnyReader read) {
  m_ti2id[type] = id;
  m_id2createProp[id] = std::move(property);
  m_out[type] = std::move(write);
  m_id2in[id] = std::move(read);
}

void ValueTypes::clear() {
  m_ti2id.clear();
  m_id2createProp.clear();
  m_out.clear();
  m_id2in.clear();
}

// When the type is unknown, id is left as the caller set it.
bool ValueTypes::idOf(TypeInfo type, unsigned int& id) const {
  auto it = m_ti2id.find(type);
  if (it == m_ti2id.end()) return false;
  id = it->second;
  return true;
}

Acad::ErrorStatus ValueTypes::dwgOutProperty(AcDbDwgFiler& filer, const property_base& prop) const {
  auto itId = m_ti2id.find(prop.valueType());
  if (itId == m_ti2id.end()) {
    VLT_VALUE_REPORT("itId != m_ti2id.end()", "dwgOutProperty: unregistered type");
    return kValueRefused;
  }
  auto it = m_id2createProp.find(itId->second);
  if (it == m_id2createProp.end()) {
    VLT_VALUE_REPORT("it != m_id2createProp.end()", "dwgOutProperty: failed to find serializer");
    return kValueRefused;
  }
  if (!it->second.write) {
    VLT_VALUE_REPORT("writeFn", "dwgOutProperty: failed to find serializer function");
    return kValueRefused;
  }
  // The number goes out only after all lookups have succeeded, so an unregistered type leaves
  // nothing half written in the filer.
  if (const Acad::ErrorStatus es = filer.writeUInt32(itId->second); es != Acad::eOk) return es;
  return it->second.write(filer, prop);
}

Acad::ErrorStatus ValueTypes::dwgInProperty(AcDbDwgFiler& filer, std::shared_ptr<property_base>& out) const {
  out.reset();
  Adesk::UInt32 id = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&id); es != Acad::eOk) return es;
  auto it = m_id2createProp.find(id);
  if (it == m_id2createProp.end()) {
    VLT_VALUE_REPORT("it != m_id2createProp.end()", "");
    // The length of the content depends on its type, so the content of an unknown number cannot be
    // stepped over and reading has to stop.
    return kValueRefused;
  }
  if (!it->second.create) {
    VLT_VALUE_REPORT("fn", "dwgInProperty: failed to find serializer");
    return kValueRefused;
  }
  if (!it->second.read) {
    VLT_VALUE_REPORT("readfn", "dwgInProperty: failed to find serializer function");
    return kValueRefused;
  }
  out = it->second.create();
  if (!out) {
    VLT_VALUE_REPORT("prop", "dwgInProperty: failed to create property");
    return kValueRefused;
  }
  // The property exists before its content is read: after a filer error out is not null but holds
  // a zero value, so callers must go by the status.
  return it->second.read(filer, *out);
}

Acad::ErrorStatus ValueTypes::dwgOutValue(AcDbDwgFiler& filer, const boost::any& value) const {
  const TypeInfo type(value.type());
  auto it = m_out.find(type);
  auto itId = m_ti2id.find(type);
  // Both the writer and the number are needed, and both are looked up before the first write.
  if (it == m_out.end() || itId == m_ti2id.end()) {
    VLT_ASSERT(it != m_out.end());
    return kNoWriter;
  }
  const Acad::ErrorStatus es = filer.writeUInt32(itId->second);
  VLT_ASSERT(es == Acad::eOk && "filer.writeUInt32(Adesk::UInt32(id))");
  if (es != Acad::eOk) return es;
  return it->second(filer, value);
}

Acad::ErrorStatus ValueTypes::dwgInValue(AcDbDwgFiler& filer, boost::any& value) const {
  Adesk::UInt32 id = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&id); es != Acad::eOk) return es;
  auto it = m_id2in.find(id);
  if (it == m_id2in.end()) {
    VLT_ASSERT(it != m_id2in.end())(id);
    return kValueRefused;
  }
  // An unknown number leaves value as it was, while a failed read of the content sets it to the
  // zero value of the type.
  return it->second(filer, value);
}

// These numbers are stored in drawings, so they must keep their meaning: if 12 were given to
// another type, int values already filed would be read as that type. New types need unused
// numbers.
void registerBuiltinValueTypes() {
  ValueTypes& types = ValueTypes::instance();
  addType<unsigned char>(types, 0);
  addType<unsigned short>(types, 1);
  addType<unsigned int>(types, 2);
  addType<std::uint64_t>(types, 3);
  addType<signed char>(types, 10);
  addType<short>(types, 11);
  addType<int>(types, 12);
  addType<std::int64_t>(types, 13);
  addType<bool>(types, 20);
  addType<double>(types, 21);
  addType<std::wstring>(types, 100);
  addType<AcGePoint3d>(types, 200);
  addType<AcGeVector3d>(types, 201);
  addType<AcDbObjectId>(types, 202);
}

// The list is its count, then for each entry the key, the type number and the content. One int
// property with key 7 and value 5 is filed as 1, 7, 12, 5.
Acad::ErrorStatus dwgOutProperties(AcDbDwgFiler& filer, const AcadObjectProperties& props) {
  if (const Acad::ErrorStatus es = filer.writeUInt32(static_cast<Adesk::UInt32>(props.size())); es != Acad::eOk)
    return es;
  const ValueTypes& types = ValueTypes::instance();
  for (const auto& [key, prop] : props.properties()) {
    if (const Acad::ErrorStatus es = filer.writeUInt32(key); es != Acad::eOk) return es;
    if (!prop) {
      VLT_ASSERT(prop.get() != nullptr)(key);
      // The reader expects a value after each key, so a missing property cannot be passed over
      // once its key is out.
      return kValueRefused;
    }
    if (const Acad::ErrorStatus es = types.dwgOutProperty(filer, *prop); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus dwgInProperties(AcDbDwgFiler& filer, AcadObjectProperties& props) {
  props.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&count); es != Acad::eOk) return es;
  // Most lists hold nothing: no bound to check, no entry to read.
  if (count == 0) return Acad::eOk;
  // An entry is at least its key and its type id.
  if (!vlt::kit::mayHold(filer, count, 8)) {
    // Checked before the loop, so that a damaged count does not drive it: at 8 bytes an entry, a
    // count of 1000 needs at least 8000 bytes.
    VLT_ASSERT(false && "property count beyond the data")(count);
    return kValueRefused;
  }
  const ValueTypes& types = ValueTypes::instance();
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Adesk::UInt32 key = 0;
    if (const Acad::ErrorStatus es = filer.readUInt32(&key); es != Acad::eOk) return es;
    std::shared_ptr<property_base> prop;
    // Entries read before the error stay in props, so the list can be partly filled when the
    // status is not eOk.
    if (const Acad::ErrorStatus es = types.dwgInProperty(filer, prop); es != Acad::eOk) return es;
    VLT_ASSERT((key != 0) && prop.get());
    props.replace(key, std::move(prop));
  }
  return Acad::eOk;
}

}  // namespace vlt::elem
