#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;
namespace blacksmith = logic::blacksmith;

constexpr int TUTORIAL_EQUIPMENT = 13;
constexpr double CLOSE_OFFSET = 10;
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

const std::string& text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

}  // namespace

equipment_reinforcement::equipment_reinforcement(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void equipment_reinforcement::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  if (!make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/")) init_contents();
}

void equipment_reinforcement::init_contents() {
  init_group();
  auto* g = group_.get();
  pic_ = ::vesk::ui::common::pic::pic_equipment_with_bg::create();
  auto head = reinforcement_head::build(g, atlas_, WIDTH, HEIGHT, pic_);
  img_bg_ = std::move(head.img_bg);
  txt_title_ = std::move(head.txt_title);
  lv_ = std::move(head.lv);
  txt_name_ = std::move(head.txt_name);
  stat_group_ = std::move(head.stat_group);
  const std::string font = ::vesk::ui::popups::popups_util::font();

  ingredient_group_ = ingredient::ingredient_group::create(INGREDIENT_SLOTS);
  ingredient_group_->set_position(static_cast<float>((WIDTH - ingredient_group_->row_width()) / 2), 292);
  g->add_child(ingredient_group_);

  txt_help_ = kit::init_text(g, 20, 376, WIDTH - 40, 30, 17, 0xFF9A6A, font, "center", "center");

  std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
  btn_close_ = kit::init_text_btn(
      g, reinforcement_head::texture_or(atlas_, "btn_close", 200, 56, 0x5A5F72), nullptr, true,
      platform::weak_call(weak,
                          [](equipment_reinforcement& in_self, const platform::common_event&) { in_self.on_close(); }),
      text("REINFORCEMENT_CLOSE"), 70, 420, 0, 0, 200, 56, 20, 0xFFFFFF);
  btn_close_->set_text_valign("center");
  btn_reinforcement_ =
      buy_btn::create(reinforcement_head::texture_or(atlas_, "btn_action", 200, 56, 0x3F7F4F),
                      platform::weak_call(weak, [](equipment_reinforcement& in_self) { in_self.on_reinforcement(); }));
  btn_reinforcement_->set_position(static_cast<float>(WIDTH - 70 - 200), 420);
  g->add_child(btn_reinforcement_);
  complete_init();
}

bool equipment_reinforcement::show(const std::any& in_arg) {
  if (const auto* found = std::any_cast<std::shared_ptr<logic::info::equipment_info>>(&in_arg)) item_ = *found;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return true;
  }
  if (!refresh_item_listener_.active()) {
    std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
    refresh_item_listener_ = platform::listen(
        logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_REFRESH_ITEM,
        platform::weak_call(weak, [](equipment_reinforcement& in_self, const platform::common_event& in_event) {
          if (const auto* index = in_event.get<int32_t>()) in_self.on_refresh_item(*index);
        }));
  }
  // Heard before the report, so that the requests of the next steps reach this window.
  if (!tutorial_listener_.active()) {
    std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
    tutorial_listener_ = platform::listen(
        ::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
        platform::weak_call(weak, [](equipment_reinforcement& in_self, const platform::common_event& in_event) {
          const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
          if (!record || !record->is_object()) return;
          const auto it = record->find("type");
          if (it != record->end() && it->is_number_integer()) in_self.on_tutorial_state(it->get<int>());
        }));
  }
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  return true;
}

bool equipment_reinforcement::refresh() {
  if (!group_ || !item_ || !item_->base_data() || !item_->data()) return false;
  auto& forge = blacksmith::blacksmith_manager::getInstance();
  const int32_t grade = item_->grade();
  const int32_t lv = item_->reinforcement_lv();
  const bool is_max = lv >= blacksmith::reinforcement_enum::MAX_LV;
  std::optional<blacksmith::reinforcement_data> price;
  if (!is_max) {
    price = forge.make_reinforcement_data(grade, lv + 1);
    if (!price) return false;
  }
  const int32_t state = forge.is_enable_reinforcement_using_data(price);

  (void)pic_->set_info(item_->equipment_index(), item_->base_index(), grade);

  auto& facade = logic::equipment_manager::getInstance();
  const std::string name = facade.str().str_name_with_reinforcement_lv(item_->name(), item_->data()->unit_type(), lv,
                                                                       true, item_->equipment_index());
  std::string line = name;
  if (!is_max)
    line = lang_manager::fill("{0} -> {1}", {name, kit::str_html_text("+" + std::to_string(lv + 1), "00FF00")});
  kit::set_text(txt_name_.get(), line);
  txt_name_->set_color(logic::equipment_manager::get_grade_color(grade));
  lv_->set_value(lv);

  if (is_max) {
    stat_group_->hide();
    (void)ingredient_group_->set_info({});
    btn_reinforcement_->set_visible(false);
  } else {
    const auto* stats = item_->stat_vec_data() ? &*item_->stat_vec_data() : nullptr;
    (void)stat_group_->set_info(
        item_->stat_include_reinforcement_vec(),
        logic::stat_obj::stat_obj_manager::getInstance().get_stat_include_reinforcement_vec(stats, lv + 1));
    stat_group_->show();
    (void)ingredient_group_->set_info(price->need_items);
    // The tutorial's step is free: the button shows no cost and stays pressable.
    const bool is_tutorial = ::vesk::logic::services::tutorial().is_playing(TUTORIAL_EQUIPMENT);
    (void)btn_reinforcement_->set_info(static_cast<int32_t>(price->pay_type), is_tutorial ? 0 : price->cost);
    btn_reinforcement_->set_enabled(is_tutorial || state == blacksmith::reinforcement_enum::RESULT_OK);
    btn_reinforcement_->set_visible(true);
  }

  if (state == blacksmith::reinforcement_enum::RESULT_OK && !is_max) {
    txt_help_->set_visible(false);
  } else {
    const char* key = is_max ? "REINFORCEMENT_MAX_LV"
                      : state == blacksmith::reinforcement_enum::RESULT_FAIL_COST_SHORTAGE
                          ? "NOT_ENOUGH_REBIRTH_POINT"
                          : "REINFORCEMENT_INGREDIENT_SHORTAGE";
    kit::set_text(txt_help_.get(), "*" + text(key));
    txt_help_->set_visible(true);
  }
  return true;
}

void equipment_reinforcement::on_reinforcement() {
  if (did_click_ || is_disposed() || !item_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  if (::vesk::logic::services::tutorial().is_playing(TUTORIAL_EQUIPMENT)) {
    reinforce();
    return;
  }
  std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
  (void)::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM,
                                                     "REINFORCEMENT_CONFIRM", "", [weak] {
                                                       if (auto popup = weak.lock(); popup && !popup->is_disposed())
                                                         popup->reinforce();
                                                     });
}

void equipment_reinforcement::reinforce() {
  if (!item_) return;
  // The blacksmith reports by itself (the shortage popup, the success toast) and, on
  // success, sends "refresh_item" before it returns, which refreshes this window.
  auto keep = item_;
  (void)blacksmith::blacksmith_manager::getInstance().reinforcement(keep.get());
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

void equipment_reinforcement::on_refresh_item(int32_t in_inventory_index) {
  if (is_disposed() || !item_ || item_->inventory_index() != in_inventory_index) return;
  (void)refresh();
}

void equipment_reinforcement::on_tutorial_state(int in_state) {
  if (is_disposed()) return;
  const platform::display_object* target = nullptr;
  double inset = 0;
  if (in_state == STATE_FIND_REINFORCEMENT_DO_BTN) {
    // Hidden at the maximum level: nothing to point at then.
    if (btn_reinforcement_ && btn_reinforcement_->visible()) target = btn_reinforcement_->btn().get();
  } else if (in_state == STATE_FIND_REINFORCEMENT_CLOSE_BTN) {
    if (btn_close_) target = btn_close_->btn().get();
    inset = CLOSE_OFFSET;
  } else {
    return;
  }
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (!target || !tutorial.next_step_using_obj(target, inset, inset, -inset, -inset)) (void)tutorial.end();
}

void equipment_reinforcement::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  did_click_ = true;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

void equipment_reinforcement::dispose() {
  if (is_disposed()) return;
  refresh_item_listener_.reset();
  tutorial_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  lv_ = kit::clear_sprite(lv_);
  stat_group_ = kit::clear_sprite(stat_group_);
  ingredient_group_ = kit::clear_sprite(ingredient_group_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_reinforcement_ = kit::clear_sprite(btn_reinforcement_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  item_.reset();
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement
