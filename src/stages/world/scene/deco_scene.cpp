/*
 * Places the crystal with its arrow and a particle layer, and turns a tap on the crystal into the
 * right popup. Everything is created once in build with the crystal hidden. After that, reset
 * refills the particles and decides from lobby kind and progress whether the crystal shows. The
 * tap handler picks its popup by the lobby at the time of the tap, so the same crystal serves more
 * than one kind.
 */
#include "stages/world/scene/deco_scene.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/touch.h"
#include "stages/world/stage_world.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::world::scene {

namespace {
using deco_util = ui::util::skeleton::util;
constexpr double CRYSTAL_WIDTH = 150;
constexpr double CRYSTAL_Y = 150;
// Puts the arrow at y = 150 - 90 = 60.
constexpr double ARROW_ABOVE = 90;
constexpr float PARTICLE_ALPHA = 0.7F;
}  // namespace

std::shared_ptr<deco_scene> deco_scene::create() {
  auto made = platform::make_node<deco_scene>();
  // build calls shared_from_this, which needs an owning shared_ptr. It therefore runs here and not
  // in the constructor, where that call would throw.
  made->build();
  return made;
}

deco_scene::deco_scene() = default;

deco_scene::~deco_scene() = default;

void deco_scene::build() {
  // The crystal's width cancels out and x is the middle of the screen: for a width of 720, 285 +
  // 75 = 360.
  const double x = (logic::enums::WIDTH - CRYSTAL_WIDTH) * 0.5 + CRYSTAL_WIDTH * 0.5;
  crystal_ = deco_util::init_deco(this, "skeleton/worldmap/dragon_crystal", "dragon_crystal", x, CRYSTAL_Y, false);
  arrow_ =
      deco_util::init_deco(this, "skeleton/game_ui/select_arrow", "select_arrow", x, CRYSTAL_Y - ARROW_ABOVE, false);
  if (crystal_) {
    crystal_->set_touchable(true);
    std::weak_ptr<deco_scene> weak = std::static_pointer_cast<deco_scene>(shared_from_this());
    touch_handle_ =
        platform::listen(*crystal_, platform::display_events::TOUCH,
                         platform::weak_call(weak, [](deco_scene& in_self, const platform::common_event& in_e) {
                           // A hidden crystal ignores touches, so the popup cannot open while the
                           // crystal is disabled.
                           if (in_self.crystal_ && in_self.crystal_->visible() &&
                               platform::get_touch(in_e, in_self.crystal_.get(), platform::touch_phase::ended))
                             in_self.on_crystal_touch();
                         }));
  }
  if (arrow_) arrow_->set_touchable(false);
  // Added last so that the particles pass in front of the crystal, and made untouchable so that
  // they do not take its taps.
  particle_scene_ = platform::display_object_container::create();
  particle_scene_->set_alpha(PARTICLE_ALPHA);
  particle_scene_->set_touchable(false);
  add_child(particle_scene_);
  // Stays hidden until the first reset has checked the progress.
  set_crystal_visible(false);
}

bool deco_scene::is_crystal_enable() const {
  const auto& done = tutorial::tutorial_data_manager::getInstance();
  switch (stage_world::current_lobby_kind()) {
    case stage_world::lobby_kind::infinity_lobby:
      return false;
    case stage_world::lobby_kind::trial_room:
      // In the trial room the record of the trial-clear tutorial is enough.
      return done.is_exist(tutorial::tutorial_enum::TYPE_TRIAL_CLEAR);
    case stage_world::lobby_kind::dragon_room:
    default:
      // Two conditions at once: the dragon is cleared and the trial intro is not on record. Once
      // that tutorial is recorded, the crystal is disabled here again. Unknown kinds follow the
      // same rule.
      return contents::dungeon::logic::dungeon_manager::getInstance().did_clear_dragon() &&
             !done.is_exist(tutorial::tutorial_enum::TYPE_TRIAL_INTRO);
  }
}

// Crystal and arrow change together. Without a crystal the arrow is left as it is and the result
// is false.
bool deco_scene::set_crystal_visible(bool in_visible) {
  if (!crystal_) return false;
  crystal_->set_visible(in_visible);
  if (arrow_) arrow_->set_visible(in_visible);
  return true;
}

bool deco_scene::reset() {
  // The layer exists from build until dispose, so it is passed on without a check.
  logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_scene_, true);
  // Decides anew each time, so a crystal forced on by show_crystal disappears at the next reset if
  // the rule says no.
  set_crystal_visible(is_crystal_enable());
  return true;
}

bool deco_scene::show_crystal() { return set_crystal_visible(true); }

void deco_scene::on_crystal_touch() {
  auto& lang = logic::lang::lang_manager::getInstance();
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  if (logic::game::game_etc_manager::getInstance().is_trial_lobby()) {
    std::string text = lang.get_text(logic::lang::lang_enum::INFINITY_DUNGEON_ENTER);
    const std::string points =
        "<font color='#FF6600'>" +
        logic::game::UserCurrency::thousandsSeperate(logic::services::rebirth().earn_rebirth_point()) + "</font>";
    // Replaces the first "{0}" only, three characters long: in "Get {0} points" it is found at 4
    // and characters 4 to 6 give way to the coloured number. A text without it is shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, points);
    using ui::popup::gpu::common_popup_btn_data;
    std::vector<common_popup_btn_data> buttons;
    // The only button of this popup. Its action captures nothing, so it does not depend on this
    // scene still existing.
    buttons.push_back(
        {common_popup_btn_data::INDEX_CONFIRM,
         [] { ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_REBIRTH); },
         lang.get_text(logic::lang::lang_enum::CONFIRM)});
    popups.show_common_popup("", text, std::move(buttons));
    return;
  }
  popups.show_common_confirm_popup(
      lang.get_text(logic::lang::lang_enum::CONFIRM), lang.get_text(logic::lang::lang_enum::MOVE_DEVILDOM_CONFIRM),
      [] { logic::services::tutorial().start(tutorial::tutorial_enum::TYPE_TRIAL_INTRO); }, true);
}

void deco_scene::dispose() {
  if (is_disposed()) return;
  // The listener is let go first, while the crystal it is attached to is still there.
  touch_handle_.reset();
  if (particle_scene_) {
    particle_scene_->remove_from_parent(false);
    particle_scene_->dispose();
    particle_scene_.reset();
  }
  crystal_ = deco_util::clear_deco(crystal_);
  arrow_ = deco_util::clear_deco(arrow_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::world::scene
