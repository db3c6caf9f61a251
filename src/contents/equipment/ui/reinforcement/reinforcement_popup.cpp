/*
 * Assembles the common window and draws one reinforcement step into it. The deriving window builds
 * the parts in init_contents through build_head, make_ingredients, add_help and add_reinforce_btn;
 * only then may show_step run, as it uses them all unchecked. After that, inventory events picked
 * up by listen_refresh lead back to the derived refresh. Callbacks hold the window weakly, so none
 * of them keeps it alive.
 */
#include "contents/equipment/ui/reinforcement/reinforcement_popup.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_info.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;
using result = logic::blacksmith::reinforcement_enum;
}  // namespace

reinforcement_popup::reinforcement_popup(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

// The maximum level wins over in_state, so a finished item never reports a shortage. Results
// without a case of their own are reported as an ingredient shortage.
const char* reinforcement_popup::help_key(bool in_is_max, int32_t in_state) {
  if (in_is_max) return "REINFORCEMENT_MAX_LV";
  switch (in_state) {
    case result::RESULT_OK:
      return nullptr;
    case result::RESULT_FAIL_COST_SHORTAGE:
      return "NOT_ENOUGH_REBIRTH_POINT";
    case result::RESULT_FAIL_RING_PET_MATERIAL_SHORTAGE:
      return "RING_PET_MATERIAL_NOT_ENOUGH";
    default:
      return "REINFORCEMENT_INGREDIENT_SHORTAGE";
  }
}

void reinforcement_popup::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // When make_atlas returns false the contents are built here at once.
  if (!make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/")) init_contents();
}

// Needs group_ to exist; the parts move into members so that show_step can fill them and dispose
// can release them.
void reinforcement_popup::build_head(const std::shared_ptr<platform::display_object>& in_pic) {
  auto head = reinforcement_head::build(group_.get(), atlas_, WIDTH, HEIGHT, in_pic);
  img_bg_ = std::move(head.img_bg);
  txt_title_ = std::move(head.txt_title);
  lv_ = std::move(head.lv);
  txt_name_ = std::move(head.txt_name);
  stat_group_ = std::move(head.stat_group);
}

// Registers the join with four things: the icon to use, the window to open, its argument and a
// condition for opening. Each is worked out when called, so it follows the row's present state.
void reinforcement_popup::make_ingredients(int in_slots) {
  ingredient_group_ = ingredient::ingredient_group::create(in_slots);
  std::weak_ptr<reinforcement_popup> weak = self<reinforcement_popup>();
  join_opener(
      INGREDIENT_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto self = weak.lock();
        const auto& group = self ? self->ingredient_group_ : nullptr;
        if (!group || !group->visible()) return nullptr;
        // Picks the first slot that has been given a type; slots never filled still have -1 and
        // are passed over.
        for (const auto& icon : group->items())
          if (icon && icon->type() >= 0 && icon->visible()) return icon;
        return nullptr;
      },
      INGREDIENT_OPENS,
      [weak] {
        auto self = weak.lock();
        // A window that is already gone yields type -1, the same value as when nothing was tapped.
        return std::any(nlohmann::json{{"type", self ? self->tapped_ingredient_ : -1}});
      },
      // As the reward detail of an ingredient: a type, and the ingredient rewards registered.
      [weak](const std::function<void()>& in_show) {
        const auto* kind = obj::reward::logic::reward_type_registry::find(
            static_cast<int64_t>(obj::reward::logic::reward_enum::TYPE_INGREDIENT));
        // in_show runs only if the window lives, an icon was tapped and the ingredient reward is
        // registered with a detail; otherwise the tap opens nothing.
        if (auto self = weak.lock(); self && self->tapped_ingredient_ >= 0 && kind && kind->detail) in_show();
      });
}

void reinforcement_popup::add_help(double in_y, double in_height, const char* in_align) {
  txt_help_ = kit::init_text(group_.get(), 20, in_y, WIDTH - 40, in_height, 17, 0xFF9A6A,
                             ::vesk::ui::popups::popups_util::font(), in_align, "center");
}

void reinforcement_popup::add_reinforce_btn(double in_x) {
  std::weak_ptr<reinforcement_popup> weak = self<reinforcement_popup>();
  btn_reinforcement_ =
      buy_btn::create(reinforcement_head::texture_or(atlas_, "btn_action", 200, 56, 0x3F7F4F),
                      platform::weak_call(weak, [](reinforcement_popup& in_self) { in_self.on_reinforcement(); }));
  btn_reinforcement_->set_position(static_cast<float>(in_x), static_cast<float>(BTN_Y));
  group_->add_child(btn_reinforcement_);
}

void reinforcement_popup::listen_refresh(platform::event_dispatcher& in_source, const std::string& in_event) {
  // Repeated calls do not stack listeners; while one is active, a different source or event is
  // ignored as well.
  if (refresh_item_listener_.active()) return;
  std::weak_ptr<reinforcement_popup> weak = self<reinforcement_popup>();
  refresh_item_listener_ = platform::listen(
      in_source, in_event,
      platform::weak_call(weak, [](reinforcement_popup& in_self, const platform::common_event& in_event) {
        const auto* index = in_event.get<int32_t>();
        // An event without an int32_t index is ignored, and so is one for a copy the window does
        // not show.
        if (index && !in_self.is_disposed() && in_self.shows_index(*index)) (void)in_self.refresh();
      }));
}

// A null in_price is what marks the maximum level. With a price, an item at level 4 shows 4 on the
// badge, +5 after the name and the stat changes from 4 to 5.
void reinforcement_popup::show_step(const logic::stat_obj::stat_obj_info& in_item, const std::string& in_name,
                                    uint32_t in_color, const price_data* in_price, double in_cost, bool in_enabled,
                                    const char* in_help_key) {
  const int32_t lv = in_item.reinforcement_lv();
  std::string line = in_name;
  if (in_price)
    line = lang_manager::fill("{0} -> {1}", {in_name, kit::str_html_text("+" + std::to_string(lv + 1), "00FF00")});
  kit::set_text(txt_name_.get(), line);
  txt_name_->set_color(in_color);
  lv_->set_value(lv);

  if (!in_price) {
    stat_group_->hide();
    (void)ingredient_group_->set_info({});
    btn_reinforcement_->set_visible(false);
  } else {
    // Points into in_item's own data, or is null when it has none; it is used only within this
    // call.
    const auto* stats = in_item.stat_vec_data() ? &*in_item.stat_vec_data() : nullptr;
    (void)stat_group_->set_info(
        in_item.stat_include_reinforcement_vec(),
        logic::stat_obj::stat_obj_manager::getInstance().get_stat_include_reinforcement_vec(stats, lv + 1));
    stat_group_->show();
    (void)ingredient_group_->set_info(in_price->need_items);
    (void)btn_reinforcement_->set_info(static_cast<int32_t>(in_price->pay_type), in_cost);
    // Set apart from the price, so a step that can't be taken still shows its cost on the button.
    btn_reinforcement_->set_enabled(in_enabled);
    btn_reinforcement_->set_visible(true);
  }

  if (!in_help_key) {
    txt_help_->set_visible(false);
  } else {
    kit::set_text(txt_help_.get(), "*" + lang_manager::getInstance().get_text_using_str(in_help_key));
    txt_help_->set_visible(true);
  }
}

void reinforcement_popup::dispose() {
  if (is_disposed()) return;
  // The listener goes first so that no inventory event can start a refresh while the parts are
  // being cleared.
  refresh_item_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  lv_ = kit::clear_sprite(lv_);
  stat_group_ = kit::clear_sprite(stat_group_);
  ingredient_group_ = kit::clear_sprite(ingredient_group_);
  txt_help_ = kit::clear_text(txt_help_);
  btn_reinforcement_ = kit::clear_sprite(btn_reinforcement_);
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement
