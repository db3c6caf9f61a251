#include "platform/display/placeholder.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/trace.h"
#include "platform/display/placeholder_painter.h"
#include "platform/display/placeholder_sheet.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {

namespace {
struct registry {
  std::set<std::pair<std::string, std::string>> reported;
  bool reported_full = false;
  // Weak pointers leave ownership with the callers. An entry outlives its texture until it is
  // replaced, pruned or cleared.
  std::map<std::tuple<std::string, int, int, bool>, std::weak_ptr<texture>> made;
};

registry& state() {
  static registry r;
  return r;
}

std::shared_ptr<texture> shared(const std::string& in_label, int in_w, int in_h, bool in_pressed) {
  auto& made = state().made;
  auto key = std::make_tuple(in_label, in_w, in_h, in_pressed);
  if (auto it = made.find(key); it != made.end())
    if (auto t = it->second.lock()) return t;
  // Dead entries are swept only when the map is full, so ordinary calls skip the scan.
  if (made.size() >= placeholder::kMaxShared) {
    std::erase_if(made, [](const auto& e) { return e.second.expired(); });
    // Still full of live ones: start over. Holders keep theirs; only sharing is lost.
    if (made.size() >= placeholder::kMaxShared) made.clear();
  }
  auto t = texture::placeholder_of(placeholder_sheet::getInstance().sheet(), static_cast<float>(in_w),
                                   static_cast<float>(in_h), in_label);
  // A failure is not stored, so the next request tries again.
  if (!t) return nullptr;
  t->set_placeholder_pressed(in_pressed);
  made[key] = t;
  return t;
}
}  // namespace

void placeholder::report_missing(const std::string& in_kind, const std::string& in_name) {
  auto& r = state();
  std::pair<std::string, std::string> key{in_kind, in_name};
  // Tested before the limit, so a known name stays silent even when the set is full.
  if (r.reported.count(key)) return;
  if (r.reported.size() >= kMaxReported) {
    if (!r.reported_full) trace("asset", "more missing assets than are traced; the rest go untraced");
    r.reported_full = true;
    return;
  }
  r.reported.insert(std::move(key));
  trace("asset", "missing " + in_kind + ": " + in_name);
}

int placeholder::reported_count() { return static_cast<int>(state().reported.size()); }

std::size_t placeholder::shared_count() { return state().made.size(); }

// Textures still held live on, but the next request for the same key makes a separate object.
void placeholder::clear() {
  auto& r = state();
  r.reported.clear();
  r.reported_full = false;
  r.made.clear();
}

std::shared_ptr<texture> placeholder::make_texture(const std::string& in_label, int in_width, int in_height) {
  if (in_width < 0 || in_height < 0) {
    // Only a negative dimension is filled in: a gauge name with width 200 and no height gives 200
    // x 8. A size of 0 counts as given and is clamped to 1 below.
    const bool gauge = placeholder_painter::kind_of(in_label, 64, 64) == placeholder_painter::kind::gauge;
    if (in_width < 0) in_width = gauge ? NOMINAL_GAUGE_W : 64;
    if (in_height < 0) in_height = gauge ? NOMINAL_GAUGE_H : 64;
  }
  return shared(in_label, std::clamp(in_width, 1, 2048), std::clamp(in_height, 1, 2048), false);
}

std::shared_ptr<texture> placeholder::pressed_of(const std::shared_ptr<texture>& in_up) {
  if (!in_up || !in_up->is_placeholder() || in_up->placeholder_sides() != texture::side_all) return in_up;
  return shared(in_up->name(), static_cast<int>(in_up->width()), static_cast<int>(in_up->height()), true);
}

std::shared_ptr<texture_atlas> placeholder::make_atlas([[maybe_unused]] const std::string& in_name) {
  auto a = texture_atlas::create(nullptr);
  a->set_placeholder(true);
  return a;
}

}  // namespace vesk::platform
