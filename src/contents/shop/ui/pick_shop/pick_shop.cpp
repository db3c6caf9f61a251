/*
 * Runs the gacha window: it builds one page per tab, joins the pages' buttons to the windows they
 * open, and moves tutorials along. A tap on a panel enters through open_for, which records the
 * panel and its type and then runs a named join; the join's callbacks read that record back for
 * their argument and checks. The joins find their buttons through look-ups that walk the rows of a
 * page each time they are called. Tutorial steps are advanced on show, on close and on a tutorial
 * state event.
 */
#include "contents/shop/ui/pick_shop/pick_shop.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_call.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_abstract.h"
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.h"
#include "contents/shop/ui/pick_shop/equipment/pick_shop_equipment.h"
#include "contents/shop/ui/pick_shop/obj/pick_item.h"
#include "contents/shop/ui/pick_shop/obj/pick_list.h"
#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "contents/shop/ui/pick_shop/obj/pick_panel.h"
#include "contents/shop/ui/pick_shop/pet/list/contents/contents_abstract.h"
#include "contents/shop/ui/pick_shop/pet/pick_shop_pet.h"
#include "contents/shop/ui/pick_shop/ring_pet/list/contents/contents_abstract.h"
#include "contents/shop/ui/pick_shop/ring_pet/pick_shop_ring_pet.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/common/part_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using part = ::vesk::ui::common::part_abstract;

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
// Both pet tutorial numbers repeat the constants of the same names in pick_shop_pet, so a change
// has to be made in both places.
constexpr int TUTORIAL_PET_TAKE_1 = 4;
constexpr int TUTORIAL_PET_TAKE_2 = 5;
constexpr int TUTORIAL_EQUIPMENT = 13;
// Serves as the left edge of the pages and as the margin on both sides of the line under the tabs.
constexpr double PAGE_X = 24;
constexpr double PAGE_Y = 124;

// The page of a tab; none for a tab without page.
std::shared_ptr<part> make_page(int in_tab, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  switch (in_tab) {
    case tab_list::TAB_EQUIPMENT:
      return equipment::pick_shop_equipment::create(in_tab, in_atlas);
    case tab_list::TAB_PET:
      return pet::pick_shop_pet::create(in_tab, in_atlas);
    case tab_list::TAB_EQUIPMENT_RING_PET:
      return ring_pet::pick_shop_ring_pet::create(in_tab, in_atlas);
    default:
      return nullptr;
  }
}

// A look-up of the help button of the first panel of class T in the list of the window's
// page of a tab; null while none is there.
template <class T>
std::function<std::shared_ptr<platform::display_object>()> first_help(std::weak_ptr<pick_shop> in_window, int in_tab) {
  // The rows are searched at each call, so a list rebuilt since the join was made is still
  // searched in its present state. The weak pointer keeps this function from holding the window
  // alive.
  return [in_window, in_tab]() -> std::shared_ptr<platform::display_object> {
    auto window = in_window.lock();
    // A closed window, a missing page and a part that is not a pick_page all end up as null here,
    // and the loop below then does not run.
    const auto page = window ? std::dynamic_pointer_cast<obj::pick_page>(window->page(in_tab)) : nullptr;
    const auto rows = page ? page->list() : nullptr;
    for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
      const auto row = std::dynamic_pointer_cast<obj::pick_item>(rows->get_item(static_cast<int>(i)));
      // The first panel of class T ends the search, even if its help button is null.
      if (auto panel = row ? std::dynamic_pointer_cast<T>(row->contents()) : nullptr) return panel->btn_help();
    }
    return nullptr;
  };
}

// A look-up of the first button in_button answers on a panel of class T in the list of the
// window's page of a tab; null while none is there.
template <class T>
std::function<std::shared_ptr<platform::display_object>()> first_button(
    std::weak_ptr<pick_shop> in_window, int in_tab, std::function<platform::display_object*(const T&)> in_button) {
  // in_button is copied into the look-up, because the parameter itself is gone by the time the
  // look-up is called.
  return [in_window, in_tab, in_button]() -> std::shared_ptr<platform::display_object> {
    auto window = in_window.lock();
    const auto page = window ? std::dynamic_pointer_cast<obj::pick_page>(window->page(in_tab)) : nullptr;
    const auto rows = page ? page->list() : nullptr;
    for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
      const auto row = std::dynamic_pointer_cast<obj::pick_item>(rows->get_item(static_cast<int>(i)));
      const auto panel = row ? std::dynamic_pointer_cast<T>(row->contents()) : nullptr;
      // A panel for which in_button answers null is passed over and the search goes on, unlike in
      // first_help. shared_from_this turns the raw button pointer into a shared one, which
      // requires that the button is already owned by a shared_ptr.
      if (auto* b = panel ? in_button(*panel) : nullptr) return b->shared_from_this();
    }
    return nullptr;
  };
}
}  // namespace

pick_shop::pick_shop(int in_type, bool in_is_auto_remove)
    : tab_window(in_type, in_is_auto_remove, tab_list::TAB_EQUIPMENT, true) {}

void pick_shop::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pick_shop", "contents/pick_shop/");
}

// The group has to be made first, since the background and the line are built into it.
// complete_init comes last because it initialises the parts placed above.
void pick_shop::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  // The line is 1190 - 2 * 24 = 1142 wide, which leaves 24 free on either side.
  img_line_ = texts::init_fitted(g, atlas_, "line", PAGE_X, 116, WIDTH - 2 * PAGE_X, 4);
  add_title(WIDTH, vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GACHA"),
            {.x = 24, .y = 8, .height = 48, .size = 28, .outlined = false, .width = 500, .align = "left"});
  // Made in the order pet, equipment, ring pet.
  for (int tab : {tab_list::TAB_PET, tab_list::TAB_EQUIPMENT, tab_list::TAB_EQUIPMENT_RING_PET})
    (void)place_part(tab, make_page(tab, atlas_), PAGE_X, PAGE_Y);
  add_tabs(24, 64);
  // The close button starts at x 1190 - 70 = 1120, at the same height as the title.
  add_text_close(WIDTH - 70, 8);
  join_openers();
  complete_init();
}

// Each join gets a name, a look-up for its button, the popup kind it opens and a function making
// the argument. The help joins and the choice joins also get a step that decides whether the
// window is shown, by calling in_show or leaving it out. open_for runs a join by its name, so the
// names here have to agree with those the panels pass.
void pick_shop::join_openers() {
  namespace equipment_rows = equipment::list::contents;
  namespace pet_rows = pet::list::contents;
  namespace ring_pet_rows = ring_pet::list::contents;
  // The callbacks below capture this weak pointer, so none of them keeps the window alive, and
  // each one has to cope with a window that is gone.
  std::weak_ptr<pick_shop> weak = self<pick_shop>();
  // Each help button opens the help of the panel tapped, as the feature owning its records
  // shows it; a panel whose help shows nothing opens nothing.
  const auto help = [weak]() -> std::optional<common_lib::popup::popup_call> {
    auto self = weak.lock();
    const auto panel = self ? self->tapped_panel() : nullptr;
    return panel ? panel->help_call() : std::nullopt;
  };
  // Asks the tapped panel anew for its call and passes on only the argument; without a call the
  // argument is an empty any.
  const auto help_arg = [help] {
    auto call = help();
    return call ? std::move(call->arg) : std::any();
  };
  // Binds the popup kind of one join. A call for another kind is not shown, because its argument
  // belongs to a different window than the one this join opens.
  const auto help_step = [help](unsigned in_opens) {
    return [help, in_opens](const std::function<void()>& in_show) {
      if (const auto call = help(); call && call->kind == in_opens) in_show();
    };
  };
  join_opener("equipment_help", first_help<equipment_rows::contents_abstract>(weak, tab_list::TAB_EQUIPMENT),
              equipment_rows::contents_abstract::HELP_OPENS, help_arg,
              help_step(equipment_rows::contents_abstract::HELP_OPENS));
  join_opener("pet_help", first_help<pet_rows::contents_abstract>(weak, tab_list::TAB_PET),
              pet_rows::contents_abstract::HELP_OPENS, help_arg, help_step(pet_rows::contents_abstract::HELP_OPENS));
  join_opener("ring_pet_help", first_help<ring_pet_rows::contents_abstract>(weak, tab_list::TAB_EQUIPMENT_RING_PET),
              ring_pet_rows::contents_abstract::HELP_OPENS, help_arg,
              help_step(ring_pet_rows::contents_abstract::HELP_OPENS));
  // The panels of the tickets and cards held: a choice ticket or card opens its choice, a
  // card of ten draws its confirmation, each of the type of the panel tapped. A choice first
  // takes the tapped panel's checks (the inventory's room, a ticket or card held).
  const auto tapped = [weak] {
    // Read when the argument is asked for, not when the join is made, so it gives the type of the
    // latest tap. It is -1 when the window is gone or no type was given.
    auto self = weak.lock();
    return std::any(self ? self->tapped_type_ : -1);
  };
  // If the list was rebuilt and the tapped panel no longer exists, the choice is not shown.
  const auto choice_checks = [weak](const std::function<void()>& in_show) {
    auto self = weak.lock();
    const auto panel = self ? self->tapped_panel() : nullptr;
    if (panel && panel->check_choice()) in_show();
  };
  join_opener("equipment_pick_multi",
              first_button<equipment_rows::contents_pick_equipment_card>(
                  weak, tab_list::TAB_EQUIPMENT,
                  [](const equipment_rows::contents_pick_equipment_card& in_panel) -> platform::display_object* {
                    // The ten-draw button can be missing on a card panel; the null answer makes
                    // first_button try the next row.
                    return in_panel.btn_pick_multi() ? in_panel.btn_pick_multi()->btn().get() : nullptr;
                  }),
              equipment_rows::contents_pick_equipment_card::PICK_MULTI_OPENS, tapped);
  join_opener(
      "equipment_choice",
      first_button<equipment_rows::contents_pick_equipment_card_choice>(
          weak, tab_list::TAB_EQUIPMENT,
          [](const equipment_rows::contents_pick_equipment_card_choice& in_panel) { return in_panel.btn_buy(); }),
      equipment_rows::contents_pick_equipment_card_choice::CHOICE_OPENS, tapped, choice_checks);
  // The look-up goes through the common base class of the pet panels, so is_choice is needed to
  // pass over the panels that are no choice.
  join_opener("pet_choice",
              first_button<pet_rows::contents_abstract>(weak, tab_list::TAB_PET,
                                                        [](const pet_rows::contents_abstract& in_panel) {
                                                          return in_panel.is_choice() ? in_panel.btn_buy() : nullptr;
                                                        }),
              pet_rows::contents_abstract::CHOICE_OPENS, tapped, choice_checks);
  join_opener("ring_pet_choice",
              first_button<ring_pet_rows::contents_pick_ring_pet_card_choice>(
                  weak, tab_list::TAB_EQUIPMENT_RING_PET,
                  [](const ring_pet_rows::contents_pick_ring_pet_card_choice& in_panel) { return in_panel.btn_buy(); }),
              ring_pet_rows::contents_pick_ring_pet_card_choice::CHOICE_OPENS, tapped, choice_checks);
}

// Climbs from the panel's parent upwards until a node is a pick_shop, so the depth at which the
// panel is nested does not matter.
bool pick_shop::open_for(obj::pick_panel& in_panel, const char* in_join, int in_type) {
  for (auto* node = in_panel.parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<pick_shop*>(node)) {
      // Type and panel are stored before the join runs, because its argument and checks read them.
      // A tap that passes no type, such as a help tap, sets the type back to -1.
      window->tapped_type_ = in_type;
      // Kept as a weak pointer, so the record does not prolong the panel's life. The panel has to
      // be owned by a shared_ptr for shared_from_this to work.
      window->tapped_panel_ = std::static_pointer_cast<obj::pick_panel>(in_panel.shared_from_this());
      // The panel's tap runs the name its button declared, as any tap inside a window does.
      return ::vesk::ui::popup::gpu::open_joined(in_panel, in_join);
    }
  }
  return false;
}

void pick_shop::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
  init_parts();
}

bool pick_shop::show(const std::any& in_arg) {
  // When the base refuses to show, the equipment tutorial stays at its step.
  if (!tab_window::show(in_arg)) return false;
  // After the page is shown, so that it hears the request of the new step.
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  return true;
}

void pick_shop::on_open() {
  // Keeps the listener already in place if the window opens again before it is disposed.
  if (!tutorial_listener_.active()) {
    std::weak_ptr<pick_shop> weak = self<pick_shop>();
    tutorial_listener_ =
        platform::listen(vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                         platform::weak_call(weak, [](pick_shop& in_self, const platform::common_event& in_event) {
                           in_self.on_tutorial_state(in_event);
                         }));
  }
  remove_click_event();
}

void pick_shop::onShow() {
  tab_window::onShow();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_PICK_SHOP_HOME);
}

bool pick_shop::on_close() {
  // A close the base refuses leaves the tutorials untouched.
  if (!tab_window::on_close()) return false;
  auto& tutorial = vesk::logic::services::tutorial();
  // The equipment tutorial is tried only when the pet call reports false, so one close advances at
  // most one of them.
  if (!tutorial.next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2))
    (void)tutorial.next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  return true;
}

void pick_shop::on_tutorial_state(const platform::common_event& in_event) {
  if (is_disposed()) return;
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  // Events whose data is no JSON object are ignored.
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  // The order of the tests matters: the entry must exist before it is read, and it must be an
  // integer before get is called, which would throw on a string. The number 34 passes, while the
  // text "34" is ignored.
  if (it == record->end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_PICK_SHOP_CLOSE_BTN) return;
  auto& tutorial = vesk::logic::services::tutorial();
  // The hole is the close button's own box, untrimmed.
  if (!btn_close() || !tutorial.next_step_using_obj(btn_close()->btn().get())) tutorial.end();
}

void pick_shop::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no tutorial event reaches the window while it is being taken
  // apart.
  tutorial_listener_.reset();
  img_line_ = kit::clear_img(img_line_, false);
  tab_window::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PICK_SHOP, .make = make_window<pick_shop>, .atlas_file = "pick_shop",
                  .atlas_folder = "contents/pick_shop/")

}  // namespace vesk::contents::shop::ui::pick_shop
