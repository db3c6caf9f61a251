/*
 * Connects skills to the rest of the game through two start-up functions. One registers adapter
 * objects that answer the skill_service and skill_battle_buffs interfaces; the other binds the
 * save groups, the reset hook, the table loaders and a step run on entering the game. Code that
 * needs a skill calls the interface, and the adapter passes the call on to the singleton that owns
 * the answer: the ability and skill rules, the skill manager, the learned skills or the skill
 * sets. The adapters have no fields, so all state stays in those singletons.
 */
#include "contents/skill/skill_installer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/skill/api/skill_battle_buffs.h"
#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "logic/services/start_up.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill.h"

namespace vesk::contents::skill {

// Only registers work for later. The two lambdas fetch the info managers when they run, at a data
// reset or on entering the game, so those managers need not be ready at install time. The save
// groups are different: their objects are fetched and bound right here.
void skill_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("skill", logic::data::save_data::getInstance());
  groups.bind("skill_etc", logic::data::save_data_etc::getInstance());
  groups.bind("skill_set", logic::data::save_data_set::getInstance());
  // Sets refer to skills by index, so the learned skills and the sets are dropped in the same
  // hook; resetting only one would leave slots and learned skills describing different saves.
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("skill", [] {
    logic::info::skill_info_manager::getInstance().reset();
    logic::set_info::skill_set_info_manager::getInstance().reset();
  });
  // The skill tables load with the boot's tables, the use rows before the skill rows that
  // read them and the shop rows last; without them no skill casts and the shop is empty.
  auto& tables = vesk::logic::game::boot_loader::getInstance();
  tables.register_table_loader_of<::vesk::obj::unit::skill_record::active_data::local_data>("skill_active");
  tables.register_table_loader_of<::vesk::obj::unit::skill_record::passive_data::local_data>("skill_passive");
  tables.register_table_loader_of<::vesk::obj::unit::skill_record::skill_monster_data::local_data>("skill_monster");
  tables.register_table_loader_of<::vesk::obj::unit::skill_record::local_data>("skill");
  tables.register_table_loader_of<::vesk::obj::unit::skill_record::skill_hero_data::local_data>("skill_hero");
  // Refunds the skills no longer sold as they were (popup 94), empties set slots of skills
  // no longer learned, then rebuilds the skill stats and the skill part of the global
  // buffs for the stage shown.
  ::vesk::logic::game::boot_loader::getInstance().join_enter_game_step(13, "skill", [] {
    // The order carries the result: the set check must see the learned list after the refunds, and
    // the stats and buffs come last so that they do not count a skill just taken away. The return
    // values are dropped, so a false from one call does not stop the next.
    auto& learned = logic::info::skill_info_manager::getInstance();
    (void)learned.check_exception();
    (void)logic::set_info::skill_set_info_manager::getInstance().check_exception();
    (void)learned.refresh_stat(true);
    (void)logic::skill_manager::getInstance().refresh_global_buff(false);
  });
}

namespace {

using any_unit = ::vesk::obj::unit::unit;
namespace services = ::vesk::logic::services;

// The learned skills, the skill records and the unit rules of berserker mode, the
// after-revival invincibility and the iron ball.
struct skills : services::skill_service {
  static const obj::unit::util::util_ability& abilities() { return obj::unit::util::util_ability::getInstance(); }
  bool berserker_mode_start(any_unit& in_unit, double in_prob, double in_duration) override {
    return abilities().berserker_mode_start(&in_unit, in_prob, in_duration);
  }
  bool berserker_mode_end(any_unit& in_unit, int in_skill_index) override {
    return abilities().berserker_mode_end(&in_unit, in_skill_index);
  }
  bool invincible_after_revival(any_unit& in_unit) override { return abilities().invincible_after_revival(&in_unit); }
  // Skill 67 as an ability of the attacker: no notice, forced, no retry when it finds nobody.
  bool use_iron_ball(any_unit& in_unit, const std::vector<std::shared_ptr<any_unit>>& in_targets) override {
    constexpr int IRON_BALL = 67;
    // A unit may have no stat; both attack figures then become 0 and the cast is still tried. They
    // are read before the cast, so the effect carries the attacker's values as they stand at this
    // moment.
    const auto* stats = in_unit.stat();
    auto effect = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(
        IRON_BALL, 0, 0.7, 1, -1, nullptr, 0, false, stats ? stats->skill_attack() : 0,
        stats ? stats->origin_skill_attack_add_infinity() : 0, true);
    // The caller's target list goes in as it is, and the effect is moved because nothing here uses
    // it afterwards.
    return obj::unit::util::util_skill::getInstance().use_skill_using_target(&in_unit, IRON_BALL, in_targets, false,
                                                                             std::move(effect), 0, true, 0, true);
  }
  // A skill counts as learned when the player's side has an info entry for its index; neither the
  // level nor the enemy's list is looked at.
  bool is_skill_learned(int in_skill_index) override {
    return logic::info::skill_info_manager::getInstance().get_info(in_skill_index) != nullptr;
  }
  bool take(int in_skill_index) override { return logic::skill_manager::getInstance().take(in_skill_index); }
  // The empty optional keeps an unknown skill apart from a known one whose use type happens to be
  // 0.
  std::optional<int> get_use_type(int in_skill_index) override {
    const auto row = logic::skill_manager::getInstance().get_data(in_skill_index);
    return row ? std::optional<int>(row->use_type()) : std::nullopt;
  }
  std::string str_name(int in_skill_index) override {
    return logic::skill_manager::getInstance().str_name(in_skill_index);
  }
  std::string str_desc(int in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                       double in_duration, int in_target_type) override {
    return logic::skill_manager::getInstance().str_desc(in_skill_index, in_ratio, in_probability, in_cooltime,
                                                        in_duration, in_target_type);
  }
  // Reduces the skill row to what a slot needs for drawing. The braces fill skill_picture by
  // position: icon path, passive flag, passive-slot-only flag. The two flags sit side by side, so
  // swapping them would still compile. An unknown index gives an empty optional.
  std::optional<services::skill_picture> get_picture(int in_skill_index) override {
    const auto row = logic::skill_manager::getInstance().get_data(in_skill_index);
    if (!row) return std::nullopt;
    return services::skill_picture{row->icon_file_path(),
                                   row->use_type() == ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_PASSIVE,
                                   row->is_passive_slot_only()};
  }
  std::string get_empty_img_path(int in_slot_index) override {
    return logic::skill_manager::getInstance().get_empty_img_path(in_slot_index);
  }
  // The player's and the enemy's sets are separate stores addressed by the same set and slot
  // numbers, so the flag must be right: a wrong one still returns an index, but from the other
  // side.
  int get_equipped_skill_index(bool in_is_enemy, int in_set, int in_slot) override {
    const auto& sets = logic::set_info::skill_set_info_manager::getInstance();
    return in_is_enemy ? sets.get_skill_index_enemy(in_set, in_slot) : sets.get_skill_index(in_set, in_slot);
  }
  bool clone_if_empty(int in_set) override {
    return logic::set_info::skill_set_info_manager::getInstance().clone_if_empty(in_set);
  }
  bool is_skill_equipped(bool in_is_enemy, int in_set, int in_skill_index) override {
    const auto& sets = logic::set_info::skill_set_info_manager::getInstance();
    const auto set = in_is_enemy ? sets.get_info_enemy(in_set) : sets.get_info(in_set);
    // A missing set counts as not equipped; the null test has to come first, because the call on
    // its right dereferences the set.
    return set && set->is_equipped_skill(in_skill_index);
  }
  // Gives callers four plain figures in place of the info object, so that they need not know its
  // class. The values are filled by position, in the order ratio, probability, cooltime, duration,
  // and must follow the field order of learned_skill. A skill that side has not learned gives an
  // empty optional.
  std::optional<services::learned_skill> get_learned_skill(bool in_is_enemy, int in_skill_index) override {
    const auto& learned = logic::info::skill_info_manager::getInstance();
    const auto info = in_is_enemy ? learned.get_info_enemy(in_skill_index) : learned.get_info(in_skill_index);
    if (!info) return std::nullopt;
    return services::learned_skill{info->ratio(), info->probability(), info->cooltime(), info->duration()};
  }
  bool add_basic_skill() override { return logic::skill_manager::getInstance().add_basic_skill(); }
  // The last argument is fixed at -1, the same value the monster card gives in last place when it
  // asks for a summon's stat.
  std::shared_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int in_skill_index, int in_team) override {
    return logic::skill_manager::getInstance().make_monster_skill_stat(in_skill_index, in_team, -1);
  }
};

// The opponent's skill buffs for a PvP battle.
struct skill_buffs final : api::skill_battle_buffs {
  bool refresh_global_buff_enemy() override { return logic::skill_manager::getInstance().refresh_global_buff_enemy(); }
};

}  // namespace

// The registry is keyed by the interface named in the template argument, so callers ask for the
// interface and never see the concrete classes, which are local to this source. One shared object
// of each is made and serves every caller.
void skill_installer::install_providers() {
  services::registry::install<services::skill_service>(std::make_shared<skills>());
  services::registry::install<api::skill_battle_buffs>(std::make_shared<skill_buffs>());
}

// The start-up list is handed the addresses of both functions. Providers and features are separate
// entries, so the services can be registered apart from the save and table wiring.
VESK_START_UP(providers, skill, &skill_installer::install_providers)
VESK_START_UP(features, skill, &skill_installer::install)

}  // namespace vesk::contents::skill
