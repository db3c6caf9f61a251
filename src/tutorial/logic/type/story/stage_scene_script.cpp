/*
 * Describes the story scenes around the stage battles as data: each scene is an id, a name, a boss
 * index and an ordered list of steps. The steps builder turns short chained calls into scene_step
 * records, scene and after_clear wrap them into scripts, and build collects these into one table.
 * The table is made once, on first use, and is then read whole or searched by id. Nothing here
 * plays a step, so the order of the calls in a chain is the order of the scene.
 */
#include "tutorial/logic/type/story/stage_scene_script.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using K = vesk::logic::lang::lang_enum;
using E = tutorial_enum;
using who = scene_who;
using op = scene_op;

// The two values passed as in_side to talk and say; they reach the step's side field unchanged.
constexpr int L = 0;
constexpr int R = 2;
// Notice colours are written as 0xRRGGBB: ORANGE, 0xF9680C, is red 249, green 104 and blue 12.
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t ORANGE = 0xF9680C;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Builds a scene's steps in order.
class steps {
 public:
  // The opening: "start" hit and the interface hidden; it goes on after in_delay_ms, or
  // (0) when the screen moves it on.
  steps& opening(bool in_mask, double in_delay_ms = 0) {
    // Fields that are not named keep the defaults of scene_step. The named ones have to follow the
    // order in which scene_step declares them, here and in the other helpers, or the designated
    // initializers do not compile.
    return add({.op = op::start, .delay_ms = in_delay_ms, .mask = in_mask});
  }
  // The opening that also sends the first request, whose answer goes on.
  steps& opening_with(int in_code, int in_payload = scene_step::NO_PAYLOAD) {
    // Sets no delay, since the answer moves the scene on. The payload narrows the request where it
    // needs a target, as in stage_400_start, which asks for monster 30.
    return add({.op = op::start, .code = in_code, .payload = in_payload});
  }
  // Needed whenever the speaker changes, because a following talk is placed by the last find.
  steps& find(who in_who) { return add({.op = op::find, .who = in_who}); }
  // A line of who, the talk bubble over the rectangle kept from the last find.
  steps& talk(who in_who, const std::uint32_t& in_key, int in_side) {
    // Keeps the address of the key, not its value, so the argument must be an object that outlives
    // the script table. A temporary, even one made by converting from another integer type, would
    // leave the pointer dangling.
    return add({.op = op::talk, .who = in_who, .key = &in_key, .side = in_side});
  }
  // For lines that are plain text instead of a language key, such as "....". Only the pointer is
  // stored, which is fine for a string literal because it lives as long as the program.
  steps& talk(who in_who, const char* in_literal, int in_side) {
    return add({.op = op::talk, .who = in_who, .literal = in_literal, .side = in_side});
  }
  // A find and the line over what it found.
  template <class T>
  steps& say(who in_who, const T& in_line, int in_side) {
    // The line is taken by reference so that talk receives the caller's own key object; by value,
    // talk would store the address of a parameter that is gone on return. For "..!" T is char[4],
    // which decays to const char* and picks the literal overload. Each call adds two steps.
    return find(in_who).talk(in_who, in_line, in_side);
  }
  // The argument order is code, payload, delay, mask, which differs from the order of the fields.
  // So request(E::STATE_ATTACK_MONSTER, 43, 0, true) gives payload 43, no delay and the mask on,
  // and a caller that wants only a delay still has to pass NO_PAYLOAD first.
  steps& request(int in_code, int in_payload = scene_step::NO_PAYLOAD, double in_delay_ms = 0, bool in_mask = false) {
    return add({.op = op::request, .delay_ms = in_delay_ms, .mask = in_mask, .code = in_code, .payload = in_payload});
  }
  // The delay is fixed at 1500 ms for every scene; only the fade can be chosen.
  steps& show_boss(bool in_own_fade = false) {
    return add({.op = op::show_boss, .delay_ms = 1500, .own_fade = in_own_fade});
  }
  // The shake length goes into sec and the extra request into code, both 0 when not wanted. For
  // example, hide_boss(1200, true, 1.5) hides with a mask and a shake of 1.5 seconds, while
  // hide_boss(500, false, 0, E::STATE_MAKE_REWARD) has no shake but carries a request.
  steps& hide_boss(double in_delay_ms, bool in_mask = false, double in_shake_sec = 0, int in_code = 0) {
    return add({.op = op::hide_boss, .delay_ms = in_delay_ms, .mask = in_mask, .code = in_code, .sec = in_shake_sec});
  }
  // The horizontal position is a share, not a pixel value: stage_900_start uses 0.6 for the first
  // monster and 0.7 for the second. Each call there comes right after the STATE_MAKE_MONSTER
  // request for its monster.
  steps& show_beast(double in_x_share, double in_delay_ms) {
    return add({.op = op::show_beast, .delay_ms = in_delay_ms, .x_share = in_x_share});
  }
  // Mixes two units: in_sec is in seconds and in_delay_ms in milliseconds, so shake(1.5, false,
  // 300) stores sec 1.5 and delay_ms 300. The mask is on for every shake.
  steps& shake(double in_sec, bool in_bubbles, double in_delay_ms) {
    return add({.op = op::shake, .delay_ms = in_delay_ms, .mask = true, .sec = in_sec, .bubbles = in_bubbles});
  }
  // A shake step of zero seconds with the bubbles turned on, and 1000 ms as its delay.
  steps& surprise() { return shake(0, true, 1000); }
  // The key is kept by address as in talk, so the same lifetime rule holds. As in shake, in_sec is
  // in seconds and in_delay_ms in milliseconds. A nonzero in_code attaches a request to the
  // notice, which stage_1000_end uses for STATE_TAKE_REWARD.
  steps& notice(const std::uint32_t& in_key, std::uint32_t in_color, double in_sec, double in_delay_ms, bool in_mask,
                int in_code = 0) {
    return add({.op = op::notice,
                .key = &in_key,
                .delay_ms = in_delay_ms,
                .mask = in_mask,
                .code = in_code,
                .sec = in_sec,
                .color = in_color});
  }
  // Also called directly by scenes whose operations have no helper of their own, such as show_zevi
  // or turn_boss. Returning the builder as an lvalue is what lets a chain begun on a temporary
  // steps() bind to the non-const reference that scene takes; the temporary lives until the whole
  // expression ends.
  steps& add(scene_step in_step) {
    list_.push_back(in_step);
    return *this;
  }
  // Moves the list out, so a builder yields its steps once and must not be used for a second
  // script.
  std::vector<scene_step> done() { return std::move(list_); }

 private:
  std::vector<scene_step> list_;
};

// Empties in_steps through done. The flags hide_boss_at_end, lead_on_after_talk and big_boss are
// not parameters here; a scene that needs one sets it on the returned script.
scene_script scene(int in_id, const char* in_name, int in_boss, steps& in_steps) {
  return scene_script{.id = in_id, .name = in_name, .boss = in_boss, .steps = in_steps.done()};
}

// The scenes after a clear: the defeated boss comes back as a ghost and is hidden again at
// the end, however the scene ends.
scene_script after_clear(int in_id, const char* in_name, int in_boss, steps& in_steps) {
  auto s = scene(in_id, in_name, in_boss, in_steps);
  s.hide_boss_at_end = true;
  return s;
}

// Adds one script per scene id. The lookup returns the first match, so an id entered twice would
// leave the later script unreachable through it.
std::vector<scene_script> build() {
  std::vector<scene_script> all;
  // Marks a scene without a boss. Zero cannot serve for this, because the two stage 2000 scenes
  // with the big boss use 0 as their boss value.
  const int none = -1;

  // Stages 100 to 1000, before the boss battle.
  all.push_back(scene(E::TYPE_STAGE_100_START, "stage_100_start", 14,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_100_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_100_START_2, R)
                          .say(who::hero, K::STORY_STAGE_100_START_3, L)
                          .say(who::pet1, K::STORY_STAGE_100_START_4, R)
                          .say(who::boss, K::STORY_STAGE_100_START_5, R)
                          .talk(who::boss, K::STORY_STAGE_100_START_6, R)
                          .say(who::hero, K::STORY_STAGE_100_START_7, L)));
  // STATE_GET_ZEVI is sent twice, once by the opening before show_zevi and once more right before
  // hide_zevi. The lines after that belong to other speakers, so each of them starts with its own
  // find.
  all.push_back(scene(E::TYPE_STAGE_200_START, "stage_200_start", none,
                      steps()
                          .opening_with(E::STATE_GET_ZEVI)
                          .add({.op = op::show_zevi, .delay_ms = 10})
                          .say(who::zevi, K::STORY_STAGE_200_START_1, L)
                          .request(E::STATE_GET_ZEVI)
                          .add({.op = op::hide_zevi, .delay_ms = 500})
                          .say(who::hero, K::STORY_STAGE_200_START_2, R)
                          .say(who::pet1, K::STORY_STAGE_200_START_3, L)
                          .say(who::pet2, K::STORY_STAGE_200_START_4, R)));
  all.push_back(scene(E::TYPE_STAGE_300_START, "stage_300_start", none,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_300_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_300_START_2, R)
                          .say(who::pet2, K::STORY_STAGE_300_START_3, L)
                          .say(who::hero, K::STORY_STAGE_300_START_4, L)
                          .talk(who::hero, K::STORY_STAGE_300_START_5, L)
                          .say(who::pet1, K::STORY_STAGE_300_START_6, R)
                          .say(who::pet2, K::STORY_STAGE_300_START_7, L)));
  // The opening asks for monster 30, the same index as the boss of the script, and the first line
  // relies on that answer. The two numbers have to be changed together.
  all.push_back(scene(E::TYPE_STAGE_400_START, "stage_400_start", 30,
                      steps()
                          .opening_with(E::STATE_FIND_MONSTER, 30)
                          .talk(who::boss, K::STORY_STAGE_400_START_1, R)
                          .say(who::hero, K::STORY_STAGE_400_START_2, L)
                          .say(who::boss, K::STORY_STAGE_400_START_3, R)
                          .say(who::hero, "..!", L)
                          .say(who::boss, K::STORY_STAGE_400_START_4, R)));
  // The boss's only line is literal text, so it has no language key and reads the same in every
  // language.
  all.push_back(scene(E::TYPE_STAGE_500_START, "stage_500_start", 59,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_500_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_500_START_2, R)
                          .say(who::hero, K::STORY_STAGE_500_START_3, L)
                          .say(who::boss, "....", R)));
  // Ends on a notice instead of a line: red, 1 second, with a delay of 2000 ms and no mask.
  all.push_back(scene(E::TYPE_STAGE_600_START, "stage_600_start", 41,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_600_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_600_START_2, R)
                          .say(who::boss, ".....", R)
                          .notice(K::STORY_STAGE_600_START_3, RED, 1, 2000, false)));
  // The opening is timed at 10 ms and finds nobody, so the first line has to be a say. The payload
  // 43 of the attack request is the boss index of the script, and the shake comes before anyone
  // speaks.
  all.push_back(scene(E::TYPE_STAGE_700_START, "stage_700_start", 43,
                      steps()
                          .opening(false, 10)
                          .request(E::STATE_ATTACK_MONSTER, 43, 0, true)
                          .shake(1, true, 1000)
                          .say(who::hero, K::STORY_STAGE_700_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_700_START_2, R)
                          .say(who::boss, K::STORY_STAGE_700_START_3, R)));
  // The pets and the hero talk among themselves; no step refers to a boss, which fits the none
  // passed above.
  all.push_back(scene(E::TYPE_STAGE_800_START, "stage_800_start", none,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_800_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_800_START_2, R)
                          .say(who::pet2, K::STORY_STAGE_800_START_3, L)
                          .say(who::hero, K::STORY_STAGE_800_START_4, L)));
  // Monster 59 (the stage-500 boss) and 14 (the stage-100 boss) step out of black
  // silhouettes beside the boss; both then fight in the boss battle.
  all.push_back(scene(E::TYPE_STAGE_900_START, "stage_900_start", 30,
                      steps()
                          .opening(true, 10)
                          .say(who::boss, K::STORY_STAGE_900_START_1, R)
                          .say(who::hero, K::STORY_STAGE_900_START_2, L)
                          .say(who::boss, K::STORY_STAGE_900_START_3, R)
                          .talk(who::boss, K::STORY_STAGE_900_START_4, R)
                          .shake(1.5, false, 300)
                          .request(E::STATE_MAKE_MONSTER, 59)
                          .show_beast(0.6, 200)
                          .request(E::STATE_MAKE_MONSTER, 14)
                          .show_beast(0.7, 100)
                          .surprise()
                          .say(who::pet1, K::STORY_STAGE_900_START_5, L)
                          .say(who::pet2, K::STORY_STAGE_900_START_6, R)
                          .say(who::boss, K::STORY_STAGE_900_START_7, R)));
  all.push_back(scene(E::TYPE_STAGE_1000_START, "stage_1000_start", 48,
                      steps()
                          .opening_with(E::STATE_FIND_HERO)
                          .talk(who::hero, K::STORY_STAGE_1000_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_1000_START_2, R)
                          .say(who::boss, K::STORY_STAGE_1000_START_3, R)
                          .talk(who::boss, K::STORY_STAGE_1000_START_4, R)
                          .say(who::hero, K::STORY_STAGE_1000_START_5, L)
                          .say(who::boss, K::STORY_STAGE_1000_START_6, R)));

  // After the clear: the main dungeon moves each one past its opening once the party is
  // back in formation.
  all.push_back(after_clear(E::TYPE_STAGE_100_END, "stage_100_end", 14,
                            steps()
                                .opening(true)
                                .request(E::STATE_MAKE_MONSTER, 14)
                                .show_boss()
                                .say(who::boss, K::STORY_STAGE_100_END_1, R)
                                .request(E::STATE_MAKE_MONSTER, 14)
                                .hide_boss(500, true)
                                .say(who::hero, K::STORY_STAGE_100_END_2, L)));
  // The STATE_MAKE_MONSTER request is sent twice with the boss index, right before show_boss and
  // again right before hide_boss. The other scenes built by after_clear keep the same pairing, so
  // a changed boss means changing the index in three places.
  all.push_back(after_clear(E::TYPE_STAGE_400_END, "stage_400_end", 30,
                            steps()
                                .opening(true)
                                .request(E::STATE_MAKE_MONSTER, 30)
                                .show_boss()
                                .say(who::hero, K::STORY_STAGE_400_END_1, L)
                                .say(who::boss, K::STORY_STAGE_400_END_2, R)
                                .request(E::STATE_MAKE_MONSTER, 30)
                                .hide_boss(500)
                                .say(who::hero, K::STORY_STAGE_400_END_3, L)));
  // The longest of these farewells: the hide step is masked, has a delay of 1200 ms and shakes for
  // 1.5 seconds, and four more lines follow once the boss is gone. Those lines come from the hero
  // and the pets, so nothing after hide_boss looks for the boss.
  all.push_back(after_clear(E::TYPE_STAGE_900_END, "stage_900_end", 30,
                            steps()
                                .opening(true)
                                .request(E::STATE_MAKE_MONSTER, 30)
                                .show_boss()
                                .say(who::hero, K::STORY_STAGE_900_END_1, L)
                                .say(who::pet1, K::STORY_STAGE_900_END_2, R)
                                .say(who::hero, K::STORY_STAGE_900_END_3, L)
                                .say(who::boss, K::STORY_STAGE_900_END_4, R)
                                .talk(who::boss, K::STORY_STAGE_900_END_5, R)
                                .request(E::STATE_MAKE_MONSTER, 30)
                                .hide_boss(1200, true, 1.5)
                                .say(who::hero, K::STORY_STAGE_900_END_6, L)
                                .say(who::pet1, K::STORY_STAGE_900_END_7, R)
                                .say(who::pet2, K::STORY_STAGE_900_END_8, L)
                                .say(who::pet1, K::STORY_STAGE_900_END_9, R)));
  // The ghost leaves a dragon stone, which is picked up with the first notice.
  all.push_back(after_clear(E::TYPE_STAGE_1000_END, "stage_1000_end", 48,
                            steps()
                                .opening(false)
                                .request(E::STATE_MAKE_MONSTER, 48)
                                .show_boss()
                                .say(who::boss, K::STORY_STAGE_1000_END_1, R)
                                .request(E::STATE_MAKE_MONSTER, 48)
                                .hide_boss(500, false, 0, E::STATE_MAKE_REWARD)
                                .say(who::hero, K::STORY_STAGE_1000_END_2, L)
                                .say(who::pet1, K::STORY_STAGE_1000_END_3, R)
                                .say(who::pet2, K::STORY_STAGE_1000_END_4, L)
                                .notice(K::STORY_STAGE_1000_END_5, RED, 1.5, 1500, true, E::STATE_TAKE_REWARD)
                                .notice(K::STORY_STAGE_1000_END_6, WHITE, 1, 1500, true)));
  // Hiding the boss is the last step, so no line follows it. Both lines are the boss's, the second
  // reusing the rectangle found for the first.
  all.push_back(after_clear(E::TYPE_STAGE_1700_END, "stage_1700_end", 32,
                            steps()
                                .opening(true)
                                .request(E::STATE_MAKE_MONSTER, 32)
                                .show_boss()
                                .say(who::boss, K::STORY_STAGE_1700_END_1, R)
                                .talk(who::boss, K::STORY_STAGE_1700_END_2, R)
                                .request(E::STATE_MAKE_MONSTER, 32)
                                .hide_boss(500)));

  // After the result of stage 400, on the story-talk stage.
  {
    auto s = scene(E::TYPE_STAGE_400_END2, "stage_400_end2", 30,
                   steps()
                       .add({.op = op::to_story_talk, .mask = true})
                       .add({.op = op::wait, .delay_ms = 2000})
                       .say(who::boss, K::STORY_STAGE_400_END2_1, L)
                       .talk(who::boss, K::STORY_STAGE_400_END2_2, L)
                       .find(who::zuzur)
                       .talk(who::nobody, K::STORY_STAGE_400_END2_3, R)
                       .add({.op = op::bubble, .delay_ms = 1000, .payload = 30})
                       .say(who::boss, K::STORY_STAGE_400_END2_4, L)
                       .request(E::STATE_SHOW_ZUZUR, scene_step::NO_PAYLOAD, 2000)
                       .add({.op = op::request, .code = E::STATE_GET_UNIT, .payload = 30, .unit_info = true})
                       .add({.op = op::turn_boss, .delay_ms = 1000})
                       .say(who::boss, K::STORY_STAGE_400_END2_5, L)
                       .say(who::zuzur, ".........", R)
                       .talk(who::zuzur, K::STORY_STAGE_400_END2_6, R)
                       .talk(who::zuzur, K::STORY_STAGE_400_END2_7, R)
                       .say(who::boss, K::STORY_STAGE_400_END2_8, L)
                       .say(who::zuzur, K::STORY_STAGE_400_END2_9, R)
                       .request(E::STATE_HIDE_ZUZUR, scene_step::NO_PAYLOAD, 1500)
                       .say(who::boss, K::STORY_STAGE_400_END2_10, L));
    // This is the only script in the table that sets the flag.
    s.lead_on_after_talk = true;
    // Moved to avoid copying the step list; s is not read again before its block ends.
    all.push_back(std::move(s));
  }

  // Stages 1100 to 1900.
  all.push_back(scene(E::TYPE_STAGE_1100_START, "stage_1100_start", 38,
                      steps()
                          .opening(true, 10)
                          .say(who::boss, K::STORY_STAGE_1100_START_1, R)
                          .say(who::pet1, K::STORY_STAGE_1100_START_2, L)
                          .say(who::hero, K::STORY_STAGE_1100_START_3, L)));
  // With a timed opening nothing has been found yet when the first line comes, so every line here
  // is a say. Three lines thus make seven steps: the opening and three pairs of find and talk.
  all.push_back(scene(E::TYPE_STAGE_1200_START, "stage_1200_start", none,
                      steps()
                          .opening(true, 10)
                          .say(who::pet1, K::STORY_STAGE_1200_START_1, L)
                          .say(who::pet2, K::STORY_STAGE_1200_START_2, R)
                          .say(who::hero, K::STORY_STAGE_1200_START_3, L)));
  // The side belongs to the line, not to the speaker: the hero speaks from R here and from L in
  // stage_1200_start, so that neighbouring lines alternate.
  all.push_back(scene(E::TYPE_STAGE_1300_START, "stage_1300_start", 35,
                      steps()
                          .opening(true, 10)
                          .say(who::boss, K::STORY_STAGE_1300_START_1, R)
                          .say(who::pet1, K::STORY_STAGE_1300_START_2, L)
                          .say(who::hero, K::STORY_STAGE_1300_START_3, R)
                          .say(who::pet2, K::STORY_STAGE_1300_START_4, L)));
  // Same shape as stage_1200_start, with the hero speaking first and no boss.
  all.push_back(scene(E::TYPE_STAGE_1400_START, "stage_1400_start", none,
                      steps()
                          .opening(true, 10)
                          .say(who::hero, K::STORY_STAGE_1400_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_1400_START_2, R)
                          .say(who::pet2, K::STORY_STAGE_1400_START_3, L)));
  // Stage 1500 has two scenes under separate ids, this one and stage_1500_start. The shake comes
  // before the first line and shows bubbles as well, so the party reacts before it speaks.
  all.push_back(scene(E::TYPE_STAGE_1500_INTRO, "stage_1500_intro", none,
                      steps()
                          .opening(true, 10)
                          .shake(1.5, true, 1000)
                          .say(who::pet1, K::STORY_STAGE_1500_INTRO_1, L)
                          .say(who::pet2, K::STORY_STAGE_1500_INTRO_2, R)
                          .say(who::hero, K::STORY_STAGE_1500_INTRO_3, L)));
  // The second scene of stage 1500, which repeats neither the shake nor the bubbles of the first.
  all.push_back(scene(E::TYPE_STAGE_1500_START, "stage_1500_start", none,
                      steps()
                          .opening(true, 10)
                          .say(who::pet1, K::STORY_STAGE_1500_START_1, L)
                          .say(who::hero, K::STORY_STAGE_1500_START_2, R)));
  all.push_back(scene(E::TYPE_STAGE_1600_START, "stage_1600_start", none,
                      steps()
                          .opening(true, 10)
                          .say(who::hero, K::STORY_STAGE_1600_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_1600_START_2, R)
                          .say(who::pet2, K::STORY_STAGE_1600_START_3, L)));
  // The boss stays none here although stage_1700_start has boss 32, since no step of this scene
  // shows or finds one. The shake near the end has its bubbles off, unlike the one in
  // stage_1500_intro.
  all.push_back(scene(E::TYPE_STAGE_1700_INTRO, "stage_1700_intro", none,
                      steps()
                          .opening(true, 10)
                          .say(who::hero, K::STORY_STAGE_1700_INTRO_1, L)
                          .say(who::pet1, K::STORY_STAGE_1700_INTRO_2, R)
                          .say(who::hero, K::STORY_STAGE_1700_INTRO_3, L)
                          .say(who::pet1, K::STORY_STAGE_1700_INTRO_4, R)
                          .say(who::hero, K::STORY_STAGE_1700_INTRO_5, L)
                          .shake(1.5, false, 1000)
                          .say(who::pet2, K::STORY_STAGE_1700_INTRO_6, L)));
  all.push_back(scene(E::TYPE_STAGE_1700_START, "stage_1700_start", 32,
                      steps()
                          .opening(true, 10)
                          .say(who::boss, K::STORY_STAGE_1700_START_1, R)
                          .surprise()
                          .say(who::hero, K::STORY_STAGE_1700_START_2, L)
                          .say(who::boss, K::STORY_STAGE_1700_START_3, R)
                          .talk(who::boss, K::STORY_STAGE_1700_START_4, R)
                          .talk(who::boss, K::STORY_STAGE_1700_START_5, R)
                          .talk(who::boss, K::STORY_STAGE_1700_START_6, R)
                          .say(who::hero, K::STORY_STAGE_1700_START_7, L)
                          .say(who::boss, K::STORY_STAGE_1700_START_8, R)
                          .say(who::hero, K::STORY_STAGE_1700_START_9, L)
                          .say(who::boss, K::STORY_STAGE_1700_START_10, R)
                          .talk(who::boss, K::STORY_STAGE_1700_START_11, R)
                          .say(who::hero, K::STORY_STAGE_1700_START_12, L)
                          .say(who::boss, K::STORY_STAGE_1700_START_13, R)));
  all.push_back(scene(E::TYPE_STAGE_1800_START, "stage_1800_start", none,
                      steps()
                          .opening(true, 10)
                          .say(who::hero, K::STORY_STAGE_1800_START_1, L)
                          .say(who::pet1, K::STORY_STAGE_1800_START_2, R)
                          .say(who::pet2, K::STORY_STAGE_1800_START_3, L)
                          .say(who::pet1, K::STORY_STAGE_1800_START_4, R)));
  all.push_back(scene(E::TYPE_STAGE_1900_START, "stage_1900_start", 28,
                      steps()
                          .opening(true, 10)
                          .say(who::boss, K::STORY_STAGE_1900_START_1, R)
                          .talk(who::boss, K::STORY_STAGE_1900_START_2, R)
                          .say(who::hero, K::STORY_STAGE_1900_START_3, L)
                          .say(who::boss, K::STORY_STAGE_1900_START_4, R)));

  // Stage 2000: before the boss act, before the big boss's battle and after its clear.
  all.push_back(scene(E::TYPE_STAGE_2000_INTRO, "stage_2000_intro", none,
                      steps()
                          .opening(true, 10)
                          .say(who::hero, K::STORY_STAGE_2000_INTRO_1, L)
                          .say(who::pet1, K::STORY_STAGE_2000_INTRO_2, R)
                          .say(who::hero, K::STORY_STAGE_2000_INTRO_3, L)));
  {
    // Lines of the big boss are plain talks without a find, even right after the hero has spoken,
    // both here and in stage_2000_end. The hero's lines still use say.
    auto s = scene(E::TYPE_STAGE_2000_START, "stage_2000_start", 0,
                   steps()
                       .opening(true, 10)
                       .talk(who::big_boss, K::STORY_STAGE_2000_START_1, R)
                       .say(who::hero, K::STORY_STAGE_2000_START_2, L)
                       .talk(who::big_boss, K::STORY_STAGE_2000_START_3, R)
                       .talk(who::big_boss, K::STORY_STAGE_2000_START_4, R)
                       .say(who::hero, K::STORY_STAGE_2000_START_5, L)
                       .talk(who::big_boss, K::STORY_STAGE_2000_START_6, R));
    // Set on the finished script because scene has no parameter for it; both scripts with boss
    // value 0 carry this flag.
    s.big_boss = true;
    all.push_back(std::move(s));
  }
  {
    // Plays after the clear but is built with scene, so the boss is hidden by its own hide_boss
    // step and hide_boss_at_end is not set. STATE_GET_MONSTER_BIG with payload 0 takes the place
    // of STATE_MAKE_MONSTER before both the show and the hide step, and this is the one scene that
    // asks show_boss for its own fade. Two notices close it, orange for 1.5 seconds and then white
    // for 1 second.
    auto s = scene(E::TYPE_STAGE_2000_END, "stage_2000_end", 0,
                   steps()
                       .opening(true)
                       .request(E::STATE_GET_MONSTER_BIG, 0)
                       .show_boss(true)
                       .talk(who::big_boss, K::STORY_STAGE_2000_END_1, R)
                       .talk(who::big_boss, K::STORY_STAGE_2000_END_2, R)
                       .talk(who::big_boss, K::STORY_STAGE_2000_END_3, R)
                       .talk(who::big_boss, K::STORY_STAGE_2000_END_4, R)
                       .request(E::STATE_GET_MONSTER_BIG, 0)
                       .hide_boss(500)
                       .notice(K::STORY_STAGE_2000_END_5, ORANGE, 1.5, 1500, true)
                       .notice(K::STORY_STAGE_2000_END_6, WHITE, 1, 1500, true));
    s.big_boss = true;
    all.push_back(std::move(s));
  }
  return all;
}

}  // namespace

// The function-local static is built on the first call, and the language guarantees a single
// initialization even with several threads. The table is const and never changes afterwards, so
// references and pointers into it stay valid until the program shuts down.
const std::vector<scene_script>& stage_scene_scripts() {
  static const std::vector<scene_script> all = build();
  return all;
}

// Searches the table from the front and compares ids, which is enough for a list this short. The
// result points into the static table, so the caller does not own it and must not delete it.
const scene_script* find_stage_scene_script(int in_id) {
  for (const auto& s : stage_scene_scripts())
    if (s.id == in_id) return &s;
  // An id without a stage scene is an ordinary result, so callers have to check for null before
  // they use the script.
  return nullptr;
}

}  // namespace vesk::tutorial::logic::type::story
