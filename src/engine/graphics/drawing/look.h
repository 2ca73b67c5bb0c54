#pragma once

#include "engine/graphics/material.h"

namespace Piecemeal {

/// `Auto` lets what is broad and flat, or lies below the ground, receive shadows, and all else cast them.
enum class Shadows { Auto, Cast, Receive, Off };

/// A material with whatever one renderer or particle lays over it.
struct Look {
  explicit Look(Ref<Material> base = {});

  /// Takes the standard properties that `block` holds.
  void Apply(const PropertyBlock& block);
  void SetOutline(float width);

  Ref<Material> material;
  Ref<Sprite> texture;
  Color color = kWhite;
  Color highlight = kWhite;
  Color shade = kWhite;
  Color outlineColor = kBlack;  ///< Its opacity says how far it covers the main colour.
  float outlineWidth = 0;       ///< 1 is the game's usual line.
  /// The ground is outlined only when that is asked for: lines between its tiles would spoil it.
  bool outlinesGround = false;
  Shadows shadows = Shadows::Auto;
};

}  // namespace Piecemeal
