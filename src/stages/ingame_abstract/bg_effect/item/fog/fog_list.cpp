/*
 * Loads the fog atlas and runs the fog pictures made from it. init starts the load, and on_atlas
 * builds the pictures when it succeeds; until then item_vec_ is null and reset and update answer
 * false. The atlas is held from on_atlas until dispose, which gives it back to the loader after
 * the pictures are gone.
 */
#include "stages/ingame_abstract/bg_effect/item/fog/fog_list.h"

#include <cmath>

#include "common_lib/file_loader/loader_callback.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "platform/core/clock.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/bg_effect/item/fog/fog.h"

namespace vesk::stages::ingame_abstract::bg_effect::item::fog {

namespace {
using atlas_loader = common_lib::file_loader::texture_atlas::texture_atlas_loader;

// r x (high - low) + low, rounded: the two end values are half as likely as the others.
double random_whole(double in_low, double in_high) {
  return std::round(platform::random() * (in_high - in_low) + in_low);
}
}  // namespace

fog_list::fog_list(int in_type) : bg_effect_abstract(in_type) {}

fog_list::~fog_list() = default;

void fog_list::init() {
  const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  // A weak pointer, so a pending load does not keep the effect alive after the stage has dropped
  // it.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  auto callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            auto self = std::static_pointer_cast<fog_list>(weak.lock());
            if (!self || self->is_disposed()) {
              // Nobody else will take this atlas once the effect is gone or disposed, so it is
              // handed back here; otherwise its release would be missed.
              if (in_atlas) atlas_loader::getInstance().release_atlas(in_atlas);
              return;
            }
            self->on_atlas(in_atlas);
          });
  atlas_loader::getInstance().load(ATLAS_FILE, base + "bg/effect/", base + "ctex/", callback, false);
}

void fog_list::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  atlas_ = in_atlas;
  item_vec_ = std::make_unique<std::vector<std::shared_ptr<fog>>>();
  const double h = logic::enums::HEIGHT;
  // Each entry is a speed range and a height ratio: the first picture gets a whole speed from 5 to
  // 15 at 0.1 of the screen height, the second 10 to 20 at 0.3. A random 0.5 gives speeds 10 and
  // 15.
  const std::pair<std::pair<double, double>, double> plan[] = {{{5, 15}, 0.1}, {{10, 20}, 0.3}};
  for (const auto& [speed, y_ratio] : plan) {
    auto item = fog::create(atlas_, random_whole(speed.first, speed.second));
    // This replaces the random x set by the fog constructor, so both pictures start at x = 0 and
    // only later come in from the right.
    item->set_position(0, static_cast<float>(y_ratio * h));
    add_child(item);
    item_vec_->push_back(item);
  }
}

bool fog_list::reset() {
  if (!item_vec_ || item_vec_->empty()) return false;
  for (auto& item : *item_vec_) item->reset();
  return true;
}

bool fog_list::update(double in_elapsed) {
  if (!item_vec_ || item_vec_->empty()) return false;
  for (auto& item : *item_vec_) item->update(in_elapsed);
  return true;
}

void fog_list::clear_fogs() {
  if (!item_vec_) return;
  for (auto& item : *item_vec_) {
    item->remove_from_parent(false);
    item->dispose();
  }
  // Back to null, the same state as before loading, so reset and update answer false again.
  item_vec_.reset();
}

void fog_list::dispose() {
  if (is_disposed()) return;
  // The pictures use textures of the atlas, so they must go before it is released.
  clear_fogs();
  if (atlas_) {
    atlas_loader::getInstance().release_atlas(atlas_);
    atlas_.reset();
  }
  bg_effect_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_effect::item::fog
