/*
 * Builds and fills the layers that the bar's slots share: background, picture, level label, a name
 * for missing art, and the dark layer. A derived slot's init() picks the layers it needs, and
 * construct() then calls set_info() to fill them, so most helpers accept that a layer is absent.
 * Touches arrive through the background alone and go to the virtual on_touch(). The slot knows its
 * bar only weakly and asks it for the mode and the lock mode each time.
 */
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "ui/common/pic/pic.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr float DEFAULT_SIZE = 100;
constexpr float PIC_MARGIN = 6;
constexpr float LV_HEIGHT = 40;
constexpr int LV_FONT_SIZE = 16;
constexpr std::size_t LV_FULL_SIZE_CHARS = 5;
constexpr int LV_FONT_SIZE_LONG = 14;
constexpr int LV_FONT_SIZE_LONGER = 12;
constexpr double GRAY_FILTER_ALPHA = 0.5;
constexpr float NAME_HEIGHT = 22;
constexpr int NAME_FONT_SIZE = 14;
}  // namespace

character_info_item_abstract::character_info_item_abstract(int in_unit_type, int in_unit_index,
                                                           std::weak_ptr<character_info_abstract> in_owner)
    : unit_type_(in_unit_type), unit_index_(in_unit_index), owner_(std::move(in_owner)) {}

character_info_item_abstract::~character_info_item_abstract() = default;

// Kept out of the constructor because a virtual call made there would not reach the derived class.
// init() goes first, since set_info() writes into the layers it creates.
void character_info_item_abstract::construct() {
  init();
  set_info();
}

void character_info_item_abstract::init_bg() {
  img_bg_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "character_info/bg"));
  // Without a texture the background gets a fixed size, so the slot can still be laid out and
  // touched.
  if (!img_bg_->get_texture()) img_bg_->set_local_size(DEFAULT_SIZE, DEFAULT_SIZE);
  add_child(img_bg_);
  // The listener sits on the background, so every layer placed above it is made untouchable; a new
  // layer that took touches would block the slot. The callback holds a bare this, and dispose()
  // drops the handle.
  touch_listener_ = platform::listen(*img_bg_, platform::display_events::TOUCH,
                                     [this](const platform::common_event& in_e) { on_touch(in_e); });
}

void character_info_item_abstract::init_pic() {
  pic_ = ui::common::pic::pic::create();
  const float w = img_bg_ ? img_bg_->width() : DEFAULT_SIZE;
  const float h = img_bg_ ? img_bg_->height() : DEFAULT_SIZE;
  // A margin of 6 on both sides: a background of 100 leaves a picture of 88 by 88.
  pic_->set_pic_width(w - 2 * PIC_MARGIN);
  pic_->set_pic_height(h - 2 * PIC_MARGIN);
  pic_->set_position(PIC_MARGIN, PIC_MARGIN);
  pic_->set_touchable(false);
  add_child(pic_);
}

void character_info_item_abstract::init_text_lv() {
  const float w = img_bg_ ? img_bg_->width() : DEFAULT_SIZE;
  const float h = img_bg_ ? img_bg_->height() : DEFAULT_SIZE;
  txt_lv_ = platform::text_field::create(w - 2 * PIC_MARGIN, LV_HEIGHT, "",
                                         common_lib::font::font_finder::getInstance().noto_medium_stroke(),
                                         LV_FONT_SIZE, 0xFFFFFF);
  txt_lv_->set_halign(platform::h_align::left);
  txt_lv_->set_valign(platform::v_align::bottom);
  txt_lv_->set_outline(2, 0x000000);
  // Measured from the lower edge: for a height of 100 the box starts at 100 - 40 - 6 = 54 and ends
  // 6 above the edge. With the text aligned to the bottom, a second line grows upwards.
  txt_lv_->set_position(PIC_MARGIN, h - LV_HEIGHT - PIC_MARGIN);
  txt_lv_->set_touchable(false);
  add_child(txt_lv_);
}

// A white texture tinted black at half opacity darkens whatever lies below it, so init() methods
// call this after adding the other layers.
void character_info_item_abstract::init_gray_filter() {
  img_dark_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  img_dark_->set_local_size(img_bg_ ? img_bg_->width() : DEFAULT_SIZE, img_bg_ ? img_bg_->height() : DEFAULT_SIZE);
  img_dark_->set_color(0x000000);
  img_dark_->set_alpha(static_cast<float>(GRAY_FILTER_ALPHA));
  img_dark_->set_touchable(false);
  add_child(img_dark_);
}

void character_info_item_abstract::refresh_img_dark_layer() {
  if (img_dark_) add_child(img_dark_);
}

void character_info_item_abstract::reset_filter() {
  if (img_dark_) img_dark_->set_visible(false);
}

void character_info_item_abstract::set_gray_filter() {
  if (img_dark_) img_dark_->set_visible(true);
}

bool character_info_item_abstract::is_gray() const { return img_dark_ && img_dark_->visible(); }

// False without a texture or a picture layer; the picture shown so far then stays.
bool character_info_item_abstract::set_pic(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || !pic_) return false;
  return pic_->set_pic_using_texture(in_texture);
}

bool character_info_item_abstract::set_info_hero() {
  // Both sources are checked before anything is drawn, so a failed call leaves the slot unchanged.
  if (!obj::hero::logic::data::local_data::getInstance().get_data() ||
      !obj::hero::logic::info::hero_info_manager::getInstance().info())
    return false;
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "hero/hero");
  set_pic(tex);
  set_name_on_stand_in(tex, obj::hero::logic::data::local_data::getInstance().get_data()->name());
  // The result is not used, because an empty label is no failure.
  set_lv();
  // Her slot starts lowered and deaf to taps; on the normal bar a later cost refresh can enable
  // it.
  set_enabled(false);
  return true;
}

// Real art hides the name; a null or placeholder texture shows it, so the unit can still be told
// apart.
void character_info_item_abstract::set_name_on_stand_in(const std::shared_ptr<platform::texture>& in_tex,
                                                        const std::string& in_name) {
  if (in_tex && !in_tex->is_placeholder()) {
    if (txt_name_) txt_name_->set_visible(false);
    return;
  }
  if (!txt_name_) {
    const float w = img_bg_ ? img_bg_->width() : DEFAULT_SIZE;
    txt_name_ = platform::text_field::create(w - 2 * PIC_MARGIN, NAME_HEIGHT, in_name,
                                             common_lib::font::font_finder::getInstance().noto_medium_stroke(),
                                             NAME_FONT_SIZE, 0xFFFFFF);
    txt_name_->set_halign(platform::h_align::center);
    txt_name_->set_valign(platform::v_align::top);
    txt_name_->set_outline(2, 0x000000);
    txt_name_->set_position(PIC_MARGIN, PIC_MARGIN);
    txt_name_->set_touchable(false);
    // Directly above the picture and so below the level label and the dark layer, which dims the
    // name too. Without a picture it goes on top of all children.
    add_child_at(txt_name_, pic_ ? get_child_index(pic_.get()) + 1 : num_children());
  }
  // The field is made once and reused, so a changed name has to be written on each call.
  txt_name_->set_text(in_name);
  txt_name_->set_visible(!in_name.empty());
}

// False means that no level is shown: either the slot has no label or str_lv() gave an empty text.
bool character_info_item_abstract::set_lv_internal(int in_lv, int in_reinforcement_lv) {
  if (!txt_lv_) return false;
  const std::string text = str_lv(in_lv, in_reinforcement_lv);
  if (text.empty()) {
    txt_lv_->set_visible(false);
    return false;
  }
  // The label box holds "Lv.99" at the full size; a longer line ("Lv.300", "Lv.1000")
  // takes a smaller size instead of breaking in two.
  std::size_t longest = 0;
  // Finds the longest line, since that one decides the font size. For "+3\nLv.120" the first pass
  // measures 2 and moves start to 3; the second finds no further break, takes the text's end at 9
  // and measures 6; start becomes 10 and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  txt_lv_->set_font_size(longest <= LV_FULL_SIZE_CHARS       ? LV_FONT_SIZE
                         : longest == LV_FULL_SIZE_CHARS + 1 ? LV_FONT_SIZE_LONG
                                                             : LV_FONT_SIZE_LONGER);
  txt_lv_->set_text(text);
  txt_lv_->set_visible(true);
  return true;
}

std::shared_ptr<platform::texture> character_info_item_abstract::get_profile_tex(
    std::shared_ptr<platform::texture> in_default) const {
  if (unit_type_ == UNIT_TYPE_PET && unit_index_ == obj::pet::logic::pet_enum::INDEX_IRENE &&
      obj::pet::logic::pet_manager::getInstance().is_enable_kai_dual()) {
    // If the atlas has no such picture the default is returned instead.
    if (auto dual = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            "pet", std::to_string(unit_index_) + "_dual"))
      return dual;
  }
  return in_default;
}

bool character_info_item_abstract::reset() {
  refresh_level_up_cost();
  return true;
}

bool character_info_item_abstract::refresh_level() {
  set_lv();
  refresh_level_up_cost();
  return true;
}

void character_info_item_abstract::set_enabled(bool in_enabled) {
  // In level-up mode is_level_up_enable() overrules the caller: even set_enabled(true) ends grey,
  // lowered and without taps. The grey is only ever added here; clearing it is left to
  // reset_filter().
  if (is_level_up_mode_current_item() && !is_level_up_enable()) {
    set_gray_filter();
    in_enabled = false;
  }
  is_touch_enable_ = in_enabled;
  // A slot that takes taps stands RAISE_Y higher than a disabled one, so this overwrites a y set
  // earlier.
  set_y(in_enabled ? -RAISE_Y : 0);
}

int character_info_item_abstract::mode() const {
  auto bar = owner();
  // -1 equals MODE_NONE, so a slot whose bar is gone acts as if no mode were set.
  return bar ? bar->mode() : -1;
}

bool character_info_item_abstract::is_lock_mode() const {
  auto bar = owner();
  return bar && bar->is_lock_mode();
}

void character_info_item_abstract::dispose() {
  // Dropped before the background it listens on is disposed of.
  touch_listener_.reset();
  img_bg_ = platform::dispose(img_bg_);
  img_dark_ = platform::dispose(img_dark_);
  pic_ = platform::dispose(pic_);
  txt_lv_ = platform::dispose(txt_lv_);
  txt_name_ = platform::dispose(txt_name_);
  // Type and index fall back to the empty slot's values, and without an owner mode() answers -1
  // and is_lock_mode() false. Overrides that still need the unit must do their work before calling
  // this.
  unit_type_ = UNIT_TYPE_EMPTY;
  unit_index_ = -1;
  owner_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
