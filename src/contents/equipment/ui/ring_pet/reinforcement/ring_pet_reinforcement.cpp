#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_reinforcement.h"

#include <optional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_material_slot.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;
namespace blacksmith = logic::blacksmith;

constexpr double NEEDS_Y = 300;

const std::string& text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

const char* help_key(int32_t in_state) {
  switch (in_state) {
    case blacksmith::reinforcement_enum::RESULT_FAIL_COST_SHORTAGE:
      return "NOT_ENOUGH_REBIRTH_POINT";
    case blacksmith::reinforcement_enum::RESULT_FAIL_RING_PET_MATERIAL_SHORTAGE:
      return "RING_PET_MATERIAL_NOT_ENOUGH";
    default:
      return "REINFORCEMENT_INGREDIENT_SHORTAGE";
  }
}

}  // namespace

ring_pet_reinforcement::ring_pet_reinforcement(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void ring_pet_reinforcement::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  if (!make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/")) init_contents();
}

void ring_pet_reinforcement::init_contents() {
  init_group();
  auto* g = group_.get();
  pic_ = ::vesk::ui::common::pic::pic_ring_pet_with_bg::create();
  auto head = ui::reinforcement::reinforcement_head::build(g, atlas_, WIDTH, HEIGHT, pic_);
  img_bg_ = std::move(head.img_bg);
  txt_title_ = std::move(head.txt_title);
  lv_ = std::move(head.lv);
  txt_name_ = std::move(head.txt_name);
  stat_group_ = std::move(head.stat_group);
  const std::string font = ::vesk::ui::popups::popups_util::font();

  material_slot_ = ring_pet_material_slot::create();
  ingredient_group_ = ui::reinforcement::ingredient::ingredient_group::create(INGREDIENT_SLOTS);
  const double row_w = ring_pet_material_slot::SIZE + 12 + ingredient_group_->row_width();
  const double row_x = (WIDTH - row_w) / 2;
  material_slot_->set_position(
      static_cast<float>(row_x),
      static_cast<float>(NEEDS_Y +
                         (ui::reinforcement::ingredient::ingredient_item::SIZE - ring_pet_material_slot::SIZE) / 2));
  g->add_child(material_slot_);
  ingredient_group_->set_position(static_cast<float>(row_x + ring_pet_material_slot::SIZE + 12),
                                  static_cast<float>(NEEDS_Y));
  g->add_child(ingredient_group_);

  txt_help_ = kit::init_text(g, 20, NEEDS_Y - 34, WIDTH - 40, 28, 17, 0xFF9A6A, font, "right", "center");

  std::weak_ptr<ring_pet_reinforcement> weak = self<ring_pet_reinforcement>();
  btn_reinforcement_ = ui::reinforcement::buy_btn::create(
      ui::reinforcement::reinforcement_head::texture_or(atlas_, "btn_action", 200, 56, 0x3F7F4F),
      platform::weak_call(weak, [](ring_pet_reinforcement& in_self) { in_self.on_reinforcement(); }));
  btn_reinforcement_->set_position(static_cast<float>((WIDTH - 200) / 2), 420);
  g->add_child(btn_reinforcement_);
  btn_close_ = ui::brief::brief_util::make_close_btn(
      g,
      platform::weak_call(weak,
                          [](ring_pet_reinforcement& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 8, 8);
  complete_init();
}

bool ring_pet_reinforcement::show(const std::any& in_arg) {
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) inventory_index_ = *index;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return true;
  }
  if (!refresh_item_listener_.active()) {
    std::weak_ptr<ring_pet_reinforcement> weak = self<ring_pet_reinforcement>();
    refresh_item_listener_ = platform::listen(
        logic::ring_pet::ring_pet_manager::getInstance(), logic::ring_pet::ring_pet_manager::EVENT_REFRESH_ITEM,
        platform::weak_call(weak, [](ring_pet_reinforcement& in_self, const platform::common_event& in_event) {
          if (const auto* index = in_event.get<int32_t>()) in_self.on_refresh_item(*index);
        }));
  }
  return true;
}

bool ring_pet_reinforcement::refresh() {
  if (!group_) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (!item || !item->data()) return false;
  auto& forge = blacksmith::blacksmith_manager::getInstance();
  const int32_t grade = item->grade();
  const int32_t lv = item->reinforcement_lv();
  const bool is_max = lv >= blacksmith::reinforcement_enum::MAX_LV;
  std::optional<blacksmith::reinforcement_ring_pet_data> price;
  if (!is_max) {
    price = forge.make_reinforcement_ring_pet_data(grade, lv + 1);
    if (!price) return false;
  }
  const int32_t state = forge.is_enable_reinforcement_ring_pet_using_data(price);

  (void)pic_->set_info(item->ring_pet_index(), grade, item->is_enable_ability());
  const std::string name =
      logic::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(item->name(), -1, lv, true, -1);
  std::string line = name;
  if (!is_max)
    line = lang_manager::fill("{0} -> {1}", {name, kit::str_html_text("+" + std::to_string(lv + 1), "00FF00")});
  kit::set_text(txt_name_.get(), line);
  txt_name_->set_color(logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(grade));
  lv_->set_value(lv);

  if (is_max) {
    stat_group_->hide();
    (void)material_slot_->reset();
    (void)ingredient_group_->set_info({});
    btn_reinforcement_->set_visible(false);
  } else {
    const auto* stats = item->stat_vec_data() ? &*item->stat_vec_data() : nullptr;
    (void)stat_group_->set_info(
        item->stat_include_reinforcement_vec(),
        logic::stat_obj::stat_obj_manager::getInstance().get_stat_include_reinforcement_vec(stats, lv + 1));
    stat_group_->show();
    if (!material_slot_->set_info(price->need_ring_pet_material)) (void)material_slot_->reset();
    (void)ingredient_group_->set_info(price->need_items);
    (void)btn_reinforcement_->set_info(static_cast<int32_t>(price->pay_type), price->cost);
    btn_reinforcement_->set_enabled(state == blacksmith::reinforcement_enum::RESULT_OK);
    btn_reinforcement_->set_visible(true);
  }

  if (state == blacksmith::reinforcement_enum::RESULT_OK && !is_max) {
    txt_help_->set_visible(false);
  } else {
    kit::set_text(txt_help_.get(), "*" + text(is_max ? "REINFORCEMENT_MAX_LV" : help_key(state)));
    txt_help_->set_visible(true);
  }
  return true;
}

void ring_pet_reinforcement::on_reinforcement() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  const int32_t index = inventory_index_;
  // The step redraws this window through "refresh_item"; its answer is not needed here.
  (void)::vesk::logic::services::popups().show_popup(
      common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "REINFORCEMENT_CONFIRM", "",
      [index] { (void)blacksmith::blacksmith_manager::getInstance().reinforcement_ring_pet(index); });
}

void ring_pet_reinforcement::on_refresh_item(int32_t in_inventory_index) {
  if (is_disposed() || in_inventory_index != inventory_index_) return;
  (void)refresh();
}

void ring_pet_reinforcement::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  did_click_ = true;
  hide(true);
}

void ring_pet_reinforcement::dispose() {
  if (is_disposed()) return;
  refresh_item_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  lv_ = kit::clear_sprite(lv_);
  stat_group_ = kit::clear_sprite(stat_group_);
  material_slot_ = kit::clear_sprite(material_slot_);
  ingredient_group_ = kit::clear_sprite(ingredient_group_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_reinforcement_ = kit::clear_sprite(btn_reinforcement_);
  btn_close_ = kit::clear_btn(btn_close_);
  inventory_index_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
