/*
 * Runs a mark's animations in sequence: appear, then normal over and over, then hide on request.
 * Each finished animation arrives in onCompleteAni, which starts the next or sends the dispose
 * event that lets buff_list take the mark back. The game effect setting is checked whenever a mark
 * is shown, loaded or asked to fade.
 */
#include "obj/buff/ui/item/buff_abstract.h"

#include "logic/game/save_data.h"
#include "obj/buff/logic/buff_enum.h"

namespace vesk::obj::buff::ui::item {

using logic::buff_enum;

std::shared_ptr<buff_abstract> buff_abstract::create(int32_t in_type, const std::string& in_path,
                                                     const std::string& in_armature_name) {
  auto m = platform::make_node<buff_abstract>(in_type, in_path, in_armature_name);
  m->init();
  return m;
}

buff_abstract::buff_abstract(int32_t in_type, const std::string& in_path, const std::string& in_armature_name)
    : decoration(in_path, in_armature_name, false, "", "", false, true), type_(in_type) {}

bool buff_abstract::use_game_effect() { return ::vesk::logic::game::save_data::getInstance().use_game_effect(); }

bool buff_abstract::show(const std::string&, bool in_force) {
  if (!use_game_effect()) return decoration::hide();
  return decoration::show(buff_enum::ANI_NAME_APPEAR, in_force);
}

bool buff_abstract::hide_ani() {
  // The fade needs effects on, a loaded body and a mark not already fading. Otherwise the event
  // goes out at once, so the owner still gets to retire the mark; a second request during a fade
  // therefore ends it early.
  const bool can_fade =
      use_game_effect() && body_ && ani_name() != buff_enum::ANI_NAME_HIDE && start_ani(buff_enum::ANI_NAME_HIDE, true);
  if (!can_fade) {
    dispatch_event_with(EVENT_DISPOSE);
    return false;
  }
  return true;
}

bool buff_abstract::clear(bool in_remove_from_cache) {
  decoration::clear(in_remove_from_cache);
  // The type is lost here, so a cleared mark can no longer be found in the pool under its old
  // type.
  type_ = buff_enum::TYPE_NONE;
  return true;
}

void buff_abstract::onLoadedAramture() {
  decoration::onLoadedAramture();
  if (!use_game_effect()) {
    decoration::hide();
  } else if (visible()) {
    // show may have been called before the skeleton arrived, so it is repeated now that there is
    // something to animate.
    show();
  }
}

void buff_abstract::onCompleteAni(const std::string& in_name) {
  decoration::onCompleteAni(in_name);
  if (in_name == buff_enum::ANI_NAME_HIDE) {
    dispatch_event_with(EVENT_DISPOSE);
  } else {
    // Normal restarts itself here, which makes it loop; appear and a shield's hurt animation
    // return to it the same way.
    start_ani(buff_enum::ANI_NAME_NORMAL, true);
  }
}

}  // namespace vesk::obj::buff::ui::item
