#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Piecemeal {

template <class T>
class Type;
class TypeInfo;
struct Wire;

/// Anything the engine owns and a `Ref` can point at: scenes, scene objects, components and assets.
class Object {
 public:
  /// A subclass hides this with its own to declare its fields, injections and operations.
  static void Describe(Type<Object>&) {}

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& Name() const = 0;
  /// How the log names it.
  virtual std::string Label() const { return Name(); }

  /// The description of its class; every component and asset has one.
  const TypeInfo& GetType() const { return *_type; }
  /// False once destroyed. Its memory stays until the frame ends, so a running method may finish.
  bool IsAlive() const { return Detail::IsCurrent(_handle); }
  Detail::Handle GetHandle() const { return _handle; }

 protected:
  /// Runs once the fields are read from content, to fill references left empty. Raising a
  /// `ContentError` refuses the content. Copies take the result and are not validated again.
  virtual void Validate() {}

  void SetType(const TypeInfo& type) { _type = &type; }
  /// Makes every reference to it false and ends what it owns.
  void Expire() { Detail::ReleaseSlot(_handle); }

 private:
  friend class TypeInfo;

  Detail::Handle _handle;
  const TypeInfo* _type = nullptr;
  std::vector<Wire> _wires;
};

/// Where the assets of one class lie in the content folder.
struct AssetFiles {
  std::string_view folder;
  std::string_view extension;
};

/// Shared data that is loaded on first use and kept for the run: settings, materials, sprites, sounds.
class Asset : public Object {
 public:
  /// A subclass hides this to keep its files elsewhere or in another format.
  static constexpr AssetFiles kFiles{"assets", ".json"};

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  friend class ContentLibrary;

  /// Reads an asset whose files are not JSON; raises an `Error` when the file is bad.
  virtual void LoadFile(const std::filesystem::path&) {}

  std::string _name;
};

}  // namespace Piecemeal
