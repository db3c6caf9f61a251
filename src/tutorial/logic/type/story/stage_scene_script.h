#pragma once
// The scripts of the story scenes that the main dungeon plays at its boss stages (and the
// scene that leads from stage 400 to the story-talk stage): one line of steps per scene,
// read by type_stage_scene. A step is one operation with its few arguments; it goes on
// by the screen's answer, a tap on its message, or its own delay.
#include <climits>
#include <cstdint>
#include <vector>

namespace vesk::tutorial::logic::type::story {

// Who a find looks for or who speaks a line.
enum class scene_who {
  hero,
  pet1,
  pet2,
  boss,      // the scene's monster; speaks with the monster table's name and picture
  big_boss,  // the scene's big boss: the line only, no find and no talk bubble
  zevi,
  zuzur,
  nobody,  // "???" without a picture
};

enum class scene_op {
  start,          // "start" hit, interface hidden, then the step's own request (if any)
  find,           // the find request of `who`: the screen answers with its rectangle
  talk,           // talk bubble over the kept rectangle and the line of `who`; a tap goes on
  request,        // a request `code` with its payload; the answer (or the delay) goes on
  show_boss,      // the defeated boss of the step's unit comes back as a ghost
  hide_boss,      // the step's unit fades out with the death effect
  show_beast,     // the step's unit is put at x and takes on its colours out of black
  show_zevi,      // the step's figure fades in
  hide_zevi,      // the step's figure fades out
  turn_boss,      // the step's unit faces right with a surprise bubble
  shake,          // a screen shake of `sec` (none for 0), with surprise bubbles when asked
  bubble,         // a surprise bubble over one monster (`payload`)
  notice,         // a timed notice of the line, shown although a tutorial runs
  wait,           // nothing: the delay goes on
  to_story_talk,  // "start" hit, the black curtain, then the story-talk stage
};

struct scene_step {
  static constexpr int NO_PAYLOAD = INT_MIN;
  scene_op op = scene_op::wait;
  scene_who who = scene_who::hero;
  // The line: a text key of lang_enum, else the literal.
  const std::uint32_t* key = nullptr;
  const char* literal = nullptr;
  int side = 0;
  // Above 0 the step goes on by itself after so many ms (0: the answer or a tap).
  double delay_ms = 0;
  bool mask = false;
  // A request sent by the step (0: none) and its payload; unit_info sends it as
  // {unit_type 2, unit_index payload}.
  int code = 0;
  int payload = NO_PAYLOAD;
  bool unit_info = false;
  // Notices: seconds and colour; shakes: seconds and whether bubbles pop.
  double sec = 0;
  std::uint32_t color = 0xFFFFFF;
  bool bubbles = false;
  // show_beast: the x as a share of the screen width; show_boss: the big boss's own
  // fade-in instead of the ghost look.
  double x_share = 0;
  bool own_fade = false;
};

struct scene_script {
  int id = 0;
  const char* name = "";
  // The monster (or, with big_boss, the big boss) that the scene finds and speaks for.
  int boss = -1;
  bool big_boss = false;
  // Closing work: the boss hidden (request 79) / the way on from the story-talk stage.
  bool hide_boss_at_end = false;
  bool lead_on_after_talk = false;
  std::vector<scene_step> steps;
};

// Every scene of the table, and the one of an id (null when none).
const std::vector<scene_script>& stage_scene_scripts();
const scene_script* find_stage_scene_script(int in_id);

}  // namespace vesk::tutorial::logic::type::story
