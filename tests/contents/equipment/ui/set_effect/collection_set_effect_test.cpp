// The set effect popup (kind 40): member marks and lit bonuses judged against one
// loadout, the two ring parts counting apart, and the records that close it at once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/ui/screen_text.h"
#include "contents/equipment/ui/set_effect/ability.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "contents/equipment/ui/set_effect/set_equipment.h"
#include "platform/display/text_field.h"
#include "support/collection_fixture.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::screen_text;
using contents::equipment::ui::set_effect::equipment_set_effect;
namespace eq = contents::equipment::logic;
// Opens the set effect popup for an equipment record and compares its member lines and bonus
// lines, text and colour, with what a loadout wears. The tests add items to the inventory, put
// them on with wear(), open the popup through open_for() and read the lines back. After a change
// of loadout the popup is hidden and opened again before it is read. Records and bases are
// numbered apart: the popup and add_item() take record numbers, member() takes base numbers.
constexpr unsigned KIND = common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT;
// Set 8: weapon base 145 (record 205), shield 146 (206), ring 147 (207), armour 148 (208).
constexpr int WEAPON = 205, RING = 207;
// LIT marks a worn member or a bonus whose count is reached; GREY marks the rest, including
// members that are owned but not worn.
constexpr uint32_t LIT = 0xCC00FF, GREY = 0x777777;

class set_effect_test : public collection_fixture {
 public:
  // in_set_index picks the loadout to judge, not the equipment set; the set follows from the
  // record. With -1 the popup judges loadout 0 in these tests, the one they dress.
  std::shared_ptr<equipment_set_effect> open_for(int in_equipment_index, int in_set_index) {
    return open<equipment_set_effect>(
        KIND, std::any(nlohmann::json{{"equipment_index", in_equipment_index}, {"set_index", in_set_index}}));
  }
  // Pairs each text with its colour, so one comparison covers the wording, the colour, the order
  // and the number of lines.
  static std::vector<std::pair<std::string, uint32_t>> lines(
      const std::vector<std::shared_ptr<platform::text_field>>& in) {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (const auto& t : in) out.emplace_back(t->text(), t->color());
    return out;
  }
  // Builds the expected line from the base's name and the translated mark, so the test holds no
  // wording of its own beyond the line's pattern.
  static std::string member(int in_base, const char* in_mark) {
    const auto base = eq::equipment_manager::getInstance().get_base_data(in_base);
    return screen_text::fill("- {0}({1})", {base->name(), screen_text::text(in_mark)});
  }
  // Part 0 takes the weapon, parts 3 and 4 the rings; an answer of 0 means the item was put on. It
  // returns void because a gtest ASSERT needs that, and a failed one leaves only this helper, not
  // the calling test.
  static void wear(int in_loadout, int in_part, int in_inventory_index) {
    ASSERT_EQ(eq::set_info::equipment_set_info_manager::getInstance().equip_equipment(in_loadout, in_part,
                                                                                      in_inventory_index, -1),
              0);
  }
};

TEST_F(set_effect_test, marks_members_and_lights_bonuses_for_the_judged_loadout) {
  const int weapon = add_item(WEAPON);
  const int ring = add_item(RING);
  // A second item of the same record, so that both ring parts can be filled with different
  // inventory items.
  const int ring2 = add_item(RING);
  wear(0, 0, weapon);
  auto w = open_for(WEAPON, -1);
  ASSERT_TRUE(w && is_open(KIND));
  const auto set = eq::equipment_manager::getInstance().get_set_data(8);
  EXPECT_EQ(w->txt_name()->text(), set->name());
  EXPECT_EQ(w->members()->pics().size(), 4u);
  // The ring is in the inventory but not worn, so it reads HAVE in grey; only the worn weapon is
  // lit.
  const std::vector<std::pair<std::string, uint32_t>> members = {{member(145, "EQUIP2"), LIT},
                                                                 {member(146, "NOT_HAVE"), GREY},
                                                                 {member(147, "HAVE"), GREY},
                                                                 {member(148, "NOT_HAVE"), GREY}};
  EXPECT_EQ(lines(w->members()->lines()), members);
  // The texts come from the popup itself, so this checks the colours and that there are exactly
  // three lines. The wording of the first is checked next.
  EXPECT_EQ(lines(w->bonuses()->lines()),
            (std::vector<std::pair<std::string, uint32_t>>{{w->bonuses()->lines()[0]->text(), GREY},
                                                           {w->bonuses()->lines()[1]->text(), GREY},
                                                           {w->bonuses()->lines()[2]->text(), GREY}}))
      << "one member worn lights nothing";
  // rfind from position 0 finds a match only at the very start, so this asks whether the line
  // begins with the label for 2 pieces.
  EXPECT_EQ(w->bonuses()->lines()[0]->text().rfind(
                screen_text::fill("- {0} : ", {screen_text::fill(screen_text::text("SET"), {"2"})}), 0),
            0u);
  EXPECT_TRUE(capture("equipment_set_effect_40.png"));

  // The same ring on both ring parts counts twice: three worn.
  wear(0, 3, ring);
  wear(0, 4, ring2);
  w->hide(false);
  run(100);
  w = open_for(WEAPON, -1);
  ASSERT_TRUE(w);
  std::vector<uint32_t> colours;
  for (const auto& t : w->bonuses()->lines()) colours.push_back(t->color());
  // Weapon, ring and ring make three, which reaches the first two bonuses but not the third.
  // Counting the ring once would give two.
  EXPECT_EQ(colours, (std::vector<uint32_t>{LIT, LIT, GREY}));
  // The ring keeps a single member line, though two parts wear it.
  EXPECT_EQ(w->members()->lines()[2]->text(), member(147, "EQUIP2"));

  // Loadout 1 wears nothing: the weapon is only held there.
  w->hide(false);
  run(100);
  w = open_for(WEAPON, 1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->members()->lines()[0]->text(), member(145, "HAVE"));
  // The items worn in loadout 0 must not count here, so the two bonuses lit before are grey again.
  for (const auto& t : w->bonuses()->lines()) EXPECT_EQ(t->color(), GREY);
}

TEST_F(set_effect_test, a_set_without_some_bonus_counts_leaves_no_line_for_them) {
  // Set 7 (shield 70, ring 111) has only a 2-piece bonus.
  auto w = open_for(110, -1);
  ASSERT_TRUE(w && is_open(KIND));
  // One line in all: the missing bonus counts leave no empty or grey line behind.
  ASSERT_EQ(w->bonuses()->lines().size(), 1u);
  EXPECT_EQ(w->members()->lines().size(), 2u);
  EXPECT_GT(w->bonuses()->lines()[0]->y(), w->bonuses()->txt_title()->y());
}

TEST_F(set_effect_test, closes_at_once_when_the_record_names_no_set) {
  for (int index : {0, -1, 9999}) {
    // Uses show() rather than open_for(), since no window is expected to stay; 100 ms later the
    // kind must be closed.
    show(KIND, std::any(nlohmann::json{{"equipment_index", index}, {"set_index", -1}}));
    run(100);
    EXPECT_FALSE(is_open(KIND)) << index;
  }
  // The manager's own entry point refuses such a record too and reports it by returning false.
  EXPECT_FALSE(eq::equipment_manager::getInstance().show_set_effect(-1, -1));
}

}  // namespace
}  // namespace vesk::equipment_screens_test
