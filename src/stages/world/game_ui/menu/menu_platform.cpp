/*
 * Acts as a folding parent for two game-service buttons. The constructor keeps the textures of the
 * sub-menus, init() builds from them the children that apply and folds them away, and each tap
 * flips the fold state through set_showing(). A sub-menu that was not built stays null, and the
 * code that walks the pair allows for that.
 */
#include "stages/world/game_ui/menu/menu_platform.h"

#include "common_lib/menu/menu_enum.h"
#include "logic/enums.h"
#include "stages/world/game_ui/menu/menu_achievement.h"
#include "stages/world/game_ui/menu/menu_ranking_platform.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    PLATFORM, .face = "menu/google_play",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> {
      // Besides its own face it looks up those of two other kinds through the registry, so both
      // must be registered by the time the maker runs; a kind that is not found gives a null
      // texture, and its sub-menu is left out.
      return menu_platform::create(f.own(), f.of(menu_enum::TYPE_RANKING_PLATFORM), f.of(menu_enum::TYPE_ACHIEVEMENT));
    },
    .lobby_order = 220,
    .lobby_spot = [](const lobby_state& s) -> std::optional<menu_spot> {
      return menu_spot{s.width - 140, 75, 0.7};
    })

std::shared_ptr<menu_platform> menu_platform::create(const std::shared_ptr<platform::texture>& in_texture,
                                                     const std::shared_ptr<platform::texture>& in_ranking_texture,
                                                     const std::shared_ptr<platform::texture>& in_achievement_texture) {
  return make<menu_platform>(in_texture, in_ranking_texture, in_achievement_texture);
}

// init() receives just the menu's own texture, so the other two are stored here for it to read.
menu_platform::menu_platform(std::shared_ptr<platform::texture> in_ranking_texture,
                             std::shared_ptr<platform::texture> in_achievement_texture)
    : menu_abstract(menu_enum::TYPE_PLATFORM),
      tex_ranking_(std::move(in_ranking_texture)),
      tex_achievement_(std::move(in_achievement_texture)) {}

void menu_platform::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_stand_in_caption("LOBBY_CAPTION_PLATFORM");
  if (tex_ranking_) {
    menu_ranking_ = menu_ranking_platform::create(tex_ranking_);
    // Children are placed relative to this menu, so negative steps fold out to the left: -78 here
    // and -156 for the achievements.
    menu_ranking_->set_x(static_cast<float>(-SUB_MENU_STEP));
    add_child(menu_ranking_);
  }
  // The achievements keep their -156 even when the leaderboard is absent, so no child moves up to
  // fill the gap.
  if (tex_achievement_ && !logic::enums::is_ios()) {
    menu_achievement_ = menu_achievement::create(tex_achievement_);
    menu_achievement_->set_x(static_cast<float>(-2 * SUB_MENU_STEP));
    add_child(menu_achievement_);
  }
  // Has to follow the creation of the children, since it hides those that exist.
  set_showing(false);
}

void menu_platform::set_showing(bool in_showing) {
  is_showing_ = in_showing;
  for (menu_abstract* sub :
       {static_cast<menu_abstract*>(menu_ranking_.get()), static_cast<menu_abstract*>(menu_achievement_.get())}) {
    // Null when its texture was missing or, for the achievements, on iOS.
    if (!sub) continue;
    if (in_showing)
      sub->show();
    else
      sub->hide();
  }
}

void menu_platform::onClick() {
  play_click();
  set_showing(!is_showing_);
}

void menu_platform::dispose() {
  // Makes a second call harmless.
  if (is_disposed()) return;
  // The children go before the base class tears down the menu that holds them.
  menu_ranking_ = platform::dispose(menu_ranking_);
  menu_achievement_ = platform::dispose(menu_achievement_);
  tex_ranking_.reset();
  tex_achievement_.reset();
  is_showing_ = false;
  menu_abstract::dispose();
}

}  // namespace vesk::stages::world::game_ui::menu
