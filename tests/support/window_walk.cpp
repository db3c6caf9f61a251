#include "support/window_walk.h"

#include <cxxabi.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "back_btn_manager.h"
#include "common_lib/ids/declared_ids.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/artifact_home/artifact_home.h"
#include "contents/artifact/ui/artifact_manage/manage.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/deck_data/equipment_deck_data.h"
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/equipment_manage/equipment_manage_abstract.h"
#include "contents/equipment/ui/equipment_manage/tab/tab_list.h"
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"
#include "contents/equipment/ui/hero/hero_popup_abstract.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/event_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/equipment/equipment_group.h"
#include "contents/pet/contents/card/equipment/equipment_item.h"
#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/tab/tab_list.h"
#include "contents/pet/contents/manage/manage.h"
#include "contents/pet/contents/manage/tab/tab_list.h"
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/obj/blood_tear_tab.h"
#include "contents/pvp/ui/pvp_select/obj/sub_tab_list.h"
#include "contents/pvp/ui/pvp_select/pvp_select.h"
#include "contents/pvp/ui/pvp_select/reset_obj/list/item.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/shop/logic/util/util_cash_item.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_manage/skill_have.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "platform/display/button.h"
#include "platform/display/display_object.h"
#include "support/registry_walk.h"
#include "support/whole_game.h"
#include "ui/common/align_btn/align_btn_skill_shop.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/common/tab/tab_list_abstract.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_kind_info.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/reward_result/reward_result.h"
#include "ui/stat/stat.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test {

namespace {
// The steps' own names: the unity batches put this source beside the other walks'.
namespace window_steps {

using common_lib::popup::popup_enums;
using ui::popup::gpu::popup;
using ui::popup::gpu::popup_manager;

// One opening of a window: the argument the game shows it with, and what a player then does to
// bring a button in reach (a tab chosen), if anything.
struct opening {
  std::any arg;
  std::function<void(whole_game&, popup&)> reach = nullptr;
  // The argument made as the window opens, in place of arg: one naming what the walk makes
  // owned then (an item of the save).
  std::function<std::any()> arg_now = nullptr;
};

// A tap on the tab as a player's, if the bar holds it.
void tap_tab(whole_game& io_game, ui::common::tab::tab_btn_interface* in_tab) {
  if (auto* node = dynamic_cast<platform::display_object*>(in_tab)) io_game.tap(*node);
}

// The skill home's tab of the management panel.
opening skill_tab(std::any in_arg, int in_tab) {
  return opening{std::move(in_arg), [in_tab](whole_game& io_game, popup& io_window) {
                   if (auto* home = dynamic_cast<contents::skill::ui::skill_home::skill_home_abstract*>(&io_window))
                     tap_tab(io_game, home->manage()->tabs()->get_item(in_tab));
                 }};
}

// The last monster skill with a special ability (the one skill of the table that has one).
int32_t monster_skill_with_ability() {
  auto& rules = contents::skill::logic::skill_manager::getInstance();
  int32_t out = -1;
  for (int32_t i = 0; i < 1000; ++i) {
    const auto row = rules.get_skill_hero_data_using_skill_index(i);
    if (row && row->equip_type() == obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL &&
        rules.has_monster_skill_special_ability(i))
      out = i;
  }
  return out;
}

// The skill home's shop, sorted monster skills first, with the monster skill that has a
// special ability on offer (not learned).
opening skill_shop_monsters_first(std::any in_arg) {
  return opening{std::move(in_arg), [](whole_game& io_game, popup& io_window) {
                   namespace manage = contents::skill::ui::skill_manage;
                   auto* home = dynamic_cast<contents::skill::ui::skill_home::skill_home_abstract*>(&io_window);
                   if (!home) return;
                   auto& learned = contents::skill::logic::info::skill_info_manager::getInstance();
                   if (const int32_t monster = monster_skill_with_ability(); monster >= 0 && learned.get_info(monster))
                     (void)learned.remove_item(monster);
                   tap_tab(io_game, home->manage()->tabs()->get_item(manage::tab_list::TAB_SHOP));
                   io_game.run_ms(300);
                   auto* shop =
                       dynamic_cast<manage::skill_shop_page*>(home->manage()->page(manage::tab_list::TAB_SHOP));
                   // The sort control's "monster skills first".
                   constexpr int MONSTERS_FIRST = 3;
                   if (shop && shop->align_btn()) (void)shop->align_btn()->reset(true, 1, MONSTERS_FIRST);
                 }};
}

// The skill home with the monster skill that has a special ability learned and picked in the
// owned list, which fills the level-up panel.
opening skill_monster_picked(std::any in_arg) {
  return opening{
      std::move(in_arg), [](whole_game& io_game, popup& io_window) {
        namespace skill = contents::skill;
        auto* home = dynamic_cast<skill::ui::skill_home::skill_home_abstract*>(&io_window);
        if (!home) return;
        const int32_t monster = monster_skill_with_ability();
        if (monster < 0) return;
        auto& learned = skill::logic::info::skill_info_manager::getInstance();
        if (!learned.get_info(monster)) (void)learned.add_item(monster, false, true);
        (void)home->manage()->refresh_have();
        io_game.run_ms(300);
        auto* page = dynamic_cast<skill::ui::skill_manage::skill_have_page*>(
            home->manage()->page(skill::ui::skill_manage::tab_list::TAB_HAVE));
        auto* rows = page ? page->get_list() : nullptr;
        const auto* row =
            rows ? skill::ui::skill_manage::learned_list_util::find_row<skill::ui::skill_manage::skill_have::item>(
                       *rows, monster)
                 : nullptr;
        if (row && row->pic()) io_game.tap(*row->pic());
      }};
}

// The heroine's management window on the equipment panel's recipe tab.
opening hero_recipe_tab(std::any in_arg) {
  return opening{std::move(in_arg), [](whole_game& io_game, popup& io_window) {
                   namespace eq = contents::equipment::ui;
                   auto* w = dynamic_cast<eq::hero::hero_manage::hero_manage_abstract*>(&io_window);
                   auto* panel =
                       w ? dynamic_cast<eq::equipment_manage::equipment_manage_abstract*>(w->equipment().get())
                         : nullptr;
                   if (panel && panel->tab_list())
                     tap_tab(io_game, panel->tab_list()->get_item(eq::equipment_manage::tab::tab_list::TAB_MAKE));
                 }};
}

// The first crafting recipe whose product is of the set grade.
int32_t set_recipe() {
  namespace eq = contents::equipment::logic;
  auto& recipes = eq::equipment_deck::equipment_deck_manager::getInstance();
  auto& records = eq::data::local_data::getInstance();
  for (int32_t i = 0; i < 1000; ++i) {
    const auto recipe = recipes.get_data(i);
    const auto record = recipe ? records.get_data(recipe->equipment_index()) : nullptr;
    if (record && record->grade() == static_cast<int32_t>(eq::equipment_enum::GRADE_SET)) return i;
  }
  return -1;
}

// The heroine's management window on the recipe tab with a set recipe's detail shown, as a
// recipe row's tap announces it; the recipe owned, so its make conditions (its boss materials
// and ingredients) show too.
opening hero_set_recipe_detail(std::any in_arg) {
  return opening{
      std::move(in_arg), [](whole_game& io_game, popup& io_window) {
        hero_recipe_tab(std::any()).reach(io_game, io_window);
        io_game.run_ms(300);
        (void)contents::equipment::logic::equipment_deck::equipment_deck_info_manager::getInstance().add_item(
            set_recipe());
        (void)logic::game::game_manager::getInstance().dispatch_event(
            logic::game::game_enum::EVENT_SHOW_EQUIPMENT_DECK_DETAIL, std::any(set_recipe()));
      }};
}

// The set item (a set grade, neither unique nor locked) the walk owns, added once.
constexpr int32_t SET_ITEM = 53;
std::shared_ptr<contents::equipment::logic::info::equipment_info> owned_set_item() {
  auto& items = contents::equipment::logic::info::equipment_info_manager::getInstance();
  static int32_t owned = -1;
  if (owned < 0 || !items.get_info_using_inventory_index(owned))
    owned = items.add_item_using_data_index(SET_ITEM, false, false);
  return owned >= 0 ? items.get_info_using_inventory_index(owned) : nullptr;
}

// A heroine's window with the owned set item touched, which shows its detail.
opening hero_item_touched(std::any in_arg) {
  return opening{std::move(in_arg), [](whole_game&, popup& io_window) {
                   auto* w = dynamic_cast<contents::equipment::ui::hero::hero_popup_abstract*>(&io_window);
                   if (const auto item = owned_set_item(); w && item) w->on_touch(item->inventory_index());
                 }};
}

// The pet card of the first party pet wearing the walk's ring in the normal dungeon, the ring's
// slot tapped: the ring's detail shows beside the card, with the buttons the card joins.
constexpr int32_t PET_RING = 177;  // a set grade ring
constexpr int32_t PET_RING_DUNGEON = 20;
opening pet_card_ring_touched() {
  return opening{std::any(),
                 [](whole_game& io_game, popup& io_window) {
                   const auto* w = dynamic_cast<contents::pet::pet_card::pet_card*>(&io_window);
                   const auto& card = w ? w->card() : nullptr;
                   if (card && card->slots() && card->slots()->ring()) io_game.tap(*card->slots()->ring());
                 },
                 [] {
                   auto& items = contents::equipment::logic::info::equipment_info_manager::getInstance();
                   static int32_t ring = -1;
                   if (ring < 0 || !items.get_info_using_inventory_index(ring))
                     ring = items.add_item_using_data_index(PET_RING, false, false);
                   const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(1);
                   const auto* worn = pet ? pet->get_equipment_info_using_dungeon_index(PET_RING_DUNGEON) : nullptr;
                   if (ring >= 0 && !(worn && worn->get_inventory_index(3) == ring))
                     (void)contents::equipment::api::screens().toggle_equip(ring, 1, 1, -1, PET_RING_DUNGEON);
                   return std::any(nlohmann::json{
                       {"pet_index", 1}, {"dungeon_index", PET_RING_DUNGEON}, {"party_index", -1}, {"show_type", 0}});
                 }};
}

// The new item's brief of the owned set item, as a reward shows it: its flags beside the item.
opening set_item_brief() {
  return opening{std::any(), nullptr, [] {
                   const auto item = owned_set_item();
                   const nlohmann::json flags = {
                       {"equipment_index", SET_ITEM}, {"need_ani", false},     {"is_take", false},
                       {"is_enable_equip", true},     {"pick_grade_type", -1}, {"pick_equipment_type", -1}};
                   return std::any(std::make_pair(flags, std::any(item)));
                 }};
}

// The album index of the set item, put in the album once.
int32_t album_set_item() {
  auto& album = contents::equipment::logic::equipment_album_info::equipment_album_info_manager::getInstance();
  for (int32_t index : album.index_vec())
    if (const auto entry = album.get_info_using_inventory_index(index); entry && entry->equipment_index() == SET_ITEM)
      return index;
  const auto item = owned_set_item();
  return item ? album.add_item(item.get(), false, false) : -1;
}

// The album page that holds the set item, and the item, as the album's slot opens it.
opening album_page_at_set_item() {
  return opening{std::any(), nullptr, [] {
                   (void)album_set_item();
                   auto& eq = contents::equipment::logic::equipment_manager::getInstance();
                   for (int32_t page = 0; page < 1000; ++page) {
                     const auto data = eq.get_album_data(page);
                     if (!data) break;
                     const auto& slots = data->slot_vec();
                     if (std::find(slots.begin(), slots.end(), SET_ITEM) != slots.end())
                       return std::any(nlohmann::json{{"album_index", page}, {"equipment_index", SET_ITEM}});
                   }
                   return std::any();
                 }};
}

// The artifact home's reset tab with an artifact owned (its first), which a reset refunds.
opening artifact_reset_tab() {
  return opening{std::any(), [](whole_game& io_game, popup& io_window) {
                   auto& owned = contents::artifact::logic::info::artifact_info_manager::getInstance();
                   if (!owned.get_item(0)) (void)owned.add_item(0, false, false);
                   if (auto* home = dynamic_cast<contents::artifact::ui::artifact_home::artifact_home*>(&io_window))
                     tap_tab(io_game, home->manage()->tabs()->get_item(
                                          contents::artifact::ui::artifact_manage::tab_list::TAB_RESET));
                 }};
}

// A tap on a tab of a tab bar, as a player picks it.
void tap_tab(whole_game& io_game, const ui::common::tab::tab_list_abstract* in_bar, int in_tab) {
  if (const auto* t = in_bar ? dynamic_cast<const platform::display_object*>(in_bar->get_item(in_tab)) : nullptr)
    io_game.tap(*t);
}

// The pet window's management panel on one of its tabs.
std::function<void(whole_game&, popup&)> pet_manage_tab(int in_tab) {
  return [in_tab](whole_game& io_game, popup& in_window) {
    const auto* w = dynamic_cast<contents::pet::pet_manage::pet_manage*>(&in_window);
    if (w && w->manage_panel()) tap_tab(io_game, w->manage_panel()->tab_list().get(), in_tab);
  };
}

// The pet card's growth panel on one of its tabs.
std::function<void(whole_game&, popup&)> pet_card_growth_tab(int in_tab) {
  return [in_tab](whole_game& io_game, popup& in_window) {
    const auto* w = dynamic_cast<contents::pet::pet_card::pet_card*>(&in_window);
    const auto& card = w ? w->card() : nullptr;
    if (card && card->growth_panel()) tap_tab(io_game, card->growth_panel()->tab_list().get(), in_tab);
  };
}

// The dungeon party window's list panel on one of its tabs.
std::function<void(whole_game&, popup&)> pet_manage_dungeon_tab(int in_tab) {
  return [in_tab](whole_game& io_game, popup& in_window) {
    const auto* w = dynamic_cast<contents::pet::pet_manage_dungeon::pet_manage_dungeon*>(&in_window);
    if (w && w->manage()) tap_tab(io_game, w->manage()->tab_list().get(), in_tab);
  };
}

// The PvP window's reset items on one of their sub tabs.
std::function<void(whole_game&, popup&)> pvp_reset_sub_tab(int in_tab) {
  return [in_tab](whole_game& io_game, popup& in_window) {
    namespace pvp = contents::pvp::ui::pvp_select;
    const auto* w = dynamic_cast<pvp::pvp_select*>(&in_window);
    const auto part =
        w ? std::dynamic_pointer_cast<pvp::obj::blood_tear_tab>(w->part(pvp::tab::tab_list::TAB_RESET)) : nullptr;
    if (part) tap_tab(io_game, part->tabs().get(), in_tab);
  };
}

// The shop's buff doll page with a month's period of the dolls bought (as the period goods
// grant it), which owns the gold and knight dolls.
opening shop_dolls_period() {
  namespace shop = contents::shop;
  return opening{std::any(static_cast<int>(shop::ui::shop::tab_list::TAB_BUFF_DOLL)), [](whole_game&, popup&) {
                   constexpr int32_t DOLL_PERIOD = 3;
                   auto& dolls = logic::services::buff_dolls();
                   if (!dolls.has_item(DOLL_PERIOD))
                     (void)dolls.buy_period(shop::logic::util::util_cash_item::BUFF_DOLL_PERIOD_SECONDS);
                 }};
}

// The monster skill with a special ability, learned, as the heroine holds the skill whose card a
// touch on a monster shows.
std::any learned_monster_skill() {
  const int32_t monster = monster_skill_with_ability();
  auto& learned = contents::skill::logic::info::skill_info_manager::getInstance();
  if (monster >= 0 && !learned.get_info(monster)) (void)learned.add_item(monster, false, true);
  return std::any(int{monster});
}

// The inventory index of a ring pet the walk owns (the first of the table), added once.
std::any owned_ring_pet() {
  auto& owned = contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance();
  static int32_t index = -1;
  if (index < 0 || !owned.get_info_using_inventory_index(index))
    index = owned.add_item_using_data_index(0, false, false);
  return std::any(int32_t{index});
}

// A fight's gains as its end passes them to the result windows (gained_rewards_json): gold and
// the set item.
nlohmann::json fight_gains() {
  using obj::reward::logic::reward_data;
  using obj::reward::logic::reward_enum;
  return nlohmann::json::array({{{reward_data::KEY_TYPE, reward_enum::TYPE_GOLD},
                                 {reward_data::KEY_INDEX, 0},
                                 {reward_data::KEY_VALUE, 100},
                                 {reward_data::KEY_RATIO, 1}},
                                {{reward_data::KEY_TYPE, reward_enum::TYPE_EQUIPMENT},
                                 {reward_data::KEY_INDEX, SET_ITEM},
                                 {reward_data::KEY_VALUE, 1},
                                 {reward_data::KEY_RATIO, 1}}});
}

// The expeditions the walk's pay comes from: the gold room and the slime cave.
constexpr int32_t GOLD_ROOM = 28;
constexpr int32_t SLIME_CAVE = 29;

// What the expeditions of the dungeons paid, as the background play holds it: gold each.
std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>> expedition_pay(
    const std::vector<int32_t>& in_dungeons) {
  std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>> out;
  for (int32_t dungeon : in_dungeons) {
    auto holding = std::make_shared<obj::reward::logic::reward_dungeon_data>(dungeon);
    (void)holding->push_reward(obj::reward::logic::reward_enum::TYPE_GOLD, 0, 100);
    out.push_back(std::move(holding));
  }
  return out;
}

// An owned pet outside the current party (whose brief and draw show the party button), made
// owned once when every owned pet stands in the party.
int32_t pet_off_the_party() {
  auto& owned = obj::pet::logic::info::pet_info_manager::getInstance();
  auto& parties = obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  for (int32_t pet : owned.index_vec())
    if (pet >= 0 && !parties.is_party(pet, -1)) return pet;
  for (int32_t pet = 1; pet < 100; ++pet)
    if (!owned.get_item(pet) && owned.add_item(pet, false)) return pet;
  return -1;
}

// The index of a reward box the walk owns (of the first grade), still cooling down, added once.
std::any owned_reward_box() {
  auto& boxes = contents::reward_box::logic::info::reward_box_info_manager::getInstance();
  for (int32_t index : boxes.index_vec())
    if (const auto box = boxes.get_info(index); box && box->remain_cooltime_sec() > 0) return std::any(int{index});
  (void)boxes.add(0, 1, false);
  return boxes.index_vec().empty() ? std::any() : std::any(int{boxes.index_vec().back()});
}

// What opening reward boxes (of the first grade) gave: gold, and with in_several the set item too.
contents::reward_box::logic::reward_box_result box_receipt(bool in_several) {
  using obj::reward::logic::reward_enum;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  obj::reward::logic::reward_manager::reward_list made;
  (void)rewards.make_reward(reward_enum::TYPE_GOLD, 0, 100, &made);
  if (in_several) (void)rewards.make_reward(reward_enum::TYPE_EQUIPMENT, SET_ITEM, 1, &made);
  contents::reward_box::logic::reward_box_result out;
  for (const auto& r : made)
    if (r) out.reward.emplace_back(r);
  out.grade = 0;
  return out;
}

// The kinds the game opens with an argument, or whose buttons stand on another tab than the
// first: how each is opened here. A kind not listed is shown once, with no argument.
const std::map<unsigned, std::vector<opening>>& openings() {
  namespace skill_tabs = contents::skill::ui::skill_manage;
  namespace shop_tabs = contents::shop::ui::shop;
  static const std::map<unsigned, std::vector<opening>> table = {
      // The blood tear page, the special equipment page, the buff doll page with no doll
      // owned and with the dolls of a period owned, as shop_manager::show_shop opens them.
      {popup_enums::POPUP_SHOP,
       std::vector<opening>{opening{std::any(static_cast<int>(shop_tabs::tab_list::TAB_BLOOD_TEAR)), nullptr},
                            opening{std::any(static_cast<int>(shop_tabs::tab_list::TAB_SPECIAL_EQUIPMENT)), nullptr},
                            opening{std::any(static_cast<int>(shop_tabs::tab_list::TAB_BUFF_DOLL)), nullptr},
                            shop_dolls_period()}},
      // The owned skills' tab with a monster skill picked, the shop's (as it opens, then monster
      // skills first), the reset's.
      {popup_enums::POPUP_SKILL_HOME,
       std::vector<opening>{skill_monster_picked(std::any()), skill_tab(std::any(), skill_tabs::tab_list::TAB_SHOP),
                            skill_shop_monsters_first(std::any()),
                            skill_tab(std::any(), skill_tabs::tab_list::TAB_RESET)}},
      // The level-up tab (the first), then the reset tab with an artifact owned.
      {popup_enums::POPUP_ARTIFACT_HOME, std::vector<opening>{opening{}, artifact_reset_tab()}},
      // An item of hers touched.
      {popup_enums::POPUP_HERO_CARD, std::vector<opening>{hero_item_touched(std::any())}},
      // The weapon inventory (the first tab), the recipe tab, a set recipe's detail, an item
      // touched.
      {popup_enums::POPUP_HERO_MANAGE,
       std::vector<opening>{opening{}, hero_recipe_tab(std::any()), hero_set_recipe_detail(std::any()),
                            hero_item_touched(std::any())}},
      // The new item's brief of the owned set item (its set effect button).
      {popup_enums::POPUP_EQUIPMENT_BRIEF, std::vector<opening>{set_item_brief()}},
      // The unowned set item's brief, as a reward icon opens it (its record index).
      {popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE, std::vector<opening>{opening{std::any(int32_t{SET_ITEM})}}},
      // The premium draws' list of the set item's type, at the set item.
      {popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 const auto item = owned_set_item();
                 return std::any(
                     nlohmann::json{{"equipment_index", SET_ITEM},
                                    {"equipment_type", item ? item->type() : -1},
                                    {"grade_type", contents::equipment::logic::equipment_enum::GRADE_TYPE_PREMIUM}});
               }}}},
      // A list of records holding the set item.
      {popup_enums::POPUP_EQUIPMENT_BRIEF_USING_VEC,
       std::vector<opening>{opening{std::any(std::vector<int32_t>{SET_ITEM})}}},
      // The list of a choice card (type 12), as the pick shop's card opens it.
      {popup_enums::POPUP_EQUIPMENT_CHOICE, std::vector<opening>{opening{std::any(int{12})}}},
      // The set item offered on a choice card, as the choice list's cell opens it.
      {popup_enums::POPUP_EQUIPMENT_CARD_CHOICE, std::vector<opening>{opening{std::any(int{SET_ITEM})}}},
      // A ten-draw of the set item's premium card, with ten of the cards held (which shows its
      // pick-again button), as the draw shows its results.
      {popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 namespace cards = contents::equipment::logic::equipment_card;
                 const auto item = owned_set_item();
                 const int32_t card = cards::equipment_card_enum::get_type_premium(item ? item->type() : -1);
                 constexpr auto COUNT = cards::equipment_card_enum::PICK_MULTI_COUNT;
                 auto& held = cards::equipment_card_info_manager::getInstance();
                 if (const int32_t short_by = static_cast<int32_t>(COUNT) - held.get_count(card); short_by > 0)
                   (void)held.take_card(card, short_by, false);
                 return std::any(nlohmann::json{{"equipment_card_type", card},
                                                {"result_vec", std::vector<int32_t>(COUNT, SET_ITEM)}});
               }}}},
      // The list of a ring pet choice card (type 0), as the pick shop's card opens it.
      {popup_enums::POPUP_RING_PET_CHOICE, std::vector<opening>{opening{std::any(int{0})}}},
      // The overview (the window's first), then the catalogue (tab 1) with the set item held
      // in the album, whose cell opens its album item.
      {popup_enums::POPUP_EQUIPMENT_ALBUM,
       std::vector<opening>{opening{}, opening{std::any(), nullptr,
                                               [] {
                                                 (void)album_set_item();
                                                 return std::any(int{1});
                                               }}}},
      // The set item in the album, as the album's list opens it (its album index).
      {popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM,
       std::vector<opening>{opening{std::any(), nullptr, [] { return std::any(nlohmann::json(album_set_item())); }}}},
      // The album page holding the set item, at the set item, as the page's slot opens it.
      {popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW, std::vector<opening>{album_page_at_set_item()}},
      // The equipment page (the window's first), then the pets' (tab 1) and the ring pets' (tab 2).
      {popup_enums::POPUP_PICK_SHOP,
       std::vector<opening>{opening{}, opening{std::any(1), nullptr}, opening{std::any(2), nullptr}}},
      // The tower's tab (the window's first), the normal dungeons' (tab 1), the special
      // dungeons' (tab 2) with the bolteron climb past its last level, as a player's climb
      // leaves it (below it the card's enter goes into the tower, which no window joins), and
      // the expeditions' (tab 3).
      {popup_enums::POPUP_DUNGEON_SELECT,
       std::vector<opening>{opening{}, opening{std::any(1), nullptr},
                            opening{std::any(), nullptr,
                                    [] {
                                      using contents::dungeon::logic::dungeon_bolteron_manager;
                                      (void)contents::dungeon::logic::dungeon_info_manager::getInstance()
                                          .set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON,
                                                             dungeon_bolteron_manager::MAX_LEVEL + 1, true);
                                      return std::any(2);
                                    }},
                            opening{std::any(3), nullptr}}},
      // On the PvP loadout (3), as the arena's heroine portrait opens it: the weapon inventory
      // and an item touched.
      {popup_enums::POPUP_HERO_MANAGE_PVP,
       std::vector<opening>{opening{std::any(int32_t{3}), nullptr}, hero_item_touched(std::any(int32_t{3}))}},
      // On the PvP skill set (3), as the PvP hero card's skill button opens it.
      {popup_enums::POPUP_SKILL_HOME_PVP,
       std::vector<opening>{skill_monster_picked(std::any(int32_t{3})),
                            skill_tab(std::any(int32_t{3}), skill_tabs::tab_list::TAB_SHOP),
                            skill_shop_monsters_first(std::any(int32_t{3})),
                            skill_tab(std::any(int32_t{3}), skill_tabs::tab_list::TAB_RESET)}},
      // The management panel's owned pets (its first tab), its decks and its compose tab.
      {popup_enums::POPUP_PET_MANAGE,
       std::vector<opening>{
           opening{}, opening{std::any(), pet_manage_tab(contents::pet::contents::manage::tab::tab_list::TAB_ALL)},
           opening{std::any(), pet_manage_tab(contents::pet::contents::manage::tab::tab_list::TAB_DECK)},
           opening{std::any(), pet_manage_tab(contents::pet::contents::manage::tab::tab_list::TAB_COMPOSE)}}},
      // A party slot's pet (the first of the current party), as its tap shows it, on its ring
      // and ring-pet pages, with a worn ring's detail, then on its reinforcement page with a level
      // bought.
      {popup_enums::POPUP_PET_CARD,
       std::vector<opening>{
           opening{std::any(nlohmann::json{{"pet_index", 1},
                                           {"dungeon_index", -1},
                                           {"party_index", 0},
                                           {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_PARTY}}),
                   nullptr},
           opening{std::any(nlohmann::json{{"pet_index", 1},
                                           {"dungeon_index", -1},
                                           {"party_index", 0},
                                           {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_PARTY}}),
                   pet_card_growth_tab(contents::pet::contents::growth::tab::tab_list::TAB_RING)},
           opening{std::any(nlohmann::json{{"pet_index", 1},
                                           {"dungeon_index", -1},
                                           {"party_index", 0},
                                           {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_PARTY}}),
                   pet_card_growth_tab(contents::pet::contents::growth::tab::tab_list::TAB_RING_PET)},
           pet_card_ring_touched(),
           opening{std::any(), pet_card_growth_tab(contents::pet::contents::growth::tab::tab_list::TAB_REINFORCEMENT),
                   [] {
                     // A level bought, which the restore gives back.
                     if (auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(1);
                         pet && pet->reinforcement_lv() < 1)
                       pet->set_reinforcement_lv(1);
                     return std::any(nlohmann::json{{"pet_index", 1},
                                                    {"dungeon_index", -1},
                                                    {"party_index", 0},
                                                    {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_PARTY}});
                   }}}},
      // The infinity tower's party, as its party change button shows it: the owned pets (the first
      // tab), all pets, then the decks.
      {popup_enums::POPUP_PET_MANAGE_DUNGEON,
       std::vector<opening>{
           opening{std::any(int{common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER}), nullptr},
           opening{std::any(int{common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER}),
                   pet_manage_dungeon_tab(contents::pet::contents::manage_dungeon::tab::tab_list::TAB_ALL)},
           opening{std::any(int{common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER}),
                   pet_manage_dungeon_tab(contents::pet::contents::manage_dungeon::tab::tab_list::TAB_DECK)}}},
      // The second deck (an owned pet beside pets not owned), as the deck tab's brief button shows it.
      {popup_enums::POPUP_PET_DECK_BRIEF, std::vector<opening>{opening{std::any(1), nullptr}}},
      // A choice ticket's pets, as the pick shop's choice entry shows them.
      {popup_enums::POPUP_PET_CHOICE,
       std::vector<opening>{opening{std::any(static_cast<int>(obj::pet::logic::pet_enum::PICK_TYPE_CHOICE)), nullptr}}},
      // The arena's tab (the window's first), the shop's (tab 2), the reset items' (tab 3) on
      // "all", and on their ring snipers, whose choice stands past the right edge of "all".
      {popup_enums::POPUP_PVP_SELECT,
       std::vector<opening>{
           opening{}, opening{std::any(2), nullptr}, opening{std::any(3), nullptr},
           opening{std::any(3),
                   pvp_reset_sub_tab(contents::pvp::ui::pvp_select::reset_obj::list::item::TAB_RING_SNIPER)}}},
      // The card of the learned monster skill with a special ability, as a touch on a monster in
      // the lobby shows the heroine's, and that skill's special abilities, as the card's button
      // shows them.
      {popup_enums::POPUP_MONSTER_SKILL_CARD,
       std::vector<opening>{opening{std::any(), nullptr, learned_monster_skill}}},
      {popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY,
       std::vector<opening>{opening{std::any(), nullptr, learned_monster_skill}}},
      // An owned pet's brief, as the owned list's pet shows it (all pets' show type).
      {popup_enums::POPUP_PET_CARD_BRIEF,
       std::vector<opening>{
           opening{std::any(nlohmann::json{{"pet_index", 1},
                                           {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_ALL},
                                           {"pet_index_vec", std::vector<int32_t>{}}}),
                   nullptr},
           // An owned pet outside the party, whose brief shows the party button.
           opening{std::any(), nullptr,
                   [] {
                     return std::any(nlohmann::json{{"pet_index", pet_off_the_party()},
                                                    {"show_type", obj::pet::logic::pet_enum::CARD_SHOW_TYPE_ALL},
                                                    {"pet_index_vec", std::vector<int32_t>{}}});
                   }}}},
      // The first pet's special abilities, as its card's button shows them, and its draw, as a
      // pick shows the pet it gave.
      {popup_enums::POPUP_PET_SPECIAL_ABILITY, std::vector<opening>{opening{std::any(int{1}), nullptr}}},
      {popup_enums::POPUP_PET_PICK,
       std::vector<opening>{opening{std::any(int{1}), nullptr},
                            opening{std::any(), nullptr, [] { return std::any(int{pet_off_the_party()}); }}}},
      // An owned ring pet's reinforcement and disassembly, as its detail's buttons show them.
      {popup_enums::POPUP_RING_PET_REINFORCEMENT, std::vector<opening>{opening{std::any(), nullptr, owned_ring_pet}}},
      {popup_enums::POPUP_RING_PET_DISASSEMBLE, std::vector<opening>{opening{std::any(), nullptr, owned_ring_pet}}},
      // The owned set item's reinforcement, as its detail's button shows it, and its set's effect,
      // as its brief's button shows it.
      {popup_enums::POPUP_EQUIPMENT_REINFORCEMENT,
       std::vector<opening>{opening{std::any(), nullptr, [] { return std::any(owned_set_item()); }}}},
      {popup_enums::POPUP_EQUIPMENT_SET_EFFECT,
       std::vector<opening>{
           opening{std::any(nlohmann::json{{"equipment_index", SET_ITEM}, {"set_index", -1}}), nullptr}}},
      // The results a fight's end shows with its gains: an act dungeon's cleared (the fire
      // mountain, act 1), the trial's, the infinity tower's floor.
      {popup_enums::POPUP_DUNGEON_RESULT,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 return std::any(
                     nlohmann::json{{"dungeon_index", common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN},
                                    {"reward", fight_gains()},
                                    {"act", 1},
                                    {"is_clear", true}});
               }}}},
      {popup_enums::POPUP_DUNGEON_TRIAL_RESULT,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 return std::any(nlohmann::json{{"reward", fight_gains()}, {"act", 1}, {"is_succ", true}});
               }}}},
      {popup_enums::POPUP_INFINITY_TOWER_RESULT,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 return std::any(nlohmann::json{{"reward", fight_gains()}, {"stage_lv", 1}});
               }}}},
      // An owned ring pet's brief, as a reward shows it: its flags beside the ring pet.
      {popup_enums::POPUP_RING_PET_BRIEF,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 auto& owned = contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance();
                 const auto item = owned.get_info_using_inventory_index(std::any_cast<int32_t>(owned_ring_pet()));
                 const nlohmann::json flags = {
                     {"ring_pet_index", 0}, {"need_ani", false}, {"is_take", false}, {"is_enable_equip", true}};
                 return std::any(std::make_pair(flags, std::any(item)));
               }}}},
      // The soul stones the bolteron tower's return pays, as the return shows them; a tower
      // berry's brief, as the berry box's row shows it.
      {popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT,
       std::vector<opening>{opening{std::any(int32_t{10}), nullptr}}},
      {popup_enums::POPUP_BERRY_BRIEF, std::vector<opening>{opening{std::any(int{0}), nullptr}}},
      // A reward's results, gold and the set item, as the reward manager shows what a reward gave.
      {popup_enums::POPUP_REWARD_RESULT,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 using obj::reward::logic::reward_enum;
                 auto& rewards = obj::reward::logic::reward_manager::getInstance();
                 obj::reward::logic::reward_manager::reward_list made;
                 (void)rewards.make_reward(reward_enum::TYPE_GOLD, 0, 100, &made);
                 (void)rewards.make_reward(reward_enum::TYPE_EQUIPMENT, SET_ITEM, 1, &made);
                 ui::popups::reward_result::reward_result::argument arg{"", {}};
                 for (const auto& r : made)
                   if (r) arg.reward.emplace_back(r);
                 return std::any(std::move(arg));
               }}}},
      // The heroine's first skill's detail, as a battle's passive skill icon shows it.
      {popup_enums::POPUP_SKILL_DETAIL, std::vector<opening>{opening{std::any(nlohmann::json(0)), nullptr}}},
      // The pets to trade for the pet reset's first slot, as its tap shows them.
      {popup_enums::POPUP_PET_CHOICE_FOR_TRADE,
       std::vector<opening>{
           opening{std::any(nlohmann::json{{"select_slot", 0}, {"selected_pet_index", -1}}), nullptr}}},
      // The expeditions' daily pay, as the background play shows it: one dungeon's (the slime
      // cave's gold), then two dungeons' (the gold room's too); a boss beaten, as its clear shows
      // what it paid.
      {popup_enums::POPUP_EXPEDITION_REWARD_DAILY,
       std::vector<opening>{
           opening{std::any(), nullptr, [] { return std::any(expedition_pay({SLIME_CAVE})); }},
           opening{
               std::any(), nullptr,
               [] {
                 return std::any(expedition_pay({SLIME_CAVE, GOLD_ROOM}));
               }}}},
      {popup_enums::POPUP_EXPEDITION_REWARD_CLEAR,
       std::vector<opening>{
           opening{std::any(), nullptr, [] { return std::any(expedition_pay({SLIME_CAVE}).front()); }}}},
      // An owned reward box still cooling down, as its row in the box inventory shows it; what
      // opening boxes gave, one reward and several, as the receipt shows it.
      {popup_enums::POPUP_REWARD_BOX_BRIEF, std::vector<opening>{opening{std::any(), nullptr, owned_reward_box}}},
      // The box inventory with a box held, whose picture opens its brief.
      {popup_enums::POPUP_REWARD_BOX_INVEN, std::vector<opening>{opening{std::any(), nullptr, [] {
                                                                   (void)owned_reward_box();
                                                                   return std::any();
                                                                 }}}},
      {popup_enums::POPUP_REWARD_BOX_REWARD,
       std::vector<opening>{opening{std::any(), nullptr, [] { return std::any(box_receipt(false)); }}}},
      {popup_enums::POPUP_REWARD_BOX_REWARD_MULTI,
       std::vector<opening>{opening{std::any(), nullptr, [] { return std::any(box_receipt(true)); }}}},
      // A boss's brief (monster 3 at level 7), as the boss bar's portrait shows it.
      {popup_enums::POPUP_MONSTER_BRIEF,
       std::vector<opening>{opening{
           std::any(std::vector<obj::team::data::unit_index_lv_data>{obj::team::data::unit_index_lv_data(2, 3, 7)}),
           nullptr}}},
      // A material a boss drops, as a reward's icon shows its detail.
      {popup_enums::POPUP_MATERIAL_BRIEF, std::vector<opening>{opening{std::any(int{3}), nullptr}}},
      // The basic reset of the equipment, as the PvP window's reset row shows it (its reset type).
      {popup_enums::POPUP_EQUIPMENT_RESET, std::vector<opening>{opening{std::any(int{0}), nullptr}}},
      // The owned set item's disassembly, as its detail's button shows it (its inventory index).
      {popup_enums::POPUP_EQUIPMENT_DISASSEMBLE,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 const auto item = owned_set_item();
                 return std::any(int32_t{item ? item->inventory_index() : -1});
               }}}},
      // The ingredients' compose for the recipe page's target, as its compose button shows it.
      {popup_enums::POPUP_INGREDIENT_COMPOSE, std::vector<opening>{opening{std::any(int32_t{3}), nullptr}}},
      // The gold doll's detail, the doll owned, as its icon in the shop shows it (its type).
      {popup_enums::POPUP_BUFF_DOLL_DETAIL, std::vector<opening>{opening{std::any(int{0}), nullptr, [] {
                                                                   auto& dolls = logic::services::buff_dolls();
                                                                   if (!dolls.has_item(0)) (void)dolls.add_item(0);
                                                                   return std::any(int{0});
                                                                 }}}},
      // The owned first artifact's reset, as its reset row shows it; the learned monster skill's
      // reset, as its reset row shows it.
      {popup_enums::POPUP_ARTIFACT_RESET_CONFIRM,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 auto& owned = contents::artifact::logic::info::artifact_info_manager::getInstance();
                 if (!owned.get_item(0)) (void)owned.add_item(0, false, false);
                 return std::any(int32_t{0});
               }}}},
      {popup_enums::POPUP_SKILL_RESET_CONFIRM,
       std::vector<opening>{opening{std::any(), nullptr,
                                    [] { return std::any(int32_t{std::any_cast<int>(learned_monster_skill())}); }}}},
      // The first story, as the story replays show a seen one.
      {popup_enums::POPUP_STORY, std::vector<opening>{opening{std::any(int{1}), nullptr}}},
      // The gold doll's advert offer, as a tap on the lobby's doll shows it (its type).
      {popup_enums::POPUP_BUFF_DOLL_AD, std::vector<opening>{opening{std::any(int{0}), nullptr}}},
      // The ten-draw's question for the equipment cards the walk holds ten of, as the pick shop's
      // card panel shows it (the card type).
      {popup_enums::POPUP_EQUIPMENT_PICK_MULTI_CONFIRM, std::vector<opening>{opening{std::any(int{3}), nullptr}}},
      // The first pet's card with its choose button, as a tile of the choice ticket's list shows
      // it (its pet index).
      {popup_enums::POPUP_PET_CARD_CHOICE, std::vector<opening>{opening{std::any(int{1}), nullptr}}},
      // The first pet's card to trade, as a tile of the pet reset's trade list shows it (its pet
      // index).
      {popup_enums::POPUP_PET_CARD_CHOICE_FOR_TRADE, std::vector<opening>{opening{std::any(int{1}), nullptr}}},
      // The first pet's rebirth stone restore with a level bought, as its card's restore shows it.
      {popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE,
       std::vector<opening>{
           opening{
               std::any(), nullptr,
               [] {
                 if (auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(1);
                     pet && pet->reinforcement_lv() < 1)
                   pet->set_reinforcement_lv(1);
                 return std::any(nlohmann::json{{"pet_index", 1}, {"is_help", false}});
               }}}},
  };
  return table;
}

// The window of the kind once it shows, built and faded in, and the opening's reach done; null
// when it does not show.
popup* open(whole_game& io_game, unsigned in_kind, const opening& in_opening) {
  auto& popups = popup_manager::getInstance();
  // The currency bar is the idle lobby's own: it is walked where the lobby shows it.
  const bool lobby_shows = in_kind == popup_enums::POPUP_STAT && popups.is_show(in_kind);
  if (!lobby_shows && !popups.show(in_kind, in_opening.arg_now ? in_opening.arg_now() : in_opening.arg)) return nullptr;
  const auto built = [&popups, in_kind] {
    auto w = popups.get_popup(in_kind);
    return popups.is_show(in_kind) && w && w->is_built() ? w.get() : nullptr;
  };
  if (!io_game.frames_until([&] { return built() != nullptr; }, 5000)) return nullptr;
  io_game.run_ms(popup::TWEEN_DURATION * 1000 + 200);
  auto* w = built();
  if (w && in_opening.reach) {
    in_opening.reach(io_game, *w);
    io_game.run_ms(500);
    w = built();
  }
  return w;
}

// The shown window of a kind once it is built and faded in; null when it does not show within 3 s.
popup* shown_window(whole_game& io_game, unsigned in_kind) {
  auto& popups = popup_manager::getInstance();
  const auto built = [&popups, in_kind] {
    auto w = popups.get_popup(in_kind);
    return popups.is_show(in_kind) && w && w->is_built() ? w.get() : nullptr;
  };
  if (!io_game.frames_until([&] { return built() != nullptr; }, 3000)) return nullptr;
  io_game.run_ms(popup::TWEEN_DURATION * 1000 + 200);
  return built();
}

// Whether the node stands in the display tree with every container above it visible.
bool shows(const platform::display_object* in_node) {
  if (!in_node || !in_node->stage()) return false;
  for (const platform::display_object* n = in_node; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

// The windows the kind brings as it shows alone from the idle lobby with its first opening's
// argument (companions_of); every window is closed after.
std::set<unsigned> companions(whole_game& io_game, unsigned in_kind) {
  const auto it = openings().find(in_kind);
  const opening first = it == openings().end() || it->second.empty() ? opening{} : it->second.front();
  close_windows(io_game, true, 5000);
  return companions_of(io_game, in_kind, first.arg_now ? first.arg_now() : first.arg);
}

// The class of a node as its code names it: its last name, without namespaces or template
// arguments; empty for the display kit's own nodes (a picture, a button, a text button, a plain
// container), which name no part.
std::string part_class(const platform::display_object& in_node) {
  int status = 0;
  const char* mangled = typeid(in_node).name();
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // A node made by platform::make_node is of the maker's class around its own.
  if (constexpr std::string_view maker = "vesk::platform::detail::node_maker<";
      name.rfind(maker, 0) == 0 && name.back() == '>')
    name = name.substr(maker.size(), name.size() - maker.size() - 1);
  if (name.rfind("vesk::platform::", 0) == 0 || name.rfind("vesk::ui::util::", 0) == 0) return {};
  // Without template arguments and parameter lists; a class local to a function (a maker around
  // a part's class) is named by its function.
  for (std::string::size_type at; (at = name.find("(anonymous namespace)")) != std::string::npos;)
    name.replace(at, 21, "anonymous");
  std::string plain_name;
  int depth = 0;
  bool local = false;
  for (const char c : name) {
    if (c == '<' || c == '(') {
      local = local || (c == '(' && depth == 0);
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0) {
      plain_name += c;
    }
  }
  if (local)
    if (const auto at = plain_name.rfind("::"); at != std::string::npos) plain_name.resize(at);
  if (const auto at = plain_name.rfind("::"); at != std::string::npos) plain_name.erase(0, at + 2);
  return plain_name;
}

// The part that holds a declaring node: the nearest node at or above it, below the window, that
// the game's code names; empty when none does.
std::string part_of(const platform::display_object& in_node, const platform::display_object& in_window) {
  for (const platform::display_object* n = &in_node; n && n != &in_window; n = n->parent())
    if (auto name = part_class(*n); !name.empty()) return name;
  return {};
}

// Every tab bar in the window's display tree, shown and hidden alike.
void tab_bars(const std::shared_ptr<platform::display_object>& in_node,
              std::vector<std::shared_ptr<ui::common::tab::tab_list_abstract>>& out_bars) {
  if (auto bar = std::dynamic_pointer_cast<ui::common::tab::tab_list_abstract>(in_node)) out_bars.push_back(bar);
  if (const auto container = std::dynamic_pointer_cast<platform::display_object_container>(in_node))
    for (const auto& child : container->children())
      if (child) tab_bars(child, out_bars);
}

// A join name declared in a window: the name, where it stands (the tab whose page brought it,
// the part holding it) and, under a part marked so, why no player can show it.
struct declared_name {
  std::string name;
  // "tab N page's " when a tab's choice brought it, else empty.
  std::string page;
  // The class of the part holding the button, empty when none names it.
  std::string part;
  std::string unshowable;
};

// Every join name declared in the window's display tree as it shows, hidden parts alike, then
// with each tab of each tab bar it holds chosen in turn (a page built when its tab is first
// chosen builds then; a bar that page brings is walked too). A name is found once per node.
std::vector<declared_name> declared_names(whole_game& io_game, popup& io_window) {
  const auto keep = io_window.shared_from_this();
  std::vector<declared_name> out;
  std::set<std::pair<std::string, const platform::display_object*>> seen;
  const auto gather = [&](const std::string& in_page) {
    for (const auto& d : ui::popup::gpu::declared_joins(io_window)) {
      if (!d.node || !seen.insert({d.name, d.node.get()}).second) continue;
      out.push_back({d.name, in_page, part_of(*d.node, io_window), d.unshowable});
    }
  };
  gather("");
  // Each bar walked, with the tab it had chosen: the window is left on its tabs as it showed (a
  // window kept for its next show opens where it was left).
  std::vector<std::pair<std::shared_ptr<ui::common::tab::tab_list_abstract>, int>> chosen;
  for (bool more = true; more && !io_window.is_disposed();) {
    more = false;
    std::vector<std::shared_ptr<ui::common::tab::tab_list_abstract>> bars;
    tab_bars(keep, bars);
    for (const auto& bar : bars) {
      if (bar->is_disposed() ||
          std::any_of(chosen.begin(), chosen.end(), [&](const auto& in_done) { return in_done.first == bar; }))
        continue;
      more = true;
      chosen.emplace_back(bar, bar->select_type());
      const auto tabs = bar->items();
      for (const auto& tab : tabs) {
        if (!tab || bar->is_disposed() || io_window.is_disposed()) break;
        (void)bar->select(tab.get(), true);
        io_game.run_ms(300);
        gather("tab " + std::to_string(tab->type()) + " page's ");
      }
    }
  }
  for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
    if (!it->first->is_disposed() && it->second >= 0) (void)it->first->reset(it->second);
  io_game.run_ms(300);
  return out;
}

// The names the window's tree declares that it does not join, each a fault naming the window,
// where the button stands and the name, once per part and name over the window's openings (the
// first found says best where: a window kept between openings shows a page its last opening's
// tab built); a name under a part marked unshowable goes to out_unshowable (window and name,
// with the reason) instead.
void check_declared(whole_game& io_game, unsigned in_kind, popup& io_window,
                    std::map<std::string, std::string>& out_faults,
                    std::map<std::string, std::string>& out_unshowable) {
  const auto found = declared_names(io_game, io_window);
  std::set<std::string> joined;
  if (!io_window.is_disposed())
    for (const auto& o : io_window.openers()) joined.insert(o.name);
  const std::string window = window_name(in_kind);
  for (const auto& d : found) {
    if (joined.count(d.name)) continue;
    if (!d.unshowable.empty()) {
      out_unshowable[window + ": " + d.name] = d.unshowable;
      continue;
    }
    out_faults.emplace(d.part + "|" + d.name, window + ": its " + d.page + (d.part.empty() ? "" : d.part + "'s ") +
                                                  d.name + " button needs a join the window does not have");
  }
}

// A tap on the opener's button, which shows; empty when it opened the window it names and no
// other: a window beside it that is not one of its companions is a fault.
std::string tap_opens(whole_game& io_game, unsigned in_holder, const popup::opener& in_opener,
                      const platform::display_object& in_button) {
  return tap_join_button(io_game, in_holder, in_opener.name, in_opener.opens, in_button, shown_windows,
                         [&](unsigned in_kind) { return companions(io_game, in_kind); });
}

// The currency bar's buttons tapped over the window the holder stands for (in_name), where the bar
// stands bright over it: its band not covered by a dimmed window, each button where a finger
// reaches it (none is tapped where no finger reaches it, the bar dimmed under a backdrop). The
// holder is as in_reopen leaves it, which opens it afresh (false: it does not show) before every
// tap but the first. Each tap's window is to show within 3 s and, built and faded in, stand where a
// finger at its middle reaches it (the bar's windows close those over their place and come on
// top), else the fault: "<in_name>: the currency bar's <button> opens <kind> beneath <window>", or
// "... does not open <kind>".
// The currency bar where it stands bright (shown and built, its band not covered by a dimmed
// window); null elsewhere.
std::shared_ptr<ui::stat::stat> bright_bar() {
  auto& popups = popup_manager::getInstance();
  if (!popups.is_show(popup_enums::POPUP_STAT)) return nullptr;
  auto w = std::dynamic_pointer_cast<ui::stat::stat>(popups.get_popup(popup_enums::POPUP_STAT));
  return w && w->is_built() && !w->is_covered() ? w : nullptr;
}

void tap_bar_over(whole_game& io_game, const std::string& in_name, const std::function<bool()>& in_reopen,
                  std::vector<std::string>& out_faults) {
  const auto bar = [] { return bright_bar(); };
  const auto first = bar();
  const std::size_t count = first ? first->openers().size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && !in_reopen()) return;
    const auto w = bar();
    if (!w || i >= w->openers().size()) return;
    // A copy: the tap may change what the bar holds.
    const auto opener = w->openers()[i];
    const auto button = opener.button ? opener.button() : nullptr;
    if (!shows(button.get()) || !io_game.reachable(button.get())) continue;
    const std::string what =
        in_name + ": the currency bar's " + opener.name + " opens " + window_name(static_cast<int>(opener.opens));
    const auto before = shown_windows();
    io_game.tap(*button);
    auto* opened = shown_window(io_game, opener.opens);
    if (!opened) {
      out_faults.push_back(in_name + ": the currency bar's " + opener.name + " does not open " +
                           window_name(static_cast<int>(opener.opens)));
      continue;
    }
    std::set<unsigned> brought;
    for (unsigned kind : shown_windows())
      if (!before.count(kind) && kind != opener.opens) brought.insert(kind);
    if (const auto where = where_it_stands(io_game, opener.opens, brought); !where.empty())
      out_faults.push_back(what + where);
  }
}

// Walks one kind: each of its openings, and in each every opener whose button shows, the window
// opened afresh for each tap. Answers whether the kind showed; out_joined whether it joined any
// opener.
bool walk_kind(whole_game& io_game, unsigned in_kind, bool& out_joined, std::vector<std::string>& out_faults,
               std::map<std::string, std::string>& out_unshowable) {
  static const std::vector<opening> plain(1);
  const auto it = openings().find(in_kind);
  const auto& list = it == openings().end() ? plain : it->second;
  const std::string name = window_name(in_kind);
  std::set<std::string> joined;
  std::set<std::string> shown;
  std::map<std::string, std::string> undeclared;
  for (const auto& o : list) {
    close_windows(io_game, true, 5000);
    const auto* w = open(io_game, in_kind, o);
    if (!w) {
      close_windows(io_game, true, 5000);
      return false;
    }
    const std::size_t count = w->openers().size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) {
        close_windows(io_game, true, 5000);
        w = open(io_game, in_kind, o);
        if (!w || i >= w->openers().size()) {
          out_faults.push_back(name + ": it does not show again with its openers");
          break;
        }
      }
      // A copy: a tap may dispose of the window and its list.
      const auto opener = w->openers()[i];
      joined.insert(opener.name);
      const auto button = opener.button ? opener.button() : nullptr;
      if (!shows(button.get())) continue;
      shown.insert(opener.name);
      // The holder shows after any tap, so a join naming it would pass whatever the tap does.
      if (opener.opens == in_kind) {
        out_faults.push_back(name + ": its " + opener.name + " button names the window that holds it");
        continue;
      }
      if (!ui::popup::gpu::popup_kind_registry::find(opener.opens)) {
        out_faults.push_back(name + ": its " + opener.name + " button opens " + window_name(opener.opens) +
                             ", which nothing registered");
        continue;
      }
      if (auto fault = tap_opens(io_game, in_kind, opener, *button); !fault.empty())
        out_faults.push_back(name + ": " + fault);
    }
    // The names its buttons declare, on every tab, against the joins it holds: on the window as
    // it opened when no tap came before, else on a fresh one.
    if (count > 0) {
      close_windows(io_game, true, 5000);
      w = open(io_game, in_kind, o);
    }
    if (auto* shown_now = w ? popup_manager::getInstance().get_popup(in_kind).get() : nullptr;
        shown_now && shown_now == w)
      check_declared(io_game, in_kind, *shown_now, undeclared, out_unshowable);
    else
      out_faults.push_back(name + ": it does not show again to read its buttons' joins");
    // The currency bar's buttons over it, where the bar stands bright (the bar's own taps are its
    // openers, walked above from the idle lobby).
    if (in_kind != popup_enums::POPUP_STAT && w && popup_manager::getInstance().is_show(in_kind))
      tap_bar_over(
          io_game, name,
          [&] {
            close_windows(io_game, true, 5000);
            return open(io_game, in_kind, o) != nullptr;
          },
          out_faults);
  }
  close_windows(io_game, true, 5000);
  for (const auto& [where, fault] : undeclared) out_faults.push_back(fault);
  for (const auto& o : joined)
    if (!shown.count(o)) out_faults.push_back(name + ": its " + o + " button shows in none of its openings");
  out_joined = !joined.empty();
  return true;
}

// The windows that answers bring inside windows (scripts/join-answers.txt), each from the windows
// that hold it.
namespace answer_steps {

// Where the walk shows an answer: a window opened from the idle lobby with one of its openings of
// the window walk's table, or the idle lobby itself (no window).
struct holder {
  static constexpr unsigned LOBBY = ~0u;
  unsigned kind = LOBBY;
  std::size_t opening = 0;
};

// An answer as the game brings it over its holder.
struct answer {
  // Its line of scripts/join-answers.txt, the part before the reason.
  std::string line;
  // How a fault names it.
  std::string what;
  // The windows it is shown from; none: every window a player uses (every_road).
  std::vector<holder> holders;
  // What the game does: the answer's own call (the function its line names), and a player's tap
  // where it asks one. Where the walk cannot make that call its row says why, and this is the show
  // the call's code makes with the argument it passes (and the holder's hide where the answer comes
  // once it is gone).
  std::function<void(whole_game&, unsigned)> bring;
  // The window it opens, one of these: the one to stand where a finger reaches it.
  std::vector<unsigned> opens;
  // The opened window's close leaves the holder as it was (shown, where a finger reaches it); a
  // holder standing over the opened window's place is closed by the answer instead.
  bool leaves_holder = false;
  // The back key is then to close the opened window (or one it brought over it), the one on screen.
  bool back_key_closes_it = false;
};

// A player's tap on a message box's button once it shows (its one button, or its yes).
void answer_message(whole_game& io_game, unsigned in_button) {
  auto* box = dynamic_cast<ui::popups::common::common_popup*>(shown_window(io_game, popup_enums::POPUP_COMMON));
  if (box && box->btn(in_button)) io_game.tap(*box->btn(in_button)->btn());
}

// A player's yes on the question once it shows.
void answer_question(whole_game& io_game) {
  auto* question = dynamic_cast<ui::popups::common_confirm::common_confirm*>(
      shown_window(io_game, popup_enums::POPUP_COMMON_CONFIRM));
  if (question && question->btn_action()) io_game.tap(*question->btn_action()->btn());
}

// The show of a kind with an argument, as the answer's code makes it.
std::function<void(whole_game&, unsigned)> show(unsigned in_kind, std::function<std::any()> in_arg = {}) {
  return [in_kind, in_arg](whole_game&, unsigned) {
    (void)popup_manager::getInstance().show(in_kind, in_arg ? in_arg() : std::any());
  };
}

// The holder's close, then the show the answer brings once it is gone.
std::function<void(whole_game&, unsigned)> after_hide(std::function<void(whole_game&, unsigned)> in_then) {
  return [in_then](whole_game& io_game, unsigned in_holder) {
    (void)popup_manager::getInstance().hide(in_holder);
    io_game.run_ms(popup::TWEEN_DURATION * 1000 + 200);
    if (in_then) in_then(io_game, in_holder);
  };
}

// The opening index of a kind's openings in the window walk's table whose argument is in_arg.
std::size_t opening_of(unsigned in_kind, int in_arg) {
  const auto it = openings().find(in_kind);
  for (std::size_t i = 0; it != openings().end() && i < it->second.size(); ++i)
    if (const auto* a = std::any_cast<int>(&it->second[i].arg); a && *a == in_arg && !it->second[i].reach) return i;
  return 0;
}

// The listed answers, each with its holders. A line the walk holds no answer for fails the test
// (tests/window_walk_test.cpp), as does an answer whose line the list no longer holds.
const std::vector<answer>& answers() {
  using logic::lang::lang_manager;
  static const std::vector<answer> table = [] {
    std::vector<answer> out;
    // A message or a notice comes over every window a player uses.
    const std::vector<holder> every = {};
    out.push_back({"kind POPUP_COMMON",
                   "a message box",
                   every,
                   [](whole_game&, unsigned) {
                     (void)popup_manager::getInstance().show_common_popup(
                         "", "?",
                         {ui::popup::gpu::common_popup_btn_data{ui::popup::gpu::common_popup_btn_data::INDEX_CONFIRM,
                                                                nullptr, ""}});
                   },
                   {popup_enums::POPUP_COMMON}});
    out.push_back({"kind POPUP_COMMON_CONFIRM",
                   "a question",
                   every,
                   [](whole_game&, unsigned) {
                     (void)popup_manager::getInstance().show_common_confirm_popup(
                         "OK", "?", [] {}, true);
                   },
                   {popup_enums::POPUP_COMMON_CONFIRM}});
    // The session's own call (Session::show_duplicate_popup) also takes the game offline until a
    // re-login, which every later row would meet.
    out.push_back({"kind POPUP_DUPLICATE",
                   "the duplicate login's answer",
                   every,
                   show(popup_enums::POPUP_DUPLICATE),
                   {popup_enums::POPUP_DUPLICATE}});
    const auto notices = [] { return &logic::notice::notice_manager::getInstance(); };
    out.push_back({"kind POPUP_NOTICE",
                   "a notice",
                   every,
                   [notices](whole_game&, unsigned) { (void)notices()->show_notice("?", true); },
                   {popup_enums::POPUP_NOTICE}});
    out.push_back({"kind POPUP_NOTICE_WITH_TALK_IMG",
                   "a notice with its speaker",
                   every,
                   [notices](whole_game&, unsigned) { (void)notices()->show_notice_with_talk_img("?", "", true); },
                   {popup_enums::POPUP_NOTICE_WITH_TALK_IMG}});
    out.push_back({"kind POPUP_NOTICE_MISSION",
                   "a mission's notice",
                   every,
                   [notices](whole_game&, unsigned) { (void)notices()->show_notice_mission_complete("?", 0, true); },
                   {popup_enums::POPUP_NOTICE_MISSION}});
    out.push_back({"kind POPUP_NOTICE_DAILY_MISSION",
                   "a daily mission's notice",
                   every,
                   [notices](whole_game&, unsigned) { (void)notices()->show_notice_daily_mission_complete("?", true); },
                   {popup_enums::POPUP_NOTICE_DAILY_MISSION}});

    // The inventory full: its yes brings the heroine's management.
    out.push_back(
        {"function stat_obj_manager::show_inventory_max_popup",
         "the inventory full's yes",
         {{popup_enums::POPUP_PICK_SHOP},
          {popup_enums::POPUP_DUNGEON_DRAGON_RESULT},
          {popup_enums::POPUP_EQUIPMENT_RING_SNIPER_CHOICE},
          {popup_enums::POPUP_REWARD_BOX_INVEN}},
         [](whole_game& io_game, unsigned) {
           (void)contents::equipment::logic::stat_obj::stat_obj_manager::getInstance().show_inventory_max_popup();
           answer_message(io_game, ui::popups::common::common_popup::BTN_OK);
         },
         {popup_enums::POPUP_HERO_MANAGE}});
    // A draw's results: the pet it gave (its index), the item and the ring pet it gave.
    // A pet not owned yet, so that the take shows its card and starts no tutorial of a second copy.
    out.push_back({"function util_pick::take",
                   "a pet draw's result",
                   {{popup_enums::POPUP_PICK_SHOP, 1}, {popup_enums::POPUP_PET_DECK_BRIEF}},
                   [](whole_game&, unsigned) {
                     auto& owned = obj::pet::logic::info::pet_info_manager::getInstance();
                     int32_t pet = 1;
                     while (pet < 100 && owned.get_item(pet)) ++pet;
                     (void)obj::pet::logic::pet_manager::getInstance().take(pet, true);
                   },
                   {popup_enums::POPUP_PET_PICK}});
    out.push_back({"function util_popup::show_detail_popup_equipment",
                   "an item draw's result",
                   {{popup_enums::POPUP_PICK_SHOP},
                    {popup_enums::POPUP_HERO_MANAGE},
                    {popup_enums::POPUP_EQUIPMENT_RING_SNIPER_CHOICE}},
                   [](whole_game&, unsigned) {
                     (void)obj::reward::logic::reward_manager::getInstance().show_detail_popup_equipment(
                         SET_ITEM, std::any(owned_set_item()), true, true, true, -1, -1);
                   },
                   {popup_enums::POPUP_EQUIPMENT_BRIEF}});
    out.push_back({"function util_popup::show_detail_popup_ring_pet",
                   "a ring pet draw's result",
                   {{popup_enums::POPUP_PICK_SHOP, 2}},
                   [](whole_game&, unsigned) {
                     auto& owned = contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance();
                     const auto item = owned.get_info_using_inventory_index(std::any_cast<int32_t>(owned_ring_pet()));
                     (void)obj::reward::logic::reward_manager::getInstance().show_detail_popup_ring_pet(
                         0, std::any(item), true, true, true);
                   },
                   {popup_enums::POPUP_RING_PET_BRIEF}});
    out.push_back({"function screens::show_detail_popup_equipment",
                   "the made item's detail",
                   {{popup_enums::POPUP_HERO_MANAGE}},
                   [](whole_game&, unsigned) {
                     const auto item = owned_set_item();
                     (void)contents::equipment::api::screens().show_detail_popup_equipment(
                         SET_ITEM, item ? item->inventory_index() : -1);
                   },
                   {popup_enums::POPUP_EQUIPMENT_BRIEF}});
    out.push_back({"function reward_manager::show_result",
                   "a reward's results",
                   {{popup_enums::POPUP_EVENT}},
                   [](whole_game&, unsigned) {
                     auto& rewards = obj::reward::logic::reward_manager::getInstance();
                     obj::reward::logic::reward_manager::reward_list made;
                     (void)rewards.make_reward(obj::reward::logic::reward_enum::TYPE_GOLD, 0, 100, &made);
                     (void)rewards.show_result("", made);
                   },
                   {popup_enums::POPUP_REWARD_RESULT}});
    out.push_back({"function pvp_manager::show_result",
                   "a match's result",
                   {{popup_enums::POPUP_PVP_SELECT}},
                   [](whole_game&, unsigned) {
                     (void)contents::pvp::logic::pvp_manager::getInstance().show_result(1000, 10, 5, "rival", false);
                   },
                   {popup_enums::POPUP_PVP_RESULT}});
    // A box opens only with the game server's leave (util_receive's server check), which the walk
    // has none of.
    out.push_back({"function util_receive::grant",
                   "the opened boxes' receipt",
                   {{popup_enums::POPUP_REWARD_BOX_BRIEF},
                    {popup_enums::POPUP_REWARD_BOX_INVEN},
                    {popup_enums::POPUP_REWARD_BOX_REWARD}},
                   show(popup_enums::POPUP_REWARD_BOX_REWARD_MULTI, [] { return std::any(box_receipt(true)); }),
                   {popup_enums::POPUP_REWARD_BOX_REWARD_MULTI}});
    // A payment short of each currency whose message leads to the shop, from every window: the
    // message's confirm closes the windows over the shop's layer and opens the shop, whose close
    // leaves a window beneath it as it was.
    const struct {
      int32_t pay_type;
      const char* what;
    } shortages[] = {{0, "the gold shortage"},
                     {1, "the star stone shortage"},
                     {4, "the ruby shortage"},
                     {7, "the blood tear shortage"}};
    for (const auto& shortage : shortages)
      out.push_back({"function util_cost_shortage::show_shortage",
                     shortage.what,
                     {},
                     [pay = shortage.pay_type](whole_game& io_game, unsigned) {
                       (void)logic::services::shop().show_cost_shortage_popup(pay);
                       answer_message(io_game, ui::popups::common::common_popup::BTN_CONFIRM);
                     },
                     {popup_enums::POPUP_SHOP},
                     true});

    // The calls. The return's go_world is the window's own last step of a paid return, which the
    // game server answers.
    out.push_back(
        {"contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.cpp "
         "dungeon_bolteron_return::go_world POPUP_DUNGEON_BOLTERON_RETURN_RESULT",
         "the return's result",
         {{popup_enums::POPUP_DUNGEON_BOLTERON_RETURN}},
         [](whole_game&, unsigned in_holder) {
           auto& popups = popup_manager::getInstance();
           (void)popups.show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT, std::any(int32_t{10}));
           (void)popups.hide(in_holder);
         },
         {popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT}});
    // The background expeditions' pay (play_background) asks the game server, which the walk has
    // none of.
    const auto daily_pay =
        show(popup_enums::POPUP_EXPEDITION_REWARD_DAILY, [] { return std::any(expedition_pay({SLIME_CAVE})); });
    out.push_back(
        {"contents/dungeon/ui/dungeon_select/expedition/dungeon_select_expedition.cpp "
         "dungeon_select_expedition::show play_background",
         "the expeditions' pay",
         {{popup_enums::POPUP_DUNGEON_SELECT, opening_of(popup_enums::POPUP_DUNGEON_SELECT, 3)}},
         daily_pay,
         {popup_enums::POPUP_EXPEDITION_REWARD_DAILY}});
    out.push_back(
        {"contents/event/ui/event_home/attendance/event_home_attendance.cpp event_home_attendance::show refresh",
         "the attendance's answer",
         {{popup_enums::POPUP_EVENT}},
         [](whole_game&, unsigned) { (void)contents::event::logic::event_manager::getInstance().show_event(2); },
         {popup_enums::POPUP_EVENT}});
    // The clear check shows the clear of an expedition whose boss the background play has killed,
    // which only the game server's background play brings.
    out.push_back({"contents/expedition/ui/reward_clear/reward_clear.cpp reward_clear::onHide check_clear_background",
                   "the next expedition's clear",
                   {{popup_enums::POPUP_EXPEDITION_REWARD_CLEAR}},
                   after_hide(show(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR,
                                   [] { return std::any(expedition_pay({GOLD_ROOM}).front()); })),
                   {popup_enums::POPUP_EXPEDITION_REWARD_CLEAR}});
    out.push_back({"contents/event/ui/replay/replay.cpp replay::show POPUP_STAT",
                   "the currency bar back",
                   {{popup_enums::POPUP_REPLAY}},
                   // The story's end, as the story window tells it: the replay's own listener brings
                   // the bar back.
                   [](whole_game& io_game, unsigned) {
                     (void)popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
                     io_game.run_ms(100);
                     (void)logic::game::game_manager::getInstance().dispatch_event(
                         logic::game::game_enum::EVENT_STORY_END);
                   },
                   {popup_enums::POPUP_STAT}});
    out.push_back({"contents/offline_mode/ui/offline_mode_result.cpp offline_mode_result::onHide play_background",
                   "the expeditions' pay",
                   {{popup_enums::POPUP_OFFLINE_MODE_RESULT}},
                   after_hide(daily_pay),
                   {popup_enums::POPUP_EXPEDITION_REWARD_DAILY}});
    out.push_back({"contents/offline_mode/ui/offline_mode_result.cpp offline_mode_result::close_record play_background",
                   "the expeditions' pay",
                   {{holder::LOBBY}},
                   daily_pay,
                   {popup_enums::POPUP_EXPEDITION_REWARD_DAILY}});
    // The ten draws (pick_free_multi) ask the game server, which the walk has none of.
    out.push_back(
        {"contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.cpp "
         "contents_pick_equipment_card::on_pick_multi pick_free_multi",
         "the ten draws' results",
         {{popup_enums::POPUP_PICK_SHOP}},
         [](whole_game&, unsigned) {
           const auto& ten = openings().at(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT).front();
           (void)popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT, ten.arg_now());
         },
         {popup_enums::POPUP_EQUIPMENT_PICK_MULTI_RESULT}});
    out.push_back({"ui/popups/developer/developer.cpp developer::hide POPUP_STAT",
                   "the currency bar back",
                   {{popup_enums::POPUP_DEVELOPER}},
                   after_hide({}),
                   {popup_enums::POPUP_STAT}});
    out.push_back({"ui/popups/gh/gh.cpp gh::hide POPUP_STAT",
                   "the currency bar back",
                   {{popup_enums::POPUP_GH}},
                   after_hide({}),
                   {popup_enums::POPUP_STAT}});
    // The save question, whose yes brings the cloud save, as the session's sync_manual asks it: that
    // call asks only with the game server, which the walk has none of. The closes of the credits
    // and of gh above are the game's own: their windows' hide brings the bar.
    const auto save_question = [](whole_game& io_game, unsigned) {
      (void)popup_manager::getInstance().show_common_confirm_popup(
          "OK", lang_manager::getInstance().get_text_using_str("SAVE_CONFIRM"),
          [] {
            (void)popup_manager::getInstance().show(popup_enums::POPUP_DATA_SAVE,
                                                    std::any(nlohmann::json{{"occasion", "the answers walk"}}));
          },
          true);
      answer_question(io_game);
    };
    out.push_back({"ui/popups/option/btn/btn_save.cpp btn_save::onClick sync_manual",
                   "the save question's yes",
                   {{popup_enums::POPUP_OPTION}},
                   save_question,
                   {popup_enums::POPUP_DATA_SAVE}});
    out.push_back({"ui/popups/pause/pause.cpp pause::click_save sync_manual",
                   "the save question's yes",
                   {{popup_enums::POPUP_PAUSE}},
                   save_question,
                   {popup_enums::POPUP_DATA_SAVE}});
    return out;
  }();
  return table;
}

// The windows that arrive on their own in the lobby, the game's own call bringing each (the walk has
// no game server: an answer's handler is called with the server's fields), brought over the idle
// lobby, every window a player uses there and the question and message boxes (bring_arrival).
const std::vector<answer>& arrivals() {
  static const std::vector<answer> table = [] {
    std::vector<answer> out;
    // The time-away result of a return half a minute away (no stage cleared, so the lobby stays):
    // the server's clock moves on by the absence, which the records have not paid yet.
    out.push_back({"",
                   "the time-away result",
                   {},
                   [](whole_game&, unsigned) {
                     auto& hub = logic::game::game_manager::getInstance();
                     hub.set_server_time_offset(hub.server_time_offset() + 30000);
                     (void)contents::offline_mode::logic::offline_mode_manager::getInstance().take_reward(30);
                   },
                   {popup_enums::POPUP_OFFLINE_MODE_RESULT},
                   true,
                   true});
    // The attendance's answer of a day not yet taken, which shows the event window's attendance;
    // its page takes the day's reward, whose message the player confirms once it comes.
    out.push_back(
        {"",
         "the attendance's event window",
         {},
         [](whole_game&, unsigned) {
           contents::event::logic::attendance::attendance_connect_manager::getInstance().on_refresh({"h", "1", "1"});
         },
         {popup_enums::POPUP_EVENT},
         true,
         true});
    // An expedition's boss killed by the background play, whose clear the tick's clear check
    // shows, at any tick over whatever the player has open.
    out.push_back({"",
                   "the expedition's clear",
                   {},
                   [](whole_game&, unsigned) {
                     auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
                     if (!records.is_playing_expedition(SLIME_CAVE)) (void)records.start_expedition(SLIME_CAVE);
                     if (auto* info = records.get_expedition_info(SLIME_CAVE)) info->set_hp(0);
                     (void)contents::expedition::logic::expedition_manager::getInstance().check_clear_background(false,
                                                                                                                 false);
                   },
                   {popup_enums::POPUP_EXPEDITION_REWARD_CLEAR},
                   true,
                   true});
    return out;
  }();
  return table;
}

// A holder shown as the walk shows it: from the idle lobby with its opening (true for the lobby
// itself), or, for a holder a joined button opens, by that tap on the window the walk opened.
struct road {
  unsigned kind = holder::LOBBY;
  // The opening of the window the walk opens from the lobby (the window walk's table): the
  // holder's, or that of the window whose joined button opens the holder.
  std::size_t opening = 0;
  // The window whose joined button opens the holder, and the join's name; none for a holder opened
  // from the lobby.
  unsigned from = holder::LOBBY;
  std::string join = {};
};

// The join name of a road whose holder is a question or message box the game shows over the idle
// lobby (open_box).
constexpr const char* BOX = "(box)";

std::string road_name(const road& in_road) {
  if (in_road.kind == holder::LOBBY) return "the idle lobby";
  if (in_road.join == BOX) {
    if (in_road.kind == popup_enums::POPUP_COMMON) return "the lobby's exit question";
    if (in_road.kind == popup_enums::POPUP_COMMON_CONFIRM) return "a purchase question";
    return "the save's result message";
  }
  std::string out = window_name(static_cast<int>(in_road.kind));
  if (in_road.from != holder::LOBBY)
    out += " (from " + window_name(static_cast<int>(in_road.from)) + "'s " + in_road.join + ")";
  return out;
}

// The battle the pause window is shown over: the fire mountain, entered by its card.
constexpr unsigned PAUSE_BATTLE = common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN;

// Back to the idle lobby from a battle, as its exit leaves it.
void leave_battle(whole_game& io_game) {
  if (whole_game::stage_id() == static_cast<unsigned>(common_lib::stage::stage_enum::ID_WORLD)) return;
  close_windows(io_game);
  (void)logic::game::game_etc_manager::getInstance().exit_ingame();
  (void)io_game.frames_until(whole_game::lobby_idle, 60000);
  io_game.run_ms(500);
}

// A question or message box over the idle lobby as the game shows it: the back key's exit question
// (a message box with its yes and no), a purchase question, and the save window's result (the
// walk's player has no account, so the upload fails at once: 저장에 실패했습니다.).
bool open_box(whole_game& io_game, unsigned in_kind) {
  auto& popups = popup_manager::getInstance();
  if (in_kind == popup_enums::POPUP_COMMON) {
    (void)back_btn_manager::getInstance().touch_back_btn();
  } else if (in_kind == popup_enums::POPUP_COMMON_CONFIRM) {
    const auto& lang = logic::lang::lang_manager::getInstance();
    (void)popups.show_common_confirm_popup(
        lang.get_text_using_str("CONFIRM"), lang.get_text_using_str("BUY_CONFIRM"), [] {}, true);
  } else {
    (void)logic::services::popups().show(static_cast<int>(in_kind), nlohmann::json::object());
  }
  return shown_window(io_game, in_kind) != nullptr;
}

// Opens the road's holder; true when it shows (the lobby always does). The pause window shows only
// over a battle: the walk enters one for it.
bool take(whole_game& io_game, const road& in_road) {
  leave_battle(io_game);
  close_windows(io_game, true, 5000);
  if (in_road.kind == holder::LOBBY) return true;
  if (in_road.join == BOX) return open_box(io_game, in_road.kind);
  if (in_road.kind == popup_enums::POPUP_PAUSE) {
    if (!enter_dungeon(io_game, PAUSE_BATTLE).empty()) return false;
    (void)popup_manager::getInstance().show(popup_enums::POPUP_PAUSE);
    return shown_window(io_game, popup_enums::POPUP_PAUSE) != nullptr;
  }
  if (in_road.from == holder::LOBBY) {
    const auto it = openings().find(in_road.kind);
    const opening o =
        it == openings().end() || in_road.opening >= it->second.size() ? opening{} : it->second[in_road.opening];
    return open(io_game, in_road.kind, o) != nullptr;
  }
  const auto it = openings().find(in_road.from);
  const opening o =
      it == openings().end() || in_road.opening >= it->second.size() ? opening{} : it->second[in_road.opening];
  auto* w = open(io_game, in_road.from, o);
  if (!w) return false;
  for (const auto& opener : w->openers()) {
    if (opener.name != in_road.join) continue;
    const auto button = opener.button ? opener.button() : nullptr;
    if (!shows(button.get()) || !io_game.reachable(button.get())) return false;
    io_game.tap(*button);
    return shown_window(io_game, in_road.kind) != nullptr;
  }
  return false;
}

// Whether a player uses windows of the kind, to pay or to be told something: a window with a
// backdrop on the windows' layers (beneath the tutorial's, the loading curtain's, the pause's, the
// message boxes' and the notices' layers, whose windows hold no payment).
bool uses(unsigned in_kind) {
  const auto* info = ui::popup::gpu::popup_factory::get_info(in_kind);
  return info && info->need_bg &&
         ui::popup::gpu::popup_factory::get_layer(in_kind) < common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK;
}

// Every window a player uses that the walk shows from the lobby (with its first opening), and
// every such window that a joined button of one opens there, in the first of its openings that
// shows that button.
std::vector<road> every_road(whole_game& io_game) {
  std::vector<road> out;
  std::set<std::pair<unsigned, std::string>> joined;
  static const std::vector<opening> plain(1);
  for (unsigned kind : ui::popup::gpu::popup_kind_registry::ids()) {
    const auto it = openings().find(kind);
    const auto& list = it == openings().end() || it->second.empty() ? plain : it->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      close_windows(io_game, true, 5000);
      const auto* w = open(io_game, kind, list[i]);
      if (!w) break;
      if (i == 0 && uses(kind)) out.push_back({kind});
      for (const auto& opener : w->openers())
        if (opener.opens != kind && uses(opener.opens) && shows(opener.button ? opener.button().get() : nullptr) &&
            joined.insert({kind, opener.name}).second)
          out.push_back({opener.opens, i, kind, opener.name});
    }
  }
  close_windows(io_game, true, 5000);
  return out;
}

// Whether the window of in_kind is drawn over the window of in_under: on a higher layer, or on
// its layer after it.
bool drawn_over(unsigned in_kind, unsigned in_under) {
  auto& popups = popup_manager::getInstance();
  const auto w = popups.get_popup(in_kind);
  const auto under = popups.get_popup(in_under);
  if (!w || !under || !w->parent() || !under->parent()) return true;
  const unsigned a = popups.layer_of(in_kind);
  const unsigned b = popups.layer_of(in_under);
  if (a != b) return a > b;
  return w->parent()->get_child_index(w.get()) > under->parent()->get_child_index(under.get());
}

// Whether the window of in_kind stands over the place of in_opens's window: over it where it
// shows, else on a layer above its kind's.
bool over_the_place_of(unsigned in_kind, unsigned in_opens) {
  auto& popups = popup_manager::getInstance();
  // A window of the kind kept on its layer while hidden has its place there, shown or not.
  if (const auto w = popups.get_popup(in_opens); w && w->parent()) return drawn_over(in_kind, in_opens);
  return popups.layer_of(in_kind) > popups.layer_of(in_opens);
}

// The roads whose shortage's shop is walked where it stands: the doll's window (from the field
// and from the shop's doll row) and the heroine's management, beneath the shop's layer, short of
// star stones (the shortage the doll's extension meets).
bool walks_the_shop_there(const answer& in_answer, const road& in_road) {
  if (in_answer.what != "the star stone shortage" || !in_answer.leaves_holder) return false;
  if (in_road.kind == popup_enums::POPUP_BUFF_DOLL_DETAIL)
    return in_road.from == holder::LOBBY || in_road.from == popup_enums::POPUP_SHOP;
  return in_road.kind == popup_enums::POPUP_HERO_MANAGE && in_road.from == holder::LOBBY;
}

// The companions of the windows the shop's joined buttons open, asked from the idle lobby before
// the shop is walked where it stands (asking closes every window).
using companion_sets = std::map<unsigned, std::set<unsigned>>;
void learn_shop_companions(whole_game& io_game, companion_sets& io_known) {
  if (!io_known.empty()) return;
  close_windows(io_game, true, 5000);
  std::set<unsigned> opens;
  if (const auto* w = open(io_game, popup_enums::POPUP_SHOP, opening{}))
    for (const auto& o : w->openers()) opens.insert(o.opens);
  for (unsigned kind : opens) io_known[kind] = companions(io_game, kind);
}

// The shop an answer opened, walked where it stands, the windows beneath it left as they are: on
// each tab, chosen by a player's tap, every joined button that shows is tapped as the window walk
// taps it (tap_join_button), and what the tap brought is closed again; the purchase answer that
// opens a window (the 30-day doll's: the doll selection) is brought; and the currency bar stands
// over the shop with its buttons where a finger reaches them. The faults, each after in_name.
void walk_shop_there(whole_game& io_game, const std::string& in_name, const companion_sets& in_companions,
                     std::vector<std::string>& out_faults) {
  auto& popups = popup_manager::getInstance();
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;
  const auto shop = [&popups] { return popups.is_show(SHOP) ? popups.get_popup(SHOP) : nullptr; };
  // Closes what a step brought over the shop; false when the shop went with it.
  const auto back = [&](const std::set<unsigned>& in_before, const std::string& in_step) {
    for (unsigned kind : shown_windows())
      if (!in_before.count(kind) && kind != popup_enums::POPUP_STAT) (void)popups.hide(kind);
    io_game.run_ms(popup::TWEEN_DURATION * 1000 + 200);
    if (!shop()) out_faults.push_back(in_name + ": " + in_step + " closes POPUP_SHOP");
    return shop() != nullptr;
  };
  std::vector<std::shared_ptr<ui::common::tab::tab_list_abstract>> bars;
  if (const auto w = shop()) tab_bars(w, bars);
  for (const auto& bar : bars) {
    if (!shows(bar.get())) continue;
    for (const auto& tab : std::vector(bar->items())) {
      tap_tab(io_game, tab.get());
      io_game.run_ms(300);
      const auto w = shop();
      if (!w) return;
      for (const auto& opener : std::vector(w->openers())) {
        const auto button = opener.button ? opener.button() : nullptr;
        if (!shows(button.get())) continue;
        const auto before = shown_windows();
        const auto known = [&in_companions](unsigned in_kind) {
          const auto it = in_companions.find(in_kind);
          return it == in_companions.end() ? std::set<unsigned>{} : it->second;
        };
        if (auto fault = tap_join_button(io_game, SHOP, opener.name, opener.opens, *button, shown_windows, known);
            !fault.empty())
          out_faults.push_back(in_name + ": " + fault);
        if (!back(before, "closing what its " + opener.name + " button opened")) return;
      }
    }
  }
  // The 30-day doll's purchase answer, as the cash goods' grant gives it once the store and the
  // game server have answered: the dolls' period, and the doll selection.
  constexpr unsigned SELECT = popup_enums::POPUP_BUFF_DOLL_SELECT;
  const auto before = shown_windows();
  (void)logic::services::buff_dolls().buy_period(contents::shop::logic::util::util_cash_item::BUFF_DOLL_PERIOD_SECONDS);
  (void)popups.show(SELECT, std::any(1));
  if (!shown_window(io_game, SELECT))
    out_faults.push_back(in_name + ": the 30-day doll's purchase does not open POPUP_BUFF_DOLL_SELECT");
  else if (const auto where = where_it_stands(io_game, SELECT); !where.empty())
    out_faults.push_back(in_name + ": the 30-day doll's purchase opens POPUP_BUFF_DOLL_SELECT" + where);
  if (!back(before, "closing the doll selection")) return;
  // The currency bar, whose balances the player buys, over the shop.
  const auto bar = popups.get_popup(popup_enums::POPUP_STAT);
  if (!bar || !popups.is_show(popup_enums::POPUP_STAT) || !drawn_over(popup_enums::POPUP_STAT, SHOP)) {
    out_faults.push_back(in_name + ": the currency bar does not show over POPUP_SHOP");
    return;
  }
  for (const auto& opener : bar->openers())
    if (const auto button = opener.button ? opener.button() : nullptr;
        shows(button.get()) && !io_game.reachable(button.get()))
      out_faults.push_back(in_name + ": a finger on the currency bar's " + opener.name + " button does not reach it");
}

// The answer brought over the road's holder: nothing when the window it opens shows where a finger
// reaches it (and, where its close is to leave the holder, the holder shows again as it was; a
// holder over the window's place closes as it opens), else the fault.
void bring(whole_game& io_game, const answer& in_answer, const road& in_road, const companion_sets& in_companions,
           std::vector<std::string>& out_faults) {
  auto& popups = popup_manager::getInstance();
  const std::string name = road_name(in_road) + ": " + in_answer.what;
  const auto fail = [&](const std::string& in_fault) { out_faults.push_back(name + in_fault); };
  const auto before = shown_windows();
  const bool over = in_answer.leaves_holder && in_road.kind != holder::LOBBY && !in_answer.opens.empty() &&
                    over_the_place_of(in_road.kind, in_answer.opens.front());
  in_answer.bring(io_game, in_road.kind);
  unsigned opened = holder::LOBBY;
  (void)io_game.frames_until(
      [&] {
        for (unsigned kind : in_answer.opens)
          if (popups.is_show(kind)) opened = kind;
        return opened != holder::LOBBY;
      },
      3000);
  if (opened == holder::LOBBY || !shown_window(io_game, opened)) {
    std::string kinds;
    for (unsigned kind : in_answer.opens) kinds += (kinds.empty() ? "" : " or ") + window_name(static_cast<int>(kind));
    return fail(" does not open " + kinds);
  }
  std::set<unsigned> brought;
  for (unsigned kind : shown_windows())
    if (!before.count(kind) && kind != in_road.kind && kind != opened) brought.insert(kind);
  // A notice that fades by itself takes no touch: it is to be drawn over the holder. The currency
  // bar goes under a dimmed window that covers its band, as that window's backdrop dims the game.
  if (const auto w = popups.get_popup(opened); w && !w->img_dark()) {
    const auto* bar = dynamic_cast<const ui::stat::stat*>(w.get());
    if (in_road.kind != holder::LOBBY && popups.is_show(in_road.kind) && !(bar && bar->is_covered()) &&
        !drawn_over(opened, in_road.kind))
      return fail(" opens " + window_name(static_cast<int>(opened)) + " drawn beneath " +
                  window_name(static_cast<int>(in_road.kind)));
  } else if (const auto where = where_it_stands(io_game, opened, brought); !where.empty()) {
    return fail(" opens " + window_name(static_cast<int>(opened)) + where);
  }
  if (const auto& stack = popups.show_popup_index_vec();
      in_answer.back_key_closes_it && !stack.empty() && stack.back() != opened && !brought.count(stack.back()))
    return fail(": the back key closes " + window_name(static_cast<int>(stack.back())) + ", not the " +
                window_name(static_cast<int>(opened)) + " on screen");
  if (!in_answer.leaves_holder || in_road.kind == holder::LOBBY || in_road.kind == opened) return;
  if (over && popups.is_show(in_road.kind))
    fail(" leaves " + window_name(static_cast<int>(in_road.kind)) + " open over the place of " +
         window_name(static_cast<int>(opened)));
  if (opened == popup_enums::POPUP_SHOP && walks_the_shop_there(in_answer, in_road))
    walk_shop_there(io_game, name + "'s POPUP_SHOP", in_companions, out_faults);
  if (over) return;
  // Its close, as its close button's; one of its kind that the close brings next (the next
  // expedition's clear, of a boss the background play killed meanwhile) is closed as well.
  for (int closes = 0; closes < 5 && popups.is_show(opened); ++closes) {
    (void)popups.hide(opened);
    io_game.run_ms(popup::TWEEN_DURATION * 1000 + 200);
  }
  if (!popups.is_show(in_road.kind))
    return fail(": closing " + window_name(static_cast<int>(opened)) + " closes " +
                window_name(static_cast<int>(in_road.kind)));
  if (const auto where = where_it_stands(io_game, in_road.kind); !where.empty())
    return fail(": closing " + window_name(static_cast<int>(opened)) + " leaves " +
                window_name(static_cast<int>(in_road.kind)) + where);
}

// An arrival brought over the road's holder by the game's own call. Where the holder stands over the
// arrival's place, or is a question or message box, the player is using it: it stays and the
// arrival does not show ("...: the time-away result closes POPUP_SHOP, which the player has open",
// "... opens POPUP_OFFLINE_MODE_RESULT while POPUP_SHOP stands over its place"); the back key then
// closes the holder on screen and the arrival comes ("... does not open <kind> once <holder>
// closes"). Elsewhere it comes at once. Either way it stands where a finger reaches it, the back key
// closes it and nothing else ("...: the back key closes <other>, not the <kind> on screen"), a
// holder beneath it is there again, reachable, and it comes once ("... opens <kind> again").
void bring_arrival(whole_game& io_game, const answer& in_answer, const road& in_road,
                   std::vector<std::string>& out_faults) {
  auto& popups = popup_manager::getInstance();
  const std::string name = road_name(in_road) + ": " + in_answer.what;
  const auto fail = [&](const std::string& in_fault) { out_faults.push_back(name + in_fault); };
  const unsigned kind = in_answer.opens.front();
  const std::string kind_name = window_name(static_cast<int>(kind));
  const unsigned held = in_road.kind;
  const bool lobby = held == holder::LOBBY;
  const std::string held_name = lobby ? std::string() : window_name(static_cast<int>(held));
  const auto layer = lobby ? 0u : popups.layer_of(held);
  const bool is_box = !lobby && layer >= common_lib::layer::layer_enum::LAYER_ERROR_POPUP &&
                      layer <= common_lib::layer::layer_enum::LAYER_NOTICE;
  const bool waits = !lobby && (is_box || over_the_place_of(held, kind));
  const auto settle = [&io_game] { io_game.run_ms(popup::TWEEN_DURATION * 1000 + 300); };
  const auto back_key = [&io_game] { return press_back_key(io_game); };
  // The shown window drawn over every other (the currency bar aside); -1 when none shows.
  const auto on_screen = [] {
    int top = -1;
    for (unsigned k : shown_windows())
      if (k != popup_enums::POPUP_STAT && (top < 0 || drawn_over(k, static_cast<unsigned>(top))))
        top = static_cast<int>(k);
    return top;
  };
  in_answer.bring(io_game, held);
  if (waits) {
    io_game.run_ms(1000);
    if (!popups.is_show(held)) {
      fail(" closes " + held_name + ", which the player has open");
    } else if (popups.is_show(kind)) {
      fail(" opens " + kind_name + " while " + held_name + " stands over its place");
    } else {
      // The player closes the windows on screen one by one with the back key (one it does not close,
      // the story comic, with its own close) until the arrival comes.
      for (int presses = 0; presses < 6 && !popups.is_show(kind); ++presses) {
        const int top = on_screen();
        if (top < 0) break;
        const std::string top_name = window_name(top);
        const auto& stack = popups.show_popup_index_vec();
        const bool stacked = std::find(stack.begin(), stack.end(), static_cast<unsigned>(top)) != stack.end();
        const auto closed = back_key();
        // The arrival came as the window closed (a window of the holder's kind may come with it).
        if (popups.is_show(kind)) break;
        if (closed.empty() && !stacked && popups.is_show(static_cast<unsigned>(top))) {
          (void)popups.hide(static_cast<unsigned>(top));
          settle();
        } else if (closed != top_name) {
          fail(": the back key closes " + (closed.empty() ? std::string("nothing") : closed) + ", not the " + top_name +
               " on screen");
          break;
        }
      }
    }
  }
  if (!io_game.frames_until([&] { return popups.is_show(kind); }, 3000) || !shown_window(io_game, kind)) {
    fail(" does not open " + kind_name + (waits ? " once the windows over its place are closed" : ""));
    return;
  }
  // The day's reward the attendance's page takes as it comes, whose message the player confirms.
  std::set<unsigned> brought;
  if (popups.is_show(popup_enums::POPUP_COMMON) && (waits || held != popup_enums::POPUP_COMMON)) {
    answer_message(io_game, ui::popups::common::common_popup::BTN_CONFIRM);
    settle();
  }
  if (const auto where = where_it_stands(io_game, kind, brought); !where.empty()) fail(" opens " + kind_name + where);
  const bool beneath = !waits && !lobby && popups.is_show(held);
  if (const auto closed = back_key(); closed != kind_name)
    fail(": the back key closes " + (closed.empty() ? std::string("nothing") : closed) + ", not the " + kind_name +
         " on screen");
  for (int closes = 0; closes < 5 && popups.is_show(kind); ++closes) {
    (void)popups.hide(kind);
    settle();
  }
  if (io_game.frames_until([&] { return popups.is_show(kind); }, 1000)) fail(" opens " + kind_name + " again");
  if (!beneath) return;
  if (!popups.is_show(held))
    fail(": closing " + kind_name + " closes " + held_name);
  else if (const auto where = where_it_stands(io_game, held); !where.empty())
    fail(": closing " + kind_name + " leaves " + held_name + where);
}

}  // namespace answer_steps

}  // namespace window_steps
}  // namespace

std::vector<std::string> walk_window_openers(whole_game& io_game, std::vector<std::string>* out_not_shown,
                                             std::vector<std::string>* out_walked,
                                             std::map<std::string, std::string>* out_unshowable) {
  using namespace window_steps;
  std::vector<std::string> faults;
  std::map<std::string, std::string> unshowable;
  for (unsigned kind : ui::popup::gpu::popup_kind_registry::ids()) {
    bool joined = false;
    if (!walk_kind(io_game, kind, joined, faults, unshowable)) {
      if (out_not_shown) out_not_shown->push_back(window_name(kind));
      continue;
    }
    if (joined && out_walked) out_walked->push_back(window_name(kind));
    if (!whole_game::lobby_idle()) faults.push_back(window_name(kind) + ": showing it left the idle lobby");
  }
  if (out_unshowable) *out_unshowable = std::move(unshowable);
  return faults;
}

}  // namespace vesk::test

namespace vesk::test {

std::vector<std::string> walk_window_answers(whole_game& io_game, std::set<std::string>* out_lines) {
  using namespace window_steps;
  using namespace window_steps::answer_steps;
  std::vector<std::string> faults;
  std::vector<road> all;
  companion_sets shop_companions;
  for (const auto& a : answers()) {
    if (out_lines) out_lines->insert(a.line);
    std::vector<road> roads;
    if (a.holders.empty()) {
      if (all.empty()) all = every_road(io_game);
      roads = all;
    }
    for (const auto& h : a.holders) roads.push_back({h.kind, h.opening});
    for (const auto& r : roads) {
      if (walks_the_shop_there(a, r)) learn_shop_companions(io_game, shop_companions);
      if (!take(io_game, r)) {
        // A holder that does not show: the window walk names a window that does not show; a
        // named holder that does not show fails here.
        if (!a.holders.empty()) faults.push_back(road_name(r) + ": it does not show to bring " + a.what);
        continue;
      }
      bring(io_game, a, r, shop_companions, faults);
    }
  }
  if (all.empty()) all = every_road(io_game);
  // The windows that arrive on their own, over the idle lobby, every window a player uses there and
  // the question and message boxes; the windows a joined button opens where the currency bar then
  // stands bright are noted.
  std::set<std::string> bright;
  std::vector<road> lobby_and_all = {road{}};
  lobby_and_all.insert(lobby_and_all.end(), all.begin(), all.end());
  for (unsigned box : {popup_enums::POPUP_COMMON, popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_DATA_SAVE})
    lobby_and_all.push_back({box, 0, holder::LOBBY, BOX});
  for (const auto& a : arrivals()) {
    for (const auto& r : lobby_and_all) {
      // Over a window of its own kind an arrival is the next of its kind, which its own rules bring.
      if (r.kind == a.opens.front()) continue;
      if (!take(io_game, r)) {
        // A window that does not show: the window walk names it; a box that does not show fails here.
        if (r.join == BOX) faults.push_back(road_name(r) + ": it does not show to bring " + a.what);
        continue;
      }
      if (r.from != holder::LOBBY && bright_bar()) bright.insert(road_name(r));
      bring_arrival(io_game, a, r, faults);
    }
  }
  // The currency bar's buttons over each window a joined button opens where the bar stands bright,
  // each way in (the window walk taps them over every window opened from the idle lobby).
  for (const auto& r : all)
    if (bright.count(road_name(r)) && take(io_game, r))
      tap_bar_over(
          io_game, road_name(r), [&] { return take(io_game, r); }, faults);
  leave_battle(io_game);
  close_windows(io_game, true, 5000);
  return faults;
}

}  // namespace vesk::test
