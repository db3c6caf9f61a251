// The buttons inside windows walked through the whole game as a player meets them: on every
// window kind the popup kinds' registry holds, every button the window joined as an opener
// stands where a finger reaches it and its tap shows the window it names, whatever else opens
// that window, and so do the currency bar's buttons over every window where the bar stands bright. The kinds come from
// the registry and the openers from the windows as built, so a new window or button is walked by this test as it
// stands.
#include "support/window_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contents/berry/api/berry_store.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/logic/ring_pet/card/ring_pet_card_info_manager.h"
#include "logic/services/pet_grant_service.h"
#include "logic/services/registry.h"
#include "support/registry_walk.h"
#include "support/whole_game.h"

namespace {

using vesk::test::whole_game;

// The answers scripts/join-answers.txt lists: each line's entry, before its reason.
std::set<std::string> listed_answers() {
  std::set<std::string> out;
  std::ifstream in(std::string(VESK_SOURCE_DIR) + "/scripts/join-answers.txt");
  for (std::string line; std::getline(in, line);) {
    std::string entry;
    for (char c : line.substr(0, line.find('#')))
      if (c != ' ' || (!entry.empty() && entry.back() != ' ')) entry += c;
    while (!entry.empty() && entry.back() == ' ') entry.pop_back();
    if (!entry.empty()) out.insert(entry);
  }
  return out;
}

class window_walk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("window_walk")}));
    // The dungeons open, and a berry in the tower's box, whose rows open the berry window.
    // The tickets and cards the gacha's choice and ten-draw panels stand for: a pet choice
    // ticket, a ring-pet choice card, an equipment choice card and ten equipment cards.
    ASSERT_TRUE(game_.to_lobby([] {
      vesk::test::prepare_dungeon_entries();
      (void)vesk::contents::berry::api::store().add(0, 0.01);
      constexpr int32_t PET_CHOICE_TICKET = 2;
      constexpr int32_t EQUIPMENT_CHOICE_CARD = 12;
      constexpr int32_t EQUIPMENT_CARD = 3;
      (void)vesk::logic::services::pet_grants().add_free_count(PET_CHOICE_TICKET, 1);
      using ring_pet_cards = vesk::contents::equipment::logic::ring_pet::card::ring_pet_card_info_manager;
      (void)ring_pet_cards::getInstance().take_card(0, 1, true);
      (void)vesk::contents::equipment::api::card_grants().take_card(EQUIPMENT_CHOICE_CARD, 1, true);
      (void)vesk::contents::equipment::api::card_grants().take_card(EQUIPMENT_CARD, 10, true);
    }));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override { game_.shut_down(); }

  whole_game game_;
};

TEST_F(window_walk, every_opener_of_every_window_opens_the_window_it_names) {
  std::vector<std::string> not_shown;
  std::vector<std::string> walked;
  std::map<std::string, std::string> unshowable;
  EXPECT_EQ(vesk::test::walk_window_openers(game_, &not_shown, &walked, &unshowable), std::vector<std::string>{});
  // The buttons declared in parts that no player can bring up, which their windows do not join
  // yet: the PvP window's tower part and the PvP heroine window's recipe page.
  const std::string no_tower_tab = "the tab row has no button for the tower's tab";
  const std::string no_recipe_tab = "the panel is built without the recipe tab, so nothing shows its recipe page";
  EXPECT_EQ(unshowable, (std::map<std::string, std::string>{
                            {"POPUP_PVP_SELECT: tower_help", no_tower_tab},
                            {"POPUP_PVP_SELECT: tower_party", no_tower_tab},
                            {"POPUP_HERO_MANAGE_PVP: recipe_set_effect", no_recipe_tab},
                            {"POPUP_HERO_MANAGE_PVP: recipe_material", no_recipe_tab},
                            {"POPUP_HERO_MANAGE_PVP: recipe_ingredient", no_recipe_tab},
                            {"POPUP_HERO_MANAGE_PVP: ingredient_compose", no_recipe_tab},
                        }));
  // The kinds the walk does not show, each with why none of its buttons needs walking here: the
  // pause window shows only over a battle, and the others hold no button that opens a window (no
  // join, no declared name). A new kind that does not show from the lobby lands here and fails
  // until the table opens it.
  const std::map<std::string, std::string> unshown = {
      {"POPUP_ANIMAL_BUFF_SELECT", "its rows pick the animal's buff and its one button closes it"},
      {"POPUP_BUFF_DOLL_SELECT", "its rows pick the doll's ability and its one button closes it"},
      {"POPUP_GOODS_PERIOD_REWARD", "it lists the period goods' daily pay; its one button closes it"},
      {"POPUP_HERO_BERRY_RESET", "a refund's notice: its one button closes it"},
      {"POPUP_HERO_REINFORCEMENT_LV_RESET", "a refund's notice: its one button closes it"},
      {"POPUP_HERO_SKILL_RESTORE", "a refund's notice: its one button closes it"},
      {"POPUP_NOTICE", "a message that fades by itself, with no button"},
      {"POPUP_NOTICE_DAILY_MISSION", "a message that fades by itself, with no button"},
      {"POPUP_NOTICE_MISSION", "a message that fades by itself, with no button"},
      {"POPUP_NOTICE_WITH_TALK_IMG", "a message that fades by itself, with no button"},
      {"POPUP_PAUSE", "it refuses to show outside a battle: its grid is walked from a battle by the HUD walk"},
      {"POPUP_PET_COMPOSE_CONFIRM", "its yes runs the compose tab's own action and closes it; no closes it"},
      {"POPUP_PET_DECK_REFUND", "a refund's notice: its one button closes it"},
      {"POPUP_REBIRTH_BUFF", "it shows the rebirth bonus; its one button closes it"},
  };
  std::set<std::string> expected_unshown;
  for (const auto& [kind, reason] : unshown) expected_unshown.insert(kind);
  EXPECT_EQ(std::set<std::string>(not_shown.begin(), not_shown.end()), expected_unshown);
  // The windows whose buttons open windows: the shop (the blood tear balance, a special
  // equipment's question, the dolls' buttons), the settings window (credits, coupon, banner), the
  // PvP window (the arena's help and heroine, the blood-tear balances, the reset items), the pet
  // window (a party slot, an owned pet, a deck's brief, the compose actions), the pet card (its
  // special abilities), the two pet choice lists (a pet's tile), a deck's brief (its pets), the
  // brief card windows (the special abilities), the skill homes (the level-up panel, a shop row, a reset row), the
  // artifact home (the blood tear counter, a reset row), the heroine's windows (her card's styling and PvP skill, the
  // bulk sale and disassembly, the recipe page's compose, an item's detail), the item briefs
  // and album items (the set effect, the reinforcement), the choice lists (a cell) and the
  // choice card (the set effect), the gacha's home (its gates) and pick shop (its panels' help,
  // the choice and ten-draw panels), the dungeon selection (a berry, the tower's party, the
  // time attack's rewards), the story replays (a seen story) and the event gifts (the message
  // box), a ten-draw's results (its pick again), the dungeon results (a reward's detail), the
  // currency bar (its counters), the reward box inventory (a box's brief), the monster skill card
  // (its special abilities), the reinforcements (an ingredient, a ring pet's material slot), the
  // animal home (the soul stone count), the albums and the album list of every item (a cell, an
  // album slot), the reset and the ring sniper choice (the blood tear balance).
  const std::vector<std::string> holders = {
      "POPUP_SHOP",
      "POPUP_SKILL_HOME",
      "POPUP_ARTIFACT_HOME",
      "POPUP_HERO_CARD",
      "POPUP_HERO_MANAGE",
      "POPUP_EQUIPMENT_BRIEF",
      "POPUP_EQUIPMENT_BRIEF_NOT_HAVE",
      "POPUP_EQUIPMENT_BRIEF_WITH_ARROW",
      "POPUP_EQUIPMENT_BRIEF_USING_VEC",
      "POPUP_EQUIPMENT_CHOICE",
      "POPUP_EQUIPMENT_CARD_CHOICE",
      "POPUP_EQUIPMENT_PICK_MULTI_RESULT",
      "POPUP_RING_PET_CHOICE",
      "POPUP_EQUIPMENT_BRIEF_ALBUM",
      "POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW",
      "POPUP_OPTION",
      "POPUP_PICK_SHOP",
      "POPUP_PICK_SHOP_HOME",
      "POPUP_DUNGEON_SELECT",
      "POPUP_REPLAY",
      "POPUP_EVENT_NEW_YEAR",
      "POPUP_EVENT_CAFE_10000",
      "POPUP_EVENT_STORY",
      "POPUP_EVENT_ART",
      "POPUP_EVENT_TOP",
      "POPUP_PVP_SELECT",
      "POPUP_HERO_MANAGE_PVP",
      "POPUP_SKILL_HOME_PVP",
      "POPUP_PET_MANAGE",
      "POPUP_PET_CARD",
      "POPUP_PET_MANAGE_DUNGEON",
      "POPUP_PET_DECK_BRIEF",
      "POPUP_PET_CHOICE",
      "POPUP_PET_CHOICE_FOR_TRADE",
      "POPUP_PET_CARD_BRIEF",
      "POPUP_PET_PICK",
      "POPUP_PET_CARD_CHOICE",
      "POPUP_PET_CARD_CHOICE_FOR_TRADE",
      "POPUP_DUNGEON_RESULT",
      "POPUP_DUNGEON_TRIAL_RESULT",
      "POPUP_INFINITY_TOWER_RESULT",
      "POPUP_STAT",
      "POPUP_REWARD_BOX_INVEN",
      "POPUP_MONSTER_SKILL_CARD",
      "POPUP_EQUIPMENT_REINFORCEMENT",
      "POPUP_RING_PET_REINFORCEMENT",
      "POPUP_ANIMAL_HOME",
      "POPUP_EQUIPMENT_ALBUM",
      "POPUP_EQUIPMENT_RESET",
      "POPUP_EQUIPMENT_RING_SNIPER_CHOICE",
      "POPUP_EQUIPMENT_ALBUM_DEBUG",
      "POPUP_RING_PET_ALBUM",
  };
  // Both ways, by name: a window whose joined buttons the walk tapped and that is not listed (its
  // line left out), and a listed window whose buttons the walk no longer reaches.
  const std::set<std::string> listed(holders.begin(), holders.end());
  for (const auto& kind : walked)
    EXPECT_TRUE(listed.count(kind)) << kind << ": the walk tapped the buttons it joined, but holders does not list it";
  for (const auto& holder : holders)
    EXPECT_NE(std::find(walked.begin(), walked.end(), holder), walked.end())
        << holder << ": listed in holders, but the walk tapped none of its joined buttons";
}

// The windows that answers bring inside windows (a message, a notice, a draw's result, the shop a
// payment's shortage leads to, the currency bar back as a window closes), each listed answer from
// the windows that hold it: the window it opens is what a finger at its middle reaches, and the
// shop a shortage opens from any window closes the windows over its layer, leaves those beneath as
// they were and, walked where it stands, opens every window on top of it; the currency bar's
// buttons open their windows on top over each window a joined button opens, and the windows that
// arrive on their own come on top over the lobby and every window there. Both ways
// against the list: an answer listed that the walk does not bring, and one it brings that the list
// no longer holds.
TEST_F(window_walk, every_answer_a_window_brings_opens_where_a_finger_reaches_it) {
  std::set<std::string> walked;
  EXPECT_EQ(vesk::test::walk_window_answers(game_, &walked), std::vector<std::string>{});
  const auto listed = listed_answers();
  ASSERT_FALSE(listed.empty());
  for (const auto& line : listed)
    EXPECT_TRUE(walked.count(line)) << line << ": listed in scripts/join-answers.txt, but the walk does not bring it";
  for (const auto& line : walked)
    EXPECT_TRUE(listed.count(line)) << line
                                    << ": the walk brings it, but scripts/join-answers.txt lists no such answer";
}

}  // namespace
