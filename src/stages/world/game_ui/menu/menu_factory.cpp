#include "stages/world/game_ui/menu/menu_factory.h"

#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"
#include "stages/world/game_ui/menu/menu_achievement.h"
#include "stages/world/game_ui/menu/menu_album.h"
#include "stages/world/game_ui/menu/menu_animal.h"
#include "stages/world/game_ui/menu/menu_artifact.h"
#include "stages/world/game_ui/menu/menu_dragon.h"
#include "stages/world/game_ui/menu/menu_dungeon.h"
#include "stages/world/game_ui/menu/menu_dungeon_bolteron_return.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "stages/world/game_ui/menu/menu_gacha.h"
#include "stages/world/game_ui/menu/menu_goods_period.h"
#include "stages/world/game_ui/menu/menu_guide.h"
#include "stages/world/game_ui/menu/menu_hero.h"
#include "stages/world/game_ui/menu/menu_mission.h"
#include "stages/world/game_ui/menu/menu_notice.h"
#include "stages/world/game_ui/menu/menu_pet.h"
#include "stages/world/game_ui/menu/menu_platform.h"
#include "stages/world/game_ui/menu/menu_pvp.h"
#include "stages/world/game_ui/menu/menu_ranking.h"
#include "stages/world/game_ui/menu/menu_ranking_platform.h"
#include "stages/world/game_ui/menu/menu_rebirth.h"
#include "stages/world/game_ui/menu/menu_rebirth_buff.h"
#include "stages/world/game_ui/menu/menu_replay.h"
#include "stages/world/game_ui/menu/menu_reward_box.h"
#include "stages/world/game_ui/menu/menu_save.h"
#include "stages/world/game_ui/menu/menu_shop.h"
#include "stages/world/game_ui/menu/menu_skill.h"
#include "stages/world/game_ui/menu/menu_trial.h"

namespace vesk::stages::world::game_ui::menu {

namespace {

// The battle screens' info row shows the rebirth buff and period goods counters too; the
// makers join when the program starts.
[[maybe_unused]] const bool counters_joined = [] {
  ::vesk::stages::ingame_abstract::scene::ui_scene_abstract::join_counter_makers(
      {.rebirth_buff = [](const std::shared_ptr<platform::texture>& in_texture)
           -> std::shared_ptr<platform::display_object_container> { return menu_rebirth_buff::create(in_texture); },
       .goods_period = []() -> std::shared_ptr<platform::display_object_container> {
         return menu_goods_period::create();
       }});
  return true;
}();

}  // namespace

std::string menu_factory::texture_name(unsigned in_type) {
  switch (in_type) {
    case menu_enum::TYPE_DUNGEON:
      return "menu/btn_dungeon";
    case menu_enum::TYPE_SHOP:
      return "menu/btn_market";
    case menu_enum::TYPE_PLATFORM:
      return "menu/google_play";
    case menu_enum::TYPE_ACHIEVEMENT:
      return "menu/achievement";
    case menu_enum::TYPE_RANKING:
      return "menu/btn_ranking";
    case menu_enum::TYPE_RANKING_PLATFORM:
      return "menu/ranking";
    case menu_enum::TYPE_HERO:
      return "menu/btn_vesk";
    case menu_enum::TYPE_PET:
      return "menu/btn_pet";
    case menu_enum::TYPE_SKILL:
      return "menu/btn_skill";
    case menu_enum::TYPE_GACHA:
      return "menu/btn_gacha";
    case menu_enum::TYPE_ARTIFACT:
      return "menu/btn_artifact";
    case menu_enum::TYPE_REWARD_BOX:
      return "menu/btn_reward_box";
    case menu_enum::TYPE_MISSION:
      return "menu/btn_mission";
    case menu_enum::TYPE_REBIRTH:
      return "menu/btn_rebirth";
    case menu_enum::TYPE_NOTICE:
      return "menu/btn_notice";
    case menu_enum::TYPE_DRAGON:
      return "menu/btn_dragon_stone";
    case menu_enum::TYPE_ALBUM:
      return "menu/btn_library";
    case menu_enum::TYPE_GUIDE:
      return "menu/btn_guide";
    case menu_enum::TYPE_TRIAL:
      return "menu/btn_trial";
    case menu_enum::TYPE_REPLAY:
      return "menu/replay";
    case menu_enum::TYPE_REBIRTH_BUFF:
      return "menu/btn_event_rebirth_buff";
    // No holder places the save menu; the pause popup's save button has this face.
    case menu_enum::TYPE_SAVE:
      return "menu/btn_save";
    case menu_enum::TYPE_ANIMAL:
      return "menu/btn_animal";
    case menu_enum::TYPE_DUNGEON_BOLTERON_RETURN:
      return "menu/btn_return";
    case menu_enum::TYPE_PVP:
      return "menu/btn_pvp";
    default:
      return {};
  }
}

std::shared_ptr<menu_abstract> menu_factory::make(unsigned in_type,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto tex = [&](unsigned in_kind) -> std::shared_ptr<platform::texture> {
    const std::string name = texture_name(in_kind);
    return in_atlas && !name.empty() ? in_atlas->get_texture(name) : nullptr;
  };
  const auto face = tex(in_type);
  switch (in_type) {
    case menu_enum::TYPE_DUNGEON:
      return menu_dungeon::create(face);
    case menu_enum::TYPE_SHOP:
      return menu_shop::create(face);
    case menu_enum::TYPE_PLATFORM:
      return menu_platform::create(face, tex(menu_enum::TYPE_RANKING_PLATFORM), tex(menu_enum::TYPE_ACHIEVEMENT));
    case menu_enum::TYPE_ACHIEVEMENT:
      return menu_achievement::create(face);
    case menu_enum::TYPE_RANKING:
      return menu_ranking::create(face);
    case menu_enum::TYPE_RANKING_PLATFORM:
      return menu_ranking_platform::create(face);
    case menu_enum::TYPE_HERO:
      return menu_hero::create(face);
    case menu_enum::TYPE_PET:
      return menu_pet::create(face);
    case menu_enum::TYPE_SKILL:
      return menu_skill::create(face);
    case menu_enum::TYPE_GACHA:
      return menu_gacha::create(face);
    case menu_enum::TYPE_ARTIFACT:
      return menu_artifact::create(face);
    case menu_enum::TYPE_REWARD_BOX:
      return menu_reward_box::create(face);
    case menu_enum::TYPE_MISSION:
      return menu_mission::create(face);
    case menu_enum::TYPE_REBIRTH:
      return menu_rebirth::create(face);
    case menu_enum::TYPE_NOTICE:
      return menu_notice::create(face);
    case menu_enum::TYPE_DRAGON:
      return menu_dragon::create(face);
    case menu_enum::TYPE_ALBUM:
      return menu_album::create(face);
    case menu_enum::TYPE_GUIDE:
      return menu_guide::create(face);
    case menu_enum::TYPE_TRIAL:
      return menu_trial::create(face);
    case menu_enum::TYPE_REPLAY:
      return menu_replay::create(face);
    case menu_enum::TYPE_REBIRTH_BUFF:
      return menu_rebirth_buff::create(face);
    case menu_enum::TYPE_SAVE:
      return menu_save::create(face);
    case menu_enum::TYPE_GOODS_PERIOD:
      return menu_goods_period::create();
    case menu_enum::TYPE_ANIMAL:
      return menu_animal::create(face);
    case menu_enum::TYPE_DUNGEON_BOLTERON_RETURN:
      return menu_dungeon_bolteron_return::create(face);
    case menu_enum::TYPE_PVP:
      return menu_pvp::create(face);
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::world::game_ui::menu
