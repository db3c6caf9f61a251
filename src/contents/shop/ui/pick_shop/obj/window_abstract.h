#pragma once
// The animated showcase above a gacha offer: an idle skeletal decoration with sparkles that
// shows its candidates one after another (each fades in over 2 s, stays 1 s and fades out
// over 2 s), and a draw sequence that brightens and fades the window out and sends
// "ani_pick_complete" at 1.0 s, then brings the window back with the next candidate.
// Owned by the panel or popup that shows it; every pending step is cancelled on dispose.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::ui::effect {
class effect_bright;
}
namespace vesk::ui::gpu {
class decoration;
class particle_obj;
}  // namespace vesk::ui::gpu

namespace vesk::contents::shop::ui::pick_shop::obj {

class window_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_ANI_PICK_COMPLETE = "ani_pick_complete";
  static constexpr const char* DECO_ANI_NORMAL = "normal";
  static constexpr const char* DECO_ANI_PICK = "summon";
  // Each candidate: 2 s fade in, 1 s shown, 2 s fade out.
  static constexpr double FADE_TIME = 2;
  static constexpr double SHOW_STEP_MS = 3000;
  static constexpr double HIDE_STEP_MS = 2000;

  ~window_abstract() override;

  // Starts the draw sequence; false (nothing done) without a decoration, and the caller
  // then draws at once.
  bool ani_pick();
  void dispose() override;

  const std::vector<int32_t>& obj_index_vec() const { return obj_index_vec_; }
  int32_t current_list_index() const { return current_list_index_; }
  bool did_set_info() const { return did_set_info_; }
  const std::shared_ptr<vesk::ui::gpu::decoration>& deco() const { return deco_; }
  const std::shared_ptr<vesk::ui::gpu::particle_obj>& particle() const { return particle_; }
  // The candidate display (equipment or pet picture).
  virtual platform::display_object* candidate() const = 0;
  double brightness() const;

 protected:
  window_abstract();
  // Builds the decoration, the particle effect and the brightness effect; subclasses
  // call it from their create after adding the candidate display.
  void init_common(const std::string& in_deco_file, const std::string& in_armature, double in_deco_x, double in_deco_y);
  void onCompleteLoadDeco();
  void init_effect();
  void reset_bright();
  virtual bool change_step1();
  bool change_step2();
  virtual bool refresh();
  virtual void stop_ani();
  int32_t get_obj_index(int32_t in_position) const;
  // The accepted-set_info tail: position 0, window shown, candidate hidden, decoration
  // idle, sparkles on, first candidate.
  void start_idle();
  // Appends the entries of in_pool in random order.
  void append_shuffled(std::vector<int32_t> in_pool);
  // The candidate display's alpha tweened to in_alpha over FADE_TIME.
  void fade_candidate(double in_alpha);
  // The idle steps both windows share: fade the candidate in (change_step1 in 3 s) or out
  // (change_step2 in 2 s); false once disposed.
  bool show_candidate();
  bool hide_candidate();
  void play_deco(const std::string& in_name);
  // Sets the one pending step (replacing any other) to run in_ms from now.
  template <class F>
  void later(double in_ms, F in_step);

  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  std::shared_ptr<vesk::ui::gpu::particle_obj> particle_;
  std::unique_ptr<vesk::ui::effect::effect_bright> effect_;
  std::unique_ptr<vesk::logic::util::timeout_obj> timeout_obj_;
  std::vector<int32_t> obj_index_vec_;
  int32_t current_list_index_ = -1;
  bool did_set_info_ = false;

 private:
  void ani_pick_step1();
  void ani_pick_step2();
  void ani_pick_step3();
  void ani_pick_step4();
  platform::listener_handle deco_listener_;
  platform::listener_handle particle_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
