#pragma once
// What the heroine's records ask of services that are not built yet. Each hook has a
// neutral default; clear() puts the defaults back (tests).
#include <cstdint>
#include <functional>

namespace vesk::obj::hero::logic::util {

class hero_neighbour_hooks {
 public:
  static hero_neighbour_hooks& getInstance();

  // TODO: rebirth_info_manager.hero_max_lv_add (5 x floor(best rebirth stage / 100))
  // once the rebirth records exist; until then no bonus.
  std::function<int32_t()> hero_max_lv_add;
  // TODO: tutorial step advance of the reinforcement tutorial once tutorial steps exist.
  std::function<void()> next_tutorial_step;

  void clear();

 private:
  hero_neighbour_hooks() { clear(); }
};

}  // namespace vesk::obj::hero::logic::util
