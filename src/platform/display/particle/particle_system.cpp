/*
 * Simulates and draws short-lived particles as one display node. start() sets how long to emit,
 * and each advance_time() call then ages and moves the living, spawns new ones while emission time
 * is left, and sends COMPLETE once both are used up. spawn() turns random start and finish values
 * into rates per second, so step() mostly multiplies them by the time passed. render() and
 * get_bounds() read the same particle list. Times are in seconds; angles are degrees in config_
 * and radians in a particle.
 */
#include "platform/display/particle/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/display/display_events.h"
#include "platform/display/placeholder.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/texture.h"

namespace vesk::platform {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// in_base plus a uniform share of in_variance either way.
float vary(float in_base, float in_variance) {
  // Zero variance takes no random number, so how many are drawn per particle depends on the
  // configuration. Otherwise base 90 with variance 10 gives 80 to 100.
  if (in_variance == 0) return in_base;
  return in_base + in_variance * static_cast<float>(random() * 2.0 - 1.0);
}

float clamp01(float in_v) { return std::clamp(in_v, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<particle_system> particle_system::create(particle_config in_config,
                                                         std::shared_ptr<platform::texture> in_texture) {
  // The constructor is private, so std::make_shared cannot reach it. A shared_ptr must own the
  // system because advance_time() calls shared_from_this().
  return std::shared_ptr<particle_system>(new particle_system(std::move(in_config), std::move(in_texture)));
}

particle_system::particle_system(particle_config in_config, std::shared_ptr<platform::texture> in_texture)
    : config_(std::move(in_config)), texture_(std::move(in_texture)) {
  if (!texture_) {
    std::string label = config_.texture_name.empty() ? std::string("particle") : config_.texture_name;
    placeholder::report_missing("particle texture", label);
    texture_ = placeholder::make_texture(label, 16, 16);
  }
  set_blend_mode(config_.additive() ? platform::blend_mode::add : platform::blend_mode::normal);
  // A configuration made in code is held to the reader's bound too.
  config_.max_particles = std::clamp(config_.max_particles, 0, particle_config::MAX_PARTICLES);
  // Relies on the clamp above: a negative count cast to size_t would ask for a huge block.
  particles_.reserve(static_cast<size_t>(config_.max_particles));
}

void particle_system::set_lifespan(float in_seconds) { config_.lifespan = std::max(0.01f, in_seconds); }

// Restarting drops any time carried over from an earlier run but keeps the living particles. A
// zero, negative or NaN duration emits nothing and leaves no COMPLETE pending.
void particle_system::start(double in_seconds) {
  if (is_disposed()) return;
  emission_time_ = in_seconds > 0 ? in_seconds : 0;
  frame_time_ = 0;
  completion_pending_ = emission_time_ > 0;
}

void particle_system::start_with_config_duration() {
  // Infinity stays infinity however much advance_time() subtracts, so emission then ends only
  // through stop(), dispose() or a new start().
  start(config_.duration < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(config_.duration));
}

// Without in_clear the pending flag stays set, so a later advance_time() sends COMPLETE after the
// last particle dies.
void particle_system::stop(bool in_clear) {
  emission_time_ = 0;
  if (in_clear) {
    particles_.clear();
    completion_pending_ = false;
  }
}

void particle_system::spawn() {
  const auto& c = config_;
  particle p{};
  float life = vary(c.lifespan, c.lifespan_variance);
  // A particle of no life would divide by zero below.
  p.total_life = p.life = std::max(0.01f, life);
  // start_x and start_y keep the birth point, from which step() measures the radial and tangential
  // directions.
  p.x = p.start_x = vary(c.source_x, c.source_x_variance);
  p.y = p.start_y = vary(c.source_y, c.source_y_variance);
  float angle = vary(c.angle, c.angle_variance) * kDegToRad;
  float speed = vary(c.speed, c.speed_variance);
  p.vx = speed * std::cos(angle);
  p.vy = speed * std::sin(angle);
  p.radial_accel = vary(c.radial_acceleration, c.radial_acceleration_variance);
  p.tangential_accel = vary(c.tangential_acceleration, c.tangential_acceleration_variance);
  p.emit_angle = angle;
  p.emit_radius = vary(c.max_radius, c.max_radius_variance);
  // The radius runs from the maximum to the minimum over the whole life: 100 to 20 in 2 seconds is
  // -40 per second.
  p.emit_radius_delta = (vary(c.min_radius, c.min_radius_variance) - p.emit_radius) / p.total_life;
  p.emit_rotation = angle;
  p.emit_rotation_delta = vary(c.rotate_per_second, c.rotate_per_second_variance) * kDegToRad;
  // A radial particle circles the exact source point, so this replaces the varied position set
  // above.
  if (c.emitter == particle_config::emitter_kind::radial) {
    p.x = c.source_x + std::cos(p.emit_rotation) * p.emit_radius;
    p.y = c.source_y + std::sin(p.emit_rotation) * p.emit_radius;
  }
  // Both ends are clamped before the rates are taken, so the blend between them stays in range. A
  // start alpha of 1.2 becomes 1, and fading to 0 over 2 seconds gives -0.5 per second.
  float sr = clamp01(vary(c.start_color.r, c.start_color_variance.r));
  float sg = clamp01(vary(c.start_color.g, c.start_color_variance.g));
  float sb = clamp01(vary(c.start_color.b, c.start_color_variance.b));
  float sa = clamp01(vary(c.start_color.a, c.start_color_variance.a));
  float er = clamp01(vary(c.finish_color.r, c.finish_color_variance.r));
  float eg = clamp01(vary(c.finish_color.g, c.finish_color_variance.g));
  float eb = clamp01(vary(c.finish_color.b, c.finish_color_variance.b));
  float ea = clamp01(vary(c.finish_color.a, c.finish_color_variance.a));
  p.r = sr, p.g = sg, p.b = sb, p.a = sa;
  p.dr = (er - sr) / p.total_life;
  p.dg = (eg - sg) / p.total_life;
  p.db = (eb - sb) / p.total_life;
  p.da = (ea - sa) / p.total_life;
  float s0 = std::max(0.0f, vary(c.start_size, c.start_size_variance));
  float s1 = std::max(0.0f, vary(c.finish_size, c.finish_size_variance));
  p.size = s0;
  p.size_delta = (s1 - s0) / p.total_life;
  float r0 = vary(c.rotation_start, c.rotation_start_variance) * kDegToRad;
  float r1 = vary(c.rotation_end, c.rotation_end_variance) * kDegToRad;
  p.rotation = r0;
  p.rotation_delta = (r1 - r0) / p.total_life;
  particles_.push_back(p);
}

// Advances one particle by in_dt without touching its life, which advance_time() handles. Emitter
// kind, source and gravity are read from config_ on each call, so changing them also affects
// particles already alive.
void particle_system::step(particle& io_p, float in_dt) const {
  const auto& c = config_;
  if (c.emitter == particle_config::emitter_kind::radial) {
    io_p.emit_rotation += io_p.emit_rotation_delta * in_dt;
    io_p.emit_radius += io_p.emit_radius_delta * in_dt;
    io_p.x = c.source_x + std::cos(io_p.emit_rotation) * io_p.emit_radius;
    io_p.y = c.source_y + std::sin(io_p.emit_rotation) * io_p.emit_radius;
  } else {
    float dx = io_p.x - io_p.start_x;
    float dy = io_p.y - io_p.start_y;
    float dist = std::sqrt(dx * dx + dy * dy);
    // At birth the distance is 0. The floor avoids 0/0 and leaves both directions zero, so only
    // gravity acts until the particle has moved.
    if (dist < 0.01f) dist = 0.01f;
    float rx = dx / dist, ry = dy / dist;
    // The radial direction turned by a quarter: (1, 0) becomes (0, 1).
    float tx = -ry, ty = rx;
    float ax = c.gravity_x + rx * io_p.radial_accel + tx * io_p.tangential_accel;
    float ay = c.gravity_y + ry * io_p.radial_accel + ty * io_p.tangential_accel;
    // Velocity changes first and the position uses the new one: from rest, an acceleration of 100
    // over 0.1 seconds gives speed 10 and a move of 1.
    io_p.vx += ax * in_dt;
    io_p.vy += ay * in_dt;
    io_p.x += io_p.vx * in_dt;
    io_p.y += io_p.vy * in_dt;
  }
  io_p.r += io_p.dr * in_dt;
  io_p.g += io_p.dg * in_dt;
  io_p.b += io_p.db * in_dt;
  io_p.a += io_p.da * in_dt;
  io_p.size = std::max(0.0f, io_p.size + io_p.size_delta * in_dt);
  io_p.rotation += io_p.rotation_delta * in_dt;
}

void particle_system::advance_time(double in_seconds) {
  if (is_disposed() || in_seconds <= 0) return;
  float dt = static_cast<float>(in_seconds);

  // Age and move; the dead are swapped out with the last one.
  for (size_t i = 0; i < particles_.size();) {
    particle& p = particles_[i];
    float step_dt = std::min(dt, p.life);
    p.life -= dt;
    if (p.life <= 0) {
      // i stays put because the particle moved into this slot has not been aged yet. p must not be
      // used after the pop, and list order is not kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    step(p, step_dt);
    ++i;
  }

  if (emission_time_ > 0) {
    // Enough per second that max_particles are alive at an average lifespan.
    double rate = config_.max_particles / std::max(0.01, static_cast<double>(config_.lifespan));
    double between = rate > 0 ? 1.0 / rate : std::numeric_limits<double>::infinity();
    // Above zero, this is time still owed births; at or below zero, it is the wait until the next
    // one, carried into the following step.
    frame_time_ += in_seconds;
    int spawned = 0;
    while (frame_time_ > 0) {
      // Checked before every birth, since each one fills a place. With a capacity of 0 it ends the
      // loop at once, so the infinite interval is never subtracted.
      if (static_cast<int>(particles_.size()) >= config_.max_particles || spawned >= MAX_SPAWNS_PER_STEP) {
        // Full: the debt is forgiven rather than paid in a burst later.
        frame_time_ = 0;
        break;
      }
      ++spawned;
      {
        spawn();
        // A particle born part-way through the step has lived only the rest of it.
        double age = frame_time_;
        if (age > 0 && age < in_seconds) {
          particle& p = particles_.back();
          // Stops just short of the particle's death, so life stays above zero: a life of 0.01
          // with an age of 0.03 is advanced by 0.0099.
          float a = static_cast<float>(std::min(age, static_cast<double>(p.life) - 1e-4));
          if (a > 0) {
            p.life -= a;
            step(p, a);
          }
        }
      }
      frame_time_ -= between;
    }
    emission_time_ = std::max(0.0, emission_time_ - in_seconds);
  }

  if (completion_pending_ && emission_time_ <= 0 && particles_.empty()) {
    // Cleared before the dispatch, so a listener that calls start() keeps the flag it sets.
    completion_pending_ = false;
    // A listener may dispose this system; keep it alive through the dispatch.
    auto self = shared_from_this();
    dispatch_event_with(display_events::COMPLETE);
  }
}

rectangle particle_system::get_bounds(const display_object* in_target_space) const {
  // Starting from the source point gives an empty system a zero-sized box at its emitter.
  float l = config_.source_x, t = config_.source_y, r = l, b = t;
  for (const auto& p : particles_) {
    float h = p.size / 2;
    l = std::min(l, p.x - h);
    t = std::min(t, p.y - h);
    r = std::max(r, p.x + h);
    b = std::max(b, p.y + h);
  }
  // The transformation may turn the box, so all four corners are mapped and a new upright box is
  // drawn round them.
  matrix2d m = get_transformation_matrix(in_target_space);
  point c[4] = {m.apply({l, t}), m.apply({r, t}), m.apply({l, b}), m.apply({r, b})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& q : c) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void particle_system::render(render_support& in_support) {
  // texture_ can be null even after the constructor's fallback, because make_texture() may return
  // null.
  if (particles_.empty() || !texture_) return;
  // A stand-in texture is drawn as the sheet's soft disc: round dots, not its box.
  const texture* tex = texture_.get();
  if (tex->is_placeholder())
    if (const auto& disc = placeholder_sheet::getInstance().disc()) tex = disc.get();
  // Mesh texture coordinates count from the region's own corner.
  const float tw = tex->region().width, th = tex->region().height;
  // The buffers are members so that their memory is reused from frame to frame.
  vertices_.resize(particles_.size() * 4);
  indices_.resize(particles_.size() * 6);
  size_t v = 0, k = 0;
  for (const auto& p : particles_) {
    float h = p.size / 2;
    float cs = std::cos(p.rotation) * h, sn = std::sin(p.rotation) * h;
    float r = clamp01(p.r), g = clamp01(p.g), b = clamp01(p.b), a = clamp01(p.a);
    // Corners (-h,-h), (h,-h), (h,h), (-h,h) turned by the particle's spin.
    const float ox[4] = {-cs + sn, cs + sn, cs - sn, -cs - sn};
    const float oy[4] = {-sn - cs, sn - cs, sn + cs, -sn + cs};
    const float us[4] = {0, tw, tw, 0};
    const float vs[4] = {0, 0, th, th};
    // Indices count from the particle's own first vertex: the third particle has base 8 and gives
    // 8, 9, 10, 8, 10, 11.
    int base = static_cast<int>(v);
    for (int i = 0; i < 4; ++i) vertices_[v++] = {p.x + ox[i], p.y + oy[i], us[i], vs[i], r, g, b, a};
    const int quad_idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) indices_[k++] = base + quad_idx[i];
  }
  in_support.draw_mesh(tex, vertices_.data(), static_cast<int>(v), indices_.data(), static_cast<int>(k));
}

// Drops particles and any pending COMPLETE before the base class is disposed; start() and
// advance_time() do nothing afterwards.
void particle_system::dispose() {
  if (is_disposed()) return;
  particles_.clear();
  emission_time_ = 0;
  completion_pending_ = false;
  display_object::dispose();
}

}  // namespace vesk::platform
