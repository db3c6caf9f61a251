/*
 * Builds a window from a party panel and a management panel placed side by side and carries events
 * between them. init_contents makes both panels and their listeners; show then resets the party
 * panel's tab, and the party index that panel sends back refreshes the management panel. Listeners
 * to the game, pet manager and tutorial are added at the first successful show and dropped in
 * dispose. A compose panel, created on its first request, takes turns with the party panel in the
 * same place. Closing runs through on_close and the popup manager, while hide announces party
 * changes and brings the stage back.
 */
#include "contents/pet/pet_manage/pet_manage.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/compose/compose.h"
#include "contents/pet/contents/compose/compose_events.h"
#include "contents/pet/contents/compose/obj/action_abstract.h"
#include "contents/pet/contents/compose/obj/btn_compose.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "contents/pet/contents/party/party.h"
#include "contents/pet/contents/party/pet/party_pet.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_manage {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
constexpr double PANEL_GAP = 10;
}  // namespace

pet_manage::pet_manage(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

pet_manage::~pet_manage() = default;

void pet_manage::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // A false return from make_atlas means the contents are built here at once; on true, init leaves
  // them unbuilt when it returns.
  if (!make_atlas("pet_manage", "contents/pet_manage/")) init_contents();
}

void pet_manage::init_contents() {
  init_group();
  // The handlers get the window through a weak pointer because the window itself stores their
  // handles; a strong one would form a cycle and keep it alive.
  std::weak_ptr<pet_manage> weak = self<pet_manage>();
  party_ = contents::party::party::create(atlas_);
  group_->add_child(party_);
  manage_ = contents::manage::manage::create(atlas_);
  manage_->set_x(static_cast<float>(contents::party::party::WIDTH + PANEL_GAP));
  group_->add_child(manage_);
  // The management panel's hide event closes the whole window, and it goes through on_close so
  // that repeated events count once.
  child_listeners_.push_back(platform::listen(
      *manage_, contents::manage::manage::EVENT_HIDE,
      platform::weak_call(weak, [](pet_manage& in_self, const platform::common_event&) { in_self.on_close(); })));
  // This listener has to exist before show() calls reset_tab, whose answer arrives here and fills
  // the management panel. An event without an int32_t payload refreshes nothing.
  child_listeners_.push_back(
      platform::listen(*party_, contents::party::party::EVENT_REFRESH_INVEN,
                       platform::weak_call(weak, [](pet_manage& in_self, const platform::common_event& in_e) {
                         if (const auto* party = in_e.get<int32_t>(); party && in_self.manage_)
                           (void)in_self.manage_->refresh(*party);
                       })));
  join_openers();
  complete_init();
  // The group's size is set before the position is refreshed, the same order the EVENT_REFRESH_POS
  // handler keeps.
  set_group_rect();
  (void)refresh_pos_except_stat();
  manage_->init_etc();
}

void pet_manage::join_openers() {
  std::weak_ptr<pet_manage> weak = self<pet_manage>();
  // Looks the slots up at the moment of the call, so the openers can be joined once and still give
  // null after the window or its party panel is gone.
  const auto slots = [weak]() -> std::shared_ptr<contents::party::pet::party_pet> {
    auto self = weak.lock();
    return self && self->party_ ? self->party_->party_pet() : nullptr;
  };
  join_opener(
      contents::party::pet::party_pet::FILLED_JOIN,
      [slots]() -> std::shared_ptr<platform::display_object> {
        const auto shown = slots();
        // The first slot with a pet wins: with pet indexes -1, -1, 7 the third slot is returned.
        // With no filled slot the loop runs out and the button is null.
        for (int i = 0; shown && i < contents::party::pet::party_pet::COUNT; ++i)
          if (auto* slot = shown->get_item(i); slot && slot->pet_index() >= 0)
            return std::static_pointer_cast<platform::display_object>(slot->shared_from_this());
        return nullptr;
      },
      contents::party::pet::party_pet::FILLED_OPENS,
      [slots] {
        const auto shown = slots();
        return shown ? shown->tapped_card_arg() : std::any();
      });
  // The owned and the all tab keep the tile tapped last; the card or the brief shows its pet.
  using tile = contents::manage::pet_have::list::item;
  const auto tapped = [weak]() -> contents::manage::pet_have::list::item_info {
    auto self = weak.lock();
    // The current page may be another tab's; the cast then gives null and the result is a default
    // item_info instead of a stale tap.
    const auto* page = self && self->manage_
                           ? dynamic_cast<const contents::manage::pet_have::pet_have*>(self->manage_->current())
                           : nullptr;
    return page ? page->tapped() : contents::manage::pet_have::list::item_info{};
  };
  join_opener(
      tile::OWNED_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        // The grid hands out the pet's picture, but the button wanted is the layer around it,
        // hence the step up to the parent. A picture that is not on a parent gives null.
        auto self = weak.lock();
        const auto pic = self && self->manage_ ? self->manage_->get_enable_pet_item() : nullptr;
        // The tile that takes the tap: the layer of the pet's picture and its background.
        auto* layer = pic ? pic->parent() : nullptr;
        return layer ? layer->shared_from_this() : nullptr;
      },
      tile::OWNED_OPENS,
      [tapped] {
        // The argument is built when it is asked for, from the tile tapped by then, not from the
        // tile that was found as the button.
        const auto info = tapped();
        return ::vesk::obj::pet::logic::pet_manager::card_arg(info.pet_index, -1, info.party_index, info.show_type);
      });
  // The all tab's first pet not owned: its tile.
  join_opener(
      tile::NOT_OWNED_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto self = weak.lock();
        const auto* page = self && self->manage_
                               ? dynamic_cast<const contents::manage::pet_have::pet_have*>(self->manage_->current())
                               : nullptr;
        // On any page but the all tab rows stays null, which ends the loop before its first step.
        const auto rows =
            page && page->type() == contents::manage::pet_have::pet_have::TYPE_ALL ? page->grid() : nullptr;
        for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
          const auto row = std::dynamic_pointer_cast<tile>(rows->get_item(static_cast<int>(i)));
          // A row is passed over when it has no pet, has no picture, or its pet is found in
          // pet_info_manager, which is how an owned pet is told apart here.
          if (row && row->pet_index() >= 0 && row->pic() &&
              !::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(row->pet_index()))
            if (auto* layer = row->pic()->parent()) return layer->shared_from_this();
        }
        return nullptr;
      },
      tile::NOT_OWNED_OPENS,
      [tapped] {
        return ::vesk::obj::pet::logic::pet_manager::card_brief_arg(
            tapped().pet_index, ::vesk::obj::pet::logic::pet_enum::CARD_SHOW_TYPE_ALL);
      });
  // The deck tab's page, as it joins its buttons.
  for (auto& j : contents::manage::pet_deck::pet_deck::joins([weak]() -> contents::manage::pet_deck::pet_deck* {
         // The deck page is fetched by its type rather than as the current page, so the lookup
         // does not depend on which tab is open. A part of another class gives null.
         auto self = weak.lock();
         return self && self->manage_ ? dynamic_cast<contents::manage::pet_deck::pet_deck*>(
                                            self->manage_->get_part(contents::manage::pet_deck::pet_deck::TYPE))
                                      : nullptr;
       }))
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
  // The compose panel's two actions of its mode (the upper and the lower place): their buttons.
  // The confirmation is the tapped action's.
  for (int place = 0; place < 2; ++place)
    join_opener(
        place == 0 ? contents::compose::obj::action_abstract::UPPER_JOIN
                   : contents::compose::obj::action_abstract::LOWER_JOIN,
        [weak, place]() -> std::shared_ptr<platform::display_object> {
          auto self = weak.lock();
          // Each place covers two of the four actions: place 0 tries actions 0 and 2, place 1
          // tries 1 and 3. The first one that is visible and has a button is taken, so the result
          // follows the mode being shown.
          for (int i = place; self && self->compose_ && i < 4; i += 2)
            if (const auto& action = self->compose_->action(i); action && action->visible() && action->btn())
              return action->btn()->btn();
          return nullptr;
        },
        contents::compose::obj::action_abstract::OPENS,
        [weak] {
          auto self = weak.lock();
          // With no compose panel or no tapped action the index is -1, the action is null and the
          // argument stays empty.
          const int i = self && self->compose_ ? self->compose_->tapped_action() : -1;
          const auto& action = i >= 0 ? self->compose_->action(i) : nullptr;
          return action ? action->confirm_arg() : std::any();
        });
}

bool pet_manage::show(const std::any& in_arg) {
  // A payload that is not a JSON object leaves both indexes as they were, -1 on a new window. A
  // missing key also reads as -1, while a value of a type that cannot convert to int makes value()
  // throw.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    member_change_pet_index_ = record->value("member_change_pet_index", -1);
    member_change_party_index_ = record->value("member_change_party_index", -1);
  }
  // When the base refuses, nothing below runs: no listeners are added and the stage stays as it
  // is.
  if (!popup::show(in_arg)) return false;
  // The party panel answers with "refresh_inven", which fills the management panel.
  (void)party_->reset_tab();
  listen_once();
  // Member-change mode needs both indexes. A record with pet 12 but no party leaves the party at
  // -1, and the window opens in its normal mode.
  if (member_change_pet_index_ != -1 && member_change_party_index_ != -1)
    (void)party_->set_mode_member_change(member_change_party_index_, member_change_pet_index_);
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  tutorials_next();
  return true;
}

// Runs both on show and on close. The second tutorial is tried only if the first call returns
// false, so a step in the pet-take tutorial does not also touch the reinforcement one.
void pet_manage::tutorials_next() {
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (!tutorial.next_step_if_playing(TUTO_PET_TAKE_1, TUTO_PET_TAKE_2))
    (void)tutorial.next_step_if_playing(TUTO_REINFORCEMENT, TUTO_REINFORCEMENT);
}

void pet_manage::listen_once() {
  // A filled list means an earlier show already subscribed. Without this check a second show would
  // make each event run its handler twice.
  if (!show_listeners_.empty()) return;
  std::weak_ptr<pet_manage> weak = self<pet_manage>();
  using ev = const platform::common_event&;
  // Wraps each handler in a weak call and stores its handle, so a new subscription added through
  // this helper is also covered by the clear in dispose.
  const auto add = [&](platform::event_dispatcher& in_sender, const char* in_name, auto in_fn) {
    show_listeners_.push_back(platform::listen(in_sender, in_name, platform::weak_call(weak, in_fn)));
  };
  auto& game = ::vesk::logic::game::game_manager::getInstance();
  using contents::compose::compose_events;
  add(game, compose_events::SHOW, [](pet_manage& in_self, ev in_e) {
    // An event without an int payload opens the compose panel in mode 0.
    const auto* mode = common_lib::event::event_data_as<int>(in_e);
    in_self.show_compose(mode ? *mode : 0);
  });
  add(game, compose_events::HIDE, [](pet_manage& in_self, ev) { in_self.hide_compose(); });
  add(game, ::vesk::logic::game::game_enum::EVENT_REFRESH_POS, [](pet_manage& in_self, ev) {
    in_self.set_group_rect();
    (void)in_self.refresh_pos_except_stat();
  });
  add(pet_manager::getInstance(), pet_manager::EVENT_REFRESH_PARTY, [](pet_manage& in_self, ev in_e) {
    if (const auto* record = in_e.get<nlohmann::json>(); record && record->is_object())
      in_self.on_refresh_party(record->value("party_index", -1));
  });
  add(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE, [](pet_manage& in_self, ev in_e) {
    const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
    if (!record || !record->is_object()) return;
    // The slot stays -1 unless additional_info is a number, since get<int>() would throw on a
    // string or an object. A record with type 32 and additional_info 2 ends up as
    // on_tutorial_state(32, 2).
    int slot = -1;
    if (const auto it = record->find("additional_info"); it != record->end() && it->is_number()) slot = it->get<int>();
    in_self.on_tutorial_state(record->value("type", -1), slot);
  });
}

void pet_manage::show_compose(int in_mode) {
  if (is_disposed() || !party_) return;
  // The panel is made once and kept; later calls only switch which panel is shown and pass the new
  // mode.
  if (!compose_) {
    // In the party panel's place, below the management panel, narrowed to its width.
    compose_ = contents::compose::compose::create(atlas_);
    compose_->set_position(party_->x(), party_->y());
    compose_->set_scale(static_cast<float>(contents::party::party::WIDTH / contents::compose::compose::WIDTH));
    // Placed directly above the party panel in the child order. With party at 0 and management at
    // 1, compose goes in at 1 and management moves to 2, so it still draws over compose.
    group_->add_child_at(compose_, group_->get_child_index(party_.get()) + 1);
  }
  party_->hide();
  compose_->show(in_mode);
}

void pet_manage::hide_compose() {
  if (is_disposed() || !party_) return;
  // The compose panel may not exist yet, as it is made on first use; the party panel is shown
  // again either way.
  if (compose_) compose_->hide();
  party_->show();
}

void pet_manage::on_refresh_party(int32_t in_party_index) {
  // A change to a party other than the selected one is ignored: with party 1 selected, an event
  // for party 2 redraws nothing.
  if (is_disposed() || !party_ || in_party_index != party_->select_party_index()) return;
  (void)party_->refresh(in_party_index);
  (void)manage_->refresh(in_party_index);
}

// Finds the object a tutorial step should point at. Returning early leaves the tutorial running
// untouched, while breaking out with a null target ends it, so a new case must choose between the
// two deliberately.
void pet_manage::on_tutorial_state(int in_type, int in_slot) {
  if (is_disposed() || !party_ || !manage_) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  const platform::display_object* target = nullptr;
  switch (in_type) {
    case REQUEST_MEMBER_SLOT:
      // A slot request counts only in member-change mode; otherwise it is left unanswered and the
      // tutorial goes on.
      if (member_change_pet_index_ < 0 || member_change_party_index_ < 0) return;
      target = party_->get_party_pet_item(in_slot);
      break;
    case REQUEST_CLOSE_BTN:
      target = manage_->btn_close().get();
      break;
    case REQUEST_PET:
      // A pet in the party panel is preferred; the management grid is asked only when the party
      // has none to offer.
      target = party_->get_enable_party_pet_item();
      // The pointing step needs the object while it runs; the grid keeps it.
      if (!target) target = manage_->get_enable_pet_item().get();
      break;
    default:
      return;
  }
  // The tutorial also ends when it does not accept the target, so it is not left waiting on an
  // object it cannot use.
  if (!target || !tutorial.next_step_using_obj(target)) (void)tutorial.end();
}

// did_click_ makes the close happen once: a second hide event returns here and cannot advance the
// tutorial again.
void pet_manage::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
  tutorials_next();
}

bool pet_manage::hide(bool in_use_tween) {
  // If the base refuses to hide, the change flag and the hidden stage are left alone.
  if (!popup::hide(in_use_tween)) return false;
  auto& pets = pet_manager::getInstance();
  // A changed party is announced once for the whole visit, on leaving, and the flag is then
  // cleared so the next hide does not repeat it.
  if (pets.did_party_change()) {
    (void)pets.dispatch_refresh(-1);
    pets.set_did_party_change(false);
  }
  (void)::vesk::logic::game::game_etc_manager::getInstance().reset_change_pvp_info();
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  return true;
}

// Returns false until both panels exist. With management visible the width runs to its right edge,
// which includes the gap through its x; with it hidden, the party panel's width is enough.
bool pet_manage::set_group_rect() {
  if (!party_ || !manage_) return false;
  group_width_ = manage_->visible() ? manage_->x() + manage_->width() : party_->width();
  group_height_ = contents::party::party::HEIGHT;
  return true;
}

void pet_manage::dispose() {
  if (is_disposed()) return;
  // Listeners go before the panels, so no event can reach a handler while the panels are being
  // cleared. The base is disposed last, after everything built on it.
  show_listeners_.clear();
  child_listeners_.clear();
  party_ = kit::clear_sprite(party_);
  manage_ = kit::clear_sprite(manage_);
  compose_ = kit::clear_sprite(compose_);
  member_change_pet_index_ = -1;
  member_change_party_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_MANAGE, .make = make_window<pet_manage>, .atlas_file = "pet_manage",
                  .atlas_folder = "contents/pet_manage/")

}  // namespace vesk::contents::pet::pet_manage
