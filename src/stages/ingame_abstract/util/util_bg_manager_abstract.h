#pragma once
// The scenery planner of a dungeon kind: for each stage level it chooses the
// background, decoration, background effect, weather and field types (-1: none
// chosen). The base chooses nothing and refuses (false), which keeps a battle from
// starting; the kinds' planners choose through their pickers and answer true.
namespace vesk::stages::ingame_abstract::util {

class util_bg_manager_abstract {
 public:
  util_bg_manager_abstract() = default;
  virtual ~util_bg_manager_abstract() = default;
  util_bg_manager_abstract(const util_bg_manager_abstract&) = delete;
  util_bg_manager_abstract& operator=(const util_bg_manager_abstract&) = delete;

  // Kinds make their pickers here; call once after construction.
  virtual void init() {}
  virtual bool refresh(int /*in_stage_lv*/, bool /*in_is_boss_stage*/) { return false; }
  virtual bool clear();

  int bg_type() const { return bg_type_; }
  int bg_deco_type() const { return bg_deco_type_; }
  int bg_effect_type() const { return bg_effect_type_; }
  int bg_particle_type() const { return bg_particle_type_; }
  int field_type() const { return field_type_; }
  int stage_lv() const { return stage_lv_; }

 protected:
  // A picker's answer replaces the current type only when it names one: -1 keeps it.
  static void keep_or_set(int& io_type, int in_picked) {
    if (in_picked >= 0) io_type = in_picked;
  }

  int bg_type_ = -1;
  int bg_deco_type_ = -1;
  int bg_effect_type_ = -1;
  int bg_particle_type_ = -1;
  int field_type_ = -1;
  int stage_lv_ = -1;
};

}  // namespace vesk::stages::ingame_abstract::util
