/*
 * Checks the stage manager, the full registry of stage kinds and the loading overlay. Probe stages
 * replace the real ones and log each show and hide with the manager's ids at that moment, so one
 * list of strings shows the order of a switch. The registry tests walk every registered id and
 * compare the predicates, the game-type map and the makers with its descriptor. The overlay tests
 * move time by hand to check when the curtain calls back and when the circle goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "fixtures/tiny_png.h"
#include "loading/loading_circle.h"
#include "loading/loading_curtain.h"
#include "loading/loading_manager.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/enums.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/image.h"
#include "support/shell_fixture.h"
#include "ui/gpu/decoration.h"

namespace {

using vesk::common_lib::stage::stage_abstract;
using vesk::common_lib::stage::stage_kind_registry;
using vesk::common_lib::stage::stage_manager;

// The log of the running test. Probe stages write through it without a check, so it must point to
// a live vector before any stage is shown or hidden.
std::vector<std::string>* g_log = nullptr;

// Logs hide/show with the registry's ids as seen at that moment; builds either at once
// or when finish_build() is called.
class probe_stage : public stage_abstract {
 public:
  // The factory calls this right after making the node, before the manager gets it, so the id and
  // the mode are set when init() runs.
  void configure(unsigned in_id, bool in_sync) {
    id_ = in_id;
    sync_ = in_sync;
  }
  // Writes nothing while the contents are not there yet; finish_build() calls it again once they
  // are. A show line therefore means that the stage really appeared.
  void show() override {
    if (check_loading()) return;
    set_visible(true);
    // The ids are read at the time of the call, which lets the log prove when the manager changes
    // them.
    auto& m = stage_manager::getInstance();
    g_log->push_back("show " + std::to_string(id_) + " cur=" + std::to_string(m.current_stage_id()) +
                     " prev=" + std::to_string(m.prev_stage_id()));
  }
  // Logs before the base class hides the stage, with the id that is current at that moment.
  void hide() override {
    g_log->push_back("hide " + std::to_string(id_) +
                     " cur=" + std::to_string(stage_manager::getInstance().current_stage_id()));
    stage_abstract::hide();
  }
  // complete_load() has to come first: show() returns early as long as the stage counts as
  // loading.
  void finish_build() {
    complete_load();
    show();
  }
  // Counts the runs of init(), so a test can see a build that was started twice or not at all.
  int builds = 0;

 protected:
  // A synchronous probe finishes within this call. The other kind stops here, as a stage that
  // waits for its files would, until the test calls finish_build().
  void init() override {
    ++builds;
    if (sync_) finish_build();
  }

 private:
  unsigned id_ = 0;
  bool sync_ = true;
};

class stage_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    // Set before the stages are built, so the log is in place for the first show.
    g_log = &log_;
    auto& m = stage_manager::getInstance();
    // Replaces the registry's makers, so build_stages() creates probes for the registered ids and
    // no real stage contents are loaded. It has to be set before that call.
    m.set_stage_factory([this](unsigned in_id) {
      auto s = vesk::platform::make_node<probe_stage>();
      // Stage 3 alone builds asynchronously; the test of the running build relies on it.
      s->configure(in_id, in_id != 3);
      // Kept by id so that a test can reach a probe's own members, which the manager's interface
      // does not offer.
      probes_[in_id] = s;
      return s;
    });
    m.build_stages();
  }
  void TearDown() override {
    // The vector belongs to this fixture, so the global pointer must not outlive it.
    g_log = nullptr;
    shell_fixture::TearDown();
  }
  std::vector<std::string> log_;
  std::map<unsigned, std::shared_ptr<probe_stage>> probes_;
};

// Ids that no kind registered: 0, the first gap among the registered ids and the id after
// the last one.
std::vector<unsigned> unregistered_ids() {
  // Must be in ascending order: the search below is a binary search, and back() is taken as the
  // highest id.
  const auto ids = stage_kind_registry::ids();
  // Counts up from 1 to the first free id. With ids 1, 2, 3, 5 the result is 0, 4 and 6; with 1,
  // 2, 3 the gap is also the id after the last, so 4 comes back twice, which does no harm to the
  // callers.
  unsigned gap = 1;
  while (std::binary_search(ids.begin(), ids.end(), gap)) ++gap;
  // With no ids at all, back() would be undefined, so 1 is used.
  return {0u, gap, ids.empty() ? 1u : ids.back() + 1};
}

// The manager's children must follow build_order() one to one: the same number, the same stage at
// the same index, and none visible before the first switch.
TEST_F(stage_test, registry_builds_every_registered_stage_in_build_order_hidden) {
  auto& m = stage_manager::getInstance();
  const auto order = stage_manager::build_order();
  ASSERT_EQ(order.size(), stage_kind_registry::ids().size());
  ASSERT_EQ(m.num_children(), static_cast<int>(order.size()));
  // A set of addresses, so an object shared by two ids would make it smaller than the list of ids.
  std::set<const stage_abstract*> objects;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto stage = m.get_stage(order[i]);
    ASSERT_TRUE(stage) << order[i];
    EXPECT_EQ(m.get_child_at(static_cast<int>(i)), stage) << order[i];
    EXPECT_FALSE(stage->visible()) << order[i];
    objects.insert(stage.get());
  }
  // One object per id, also for ids that share their kind's class.
  EXPECT_EQ(objects.size(), order.size());
  // The battle stages first, then the others, each in id order.
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Compares neighbours only, which is enough for the whole order. As bools, true > false
    // accepts the one step from battle to other stages, such as 35 followed by 1. The step back
    // fails, and within one half the ids must rise.
    const bool battle_before = stage_manager::is_ingame_stage(static_cast<int>(order[i - 1]));
    const bool battle = stage_manager::is_ingame_stage(static_cast<int>(order[i]));
    EXPECT_TRUE(battle_before > battle || (battle_before == battle && order[i - 1] < order[i])) << order[i];
  }
}

// The log carries the main result: every entry holds the ids as the stage saw them during the
// call.
TEST_F(stage_test, switch_hides_the_old_stage_then_shows_the_new_and_refuses_the_current) {
  auto& m = stage_manager::getInstance();
  EXPECT_TRUE(m.change_stage(2));
  EXPECT_TRUE(m.change_stage(1));
  // Changing to the current stage is refused and leaves no line in the log, so the stage is
  // neither hidden nor shown again.
  EXPECT_FALSE(m.change_stage(1));
  for (unsigned bad : unregistered_ids()) EXPECT_FALSE(m.change_stage(bad)) << bad;
  // The old stage is hidden while it is still current (cur=2), and the new one is shown after the
  // ids have moved on (cur=1 prev=2). The first switch has no stage to hide and reports 0 as the
  // previous id.
  EXPECT_EQ(log_, (std::vector<std::string>{"show 2 cur=2 prev=0", "hide 2 cur=2", "show 1 cur=1 prev=2"}));
  EXPECT_EQ(m.current_stage_id(), 1u);
  EXPECT_EQ(m.prev_stage_id(), 2u);
  // Hiding does not leave the stage: current_stage() still returns it, only invisible.
  EXPECT_TRUE(m.hide_current_stage());
  EXPECT_FALSE(m.current_stage()->visible());
}

// Uses the asynchronous probe to hold a build open and calls show() in the middle of it.
TEST_F(stage_test, a_show_during_a_running_build_starts_no_second_build) {
  auto& m = stage_manager::getInstance();
  auto story = probes_[3];
  m.change_stage(3);
  story->show();
  EXPECT_EQ(story->builds, 1);
  // Neither the switch nor the extra show may log anything, because the contents are not complete.
  EXPECT_TRUE(log_.empty());
  story->finish_build();
  // One line for the two earlier calls: the stage appears once, when its build ends.
  EXPECT_EQ(log_, (std::vector<std::string>{"show 3 cur=3 prev=0"}));
  // Disposed contents are built again on the next arrival.
  m.change_stage(1);
  // Disposed after the switch to stage 1, so the stage is hidden and no longer current when its
  // contents go.
  story->dispose();
  m.change_stage(3);
  // The count rises when the build starts, so finish_build() is not needed for this check.
  EXPECT_EQ(story->builds, 2);
}

// Each kind's own ids and traits are checked beside the kind (the stage_kinds tests of the
// dungeons, expeditions, pvp and lobby); here every registered id answers from its descriptor.
TEST(stage_predicates_test, every_registered_id_answers_from_its_descriptor_and_the_others_from_none) {
  using vesk::common_lib::stage::stage_group;
  auto& conv = vesk::logic::converter::converter_stage_id_game_type::getInstance();
  // Collects the types seen so far. Two kinds with the same type would make the way back from type
  // to stage ambiguous.
  std::set<int> game_types;
  for (unsigned id : stage_kind_registry::ids()) {
    const auto* kind = stage_kind_registry::find(id);
    ASSERT_NE(kind, nullptr) << id;
    const int i = static_cast<int>(id);
    EXPECT_EQ(stage_manager::is_dungeon_normal(i), kind->group == stage_group::normal) << id;
    EXPECT_EQ(stage_manager::is_dungeon_story(i), kind->group == stage_group::story) << id;
    EXPECT_EQ(stage_manager::is_dungeon_expedition(i), kind->group == stage_group::expedition) << id;
    EXPECT_EQ(stage_manager::is_dungeon_pvp(i), kind->group == stage_group::pvp) << id;
    // Normal battle stages are left out of is_dungeon() on purpose, while is_ingame_stage() below
    // includes them.
    EXPECT_EQ(stage_manager::is_dungeon(i), kind->group != stage_group::none && kind->group != stage_group::normal)
        << id;
    EXPECT_EQ(stage_manager::is_ingame_stage(i), kind->group != stage_group::none) << id;
    EXPECT_EQ(stage_manager::is_dungeon_hero_use(i), kind->hero_use) << id;
    EXPECT_EQ(conv.get_game_type(i), kind->game_type) << id;
    // Kinds without a game type share -1, so they are left out of the check for duplicates and of
    // the way back.
    if (kind->game_type < 0) continue;
    EXPECT_TRUE(game_types.insert(kind->game_type).second) << "game type " << kind->game_type << " twice";
    EXPECT_EQ(conv.get_stage_id(kind->game_type), i) << id;
  }
  // -1 is added by hand because unregistered_ids() returns unsigned values.
  std::vector<int> absent = {-1};
  for (unsigned id : unregistered_ids()) absent.push_back(static_cast<int>(id));
  for (int id : absent) {
    EXPECT_FALSE(stage_manager::is_ingame_stage(id)) << id;
    EXPECT_FALSE(stage_manager::is_dungeon(id)) << id;
    // An unknown id gets the default, and that is true for this trait, unlike for the group
    // predicates.
    EXPECT_TRUE(stage_manager::is_dungeon_hero_use(id)) << id;
    EXPECT_EQ(conv.get_game_type(id), -1) << id;
  }
  EXPECT_EQ(conv.get_stage_id(-1), -1);
  // The set is sorted, so its last element is the highest type and one more is a type that no kind
  // has. With an empty set, 0 serves the same purpose.
  EXPECT_EQ(conv.get_stage_id(game_types.empty() ? 0 : *game_types.rbegin() + 1), -1);
}

// Every registered kind that a player plays has the game type that its card or entry plays
// and a group that makes it a battle stage; a descriptor left without either fails here by
// the kind's constant. The kinds no entry plays are listed once, each with why; a listed kind
// that has a game type after all, or a group it is not listed with, fails too.
TEST(stage_kind_registry_test, every_played_kind_has_a_game_type_and_a_group) {
  using vesk::common_lib::stage::stage_enum;
  using vesk::common_lib::stage::stage_group;
  // One entry per kind that has no game type by design; why is there for the reader and is not
  // used by the checks.
  struct unplayed {
    unsigned id;
    bool group;  // a battle stage all the same
    const char* why;
  };
  const unplayed exceptions[] = {
      {stage_enum::ID_WORLD, false, "the lobby"},
      {stage_enum::ID_LOGIN, false, "the login"},
      {stage_enum::ID_STORY, false, "the empty stage under the story comic"},
      {stage_enum::ID_STORY_TALK, false, "the story talks' still battlefield, which the tutorials play"},
      {stage_enum::ID_REBIRTH, false, "the rebirth step, which leaves for the lobby at once"},
      {stage_enum::ID_PURCHASE_ING, false, "the purchase wait's placeholder"},
      {stage_enum::ID_TEST, false, "the developer bench, which no operation of the game enters"},
      {stage_enum::ID_DUNGEON_DAY, true, "a battle stage that no game type maps to and nothing switches to"},
      {stage_enum::ID_DUNGEON_PVP_TOWER, true, "the PvP tower's battle, which no game type leads to yet"},
  };
  const auto ids = stage_kind_registry::ids();
  // Keeps the list from going stale: an entry whose kind is no longer registered fails here.
  for (const auto& e : exceptions)
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), e.id)) << e.id << " is listed but not registered";
  for (unsigned id : ids) {
    const auto* kind = stage_kind_registry::find(id);
    ASSERT_NE(kind, nullptr) << id;
    const auto* e = std::find_if(std::begin(exceptions), std::end(exceptions),
                                 [id](const unplayed& in_one) { return in_one.id == id; });
    // A listed kind is held to its entry in both directions, then skips the checks for played
    // kinds. A kind that gains a game type must therefore leave the list before this test passes
    // again.
    if (e != std::end(exceptions)) {
      EXPECT_EQ(kind->game_type, -1) << kind->constant << " has a game type: take it off the list of unplayed kinds";
      EXPECT_EQ(kind->group != stage_group::none, e->group) << kind->constant << ": its group is not the listed one";
      continue;
    }
    EXPECT_GE(kind->game_type, 0) << kind->constant << ": no game type (.game_type): no card or entry plays it";
    EXPECT_NE(kind->group, stage_group::none)
        << kind->constant << ": no group (.group): it is built and shown as no battle stage";
  }
}

// First checks the complete registry, then takes one kind out, looks at every answer that should
// change, and puts it back.
TEST(stage_kind_registry_test, every_named_id_has_a_stage_kind_and_a_missing_one_is_reported_by_name) {
  auto& conv = vesk::logic::converter::converter_stage_id_game_type::getInstance();
  EXPECT_EQ(stage_kind_registry::missing(), std::vector<std::string>{});
  // Runs each registered maker for real, so a kind with an empty maker is found here and not on
  // the first switch to it.
  for (unsigned id : stage_kind_registry::ids()) EXPECT_NE(stage_kind_registry::make(id), nullptr) << id;
  for (unsigned id : unregistered_ids()) EXPECT_EQ(stage_kind_registry::make(id), nullptr) << id;
  // An id that nothing registered: no stage, no game type, and one warning naming it.
  const auto ids = stage_kind_registry::ids();
  // Picks a kind with a game type; without one, the check that the type leads nowhere after the
  // removal would prove nothing.
  const auto with_type = std::find_if(ids.begin(), ids.end(),
                                      [](unsigned in_id) { return stage_kind_registry::find(in_id)->game_type >= 0; });
  ASSERT_NE(with_type, ids.end());
  // Changes the registry that every test in this program shares. From here to add() the checks are
  // EXPECT, because a failing ASSERT would return early and leave the kind missing for the tests
  // that follow.
  auto taken = stage_kind_registry::remove(*with_type);
  ASSERT_TRUE(taken);
  std::vector<std::string> lines;
  // Catches the lines of this one report; the sink is removed right after, so other traces do not
  // affect the count.
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(stage_kind_registry::report_missing());
  vesk::platform::set_trace_sink(nullptr);
  EXPECT_EQ(stage_kind_registry::make(taken->id), nullptr);
  EXPECT_EQ(conv.get_stage_id(taken->game_type), -1);
  EXPECT_EQ(stage_kind_registry::missing(), std::vector<std::string>{taken->constant});
  stage_kind_registry::add(*taken);
  // The converter follows the registry as it stands at the time of the call, so the type leads to
  // its stage again as soon as the kind is back.
  EXPECT_EQ(conv.get_stage_id(taken->game_type), static_cast<int>(taken->id));
  // Comes after the kind has been put back, so an early return here leaves the registry complete.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(taken->constant), std::string::npos) << lines[0];
  EXPECT_TRUE(stage_kind_registry::report_missing());
}

// The curtain and the circle are shown in a display layer, so the layers are set up before each
// test.
class loading_overlay_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    vesk::common_lib::layer::gpu::layer_manager::getInstance().init_layer();
  }
  // Moves the main juggler forward by hand, so fades run without real waiting and end at exact
  // times.
  void step(double in_seconds) { vesk::platform::juggler::main().advance_time(in_seconds); }
};

TEST_F(loading_overlay_test, curtain_calls_back_once_when_fully_shown) {
  auto& lm = vesk::loading::loading_manager::getInstance();
  // With no curtain up there is nothing to hide, and the call says so.
  EXPECT_FALSE(lm.hide_curtain());
  int first = 0, second = 0;
  lm.show_curtain([&] { ++first; }, 0);
  EXPECT_EQ(first, 1);  // duration 0: before show returns
  // The duration of 1 does not matter here: a curtain that is already fully shown has no fade left
  // to wait for.
  lm.show_curtain([&] { ++second; }, 1, 0, "images/loading.jpg");
  EXPECT_EQ(second, 1);  // already fully shown: at once
  EXPECT_TRUE(lm.hide_curtain(0));
  // The second call finds the curtain gone, so false means nothing was hidden.
  EXPECT_FALSE(lm.hide_curtain(0));
  EXPECT_FALSE(lm.is_show_curtain());

  int fade = 0;
  lm.show_curtain([&] { ++fade; }, 1);
  // Hiding during the fade-in would leave the caller of show_curtain() without its callback, so
  // the test expects a refusal and then sees the fade complete.
  EXPECT_FALSE(lm.hide_curtain(1));  // refused while fading in
  step(0.5);
  EXPECT_EQ(fade, 0);
  // 0.5 and 0.6 add up to 1.1 seconds, just past the fade of 1 second, so the callback must have
  // run by now.
  step(0.6);
  EXPECT_EQ(fade, 1);
  // One more second shows that the callback does not run again.
  step(1);
  EXPECT_EQ(fade, 1);
  // The curtain is below the circle in the loading layer.
  lm.show_circle();
  auto layer = vesk::common_lib::layer::gpu::layer_manager::getInstance().get_layer(13);
  // Children are drawn in index order, so index 0 puts the curtain beneath the circle.
  EXPECT_EQ(layer->get_child_at(0), lm.curtain());
}

// The curtain's sheet is the embedded white picture tinted with the colour; its centred
// picture is loaded from the path and released when the curtain hides. The circle's
// spinner is the skeletal decoration (a placeholder without its art).
TEST_F(loading_overlay_test, curtain_picture_and_circle_spinner) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / "curtain";
  const std::string path = (dir / "loading.png").string();
  // Written to disk by the test itself, so the real loading path runs without the game's art.
  vesk::test::write_tiny_png(path);

  auto& lm = vesk::loading::loading_manager::getInstance();
  lm.show_curtain(nullptr, 0, 0x112233, path);
  auto curtain = lm.curtain();
  ASSERT_TRUE(curtain && curtain->sheet());
  EXPECT_TRUE(curtain->sheet()->get_texture()) << "the embedded white picture";
  EXPECT_EQ(curtain->sheet()->color(), 0x112233u);
  EXPECT_FALSE(curtain->img()) << "the picture arrives from the file loader";
  // The file loader delivers through the event loop's timers, so a few rounds are run before the
  // picture is expected.
  for (int i = 0; i < 3; ++i) vesk::platform::event_loop::getInstance().run_timers();
  ASSERT_TRUE(curtain->img());
  EXPECT_TRUE(curtain->img()->visible());
  EXPECT_FLOAT_EQ(curtain->img()->width(), 4);
  // The test picture is 4 by 2, so centring puts its left edge at half of what remains of the
  // width after 4, and its top edge at half of what remains of the height after 2.
  EXPECT_FLOAT_EQ(curtain->img()->x(), static_cast<float>((vesk::logic::enums::WIDTH - 4) * 0.5));
  EXPECT_FLOAT_EQ(curtain->img()->y(), static_cast<float>((vesk::logic::enums::HEIGHT - 2) * 0.5));
  EXPECT_TRUE(lm.hide_curtain(0));
  EXPECT_FALSE(curtain->img()) << "released on hide";
  // The path goes together with the picture, so no trace of this picture is left for the next
  // curtain.
  EXPECT_TRUE(curtain->img_path().empty());

  lm.show_circle();
  ASSERT_TRUE(lm.circle() && lm.circle()->deco());
  // Only the end is compared, since the front part depends on where the content lies.
  EXPECT_TRUE(lm.circle()->deco()->filename().ends_with("skeleton/loading/loading.skpack"))
      << lm.circle()->deco()->filename();
}

TEST_F(loading_overlay_test, circle_is_not_shown_on_the_login_stage_unless_forced) {
  auto& m = stage_manager::getInstance();
  // Probes stand in for the real stages so that arriving at the login stage loads nothing. They
  // are not configured, so each one has id 0 and builds at once.
  m.set_stage_factory([](unsigned) { return vesk::platform::make_node<probe_stage>(); });
  std::vector<std::string> log;
  // This fixture has no log of its own, but the probes need one as soon as change_stage() shows
  // them.
  g_log = &log;
  m.build_stages();
  // Stage 2 is the login stage, where a plain request for the circle is ignored.
  m.change_stage(2);
  auto& lm = vesk::loading::loading_manager::getInstance();
  lm.show_circle();
  EXPECT_FALSE(lm.is_show_circle());
  lm.show_circle(true);
  EXPECT_TRUE(lm.is_show_circle());
  lm.hide_circle();
  EXPECT_TRUE(lm.is_show_circle());  // visible during the 0.2 s fade
  // Just past the fade of 0.2 seconds, after which the circle counts as hidden.
  step(0.25);
  EXPECT_FALSE(lm.is_show_circle());
  // The log is a local variable, so the global pointer is cleared before it goes out of scope.
  g_log = nullptr;
}

}  // namespace
