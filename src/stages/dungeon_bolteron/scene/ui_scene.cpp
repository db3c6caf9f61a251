/*
 * Fills the shared battle layer's make hooks with the climb's own bottom bar and start word and
 * the dungeon character bar. Once the base layer has run its init, the fail word is given a taller
 * caption and the climb's text.
 */
#include "stages/dungeon_bolteron/scene/ui_scene.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "stages/dungeon_bolteron/game_ui/hud/hud_btm.h"
#include "stages/dungeon_bolteron/game_ui/word/game_start.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/word/result_fail.h"

namespace vesk::stages::dungeon_bolteron::scene {

namespace {
// The caption holds two lines.
constexpr float FAIL_CAPTION_H = 60;
}  // namespace

// Null when there is no bar or when the bar is of another kind, so callers check the result.
game_ui::hud::hud_btm* ui_scene::bolteron_hud_btm() const { return dynamic_cast<game_ui::hud::hud_btm*>(hud_btm()); }

void ui_scene::init() {
  // The base init goes first, since the fail word is looked up right after it; without that word
  // or its caption field the text is skipped.
  ingame_abstract::scene::ui_scene::init();
  if (auto* fail = result_fail(); fail && fail->txt_caption()) {
    fail->txt_caption()->set_height(FAIL_CAPTION_H);
    fail->txt_caption()->set_text(
        logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::DUNGEON_BOLTERON_FAIL));
  }
}

std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> ui_scene::make_character_info() {
  return ingame_abstract::game_ui::character_info_dungeon::create();
}

std::shared_ptr<ingame_abstract::game_ui::hud::hud_btm_abstract> ui_scene::make_hud_btm() {
  return game_ui::hud::hud_btm::create();
}

}  // namespace vesk::stages::dungeon_bolteron::scene

namespace vesk::stages::dungeon_bolteron::scene {

std::shared_ptr<ingame_abstract::game_ui::word::game_start> ui_scene::make_game_start() {
  return game_ui::word::game_start::create();
}

}  // namespace vesk::stages::dungeon_bolteron::scene
