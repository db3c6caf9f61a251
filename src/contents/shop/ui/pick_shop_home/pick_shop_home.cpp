/*
 * Runs the popup from which the player enters the pick shop by its equipment or pet gate. init
 * requests the atlas, and init_contents lays out the texts, the gates and the close button. A
 * gate's click event reaches on_gate, which opens the shop through the join registered under that
 * gate's name. The did_click_ flag is shared by the gates and the close button. Tutorials are
 * served in show, on a gate tap and on state events, and one that cannot be pointed at its gate is
 * ended.
 */
#include "contents/shop/ui/pick_shop_home/pick_shop_home.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop_home/gate_equipment.h"
#include "contents/shop/ui/pick_shop_home/gate_pet.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/pet_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop_home {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
constexpr double GATE_Y = 170;

// Works on its own copy and changes the first match only: "{0} of {0}" with "3" becomes "3 of
// {0}". A text without the key comes back unchanged.
std::string replace_first(std::string in_text, const std::string& in_key, const std::string& in_value) {
  const auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}
}  // namespace

pick_shop_home::pick_shop_home(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true, 0.8, 0) {}

void pick_shop_home::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pick_shop_home", "contents/pick_shop_home/");
}

void pick_shop_home::init_contents() {
  init_group();
  auto* g = group_.get();
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_desc_bg_ = texts::init_fitted(g, atlas_, "desc_bg", 30, 70, WIDTH - 60, 80);
  txt_title_ = kit::init_text(g, 30, 10, 600, 50, 28, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), lang.get_text_using_str("GACHA"));
  txt_desc_ = kit::init_text(g, 50, 74, WIDTH - 100, 72, 18, 0xFFFFFF, font, "left", "center");
  txt_desc_->set_leading(-2);
  // The count comes from the game constant, so the text follows it when it changes.
  const std::string pet_desc = replace_first(lang.get_text_using_str("PICK_SHOP_DESC_PET"), "{0}",
                                             std::to_string(vesk::obj::pet::logic::pet_enum::PICK_FIX_FREE_COUNT));
  kit::set_text(txt_desc_.get(), lang.get_text_using_str("PICK_SHOP_DESC_EQUIPMENT") + "\n" + pet_desc);

  // The popup holds the gates and listener handles, so their callbacks keep only a weak pointer
  // and do not prolong its life.
  std::weak_ptr<pick_shop_home> weak = self<pick_shop_home>();
  gate_equipment_ = gate_equipment::create(atlas_);
  // This gate ends 20 px left of the middle and the pet gate starts 20 px right of it, a gap of 40
  // px.
  gate_equipment_->set_position(static_cast<float>(WIDTH / 2 - gate_abstract::WIDTH - 20), static_cast<float>(GATE_Y));
  g->add_child(gate_equipment_);
  equipment_listener_ = platform::listen(
      *gate_equipment_, gate_abstract::EVENT_CLICK,
      platform::weak_call(weak, [](pick_shop_home& in_self, const platform::common_event&) { in_self.on_gate(0); }));
  // on_gate opens the shop by this same name, so the two strings must match. The argument is the
  // tab to start on: 0 is tab_list::TAB_EQUIPMENT, and the pet gate passes 1 for TAB_PET.
  join_opener("gate_equipment", gate_equipment_->btn(), GATE_OPENS, [] { return std::any(0); });
  gate_pet_ = gate_pet::create(atlas_);
  gate_pet_->set_position(static_cast<float>(WIDTH / 2 + 20), static_cast<float>(GATE_Y));
  g->add_child(gate_pet_);
  pet_listener_ = platform::listen(
      *gate_pet_, gate_abstract::EVENT_CLICK,
      platform::weak_call(weak, [](pick_shop_home& in_self, const platform::common_event&) { in_self.on_gate(1); }));
  join_opener("gate_pet", gate_pet_->btn(), GATE_OPENS, [] { return std::any(1); });
  // If the common texture is missing, btn_close_ stays null.
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](pick_shop_home& in_self, const platform::common_event&) { in_self.on_close(); }),
        "", WIDTH - 70, 8, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 56, 56);
  }
  complete_init();
}

void pick_shop_home::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
}

// When the base refuses to show, neither the listener nor the tutorials are touched.
bool pick_shop_home::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // Heard before any tutorial call below, so that the request of a new step reaches us.
  if (!tutorial_listener_.active()) {
    // The active() check keeps a repeated show from adding a second listener.
    std::weak_ptr<pick_shop_home> weak = self<pick_shop_home>();
    tutorial_listener_ =
        platform::listen(vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                         platform::weak_call(weak, [](pick_shop_home& in_self, const platform::common_event& in_event) {
                           in_self.on_tutorial_state(in_event);
                         }));
  }
  remove_click_event();
  auto& tutorial = vesk::logic::services::tutorial();
  if (tutorial.is_playing(TUTORIAL_PET_TAKE_1) || tutorial.is_playing(TUTORIAL_PET_TAKE_2)) {
    const auto* target = gate_pet_ ? gate_pet_->btn().get() : nullptr;
    // A missing gate button or a refused step ends the tutorial, so it does not go on without a
    // target.
    if (!target || !tutorial.next_step_using_obj(target, 0, 0, 0, 0)) tutorial.end();
  } else {
    (void)tutorial.next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  }
  return true;
}

// Further taps on either gate return here while did_click_ is set, so a quick double tap opens the
// shop once.
void pick_shop_home::on_gate(int in_tab) {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  // The pick shop on the gate's tab.
  (void)open_joined(in_tab == 0 ? "gate_equipment" : "gate_pet");
  auto& tutorial = vesk::logic::services::tutorial();
  if (in_tab == 0)
    (void)tutorial.next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  else
    (void)tutorial.next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2);
}

// Passes the same flag that on_gate sets, which ties closing to the gate taps.
void pick_shop_home::on_close() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void pick_shop_home::on_tutorial_state(const platform::common_event& in_event) {
  if (is_disposed()) return;
  // Data that is not a JSON object is ignored.
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  // The order of the tests matters: the iterator may be read only when it is not end(), and
  // get<int> would throw on a string. Other states are left alone.
  if (it == record->end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_GATE_EQUIPMENT) return;
  auto& tutorial = vesk::logic::services::tutorial();
  const auto* target = gate_equipment_ ? gate_equipment_->btn().get() : nullptr;
  if (!target || !tutorial.next_step_using_obj(target, 0, 0, 0, 0)) tutorial.end();
}

// Listeners go first, while the gates that send their events still exist. The tutorial service is
// not owned by this popup, so its listener has to be dropped here too. The base dispose comes
// last, after the children are released.
void pick_shop_home::dispose() {
  if (is_disposed()) return;
  tutorial_listener_.reset();
  equipment_listener_.reset();
  pet_listener_.reset();
  img_desc_bg_ = kit::clear_img(img_desc_bg_, false);
  btn_close_ = kit::clear_text_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  gate_equipment_ = platform::dispose(gate_equipment_);
  gate_pet_ = platform::dispose(gate_pet_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PICK_SHOP_HOME, .make = make_window<pick_shop_home>, .atlas_file = "pick_shop_home",
                  .atlas_folder = "contents/pick_shop_home/")

}  // namespace vesk::contents::shop::ui::pick_shop_home
