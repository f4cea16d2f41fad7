#pragma once
// Typed properties: values of different types under keys of one type.
// property_owner<unsigned int> (AcadObjectProperties) keeps an element's
// values, property_owner<std::string> the named values of an analysis system.
#include "vltdocument/exceptions.h"
#include "vltdocument/typeinfo.h"

#include "vlt_assert/smartassert.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <map>
#include <memory>
#include <type_traits>

namespace vlt {

class property_base {
 public:
  virtual ~property_base() = default;
  property_base(const property_base&) = delete;
  property_base& operator=(const property_base&) = delete;

  // The property's own class.
  virtual TypeInfo propertyType() const = 0;
  // The type of the value it holds.
  virtual TypeInfo valueType() const = 0;
  // A copy of the value.
  virtual boost::any getValue() const = 0;
  // Takes the value held by `value` when it is of the property's value type;
  // false (and the value unchanged) otherwise.
  virtual bool setValue(const boost::any& value) = 0;

 protected:
  property_base() = default;
};

template <class T>
class property : public property_base {
 public:
  explicit property(T value = T()) : value_(std::move(value)) {}

  const T& get() const { return value_; }
  void set(T value) { value_ = std::move(value); }

  TypeInfo propertyType() const override { return typeid(property<T>); }
  TypeInfo valueType() const override { return typeid(T); }
  boost::any getValue() const override { return value_; }
  bool setValue(const boost::any& value) override {
    if (value.empty()) return false;
    const T* held = boost::any_cast<T>(&value);
    if (held == nullptr) return false;
    value_ = *held;
    return true;
  }

 private:
  T value_;
};

template <class K>
class property_owner {
 public:
  using map_type = std::map<K, std::shared_ptr<property_base>>;

  // Inserts `prop` under `key`; a key that is there already throws
  // AlreadyExistsException ("property_owner<>::add()") and changes nothing.
  void add(const K& key, std::shared_ptr<property_base> prop) {
    if (properties_.count(key) != 0) throw AlreadyExistsException(key, "property_owner<>::add()");
    properties_.emplace(key, std::move(prop));
  }

  // A new property<T> holding `value`, added as above.
  template <class T>
    requires(!std::is_convertible_v<T, std::shared_ptr<property_base>>)
  std::shared_ptr<property<T>> add(const K& key, const T& value) {
    auto prop = std::make_shared<property<T>>(value);
    add(key, prop);
    return prop;
  }

  // The property under `key`; empty when there is none.
  std::shared_ptr<property_base> get(const K& key) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? nullptr : it->second;
  }

  // The property under `key` as a property<T>. A missing key throws
  // NotFoundException, a property of another value type
  // TypeMismatchException (expected T, got the stored value type).
  template <class T>
  std::shared_ptr<property<T>> getCasted(const K& key) const {
    auto it = properties_.find(key);
    if (it == properties_.end()) throw NotFoundException(key, "property_owner<>::getCasted<>()");
    auto casted = std::dynamic_pointer_cast<property<T>>(it->second);
    if (!casted) {
      const TypeInfo got = it->second ? it->second->valueType() : TypeInfo();
      throw TypeMismatchException(&typeid(T), got.get(), "property_owner<>::getCasted<>(): type mismatch");
    }
    return casted;
  }

  // A copy of the value under `key`; throws as getCasted does.
  template <class T>
  T get(const K& key) const {
    return getCasted<T>(key)->get();
  }
  // `defaultValue` when nothing is stored under `key`; a property of another
  // value type still throws TypeMismatchException.
  template <class T>
  T get(const K& key, const T& defaultValue) const {
    if (!contains(key)) return defaultValue;
    return get<T>(key);
  }
  // Empty when the key is absent, or (after a report) when the stored
  // property is of another value type.
  template <class T>
  boost::optional<T> getValueNotThrow(const K& key) const {
    if (!contains(key)) return boost::none;
    try {
      return get<T>(key);
    } catch (const Exception&) {
      ::vlt::smartassert::SmartAssert("getValueNotThrow() failed").setFileContext(__FILE__, __LINE__).debug();
      return boost::none;
    }
  }
  // Sets the value of the property<T> under `key`, adding one when the key
  // is absent; a property of another value type throws
  // TypeMismatchException and stays as it was.
  template <class T>
  void set(const K& key, const T& value) {
    if (contains(key)) {
      getCasted<T>(key)->set(value);
    } else {
      add(key, value);
    }
  }
  // Puts `prop` under `key`, replacing what was there.
  void replace(const K& key, std::shared_ptr<property_base> prop) { properties_[key] = std::move(prop); }
  void clear() { properties_.clear(); }

  bool contains(const K& key) const { return properties_.count(key) != 0; }
  bool erase(const K& key) { return properties_.erase(key) != 0; }
  std::size_t size() const { return properties_.size(); }
  const map_type& properties() const { return properties_; }

 private:
  map_type properties_;
};

// The typed values of an element or plug-in under numeric keys.
using AcadObjectProperties = property_owner<unsigned int>;

}  // namespace vlt
