#include "samples/utils/color_samples.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/timers.h"
#include "utils/color/color_extensions.h"
#include "utils/maths/random_utils.h"
#include "utils/objects/engine_extensions.h"
#include "utils/values/cast_extensions.h"

namespace Piecemeal::Tessavine::Utils::Samples {
namespace {

constexpr std::string_view kColorPrefix = "Color Sample: ";
constexpr float kFlipSeconds = 1;
constexpr std::string_view kChannels = "RGB";

Color WithChannel(const Color& color, char channel, float value) {
  if (channel == 'G') return ColorExtensions::G(color, value);
  if (channel == 'B') return ColorExtensions::B(color, value);
  return ColorExtensions::R(color, value);
}

}  // namespace

void ColorSamples::Describe(Type<ColorSamples>& type) {
  type.Field("meshRenderers", &ColorSamples::_meshRenderers);
}

void ColorSamples::Validate() {
  if (_meshRenderers.size() < 2) throw ContentError("expected at least two meshRenderers");
}

void ColorSamples::Start() {
  Timers::Every(this, kFlipSeconds, [this] { FlipChannel(); });

  const HSVColor hsv(0.2f, 1, 1, 1);
  Log::Info("{}set color {} to material as color {}", kColorPrefix, std::string(hsv),
            ToText(ColorExtensions::ToRGB(hsv)));
  EngineExtensions::Recolor(_meshRenderers[1], hsv);
}

void ColorSamples::FlipChannel() {
  const char channel = kChannels[Random::Index(kChannels.size())];
  const Ref<Material> material = _meshRenderers[0]->OwnMaterial();
  const auto flip = static_cast<float>(CastExtensions::ToInt(RandomUtils::CoinFlip()));
  const Color color = WithChannel(material->MainColor(), channel, flip);
  Log::Info("{}coin flip {} channel, quad1 new color {}", kColorPrefix, channel, ToText(color));
  material->SetMainColor(color);
}

}  // namespace Piecemeal::Tessavine::Utils::Samples
