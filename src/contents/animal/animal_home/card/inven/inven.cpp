/*
 * Lays out one entry per animal that has a table row, inside a band that is built once and reused.
 * Rebuilding drops the old entries, creates each entry's mark, tile, picture and touch image in
 * that drawing order, and ends by selecting animal 0. Taps and the rebuild both go through the
 * same selection method, which moves the mark and then announces the index through the animal
 * logic. Entries hang on the band, so they are cleared before it on disposal.
 */
#include "contents/animal/animal_home/card/inven/inven.h"

#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card::inven {

using kit = vesk::ui::util::gpu::util;
namespace animal_logic = vesk::obj::animal::logic;

namespace {
// WIDTH is a double, so the division keeps its fraction: 676 / 8 = 84.5 per slot.
constexpr double STEP = inven::WIDTH / inven::ANIMAL_COUNT;
}

std::shared_ptr<inven> inven::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<inven>();
  out->atlas_ = in_atlas;
  return out;
}

void inven::init_etc() {
  if (band_) return;
  band_ = kit::make_list_bg(this, 0, 0, WIDTH, HEIGHT);
}

void inven::reset() {
  init_etc();
  clear_entries();
  auto self = std::static_pointer_cast<inven>(shared_from_this());
  auto& table = animal_logic::util::animal_manager::getInstance();
  for (int index = 0; index < ANIMAL_COUNT; ++index) {
    const auto row = table.get_data(index);
    // The position comes from the table index, not from the number of entries built, so a missing
    // row leaves an empty slot and the later animals keep their places.
    if (!row) continue;
    entry e;
    e.index = index;
    // Centres the entry in its slot: the spare width is (84.5 - 70) / 2 = 7.25, so index 0 starts
    // at 7.25 and index 1 at 91.75.
    const double x = STEP * index + (STEP - ENTRY) / 2;
    // Added before the tile and picture so that it lies under them; being 74 square and shifted by
    // 2, it shows as a 2-unit frame around the 70-unit entry.
    e.img_mark = kit::init_img_using_texture(
        band_.get(), kit::solid_texture(static_cast<int>(ENTRY) + 4, static_cast<int>(ENTRY) + 4, 0xFFE08A), x - 2,
        (HEIGHT - ENTRY) / 2 - 2);
    e.img_mark->set_visible(false);
    e.img_mark->set_touchable(false);
    // A plain tile under the picture: the entry shows while its picture loads.
    e.img_tile = kit::init_img_using_texture(
        band_.get(), kit::solid_texture(static_cast<int>(ENTRY), static_cast<int>(ENTRY), 0x3A4658), x,
        (HEIGHT - ENTRY) / 2);
    e.img_tile->set_touchable(false);
    e.pic = vesk::ui::common::pic::pic::create();
    e.pic->set_pic_width(ENTRY);
    e.pic->set_pic_height(ENTRY);
    e.pic->set_position(static_cast<float>(x), static_cast<float>((HEIGHT - ENTRY) / 2));
    (void)e.pic->set_pic_using_url("", row->profile_path());
    if (!animal_logic::info::animal_info_manager::getInstance().get_item(index)) (void)e.pic->set_gray_filter();
    band_->add_child(e.pic);
    // Added after the picture so that it lies on top and takes the taps for the whole square,
    // while the low alpha keeps it practically unseen.
    e.img_touch = kit::init_img_using_texture(band_.get(),
                                              kit::solid_texture(static_cast<int>(ENTRY), static_cast<int>(ENTRY), 0),
                                              x, (HEIGHT - ENTRY) / 2, -1, true);
    e.img_touch->set_alpha(0.01F);
    // The entry owns both this image and its listener, so the callback holds the image weakly and
    // does not prolong its life.
    std::weak_ptr<platform::image> touch = e.img_touch;
    e.touch =
        platform::listen(*e.img_touch, platform::display_events::TOUCH,
                         platform::weak_call(self, [index, touch](inven& in_self, const platform::common_event& in_e) {
                           if (kit::is_touch_end(in_e, touch.lock().get())) in_self.select_item(index);
                         }));
    entries_.push_back(std::move(e));
  }
  select_item(0);
}

// The index is not checked against the entries: one that matches none clears every mark, yet is
// still stored and dispatched. The dispatch comes last, so a listener reading selected() already
// gets the new value.
void inven::select_item(int in_index) {
  selected_ = in_index;
  for (auto& e : entries_) e.img_mark->set_visible(e.index == in_index);
  (void)animal_logic::util::animal_manager::getInstance().dispatch_select(in_index);
}

void inven::clear_entries() {
  for (auto& e : entries_) {
    // Drops the listener before the image it listens on is cleared.
    e.touch.reset();
    if (e.pic) e.pic->dispose();
    e.img_touch = kit::clear_img(e.img_touch);
    e.img_mark = kit::clear_img(e.img_mark);
    e.img_tile = kit::clear_img(e.img_tile);
  }
  entries_.clear();
}

void inven::dispose() {
  if (is_disposed()) return;
  clear_entries();
  band_ = kit::clear_sprite(band_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card::inven
