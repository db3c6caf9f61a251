/*
 * Runs the popup that presents one obtained item on a card, with or without a step by step reveal,
 * and offers to equip it or open its set effect. show first stores the item and the reveal flag,
 * then goes through show_item; refresh fills the card from those fields and decides which buttons
 * can be seen. With a reveal the buttons stay hidden until buttons_after_reveal names the ones to
 * bring back. The tap handlers and the join steps read the stored item when they run, so they
 * follow the last item given.
 */
#include "contents/equipment/ui/brief/equipment_brief.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/event/common_event.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::equipment_content_have;
using ::vesk::logic::lang::lang_enum;

namespace {
// The button row starts 58 above the card's bottom edge; with BTN_H at 46 that leaves 12 free
// below it.
constexpr double BTN_Y = equipment_content_have::HEIGHT - 58;

// Null for a record that is not an object (find then gives end()), for a missing key and for a
// value that is not a whole number. A null item later makes refresh answer false.
std::shared_ptr<logic::info::equipment_info> item_of_inventory_index(const nlohmann::json& in_record) {
  const auto it = in_record.find("equipment_info");
  if (it == in_record.end() || !it->is_number_integer()) return nullptr;
  return logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(it->get<int32_t>());
}

}  // namespace

equipment_brief::equipment_brief(int in_type, bool in_is_auto_remove) : card_brief(in_type, in_is_auto_remove) {}

void equipment_brief::init_contents() {
  // This makes the group and the close button, so it has to come before group_ is read for the
  // other buttons.
  add_revealing_view(equipment_content_have::create(atlas_));
  auto* g = group_.get();
  const double w = equipment_content_have::WIDTH;
  // The callbacks hold the popup weakly: it owns the buttons that own them, so a strong pointer
  // would form a cycle and keep it alive.
  std::weak_ptr<equipment_brief> weak = self<equipment_brief>();
  auto& texts = ::vesk::logic::lang::lang_manager::getInstance();
  // The two buttons sit 8 either side of the card's middle. On a card 600 wide, equip would run
  // from 142 to 292 and the set button from 308 to 458.
  btn_equip_ = brief_util::make_caption_btn(
      g, atlas_, "equipment_info/btn_equip2", texts.get_text(lang_enum::EQUIP),
      platform::weak_call(weak, [](equipment_brief& in_self, const platform::common_event&) { in_self.on_equip(); }),
      w / 2 - brief_util::BTN_W - 8, BTN_Y);
  btn_set_ = brief_util::make_caption_btn(
      g, atlas_, "equipment_info/btn_set", texts.get_text(lang_enum::EQUIPMENT_SET_EFFECT),
      platform::weak_call(weak,
                          [](equipment_brief& in_self, const platform::common_event&) { in_self.on_set_effect(); }),
      w / 2 + 8, BTN_Y);
  // The set effect of the shown item's record; none without an item.
  join_opener(
      brief_util::SET_EFFECT_JOIN, btn_set_, brief_util::SET_EFFECT_OPENS,
      [weak] {
        // Read when the step runs, so an item given by a later show is the one used; -1 stands for
        // a popup that is gone or has no item.
        auto s = weak.lock();
        return brief_util::set_effect_arg(s && s->item_ ? s->item_->equipment_index() : -1);
      },
      brief_util::only_if([weak] {
        auto s = weak.lock();
        return s && s->item_ && s->item_->equipment_index() >= 0;
      }));
  complete_init();
  refresh_pos_except_stat();
}

// The three argument forms are told apart by their exact type, since any_cast on a pointer gives
// null for another type. An empty or unknown argument leaves the item and the reveal flag as they
// were.
bool equipment_brief::show(const std::any& in_arg) {
  if (const auto* arg = std::any_cast<arg_data>(&in_arg)) {
    item_ = arg->equipment_info;
    need_ani_ = arg->need_ani;
  } else if (const auto* pair = std::any_cast<std::pair<nlohmann::json, std::any>>(&in_arg)) {
    // A pair whose second part holds another type clears the item instead of keeping the earlier
    // one.
    const auto* item = std::any_cast<std::shared_ptr<logic::info::equipment_info>>(&pair->second);
    item_ = item ? *item : nullptr;
    need_ani_ = brief_util::need_ani_of(pair->first);
  } else if (const auto* record = std::any_cast<nlohmann::json>(&in_arg)) {
    item_ = item_of_inventory_index(*record);
    need_ani_ = brief_util::need_ani_of(*record);
  }
  // The fields must be set by now, because refresh reads them. The tutorial moves on only after a
  // show that was accepted.
  if (!show_item(in_arg)) return false;
  ::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_TYPE_EQUIPMENT, TUTORIAL_TYPE_EQUIPMENT);
  return true;
}

bool equipment_brief::refresh() {
  if (!item_ || !view_) return false;
  // The inventory index is tried first; if the view cannot fill itself that way, the record held
  // here is drawn directly. Only when both fail is there nothing to show.
  if (!view_->set_info(item_->inventory_index(), 0, 9999, -1) && !view_->set_info_using_info(item_.get(), 0, 9999, -1))
    return false;
  const bool is_set = is_set_item();
  if (need_ani_) {
    // The casts give the close button and the text buttons one common type, which the braced list
    // needs.
    for (auto* b : {static_cast<platform::display_object*>(btn_close().get()),
                    static_cast<platform::display_object*>(btn_equip_.get()),
                    static_cast<platform::display_object*>(btn_set_.get())})
      kit::set_visible(b, false);
    view_->hidden_for_ani();
  } else {
    kit::set_visible(btn_close().get(), true);
    kit::set_visible(btn_equip_.get(), true);
    kit::set_visible(btn_set_.get(), is_set);
  }
  if (!is_set) kit::set_visible(btn_set_.get(), false);
  return true;
}

bool equipment_brief::is_set_item() const { return item_ && brief_util::is_set_grade(item_->equipment_index()); }

bool equipment_brief::start_reveal() {
  if (!view_) return false;
  view_->show_ani();
  return true;
}

// The set button is listed for SET items only, so the end of a reveal does not bring it up for an
// item that has no set.
std::vector<std::shared_ptr<platform::display_object>> equipment_brief::buttons_after_reveal() {
  std::vector<std::shared_ptr<platform::display_object>> shown = {btn_equip_, btn_close()};
  if (is_set_item()) shown.push_back(btn_set_);
  return shown;
}

void equipment_brief::on_equip() {
  // did_click_ drops a second tap that arrives while the popup is closing, which would otherwise
  // toggle the item back.
  if (did_click_ || is_disposed() || !item_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // A refusal brings its own notice; the popup closes either way.
  (void)logic::equipment_manager::getInstance().toggle_equip(item_->inventory_index(), 0, 9999, -1, -1);
  did_click_ = true;
  hide(true);
}

// Unlike on_equip, this neither hides the popup nor sets did_click_ itself; the join made in
// init_contents decides whether the window opens.
void equipment_brief::on_set_effect() {
  if (is_disposed() || !item_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  (void)open_joined(brief_util::SET_EFFECT_JOIN);
}

bool equipment_brief::add_event() {
  // A refusal by the base ends the call here, so the tutorial listener is added only together with
  // the base's own events; remove_event mirrors this.
  if (!popup::add_event()) return false;
  std::weak_ptr<equipment_brief> weak = self<equipment_brief>();
  tutorial_listener_ =
      platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                       platform::weak_call(weak, [](equipment_brief& in_self, const platform::common_event& in_event) {
                         // An event that carries something other than a json record is ignored.
                         if (const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event))
                           in_self.on_tutorial_state(*record);
                       }));
  return true;
}

bool equipment_brief::remove_event() {
  if (!popup::remove_event()) return false;
  tutorial_listener_.reset();
  return true;
}

// Reacts to one tutorial state, STATE_FIND_CLOSE_BTN, and lets other types and malformed records
// pass. If there is no close button or the tutorial does not accept it, the tutorial is ended
// rather than left on a step without a target.
void equipment_brief::on_tutorial_state(const nlohmann::json& in_record) {
  if (is_disposed() || !in_record.is_object()) return;
  const auto it = in_record.find("type");
  if (it == in_record.end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_CLOSE_BTN) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  // The step points at the close button, a little inside its edges.
  if (!btn_close() || !tutorial.next_step_using_obj(btn_close().get())) tutorial.end();
}

void equipment_brief::dispose() {
  if (is_disposed()) return;
  // Comes first, while the buttons it is handed still exist; the lines below clear them. The
  // base's dispose goes last, after this class has dropped its own parts.
  dispose_reveal({btn_equip_, btn_set_});
  tutorial_listener_.reset();
  btn_equip_ = kit::clear_text_btn(btn_equip_);
  btn_set_ = kit::clear_text_btn(btn_set_);
  clear_view();
  item_.reset();
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF, .make = make_window<equipment_brief>, .layer = 5, .atlas_file = "hero_card",
                  .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::brief
