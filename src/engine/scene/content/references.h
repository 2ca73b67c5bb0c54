#pragma once

#include <string>

#include "engine/core/fields/content_value.h"

namespace Piecemeal {

class SceneObject;

/// Follows the references in one content file: to assets, to templates and, from an object, to the
/// objects around it.
class ReferenceSource : public ContentSource {
 public:
  /// `from` is the object whose fields are being read; null for an asset.
  ReferenceSource(std::string file, SceneObject* from) : ContentSource(std::move(file)), _from(from) {}

  std::string Place() const override;
  Object& Follow(const ContentValue& value, const WantedType& wanted) const override;
  Object& FollowTo(const ContentValue& at, std::string_view path, std::string_view typeName) const override;

 private:
  Object& FollowToAsset(const ContentValue& value, const WantedType& wanted) const;
  SceneObject& FindObject(const ContentValue& at, std::string_view path) const;

  SceneObject* _from;
};

}  // namespace Piecemeal
