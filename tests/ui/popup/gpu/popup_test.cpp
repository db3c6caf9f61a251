// Popup kinds, the popup base's life and the popup manager's rules, driven headless.
#include "ui/popup/gpu/popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "back_btn_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/album/ui/album.h"
#include "contents/artifact/ui/artifact_home/artifact_home.h"
#include "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail.h"
#include "contents/buff_doll/ui/buff_doll_select/buff_doll_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/hero/hero_card/hero_card.h"
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"
#include "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result.h"
#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "contents/guide/ui/guide.h"
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"
#include "contents/ingredient/ui/ingredient_compose/ingredient_compose.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/pet/pet_choice/pet_choice.h"
#include "contents/pet/pet_manage/pet_manage.h"
#include "contents/pet/pet_pick/pet_pick.h"
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"
#include "contents/pet/pet_special_ability/pet_special_ability.h"
#include "contents/rebirth/ui/rebirth_detail/rebirth.h"
#include "contents/shop/logic/util/util_cost_shortage.h"
#include "contents/shop/shop_installer.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "contents/shop/ui/pick_shop_home/pick_shop_home.h"
#include "contents/shop/ui/shop/shop.h"
#include "contents/skill/ui/skill_detail/skill_detail.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/styling/ui/styling_room/styling_room.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "platform/core/trace.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popup_maker.h"
#include "support/test_window.h"
#include "support/ui_fixture.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/data_sync/data_sync.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/game_speed_buff/game_speed_buff.h"
#include "ui/popups/gh/gh.h"
#include "ui/popups/option/option.h"
#include "ui/popups/pause/pause.h"
#include "ui/popups/update_notice/update_notice.h"
#include "ui/stat/stat.h"
#include "ui/stat/stat_gold.h"
#include "ui/stat/stat_rebirth_point.h"
#include "ui/stat/stat_ruby.h"
#include "ui/stat/stat_star_stone.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/gpu/text_button.h"

using namespace vesk;
using common_lib::popup::popup_enums;
using ui::popup::gpu::popup_factory;
using ui::popup::gpu::popup_manager;

namespace {

class popup_test : public ui_test::ui_fixture {
 protected:
  popup_manager& pm() { return popup_manager::getInstance(); }
  common_lib::file_loader::texture_atlas::texture_atlas_loader& atlas_loader() {
    return common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance();
  }
  // Writes the atlas of a kind: a 400 x 260 "bg" region, as a PNG in the window's folder
  // and as the compressed texture of mobile builds in the shared "ctex" folder.
  void write_kind_atlas(unsigned in_kind, bool in_broken_picture = false) {
    auto* info = popup_factory::get_info(in_kind);
    const std::string images = ui_test::content_dir() + "images/";
    const std::string file(info->atlas_file);
    const std::string base = images + std::string(info->atlas_folder) + file;
    ui_test::write_file(base + ".xml",
                        "<TextureAtlas imagePath='x.png'><SubTexture name='bg' x='0' y='0' width='400' "
                        "height='260'/></TextureAtlas>");
    if (in_broken_picture) {
      ui_test::write_file(base + ".png", "not a picture");
      ui_test::write_file(images + "ctex/" + file + ".ctex", "not a picture");
    } else {
      ui_test::write_png(base + ".png", 400, 260, 0x3A5F8A);
      ui_test::write_file(images + "ctex/" + file + ".ctex", ui_test::read_file(base + ".png"));
    }
  }
  void TearDown() override {
    ui_test::fs::remove_all(ui_test::content_dir());
    ui_fixture::TearDown();
  }
};

// The kinds' registry against popup_enums' own list: each listed kind is registered once,
// under its own id and name, with a maker, and nothing is registered that the list does not
// name. An id outside the list (each one next to a listed id) has no window and the plain
// layer; a listed kind that nothing registered is reported by name and opens nothing until it
// is registered again.
TEST_F(popup_test, each_listed_kind_is_registered_once_and_a_missing_one_is_reported_by_name) {
  using ui::popup::gpu::popup_kind_registry;
  auto& factory = popup_factory::getInstance();
  EXPECT_EQ(popup_kind_registry::missing(), std::vector<std::string>{});
  std::set<unsigned> listed;
  for (const auto& k : popup_enums::kinds) {
    EXPECT_TRUE(listed.insert(k.id).second) << k.name << " listed twice";
    EXPECT_EQ(popup_kind_registry::registrations(k.id), 1u) << k.name;
    const auto* info = popup_factory::get_info(k.id);
    ASSERT_NE(info, nullptr) << k.name;
    EXPECT_EQ(info->id, k.id);
    EXPECT_EQ(info->constant, k.name);
    EXPECT_TRUE(factory.is_built(k.id)) << k.name;
  }
  auto ids = popup_factory::kind_ids();
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()), listed) << "a kind registered that the list does not name";
  std::set<unsigned> unlisted;
  for (unsigned id : listed)
    for (unsigned next : {id - 1, id + 1})
      if (id > 0 && !listed.count(next)) unlisted.insert(next);
  EXPECT_FALSE(unlisted.empty());
  for (unsigned bad : unlisted) {
    EXPECT_EQ(popup_factory::get_info(bad), nullptr) << bad;
    EXPECT_EQ(popup_factory::get_layer(bad), 1u) << bad;
    EXPECT_EQ(factory.make_popup(bad), nullptr) << bad;
  }

  auto a = factory.make_popup(5), b = factory.make_popup(5);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->is_auto_remove());
  EXPECT_FALSE(factory.make_popup(1)->is_auto_remove());
  EXPECT_EQ(a->type(), 5);

  // The ban window's kind taken out: no descriptor, the plain layer, no window, one warning.
  auto ban = popup_kind_registry::remove(popup_enums::POPUP_BAN);
  ASSERT_TRUE(ban);
  std::vector<std::string> lines;
  platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(popup_kind_registry::report_missing());
  EXPECT_FALSE(pm().show(popup_enums::POPUP_BAN));
  platform::set_trace_sink(nullptr);
  EXPECT_EQ(popup_kind_registry::missing(), std::vector<std::string>{"POPUP_BAN"});
  EXPECT_EQ(popup_factory::get_info(popup_enums::POPUP_BAN), nullptr);
  EXPECT_EQ(popup_factory::get_layer(popup_enums::POPUP_BAN), 1u);
  EXPECT_EQ(factory.make_popup(popup_enums::POPUP_BAN), nullptr);
  popup_kind_registry::add(*ban);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("POPUP_BAN"), std::string::npos) << lines[0];
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& in_line) { return in_line.find("no registered window") != std::string::npos; }),
            1);
  EXPECT_TRUE(popup_kind_registry::report_missing());
  EXPECT_EQ(popup_kind_registry::registrations(popup_enums::POPUP_BAN), 1u);
  EXPECT_EQ(popup_factory::get_layer(popup_enums::POPUP_BAN), 18u);
  EXPECT_TRUE(pm().show(popup_enums::POPUP_BAN));
}

// A kind opens the window its descriptor's maker makes; registered without a maker, the kind
// has no window and opening it fails, until its own descriptor is back.
TEST_F(popup_test, a_kind_opens_the_window_its_descriptor_makes) {
  auto& factory = popup_factory::getInstance();
  {
    const test::scoped_popup_maker no_maker(popup_enums::POPUP_GH, nullptr);
    EXPECT_FALSE(factory.is_built(popup_enums::POPUP_GH));
    EXPECT_EQ(factory.make_popup(popup_enums::POPUP_GH), nullptr);
    EXPECT_FALSE(pm().show(popup_enums::POPUP_GH));
    EXPECT_EQ(popup_factory::get_layer(popup_enums::POPUP_GH), 1u) << "the rest of the descriptor stays";
  }
  EXPECT_TRUE(factory.is_built(popup_enums::POPUP_GH));
  auto w = factory.make_popup(popup_enums::POPUP_GH);
  EXPECT_TRUE(dynamic_cast<ui::popups::gh::gh*>(w.get()));
  EXPECT_EQ(w->type(), static_cast<int>(popup_enums::POPUP_GH));
  EXPECT_TRUE(pm().show(popup_enums::POPUP_GH));
}

// Each kind names its own atlas in its descriptor (its feature's tests check which one,
// support/popup_kinds.h). Kinds that draw from one picture set name it alike, so that it is
// one load: the same folder and the same source for one file name.
TEST_F(popup_test, kinds_that_share_an_atlas_name_it_alike) {
  std::map<std::string, const ui::popup::gpu::popup_kind_info*> first_of;
  for (unsigned kind : popup_factory::kind_ids()) {
    const auto* info = popup_factory::get_info(kind);
    if (info->atlas_file.empty()) {
      EXPECT_TRUE(info->atlas_folder.empty()) << kind;
      continue;
    }
    EXPECT_TRUE(info->atlas_folder.ends_with('/')) << kind << " " << info->atlas_folder;
    const auto [at, is_first] = first_of.emplace(std::string(info->atlas_file), info);
    if (is_first) continue;
    EXPECT_EQ(info->atlas_folder, at->second->atlas_folder) << kind << " and " << at->second->id;
    EXPECT_EQ(info->atlas_use_base_url, at->second->atlas_use_base_url) << kind << " and " << at->second->id;
  }
}

// The built windows and the minimal ones alike ask for the atlas their kind names.
TEST_F(popup_test, every_window_loads_the_atlas_of_its_row) {
  for (unsigned kind : popup_factory::kind_ids()) {
    const auto* info = popup_factory::get_info(kind);
    if (info->atlas_file.empty()) continue;
    ASSERT_TRUE(pm().show(kind)) << kind;
    EXPECT_TRUE(atlas_loader().is_loading(std::string(info->atlas_file))) << kind << " " << info->atlas_file;
    pm().hide_all();
    pump(2000);
  }
}

// With every feature installed, every registered kind is made as a window of its own that
// carries the kind it was made for; a descriptor without its maker (.make), or one whose maker
// makes nothing, fails here by the kind's constant. Each feature's tests check that its kinds
// are made as its classes (support/popup_kinds.h).
TEST_F(popup_test, every_kind_is_made_as_a_window_of_its_own) {
  auto& factory = popup_factory::getInstance();
  for (unsigned kind : popup_factory::kind_ids()) {
    const auto constant = popup_factory::get_info(kind)->constant;
    EXPECT_TRUE(factory.is_built(kind)) << constant << ": no maker (.make)";
    auto w = factory.make_popup(kind);
    EXPECT_TRUE(w) << constant << ": no window made";
    if (w) {
      EXPECT_EQ(w->type(), static_cast<int>(kind)) << constant;
    }
  }
}

// Every registered kind stands on its layer: those of the table on theirs, every other kind on the
// windows' plain layer (1), as an id that no window registered does.
TEST_F(popup_test, kinds_go_to_their_layers) {
  using ui::popup::gpu::popup_kind_registry;
  const std::map<unsigned, std::set<unsigned>> table = {
      {2, {10}},
      {3, {21, 46, 67, 106, 107}},
      {4, {5, 36, 37, 48, 82, 85, 87, 92, 93, 113, 114, 124}},
      {5, {34, 35, 39, 40, 68, 75, 79, 80, 81, 83, 84, 105, 117, 122, 123}},
      {6, {1}},
      {7, {4, 17, 42, 111, 128, 131}},
      {9, {12, 62, 88}},
      {16, {3, 15, 49}},
      {17, {2, 65}},
      {18, {7, 14, 16, 44, 57, 58, 69, 71, 72, 76, 77, 90, 94, 95, 96, 102, 108, 112, 115, 120, 130}},
      {19, {136}},
  };
  std::map<unsigned, unsigned> layer_of_kind;
  for (const auto& [layer, kinds] : table)
    for (unsigned kind : kinds) layer_of_kind[kind] = layer;
  const auto ids = popup_kind_registry::ids();
  ASSERT_GE(ids.size(), 130u);
  for (unsigned kind : ids) {
    const auto it = layer_of_kind.find(kind);
    EXPECT_EQ(popup_factory::get_layer(kind), it == layer_of_kind.end() ? 1u : it->second) << kind;
  }
  for (const auto& [kind, layer] : layer_of_kind)
    EXPECT_NE(std::find(ids.begin(), ids.end(), kind), ids.end()) << kind << ": on layer " << layer << ", unregistered";
  EXPECT_EQ(popup_factory::get_layer(1001), 1u);
  ASSERT_TRUE(pm().show(34));
  auto layer5 = common_lib::layer::gpu::layer_manager::getInstance().get_layer(5);
  EXPECT_EQ(layer5->num_children(), 1);
  EXPECT_EQ(layer5->get_child_at(0).get(), pm().get_popup(34).get());
}

// hide_over closes the shown windows over the kind's place: on the windows' layers above its own,
// and after its open window on its layer; the windows beneath, those of the same layer made before
// an open shop (or with none open, since a new one goes on top), the currency bar and the message
// boxes stay, and the shop is then shown on its own layer on top.
TEST_F(popup_test, hiding_over_a_kind_closes_the_windows_over_its_place_and_no_other) {
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;
  constexpr unsigned COMPOSE = popup_enums::POPUP_INGREDIENT_COMPOSE;  // the shop's layer (4)
  constexpr unsigned QUESTION = popup_enums::POPUP_COMMON_CONFIRM;
  // A window of layer 5, made plain.
  constexpr unsigned BRIEF = popup_enums::POPUP_EQUIPMENT_BRIEF;
  const auto plain_brief = vesk::test::test_window::make_kind_as_test_window(BRIEF);
  struct row {
    const char* name;
    // Shown in this order.
    std::vector<unsigned> shown;
    std::set<unsigned> closed;
  };
  const row rows[] = {
      {"nothing but the currency bar", {popup_enums::POPUP_STAT}, {}},
      {"windows of higher layers close, a lower one stays",
       {popup_enums::POPUP_OPTION, BRIEF, popup_enums::POPUP_BLOOD_TEAR_DETAIL},
       {BRIEF, popup_enums::POPUP_BLOOD_TEAR_DETAIL}},
      {"a question over a window of a higher layer stays",
       {popup_enums::POPUP_BLOOD_TEAR_DETAIL, QUESTION},
       {popup_enums::POPUP_BLOOD_TEAR_DETAIL}},
      {"a window of its layer with no shop stays", {COMPOSE}, {}},
      {"a window of its layer before the open shop stays", {COMPOSE, SHOP}, {}},
      {"a window of its layer after the open shop closes", {SHOP, COMPOSE}, {COMPOSE}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    pm().hide_all();
    for (unsigned kind : r.shown) {
      if (kind == QUESTION)
        ASSERT_TRUE(pm().show_common_confirm_popup(
            "ok", "?", [] {}, true));
      else
        ASSERT_TRUE(pm().show(kind, kind == COMPOSE ? std::any(int32_t{3}) : std::any()));
      pump(700);
      ASSERT_TRUE(pm().is_show(kind)) << kind;
    }
    pm().hide_over(SHOP);
    pump(700);
    for (unsigned kind : r.shown) {
      EXPECT_EQ(pm().is_show(kind), !r.closed.count(kind)) << kind;
      const auto& stack = pm().show_popup_index_vec();
      if (r.closed.count(kind)) {
        EXPECT_EQ(std::count(stack.begin(), stack.end(), kind), 0) << kind;
      }
    }
    ASSERT_TRUE(pm().show(SHOP, std::any(1)));
    pump(700);
    EXPECT_EQ(pm().layer_of(SHOP), 4u);
    const auto& layer = *pm().get_popup(SHOP)->parent();
    for (unsigned kind : r.shown)
      if (kind != SHOP && pm().is_show(kind) && pm().layer_of(kind) == 4u) {
        EXPECT_LT(layer.get_child_index(pm().get_popup(kind).get()), layer.get_child_index(pm().get_popup(SHOP).get()))
            << kind;
      }
  }
}

// A window that arrives on its own waits while a window stands over its place or a question or
// message box shows, the windows beneath its place staying as they are; it comes, with what it
// carries, on top and on the back key once those are gone, and two that wait come one after the
// other.
TEST_F(popup_test, an_arrival_waits_for_its_place_and_comes_on_top_once_it_is_free) {
  constexpr unsigned ARRIVAL = popup_enums::POPUP_OFFLINE_MODE_RESULT;   // layer 1, made plain
  constexpr unsigned NEXT = popup_enums::POPUP_EXPEDITION_REWARD_CLEAR;  // layer 1, made plain
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;                     // layer 4, made plain
  constexpr unsigned OPTION = popup_enums::POPUP_OPTION;                 // layer 1
  constexpr unsigned MESSAGE = popup_enums::POPUP_COMMON;                // layer 17
  constexpr unsigned QUESTION = popup_enums::POPUP_COMMON_CONFIRM;       // layer 16
  constexpr unsigned NOTICE = popup_enums::POPUP_DUPLICATE;              // layer 18, off the stack
  const auto plain_arrival = test::test_window::make_kind_as_test_window(ARRIVAL);
  const auto plain_next = test::test_window::make_kind_as_test_window(NEXT);
  const auto plain_shop = test::test_window::make_kind_as_test_window(SHOP);
  const auto plain_notice = test::test_window::make_kind_as_test_window(NOTICE);
  const auto show = [this](unsigned in_kind) {
    if (in_kind == MESSAGE) return pm().show_common_popup("", "?", {});
    if (in_kind == QUESTION)
      return pm().show_common_confirm_popup(
          "ok", "?", [] {}, true);
    return pm().show(in_kind);
  };
  struct row {
    const char* name;
    // Shown in this order before the arrival; the arrival waits for all but those beneath it.
    std::vector<unsigned> shown;
    bool waits;
    // The last one shown is still loading when the arrival comes (the player has just asked for it).
    bool last_loading = false;
  };
  const row rows[] = {
      {"over nothing", {}, false},
      {"over a window of its layer made before it", {OPTION}, false},
      {"over a window of a higher layer", {OPTION, SHOP}, true},
      {"over a window of a higher layer still loading", {SHOP}, true, true},
      {"over a message box", {MESSAGE}, true},
      {"over a question over a window of a higher layer", {SHOP, QUESTION}, true},
      {"over a notice", {NOTICE}, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    pm().hide_all();
    for (std::size_t i = 0; i < r.shown.size(); ++i) {
      const unsigned kind = r.shown[i];
      ASSERT_TRUE(show(kind));
      if (r.last_loading && i + 1 == r.shown.size()) {
        ASSERT_FALSE(pm().get_popup(kind)->is_built());
        continue;
      }
      pump(700);
      ASSERT_TRUE(pm().is_show(kind)) << kind;
    }
    ASSERT_TRUE(pm().show_arrival(ARRIVAL, std::any(int{720})));
    ASSERT_TRUE(pm().show_arrival(NEXT, std::any(int{2})));
    pump(700);
    for (unsigned kind : r.shown) EXPECT_TRUE(pm().is_show(kind)) << kind << " stays for the player";
    EXPECT_EQ(pm().is_show(ARRIVAL), !r.waits);
    EXPECT_EQ(pm().is_waiting(ARRIVAL), r.waits);
    EXPECT_FALSE(pm().is_show(NEXT)) << "the second waits for the first";
    // The player closes, newest first, the windows the arrival waits for.
    for (auto it = r.shown.rbegin(); it != r.shown.rend() && r.waits; ++it) {
      if (*it == OPTION) break;
      ASSERT_TRUE(pm().hide(*it));
      pump(700);
    }
    ASSERT_TRUE(pm().is_show(ARRIVAL));
    EXPECT_FALSE(pm().is_waiting(ARRIVAL));
    EXPECT_EQ(std::any_cast<int>(std::dynamic_pointer_cast<test::test_window>(pm().get_popup(ARRIVAL))->arg()), 720);
    ASSERT_FALSE(pm().show_popup_index_vec().empty());
    EXPECT_EQ(pm().show_popup_index_vec().back(), ARRIVAL);
    if (pm().is_show(OPTION)) {
      const auto* layer = pm().get_popup(ARRIVAL)->parent();
      EXPECT_GT(layer->get_child_index(pm().get_popup(ARRIVAL).get()),
                layer->get_child_index(pm().get_popup(OPTION).get()));
    }
    EXPECT_FALSE(pm().is_show(NEXT));
    ASSERT_TRUE(pm().hide(ARRIVAL));
    pump(700);
    EXPECT_TRUE(pm().is_show(NEXT)) << "the second comes once the first is closed";
    EXPECT_EQ(std::any_cast<int>(std::dynamic_pointer_cast<test::test_window>(pm().get_popup(NEXT))->arg()), 2);
    EXPECT_FALSE(pm().is_show(ARRIVAL)) << "each comes once";
  }
}

// The back key closes the window on screen: a question, message box or notice over the back-key
// stack's newest window takes it (a stacked one closes, one off the stack stays), never the window
// beneath, on each of the boxes' layers.
TEST_F(popup_test, the_back_key_never_closes_a_window_beneath_a_box) {
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;  // layer 4, made plain
  const auto plain_shop = test::test_window::make_kind_as_test_window(SHOP);
  const auto plain_notice = test::test_window::make_kind_as_test_window(popup_enums::POPUP_DUPLICATE);
  struct row {
    const char* name;
    unsigned box;
    bool stacked;
  };
  for (const row r : {row{"a stacked question (layer 16)", popup_enums::POPUP_COMMON_CONFIRM, true},
                      row{"a question off the stack (layer 16)", popup_enums::POPUP_COMMON_CONFIRM, false},
                      row{"a message box (layer 17)", popup_enums::POPUP_COMMON, true},
                      row{"a notice off the stack (layer 18)", popup_enums::POPUP_DUPLICATE, false}}) {
    SCOPED_TRACE(r.name);
    pm().hide_all();
    if (r.box == popup_enums::POPUP_COMMON_CONFIRM)
      ASSERT_TRUE(pm().show_common_confirm_popup(
          "ok", "?", [] {}, r.stacked));
    else if (r.box == popup_enums::POPUP_COMMON)
      ASSERT_TRUE(pm().show_common_popup("", "?", {}));
    else
      ASSERT_TRUE(pm().show(r.box));
    pump(700);
    // A window beneath the box, shown after it: newest on the stack.
    ASSERT_TRUE(pm().show(SHOP));
    pump(700);
    ASSERT_EQ(pm().show_popup_index_vec().back(), SHOP);
    back_btn_manager::getInstance().touch_back_btn();
    pump(700);
    EXPECT_TRUE(pm().is_show(SHOP)) << "the window beneath the box stays";
    EXPECT_EQ(pm().is_show(r.box), !r.stacked) << "a stacked box closes, one off the stack stays";
    if (r.stacked) {
      back_btn_manager::getInstance().touch_back_btn();
      pump(700);
      EXPECT_FALSE(pm().is_show(SHOP)) << "then the window on screen";
    }
  }
}

// A shortage's message that an arrival waits for: its close (its 확인 or the back key, whose answer
// runs at the end of its fade) opens the shop on top, which comes before the arrival is let go, so
// the arrival never shows between the message and the shop; it comes once the shop is closed.
// Asked over the settings (beneath the arrival's place) and over a brief (over it, closed by the
// shop's opening).
TEST_F(popup_test, the_shop_a_shortage_message_opens_comes_before_a_waiting_arrival) {
  constexpr unsigned ARRIVAL = popup_enums::POPUP_OFFLINE_MODE_RESULT;  // layer 1, made plain
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;                    // layer 4, made plain
  constexpr unsigned BRIEF = popup_enums::POPUP_EQUIPMENT_BRIEF;        // layer 5, made plain
  constexpr unsigned MESSAGE = popup_enums::POPUP_COMMON;
  const auto plain_arrival = test::test_window::make_kind_as_test_window(ARRIVAL);
  const auto plain_shop = test::test_window::make_kind_as_test_window(SHOP);
  const auto plain_brief = test::test_window::make_kind_as_test_window(BRIEF);
  write_kind_atlas(SHOP);
  for (const unsigned holder : {unsigned{popup_enums::POPUP_OPTION}, BRIEF})
    for (const bool back_key : {false, true}) {
      SCOPED_TRACE(std::string(holder == BRIEF ? "over a brief" : "over the settings") +
                   (back_key ? ", closed by the back key" : ", closed by its confirm"));
      pm().hide_all();
      ASSERT_TRUE(pm().show(holder));
      pump(700);
      ASSERT_TRUE(contents::shop::logic::util::util_cost_shortage().show_ruby_shortage_popup());
      pump(700);
      ASSERT_TRUE(pm().show_arrival(ARRIVAL, std::any(int{1})));
      pump(300);
      auto message = std::dynamic_pointer_cast<ui::popups::common::common_popup>(pm().get_popup(MESSAGE));
      ASSERT_TRUE(message && pm().is_show(MESSAGE));
      ASSERT_TRUE(pm().is_waiting(ARRIVAL));
      if (back_key)
        back_btn_manager::getInstance().touch_back_btn();
      else {
        // The player's finger on its 확인.
        const auto r = message->btn(ui::popups::common::common_popup::BTN_CONFIRM)->get_bounds(stage_.get());
        stage_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
        stage_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
      }
      message.reset();
      bool shop_shown = false;
      for (int step = 0; step < 300 && !shop_shown; ++step) {
        pump(10);
        shop_shown = pm().is_show(SHOP);
        ASSERT_FALSE(pm().is_show(ARRIVAL)) << "the arrival shows before the shop, at " << step * 10 << " ms";
      }
      ASSERT_TRUE(shop_shown);
      pump(1000);
      EXPECT_FALSE(pm().is_show(ARRIVAL)) << "the shop stands over its place";
      ASSERT_TRUE(pm().hide(SHOP));
      pump(1000);
      EXPECT_TRUE(pm().is_show(ARRIVAL)) << "it comes once the shop is closed";
    }
}

TEST_F(popup_test, opening_any_kind_never_fails) {
  for (unsigned kind : popup_factory::kind_ids()) {
    EXPECT_TRUE(pm().show(kind)) << kind;
    pump(30);
  }
  pump(700);
  EXPECT_TRUE(pm().hide_all());
  EXPECT_FALSE(pm().is_show_anyting());
}

TEST_F(popup_test, window_loads_builds_shows_next_turn_fades_and_is_removed_after_hiding) {
  // The window base's own case runs on the plain test window, made for the PvP window's kind.
  const auto as_test_window = test::test_window::make_kind_as_test_window(popup_enums::POPUP_PVP_SELECT);
  write_kind_atlas(125);
  ASSERT_TRUE(pm().show(125, std::any(int{3})));
  auto w = std::dynamic_pointer_cast<test::test_window>(pm().get_popup(125));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->is_built());
  EXPECT_FALSE(pm().is_show(125)) << "invisible while its atlas loads";
  EXPECT_FALSE(pm().is_show_anyting());
  EXPECT_TRUE(loading::loading_manager::getInstance().is_show_circle());

  pump(50);
  ASSERT_TRUE(w->is_built());
  EXPECT_EQ(w->atlas()->get_texture("bg")->width(), 400) << "built over its own atlas";
  EXPECT_TRUE(pm().is_show(125));
  EXPECT_EQ(w->tween_state(), ui::tween::tween_enum::STATE_PLAYING_SHOW);
  EXPECT_EQ(std::any_cast<int>(w->arg()), 3) << "the argument given while loading is kept";
  pump(600);
  EXPECT_FLOAT_EQ(w->group()->alpha(), 1);
  EXPECT_FALSE(loading::loading_manager::getInstance().is_show_circle());
  // Centred 25 below the middle is not used by the test window: plain centring.
  EXPECT_EQ(w->group()->x(), (1360 - 400) / 2);
  EXPECT_EQ(w->group()->y(), (768 - 260) / 2);
  EXPECT_TRUE(save_stage("popup_test_window.png"));
  EXPECT_GT(ui_test::drawn_pixels(*w), 1000);

  // Showing again when fully shown starts no fade.
  EXPECT_TRUE(pm().show(125));
  EXPECT_EQ(w->tween_state(), ui::tween::tween_enum::STATE_STOP);

  EXPECT_TRUE(pm().hide(125));
  EXPECT_FALSE(pm().is_show(125)) << "not shown during its hide fade";
  EXPECT_TRUE(pm().is_show_anyting()) << "still holds a battle paused while fading";
  EXPECT_FALSE(w->hide()) << "a second hide during the fade is refused";
  pump(600);
  EXPECT_EQ(pm().get_popup(125), nullptr);
  EXPECT_TRUE(w->is_disposed());
  EXPECT_EQ(w->type(), -1);
}

TEST_F(popup_test, show_during_hide_fade_fades_back_in_without_dispose) {
  ASSERT_TRUE(pm().show(20, std::any(0)));
  pump(700);
  auto w = pm().get_popup(20);
  ASSERT_TRUE(pm().is_show(20));
  pm().hide(20);
  pump(200);
  pm().show(20);
  EXPECT_EQ(w->tween_state(), ui::tween::tween_enum::STATE_PLAYING_SHOW);
  EXPECT_FLOAT_EQ(w->group()->alpha(), 0);
  pump(700);
  EXPECT_EQ(pm().get_popup(20), w);
  EXPECT_TRUE(pm().is_show(20));
}

// Whether the back key closes a kind and whether it holds a paused battle is its
// descriptor's to say: never stacked whatever the caller asks, stacked only when asked, or
// always; counted by is_show_anyting or not.
TEST_F(popup_test, the_back_key_and_the_pause_follow_the_kinds_descriptor) {
  using ui::popup::gpu::popup_back_key;
  using ui::popup::gpu::popup_kind_registry;
  const unsigned kind = popup_enums::POPUP_GH;
  const auto as_test_window = test::test_window::make_kind_as_test_window(kind);
  const auto plain = *popup_kind_registry::find(kind);
  struct row {
    popup_back_key back_key;
    bool holds_pause;
    bool asked;
    bool stacked;
  };
  for (const row r :
       {row{popup_back_key::stacked, true, false, true}, row{popup_back_key::never, false, true, false},
        row{popup_back_key::when_asked, true, false, false}, row{popup_back_key::when_asked, false, true, true}}) {
    SCOPED_TRACE(static_cast<int>(r.back_key) * 10 + r.asked);
    auto info = plain;
    info.back_key = r.back_key;
    info.holds_pause = r.holds_pause;
    (void)popup_kind_registry::remove(kind);
    (void)popup_kind_registry::add(info);
    ASSERT_TRUE(pm().show(kind, {}, r.asked));
    pump(700);
    ASSERT_TRUE(pm().is_show(kind));
    EXPECT_EQ(pm().show_popup_index_vec() == std::vector<unsigned>{kind}, r.stacked);
    EXPECT_EQ(pm().is_show_anyting(), r.holds_pause);
    pm().hide_all();
  }
}

// The PvP information windows are the kinds whose descriptor says so (the PvP party's skill
// home and hero manage, a dungeon's pet manage and the pet card), and the count follows it.
TEST_F(popup_test, the_pvp_information_count_follows_the_kinds_descriptor) {
  using ui::popup::gpu::popup_kind_registry;
  const std::set<unsigned> pvp_info = {popup_enums::POPUP_SKILL_HOME_PVP, popup_enums::POPUP_HERO_MANAGE_PVP,
                                       popup_enums::POPUP_PET_MANAGE_DUNGEON, popup_enums::POPUP_PET_CARD};
  for (const unsigned kind : popup_kind_registry::ids())
    EXPECT_EQ(popup_kind_registry::find(kind)->pvp_info, pvp_info.count(kind) == 1) << kind;
  const unsigned kind = popup_enums::POPUP_GH;
  const auto as_test_window = test::test_window::make_kind_as_test_window(kind);
  auto info = *popup_kind_registry::find(kind);
  for (const bool flagged : {false, true}) {
    SCOPED_TRACE(flagged);
    info.pvp_info = flagged;
    (void)popup_kind_registry::remove(kind);
    (void)popup_kind_registry::add(info);
    ASSERT_TRUE(pm().show(kind));
    pump(700);
    ASSERT_TRUE(pm().is_show(kind));
    EXPECT_EQ(pm().showing_pvp_info_popup_count(), flagged ? 1 : 0);
    pm().hide_all();
  }
}

TEST_F(popup_test, back_key_stack_closes_the_latest_stacked_kind_first) {
  pm().show(5);
  pm().show(34);
  pm().show(1);                     // never stacked
  pm().show(3, std::any(), false);  // stacked only on request
  EXPECT_EQ(pm().show_popup_index_vec(), (std::vector<unsigned>{5, 34}));
  pm().show(20, std::any(), false);  // other kinds are stacked whatever the flag
  pm().show(3, std::any(), true);
  pm().show(5);  // moves to the top, never twice
  EXPECT_EQ(pm().show_popup_index_vec(), (std::vector<unsigned>{34, 20, 3, 5}));

  EXPECT_EQ(pm().pop_showing_index(), 5);
  EXPECT_EQ(pm().pop_showing_index(), 3);
  EXPECT_EQ(pm().pop_showing_index(), 20);
  EXPECT_EQ(pm().pop_showing_index(), 34);
  EXPECT_EQ(pm().pop_showing_index(), -1);
}

// A hide before the window's first show takes it off the stack and clears its loading mark
// (nothing waits for it as for a window on its way); it still shows itself once built, off the
// stack.
TEST_F(popup_test, hide_while_loading_unstacks_and_the_window_still_shows) {
  write_kind_atlas(5);
  pm().show(5);
  EXPECT_TRUE(pm().hide(5));
  EXPECT_TRUE(pm().show_popup_index_vec().empty());
  EXPECT_FALSE(pm().get_popup(5)->is_loading());
  pump(700);
  EXPECT_TRUE(pm().is_show(5));
  EXPECT_EQ(pm().pop_showing_index(), -1) << "the back key no longer closes it";
  EXPECT_FALSE(pm().hide(77)) << "no window of that kind";
  EXPECT_FALSE(pm().remove_item(77));
  EXPECT_FALSE(pm().set_visible_item(77, true));
}

TEST_F(popup_test, hide_all_include_show_vec_hides_the_stacked_kinds_one_frame_later) {
  EXPECT_FALSE(pm().hide_all_include_show_vec());
  pm().show(20, std::any(0));
  pm().show(1);
  pump(700);
  ASSERT_TRUE(pm().is_show(20));
  ASSERT_TRUE(pm().is_show(1));
  EXPECT_TRUE(pm().hide_all_include_show_vec());
  EXPECT_TRUE(pm().is_show(20)) << "not before the frame";
  pump(20);
  EXPECT_FALSE(pm().is_show(20));
  EXPECT_TRUE(pm().is_show(1)) << "the currency bar is not stacked";
  pump(700);
  EXPECT_EQ(pm().get_popup(20), nullptr);
}

TEST_F(popup_test, hide_all_include_show_vec_from_before_a_clear_leaves_the_next_popups_alone) {
  pm().show(20, std::any(0));
  pump(700);
  ASSERT_TRUE(pm().hide_all_include_show_vec());
  pm().clear();
  pm().show(20, std::any(0));
  pump(700);
  EXPECT_TRUE(pm().is_show(20)) << "the hide was asked of the registry before its clear";
}

TEST_F(popup_test, hide_all_disposes_the_currency_bar_too) {
  pm().show(1);
  pump(20);
  auto bar = pm().get_popup(1);
  ASSERT_TRUE(pm().is_show(1));
  EXPECT_FALSE(pm().is_show_anyting()) << "the currency bar does not count";
  pm().hide(1);
  pump(20);
  EXPECT_EQ(pm().get_popup(1), bar) << "persistent: hidden, not removed";
  pm().hide_all();
  EXPECT_TRUE(bar->is_disposed());
  pm().show(1);
  EXPECT_NE(pm().get_popup(1), bar);
}

TEST_F(popup_test, pvp_info_count_and_sleep_query) {
  // The pet card shows only with a pet to show.
  pm().show(21, nlohmann::json{{"pet_index", 0}, {"dungeon_index", 34}, {"party_index", 0}, {"show_type", 0}});
  pm().show(52, 34);
  pm().show(5);
  pump(700);
  EXPECT_EQ(pm().showing_pvp_info_popup_count(), 2);
  EXPECT_FALSE(pm().is_sleeping());
  EXPECT_FALSE(pm().show_common_confirm_popup("ok", "msg", nullptr, true));
}

TEST_F(popup_test, tap_outside_closes_once_inside_is_ignored) {
  pm().show(20, std::any(0));
  pump(700);
  auto w = pm().get_popup(20);
  ASSERT_TRUE(pm().is_show(20));
  // Inside the group (its picture takes the touch; the backdrop never hears it).
  const float gx = w->group()->x() + 10, gy = w->group()->y() + 10;
  stage_->on_pointer_down(0, gx, gy);
  stage_->on_pointer_up(0, gx, gy);
  EXPECT_TRUE(pm().is_show(20));
  // The root of the GPU tree untouchable: ignored.
  auto root = platform::sprite::create();
  root->set_touchable(false);
  logic::game::game_manager::getInstance().set_gpu_root(root);
  stage_->on_pointer_down(0, 5, 5);
  stage_->on_pointer_up(0, 5, 5);
  EXPECT_TRUE(pm().is_show(20));
  logic::game::game_manager::getInstance().set_gpu_root(nullptr);
  stage_->on_pointer_down(0, 5, 5);
  stage_->on_pointer_up(0, 5, 5);
  EXPECT_FALSE(pm().is_show(20));
  EXPECT_TRUE(w->did_click());
}

TEST_F(popup_test, failed_atlas_hides_the_circle_removes_the_window_and_shows_the_retry_message) {
  write_kind_atlas(5, true);
  ASSERT_TRUE(pm().show(5));
  EXPECT_TRUE(loading::loading_manager::getInstance().is_show_circle());
  pump(1500);
  EXPECT_EQ(pm().get_popup(5), nullptr) << "the unbuildable window is gone";
  EXPECT_TRUE(std::find(pm().show_popup_index_vec().begin(), pm().show_popup_index_vec().end(), 5u) ==
              pm().show_popup_index_vec().end());
  EXPECT_FALSE(loading::loading_manager::getInstance().is_show_circle()) << "the screen is touchable again";
  ASSERT_NE(pm().get_popup(popup_enums::POPUP_COMMON), nullptr) << "the retry message";
  EXPECT_TRUE(pm().is_show(popup_enums::POPUP_COMMON));
  // The kind opens again later (a fresh window and a fresh load).
  write_kind_atlas(5);
  pm().show(5);
  pump(700);
  EXPECT_TRUE(pm().is_show(5));
}

TEST_F(popup_test, two_windows_share_one_atlas_and_neither_frees_it_under_the_other) {
  // Two event windows (96 and 102) draw from one atlas.
  write_kind_atlas(96);
  ASSERT_EQ(popup_factory::get_info(102)->atlas_file, popup_factory::get_info(96)->atlas_file);
  pm().show(96);
  pm().show(102);
  EXPECT_TRUE(atlas_loader().is_loading("attendance_reward"));
  EXPECT_EQ(atlas_loader().ready_count(), 1u) << "the second window waits on the first load";
  pump(700);
  auto a = pm().get_popup(96), b = pm().get_popup(102);
  ASSERT_TRUE(a && b && a->atlas());
  EXPECT_EQ(a->atlas(), b->atlas());
  ASSERT_FALSE(a->atlas()->is_placeholder());
  EXPECT_EQ(a->atlas()->use_count(), 2);
  EXPECT_FALSE(atlas_loader().is_held("attendance_reward")) << "the windows own it, not the loader";
  auto atlas = a->atlas();
  pm().hide(96);
  pump(700);
  EXPECT_EQ(pm().get_popup(96), nullptr);
  EXPECT_FALSE(atlas->is_disposed()) << "still used by the other window";
  EXPECT_FALSE(atlas->atlas_texture()->is_disposed());
  EXPECT_EQ(ui_test::drawn_pixels(*b) > 1000, true);
  pm().hide(102);
  pump(700);
  EXPECT_TRUE(atlas->is_disposed()) << "the last user lets it go";
}

TEST_F(popup_test, window_disposed_while_its_atlas_loads_never_builds) {
  // The window base's own case runs on the plain test window, made for the PvP window's kind.
  const auto as_test_window = test::test_window::make_kind_as_test_window(popup_enums::POPUP_PVP_SELECT);
  write_kind_atlas(125);
  pm().show(125);
  auto w = std::dynamic_pointer_cast<test::test_window>(pm().get_popup(125));
  ASSERT_TRUE(w);
  ASSERT_TRUE(atlas_loader().is_loading("dungeon_select"));
  pm().hide_all();
  EXPECT_TRUE(w->is_disposed());
  pump(700);
  EXPECT_EQ(w->build_count(), 0);
  EXPECT_FALSE(w->is_built());
  EXPECT_EQ(pm().get_popup(125), nullptr);
  EXPECT_FALSE(atlas_loader().is_loading("dungeon_select")) << "nobody waits, so the load ends";
}

TEST_F(popup_test, window_disposed_while_sharing_a_load_leaves_the_atlas_to_the_other) {
  write_kind_atlas(96);
  pm().show(96);
  pm().show(102);
  auto first = pm().get_popup(96);
  ASSERT_TRUE(pm().remove_item(96)) << "the window that started the load goes";
  pump(700);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->is_disposed());
  EXPECT_FALSE(first->is_built()) << "the window that went never builds";
  auto b = pm().get_popup(102);
  ASSERT_TRUE(b && b->is_built() && b->atlas());
  EXPECT_EQ(b->atlas()->use_count(), 1);
  EXPECT_FALSE(b->atlas()->is_placeholder());
  auto atlas = b->atlas();
  pm().hide(102);
  pump(700);
  EXPECT_TRUE(atlas->is_disposed());
}

TEST_F(popup_test, window_gives_back_its_use_of_an_atlas_the_loader_holds_for_someone_else) {
  write_kind_atlas(96);
  auto holder =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [](const std::string&, const std::shared_ptr<platform::texture_atlas>&) {});
  atlas_loader().load("attendance_reward", ui_test::content_dir() + "images/contents/attendance_reward/",
                      ui_test::content_dir() + "images/ctex/", holder, true);
  pump(50);
  ASSERT_EQ(atlas_loader().get_use_count("attendance_reward"), 1);
  pm().show(96);
  pump(700);
  ASSERT_TRUE(pm().is_show(96));
  EXPECT_EQ(atlas_loader().get_use_count("attendance_reward"), 2);
  pm().hide(96);
  pump(700);
  EXPECT_EQ(atlas_loader().get_use_count("attendance_reward"), 1) << "the window's use went back";
}

TEST_F(popup_test, window_without_shipped_art_builds_over_a_placeholder) {
  // The window base's own case runs on the plain test window, made for the PvP window's kind.
  const auto as_test_window = test::test_window::make_kind_as_test_window(popup_enums::POPUP_PVP_SELECT);
  ASSERT_TRUE(pm().show(125));
  pump(700);
  auto w = std::dynamic_pointer_cast<test::test_window>(pm().get_popup(125));
  ASSERT_TRUE(w && w->is_built());
  EXPECT_TRUE(w->atlas()->is_placeholder());
  EXPECT_TRUE(pm().is_show(125));
  EXPECT_EQ(pm().get_popup(popup_enums::POPUP_COMMON), nullptr) << "missing art is not a failure";
}

TEST_F(popup_test, windows_take_their_atlas_from_the_own_folder_and_the_shared_groups_from_the_image_manager) {
  struct row {
    unsigned kind;
    const char* file;
    const char* folder;
  };
  for (row r : {row{0, "pause", "popups/pause/"},
                {6, "option", "popups/option/"},
                {30, "hero_card", "contents/hero_card/"},
                {29, "reward_box_brief", "contents/reward_box_brief/"},
                {38, "reward_box_brief", "contents/reward_box_brief/"},
                {96, "attendance_reward", "contents/attendance_reward/"},
                {1001, "level_up", "popups/level_up/"},
                {1, "", ""},
                {136, "", ""}}) {
    auto* info = popup_factory::get_info(r.kind);
    EXPECT_EQ(info->atlas_file, r.file) << r.kind;
    EXPECT_EQ(info->atlas_folder, r.folder) << r.kind;
  }
  // The currency bar draws from the "common" group that the boot put into the store.
  pm().show(1);
  pump(10);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  ASSERT_TRUE(bar && bar->gold()->img_bg());
  EXPECT_EQ(bar->gold()->img_bg()->width(), 200) << "the region of the shared atlas, not a stand-in box";
}

TEST_F(popup_test, currency_bar_builds_a_moment_later_and_follows_the_wallet) {
  auto& wallet = logic::user::user_data::getInstance();
  pm().show(1);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  ASSERT_TRUE(bar);
  EXPECT_FALSE(pm().is_show(1));
  EXPECT_FALSE(pm().hide(1) && bar->visible()) << "a hide before the build is refused";
  pump(10);
  ASSERT_TRUE(pm().is_show(1));
  auto expect_gold = [&] {
    return logic::game::UserCurrency::thousandsSeperate(logic::util::util::round(wallet.gold()));
  };
  EXPECT_EQ(bar->gold()->txt_num()->text(), expect_gold());
  EXPECT_EQ(bar->gold()->x(), 300);
  EXPECT_EQ(logic::game::game_enum::STAT_STAR_STONE_POS_X_INGAME, 525);
  const std::string ruby_before = bar->ruby()->txt_num()->text();
  ASSERT_TRUE(wallet.gold_add(999.5, "test", false));
  EXPECT_EQ(bar->gold()->txt_num()->text(), expect_gold());
  EXPECT_EQ(bar->ruby()->txt_num()->text(), ruby_before);
  EXPECT_TRUE(save(*bar, "currency_bar.png"));
  EXPECT_GT(ui_test::drawn_pixels(*bar), 1000);

  // Hidden, it misses the change; the next show refreshes.
  pm().hide(1);
  ASSERT_TRUE(wallet.gold_add(10, "test", false));
  EXPECT_NE(bar->gold()->txt_num()->text(), expect_gold());
  pm().show(1);
  EXPECT_EQ(bar->gold()->txt_num()->text(), expect_gold());
}

// A window that joins its buttons' openers as the code placing them does.
class joining_window : public ui::popup::gpu::popup {
 public:
  using popup::join_opener;

 protected:
  joining_window() : popup(popup_enums::POPUP_OPTION, false, false, false) {}
};

// A tap handler deep inside a window runs its join by name: only a name its button declared, the
// argument computed at the tap (before a step that answers later), the step first, which may
// refuse or go on later; a name nothing joined (or a node no window holds) opens nothing.
TEST_F(popup_test, a_join_runs_its_step_then_shows_its_window_with_the_argument_of_the_tap) {
  const auto as_test_window = test::test_window::make_kind_as_test_window(popup_enums::POPUP_GH);
  auto window = platform::make_node<joining_window>();
  auto part = platform::make_node<platform::display_object_container>();
  auto button = platform::make_node<platform::display_object_container>();
  window->add_child(part);
  part->add_child(button);
  int page = 1;
  bool refuse = true;
  std::function<void()> answer;
  window->join_opener("paged", button, popup_enums::POPUP_GH, [&] { return std::any(page); });
  window->join_opener(
      "asked", button, popup_enums::POPUP_GH, [&] { return std::any(page); },
      [&](const std::function<void()>& in_show) {
        if (!refuse) answer = in_show;
      });
  window->join_opener("undeclared", button, popup_enums::POPUP_GH);
  for (const char* name : {"paged", "asked", "missing"}) ui::popup::gpu::declare_join(*button, name);
  auto shown = [&] { return std::dynamic_pointer_cast<test::test_window>(pm().get_popup(popup_enums::POPUP_GH)); };

  EXPECT_FALSE(ui::popup::gpu::open_joined(*button, "missing"));
  EXPECT_FALSE(ui::popup::gpu::open_joined(*platform::make_node<platform::display_object_container>(), "paged"));
  EXPECT_FALSE(ui::popup::gpu::open_joined(*button, "undeclared")) << "joined, but no button declared it";
  EXPECT_FALSE(ui::popup::gpu::open_joined(*part, "undeclared"));
  EXPECT_TRUE(ui::popup::gpu::open_joined(*button, "asked")) << "the step ran and refused";
  pump(10);
  EXPECT_FALSE(shown()) << "an undeclared name, a name nothing joined, a node outside any window or a refusing step "
                           "opens nothing";

  // The part above the button runs what the button below it declared; the argument is the one at
  // the tap, not at the answer.
  refuse = false;
  page = 2;
  EXPECT_TRUE(ui::popup::gpu::open_joined(*part, "asked"));
  page = 5;
  pump(10);
  EXPECT_FALSE(shown()) << "nothing shows before the step goes on";
  ASSERT_TRUE(answer);
  answer();
  pump(10);
  ASSERT_TRUE(shown());
  EXPECT_EQ(std::any_cast<int>(shown()->arg()), 2) << "the argument as it stood at the tap";
  pm().hide_all();
  pump(10);

  page = 3;
  EXPECT_TRUE(window->open_joined("paged"));
  pump(10);
  ASSERT_TRUE(shown());
  EXPECT_EQ(std::any_cast<int>(shown()->arg()), 3) << "the argument as it stands at the tap";
  window->dispose();
}

TEST_F(popup_test, rebirth_slot_tap_clicks_and_opens_kind_24) {
  pm().show(1);
  pump(10);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  auto p = bar->rebirth_point()->img_bg()->local_to_global({5, 5});
  arm_click_sound();
  stage_->on_pointer_down(0, p.x, p.y);
  stage_->on_pointer_up(0, p.x, p.y);
  EXPECT_TRUE(click_played());
  EXPECT_NE(pm().get_popup(popup_enums::POPUP_REBIRTH), nullptr);
}

}  // namespace

namespace {

TEST_F(popup_test, shop_slots_shake_on_their_own_event_and_open_the_shop_on_their_tab) {
  contents::shop::shop_installer::install();
  pm().show(1);
  pump(10);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  ASSERT_TRUE(bar);
  const float gold_x = bar->gold()->img_icon()->x();
  const float star_x = bar->star_stone()->img_icon()->x();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_STAT_GOLD_SHAKE);
  bool gold_moved = false;
  for (int i = 0; i < 10 && !gold_moved; ++i) {
    pump(20);
    logic::game::game_manager::getInstance().update_fps();
    gold_moved = bar->gold()->img_icon()->x() != gold_x;
    EXPECT_EQ(bar->star_stone()->img_icon()->x(), star_x) << "only the slot of the event shakes";
  }
  EXPECT_TRUE(gold_moved);

  // A hidden bar hears no shake; shown again, it does.
  auto shakes_after_event = [&] {
    for (int i = 0; i < 20; ++i) pump(20);  // any shake has ended
    const float rest = bar->gold()->img_icon()->x();
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_STAT_GOLD_SHAKE);
    for (int i = 0; i < 10; ++i) {
      pump(20);
      logic::game::game_manager::getInstance().update_fps();
      if (bar->gold()->img_icon()->x() != rest) return true;
    }
    return false;
  };
  pm().hide(1);
  pump(600);
  EXPECT_FALSE(shakes_after_event());
  pm().show(1);
  pump(10);
  EXPECT_TRUE(shakes_after_event());

  struct row {
    ui::stat::stat_abstract* slot;
    int tab;
  } rows[] = {{bar->gold().get(), 3}, {bar->star_stone().get(), 1}, {bar->ruby().get(), 0}};
  arm_click_sound();
  bar->gold()->onClickPlus();
  EXPECT_TRUE(click_played());
  for (auto& r : rows) {
    pm().hide(popup_enums::POPUP_SHOP);
    pump(30);
    r.slot->onClickPlus();
    EXPECT_TRUE(pm().get_popup(popup_enums::POPUP_SHOP)) << r.tab;
  }
}

// The bar joins each slot's plus button to the slot's window: a press of the button opens
// it with the slot's argument, and a slot that no bar placed opens nothing.
TEST_F(popup_test, plus_buttons_open_their_window_through_the_bar_join) {
  contents::shop::shop_installer::install();
  pm().show(1);
  pump(10);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  ASSERT_TRUE(bar);
  struct row {
    ui::stat::stat_abstract* slot;
    unsigned kind;
    int tab;  // -1: no argument
  } rows[] = {{bar->gold().get(), popup_enums::POPUP_SHOP, 3},
              {bar->star_stone().get(), popup_enums::POPUP_SHOP, 1},
              {bar->ruby().get(), popup_enums::POPUP_SHOP, 0},
              {bar->rebirth_point().get(), popup_enums::POPUP_REBIRTH, -1}};
  for (const auto& r : rows) {
    const auto joined = std::find_if(bar->openers().begin(), bar->openers().end(),
                                     [&](const auto& o) { return o.name == r.slot->join_name(); });
    ASSERT_NE(joined, bar->openers().end()) << r.slot->join_name();
    EXPECT_EQ(joined->opens, r.kind);
    EXPECT_EQ(joined->button().get(), r.slot->btn_plus().get());
    if (r.tab < 0) {
      EXPECT_FALSE(joined->arg);
    } else {
      EXPECT_EQ(std::any_cast<int>(joined->arg()), r.tab);
    }
    pm().hide(r.kind);
    pump(600);
    ASSERT_FALSE(pm().is_show(r.kind)) << r.slot->join_name();
    auto p = r.slot->btn_plus()->local_to_global({5, 5});
    stage_->on_pointer_down(0, p.x, p.y);
    stage_->on_pointer_up(0, p.x, p.y);
    pump(600);
    EXPECT_TRUE(pm().is_show(r.kind)) << r.slot->join_name();
  }
  pm().hide(popup_enums::POPUP_REBIRTH);
  pump(600);
  auto loose = ui::stat::stat_rebirth_point::create();
  loose->onClickPlus();
  pump(600);
  EXPECT_FALSE(pm().is_show(popup_enums::POPUP_REBIRTH)) << "a slot outside the bar opens nothing";
}

// The bar stands bright over windows of layers above its buttons' windows: a tap there opens its
// window on top on its own layer, the windows over that place closed first and no other (a window
// beneath stays, under it); a shop already open turns to the slot's tab where it stands; the back
// key then closes the window the tap opened.
TEST_F(popup_test, the_bars_buttons_open_their_window_on_top_over_any_window) {
  contents::shop::shop_installer::install();
  constexpr unsigned SHOP = popup_enums::POPUP_SHOP;
  constexpr unsigned REBIRTH = popup_enums::POPUP_REBIRTH;
  constexpr unsigned OPTION = popup_enums::POPUP_OPTION;          // layer 1
  constexpr unsigned BRIEF = popup_enums::POPUP_EQUIPMENT_BRIEF;  // layer 5, made plain
  const auto plain_brief = vesk::test::test_window::make_kind_as_test_window(BRIEF);
  pm().show(1);
  pump(10);
  auto bar = std::dynamic_pointer_cast<ui::stat::stat>(pm().get_popup(1));
  ASSERT_TRUE(bar);
  const auto drawn_over = [this](unsigned in_a, unsigned in_b) {
    if (pm().layer_of(in_a) != pm().layer_of(in_b)) return pm().layer_of(in_a) > pm().layer_of(in_b);
    const auto* layer = pm().get_popup(in_a)->parent();
    return layer->get_child_index(pm().get_popup(in_a).get()) > layer->get_child_index(pm().get_popup(in_b).get());
  };
  struct row {
    const char* name;
    // Shown in this order (the shop on its items' tab).
    std::vector<unsigned> shown;
    ui::stat::stat_abstract* slot;
    unsigned opens;
    std::set<unsigned> closed;
  };
  const row rows[] = {
      {"the star stone + over a brief over the shop", {OPTION, SHOP, BRIEF}, bar->star_stone().get(), SHOP, {BRIEF}},
      {"the ruby + over the shop alone", {SHOP}, bar->ruby().get(), SHOP, {}},
      {"the rebirth point + over the shop", {OPTION, SHOP}, bar->rebirth_point().get(), REBIRTH, {SHOP}},
      {"the gold + over a brief", {OPTION, BRIEF}, bar->gold().get(), SHOP, {BRIEF}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    for (unsigned kind : {SHOP, REBIRTH, OPTION, BRIEF}) pm().hide(kind);
    pump(700);
    for (unsigned kind : r.shown) {
      ASSERT_TRUE(pm().show(kind, kind == SHOP ? std::any(3) : std::any()));
      pump(700);
      ASSERT_TRUE(pm().is_show(kind)) << kind;
    }
    const auto shop_before = pm().is_show(SHOP) ? pm().get_popup(SHOP) : nullptr;
    r.slot->onClickPlus();
    pump(700);
    for (unsigned kind : r.shown) {
      if (kind != r.opens) {
        EXPECT_EQ(pm().is_show(kind), !r.closed.count(kind)) << kind;
      }
    }
    ASSERT_TRUE(pm().is_show(r.opens));
    EXPECT_EQ(pm().layer_of(r.opens), popup_factory::get_layer(r.opens));
    for (unsigned kind : r.shown) {
      if (kind != r.opens && pm().is_show(kind)) {
        EXPECT_TRUE(drawn_over(r.opens, kind)) << kind;
      }
    }
    ASSERT_FALSE(pm().show_popup_index_vec().empty());
    EXPECT_EQ(pm().show_popup_index_vec().back(), r.opens);
    if (r.opens == SHOP && shop_before) {
      EXPECT_EQ(pm().get_popup(SHOP), shop_before) << "the open shop turns where it stands";
      const auto* shop = dynamic_cast<contents::shop::ui::shop::shop*>(pm().get_popup(SHOP).get());
      ASSERT_TRUE(shop);
      EXPECT_EQ(shop->temp_tab(), std::any_cast<int>(r.slot->opens_arg()));
    }
  }
}

}  // namespace
