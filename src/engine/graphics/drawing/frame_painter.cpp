/*
 * Paints the world of the newest running camera into the target, then lays videos and the screen
 * hooks over it. Without a camera the target is only cleared to the sky colour before those. When
 * the camera's object has running image effects, the world goes to an offscreen target first, and
 * each effect reads the result of the one before until the last writes to the real target. Solids
 * are all gathered and finished before the first is drawn, as their batches and shadows depend on
 * the whole set.
 */
#include "engine/graphics/drawing/frame_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/cast.h"
#include "engine/core/log.h"
#include "engine/graphics/draw_hooks.h"
#include "engine/graphics/effects/debug_lines.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/video_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/running.h"

namespace Piecemeal {

using TargetKind = Gl::RenderTarget::Kind;

void FramePainter::Paint(const Gl::RenderTarget& target) {
  if (const Ref<Camera> camera = Running<Camera>::Newest()) {
    Guarded(camera, [&] { PaintThroughEffects(*camera, target); });
    // Painting may end with another target bound, and what follows draws into whichever is bound.
    target.Bind();
  } else {
    target.Clear(Environment::InForce().sky);
  }
  for (VideoPlayer* player : Running<VideoPlayer>::All()) Guarded(player, [&] { player->Draw(); });

  const Vector2 size = target.Size();
  Gl::SetState(Gl::Blend::Over, Gl::Depth::Off, Gl::Faces::Both);
  // The projection counts in pixels from the lower left corner: on a target of 1920 by 1080, the
  // point (960, 540) lands in the middle.
  DrawHooks::Current().onScreen.Fire({glm::ortho(0.f, size.x, 0.f, size.y), kZero, target.Size()});
  Gl::Unclip();
}

void FramePainter::PaintThroughEffects(const Camera& camera, const Gl::RenderTarget& target) {
  _effects.clear();
  for (const auto& component : camera.object().Components()) {
    const Ref<ImageEffect> effect = CastTo<ImageEffect>(component.get());
    if (effect && effect->IsRunning()) _effects.push_back(effect);
  }
  if (_effects.empty()) return PaintWorld(camera, target);

  _world.Shape(target.Size(), TargetKind::Deep);
  // Effects read the world as plain textures, so a multisampled world is painted into its own
  // target and then copied to `_world`.
  if (target.IsMultisampled()) _worldSamples.Shape(target.Size(), TargetKind::Multisampled);
  PaintWorld(camera, target.IsMultisampled() ? _worldSamples : _world);
  if (target.IsMultisampled()) _worldSamples.CopyTo(_world);

  const Gl::RenderTarget* source = &_world;
  for (size_t i = 0; i < _effects.size(); ++i) {
    // Two targets take turns, so that no effect reads the one it writes. Of three effects, the
    // first reads the world and fills target 0, the second reads 0 and fills 1, and the third
    // reads 1 and fills the real target.
    Gl::RenderTarget& between = _betweenEffects[i % _betweenEffects.size()];
    const bool isLast = i + 1 == _effects.size();
    if (!isLast) between.Shape(target.Size(), TargetKind::Flat);
    // Bound anew for each effect, since the one before may have put another texture on this unit.
    _world.DepthTexture().Bind(ImageEffect::kDepthUnit);
    _effects[i]->OnRenderImage(*source, isLast ? target : between);
    source = &between;
  }
}

void FramePainter::PaintWorld(const Camera& camera, const Gl::RenderTarget& target) {
  const WorldView view(camera);
  // Handed over at once, a clear keeps a software renderer's threads busy while the solids are gathered
  // and their shadows painted, which they would otherwise wait out.
  target.Clear(view.atmosphere.horizon);
  Gl::HandOver();
  _list.Begin(view, target.Size().y, target.IsMultisampled());
  for (MeshRenderer* renderer : Running<MeshRenderer>::All()) renderer->AddTo(_list);
  for (const SpriteRenderer* renderer : Running<SpriteRenderer>::All()) renderer->AddTo(_list);
  for (const ParticleSystem* system : Running<ParticleSystem>::All()) system->AddTo(_list);
  _list.Finish();
  _list.DrawOpaque();
  // The sky is tested against the depth that the opaque solids left. It must come before the
  // translucent ones, which blend over what is already there.
  PaintSky(view, target.Size());
  _list.DrawTranslucent();
  PaintDebugLines(view);
  Gl::SetState(Gl::Blend::Over, Gl::Depth::Test, Gl::Faces::Both);
  DrawHooks::Current().onWorld.Fire({view.viewProjection, view.position, target.Size()});
  Gl::Unclip();
}

void FramePainter::PaintSky(const WorldView& view, Vector2Int size) {
  // How a ray rises: across the screen, up the screen, and through its middle.
  const Vector3 rise((view.rotation * kRight).y * view.halfExtent.x,
                     (view.rotation * kUp).y * view.halfExtent.y, view.forward.y);
  // Below the horizon the cleared colour is right already.
  const float horizon = rise.y > 0 ? -(rise.z + std::abs(rise.x)) / rise.y : -1;
  // `horizon` is the lowest height, from -1 at the bottom to 1 at the top, where a ray at either
  // side of the screen starts to rise. From 1 on, no sky is in view.
  if (horizon >= 1) return;
  if (!_skyShader) _skyShader = Assets::Load<Shader>("sky");
  Gl::Program* program = _skyShader->Use();
  if (!program) return;
  program->Set("uRise", rise);
  program->Set("uSky", view.atmosphere.sky);
  program->Set("uHorizon", view.atmosphere.horizon);
  Gl::SetState(Gl::Blend::Off, Gl::Depth::Test, Gl::Faces::Both);
  // Only rows from the horizon up are painted. With a `rise` of (0, 0.5, -0.25) the horizon is at
  // 0.5, three quarters of the way up, so a picture 1080 high is painted from row 810.
  Gl::Clip({0, FloorToInt(InverseLerp(-1, 1, horizon) * static_cast<float>(size.y))}, size);
  Gl::CoverTarget();
  Gl::Unclip();
}

void FramePainter::PaintDebugLines(const WorldView& view) {
  const Ref<DebugLines> shown = Running<DebugLines>::Newest();
  if (!shown || shown->Lines().empty()) return;
  Gl::Program* program = Assets::Load<Shader>("lines")->Use();
  if (!program) return;
  program->Set("uViewProjection", view.viewProjection);
  _lineVertices.clear();
  for (const DebugLines::Line& line : shown->Lines()) {
    _lineVertices.insert(_lineVertices.end(), {{line.from, line.color}, {line.to, line.color}});
  }
  _lines.SetVertices<LineVertex>(_lineVertices, {{3, Gl::Numbers::Floats, offsetof(LineVertex, position)},
                                                 {4, Gl::Numbers::Floats, offsetof(LineVertex, color)}});
  _lines.Draw(0, _lineVertices.size(), 1, Gl::Primitive::Lines);
}

}  // namespace Piecemeal
