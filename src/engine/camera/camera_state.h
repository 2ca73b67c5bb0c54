#pragma once

#include "engine/core/maths.h"

namespace Piecemeal {

/// The steps by which a virtual camera works out its shot each frame, in order.
enum class CameraStage { Body, Aim };

/// A shot in world space.
struct CameraState {
  Vector3 rawPosition = kZero;  ///< Before any shake.
  Quaternion rotation = kNoRotation;
  float fieldOfView = 60;  ///< Vertical, in degrees.
};

}  // namespace Piecemeal
