#pragma once
// The lobby's side of the tutorials: which tutorial the lobby starts next (the start
// chain), the places where the lobby moves a running tutorial on itself, and the answers
// to the requests of a running tutorial (pointing at figures, units, menus and the start
// button; arranging, moving, hiding and showing the lobby's parts). What a request
// names and cannot be found ends the tutorial. Owned by the lobby stage, made anew with
// every build of its contents.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <unordered_map>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::world {
class stage_world;
}

namespace vesk::stages::world::tuto {

class util_tuto {
 public:
  static constexpr double CHECK_TUTO_DELAY_MS = 10;
  static constexpr double CURTAIN_OUT_SEC = 3;
  static constexpr double UI_SHOW_SEC = 1;
  static constexpr double ZEVI_FADE_SEC = 1;
  static constexpr double ONLOOKER_SHOW_SEC = 1;
  static constexpr double DIMENSION_CURTAIN_SEC = 1;

  util_tuto();
  ~util_tuto();
  util_tuto(const util_tuto&) = delete;
  util_tuto& operator=(const util_tuto&) = delete;

  // Starts the first due tutorial of the chain; false when one runs already or none
  // started.
  bool check_tuto();
  // The after-show sequence's first step: moves on the opening, the dragon-stone or the
  // trial story (the sequence then stops: true).
  bool after_show();
  // The heroine was touched: moves on the reinforcement guide.
  bool on_hero_touch();
  // Whether the running tutorial's overlay has loaded.
  bool is_overlay_loaded() const;
  // Whether the delayed start chain after the opening is still to run.
  bool is_check_pending() const;
  // True for a code the lobby answers (whether it succeeded or ended the tutorial);
  // false without a stage or for any other code.
  bool state_change(int in_type, const nlohmann::json& in_additional_info, stage_world* in_stage);

 private:
  bool point_menu(stage_world& io_stage, unsigned in_menu_type);
  bool point_start_btn(stage_world& io_stage);
  bool point_zevi(stage_world& io_stage);
  bool change_dimension(stage_world& io_stage);

  struct step;
  using handler = bool (*)(util_tuto&, const step&);
  static const std::unordered_map<int, handler>& handlers();

  // Cancels the delayed start chain when the lobby goes.
  std::unique_ptr<logic::util::timeout_obj> timeout_;
  bool check_pending_ = false;
};

}  // namespace vesk::stages::world::tuto
