/*
 * Turns a full set of selected pet cards and a ruby payment into a free pick ticket. Pets arrive
 * through hub events, fill the slots of the select group, and each change is passed on to the
 * action buttons by recount(). A button's event leads to do_compose(), which checks everything,
 * takes the payment and credits the ticket before starting the animation. The animation's end only
 * clears the slots, refreshes the list and shows the notice. Hub events are heard only between
 * show() and hide(), while listeners on the window's own parts last until dispose().
 */
#include "contents/pet/contents/compose/compose.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/compose/compose_events.h"
#include "contents/pet/contents/compose/obj/action_abstract.h"
#include "contents/pet/contents/compose/select/select_group.h"
#include "contents/pet/contents/compose/select/select_item.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::compose {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double ACTION_X = 20;
// Both modes place their pair of actions at these two heights, which works because set_info()
// shows one pair at a time.
constexpr double UPPER_Y = 384;
constexpr double LOWER_Y = 512;
}  // namespace

std::shared_ptr<compose> compose::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<compose>();
  out->build(in_atlas);
  return out;
}

void compose::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = lang_manager::getInstance();
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  img_overlay_ = kit::init_img(this, in_atlas, "card/overlay");
  texts::fit_placeholder(img_overlay_.get(), in_atlas, 1, 1);
  img_name_bg_ = texts::init_fitted(this, in_atlas, "card/name_bg", 20, 14, WIDTH - 40, 40);
  txt_title_ = kit::init_text(this, 20, 14, WIDTH - 40, 40, 24, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), lang.get_text_using_str("PET_COMPOSE_TITLE1"));
  txt_desc_ = kit::init_text(this, 20, 58, WIDTH - 40, 24, 15, 0xCCCCCC, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), lang_manager::fill(lang.get_text_using_str("PET_COMPOSE_DESC1"),
                                                    {std::to_string(compose_events::CARD_COUNT)}));
  select_group_ = select::select_group::create(in_atlas ? in_atlas->get_texture("slot/bg") : nullptr);
  // A row of n slots has n - 1 gaps, so one gap is taken off again; otherwise the grid would sit
  // half a gap left of centre.
  constexpr double grid_width =
      select::select_group::COLUMNS * (select::select_item::SIZE + select::select_group::GAP) -
      select::select_group::GAP;
  select_group_->set_position(static_cast<float>((WIDTH - grid_width) / 2), 92);
  add_child(select_group_);
  // The order carries meaning: index / 2 is the mode that shows the action and index % 2 its row,
  // upper for 0 and lower for 1. Reordering the list would change modes, places and joins.
  actions_ = {obj::action_normal_to_normal::create(in_atlas), obj::action_normal_to_premium::create(in_atlas),
              obj::action_premium_to_normal::create(in_atlas), obj::action_premium_to_premium::create(in_atlas)};
  auto self = std::static_pointer_cast<compose>(shared_from_this());
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    actions_[i]->set_position(static_cast<float>(ACTION_X), static_cast<float>(i % 2 == 0 ? UPPER_Y : LOWER_Y));
    add_child(actions_[i]);
    // Its tap asks the confirmation through the window's join of its place.
    ::vesk::ui::popup::gpu::declare_join(
        *actions_[i], i % 2 == 0 ? obj::action_abstract::UPPER_JOIN : obj::action_abstract::LOWER_JOIN);
    // Cost, reason and pick type are read when the event arrives, so they reflect the latest
    // recount. The raw pointer stays valid because actions_ owns the action and dispose() drops
    // these listeners before the actions.
    own_listeners_.push_back(platform::listen(
        *actions_[i], obj::action_abstract::EVENT_DO_ACTION,
        platform::weak_call(self, [raw = actions_[i].get()](compose& in_self, const platform::common_event&) {
          (void)in_self.do_compose(raw->cost(), raw->reason(), raw->pick_type());
        })));
  }
  own_listeners_.push_back(platform::listen(
      *select_group_, select::select_group::EVENT_ANI_COMPLETE,
      platform::weak_call(self, [](compose& in_self, const platform::common_event&) { in_self.on_ani_complete(); })));
  (void)set_info(0);
}

// The flag makes repeated show() calls harmless: without it each one would add another set of
// listeners, and one selected pet would be handled several times.
void compose::add_event() {
  if (is_listening_) return;
  is_listening_ = true;
  auto self = std::static_pointer_cast<compose>(shared_from_this());
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  // An event without an int32_t payload gives -1, which both select_card() and set_info() refuse.
  auto pet_of = [](const platform::common_event& in_e) {
    const auto* pet = ::vesk::common_lib::event::event_data_as<int32_t>(in_e);
    return pet ? *pet : -1;
  };
  // The number carried by this event is the mode to reset to, not a pet, though it is read by the
  // same helper.
  hub_listeners_.push_back(
      platform::listen(hub, compose_events::RESET,
                       platform::weak_call(self, [pet_of](compose& in_self, const platform::common_event& in_e) {
                         (void)in_self.set_info(pet_of(in_e));
                       })));
  hub_listeners_.push_back(
      platform::listen(hub, compose_events::SELECT,
                       platform::weak_call(self, [pet_of](compose& in_self, const platform::common_event& in_e) {
                         (void)in_self.select_card(pet_of(in_e));
                       })));
  // The event's payload is not used here; the buttons are simply updated from the slots that
  // remain selected.
  hub_listeners_.push_back(platform::listen(
      hub, compose_events::UNSELECT,
      platform::weak_call(self, [](compose& in_self, const platform::common_event&) { in_self.recount(); })));
}

// Clearing the flag along with the listeners lets the next show() subscribe again.
void compose::remove_event() {
  is_listening_ = false;
  hub_listeners_.clear();
}

void compose::show(int in_mode) {
  add_event();
  set_visible(true);
  (void)set_info(in_mode);
}

void compose::hide() {
  remove_event();
  set_visible(false);
}

// Any mode other than 0 or 1 is refused before the selection is touched. A valid one empties the
// slots even if it is already the current mode.
bool compose::set_info(int in_mode) {
  if (in_mode != 0 && in_mode != 1) return false;
  select_group_->reset();
  recount();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Mode 0 shows actions 0 and 1; mode 1 shows actions 2 and 3.
    if (static_cast<int>(i / 2) == in_mode)
      actions_[i]->show();
    else
      actions_[i]->hide();
  }
  return true;
}

// The completion event goes out only when the group accepted the pet, so its listeners can treat
// it as a confirmed selection.
bool compose::select_card(int32_t in_pet_index) {
  if (in_pet_index < 0 || !select_group_->add(in_pet_index)) return false;
  recount();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::SELECT_COMPLETE,
                                                                        std::any(static_cast<int32_t>(in_pet_index)));
  return true;
}

void compose::recount() {
  const int count = select_group_->select_count();
  for (auto& action : actions_) action->set_info(count);
}

void compose::show_card_message() {
  using ::vesk::ui::popup::gpu::common_popup_btn_data;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", lang_manager::getInstance().get_text_using_str("PET_COMPOSE_ERROR_CARD"),
      {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, {}, ""}});
}

// Every refusal comes before the first change to cards, rubies or tickets, so a false result
// leaves all of them as they were. Keep new checks above the deduction loop.
bool compose::do_compose(double in_cost, const std::string& in_reason, int32_t in_pick_type) {
  // While the animation runs the slots are still filled, so a second tap would otherwise pay with
  // the same selection again.
  if (select_group_->is_ani_ing() || in_pick_type < 0) return false;
  if (select_group_->select_count() < compose_events::CARD_COUNT) {
    show_card_message();
    return false;
  }
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  if (!wallet.has_cost(PAY_RUBY, in_cost)) {
    (void)::vesk::logic::services::shop().show_cost_shortage_popup(PAY_RUBY);
    return false;
  }
  // All or nothing: every owned pet must hold the cards its slots take.
  auto& owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  // Groups the slots by pet, because one pet may fill several: three slots of the same pet need a
  // card count of at least 3, not three separate checks for 1.
  const auto dic = select_group_->make_dic();
  for (const auto& [pet, slots] : dic) {
    const auto* info = pet >= 0 ? owned.get_item(pet) : nullptr;
    if (info && info->card_count() < slots) {
      show_card_message();
      return false;
    }
  }
  // A second pass, run only after the whole check has passed. Deducting inside the first loop
  // could take the cards of one pet and then fail on the next.
  for (const auto& [pet, slots] : dic)
    if (auto* info = pet >= 0 ? owned.get_item(pet) : nullptr) info->set_card_count(info->card_count() - slots);
  owned.save();
  (void)wallet.sub_cost(PAY_RUBY, in_cost, in_reason, false);
  (void)::vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().add_count(in_pick_type, 1);
  (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // Kept for on_ani_complete(), which has no other way to know which ticket to name in its notice.
  compose_pick_free_type_ = in_pick_type;
  // Started last: the ticket is already counted and the sync requested, so the result doesn't
  // depend on the animation finishing.
  select_group_->ani();
  return true;
}

// Runs even if the window was hidden meanwhile, since its listener is not among those hide()
// removes. The slots are emptied before the list is told to refresh.
void compose::on_ani_complete() {
  select_group_->reset();
  recount();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(compose_events::REFRESH_LIST);
  const std::string ticket = ::vesk::obj::pet::logic::pet_manager::getInstance().str_pick_type(compose_pick_free_type_);
  // A pick type without a name gives no notice, though its ticket has been counted all the same.
  if (!ticket.empty())
    (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
        lang_manager::fill(lang_manager::getInstance().get_text_using_str("REWARD_TAKE_NOTICE"), {ticket}), false);
}

void compose::dispose() {
  if (is_disposed()) return;
  // Listeners go first, so no event can reach the window while its actions and select group are
  // being taken apart.
  remove_event();
  own_listeners_.clear();
  for (auto& action : actions_) {
    if (action) action->dispose();
    action = kit::clear_sprite(action);
  }
  if (select_group_) select_group_->dispose();
  select_group_ = kit::clear_sprite(select_group_);
  for (auto* img : {&img_bg_, &img_overlay_, &img_name_bg_}) *img = kit::clear_img(*img, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  compose_pick_free_type_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::compose
