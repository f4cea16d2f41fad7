#pragma once
// The two implementation registries: dependency kind ids to update functions
// and action type names to evaluate functions. A key registered again keeps
// its first function (reported); a missing key is reported and answers an
// empty function.
#include <boost/function.hpp>

#include <map>
#include <string>

namespace vlt::assoc {

class Action;
class Dependency;
class EvalContext;

namespace detail {

template <class Fn>
class ImplRegistry {
 public:
  void add(const std::string& key, const Fn& fn);
  void remove(const std::string& key) { m_reg.erase(key); }

  std::map<std::string, Fn> m_reg;

 protected:
  explicit ImplRegistry(const char* duplicateMessage) : m_duplicateMessage(duplicateMessage) {}
  Fn get(const std::string& key) const;

 private:
  const char* m_duplicateMessage;
};

}  // namespace detail

class DependencyImplRegistry : public detail::ImplRegistry<boost::function<bool(EvalContext&, Dependency&)>> {
 public:
  using UpdateFn = boost::function<bool(EvalContext&, Dependency&)>;
  static DependencyImplRegistry& instance();
  UpdateFn get_update(const std::string& kind) const { return get(kind); }

 private:
  DependencyImplRegistry();
};

class ActionImplRegistry : public detail::ImplRegistry<boost::function<void(EvalContext&, Action&)>> {
 public:
  using EvaluateFn = boost::function<void(EvalContext&, Action&)>;
  static ActionImplRegistry& instance();
  EvaluateFn get_evaluate(const std::string& type) const { return get(type); }

 private:
  ActionImplRegistry();
};

}  // namespace vlt::assoc
