#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/fields/codec.h"
#include "engine/core/fields/type_info.h"

namespace Piecemeal {
namespace Detail {

template <class T>
using SelfOf = std::conditional_t<std::derived_from<T, Object>, Object, T>;

template <class T>
T& FromSelf(void* self) {
  return static_cast<T&>(*static_cast<SelfOf<T>*>(self));
}

template <class T>
const T& FromSelf(const void* self) {
  return static_cast<const T&>(*static_cast<const SelfOf<T>*>(self));
}

template <class T, class Value>
class MemberField : public FieldInfo {
 public:
  MemberField(std::string_view name, Value T::*member) : FieldInfo(name), _member(member) {}

  void Read(void* self, const ContentValue& value) const override { ReadInto(value, Of(self)); }
  void Write(const void* self, const ContentWriter& writer) const override {
    if constexpr (!std::derived_from<T, Object>) WriteValue(writer.Member(Name()), Of(self));
  }
  void Copy(void* to, const void* from) const override { Of(to) = Of(from); }
  void Remap(void* self, const CopyMap& copies) const override { RemapValue(Of(self), copies); }

 protected:
  auto& Of(auto* self) const { return FromSelf<T>(self).*_member; }

 private:
  Value T::*_member;
};

template <class T, class Number>
class BoundedField : public MemberField<T, Number> {
 public:
  BoundedField(std::string_view name, Number T::*member, Number lowest, Number highest)
      : MemberField<T, Number>(name, member), _lowest(lowest), _highest(highest) {}

  void Read(void* self, const ContentValue& value) const override {
    const auto number = Piecemeal::Read<Number>(value);
    if (number < _lowest || number > _highest) {
      value.Fail("expected a number from " + ToText(_lowest) + " to " + ToText(_highest));
    }
    this->Of(self) = number;
  }

 private:
  Number _lowest;
  Number _highest;
};

template <class T, class... Args>
class EventField : public FieldInfo {
 public:
  static_assert(sizeof...(Args) <= 1, "A wired event carries at most one argument");

  EventField(std::string_view name, Event<Args...> T::*member) : FieldInfo(name), _member(member) {}

  void Read(void* self, const ContentValue& value) const override {
    const std::type_info* argument = nullptr;
    ((argument = &typeid(Args)), ...);
    TypeInfo::ReadWires(FromSelf<T>(self), *this, argument, value);
  }

  void Connect(void* self, const Wire& wire) const override {
    (FromSelf<T>(self).*_member).Add(wire.target, [wire](const Args&... args) {
      const bool passOn = wire.operation->argument && !wire.argument.has_value();
      wire.operation->call(*wire.target, passOn ? std::any(args...) : wire.argument);
    });
  }

 private:
  Event<Args...> T::*_member;
};

template <class Handle>
Handle Supply(Injector& injector) {
  return std::any_cast<Handle>(injector.Supply(typeid(Handle)));
}

}  // namespace Detail

/// What a class's `static void Describe(Type<T>&)` fills in. The one declaration serves loading,
/// checking, copying, injection and wiring; whatever is not declared starts afresh in a copy.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  /// Takes over the declarations of a base class. A class with no `Describe` of its own gets them anyway.
  template <class B>
  Type& Base() {
    static_assert(std::derived_from<T, B>);
    Apply(&B::Describe);
    return *this;
  }

  template <class Value>
  Type& Field(std::string_view name, Value T::*member) {
    return Add(new Detail::MemberField<T, Value>(name, member));
  }

  /// A number that content must keep within bounds, both included.
  template <class Number>
  Type& Field(std::string_view name, Number T::*member, std::type_identity_t<Number> lowest,
              std::type_identity_t<Number> highest) {
    return Add(new Detail::BoundedField<T, Number>(name, member, lowest, highest));
  }

  /// An event that content may wire to operations.
  template <class... Args>
  Type& Field(std::string_view name, Event<Args...> T::*member) {
    return Add(new Detail::EventField<T, Args...>(name, member));
  }

  /// A reference that content or `Validate` must set.
  template <class Target>
  Type& Required(std::string_view name, Ref<Target> T::*member) {
    _info.requirements.push_back(
        {std::string(name), [member](const void* self) { return bool(Detail::FromSelf<T>(self).*member); }});
    return Field(name, member);
  }

  /// A `Ref` or `std::shared_ptr` that the container fills.
  template <class Handle>
  requires(!std::is_function_v<Handle>) Type& Inject(Handle T::*member) {
    _info.injections.emplace_back([member](void* self, Injector& injector) {
      Detail::FromSelf<T>(self).*member = Detail::Supply<Handle>(injector);
    });
    return *this;
  }

  /// The same, left empty when nothing is bound.
  template <class Handle>
  Type& InjectOptional(Handle T::*member) {
    _info.injections.emplace_back([member](void* self, Injector& injector) {
      if (!injector.CanSupply(typeid(Handle))) return;
      Detail::FromSelf<T>(self).*member = Detail::Supply<Handle>(injector);
    });
    return *this;
  }

  /// A method that the container calls with one `Ref` or `std::shared_ptr` for each parameter.
  template <class... Handles>
  Type& Inject(void (T::*method)(Handles...)) {
    _info.injections.emplace_back([method](void* self, Injector& injector) {
      (Detail::FromSelf<T>(self).*method)(Detail::Supply<std::decay_t<Handles>>(injector)...);
    });
    return *this;
  }

  /// The creation-menu entry through which `Assets::CreateFromMenu` makes one. It is the class's own:
  /// a class that takes over these declarations has an entry only if it names one.
  Type& MenuEntry(std::string_view path) {
    static_assert(std::derived_from<T, Asset>, "Only assets are made through the menu");
    if (*_info.id == typeid(T)) _info.menuEntry = path;
    return *this;
  }

  /// A method of at most one parameter that wired events and `CallLater` may call by name.
  template <class B, class Result, class... Args>
  Type& Operation(std::string_view name, Result (B::*method)(Args...)) {
    return AddOperation<std::decay_t<Args>...>(name, method);
  }

  template <class B, class Result, class... Args>
  Type& Operation(std::string_view name, Result (B::*method)(Args...) const) {
    return AddOperation<std::decay_t<Args>...>(name, method);
  }

  /// The same for a method that needs adapting: `+[](T& self, float value) { ... }`.
  template <class... Args>
  Type& Operation(std::string_view name, void (*function)(T&, Args...)) {
    return AddOperation<std::decay_t<Args>...>(name, function);
  }

 private:
  template <class B>
  void Apply(void (*describe)(Type<B>&)) {
    static_assert(std::same_as<B, T> || std::derived_from<T, Object>, "Only engine objects inherit fields");
    Type<B> type(_info);
    describe(type);
  }

  Type& Add(FieldInfo* field) {
    _info.fields.emplace_back(field);
    return *this;
  }

  template <class... Args, class Callable>
  Type& AddOperation(std::string_view name, Callable callable) {
    static_assert(sizeof...(Args) <= 1, "An operation takes at most one argument");
    OperationInfo& operation = _info.operations.emplace_back();
    operation.name = name;
    operation.call = [callable](Object& self, [[maybe_unused]] const std::any& argument) {
      std::invoke(callable, static_cast<T&>(self), std::any_cast<Args>(argument)...);
    };
    (DescribeArgument<Args>(operation), ...);
    return *this;
  }

  template <class Argument>
  static void DescribeArgument(OperationInfo& operation) {
    operation.argument = &typeid(Argument);
    operation.readArgument = [](const ContentValue& value) { return std::any(Read<Argument>(value)); };
    operation.remapArgument = [](std::any& value, const CopyMap& copies) {
      RemapValue(std::any_cast<Argument&>(value), copies);
    };
  }

  TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo kInfo = [] {
    TypeInfo info(typeid(T));
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      info.construct = []() -> Object* { return new T(); };
    }
    if constexpr (std::derived_from<T, Asset>) info.files = T::kFiles;
    Type<T>(info).template Base<T>();
    return info;
  }();
  return kInfo;
}

}  // namespace Piecemeal
