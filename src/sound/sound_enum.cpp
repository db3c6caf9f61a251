/*
 * Turns music and effect indices into file names through two switches. The names are relative and
 * may include a subfolder, and an unknown index gives an empty string rather than an error. A new
 * effect needs a row in the header's macro list, an entry in EFFECT_INDICES and a case here;
 * without the case it still compiles but has no file.
 */
#include "sound/sound_enum.h"

namespace vesk::sound {

std::string sound_enum::bgm_file(unsigned in_index) {
  switch (in_index) {
    case BGM_OUTGAME:
      return "outgame.mp3";
    case BGM_OUTGAME2:
      return "outgame2.mp3";
    case BGM_INGAME:
      return "ingame.mp3";
    case BGM_INGAME_BOSS:
      return "ingame_boss.mp3";
    case BGM_STORY:
      return "story.mp3";
    // Reached by the unused index 3 and by BGM_NONE, 99.
    default:
      return "";
  }
}

// Effect and music indices overlap: 2 is SOUND_RESULT_FAIL here but BGM_INGAME in bgm_file, so an
// index means nothing without its kind.
std::string sound_enum::effect_file(int in_index) {
  switch (in_index) {
    case SOUND_BUTTON:
      return "btn_click.mp3";
    case SOUND_RESULT_FAIL:
      return "result_fail.mp3";
    case SOUND_ATTACK_1:
      return "attack/axe.mp3";
    case SOUND_ATTACK_2:
      return "attack/knife_stab.mp3";
    case SOUND_ATTACK_3:
      return "attack/knife_stab2.mp3";
    case SOUND_ATTACK_4:
      return "attack/sword.mp3";
    case SOUND_ATTACK_5:
      return "attack/sword2.mp3";
    case SOUND_GOLD_PICK:
      return "gold_pick.mp3";
    case SOUND_SKILL_THUNDER:
      return "skill//msfx_explosion_2_explode.mp3";
    case SOUND_EQUIPMENT_EQUIP:
      return "Inventory_Open_00.mp3";
    case SOUND_HEAL:
      return "msfx_aura_bell.mp3";
    case SOUND_MONSTER_PELL_NORMAL:
      return "character/pell_normal.mp3";
    case SOUND_BUFF_WATER_SHIELD:
      return "buff/water_shield.mp3";
    case SOUND_MONSTER_MIGUEL_NORMAL:
      return "character/miguel_normal.mp3";
    case SOUND_MONSTER_SKELETON_NORMAL:
      return "character/skeleton_normal.mp3";
    case SOUND_MONSTER_BEAST_NORMAL:
      return "character/beast_normal.mp3";
    case SOUND_MONSTER_BESAT_SKILL:
      return "character/beast_skill.mp3";
    case SOUND_SKILL_FIREBALL:
      return "skill/fireball.mp3";
    case SOUND_SKILL_PINK_FLARE:
      return "skill/pink_flare.mp3";
    case SOUND_BLACKSMITH_DISASSEMBLE:
      return "blacksmith/disassemble.mp3";
    case SOUND_LEVEL_UP:
      return "level_up.mp3";
    case SOUND_SHAKE:
      return "shake.mp3";
    // The numbers in constant and file differ by one here: THUNDER2 plays thunder.mp3 and THUNDER3
    // plays thunder2.mp3.
    case SOUND_SKILL_THUNDER2:
      return "skill/thunder.mp3";
    case SOUND_SKILL_THUNDER3:
      return "skill/thunder2.mp3";
    case SOUND_PICK:
      return "pick.mp3";
    // Index 1 has no effect and ends here.
    default:
      return "";
  }
}

}  // namespace vesk::sound
