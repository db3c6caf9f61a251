#pragma once
// The one driver of every tutorial and story scene. It runs at most one at a time: it
// refuses a start that the test switches, the done set, the skip set or a running
// tutorial forbid, and one whose id has no kind; it makes the overlay (layer 11) and the
// pointing mask (layer 10) for the run and disposes both when the run is over; it counts
// the steps and hands each to the kind through the overlay; it carries the kinds'
// requests to the screens as "event_change_tuto_state" {type, additional_info} (a json
// record, the `data` of an event_record) and the screens' answers back as the next
// step's datum; it skips a run left idle for 60 s, ends a run whose overlay has not
// loaded within 10 s without recording it, asks the player before skipping on the back
// key and the SKIP button, and sends "event_tutorial_end" on the game manager when a run
// is over. Process-wide; clear() forgets a run without recording it (tests).
#include <any>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
}
namespace vesk::obj::unit {
class unit;
}
namespace vesk::tutorial::ui {
class tutorial;
class gpu_mask;
}  // namespace vesk::tutorial::ui
namespace vesk::tutorial::logic::util {
class util_timer;
}

namespace vesk::tutorial {

class tutorial_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_CHANGE_TUTORIAL_STATE = "event_change_tuto_state";
  static constexpr const char* EVENT_CHANGE_TUTO_STATE = EVENT_CHANGE_TUTORIAL_STATE;
  // How long an overlay may take to load before the run is given up.
  static constexpr double LOAD_LIMIT_MS = 10000;
  // find_unit_and_next_step widens the unit's box by this much on each side.
  static constexpr double FIND_UNIT_MARGIN = 20;

  static tutorial_manager& getInstance();

  bool start(int in_id, std::any in_additional_info = {});
  // False without a loaded overlay or a running tutorial; else shows that step.
  bool show(int in_step, const std::any& in_data = {});
  // False when no tutorial was started; a delay below 1 ms advances at once, a longer one
  // replaces any advance still pending.
  bool next_step(double in_delay_ms = 0, std::any in_data = {});
  // The one advance a screen gives a scene that waits for it (the main dungeon's, when
  // the party is back in formation after a clear): given at once when the overlay is up,
  // else kept and given as soon as the overlay has shown its first step, so a late load
  // does not lose it. False when no tutorial runs.
  bool next_step_when_loaded(std::any in_data = {});
  // The overlay calls it once its first step shows: the kept advance, if any, is given.
  bool release_held_step();
  // Advances the first listed id that is running; false when none runs.
  bool next_step_if_playing(std::initializer_list<int> in_ids);
  // Advances with the rectangle where a touch reaches the object (root coordinates),
  // widened by the offsets.
  bool next_step_using_obj(const platform::display_object* in_obj, double in_offset_x = 0, double in_offset_y = 0,
                           double in_offset_width = 0, double in_offset_height = 0);
  // Advances with the unit's box, FIND_UNIT_MARGIN wider on each side.
  bool find_unit_and_next_step(const obj::unit::unit* in_unit);
  // Sends a request of the running tutorial to the screens on show; true when one heard it.
  bool dispatch_state_change_event(int in_code, const nlohmann::json& in_additional_info);
  // The same without additional info (null).
  bool dispatch_state_change_event(int in_code);
  // False when nothing runs or there is no overlay; id 0: any tutorial.
  bool is_playing(int in_id) const;
  bool end();
  // The idle skip.
  bool skip();
  // The skip question; a second call while it is open closes it.
  bool show_tuto_skip_popup();
  bool push_skip_type(int in_id);
  // Empties the skip set (the world lobby and the battle stages call it when left).
  bool reset_skip_type();
  bool is_skip_type(int in_id) const { return skip_set_.count(in_id) > 0; }
  // Restarts the idle countdown; false without one.
  bool start_timer();

  int current_type() const { return current_type_; }
  int current_step() const { return current_step_; }
  const std::shared_ptr<ui::gpu_mask>& gpu_mask() const { return mask_; }
  const std::shared_ptr<ui::tutorial>& overlay() const { return overlay_; }
  bool is_tutorial_loaded() const;
  // While the opening scene or the trial introduction runs the battles fight scripted.
  bool is_playing_battle_tuto() const;
  std::string pic_zevi() const { return pic_etc("zevi"); }
  std::string pic_onlooker() const { return pic_etc("onlooker"); }
  std::string pic_zuzur() const { return pic_etc("zuzur"); }

  void clear();

 private:
  tutorial_manager();
  ~tutorial_manager() override;
  bool advance(const std::any& in_data);
  // Disposes what the run made (overlay, mask, pending advance, timers).
  void clear_run();
  // Ids back to 0, the run's parts disposed, "event_tutorial_end" sent.
  void finish();
  void on_load_limit();
  static std::string pic_etc(const std::string& in_name);

  std::shared_ptr<ui::tutorial> overlay_;
  std::shared_ptr<ui::gpu_mask> mask_;
  int current_type_ = 0;
  int current_step_ = 0;
  std::set<int> skip_set_;
  std::unique_ptr<vesk::logic::util::timeout_obj> pending_;
  std::optional<std::any> held_step_;
  std::unique_ptr<logic::util::util_timer> idle_timer_;
  vesk::logic::util::timeout_obj load_limit_;
  bool is_tuto_end_ = false;
};

}  // namespace vesk::tutorial
