/*
 * Turns a type number into a row of pictures in three steps: get_img_filename names the atlas,
 * load asks the shared loader for it, and on_atlas builds one image per name from
 * get_img_name_vec. With art or without, a finished load ends in complete_load, which sends the
 * event. An answer may come after the type has changed or the strip is gone, so request_token_
 * decides whether it still counts. Movement works on img_vec_ alone, which is kept sorted from
 * left to right so that wrapping preserves the picture order.
 */
#include "stages/ingame_abstract/bg/bg_abstract.h"

#include <algorithm>

#include "common_lib/file_loader/loader_callback.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::ingame_abstract::bg {

namespace {
using atlas_loader = common_lib::file_loader::texture_atlas::texture_atlas_loader;
constexpr double REPORT_DELAY_MS = 1;
constexpr int PLACEHOLDER_WIDTH = 512;

const std::vector<std::string>& names_1_to_4() {
  static const std::vector<std::string> v{"1", "2", "3", "4"};
  return v;
}
const std::vector<std::string>& names_1_to_3() {
  static const std::vector<std::string> v{"1", "2", "3"};
  return v;
}
}  // namespace

bg_abstract::bg_abstract(int in_type) : type_(in_type), report_timer_(std::make_unique<logic::util::timeout_obj>()) {
  // Loading waits for the stage because weak_from_this is still empty inside a constructor, and
  // overrides of the virtual name methods cannot be reached from there.
  added_handle_ =
      platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const platform::common_event&) {
        // Dropping the handle makes this a one-time start: adding the strip to the stage again
        // does not reload it.
        added_handle_.reset();
        load();
      });
}

// Defined here because the header only declares timeout_obj, and unique_ptr needs the full type to
// delete it.
bg_abstract::~bg_abstract() = default;

std::string bg_abstract::get_img_filename(int in_type) const {
  // The file numbers do not follow the type numbers: type 1 loads bg_type4 and type 5 loads
  // bg_type2.
  switch (in_type) {
    case 1:
      return "bg_type4";
    case 2:
      return "bg_type1";
    case 3:
      return "bg_type5";
    case 4:
      return "bg_type6";
    case 5:
      return "bg_type2";
    case 6:
      return "bg_type7";
    case 7:
      return "bg_type8";
    case 100:
      return "bg_type3";
    case 200:
    case 201:
    case 202:
    case 203:
    case 204:
    case 205:
      // 200 gives bg_devildom1 and 205 gives bg_devildom6.
      return "bg_devildom" + std::to_string(in_type - 199);
    case 300:
      return "bg_dragon";
    case 301:
      return "bg_trial";
    case 302:
      return "bg_cursed_door";
    case 303:
      return "bg_slime_cave";
    case 304:
      return "bg_infinity_tower1";
    case 305:
      return "bg_fire_mountain1";
    case 306:
      return "bg_boss_dungeon1";
    case 307:
      return "bg_aaron_battle";
    case 308:
      return "bg_slime_gold_room";
    case 309:
      return "bg_infinity_lobby";
    case 310:
      return "bg_bolteron";
    case 311:
      return "bg_golem_room";
    case 312:
      return "bg_pvp";
    default:
      return "";
  }
}

std::vector<std::string> bg_abstract::get_img_name_vec(int in_type) const {
  switch (in_type) {
    case 300:
    case 301:
    case 302:
    case 303:
    case 304:
    case 307:
    case 308:
    case 309:
    case 311:
      return names_1_to_3();
    case 306:
      // Each name appears twice, so three textures make a strip of six images.
      return {"1", "2", "3", "1", "2", "3"};
    case 312:
      return {"1"};
    default:
      return names_1_to_4();
  }
}

bool bg_abstract::set_bg(int in_type) {
  if (in_type == type_) return true;
  // Stored before load, which reads type_ to find the atlas.
  type_ = in_type;
  load();
  return false;
}

void bg_abstract::load() {
  is_loaded_ = false;
  // The images go before the atlas whose textures they draw. Clearing the timer and renewing the
  // token then cut off whatever the previous type still had pending, so its late report cannot be
  // taken for the new type's.
  clear_imgs();
  release_atlas();
  report_timer_->clear_timeout();
  request_token_.renew();
  const std::string file = get_img_filename(type_);
  if (file.empty()) {
    // No atlas for this id: loaded with no pictures, reported on the next turn so that
    // the caller of set_bg hears it after its answer.
    report_timer_->set_timeout([this] { complete_load(); }, REPORT_DELAY_MS);
    return;
  }
  const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  // Weak, so a pending request does not keep a removed strip alive.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  // True when the answer was taken by this request's bg.
  auto take = request_token_.guard(
      [weak](const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
        auto self = std::static_pointer_cast<bg_abstract>(weak.lock());
        if (!self || self->is_disposed()) return false;
        self->on_atlas(in_name, in_atlas);
        return true;
      });
  auto callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [take](const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) mutable {
            // A refused atlas is handed back here, since it never reaches atlas_ and release_atlas
            // would not find it.
            if (!take(in_name, in_atlas) && in_atlas) atlas_loader::getInstance().release_atlas(in_atlas);
          });
  // A false answer is treated like a type without an atlas, so listeners still get their event.
  if (!atlas_loader::getInstance().load(file, base + atlas_folder(), base + "ctex/", callback, false))
    report_timer_->set_timeout([this] { complete_load(); }, REPORT_DELAY_MS);
}

void bg_abstract::on_atlas(const std::string& /*in_name*/, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Ends the request, so a second answer to it would be refused.
  request_token_.renew();
  if (!in_atlas) {
    // An atlas that cannot be had counts as done: loaded, with no pictures.
    complete_load();
    return;
  }
  atlas_ = in_atlas;
  int ph_width = 0, ph_height = 0;
  placeholder_size(ph_width, ph_height);
  const std::string file = get_img_filename(type_);
  const auto names = get_img_name_vec(type_);
  if (atlas_->is_placeholder() && !names.empty()) {
    // The stand-ins overlap by one pixel; however few pictures a scenery has, together they
    // reach across the screen (one picture alone is as wide as the screen).
    const int count = static_cast<int>(names.size());
    const int screen = static_cast<int>(logic::enums::WIDTH > 0 ? logic::enums::WIDTH : 1360);
    // A number n of pictures overlapping by one pixel covers n * width - (n - 1), hence the
    // rounded-up division. On a screen of 1360, two pictures need (1360 + 1 + 1) / 2 = 681 and
    // cover 1361; three would need only 454, so the 512 of PLACEHOLDER_WIDTH stands.
    ph_width = std::max(ph_width, (screen + count - 1 + count - 1) / count);
  }
  for (const auto& name : names) {
    if (name.empty()) continue;
    // No art shipped: a stand-in the size of a real picture, so the strip still reaches
    // across the screen.
    auto tex = atlas_->is_placeholder() ? platform::placeholder::make_texture(file + "/" + name, ph_width, ph_height)
                                        : atlas_->get_texture(name);
    // A missing texture leaves no gap, because reset_img_pos lays out just the images that were
    // made.
    if (!tex) continue;
    auto img = platform::image::create(tex);
    img->set_position(0, 0);
    img->set_touchable(false);
    img->set_smoothing(true);
    img->set_visible(true);
    set_img_blend(*img);
    add_child(img);
    img_vec_.push_back(img);
  }
  // Positions are set before the event goes out, so listeners find the strip in place.
  reset_img_pos();
  complete_load();
}

void bg_abstract::complete_load() {
  // Set before the event, so a listener that asks is_loaded gets true.
  is_loaded_ = true;
  dispatch_event_with(EVENT_COMPLETE_LOAD);
}

void bg_abstract::set_img_blend(platform::image& in_img) const { in_img.set_blend_mode(platform::blend_mode::none); }

void bg_abstract::place_img_y(platform::image& in_img) const { in_img.set_y(0); }

void bg_abstract::placeholder_size(int& out_width, int& out_height) const {
  out_width = PLACEHOLDER_WIDTH;
  out_height = static_cast<int>(logic::enums::HEIGHT > 0 ? logic::enums::HEIGHT : 768);
}

bool bg_abstract::reset_img_pos() {
  if (img_vec_.empty()) return false;
  double cursor = 0;
  for (auto& img : img_vec_) {
    img->set_x(static_cast<float>(cursor));
    place_img_y(*img);
    // Pictures 512 wide land at 0, 511 and 1022.
    cursor += img->width() - 1;
  }
  return true;
}

bool bg_abstract::move(double in_distance) {
  if (in_distance == 0 || img_vec_.empty()) return false;
  if (in_distance < 0) return move_left(in_distance);
  // A background never wraps to the right.
  for (auto& img : img_vec_) img->set_x(static_cast<float>(img->x() + in_distance));
  return true;
}

// Shifts by a negative distance, then puts each picture whose right edge has reached 0 or less
// behind the rightmost one. With 512-wide pictures at 0, 511 and 1022, a move of -513 gives -513,
// -2 and 509; the first ends at -1, the strip ends at 1021, so the first goes to 1020.
bool bg_abstract::move_left(double in_distance) {
  for (auto& img : img_vec_) img->set_x(static_cast<float>(img->x() + in_distance));
  bool moved = false;
  for (auto& img : img_vec_) {
    if (img->x() + img->width() > 0) continue;
    double right = 0;
    // Measured again for each picture, so when two leave in one step the second lands behind the
    // first.
    for (const auto& other : img_vec_) right = std::max(right, static_cast<double>(other->x() + other->width()));
    img->set_x(static_cast<float>(right - 1));
    moved = true;
  }
  // Sorting waits until the loop is over, as reordering img_vec_ during it could skip a picture or
  // visit one twice.
  if (moved) sort_img_vec();
  return true;
}

// The mirror of move_left: pictures starting at or beyond the screen width go in front of the
// leftmost one. If the leftmost is at 400, a 512-wide picture moves to 400 - 512 + 1 = -111 and
// again overlaps by one pixel.
bool bg_abstract::move_right(double in_distance) {
  for (auto& img : img_vec_) img->set_x(static_cast<float>(img->x() + in_distance));
  bool moved = false;
  // Runs from the right end, so that when several wrap in one step they keep their order.
  for (auto it = img_vec_.rbegin(); it != img_vec_.rend(); ++it) {
    auto& img = *it;
    if (img->x() < logic::enums::WIDTH) continue;
    double left = 1000;
    for (const auto& other : img_vec_) left = std::min(left, static_cast<double>(other->x()));
    img->set_x(static_cast<float>(left - img->width() + 1));
    moved = true;
  }
  if (moved) sort_img_vec();
  return true;
}

void bg_abstract::sort_img_vec() {
  // Stable, so pictures at the same x keep their relative order.
  std::stable_sort(img_vec_.begin(), img_vec_.end(),
                   [](const image_ptr& a, const image_ptr& b) { return a->x() < b->x(); });
}

void bg_abstract::clear_imgs() {
  for (auto& img : img_vec_) {
    img->remove_from_parent(false);
    img->dispose();
  }
  img_vec_.clear();
}

void bg_abstract::release_atlas() {
  // Resetting atlas_ below makes a repeated call do nothing, so one load is given back once.
  if (!atlas_) return;
  atlas_loader::getInstance().release_atlas(atlas_);
  atlas_.reset();
}

void bg_abstract::dispose() {
  if (is_disposed()) return;
  added_handle_.reset();
  report_timer_->clear_timeout();
  // From here a late atlas answer is refused and handed back to the loader by the callback made in
  // load.
  request_token_.renew();
  clear_imgs();
  release_atlas();
  type_ = -1;
  is_loaded_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg
