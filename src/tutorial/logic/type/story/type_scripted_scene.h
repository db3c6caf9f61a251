#pragma once
// The story step base: a story scene whose constructor lists its steps in order, step n
// of the script being the n-th listed (a find and its line count as two). A step is one
// of the common kinds below, or the kind's own; a step past the list is refused and ends
// the scene. Every step first keeps a rectangle its datum carries as the talk anchor.
// Ending, skipped or not, is the story scenes' end, then the kind's closing work and the
// "complete" hit.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_scripted_scene : public type_story {
 public:
  bool set_step(int in_step, const std::any& in_data) final;
  bool end(bool in_is_skip) final;
  std::string name() const final { return name_; }

 protected:
  using play_fn = std::function<void(const std::any&)>;

  type_scripted_scene(int in_type, ui::tutorial* in_tutorial, std::string in_name);

  // A step of the kind's own; step_with hands it the step's datum.
  void step(const std::function<void()>& in_play);
  void step_with(play_fn in_play);
  // The first step: "start" reported, the interface hidden and the screen masked; the
  // next step after in_delay_ms, or (0) when the screen moves the scene on.
  void opening(double in_delay_ms = 0);
  // Two steps: the find of the speaker (the screen answers with its rectangle) and the
  // line over it (see talk). The onlooker is never found: its lines are talks alone.
  void say(int in_speaker, std::uint32_t in_text, int in_side, bool in_touch = true);
  // One step: the line of the speaker (SPEAKER_..., else a pet by index) in the box on
  // in_side, the talk bubble over the rectangle kept last (none for the onlooker). A touch
  // moves on, or else the next step comes after 1 s.
  void talk(int in_speaker, std::uint32_t in_text, int in_side, bool in_touch = true);
  // A talk of the onlooker, who always speaks from the right.
  void remark(std::uint32_t in_text) { talk(SPEAKER_ONLOOKER, in_text, SIDE_RIGHT); }
  // The screen masked, the request sent and the sound played (none for a negative one):
  // the screen plays its part and moves the scene on, or (in_delay_ms above 0) the next
  // step comes after in_delay_ms.
  void cue(int in_code, double in_delay_ms = 0, int in_sound = -1);
  // The screen masked, a shake (see type_story::shake) and the sound (none for a negative
  // one); the next step after in_delay_ms.
  void quake(double in_sec, bool in_with_bubbles, double in_delay_ms, int in_sound = -1);
  // The screen masked, the message hidden and the pet's skill asked for: the pet's hit
  // frame moves the scene on.
  void pet_skill(int in_pet_index);
  // The screen masked and a volley (see type_story::volley); the next step after in_delay_ms.
  void barrage(int in_effect_kind, int in_count, int in_sound, int in_shake_sound, double in_delay_ms);
  // A notice of the text (see type_story::notice), over a masked screen when asked; the
  // next step after in_delay_ms.
  void announce(std::uint32_t in_text, double in_sec, bool in_show_bg, double in_delay_ms, bool in_mask = true);
  // Nothing, no mask: the next step after in_delay_ms.
  void pause(double in_delay_ms);
  // The request alone, no mask: the screen moves the scene on.
  void send(int in_code);
  // The screen masked but for the rectangle of the step's datum (what the scene points
  // at); its use moves the scene on.
  void spotlight();
  // The kind's closing work, after the story scenes' end and before "complete".
  void at_end(std::function<void()> in_closing) { closing_ = std::move(in_closing); }

 private:
  void add(play_fn in_play);
  void find(int in_speaker);

  std::string name_;
  std::vector<play_fn> steps_;
  std::function<void()> closing_;
};

}  // namespace vesk::tutorial::logic::type::story
