/*
 * Builds the reinforcement page once in init and redraws it from the shown pet in refresh, which
 * works out the level line, the stat preview, the dimming of the restore button and the price. A
 * tap on the main button goes through on_reinforcement to the pet manager, which decides whether
 * the step is made. The restore and help buttons share one handler and differ only in the join
 * they open. The tutorial listener lives between add_event and remove_event, and pet_index_ is the
 * state that the taps and the redraw have in common.
 */
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/growth/growth_util.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/stat_lv_up/stat_group.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth::reinforcement {

namespace {

using kit = ui::util::gpu::util;
using ::vesk::contents::pet::contents::growth::growth_util;
using vesk::obj::pet::logic::pet_manager;
// Has to equal the event name the tutorial service dispatches: a mismatch raises no error, and
// on_tutorial_state would simply stop being called.
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
constexpr int RESTORE_W = 140;
constexpr int RESTORE_H = 40;
constexpr int HELP_SIZE = 30;
constexpr int HELP_GAP = 8;

}  // namespace

// The page is built after make_node and not in a constructor because init calls weak_from_this,
// which yields nothing until a shared_ptr owns the object.
std::shared_ptr<reinforcement> reinforcement::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<reinforcement>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

void reinforcement::init() {
  const auto font = ui::popups::popups_util::font();
  txt_level_ = kit::init_text(this, 20, 10, 440, 30, 22, 0xFFFFFF, font, "left", "center", true);
  stat_group_ = ::vesk::obj::pet::ui::stat_lv_up::stat_group::create();
  stat_group_->set_position(20, 48);
  add_child(stat_group_);
  // What sets reinforcement apart from a level: the same gain per step, kept through a
  // rebirth, which sets the pet's level back to 1.
  txt_desc_ = kit::init_text(this, 20, 180, 440, 22, 14, 0xB8C4D0, font, "left", "center");
  kit::set_text(txt_desc_.get(), growth_util::text("PET_REINFORCEMENT_DESC"));
  init_main_btn(growth_util::text("REINFORCEMENT_S"));
  std::weak_ptr<display_object> weak = weak_from_this();
  // The restore control asks the restore question of the pet shown; with no level to give
  // back it looks dimmed and its tap says there is nothing to restore. The question mark
  // beside it opens the same window only to inform, whatever the pet's level.
  auto restore = [weak](bool in_is_help) {
    // The page owns the buttons and the buttons own these handlers, so a strong pointer here would
    // form a cycle and keep the page alive. The lock and the is_disposed test turn a late tap into
    // nothing.
    return [weak, in_is_help](const platform::common_event&) {
      auto self = std::static_pointer_cast<reinforcement>(weak.lock());
      if (self && !self->is_disposed()) (void)self->on_restore(in_is_help);
    };
  };
  auto tex = atlas_ ? atlas_->get_texture("level_up/btn_restore") : nullptr;
  // Without an atlas, or without that texture in it, a plain coloured rectangle of the same 140 by
  // 40 takes its place, so the button can still be seen and tapped.
  if (!tex) tex = kit::solid_texture(RESTORE_W, RESTORE_H, 0x3C5A7A);
  btn_restore_ =
      kit::init_text_btn(this, tex, nullptr, true, restore(false), growth_util::text("REBIRTH_STONE_RESTORE"), 480, 150,
                         0, 10, RESTORE_W, 20, 16, 0xFFFFFF);
  if (btn_restore_) ui::popups::popups_util::fit_placeholder(btn_restore_->btn().get(), atlas_, RESTORE_W, RESTORE_H);
  // The help sits right of the restore button and is centred on its height: x = 480 + 140 + 8 =
  // 628 and y = 150 + (40 - 30) / 2 = 155.
  btn_help_ = kit::init_btn(this, atlas_, "btn_question_20", "", restore(true), 480 + RESTORE_W + HELP_GAP,
                            150 + (RESTORE_H - HELP_SIZE) / 2);
  ui::popups::popups_util::fit_placeholder(btn_help_.get(), atlas_, HELP_SIZE, HELP_SIZE);
  ::vesk::ui::common::stand_in_caption::add(btn_help_.get(), "?", 24);
  // These names are the ones on_restore passes to open_joined, so a renamed join has to change in
  // both places.
  if (btn_restore_) ::vesk::ui::popup::gpu::declare_join(*btn_restore_, RESTORE_JOIN);
  if (btn_help_) ::vesk::ui::popup::gpu::declare_join(*btn_help_, HELP_JOIN);
}

bool reinforcement::shows_owned_pet() const { return pet_index_ >= 0 && growth_util::owned(pet_index_); }

// The ownership test comes before the click sound, so a tap for a pet that is not owned is silent
// and opens nothing. The refund is not tested here.
bool reinforcement::on_restore(bool in_is_help) {
  if (!shows_owned_pet()) return false;
  ui::popups::popups_util::play_click();
  return ::vesk::ui::popup::gpu::open_joined(*this, in_is_help ? HELP_JOIN : RESTORE_JOIN);
}

bool reinforcement::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<reinforcement> weak = std::static_pointer_cast<reinforcement>(shared_from_this());
  // Heard only while shown: the tutorial asks for the button after the tab's tap has
  // shown this page.
  tutorial_ =
      platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                       platform::weak_call(weak, [](reinforcement& in_self, const platform::common_event& in_event) {
                         // The payload is accepted only as a JSON object with an integer "type";
                         // any other shape is ignored, so get<int> does not throw on a foreign
                         // event.
                         const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
                         if (!record || !record->is_object()) return;
                         const auto it = record->find("type");
                         if (it != record->end() && it->is_number_integer()) in_self.on_tutorial_state(it->get<int>());
                       }));
  return true;
}

bool reinforcement::remove_event() {
  if (!part_abstract::remove_event()) return false;
  // Replacing the handle with an empty one drops the listener, and add_event makes a new one the
  // next time the page is shown.
  tutorial_ = {};
  return true;
}

bool reinforcement::refresh() {
  const auto* pet = shown_pet();
  if (!pet) return false;
  const int32_t r = pet->reinforcement_lv();
  const int32_t r_max = pet->reinforcement_lv_max();
  auto& stats = vesk::obj::unit::stat::stat_manager::getInstance();
  // Below the cap the line has three parts: at 3 of 10 it shows the strings for 3 and, in green,
  // 4, then (Max10). At the cap the template skips {1}, but an empty string still fills that slot
  // so that {2} stays the maximum.
  std::string text = r < r_max ? "{0} -> {1}(Max{2})" : "{0}(Max{2})";
  text = vesk::logic::lang::lang_manager::fill(
      text, {stats.str_reinforcement(r),
             r < r_max ? kit::str_html_text(stats.str_reinforcement(r + 1), "00FF00") : std::string(),
             std::to_string(r_max)});
  kit::set_text(txt_level_.get(), text);

  vesk::obj::unit::stat::unit_stat now;
  vesk::obj::unit::stat::unit_stat next;
  // Takes the dungeon and party flag along with the pet, so both stat sets are worked out for the
  // same loadout and differ only by the one added reinforcement.
  growth_util::preview_stats(pet_index_, *pet, dungeon_index_, is_party_, 0, 1, &now, &next);
  stat_group_->set_info(now, next);
  if (btn_restore_) {
    // The refund depends on the level and the star together. Half alpha is only a look: the button
    // keeps its taps, and below one whole point it is drawn dimmed.
    const double refund = vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(r, pet->star());
    btn_restore_->set_alpha(refund >= 1 ? 1.F : 0.5F);
  }

  if (r < r_max) {
    // The price is worked out afresh at every refresh; the tutorial's reinforcement is free.
    const double cost = ::vesk::logic::services::tutorial().is_playing(TUTORIAL_REINFORCEMENT)
                            ? 0
                            : vesk::logic::formula::formula_manager::getInstance().get_reinforment_cost(r, pet->star());
    btn_main_->set_info(PAY_REBIRTH_POINT, cost);
    btn_main_->show();
  } else {
    // Hiding the button also matters to the tutorial, since on_tutorial_state ends it when the
    // button is not visible.
    btn_main_->hide();
  }
  return true;
}

// The effect plays only after the pet manager has accepted the step, so a refusal leaves no sign
// of success. Nothing is redrawn here; the new level appears with the next refresh.
bool reinforcement::on_reinforcement() {
  if (pet_index_ < 0 || !pet_manager::getInstance().reinforcement(pet_index_)) return false;
  growth_util::play_growth_effect();
  return true;
}

// States other than the request for this button are left alone. If the button is missing, hidden
// at the cap, or not accepted by the tutorial as its next target, the tutorial is ended so that it
// does not wait for a tap that cannot come.
void reinforcement::on_tutorial_state(int in_state) {
  if (in_state != STATE_FIND_REINFORCEMENT_BTN || is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (!btn_main_ || !btn_main_->visible() || !tutorial.next_step_using_obj(btn_main_.get(), 0, 0, 0, 0))
    (void)tutorial.end();
}

void reinforcement::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no tutorial event can reach a page whose parts are already
  // cleared. The base is disposed last, after this class has let go of its own children, and the
  // is_disposed test makes a second call do nothing.
  tutorial_ = {};
  txt_level_ = kit::clear_text(txt_level_);
  txt_desc_ = kit::clear_text(txt_desc_);
  stat_group_ = kit::clear_sprite(stat_group_);
  btn_restore_ = kit::clear_text_btn(btn_restore_);
  btn_help_ = kit::clear_btn(btn_help_);
  growth_page::dispose();
}

}  // namespace vesk::contents::pet::contents::growth::reinforcement
