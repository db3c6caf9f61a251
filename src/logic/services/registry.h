#pragma once
// The one place where the game reaches the services of other packages: one pure
// interface per providing service, with its null stand-in beside it in the same header.
// A service that is not installed answers through its null stand-in, as if the provider
// were absent. The shell installs the services it provides once at start-up
// (main_document); a package built later installs its own real service here and nothing
// else changes. reset() puts every null stand-in back (tests). Process-wide.
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::services {

class shop_service;
class reward_service;
class rebirth_service;
class hero_service;
class pet_service;
class pet_deck_service;
class dungeon_service;
class buff_doll_service;
class mission_service;
class reward_box_service;
class expedition_service;
class tutorial_service;
class loading_service;
class stage_service;
class story_service;
class popup_service;
class offline_mode_service;
class equipment_service;
class skill_obj_service;
class skill_target_service;
class material_service;
class skill_service;
class crafting_service;
class game_obj_service;
class ranking_service;
class event_service;
class unit_record_service;
class monster_service;
class bullet_service;
class enemy_side_service;
class shell_service;
class app_state_service;
class world_service;
class save_load_service;
class common_atlas_service;

class registry {
 public:
  // The installed service of that interface, or its null one.
  template <class S>
  static S& get();
  // The installed service of that interface; empty while the null one answers.
  template <class S>
  static std::shared_ptr<S> installed();
  // Installs a service; an empty pointer puts the null one back.
  template <class S>
  static void install(std::shared_ptr<S> in_service);
  static void reset();
  // The interfaces answered by their null stand-ins now, by name ("shop_service").
  static std::vector<std::string> uninstalled();

  static shop_service& shop() { return get<shop_service>(); }
  static reward_service& rewards() { return get<reward_service>(); }
  static rebirth_service& rebirth() { return get<rebirth_service>(); }
  static hero_service& hero() { return get<hero_service>(); }
  static pet_service& pets() { return get<pet_service>(); }
  static pet_deck_service& pet_decks() { return get<pet_deck_service>(); }
  static dungeon_service& dungeons() { return get<dungeon_service>(); }
  static buff_doll_service& buff_dolls() { return get<buff_doll_service>(); }
  static mission_service& missions() { return get<mission_service>(); }
  static reward_box_service& reward_boxes() { return get<reward_box_service>(); }
  static expedition_service& expeditions() { return get<expedition_service>(); }
  static tutorial_service& tutorial() { return get<tutorial_service>(); }
  static loading_service& loading() { return get<loading_service>(); }
  static stage_service& stages() { return get<stage_service>(); }
  static story_service& stories() { return get<story_service>(); }
  static popup_service& popups() { return get<popup_service>(); }
  static offline_mode_service& offline_mode() { return get<offline_mode_service>(); }
  static equipment_service& equipment() { return get<equipment_service>(); }
  static skill_obj_service& skill_objs() { return get<skill_obj_service>(); }
  static material_service& materials() { return get<material_service>(); }
  static skill_target_service& skill_targets() { return get<skill_target_service>(); }
  static skill_service& skills() { return get<skill_service>(); }
  static crafting_service& crafting() { return get<crafting_service>(); }
  static game_obj_service& game_objs() { return get<game_obj_service>(); }
  static ranking_service& ranking() { return get<ranking_service>(); }
  static event_service& events() { return get<event_service>(); }
  static unit_record_service& unit_records() { return get<unit_record_service>(); }
  static monster_service& monsters() { return get<monster_service>(); }
  static bullet_service& bullets() { return get<bullet_service>(); }
  static enemy_side_service& enemy_side() { return get<enemy_side_service>(); }
  static shell_service& shell() { return get<shell_service>(); }
  static app_state_service& app_state() { return get<app_state_service>(); }
  static world_service& world() { return get<world_service>(); }
  static save_load_service& save_load() { return get<save_load_service>(); }
  static common_atlas_service& common_atlases() { return get<common_atlas_service>(); }
};

}  // namespace vesk::logic::services
