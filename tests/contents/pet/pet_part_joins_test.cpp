// The pet parts that several windows place open the same window from each of them: the brief
// card's special ability button in every window that shows the brief card (and the pet card's
// own), the deck page's brief button and pet pictures in the pet window and in the dungeon party
// window. Each is tapped as a player taps it, in its real window of the whole game, and the
// window it opens is checked with what that window was given.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/pet_deck/list/contents/contents_deck.h"
#include "contents/pet/contents/manage/pet_deck/list/item.h"
#include "contents/pet/contents/manage/pet_deck/list/list.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage/tab/tab_list.h"
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_card_brief/pet_card_brief.h"
#include "contents/pet/pet_card_choice/card_choice_abstract.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "contents/pet/pet_special_ability/pet_special_ability.h"
#include "contents/pet_deck/ui/pet_deck_brief/pet_deck_brief.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/ui/deck/pic_item.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/display/button.h"
#include "platform/display/display_object.h"
#include "support/whole_game.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/common/tab/tab_list_abstract.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace pet = vesk::contents::pet;
using vesk::common_lib::popup::popup_enums;
using vesk::test::whole_game;
using vesk::ui::popup::gpu::popup;
using vesk::ui::popup::gpu::popup_manager;
using node = std::shared_ptr<vesk::platform::display_object>;

// The pet with special abilities the returning player owns.
constexpr int32_t PET = 1;

// What a tap aims at in its window: the button, and the index the window it opens must be
// given (the pet's, the deck's), read where the button stands.
struct aim {
  node button;
  int32_t expected = -1;
};

struct tap_case {
  const char* name;
  unsigned holder;
  std::any arg;
  // The tab of the holder's management panel chosen first (-1: none).
  int tab;
  std::function<aim(popup&)> find;
  unsigned opens;
  // The index the opened window was given.
  std::function<int32_t(popup&)> given;
};

const pet::contents::card::obj::ability::ability_group* abilities_of(popup& in_window) {
  if (auto* w = dynamic_cast<pet::pet_card_brief::pet_card_brief*>(&in_window))
    return w->card() ? w->card()->abilities().get() : nullptr;
  if (auto* w = dynamic_cast<pet::pet_card_choice::card_choice_abstract*>(&in_window))
    return w->card() ? w->card()->abilities().get() : nullptr;
  if (auto* w = dynamic_cast<pet::pet_card::pet_card*>(&in_window))
    return w->card() ? w->card()->abilities().get() : nullptr;
  return nullptr;
}

aim special_button(popup& in_window) {
  const auto* group = abilities_of(in_window);
  return {group && group->btn_special() ? group->btn_special()->btn() : nullptr, PET};
}

// The deck page the holder shows.
pet::contents::manage::pet_deck::pet_deck* deck_page(popup& in_window) {
  if (auto* w = dynamic_cast<pet::pet_manage::pet_manage*>(&in_window); w && w->manage_panel())
    return dynamic_cast<pet::contents::manage::pet_deck::pet_deck*>(
        w->manage_panel()->get_part(pet::contents::manage::pet_deck::pet_deck::TYPE));
  if (auto* w = dynamic_cast<pet::pet_manage_dungeon::pet_manage_dungeon*>(&in_window); w && w->manage())
    return dynamic_cast<pet::contents::manage::pet_deck::pet_deck*>(
        w->manage()->page(pet::contents::manage_dungeon::tab::tab_list::TAB_DECK).get());
  return nullptr;
}

// The deck rows on the page, first to last.
std::vector<std::shared_ptr<pet::contents::manage::pet_deck::list::contents::contents_deck>> deck_rows(
    popup& in_window) {
  std::vector<std::shared_ptr<pet::contents::manage::pet_deck::list::contents::contents_deck>> out;
  auto* page = deck_page(in_window);
  const auto rows = page ? page->deck_list() : nullptr;
  for (std::size_t i = 0; rows && i < rows->item_count(); ++i)
    if (const auto row =
            std::dynamic_pointer_cast<pet::contents::manage::pet_deck::list::item>(rows->get_item(static_cast<int>(i)));
        row && row->contents())
      out.push_back(row->contents());
  return out;
}

aim deck_brief_button(popup& in_window) {
  const auto rows = deck_rows(in_window);
  if (rows.empty() || !rows.front()->btn_brief()) return {};
  return {rows.front()->btn_brief()->btn(), rows.front()->pet_deck_index()};
}

// The first deck picture of an owned pet, or of a pet not owned.
aim deck_picture(popup& in_window, bool in_owned) {
  auto& owned = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  for (const auto& row : deck_rows(in_window))
    for (int i = 0; row->pic_list() && i < vesk::obj::pet::ui::deck::pic_list::COUNT; ++i)
      if (auto* pic = row->pic_list()->get_item(i);
          pic && pic->pet_index() >= 0 && (owned.get_item(pic->pet_index()) != nullptr) == in_owned)
        return {std::static_pointer_cast<vesk::platform::display_object>(pic->shared_from_this()), pic->pet_index()};
  return {};
}

int32_t special_given(popup& in_window) {
  auto* w = dynamic_cast<pet::pet_special_ability::pet_special_ability*>(&in_window);
  return w ? w->pet_index() : -2;
}
int32_t deck_given(popup& in_window) {
  auto* w = dynamic_cast<vesk::contents::pet_deck::ui::pet_deck_brief::pet_deck_brief*>(&in_window);
  return w ? w->pet_deck_index() : -2;
}
int32_t card_given(popup& in_window) {
  auto* w = dynamic_cast<pet::pet_card::pet_card*>(&in_window);
  return w ? w->pet_index() : -2;
}
int32_t brief_given(popup& in_window) {
  auto* w = dynamic_cast<pet::pet_card_brief::pet_card_brief*>(&in_window);
  return w ? w->pet_index() : -2;
}

// Every holder of the parts and each tap they join, as the game opens the holder.
std::vector<tap_case> cases() {
  using pet_enum = vesk::obj::pet::logic::pet_enum;
  const std::any card_arg = nlohmann::json{
      {"pet_index", PET}, {"dungeon_index", -1}, {"party_index", 0}, {"show_type", pet_enum::CARD_SHOW_TYPE_PARTY}};
  const std::any brief_arg = nlohmann::json{
      {"pet_index", PET}, {"show_type", pet_enum::CARD_SHOW_TYPE_ALL}, {"pet_index_vec", std::vector<int32_t>{}}};
  const std::any tower = int{vesk::common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER};
  constexpr int DECK_TAB = pet::contents::manage::tab::tab_list::TAB_DECK;
  constexpr int DUNGEON_DECK_TAB = pet::contents::manage_dungeon::tab::tab_list::TAB_DECK;
  const auto owned = [](popup& in_window) { return deck_picture(in_window, true); };
  const auto not_owned = [](popup& in_window) { return deck_picture(in_window, false); };
  const unsigned special = popup_enums::POPUP_PET_SPECIAL_ABILITY;
  return {
      {"card_special_ability", popup_enums::POPUP_PET_CARD, card_arg, -1, special_button, special, special_given},
      {"brief_special_ability", popup_enums::POPUP_PET_CARD_BRIEF, brief_arg, -1, special_button, special,
       special_given},
      {"pick_special_ability", popup_enums::POPUP_PET_PICK, std::any(int{PET}), -1, special_button, special,
       special_given},
      {"choice_special_ability", popup_enums::POPUP_PET_CARD_CHOICE, std::any(int{PET}), -1, special_button, special,
       special_given},
      {"trade_special_ability", popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE, std::any(int{PET}), -1, special_button,
       special, special_given},
      {"manage_deck_brief", popup_enums::POPUP_PET_MANAGE, std::any(), DECK_TAB, deck_brief_button,
       popup_enums::POPUP_PET_DECK_BRIEF, deck_given},
      {"manage_deck_owned_pet", popup_enums::POPUP_PET_MANAGE, std::any(), DECK_TAB, owned, popup_enums::POPUP_PET_CARD,
       card_given},
      {"manage_deck_not_owned_pet", popup_enums::POPUP_PET_MANAGE, std::any(), DECK_TAB, not_owned,
       popup_enums::POPUP_PET_CARD_BRIEF, brief_given},
      {"dungeon_deck_brief", popup_enums::POPUP_PET_MANAGE_DUNGEON, tower, DUNGEON_DECK_TAB, deck_brief_button,
       popup_enums::POPUP_PET_DECK_BRIEF, deck_given},
      {"dungeon_deck_owned_pet", popup_enums::POPUP_PET_MANAGE_DUNGEON, tower, DUNGEON_DECK_TAB, owned,
       popup_enums::POPUP_PET_CARD, card_given},
      {"dungeon_deck_not_owned_pet", popup_enums::POPUP_PET_MANAGE_DUNGEON, tower, DUNGEON_DECK_TAB, not_owned,
       popup_enums::POPUP_PET_CARD_BRIEF, brief_given},
  };
}

// The holder's management panel's tab bar.
const vesk::ui::common::tab::tab_list_abstract* tabs_of(popup& in_window) {
  if (auto* w = dynamic_cast<pet::pet_manage::pet_manage*>(&in_window); w && w->manage_panel())
    return w->manage_panel()->tab_list().get();
  if (auto* w = dynamic_cast<pet::pet_manage_dungeon::pet_manage_dungeon*>(&in_window); w && w->manage())
    return w->manage()->tab_list().get();
  return nullptr;
}

class pet_part_joins : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("pet_part_joins")}));
    // The first deck's first pet owned, beside the deck pets not owned.
    ASSERT_TRUE(game_.to_lobby([] {
      auto& decks = vesk::logic::services::pet_decks();
      const auto first = decks.deck_index_vec().empty() ? std::nullopt : decks.get_deck(decks.deck_index_vec().front());
      auto& owned = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
      if (first && !first->pet_index_vec.empty() && !owned.get_item(first->pet_index_vec.front()))
        (void)owned.add_item(first->pet_index_vec.front(), false);
    }));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override { game_.shut_down(); }

  // The window of the kind once it shows, built and faded in; null when it does not.
  popup* open(unsigned in_kind, const std::any& in_arg) {
    auto& popups = popup_manager::getInstance();
    if (!popups.show(in_kind, in_arg)) return nullptr;
    const auto built = [&popups, in_kind]() -> popup* {
      auto w = popups.get_popup(in_kind);
      return popups.is_show(in_kind) && w && w->is_built() ? w.get() : nullptr;
    };
    if (!game_.frames_until([&] { return built() != nullptr; }, 5000)) return nullptr;
    game_.run_ms(popup::TWEEN_DURATION * 1000 + 200);
    return built();
  }

  whole_game game_;
};

TEST_F(pet_part_joins, each_holder_opens_the_window_of_the_tapped_button_with_its_index) {
  auto& popups = popup_manager::getInstance();
  // Each case on its own: a case that fails does not keep the next from running.
  const auto tap_in_holder = [&](const tap_case& c) {
    SCOPED_TRACE(c.name);
    popups.hide_all();
    game_.run_ms(1000);
    auto* w = open(c.holder, c.arg);
    ASSERT_NE(w, nullptr) << "the holder shows";
    if (c.tab >= 0) {
      const auto* bar = tabs_of(*w);
      ASSERT_TRUE(bar && bar->get_item(c.tab));
      game_.tap(*dynamic_cast<const vesk::platform::display_object*>(bar->get_item(c.tab)));
      game_.run_ms(500);
    }
    const aim target = c.find(*w);
    ASSERT_TRUE(target.button && target.expected >= 0) << "the button stands with what it opens";
    ASSERT_TRUE(game_.frames_until([&] { return game_.reachable(target.button.get()); }, 3000))
        << "a finger reaches the button";
    game_.tap(*target.button);
    ASSERT_TRUE(game_.frames_until([&] { return popups.is_show(c.opens); }, 3000)) << "the tap opens its window";
    ASSERT_TRUE(game_.frames_until(
        [&] {
          const auto opened = popups.get_popup(c.opens);
          return opened && opened->is_built();
        },
        3000));
    game_.run_ms(popup::TWEEN_DURATION * 1000 + 200);
    EXPECT_EQ(c.given(*popups.get_popup(c.opens)), target.expected) << "the window is given the tapped index";
    EXPECT_TRUE(game_.capture(std::string("pet_part_joins_") + c.name + ".png"));
  };
  for (const auto& c : cases()) tap_in_holder(c);
  popups.hide_all();
  game_.run_ms(1000);
}

}  // namespace
