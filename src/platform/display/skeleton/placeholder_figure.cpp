#include "platform/display/skeleton/placeholder_figure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/display/placeholder_palette.h"

namespace vesk::platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

matrix2d translate(float in_x, float in_y) { return {1, 0, 0, 1, in_x, in_y}; }
matrix2d scale(float in_x, float in_y) { return {in_x, 0, 0, in_y, 0, 0}; }
// Clockwise on screen for a positive angle (y points down).
matrix2d rotate(float in_deg) {
  float r = in_deg * kPi / 180, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}
float ease(float in_t) {
  in_t = std::clamp(in_t, 0.0f, 1.0f);
  return in_t * in_t * (3 - 2 * in_t);
}
// in_t mapped from [in_a, in_b] to 0..1.
float phase(float in_t, float in_a, float in_b) { return std::clamp((in_t - in_a) / (in_b - in_a), 0.0f, 1.0f); }

bool has(const std::string& in_s, std::initializer_list<const char*> in_keys) {
  for (const char* k : in_keys)
    if (in_s.find(k) != std::string::npos) return true;
  return false;
}

uint32_t with_alpha(uint32_t in_rgb, float in_alpha) {
  return (in_rgb << 8) | static_cast<uint32_t>(std::lround(std::clamp(in_alpha, 0.0f, 1.0f) * 255));
}
}  // namespace

placeholder_figure::pose placeholder_figure::pose_of(const std::string& in_animation) {
  std::string n;
  for (unsigned char c : in_animation) n.push_back(static_cast<char>(std::tolower(c)));
  if (has(n, {"dead", "die", "disappear", "death"})) return pose::dead;
  if (has(n, {"hit", "hurt", "damage"})) return pose::hit;
  // "ready" poses ("boom ready", "hand ready") wait; they strike only afterwards.
  if (has(n, {"ready"})) return pose::idle;
  if (has(n, {"attack", "point", "skill", "ability", "thunder", "fireball", "boom", "shoot", "strike"}))
    return pose::attack;
  if (has(n, {"walk", "move", "run"})) return pose::walk;
  return pose::idle;
}

std::vector<placeholder_figure::part> placeholder_figure::parts(pose in_pose, float in_share, float in_width,
                                                                float in_height, uint32_t in_body_rgb) {
  using palette = placeholder_palette;
  const float h = std::max(1.0f, in_height), w = std::max(1.0f, in_width);
  const float s = std::clamp(in_share, 0.0f, 1.0f);
  // Body in motion: a shift, a lift, a lean around the feet, and the limbs' angles.
  float dx = 0, lift = 0, lean = 0, leg = 0, arm = 10, alpha = 1;
  bool flash = false;
  switch (in_pose) {
    case pose::idle:
      lift = 0.02f * h * (0.5f - 0.5f * std::cos(2 * kPi * s));
      arm = 8 + 4 * std::sin(2 * kPi * s);
      break;
    case pose::walk:
      leg = 26 * std::sin(4 * kPi * s);
      arm = 10 - 0.8f * leg;
      lift = 0.03f * h * std::fabs(std::sin(4 * kPi * s));
      lean = 6;
      break;
    case pose::attack: {
      // Wind up, strike forward, come back.
      float wind = ease(phase(s, 0, 0.2f)), strike = ease(phase(s, 0.2f, 0.4f)), back = ease(phase(s, 0.55f, 1));
      dx = h * (-0.05f * wind + 0.33f * strike) * (1 - back);
      arm = 10 + (-40 * wind + 140 * strike) * (1 - back);
      lean = (-4 * wind + 14 * strike) * (1 - back);
      leg = 18 * strike * (1 - back);
      break;
    }
    case pose::hit:
      dx = -0.12f * h * std::sin(kPi * phase(s, 0, 0.6f));
      lean = -12 * std::sin(kPi * phase(s, 0, 0.6f));
      arm = -20 * std::sin(kPi * phase(s, 0, 0.6f));
      flash = s < 0.12f || (s >= 0.24f && s < 0.36f);
      break;
    case pose::dead:
      lean = -90 * ease(phase(s, 0, 0.5f));
      alpha = 1 - 0.55f * phase(s, 0.5f, 1);
      break;
  }

  const uint32_t body = flash ? 0xFFFFFF : in_body_rgb;
  const uint32_t head = flash ? 0xFFFFFF : palette::mix(in_body_rgb, 0xFFFFFF, 0.45f);
  const uint32_t limb = flash ? 0xFFFFFF : palette::mix(in_body_rgb, 0x000000, 0.3f);
  const uint32_t outline = flash ? 0xFFFFFF : palette::mix(in_body_rgb, 0x000000, 0.55f);
  const matrix2d at = translate(dx, -lift) * rotate(lean);
  // A box of (in_bw, in_bh) hanging from a joint at (in_jx, in_jy), turned by in_deg.
  auto limb_part = [&](float in_jx, float in_jy, float in_bw, float in_bh, float in_deg, uint32_t in_rgb) {
    return part{false, at * translate(in_jx, in_jy) * rotate(-in_deg) * translate(-in_bw / 2, 0) * scale(in_bw, in_bh),
                with_alpha(in_rgb, alpha)};
  };
  const float torso_w = std::min(0.3f * h, w * 0.8f), leg_w = torso_w * 0.36f, arm_w = torso_w * 0.28f;
  const float head_d = std::min(0.26f * h, w * 0.9f);
  std::vector<part> out;
  out.reserve(8);
  // The shadow stays on the ground and shrinks as the body falls away from it.
  float sw = w * 0.8f * (in_pose == pose::dead ? 1.2f : 1.0f);
  out.push_back({true, translate(dx - sw / 2, -0.04f * h) * scale(sw, 0.08f * h), with_alpha(0x000000, 0.28f * alpha)});
  out.push_back(limb_part(-leg_w * 0.6f, -0.34f * h, leg_w, 0.34f * h, -leg, limb));        // back leg
  out.push_back(limb_part(-arm_w * 0.2f, -0.66f * h, arm_w, 0.3f * h, -arm * 0.5f, limb));  // back arm
  // Torso with a darker rim, so that it reads against a field of its own colour.
  out.push_back(
      {false, at * translate(-torso_w / 2, -0.7f * h) * scale(torso_w, 0.38f * h), with_alpha(outline, alpha)});
  float rim = std::max(1.0f, 0.015f * h);
  out.push_back({false,
                 at * translate(-torso_w / 2 + rim, -0.7f * h + rim) * scale(torso_w - 2 * rim, 0.38f * h - 2 * rim),
                 with_alpha(body, alpha)});
  out.push_back(limb_part(leg_w * 0.6f, -0.34f * h, leg_w, 0.34f * h, leg, limb));  // front leg
  out.push_back(
      {true, at * translate(-head_d / 2, -0.7f * h - head_d * 0.92f) * scale(head_d, head_d), with_alpha(head, alpha)});
  out.push_back(limb_part(arm_w * 0.4f, -0.64f * h, arm_w, 0.32f * h, arm, outline));  // front arm
  return out;
}

}  // namespace vesk::platform
