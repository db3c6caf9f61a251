// The main dungeon's boss-stage story scenes, each played to its end against a stand-in
// battle: how its opening goes on (its own 10 ms, the answer to its first request, or the
// one advance of the screen), what it asks of the battle in which order, the lines it
// shows in order, what it records; the advance after a clear kept through a late
// overlay load, and the stage-400 talk's way on.
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/story_service.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/unit.h"
#include "platform/display/display_object_container.h"
#include "scene_fixture.h"
#include "support/fake_services.h"
#include "tutorial/logic/type/story/stage_scene_script.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/ui/tool/msg/msg_name_abstract.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

// The battle's answers to what the stand-in screen of scene_fixture does not know.
class stage_scenes : public scene_fixture {
 protected:
  void SetUp() override {
    scene_fixture::SetUp();
    monster_ = platform::make_node<box_unit>(14);
    monster_->place(900, 300, 120, 160);
    zevi_ = platform::make_node<platform::display_object_container>();
    battle_ =
        platform::listen(mgr(), tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, [this](const platform::common_event& e) {
          if (const auto* d = common_lib::event::event_data_as<nlohmann::json>(e)) answer_battle(d->value("type", -1));
        });
    *obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1) = {-1, 7, -1, 3, -1, -1};
  }

  void answer_battle(int in_code) {
    using e = tutorial_enum;
    switch (in_code) {
      case e::STATE_FIND_MONSTER:
        mgr().next_step(0, logic::util::rect(880, 1020, 300, 460));
        break;
      case e::STATE_MAKE_MONSTER:
      case e::STATE_GET_MONSTER_BIG:
      case e::STATE_GET_UNIT:
        mgr().next_step(0, std::shared_ptr<obj::unit::unit>(monster_));
        break;
      case e::STATE_GET_ZEVI:
        mgr().next_step(0, zevi_);
        break;
      case e::STATE_ATTACK_MONSTER:
        // The boss's hit frame.
        mgr().next_step(300);
        break;
      default:
        break;
    }
  }

  // The requests in short: the code, with its payload after a colon ("u" and the index
  // for a unit record, "r" for a reward).
  std::string brief_requests() const {
    std::string out;
    for (const auto& [code, info] : requests_) {
      const auto j = nlohmann::json::parse(info);
      std::string one = std::to_string(code);
      if (j.is_object() && j.contains("unit_index"))
        one += ":u" + std::to_string(j.value("unit_index", -1));
      else if (j.is_object())
        one += ":r";
      else if (!j.is_null())
        one += ":" + j.dump();
      out += (out.empty() ? "" : " ") + one;
    }
    return out;
  }

  // The scene's lines in order: its text keys ("STORY_" and its name, the line number
  // from 1), the given literals at their places.
  static std::vector<std::string> lines_of(const char* in_name, int in_keys,
                                           const std::vector<std::pair<int, const char*>>& in_literals) {
    std::string prefix = "STORY_";
    for (const char* c = in_name; *c; ++c) prefix += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    std::vector<std::string> out;
    for (int k = 1; k <= in_keys; ++k)
      out.push_back(logic::lang::lang_manager::getInstance().get_text_using_str(prefix + "_" + std::to_string(k)));
    for (const auto& [at, literal] : in_literals) out.insert(out.begin() + at, literal);
    return out;
  }

  // The names that the speakers' codes stand for, the party being pets 7 and 3.
  static std::vector<std::string> names_of(const std::string& in_codes, int in_boss) {
    const auto& pets = obj::pet::logic::pet_manager::getInstance();
    const auto& lang = logic::lang::lang_manager::getInstance();
    std::vector<std::string> out;
    for (char c : in_codes) {
      switch (c) {
        case 'H':
          out.push_back(obj::hero::logic::hero_manager::getInstance().get_name());
          break;
        case '1':
          out.push_back(pets.get_name(7));
          break;
        case '2':
          out.push_back(pets.get_name(3));
          break;
        case 'B':
          out.push_back(obj::monster::logic::util::monster_manager::getInstance().get_name(in_boss));
          break;
        case 'G':
          out.push_back(obj::monster_big::logic::util::monster_big_manager::getInstance().get_name(0));
          break;
        case 'Z':
          out.push_back(lang.get_text(logic::lang::lang_enum::ZEVI));
          break;
        case 'U':
          out.push_back(lang.get_text(logic::lang::lang_enum::ZUZUR));
          break;
        default:
          out.push_back("???");
          break;
      }
    }
    return out;
  }

  std::shared_ptr<box_unit> monster_;
  std::shared_ptr<platform::display_object> zevi_;

 private:
  platform::listener_handle battle_;
};

TEST_F(stage_scenes, each_scene_leaves_its_opening_as_it_should_and_plays_its_lines_and_requests_in_order) {
  enum class opening { own_delay, answer, screen };
  struct row {
    int id;
    int steps;
    opening how;
    // The side of each line's box (left, right), its speaker (heroine, pet 1 or 2, boss,
    // big boss G, Zevi, Zuzur U, the unnamed ?), then the texts of the keys.
    const char* sides;
    const char* speakers;
    int keys;
    std::vector<std::pair<int, const char*>> literals;  // (line position, text)
    const char* want;                                   // the requests, the end's included
  };
  const row rows[] = {
      {15, 13, opening::answer, "LRLRRRL", "H1H1BBH", 7, {}, "66 5 6:7 5 6:7 53:14 5 60"},
      {17, 12, opening::answer, "LRLR", "ZH12", 4, {}, "66 55 4 55 5 6:7 6:3 60"},
      {18, 13, opening::answer, "LRLLLRL", "H12HH12", 7, {}, "66 5 6:7 6:3 5 6:7 6:3 60"},
      {19, 10, opening::answer, "RLRLR", "BHBHB", 4, {{3, "..!"}}, "66 53:30 5 53:30 5 53:30 60"},
      {21, 8, opening::answer, "LRLR", "H1HB", 3, {{3, "...."}}, "66 5 6:7 5 53:59 60"},
      {22, 7, opening::answer, "LRR", "H1B", 2, {{2, "....."}}, "66 5 6:7 53:41 60"},
      {23, 9, opening::own_delay, "LRR", "H1B", 3, {}, "66 56:43 5 6:7 53:43 60"},
      {24, 8, opening::answer, "LRLL", "H12H", 4, {}, "66 5 6:7 6:3 5 60"},
      {29, 11, opening::answer, "LRRRLR", "H1BBHB", 6, {}, "66 5 6:7 53:48 5 53:48 60"},
      {32, 20, opening::own_delay, "RLRRLRR", "BHBB12B", 7, {}, "66 53:30 5 53:30 54:59 54:14 6:7 6:3 53:30 60"},
      {16, 9, opening::screen, "RL", "BH", 2, {}, "66 54:14 53:14 54:14 5 60 79:u14"},
      {20, 11, opening::screen, "LRL", "HBH", 3, {}, "66 54:30 5 53:30 54:30 5 60 79:u30"},
      {33,
       22,
       opening::screen,
       "LRLRRLRLR",
       "H1HBBH121",
       9,
       {},
       "66 54:30 5 6:7 5 53:30 54:30 5 6:7 6:3 6:7 60 79:u30"},
      {30, 15, opening::screen, "RLRL", "BH12", 4, {}, "66 54:48 53:48 54:48 61:r 5 6:7 6:3 62 60 79:u48"},
      {43, 8, opening::screen, "RR", "BB", 2, {}, "66 54:32 53:32 54:32 60 79:u32"},
      {49,
       26,
       opening::screen,
       "LLRLLRRRLRL",
       "BB?BBUUUBUB",
       10,
       {{5, "........."}},
       "53:30 70 53:30 71 73:u30 53:30 70 53:30 70 72 53:30 60"},
      {34, 7, opening::own_delay, "RLL", "B1H", 3, {}, "66 53:38 6:7 5 60"},
      {35, 7, opening::own_delay, "LRL", "12H", 3, {}, "66 6:7 6:3 5 60"},
      {36, 9, opening::own_delay, "RLRL", "B1H2", 4, {}, "66 53:35 6:7 5 6:3 60"},
      {37, 7, opening::own_delay, "LRL", "H12", 3, {}, "66 5 6:7 6:3 60"},
      {38, 8, opening::own_delay, "LRL", "12H", 3, {}, "66 6:7 6:3 5 60"},
      {39, 5, opening::own_delay, "LR", "1H", 2, {}, "66 6:7 5 60"},
      {40, 7, opening::own_delay, "LRL", "H12", 3, {}, "66 5 6:7 6:3 60"},
      {41, 14, opening::own_delay, "LRLRLL", "H1H1H2", 6, {}, "66 5 6:7 5 6:7 5 6:3 60"},
      {42,
       24,
       opening::own_delay,
       "RLRRRRLRLRRLR",
       "BHBBBBHBHBBHB",
       13,
       {},
       "66 53:32 5 53:32 5 53:32 5 53:32 5 53:32 60"},
      {44, 9, opening::own_delay, "LRLR", "H121", 4, {}, "66 5 6:7 6:3 6:7 60"},
      {45, 8, opening::own_delay, "RRLR", "BBHB", 4, {}, "66 53:28 5 53:28 60"},
      {46, 7, opening::own_delay, "LRL", "H1H", 3, {}, "66 5 6:7 5 60"},
      {47, 9, opening::own_delay, "RLRRLR", "GHGGHG", 6, {}, "66 5 5 60"},
      {48, 11, opening::screen, "RRRR", "GGGG", 4, {}, "66 69:0 69:0 60"},
  };
  EXPECT_EQ(tutorial::logic::type::story::stage_scene_scripts().size(), std::size(rows));
  // The stage-400 talk's curtain falls at once here; the story-talk stage then moves it on.
  for (const auto& r : rows) {
    const auto* script = tutorial::logic::type::story::find_stage_scene_script(r.id);
    ASSERT_NE(script, nullptr) << r.id;
    SCOPED_TRACE(script->name);
    EXPECT_EQ(static_cast<int>(script->steps.size()), r.steps);
    tutorial_data_manager::getInstance().reset();
    requests_.clear();
    ASSERT_TRUE(mgr().start(r.id));
    ASSERT_TRUE(run_until_loaded());
    switch (r.how) {
      case opening::own_delay:
        EXPECT_EQ(mgr().current_step(), 0);
        run(5);
        EXPECT_EQ(mgr().current_step(), 0);
        run(10);
        EXPECT_GE(mgr().current_step(), 1);
        break;
      case opening::answer:
        // The request answered at once has already brought the next step.
        EXPECT_EQ(mgr().current_step(), 1);
        break;
      case opening::screen:
        // Nothing moves the opening on but the screen: the battle's one advance (the
        // story-talk stage's once shown for the stage-400 talk).
        if (r.id != tutorial_enum::TYPE_STAGE_400_END2) {
          run(5000);
          EXPECT_EQ(mgr().current_step(), 0);
          mgr().next_step_when_loaded();
        } else {
          run(5);
        }
        EXPECT_GE(mgr().current_step(), 1);
        break;
    }
    std::vector<std::string> lines;
    std::vector<std::string> names;
    std::string sides;
    tap_all_ = true;
    play([&](int) {
      if (message().empty()) return;
      lines.push_back(message());
      const bool right = mgr().overlay()->msg_right()->visible();
      sides += right ? 'R' : 'L';
      names.push_back(right ? mgr().overlay()->msg_right()->name_plate()->text()
                            : mgr().overlay()->msg_left()->name_plate()->text());
    });
    EXPECT_FALSE(mgr().is_playing(0));
    EXPECT_EQ(brief_requests(), r.want);
    EXPECT_EQ(sides, r.sides);
    EXPECT_EQ(names, names_of(r.speakers, script->boss));
    EXPECT_EQ(lines, lines_of(script->name, r.keys, r.literals));
    EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(r.id));
  }
}

TEST_F(stage_scenes, without_pets_the_heroine_speaks_the_pet_lines_and_with_one_pet_it_speaks_both) {
  struct row {
    std::vector<int32_t> party;
    const char* want;
  };
  const row rows[] = {
      {{-1, -1, -1, -1, -1, -1}, "66 5 5 5 5 60"},
      {{-1, -1, 9, -1, -1, -1}, "66 5 6:9 6:9 6:9 60"},
  };
  for (const auto& r : rows) {
    *obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1) = r.party;
    tutorial_data_manager::getInstance().reset();
    requests_.clear();
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_STAGE_1800_START));
    ASSERT_TRUE(run_until_loaded());
    tap_all_ = true;
    play(nullptr);
    EXPECT_EQ(brief_requests(), r.want);
  }
}

TEST_F(stage_scenes, the_advance_after_a_clear_waits_for_a_late_overlay_while_a_plain_advance_is_dropped) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "kept" : "plain");
    tutorial_data_manager::getInstance().reset();
    requests_.clear();
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_STAGE_100_END));
    // The party is back in formation before the overlay's pictures are in.
    ASSERT_FALSE(mgr().is_tutorial_loaded());
    if (held)
      EXPECT_TRUE(mgr().next_step_when_loaded());
    else
      mgr().next_step(0);
    ASSERT_TRUE(run_until_loaded());
    run(100);
    if (held) {
      // Past the opening: the ghost was asked for and stands for its 1.5 s.
      EXPECT_EQ(mgr().current_step(), 2);
      EXPECT_EQ(brief_requests(), "66 54:14");
    } else {
      EXPECT_EQ(mgr().current_step(), 0);
    }
    ASSERT_TRUE(mgr().end());
  }
  // Nothing is kept for a run that has ended or for no run at all.
  EXPECT_FALSE(mgr().next_step_when_loaded());
}

TEST_F(stage_scenes, a_skip_while_a_boss_ghost_stands_still_hides_the_boss_and_no_stone_is_dropped) {
  ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_STAGE_1000_END));
  ASSERT_TRUE(run_until_loaded());
  mgr().next_step_when_loaded();
  ASSERT_EQ(mgr().current_step(), 2);  // the ghost stands
  EXPECT_TRUE(monster_->visible());
  ASSERT_TRUE(mgr().skip());
  EXPECT_EQ(brief_requests(), "66 54:48 60 79:u48");
  EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_STAGE_1000_END));
}

TEST_F(stage_scenes, the_stage_400_talk_ended_under_its_curtain_leads_on_without_the_story_talk_stage) {
  // The picture story of stage 400 shows when it has not been seen; else the curtain
  // falls again, without the loading picture, and the main dungeon follows.
  struct stories : logic::services::null_story_service {
    bool shows = false;
    std::vector<int32_t> checked;
    bool check_start(int32_t in_stage, bool) override {
      checked.push_back(in_stage);
      return shows;
    }
  };
  for (const bool shows : {true, false}) {
    SCOPED_TRACE(shows ? "story not seen" : "story seen");
    tutorial_data_manager::getInstance().reset();
    std::vector<std::function<void()>> curtains;
    test::fake<test::fake_loading>().on_show_curtain = [&](std::function<void()> in_done, double, uint32_t,
                                                           const std::string& in_picture) {
      EXPECT_TRUE(in_picture.empty());
      curtains.push_back(std::move(in_done));
    };
    auto probe = std::make_shared<stories>();
    probe->shows = shows;
    logic::services::service_slot<logic::services::story_service>::install(probe);
    logic::game::game_manager::getInstance().set_game_type(logic::game::game_enum::GAME_TYPE_DUNGEON_DRAGON);
    stage_changes_.clear();
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_STAGE_400_END2));
    ASSERT_TRUE(run_until_loaded());
    ASSERT_EQ(curtains.size(), 1u);
    ASSERT_TRUE(mgr().end());
    EXPECT_EQ(probe->checked, std::vector<int32_t>{400});
    EXPECT_EQ(curtains.size(), shows ? 1u : 2u);
    if (!shows) {
      EXPECT_EQ(logic::game::game_manager::getInstance().game_type(), logic::game::game_enum::GAME_TYPE_NORMAL);
    }
    // The opening's curtain comes down after the end: no change to the story-talk stage.
    curtains.front()();
    EXPECT_TRUE(stage_changes_.empty());
    EXPECT_TRUE(tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_STAGE_400_END2));
  }
}

}  // namespace
}  // namespace vesk::tutorial_test
