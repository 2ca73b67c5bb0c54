#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/fields/content_value.h"
#include "engine/core/object.h"

// The untyped side of class descriptions, used by loading, copying and injection. Classes use `Type<T>`.
// A `self` pointer points at the `Object` of an engine object, and at the value itself otherwise.
namespace Piecemeal {

/// Leads from each original of a copied tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Hands out what a described class asks to have injected.
class Injector {
 public:
  /// A `Ref` or `std::shared_ptr` of the type `handle`; raises `InjectionError` when there is none.
  virtual std::any Supply(const std::type_info& handle) = 0;
  virtual bool CanSupply(const std::type_info& handle) const = 0;

 protected:
  ~Injector() = default;
};

/// Something that content and delayed calls may call by name, with at most one argument.
struct OperationInfo {
  std::string name;
  std::function<void(Object&, const std::any&)> call;
  const std::type_info* argument = nullptr;
  std::any (*readArgument)(const ContentValue&) = nullptr;
  void (*remapArgument)(std::any&, const CopyMap&) = nullptr;
};

class FieldInfo {
 public:
  explicit FieldInfo(std::string_view name) : _name(name) {}
  virtual ~FieldInfo() = default;

  const std::string& Name() const { return _name; }
  virtual void Read(void* self, const ContentValue& value) const = 0;
  virtual void Write(const void*, const ContentWriter&) const {}
  virtual void Copy(void*, const void*) const {}
  virtual void Remap(void*, const CopyMap&) const {}
  /// Joins the wire's operation to the event, when this field is one.
  virtual void Connect(void*, const Wire&) const {}

 private:
  std::string _name;
};

/// One call that content has tied to an event.
struct Wire {
  const FieldInfo* event;
  Ref<Object> target;
  const OperationInfo* operation;
  std::any argument;  ///< Empty when the event's own argument is passed on, or none is taken.
};

/// All that a class has declared about itself.
class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& id);

  /// A new object of the class with its defaults; raises for an abstract one.
  std::unique_ptr<Object> Create() const;
  const OperationInfo* FindOperation(std::string_view name) const;

  void ReadField(void* self, std::string_view name, const ContentValue& value) const;
  void ReadRecord(void* self, const ContentValue& record) const;
  void WriteRecord(const void* self, const ContentWriter& writer) const;
  void RemapRecord(void* self, const CopyMap& copies) const;

  /// Copies fields and wires, turning references to originals into references to their copies.
  static void CopyFields(Object& copy, const Object& original, const CopyMap& copies);
  /// Ties the calls that `value` lists to an event that carries an `argument` (null for none).
  static void ReadWires(Object& source, const FieldInfo& event, const std::type_info* argument,
                        const ContentValue& value);
  /// Checks the required references after the object's own `Validate`; errors name `source`.
  static void Validate(Object& object, const ContentSource& source);

  struct Requirement {
    std::string field;
    std::function<bool(const void*)> isMet;
  };

  const std::type_info* id;
  std::string fullName;
  std::string name;
  /// Where a designer makes a new one, as the path of a creation-menu entry; empty for none.
  std::string menuEntry;
  Object* (*construct)() = nullptr;
  AssetFiles files;
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<Requirement> requirements;
  std::vector<OperationInfo> operations;
  std::vector<std::function<void(void*, Injector&)>> injections;

 private:
  static void Attach(Object& source, Wire wire);
};

}  // namespace Piecemeal
