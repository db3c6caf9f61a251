#include "contents/pet/pet_card_choice/card_choice_abstract.h"

#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card_choice {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::pet::logic::pet_manager;

namespace {
constexpr double PIC = 240;
constexpr int BTN_W = 200;
constexpr int BTN_H = 56;
constexpr float STAR_HEIGHT = 36;
}  // namespace

card_choice_abstract::card_choice_abstract(int in_type, bool in_is_auto_remove, std::string in_choose_key)
    : popup(in_type, in_is_auto_remove, true, true), choose_key_(std::move(in_choose_key)) {}

card_choice_abstract::~card_choice_abstract() = default;

void card_choice_abstract::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_pick", "contents/pet_pick/");
}

void card_choice_abstract::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT, "card/bg");
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(PIC);
  pic_->set_pic_height(PIC);
  pic_->set_position(static_cast<float>((WIDTH - PIC) / 2), 70);
  pic_->set_touchable(false);
  g->add_child(pic_);
  txt_name_ = kit::init_text(g, 20, 18, WIDTH - 80, 40, 24, 0xFFFFFF, texts::font(), "center", "center");
  txt_info_ = kit::init_text(g, 20, 330, WIDTH - 40, 90, 16, 0xDDDDDD, texts::font(), "center", "top");
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<card_choice_abstract>(weak.lock())) self->close();
      },
      WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  auto tex = atlas_ ? atlas_->get_texture("card/btn_choice") : nullptr;
  btn_choose_ = kit::init_text_btn(
      g, tex ? tex : kit::solid_texture(BTN_W, BTN_H, 0x3C8A4F), nullptr, true,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<card_choice_abstract>(weak.lock())) self->on_choose();
      },
      ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(choose_key_), (WIDTH - BTN_W) / 2,
      HEIGHT - BTN_H - 30, 0, 0, BTN_W, BTN_H, 20, 0xFFFFFF);
  if (btn_choose_) texts::fit_placeholder(btn_choose_->btn().get(), atlas_, BTN_W, BTN_H);
  complete_init();
}

bool card_choice_abstract::show(const std::any& in_arg) {
  if (const auto* pet = std::any_cast<int>(&in_arg)) pet_index_ = *pet;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return false;
  }
  (void)add_event();
  return true;
}

bool card_choice_abstract::refresh() {
  auto& pets = pet_manager::getInstance();
  const auto row = pets.get_data(pet_index_);
  if (!row || !pic_) return false;
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_);
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(pet_index_));
  (void)pic_->set_star(info ? info->star() : row->star());
  pic_->fit_stars(PIC, STAR_HEIGHT);
  kit::set_text(txt_name_.get(), row->name());
  kit::set_text(txt_info_.get(), pets.str_info_etc(row.get()));
  return true;
}

bool card_choice_abstract::add_event() {
  if (!popup::add_event()) return false;
  auto self = std::static_pointer_cast<card_choice_abstract>(shared_from_this());
  pos_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(self, [](card_choice_abstract& in_self, const platform::common_event&) {
        (void)in_self.set_group_rect();
        (void)in_self.refresh_pos();
      }));
  return true;
}

bool card_choice_abstract::remove_event() {
  pos_listener_ = {};
  return popup::remove_event();
}

bool card_choice_abstract::choose(const char* in_event, unsigned in_list_kind) {
  if (is_chosen_) return false;
  is_chosen_ = true;
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(in_event,
                                                                        std::any(static_cast<int32_t>(pet_index_)));
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  (void)popups.hide(in_list_kind);
  texts::play_click();
  (void)popups.hide(static_cast<unsigned>(type()));
  return true;
}

void card_choice_abstract::close() {
  if (did_click_) return;
  did_click_ = true;
  texts::play_click();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void card_choice_abstract::dispose() {
  if (is_disposed()) return;
  pos_listener_ = {};
  if (pic_) pic_->dispose();
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_info_ = kit::clear_text(txt_info_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_choose_ = kit::clear_text_btn(btn_choose_);
  pet_index_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::pet::pet_card_choice
