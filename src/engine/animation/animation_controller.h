#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/core/name_hash.h"

namespace Piecemeal {

/// A player that is steered by boolean parameters: it plays the first state whose parameter is true, and
/// otherwise its `clip` or the rest pose.
class AnimationController : public AnimationPlayer {
 public:
  static void Describe(Type<AnimationController>& type);

  using ParameterId = uint64_t;

  /// The same id for the same name, in every controller.
  static constexpr ParameterId IdOf(std::string_view parameter) { return NameHash(parameter); }

  struct State {
    static void Describe(Type<State>& type);

    std::string when;  ///< The name of its parameter.
    ClipTransition play;
  };

  std::vector<State> states;

  /// False until it is set.
  bool GetBool(ParameterId parameter) const { return _raised.contains(parameter); }
  void SetBool(ParameterId parameter, bool value);

 private:
  void OnEnabled() override;
  void PlayChosenState();

  std::set<ParameterId> _raised;
};

}  // namespace Piecemeal
