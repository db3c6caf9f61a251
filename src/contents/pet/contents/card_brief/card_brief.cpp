#include "contents/pet/contents/card_brief/card_brief.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/display_model.h"
#include "contents/pet/contents/card/obj/skill_desc.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/card/btn_stat.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::pet::logic::pet_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
constexpr double TEXT_WIDTH = 390;
constexpr double BTN_W = 200;
constexpr double BTN_H = 56;
// The tutorials of taking the first pets, which the party button advances.
constexpr int TUTO_PET_TAKE_1 = 4;
constexpr int TUTO_PET_TAKE_2 = 5;
}  // namespace

std::shared_ptr<card_brief> card_brief::create(const std::shared_ptr<platform::texture_atlas>& in_atlas, int in_type) {
  auto c = platform::make_node<card_brief>(in_type);
  c->build(in_atlas);
  return c;
}

void card_brief::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  img_overlay_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/overlay");
  img_circle_ = texts::init_fitted(this, in_atlas, "card/circle", 70, MODEL_BOTTOM_Y - 50, WIDTH - 140, 80);
  // The model sits above the background pictures and below stars, texts and buttons.
  layer_model_ = platform::make_node<platform::display_object_container>();
  add_child(layer_model_);
  const double w = card_width();
  stars_ = card::obj::star_group_include_empty::create(in_atlas, "card/star", "card/star_empty");
  stars_->set_position(static_cast<float>((w - 4 * card::obj::star_group_include_empty::DEFAULT_INTERVAL - 40) / 2),
                       static_cast<float>(MODEL_BOTTOM_Y + 10));
  add_child(stars_);
  txt_title_ = kit::init_text(this, 20, 12, w - 40, 40, 24, 0xF2DB90, font, "center", "center");
  kit::set_text(txt_title_.get(), word("PET"));
  txt_name_ = kit::init_text(this, 20, MODEL_BOTTOM_Y + 56, w - 40, 36, 21, 0xFFFFFF, font, "center", "center");
  txt_name_->set_outline(1.5F, 0x000000);
  txt_info_ = kit::init_text(this, 20, MODEL_BOTTOM_Y + 92, w - 40, 26, 16, 0xB8C4D0, font, "center", "center");
  skill_desc_ = card::obj::skill_desc::create(in_atlas, "card/symbol/skill", TEXT_WIDTH, 16);
  skill_desc_->set_position(static_cast<float>((w - TEXT_WIDTH) / 2), static_cast<float>(MODEL_BOTTOM_Y + 126));
  add_child(skill_desc_);
  ability_group_ =
      card::obj::ability::ability_group::create(in_atlas, "card/symbol/star", "card/btn_ability", TEXT_WIDTH, 16);
  ability_group_->set_x(static_cast<float>((w - TEXT_WIDTH) / 2));
  add_child(ability_group_);

  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  const auto on = [weak](void (card_brief::*in_fn)()) {
    return platform::weak_call(weak,
                               [in_fn](card_brief& in_self, const platform::common_event&) { (in_self.*in_fn)(); });
  };
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           on(&card_brief::on_close), w - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 44, 44);
  btn_stat_ = vesk::ui::common::card::btn_stat::create(in_atlas, "card/btn_stat_20");
  btn_stat_->set_position(24, 70);
  add_child(btn_stat_);
  listen_child(*btn_stat_, [](card_brief& in_self) {
    texts::play_click();
    (void)in_self.dispatch_event_with(EVENT_STAT_CLICK);
  });
  btn_ring_pet_overview_ = vesk::ui::common::card::btn_ring_pet_overview::create(in_atlas, "card/btn_stat_20");
  btn_ring_pet_overview_->set_position(24, 150);
  add_child(btn_ring_pet_overview_);
  listen_child(*btn_ring_pet_overview_, [](card_brief& in_self) {
    texts::play_click();
    (void)in_self.dispatch_event_with(EVENT_RING_PET_OVERVIEW_CLICK);
  });
  btn_ring_pet_overview_->set_visible(false);

  if (auto tex = in_atlas ? in_atlas->get_texture("card/btn_party") : nullptr) {
    const char* label = type_ == TYPE_CHOICE             ? "PET_PICK"
                        : type_ == TYPE_CHOICE_FOR_TRADE ? "PET_RESET_SELECT"
                                                         : "PARTY_ADD";
    auto action = type_ == TYPE_CHOICE             ? &card_brief::on_choice
                  : type_ == TYPE_CHOICE_FOR_TRADE ? &card_brief::on_trade
                                                   : &card_brief::on_party;
    btn_bottom_ = kit::init_text_btn(this, tex, nullptr, true, on(action), word(label), (w - BTN_W) / 2,
                                     height() - BTN_H - 24, 0, 0, BTN_W, BTN_H, 20, 0xFFFFFF);
    texts::fit_placeholder(btn_bottom_->btn().get(), in_atlas, BTN_W, BTN_H);
  }
  add_event();
}

template <class F>
void card_brief::listen_child(platform::event_dispatcher& in_child, F in_fn) {
  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  child_listeners_.push_back(platform::listen(
      in_child, vesk::ui::common::card::btn_stat::EVENT_CLICK,
      platform::weak_call(weak, [in_fn](card_brief& in_self, const platform::common_event&) { in_fn(in_self); })));
}

void card_brief::add_event() {
  if (is_listening_) return;
  is_listening_ = true;
  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  touch_unit_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_TOUCH_UNIT,
      platform::weak_call(weak, [](card_brief& in_self, const platform::common_event& in_event) {
        using unit_ptr = std::shared_ptr<::vesk::obj::unit::unit>;
        const auto* touched = common_lib::event::event_data_as<unit_ptr>(in_event);
        if (!touched || !*touched || !in_self.model_) return;
        if (touched->get() != static_cast<::vesk::obj::unit::unit*>(in_self.model_.get())) return;
        (void)in_self.model_->ani_attack_start();
      }));
}

void card_brief::remove_event() {
  if (!is_listening_) return;
  is_listening_ = false;
  touch_unit_listener_.reset();
}

double card_brief::height() const { return img_bg_ ? img_bg_->height() : HEIGHT; }
double card_brief::card_width() const { return img_bg_ ? img_bg_->width() : WIDTH; }

const std::shared_ptr<::vesk::ui::util::gpu::text_button>& card_brief::btn_party() const {
  static const std::shared_ptr<::vesk::ui::util::gpu::text_button> none;
  return type_ == TYPE_SHOW ? btn_bottom_ : none;
}

bool card_brief::set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                          const ::vesk::obj::pet::logic::info::pet_info* in_info) {
  if (!in_data) return false;
  auto& pets = pet_manager::getInstance();
  pet_index_ = in_data->index();
  const int32_t star = in_info ? in_info->star() : in_data->star();
  const int32_t count = in_info ? in_info->card_count() : 0;
  kit::set_text(txt_name_.get(), pets.str_full_name_count(in_data->job(), in_data->name(), count));
  set_model(pet_index_);
  (void)stars_->set_count(star);
  (void)skill_desc_->set_info(in_data->base_stat());
  (void)ability_group_->set_info(star, in_data);
  kit::set_text(txt_info_.get(), pets.str_info_etc(in_data));
  layout_texts();
  if (btn_bottom_) {
    const bool shown = type_ != TYPE_SHOW ||
                       (in_info && !::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().is_party(
                                       pet_index_, -1));
    btn_bottom_->set_visible(shown);
  }
  btn_ring_pet_overview_->set_visible(::vesk::logic::services::ring_pets().get_index_using_pet_index(pet_index_) >= 0);
  return true;
}

void card_brief::layout_texts() {
  // The abilities follow the skill, or take its place for a pet without one.
  const double top = skill_desc_->y();
  const double y = skill_desc_->visible() ? top + skill_desc_->text_height() + 12 : top;
  ability_group_->set_y(static_cast<float>(y));
}

void card_brief::set_model(int32_t in_pet_index) {
  model_ = card::obj::display_model::replace(*layer_model_, model_, in_pet_index, card_width() / 2, MODEL_BOTTOM_Y);
}

void card_brief::on_close() {
  texts::play_click();
  (void)dispatch_event_with(EVENT_HIDE);
}

void card_brief::on_party() {
  if (pet_index_ < 0) return;
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) {
    using ::vesk::ui::popup::gpu::common_popup_btn_data;
    (void)popups.show_common_popup("", word("PARTY_CHANGE_ERROR_EXPEDITION"),
                                   {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, ""}});
    return;
  }
  (void)pet_manager::getInstance().show_manage(
      pet_index_, ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().current_party_index());
  texts::play_click();
  auto keep = shared_from_this();
  (void)dispatch_event_with(EVENT_HIDE);
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTO_PET_TAKE_1, TUTO_PET_TAKE_2);
}

void card_brief::on_choice() {
  if (is_choice_made_ || pet_index_ < 0) return;
  texts::play_click();
  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  const std::string name = kit::str_html_text(pet_manager::getInstance().str_name(pet_index_), "33FF00");
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      word("CONFIRM"), lang_manager::fill(word("PET_CHOICE_CONFIRM"), {name}),
      [weak] {
        auto self = weak.lock();
        if (!self || self->is_disposed() || self->is_choice_made_) return;
        self->is_choice_made_ = true;
        (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_PET_CHOICE, self->pet_index_);
        (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(
            common_lib::popup::popup_enums::POPUP_PET_CHOICE);
        texts::play_click();
        (void)self->dispatch_event_with(EVENT_HIDE);
      },
      true, word("PET_CHOICE"));
}

void card_brief::on_trade() {
  if (is_choice_made_ || pet_index_ < 0) return;
  is_choice_made_ = true;
  texts::play_click();
  auto keep = shared_from_this();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_PET_CHOICE_FOR_TRADE, pet_index_);
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(
      common_lib::popup::popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
  (void)dispatch_event_with(EVENT_HIDE);
}

void card_brief::dispose() {
  if (is_disposed()) return;
  remove_event();
  child_listeners_.clear();
  model_ = kit::clear_sprite(model_);
  layer_model_ = kit::clear_sprite(layer_model_);
  stars_ = kit::clear_sprite(stars_);
  skill_desc_ = kit::clear_sprite(skill_desc_);
  ability_group_ = kit::clear_sprite(ability_group_);
  btn_stat_ = kit::clear_sprite(btn_stat_);
  btn_ring_pet_overview_ = kit::clear_sprite(btn_ring_pet_overview_);
  for (auto* img : {&img_bg_, &img_overlay_, &img_circle_}) *img = kit::clear_img(*img, false);
  for (auto* txt : {&txt_title_, &txt_name_, &txt_info_}) *txt = kit::clear_text(*txt);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_bottom_ = kit::clear_text_btn(btn_bottom_);
  pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card_brief
