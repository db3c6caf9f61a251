/*
 * Builds a scene as a list of functions and plays them by index. The builder methods run while a
 * script is being recorded and only append; their lambdas hold copies of the arguments and run
 * later, one for each accepted set_step call. A step that calls next_step goes on after its own
 * delay, and one that does not waits to be moved on from elsewhere. The order of the builder calls
 * is therefore the order of play, and the length of the list marks the end.
 */
#include "tutorial/logic/type/story/type_scripted_scene.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

type_scripted_scene::type_scripted_scene(int in_type, ui::tutorial* in_tutorial, std::string in_name)
    : type_story(in_type, in_tutorial), name_(std::move(in_name)) {}

bool type_scripted_scene::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= static_cast<int>(steps_.size())) return false;
  // Kept before the step runs, so that a talk step has the rectangle its find step asked for.
  keep_rect(in_data);
  steps_[static_cast<std::size_t>(in_step)](in_data);
  return true;
}

bool type_scripted_scene::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  // Runs after a skip as well, so closing work cannot assume that every step was played.
  if (closing_) closing_();
  report("complete");
  return true;
}

void type_scripted_scene::add(play_fn in_play) {
  steps_.push_back(std::move(in_play));
  // Kept equal to the list's size: after thirteen steps it is 13, and the valid numbers are 0 to
  // 12.
  step_end_ = static_cast<int>(steps_.size());
}

// Drops the data passed to the step; a step that reads it has to be added with step_with.
void type_scripted_scene::step(const std::function<void()>& in_play) {
  add([in_play](const std::any&) { in_play(); });
}

void type_scripted_scene::step_with(play_fn in_play) { add(std::move(in_play)); }

void type_scripted_scene::opening(double in_delay_ms) {
  step([this, in_delay_ms] {
    begin_scene();
    // With a delay of 0 the scene stays on this step until something outside advances it.
    if (in_delay_ms > 0) next_step(in_delay_ms);
  });
}

void type_scripted_scene::find(int in_speaker) {
  if (in_speaker == SPEAKER_ZEVI) {
    request(tutorial_enum::STATE_FIND_ZEVI);
  } else if (in_speaker == SPEAKER_ZUZUR) {
    request(tutorial_enum::STATE_FIND_ZUZUR);
  } else {
    dispatch_find_pet(in_speaker);
  }
}

// Takes two step numbers, for example 5 for the find and 6 for the line. A further line by the
// same speaker needs only talk, which reuses the rectangle already kept.
void type_scripted_scene::say(int in_speaker, std::uint32_t in_text, int in_side, bool in_touch) {
  step([this, in_speaker] { find(in_speaker); });
  talk(in_speaker, in_text, in_side, in_touch);
}

void type_scripted_scene::talk(int in_speaker, std::uint32_t in_text, int in_side, bool in_touch) {
  step([this, in_speaker, in_text, in_side, in_touch] {
    if (in_speaker == SPEAKER_ZEVI) {
      talk_zevi(in_text, in_side, in_touch);
    } else if (in_speaker == SPEAKER_ZUZUR) {
      talk_zuzur(in_text, in_side, in_touch);
    } else if (in_speaker == SPEAKER_ONLOOKER) {
      talk_onlooker(in_text, in_side, in_touch);
    } else {
      talk_pet(in_speaker, in_text, in_side, in_touch);
    }
    // With no touch to wait for, the line goes on by itself after 1000 ms.
    if (!in_touch) next_step(1000);
  });
}

void type_scripted_scene::cue(int in_code, double in_delay_ms, int in_sound) {
  step([this, in_code, in_delay_ms, in_sound] {
    set_mask_all_area();
    request(in_code);
    play_sound(in_sound);
    // A delay of 0 leaves the advance to whoever handles the request; 1000 goes on after a second.
    if (in_delay_ms > 0) next_step(in_delay_ms);
  });
}

void type_scripted_scene::quake(double in_sec, bool in_with_bubbles, double in_delay_ms, int in_sound) {
  step([this, in_sec, in_with_bubbles, in_delay_ms, in_sound] {
    set_mask_all_area();
    shake(in_sec, in_with_bubbles);
    play_sound(in_sound);
    // Called even for a delay of 0, unlike in cue, so a quake does not rely on an answer.
    next_step(in_delay_ms);
  });
}

void type_scripted_scene::pet_skill(int in_pet_index) {
  step([this, in_pet_index] {
    set_mask_all_area();
    // Takes away the line of the talk before it. No delay is set, so the step waits to be advanced
    // from outside.
    hide_msg();
    tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_USE_SKILL_PET,
                                                                nlohmann::json(in_pet_index));
  });
}

void type_scripted_scene::barrage(int in_effect_kind, int in_count, int in_sound, int in_shake_sound,
                                  double in_delay_ms) {
  step([this, in_effect_kind, in_count, in_sound, in_shake_sound, in_delay_ms] {
    set_mask_all_area();
    volley(in_effect_kind, in_count, in_sound, in_shake_sound);
    next_step(in_delay_ms);
  });
}

void type_scripted_scene::announce(std::uint32_t in_text, double in_sec, bool in_show_bg, double in_delay_ms,
                                   bool in_mask) {
  step([this, in_text, in_sec, in_show_bg, in_delay_ms, in_mask] {
    if (in_mask) set_mask_all_area();
    notice(in_text, in_sec, in_show_bg);
    next_step(in_delay_ms);
  });
}

void type_scripted_scene::pause(double in_delay_ms) {
  step([this, in_delay_ms] { next_step(in_delay_ms); });
}

// Sets no mask, plays no sound and has no delay, which is what separates it from cue.
void type_scripted_scene::send(int in_code) {
  step([in_code] { request(in_code); });
}

void type_scripted_scene::spotlight() {
  step_with([this](const std::any& in_data) { set_mask_info_using_data(in_data); });
}

}  // namespace vesk::tutorial::logic::type::story
