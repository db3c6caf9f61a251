#include "contents/pet/contents/manage/pet_have/list/item.h"

#include <algorithm>

#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/common/star_group.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_have::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::pet::logic::pet_manager;

namespace {
constexpr float STAR_HEIGHT = 18;
constexpr double NAME_HEIGHT = 40;
constexpr int TUTORIAL_REINFORCEMENT = 50;
}  // namespace

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img_using_texture(
      l, kit::solid_texture(static_cast<int>(WIDTH - 10), static_cast<int>(WIDTH - 10), 0x3A3F55), 5, 0);
  // The tile takes the taps: the picture over it takes none.
  img_bg_->set_touchable(true);
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(WIDTH - 10);
  pic_->set_pic_height(WIDTH - 10);
  pic_->set_position(5, 0);
  l->add_child(pic_);
  // A tap on the tile opens the pet's card, or its brief when it is not owned.
  ::vesk::ui::popup::gpu::declare_join(*pic_, OWNED_JOIN);
  ::vesk::ui::popup::gpu::declare_join(*pic_, NOT_OWNED_JOIN);
  txt_lv_ = kit::init_text(l, 0, HEIGHT - 22, WIDTH, 22, 14, 0xFFFFFF, texts::font(), "center", "center");
  txt_lv_->set_touchable(false);
  // The pet's name while its picture is not shipped (the picture shows who it is).
  txt_name_ = kit::init_text(l, 7, 4, WIDTH - 14, NAME_HEIGHT, 14, 0xFFFFFF, texts::font(), "center", "center");
  txt_name_->set_outline(2, 0x000000);
  txt_name_->set_auto_scale(true);
  txt_name_->set_touchable(false);
  // The whole tile answers a tap.
  touch_listener_ =
      platform::listen(*layer_, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        if ((pic_ && kit::is_touch_end(in_e, pic_.get())) || (img_bg_ && kit::is_touch_end(in_e, img_bg_.get())))
          touch();
      });
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* entry = std::any_cast<item_info>(&in_data);
  if (!entry) return false;
  info_ = *entry;
  return refresh();
}

bool item::refresh() {
  if (!pic_) return true;
  auto& pets = pet_manager::getInstance();
  const auto row = pets.get_data(info_.pet_index);
  if (!row) {
    (void)pic_->reset();
    pic_->hide_star();
    kit::set_text(txt_lv_.get(), "");
    kit::set_text(txt_name_.get(), "");
    return false;
  }
  const auto tex = pets.get_pic_tex(info_.pet_index);
  (void)pic_->set_pic_using_texture(tex);
  kit::set_text(txt_name_.get(), !tex || tex->is_placeholder() ? pets.str_name(info_.pet_index) : std::string());
  if (const auto* owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(info_.pet_index)) {
    (void)pic_->reset_filter();
    (void)pic_->set_star(owned->star());
    kit::set_text(txt_lv_.get(), ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(owned->level()));
  } else {
    (void)pic_->set_gray_filter();
    (void)pic_->set_star(row->star());
    kit::set_text(txt_lv_.get(), "");
  }
  fit_stars();
  return true;
}

void item::fit_stars() {
  // The star row sits along the picture's foot and never grows past the picture.
  const auto& stars = pic_->stars();
  if (!stars) return;
  stars->set_scale(1);
  const auto b = stars->get_bounds(stars.get());
  const auto size = static_cast<float>(WIDTH - 10);
  if (b.width > 0 && b.height > 0) stars->set_scale(std::min(1.0F, std::min(size / b.width, STAR_HEIGHT / b.height)));
  pic_->set_star_pos(0, size - STAR_HEIGHT);
}

void item::touch() {
  if (info_.pet_index < 0 || !enable_click_list()) return;
  // The page keeps the tapped entry, which the window's join gives the card or the brief.
  for (auto* node = pic_ ? pic_->parent() : nullptr; node; node = node->parent()) {
    if (auto* page = dynamic_cast<pet_have*>(node)) {
      page->set_tapped(info_);
      break;
    }
  }
  if (::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(info_.pet_index)) {
    ::vesk::ui::popup::gpu::open_joined(*pic_, OWNED_JOIN);
    // With no pet in the party the reinforcement guide points here instead of at a slot:
    // the card is open, then the touch moves it on, as a slot's touch does.
    (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
  } else {
    ::vesk::ui::popup::gpu::open_joined(*pic_, NOT_OWNED_JOIN);
  }
}

bool item::clear() {
  touch_listener_ = {};
  pic_ = kit::clear_sprite(pic_);
  img_bg_ = kit::clear_img(img_bg_, true);
  txt_lv_ = kit::clear_text(txt_lv_);
  txt_name_ = kit::clear_text(txt_name_);
  return list_item::clear();
}

}  // namespace vesk::contents::pet::contents::manage::pet_have::list
