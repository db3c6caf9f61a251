/*
 * Lays out a management panel with two shared places and routes events to them: the upper one
 * shows an item detail or a recipe detail, the lower one the inventory or the recipe page.
 * construct makes the details, the tabs and the close button; init_etc adds the lower pages
 * afterwards, so the handlers check each page for null. Tab choices arrive at on_select_tab, while
 * game, equipment, set and tutorial events reach their handlers through listeners_, which is
 * filled by add_event and emptied by remove_event. show and hide tie those listeners to
 * visibility.
 */
#include "contents/equipment/ui/equipment_manage/equipment_manage_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/ui/equipment_manage/deck_detail/deck_detail.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"
#include "contents/equipment/ui/equipment_manage/detail/detail.h"
#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/rect.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using eq_manager = logic::equipment_manager;
using ::vesk::logic::game::game_enum;
using ::vesk::logic::game::game_manager;

namespace {
constexpr double CLOSE_SIZE = 48;
constexpr const char* NO_RECIPE_TAB = "the panel is built without the recipe tab, so nothing shows its recipe page";
}  // namespace

// Needs a node already held by a shared_ptr, because it calls shared_from_this; the create
// functions therefore call it after make_node. Without an atlas it stores the two settings and
// stops, leaving every child null and no listener added.
void equipment_manage_abstract::construct(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_use_make,
                                          int32_t in_equipment_set_index) {
  use_make_ = in_use_make;
  equipment_set_index_ = in_equipment_set_index;
  if (!in_atlas) return;
  atlas_ = in_atlas;
  // Plates are kept in plates_ so that dispose can clear them in one loop. They are added before
  // the other children, so the title, details and tabs are drawn over them.
  const auto plate = [this](const char* in_name, double in_x, double in_y, double in_w, double in_h) {
    auto img = kit::init_img(this, atlas_, in_name, in_x, in_y);
    texts::fit_placeholder(img.get(), atlas_, in_w, in_h);
    plates_.push_back(std::move(img));
  };
  plate("equipment/bg", 0, 0, WIDTH, HEIGHT);
  plate("equipment/name_bg", 0, 0, WIDTH, UPPER_Y - 4);
  // Starting at INNER_X / 2 and being INNER_X narrower than the panel leaves the same margin,
  // INNER_X / 2, on both sides. The inventory plate below follows the same sum.
  plate("equipment/info_bg", INNER_X / 2, UPPER_Y, WIDTH - INNER_X, UPPER_HEIGHT);
  plate("equipment/inven_bg", INNER_X / 2, LOWER_Y - 4, WIDTH - INNER_X, HEIGHT - LOWER_Y);
  plate("equipment/line", INNER_X, TAB_Y - 4, WIDTH - 2 * INNER_X, 2);
  txt_title_ = kit::init_text(this, 0, 0, WIDTH, UPPER_Y - 4, 22, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), screen_text::text("EQUIPMENT_MANAGE"));

  // The panel owns the tab list and the close button, so their callbacks must not own the panel in
  // turn.
  std::weak_ptr<equipment_manage_abstract> weak =
      std::static_pointer_cast<equipment_manage_abstract>(shared_from_this());
  // The recipe detail and the item detail take the same position. Both start hidden, and
  // show_detail and on_show_deck_detail each hide the other one before showing their own.
  deck_detail_ = deck_detail::deck_detail::create(atlas_);
  deck_detail_->set_position(static_cast<float>(INNER_X), static_cast<float>(UPPER_Y));
  add_child(deck_detail_);
  deck_detail_->hide();
  // A panel built without the recipe tab (the PvP heroine's) holds the recipe page all the same,
  // where no player can bring it up: its buttons' joins are not asked of the window.
  if (!use_make_) ::vesk::ui::popup::gpu::mark_unshowable(*deck_detail_, NO_RECIPE_TAB);
  // Takes the loadout stored at the top of construct, so that assignment has to stay ahead of this
  // call.
  detail_ = detail::detail::create(atlas_, equipment_set_index_);
  detail_->set_position(static_cast<float>(INNER_X), static_cast<float>(UPPER_Y));
  add_child(detail_);
  detail_->hide();
  tab_list_ = tab::tab_list::create(atlas_, use_make_);
  tab_list_->set_position(static_cast<float>(INNER_X), static_cast<float>(TAB_Y));
  add_child(tab_list_);
  // Kept apart from listeners_: hide drops those, while the tab listener lasts until dispose.
  tab_listener_ = platform::listen(
      *tab_list_, tab::tab_list::EVENT_SELECT,
      platform::weak_call(weak, [](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
        // A payload that is not an int is ignored.
        if (const auto* type = in_e.get<int>()) in_self.on_select_tab(*type);
      }));
  btn_close_ = kit::init_btn_using_texture(
      this, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(
          weak, [](equipment_manage_abstract& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - CLOSE_SIZE, 0);
  // A stand-in picture larger than the button's nominal size is drawn at that size.
  if (btn_close_ && btn_close_->width() > CLOSE_SIZE) {
    btn_close_->set_width(static_cast<float>(CLOSE_SIZE));
    btn_close_->set_height(static_cast<float>(CLOSE_SIZE));
    btn_close_->set_x(static_cast<float>(WIDTH - CLOSE_SIZE));
  }
  (void)add_event();
}

std::shared_ptr<platform::display_object_container> equipment_manage_abstract::node() {
  return std::static_pointer_cast<platform::display_object_container>(shared_from_this());
}

// Each page is made once, so a repeated call adds nothing. Without an atlas neither page is made.
void equipment_manage_abstract::init_etc() {
  if (!atlas_) return;
  if (!deck_inventory_) {
    deck_inventory_ = deck_inventory::deck_inventory::create(atlas_);
    deck_inventory_->set_position(static_cast<float>(INNER_X), static_cast<float>(LOWER_Y));
    add_child(deck_inventory_);
    (void)deck_inventory_->init_etc();
    // The recipe page shares its position with the inventory and stays hidden until its tab is
    // chosen.
    deck_inventory_->hide();
    if (!use_make_) ::vesk::ui::popup::gpu::mark_unshowable(*deck_inventory_, NO_RECIPE_TAB);
  }
  if (!inventory_) {
    inventory_ = inventory::inventory::create(atlas_, equipment_set_index_);
    inventory_->set_position(static_cast<float>(INNER_X), static_cast<float>(LOWER_Y));
    add_child(inventory_);
    (void)inventory_->init_etc();
  }
}

bool equipment_manage_abstract::reset_tab() { return tab_list_ && tab_list_->reset(tab::tab_list::TAB_WEAPON); }

// Gives -1 when there is no tab list or the selected tab lies outside the range from weapon to
// armor. The callers take -1 to mean that no equipment list is to be redrawn.
int32_t equipment_manage_abstract::current_equipment_type() const {
  if (!tab_list_) return -1;
  const int type = tab_list_->select_type();
  return type >= tab::tab_list::TAB_WEAPON && type <= tab::tab_list::TAB_ARMOR ? type : -1;
}

void equipment_manage_abstract::on_select_tab(int in_tab) {
  if (in_tab < 0) return;
  if (in_tab == tab::tab_list::TAB_MAKE) {
    // Only one page may fill the lower area, so the inventory goes before the recipe page appears,
    // and the other way round for the other tabs.
    if (inventory_) inventory_->hide();
    if (deck_inventory_) {
      // The page hears purchases only while shown, so it is refreshed after each show to catch up
      // on those made in between.
      deck_inventory_->show();
      (void)deck_inventory_->refresh();
    }
    return;
  }
  if (deck_inventory_) deck_inventory_->hide();
  if (!inventory_) return;
  inventory_->show();
  // Only tabs up to TAB_ARMOR name an equipment type to fill the inventory with; a higher one just
  // shows the page.
  if (in_tab <= tab::tab_list::TAB_ARMOR) (void)inventory_->refresh(in_tab);
}

bool equipment_manage_abstract::show_detail(int32_t in_inventory_index) {
  // set_info comes first, so an index it refuses leaves the current detail on screen.
  if (in_inventory_index < 0 || !detail_ || !detail_->set_info(in_inventory_index)) return false;
  if (deck_detail_) deck_detail_->hide();
  detail_->show();
  return true;
}

// True for every index that is not negative, even when show_detail could not show the item.
bool equipment_manage_abstract::select(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  (void)show_detail(in_inventory_index);
  return true;
}

bool equipment_manage_abstract::unselect_inven() {
  // Either page may hold a selection, whichever of them is visible, so both are cleared.
  if (inventory_) (void)inventory_->unselect_item();
  if (deck_inventory_) (void)deck_inventory_->unselect_item();
  return true;
}

void equipment_manage_abstract::on_show_deck_detail(int32_t in_make_index) {
  // As in show_detail, the recipe is filled in before the item detail is hidden, so a refused
  // index changes nothing on screen.
  if (in_make_index < 0 || !deck_detail_ || !deck_detail_->set_info(in_make_index)) return;
  if (detail_) detail_->hide();
  deck_detail_->show();
}

void equipment_manage_abstract::on_equip(int32_t in_part, int32_t in_inventory_index) {
  // A negative index skips the detail. This refills the detail without calling show on it.
  if (detail_ && in_inventory_index >= 0) (void)detail_->set_info(in_inventory_index);
  const int type = eq_manager::convert_part_to_type(in_part);
  // The inventory is redrawn only when its tab shows the changed type. The check for type >= 0
  // matters because current_equipment_type can be -1 too, and two values of -1 would count as a
  // match.
  if (inventory_ && type >= 0 && type == current_equipment_type()) (void)inventory_->refresh(type);
}

void equipment_manage_abstract::on_refresh_item(int32_t in_inventory_index) {
  if (detail_ && in_inventory_index >= 0) (void)detail_->set_info(in_inventory_index);
  if (inventory_) (void)inventory_->refresh_item(in_inventory_index);
}

void equipment_manage_abstract::on_refresh_all() {
  // The item on show may be gone, for instance after a sale, so the detail is hidden and not
  // refilled.
  if (detail_) detail_->hide();
  const int32_t type = current_equipment_type();
  // On a tab without an equipment type the inventory keeps its rows; on_select_tab refills it when
  // an equipment tab is chosen next.
  if (inventory_ && type >= 0) (void)inventory_->refresh(type);
  (void)unselect_inven();
}

// Looks up the control the tutorial wants to point at, then passes it on with offsets that correct
// its box. The target stays null when the page holding the control does not exist.
void equipment_manage_abstract::on_tutorial_state(int in_type, int32_t in_additional_info) {
  const platform::display_object* target = nullptr;
  switch (in_type) {
    case STATE_FIND_SLOT:
      if (inventory_)
        if (auto* slot = inventory_->get_equipment_slot(in_additional_info)) target = slot->sprite();
      break;
    case STATE_FIND_CLOSE_BTN:
      target = btn_close_.get();
      break;
    case STATE_FIND_EQUIP_BTN:
      if (detail_) target = detail_->btn_equip().get();
      break;
    case STATE_FIND_DISASSEMBLE_BTN:
      if (detail_) target = detail_->btn_disassemble().get();
      break;
    case STATE_FIND_REINFORCEMENT_BTN:
      if (detail_) target = detail_->btn_reinforcement().get();
      break;
    // States meant for other windows return here, before the code below that could end the
    // tutorial.
    default:
      return;
  }
  auto& tutorial = ::vesk::logic::services::tutorial();
  // The pointing service leaves out the scales above the control; the hero window
  // shrinks this panel, so the difference becomes offsets: the box pointed at is the one
  // the player sees.
  const auto seen = kit::get_touch_rect(target, 0, 0, 0, 0, this);
  // The same box without this panel's scales. If seen starts at 90 and is 80 wide while plain
  // starts at 100 and is 100 wide, the offsets are -10 for the left edge and -20 for the width.
  const auto plain = kit::get_touch_rect(target);
  // If a box is missing or the service refuses the step, the tutorial ends.
  if (!seen || !plain ||
      !tutorial.next_step_using_obj(target, seen->left - plain->left, seen->top - plain->top,
                                    seen->width() - plain->width(), seen->height() - plain->height()))
    (void)tutorial.end();
}

// Sends EVENT_HIDE and does not hide the panel itself; that is left to whoever listens. The
// tutorial step follows the event.
void equipment_manage_abstract::on_close() {
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  (void)dispatch_event_with(EVENT_HIDE);
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REWARD_BOX, TUTORIAL_EQUIPMENT);
}

bool equipment_manage_abstract::add_event() {
  // The flag prevents doubled listeners, as construct and show both call this. A disposed panel
  // takes none.
  if (did_add_event_ || is_disposed()) return false;
  did_add_event_ = true;
  std::weak_ptr<equipment_manage_abstract> weak =
      std::static_pointer_cast<equipment_manage_abstract>(shared_from_this());
  // Wraps a handler so that it gets the panel as a reference. It captures weak by reference, which
  // holds only because on is used up before add_event returns; each handler is moved into its own
  // callback.
  const auto on = [&weak](auto in_fn) {
    return platform::weak_call(
        weak, [fn = std::move(in_fn)](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
          fn(in_self, in_e);
        });
  };
  auto& eq = eq_manager::getInstance();
  listeners_.push_back(platform::listen(game_manager::getInstance(), game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL,
                                        on([](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
                                          // The index travels inside a std::any, as
                                          // deck_list::announce packs it.
                                          if (const auto* index = common_lib::event::event_data_as<int32_t>(in_e))
                                            in_self.on_show_deck_detail(*index);
                                        })));
  listeners_.push_back(platform::listen(eq, eq_manager::EVENT_EQUIP,
                                        on([](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
                                          if (const auto* data = in_e.get<logic::equip_event>())
                                            in_self.on_equip(data->part, data->inventory_index);
                                        })));
  listeners_.push_back(platform::listen(eq, eq_manager::EVENT_REFRESH_ITEM,
                                        on([](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
                                          if (const auto* index = in_e.get<int32_t>()) in_self.on_refresh_item(*index);
                                        })));
  // Neither event is read for an index, so both lead to the full refresh.
  for (const char* name : {eq_manager::EVENT_REFRESH, eq_manager::EVENT_EQUIP_ALBUM})
    listeners_.push_back(platform::listen(
        eq, name,
        on([](equipment_manage_abstract& in_self, const platform::common_event&) { in_self.on_refresh_all(); })));
  // Another set means other worn items, which can touch any row, so this is a full refresh too.
  listeners_.push_back(platform::listen(
      logic::set_info::equipment_set_info_manager::getInstance(),
      logic::set_info::equipment_set_info_manager::EVENT_SET_CHANGE,
      on([](equipment_manage_abstract& in_self, const platform::common_event&) { in_self.on_refresh_all(); })));
  listeners_.push_back(platform::listen(::vesk::logic::services::tutorial().events(), "event_change_tuto_state",
                                        on([](equipment_manage_abstract& in_self, const platform::common_event& in_e) {
                                          const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
                                          // The field types are checked before any get, because
                                          // nlohmann::json throws when, for example, a string is
                                          // read as a number.
                                          if (!record || !record->is_object()) return;
                                          const auto type = record->find("type");
                                          if (type == record->end() || !type->is_number_integer()) return;
                                          const auto info = record->find("additional_info");
                                          // An additional_info of 5 gives 5; a missing one or the
                                          // text "5" gives -1.
                                          const int32_t extra = info != record->end() && info->is_number_integer()
                                                                    ? info->get<int32_t>()
                                                                    : -1;
                                          in_self.on_tutorial_state(type->get<int>(), extra);
                                        })));
  return true;
}

bool equipment_manage_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  // Destroying the handles is what ends the listening. tab_listener_ is not among them.
  listeners_.clear();
  return true;
}

void equipment_manage_abstract::show() {
  (void)add_event();
  // Visibility changes before EVENT_REFRESH_POS goes out, so a listener that checks the panel sees
  // its new state. hide keeps the same order.
  set_visible(true);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_POS);
}

void equipment_manage_abstract::hide() {
  (void)remove_event();
  set_visible(false);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_POS);
}

void equipment_manage_abstract::dispose() {
  // Makes a second dispose harmless. The listeners go next, so that no event reaches a panel whose
  // children are half released.
  if (is_disposed()) return;
  (void)remove_event();
  tab_listener_.reset();
  for (auto& img : plates_) img = kit::clear_img(img);
  plates_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  tab_list_ = platform::dispose(tab_list_);
  detail_ = platform::dispose(detail_);
  deck_detail_ = platform::dispose(deck_detail_);
  inventory_ = platform::dispose(inventory_);
  deck_inventory_ = platform::dispose(deck_inventory_);
  atlas_.reset();
  equipment_set_index_ = -1;
  // Comes last, once the panel's own references to its children are released.
  display_object_container::dispose();
}

std::shared_ptr<equipment_manage> equipment_manage::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<equipment_manage>();
  // Builds the panel with the recipe tab and -1, which the item detail takes as the loadout in
  // use.
  out->construct(in_atlas, true, -1);
  return out;
}

std::shared_ptr<equipment_manage_pvp> equipment_manage_pvp::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_equipment_set_index) {
  auto out = platform::make_node<equipment_manage_pvp>();
  // Has no recipe tab and works on the loadout the caller names; construct then marks the recipe
  // pages as unshowable.
  out->construct(in_atlas, false, in_equipment_set_index);
  return out;
}

}  // namespace vesk::contents::equipment::ui::equipment_manage
