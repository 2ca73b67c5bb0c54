#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields/type.h"

namespace Piecemeal {

/// Keyframes on named joints, relative to their rest pose. Key and event times are shares of the length.
class AnimationClip : public Asset {
 public:
  static constexpr AssetFiles kFiles{"animations", ".json"};
  static void Describe(Type<AnimationClip>& type);

  enum class Property { Position, Rotation, Scale };

  /// One property of one joint. It runs smoothly through its keys and never overshoots them.
  struct Track {
    struct Key {
      float time;
      float value;
      float slope = 0;
    };

    /// An offset, Euler degrees or a factor; an axis without keys stays at rest.
    Vector3 Sample(float phase) const;

    std::string joint;
    Property property;
    std::array<std::vector<Key>, 3> axes;
  };

  /// In content: `{"Joint": {"rotation.x": keys, "scale": keys}}`.
  struct Joints {
    static Joints FromContent(const ContentValue& value);
    std::vector<Track> tracks;
  };

  float length = 1;  ///< Seconds.
  bool loop = false;
  Joints joints;
  std::map<std::string, float> events;

 private:
  void Validate() override;
};

}  // namespace Piecemeal
