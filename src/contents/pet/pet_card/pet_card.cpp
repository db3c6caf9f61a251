/*
 * Runs the pet card popup. show reads the pet, dungeon and party from its argument, refresh fills
 * the card from the pet's records, and the listeners then keep the card and its side panels in
 * step with equipment changes. The four side panels (equipment detail, ring pet detail, ring pet
 * overview, stats) are built on first use at the same x, so opening one hides the others, and
 * set_group_rect measures the group by the one that shows. Callbacks hold weak pointers and look
 * the card up when they run, since panels come and go during its life.
 */
#include "contents/pet/pet_card/pet_card.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/inventory_panel.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/inventory/inventory.h"
#include "contents/pet/contents/growth/inventory_ring/inventory_ring.h"
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"
#include "contents/pet/contents/ring_pet_overview.h"
#include "contents/pet/contents/stat.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/stat_obj/detail/stat_obj_detail.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;
using ::vesk::obj::pet::logic::info::pet_info_manager;

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
constexpr int32_t PET_UNIT_TYPE = 1;
constexpr const char* EVENT_EQUIPMENT_DETAIL_HIDE = "equipment_detail_hide";
constexpr const char* EVENT_RING_PET_DETAIL_HIDE = "ring_pet_detail_hide";
}  // namespace

pet_card::pet_card(int in_type, bool in_is_auto_remove) : card_popup(in_type, in_is_auto_remove) {}

pet_card::~pet_card() = default;

void pet_card::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas("pet_card", "contents/pet_card/")) init_contents();
}

// The group has to exist before the card is added to it, and the card before init_card can use its
// size. Measuring comes last because set_group_rect reads the finished card.
void pet_card::init_contents() {
  init_group();
  card_ = contents::card::card::create(atlas_);
  group_->add_child(card_);
  init_card(*card_, card_->card_width(), card_->card_height() / 2);
  card_->init_etc();
  join_openers();
  complete_init();
  // After the base completion, which centres the window on the whole screen: the card's
  // title and close button stay clear of the currency bar.
  set_group_rect();
  (void)refresh_pos_except_stat();
}

// Registers the buttons on the card that open other popups. Each join is given functions rather
// than buttons, so the button, the argument and the permission to open are worked out from the
// page showing at that moment.
void pet_card::join_openers() {
  std::weak_ptr<pet_card> weak = self<pet_card>();
  using contents::card::obj::ability::ability_group;
  const auto abilities = [weak]() -> const ability_group* {
    auto self = weak.lock();
    return self && self->card_ ? self->card_->abilities().get() : nullptr;
  };
  // The special ability of the pet the abilities show; nothing before they show one.
  auto special = ability_group::special_join(abilities);
  join_opener(std::move(special.name), std::move(special.button), special.opens, std::move(special.arg),
              std::move(special.before));
  // The reinforcement page's restore (while a level has been bought: before, its tap only says
  // there is nothing to give back) and its help: the restore question, or its help, of the pet
  // the page shows, for an owned pet only.
  using contents::growth::reinforcement::reinforcement;
  // Null unless the growth panel's current part is the reinforcement page. The raw pointer lasts
  // only as long as the panel keeps that page, so look it up again on each use and do not store
  // it.
  const auto page = [weak]() -> reinforcement* {
    auto self = weak.lock();
    const auto& growth = self && self->card_ ? self->card_->growth_panel() : nullptr;
    return growth ? dynamic_cast<reinforcement*>(growth->current_part()) : nullptr;
  };
  for (const bool help : {false, true})
    join_opener(
        help ? reinforcement::HELP_JOIN : reinforcement::RESTORE_JOIN,
        [weak, page, help]() -> std::shared_ptr<platform::display_object> {
          auto self = weak.lock();
          auto* shown = page();
          if (!self || !shown) return nullptr;
          // Help needs only the page to be showing, while restore also needs a level above 0. At
          // reinforcement level 0 the help button is found and the restore one is null.
          if (help) return shown->btn_help();
          const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(self->pet_index_);
          return info && info->reinforcement_lv() > 0 && shown->btn_restore() ? shown->btn_restore()->btn() : nullptr;
        },
        reinforcement::RESTORE_OPENS,
        [page, help] {
          const auto* shown = page();
          // With no reinforcement page showing, -1 stands in for the pet. The help flag tells the
          // two questions apart, as both joins open the same popup.
          return pet_manager::rebirth_stone_restore_arg(shown ? shown->pet_index() : -1, help);
        },
        [page](const std::function<void()>& in_show) {
          // in_show is what opens the popup, so not calling it drops the tap.
          if (const auto* shown = page(); shown && shown->shows_owned_pet()) in_show();
        });
  join_inventory_openers();
}

// Joins the buttons of both inventories, rings and ring pets. The equipment side supplies the
// lists and needs only a way to find each panel, so the pages need not exist yet when this runs.
void pet_card::join_inventory_openers() {
  namespace eq_api = ::vesk::contents::equipment::api;
  std::weak_ptr<pet_card> weak = self<pet_card>();
  // The panel of the ring page, or of the ring-pet page, as it stands.
  const auto find = [weak](bool in_ring_pets) -> eq_api::inventory_finder {
    // The flag is copied into the inner function, which outlives the call to find. Each step from
    // card to page may be null and then gives no panel.
    return [weak, in_ring_pets]() -> eq_api::inventory_panel* {
      auto self = weak.lock();
      const auto& growth = self && self->card_ ? self->card_->growth_panel() : nullptr;
      if (!growth) return nullptr;
      const contents::growth::inventory::inventory* page =
          in_ring_pets ? growth->ring_pet_page().get() : growth->ring_page().get();
      return page ? page->panel().get() : nullptr;
    };
  };
  auto joins = eq_api::screens().ring_inventory_joins(find(false));
  // Both lists hold the same kind of record, so they are merged and registered by one loop; the
  // elements are moved since the lists are not used again.
  for (auto& j : eq_api::ring_pet_panels().inventory_joins(find(true))) joins.push_back(std::move(j));
  for (auto& j : joins)
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
}

// Called by open_detail right after it builds a detail, so each panel's buttons are joined once
// and not on every opening.
void pet_card::join_detail_openers(bool in_is_ring_pet) {
  namespace eq_api = ::vesk::contents::equipment::api;
  std::weak_ptr<pet_card> weak = self<pet_card>();
  auto find = [weak, in_is_ring_pet]() -> ::vesk::ui::stat_obj::detail::stat_obj_detail* {
    auto self = weak.lock();
    if (!self) return nullptr;
    // The member is read at call time rather than captured, so after dispose has cleared the panel
    // the finder no longer hands out the old one.
    return (in_is_ring_pet ? self->ring_pet_detail_ : self->equipment_detail_).get();
  };
  for (auto& j : in_is_ring_pet ? eq_api::ring_pet_panels().detail_joins(std::move(find))
                                : eq_api::screens().detail_joins(std::move(find)))
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
}

bool pet_card::show(const std::any& in_arg) {
  // The base's deferred first show comes without argument: keep what this one gives.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    // A missing field becomes -1. With no pet_index the refresh below fails and the card is hidden
    // again.
    pet_index_ = record->value("pet_index", -1);
    dungeon_index_ = record->value("dungeon_index", -1);
    party_index_ = record->value("party_index", -1);
    show_type_ = record->value("show_type", -1);
  }
  // The indices are stored before this call, so they survive a show that the base puts off and
  // repeats later without an argument.
  if (!popup::show(in_arg)) return false;
  // The normal party set (the main dungeon's) stands for every stage that is not a challenge dungeon.
  if (!common_lib::stage::stage_manager::is_dungeon(dungeon_index_))
    dungeon_index_ = common_lib::stage::stage_enum::ID_DUNGEON_STORY;
  (void)util_show_type_.refresh(show_type_);
  if (!refresh()) {
    hide(false);
    return true;
  }
  // The tab is reset and the listeners are added only once the card has been filled; a card that
  // fails to fill returns above without them.
  card_->reset_tab();
  listen_after_show();
  // Only the close button, a member change or the back key close this card.
  remove_click_event();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTO_REINFORCEMENT, TUTO_REINFORCEMENT);
  return true;
}

// Connects the shown card to the tutorial, the game manager and both equipment event sources. The
// handles are kept in show_listeners_, so the listeners last as long as that list holds them.
void pet_card::listen_after_show() {
  listen_pet_refresh();
  std::weak_ptr<pet_card> weak = self<pet_card>();
  using ev = const platform::common_event&;
  // For plain named events. Binding through the weak pointer gives a handler the card as a
  // reference without keeping the card alive.
  const auto add = [&](platform::event_dispatcher& in_sender, const char* in_name, auto in_fn) {
    show_listeners_.push_back(platform::listen(in_sender, in_name, platform::weak_call(weak, in_fn)));
  };
  add(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE, [](pet_card& in_self, ev in_e) {
    const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
    if (record && record->is_object()) in_self.on_tutorial_state(record->value("type", -1));
  });
  add(::vesk::logic::game::game_manager::getInstance(), EVENT_EQUIPMENT_DETAIL_HIDE,
      [](pet_card& in_self, ev) { hide_panel(in_self.equipment_detail_); });
  add(::vesk::logic::game::game_manager::getInstance(), EVENT_RING_PET_DETAIL_HIDE,
      [](pet_card& in_self, ev) { hide_panel(in_self.ring_pet_detail_); });
  // A tapped ring or ring pet opens its detail beside the card; equipping or refreshing
  // either inventory refills the stats, the slots and the detail shown, whatever unit
  // the change names.
  namespace eq_api = ::vesk::contents::equipment::api;
  using common_lib::event::listen_to;
  auto& rings = eq_api::screens().events();
  auto& ring_pets = eq_api::ring_pet_panels().events();
  const auto keep = [&](platform::listener_handle in_handle) { show_listeners_.push_back(std::move(in_handle)); };
  keep(
      listen_to(rings, eq_api::TOUCH, platform::weak_call(weak, [](pet_card& in_self, const eq_api::touch_event& in_e) {
                  in_self.on_touch_equipment(in_e.index);
                })));
  keep(listen_to(ring_pets, eq_api::RING_PET_TOUCH,
                 platform::weak_call(weak, [](pet_card& in_self, const eq_api::ring_pet_touch_event& in_e) {
                   in_self.on_touch_ring_pet(in_e.index);
                 })));
  // Events that name an item keep the card's selection (false) and refill the matching detail with
  // that item.
  keep(
      listen_to(rings, eq_api::EQUIP, platform::weak_call(weak, [](pet_card& in_self, const eq_api::equip_event& in_e) {
                  in_self.on_equip_changed(false);
                  in_self.refill_detail(in_self.equipment_detail_, in_e.inventory_index);
                })));
  keep(listen_to(rings, eq_api::REFRESH_ITEM, platform::weak_call(weak, [](pet_card& in_self, int32_t in_index) {
                   in_self.on_equip_changed(false);
                   in_self.refill_detail(in_self.equipment_detail_, in_index);
                 })));
  keep(listen_to(ring_pets, eq_api::RING_PET_EQUIP,
                 platform::weak_call(weak, [](pet_card& in_self, const eq_api::ring_pet_equip_event& in_e) {
                   in_self.on_equip_changed(false);
                   in_self.refill_detail(in_self.ring_pet_detail_, in_e.inventory_index);
                 })));
  keep(listen_to(ring_pets, eq_api::RING_PET_REFRESH_ITEM,
                 platform::weak_call(weak, [](pet_card& in_self, int32_t in_index) {
                   in_self.on_equip_changed(false);
                   in_self.refill_detail(in_self.ring_pet_detail_, in_index);
                 })));
  // These events name no item, so there is no index to refill a detail with. The selection is
  // dropped instead (true), because it may no longer match the list.
  for (auto* sender : {&rings, &ring_pets})
    add(*sender, eq_api::REFRESH.name, [](pet_card& in_self, ev) { in_self.on_equip_changed(true); });
  add(rings, eq_api::EQUIP_ALBUM.name, [](pet_card& in_self, ev) { in_self.on_equip_changed(true); });
}

// Accepts a null panel, so callers need not check whether a detail has been built yet.
void pet_card::hide_panel(const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& in_panel) {
  if (in_panel && in_panel->visible()) in_panel->hide();
}

double pet_card::side_panel_x() const { return card_popup::side_panel_x(card_->card_width()); }

// Shows an item's detail beside the card, building the panel on first use. False means nothing was
// opened, and the touch handlers then leave the card's page as it is.
bool pet_card::open_detail(std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& io_panel,
                           bool in_is_ring_pet, int32_t in_inventory_index) {
  if (in_inventory_index < 0 || is_disposed() || !card_ || !group_) return false;
  if (!io_panel) {
    namespace eq_api = ::vesk::contents::equipment::api;
    io_panel = in_is_ring_pet ? eq_api::ring_pet_panels().make_detail(atlas_) : eq_api::screens().make_detail(atlas_);
    if (!io_panel) return false;
    // Hidden before it joins the group, so an empty panel is not seen if the fill below fails.
    io_panel->set_visible(false);
    group_->add_child(io_panel);
    join_detail_openers(in_is_ring_pet);
  }
  // Filled before the other panels are hidden: if the item cannot be shown, whatever was open
  // beside the card stays open.
  if (!io_panel->set_info(in_inventory_index, PET_UNIT_TYPE, pet_index_, dungeon_index_)) return false;
  hide_panel(in_is_ring_pet ? equipment_detail_ : ring_pet_detail_);
  if (stat_ && stat_->visible()) stat_->hide();
  if (ring_pet_overview_ && ring_pet_overview_->visible()) {
    ring_pet_overview_->set_visible(false);
    // The overview is switched off with set_visible alone, so the group, whose width counted it,
    // is measured and placed again here.
    on_refresh_pos();
  }
  io_panel->set_x(static_cast<float>(side_panel_x()));
  io_panel->show();
  return true;
}

// The card turns to its ring inventory only if the detail really opened; on_touch_ring_pet does
// the same with the ring pet inventory.
void pet_card::on_touch_equipment(int32_t in_inventory_index) {
  if (open_detail(equipment_detail_, false, in_inventory_index)) card_->show_inventory();
}

void pet_card::on_touch_ring_pet(int32_t in_inventory_index) {
  if (open_detail(ring_pet_detail_, true, in_inventory_index)) card_->show_inventory_ring();
}

// Refills a built panel even while it is hidden and does not change its visibility. A panel not
// yet built is skipped, as open_detail fills it when it makes it.
void pet_card::refill_detail(const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& in_panel,
                             int32_t in_inventory_index) {
  if (is_disposed() || !in_panel) return;
  (void)in_panel->set_info(in_inventory_index, PET_UNIT_TYPE, pet_index_, dungeon_index_);
}

// Equipment can change the pet's stats, so the stat panel is refilled along with the card's slots.
// in_need_unselect also clears the selected item.
void pet_card::on_equip_changed(bool in_need_unselect) {
  if (is_disposed() || !card_) return;
  refill_stat();
  card_->equipment_equip();
  if (in_need_unselect) card_->unselect_equip();
}

// Fills everything that depends on the current pet. It is false for a negative index, no card or
// no pet record, and show then hides the popup. A pet that is not owned passes a null info and
// still succeeds.
bool pet_card::refresh() {
  if (pet_index_ < 0 || !card_) return false;
  const auto data = pet_manager::getInstance().get_data(pet_index_);
  if (!data) return false;
  (void)card_->set_info(dungeon_index_, party_index_, data.get(), pet_info_manager::getInstance().get_item(pet_index_));
  refill_stat();
  // refill is true only when it hid the overview because the new pet has nothing to show there.
  // Only then did the group's width change, so only then is it laid out again.
  if (contents::ring_pet_overview::refill(ring_pet_overview_.get(), pet_index_)) on_refresh_pos();
  refresh_arrows();
  return true;
}

// Also refills a hidden stat panel, because its toggle shows it again without filling it.
void pet_card::refill_stat() {
  if (stat_) (void)stat_->refill(pet_index_, dungeon_index_, party_index_);
}

// The selected item and the details belong to the pet just left, so they are closed. The stat
// panel and the ring pet overview can stay, since refresh refills them for the new pet.
void pet_card::after_arrow() {
  card_->unselect_equip();
  hide_panel(equipment_detail_);
  hide_panel(ring_pet_detail_);
}

// Clears the other three side panels first, as the stat panel takes the same place. Taps are
// ignored once did_click_ is set.
void pet_card::on_stat_click() {
  if (did_click_ || is_disposed() || !card_) return;
  if (ring_pet_overview_) ring_pet_overview_->set_visible(false);
  hide_panel(equipment_detail_);
  hide_panel(ring_pet_detail_);
  contents::stat::toggle(stat_, *group_, atlas_, side_panel_x(), pet_index_, dungeon_index_, party_index_);
}

void pet_card::on_ring_pet_overview_click() {
  if (did_click_ || is_disposed()) return;
  if (stat_ && stat_->visible()) stat_->hide();
  if (!card_) return;
  hide_panel(equipment_detail_);
  hide_panel(ring_pet_detail_);
  // True both when the overview opened and when it closed, so the group is laid out again either
  // way; false means no panel could be built.
  if (contents::ring_pet_overview::toggle(ring_pet_overview_, *group_, atlas_, side_panel_x(), pet_index_))
    on_refresh_pos();
}

// Points the tutorial at the control it asks for, the close button or the reinforcement tab.
// Requests of another type are left alone.
void pet_card::on_tutorial_state(int in_type) {
  if (is_disposed() || !card_) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  const platform::display_object* target = nullptr;
  double dx = 0, dy = 0, dw = 0, dh = 0;
  if (in_type == REQUEST_CLOSE_BTN) {
    target = card_->btn_close().get();
    dx = dy = 10;
    dw = dh = -10;
  } else if (in_type == REQUEST_REINFORCEMENT_TAB) {
    // The tab's own rectangle: the hole is exactly where the tab takes a touch.
    target = dynamic_cast<const platform::display_object*>(card_->get_tab_item(TAB_REINFORCEMENT));
  } else {
    return;
  }
  // A missing target, or a step the tutorial refuses, ends the tutorial so that it does not wait
  // for a control it cannot point at.
  if (!target || !tutorial.next_step_using_obj(target, dx, dy, dw, dh)) (void)tutorial.end();
}

void pet_card::on_hide_request() {
  // Only the first close request gets past this, so the tutorial is not moved on twice by repeated
  // taps.
  if (!hide_once()) return;
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTO_REINFORCEMENT, TUTO_REINFORCEMENT);
}

bool pet_card::hide(bool in_use_tween) {
  // dispose sets dungeon_index_ back to -1, so the value is copied before the base hide in case
  // hiding leads there.
  const int32_t dungeon = dungeon_index_;
  if (!popup::hide(in_use_tween)) return false;
  auto& etc = ::vesk::logic::game::game_etc_manager::getInstance();
  // Runs only after the base has accepted the hide. Closing a card opened for either PVP dungeon
  // checks for changed PVP info; closing one for the story dungeon resets that record.
  if (dungeon == common_lib::stage::stage_enum::ID_DUNGEON_PVP ||
      dungeon == common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER)
    (void)etc.check_change_pvp_info();
  else
    (void)etc.reset_change_pvp_info();
  return true;
}

bool pet_card::set_group_rect() {
  if (!card_) return false;
  // The right edge of the first panel shown, in the order equipment detail, ring pet
  // detail, ring pet overview, stat panel; else the card's.
  const auto edge = [](const platform::display_object* in_panel) {
    return in_panel && in_panel->visible() ? in_panel->x() + in_panel->width() : -1.0;
  };
  group_width_ = card_->card_width();
  if (const double x = edge(equipment_detail_.get()); x >= 0)
    group_width_ = x;
  else if (const double y = edge(ring_pet_detail_.get()); y >= 0)
    group_width_ = y;
  else if (ring_pet_overview_ && ring_pet_overview_->visible())
    group_width_ = contents::ring_pet_overview::group_width(ring_pet_overview_.get(), group_width_);
  else if (const double z = edge(stat_.get()); z >= 0)
    group_width_ = z;
  group_height_ = card_->card_height();
  return true;
}

// Call this after a side panel appears or goes. The group is measured before it is placed, and the
// left arrow and the card's list areas are adjusted last, once the group has its new position.
void pet_card::on_refresh_pos() {
  if (is_disposed()) return;
  set_group_rect();
  (void)refresh_pos_except_stat();
  keep_left_arrow_on_screen();
  if (card_) card_->reset_list_rect();
}

void pet_card::dispose() {
  if (is_disposed()) return;
  // Listening stops first, so no event can reach the card while its parts are being cleared.
  stop_listening();
  card_ = kit::clear_sprite(card_);
  equipment_detail_ = kit::clear_sprite(equipment_detail_);
  ring_pet_detail_ = kit::clear_sprite(ring_pet_detail_);
  // The indices return to their unset value, so nothing later takes them for a live dungeon or
  // party.
  dungeon_index_ = -1;
  party_index_ = -1;
  card_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_CARD, .make = make_window<pet_card>, .layer = 3, .atlas_file = "pet_card",
                  .atlas_folder = "contents/pet_card/", .pvp_info = true)

}  // namespace vesk::contents::pet::pet_card
