/*
 * Plays a single burst in which no particle has state of its own. The task scheduled in init moves
 * one progress value from 0 to 1 and then ends. From that value draw works out every particle's
 * place and colour anew in each frame.
 */
#include "platform/engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Director.h"

namespace engine {
namespace {

constexpr float kReach = 120;
constexpr float kPetals = 5;

Color mix(Color from, Color to, float t) {
  const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

bool ParticleBurst::init(const Look& look) {
  look_ = look;
  texture_ = director().textures().load(look.picture);
  schedule("fly", [this](float seconds) {
    progress_ = std::min(progress_ + seconds / look_.seconds, 1.f);
    lookChanged();
    return progress_ < 1;
  });
  return true;
}

Rect ParticleBurst::ownBounds() const {
  if (!texture_) return {};
  // Reach and half a texture on every side, so a particle at full distance still lies inside.
  const Size size{2 * kReach + texture_->size.width, 2 * kReach + texture_->size.height};
  return {size.centre() * -1, size};
}

void ParticleBurst::draw(Canvas& canvas, const Transform& toFrame) const {
  if (!texture_) return;
  director().textures().drawn(*texture_);
  const Color color = mix(look_.startColor, look_.endColor, progress_);
  for (int i = 0; i < look_.count; ++i) {
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(look_.count);
    // The sine is zero at every fifth of a turn, which parts the petals. At 36 degrees it is 1, so
    // half-way through, that particle is 120 * 0.5 = 60 units out.
    const float distance = kReach * progress_ * std::abs(std::sin(kPetals * angle / 2));
    const Vec2 corner = Vec2{std::sin(angle), std::cos(angle)} * distance - texture_->size.centre();
    canvas.drawTexture(*texture_, color, Transform{.tx = corner.x, .ty = corner.y}.then(toFrame));
  }
}

}  // namespace engine
