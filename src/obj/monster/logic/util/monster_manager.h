#pragma once
// The one entry point for questions about monsters: table lookups, the kind checks
// battle code uses, the random boss for summons and the stat builder that summons and
// monster skills use. Holds no state; process-wide.
#include <memory>
#include <string>
#include <vector>

namespace vesk::obj::unit::stat {
class unit_base_stat;
class unit_stat;
}  // namespace vesk::obj::unit::stat

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::obj::team::data {
class unit_index_lv_data;
}

namespace vesk::obj::monster::logic::data {
class monster_data;
class monster_make_data;
}  // namespace vesk::obj::monster::logic::data

namespace vesk::obj::monster::logic::util {

class monster_manager {
 public:
  static constexpr int FALLBACK_SUMMON_BOSS = 48;

  static monster_manager& getInstance();

  std::shared_ptr<data::monster_data> get_data(int in_index) const;
  std::string file_name(int in_index) const;
  std::string file_path(int in_index, const std::string& in_file_name) const;
  std::string get_name(int in_index) const;
  std::string get_pic(int in_index) const;
  std::string get_pic_big(int in_index) const;

  bool is_boss_type(int in_monster_type) const;
  bool is_boss(int in_index) const;
  bool is_dragon_type(int in_monster_type) const;
  bool is_drooby(int in_index) const;
  bool is_expedition_monster(int in_index) const;
  bool is_boom_type(int in_unit_type, int in_unit_index) const;
  // A type of -1 (unknown) passes to the index tests.
  bool is_summon_enable(int in_monster_type, int in_index) const;
  bool is_slime(int in_index) const;

  // Origin stats are the source's current values times the ratios; the rest of the
  // sheet comes from the monster's base stat. Null without either.
  std::unique_ptr<unit::stat::unit_stat> make_stat_using_unit(const unit::stat::unit_base_stat* in_base_stat,
                                                              const unit::stat::unit_stat* in_source, double in_attack,
                                                              double in_skill_attack, double in_defence,
                                                              double in_skill_defence, double in_hp) const;

  // The row type of a monster unit, of a big boss, or of the big boss owning a part;
  // -1 for any other unit and for a part without its boss.
  int get_monster_type(const unit::unit* in_unit) const;

  // The build order of a display monster (team 1, no list id, level 1); null for a
  // negative index.
  std::unique_ptr<data::monster_make_data> make_default_data(int in_index, bool in_is_for_ui) const;

  // The monster card popup (kind 4) over the listed units; false for an empty list.
  bool show_brief_popup_using_vec(const std::vector<team::data::unit_index_lv_data>& in_units) const;
  // False for a negative index or a level below 1.
  bool show_brief_popup(int in_index, int in_lv) const;

  // A summonable boss drawn from the process-wide random source; 48 when none is left.
  int random_boss_index_for_summon(bool in_allow_martin_king) const;

 private:
  monster_manager() = default;
};

}  // namespace vesk::obj::monster::logic::util
