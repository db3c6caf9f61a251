// The equipment reinforcement popup (kind 35) and its widgets: the name line with the next
// level, the stat rows that change, the ingredient slots greyed while short, the help line
// and the cost button by the blacksmith's check, a step that refreshes the window, and the
// maximum level without a step.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/screen_stage.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace {

namespace eq = vesk::contents::equipment::logic;
using nlohmann::json;
using vesk::contents::equipment::ui::reinforcement::equipment_reinforcement;

// Row of the item data that weapon() builds from. It is not an inventory index.
constexpr int D_ITEM = 0;

// Looks the text up by key in the language set in SetUp, so the expectations follow the language
// table and don't hold copies of its wording.
const std::string& text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// A headless stage with the layer stack, the equipment tables and the feature installed;
// the popup service records the confirmation it is asked for.
class reinforcement_popup : public ::testing::Test {
 protected:
  // The services and tables are singletons that outlive a test, so everything one test could leave
  // behind is reset here before it is filled again. A failed ASSERT in SetUp makes gtest skip the
  // test body, so no test runs with half of its data loaded.
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    vesk::logic::enums::set_screen_metrics(1360, 768, 768, 60);
    vesk::service_installer::install();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets its own database file, named after suite and test. Deleting the old file
    // keeps saves from an earlier run out of load_saved_data below, and the folder has to exist
    // before the storage is opened.
    const auto db = std::filesystem::path(VESK_BINARY_DIR) / "test-equipment-screens" /
                    (std::string(info->test_suite_name()) + "." + info->name() + ".db");
    std::filesystem::create_directories(db.parent_path());
    std::filesystem::remove(db);
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open(db.string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
    stage_->set_color(0x305060);
    auto& layers = vesk::common_lib::layer::gpu::layer_manager::getInstance();
    layers.init_layer();
    stage_->add_child(vesk::common_lib::layer::gpu::layer_manager::instance_ptr());
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    // The boot loader is told the state data is complete first, then asked to load the saved data
    // from the fresh database.
    boot.set_state_data_load_complete();
    boot.load_saved_data();
    vesk::common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        vesk::common_lib::image::image_manager::TEXTURE_ATLAS_COMMON,
        vesk::platform::placeholder::make_atlas("common"));
    // The item pictures' atlas, as the login loads it; placeholder regions for its art.
    vesk::common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        vesk::common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT,
        vesk::platform::placeholder::make_atlas("equipment"));
    // The items, their stats and the prices checked below come from these tables, so a table that
    // fails to load stops the test here and not later at a puzzling number.
    ASSERT_TRUE(eq::equipment_ability_detail_data::local_data::getInstance().load_data());
    ASSERT_TRUE(eq::equipment_ability_data::local_data::getInstance().load_data());
    ASSERT_TRUE(eq::base_data::local_data::getInstance().load_data());
    ASSERT_TRUE(eq::data::local_data::getInstance().load_data());
    ASSERT_TRUE(eq::stat_data::equipment_stat_local_data_weapon::getInstance().load_data());
    // Inventory, ingredients and user data start empty. The shortage tests count on holding no
    // stones and no points.
    inventory().reset(false);
    vesk::contents::ingredient::logic::ingredient_info_manager::getInstance().clear();
    vesk::logic::user::user_data::getInstance().clear();
    // Stores the confirm callback and doesn't run it. A test can then check that nothing has
    // changed while the question is open, and answer it by calling confirm() itself.
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup =
        [this](int in_kind, const std::string& in_key, const std::string&, std::function<void()> in_confirm) {
          asked.push_back({in_kind, in_key});
          confirm = std::move(in_confirm);
          return true;
        };
    vesk::test::frame(nullptr, 0);
  }
  void TearDown() override {
    inventory().reset(false);
    vesk::test::reset_all();
    vesk::platform::local_storage::getInstance().clear();
    stage_.reset();
  }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  void run(double in_ms) { vesk::equipment_screens_test::run_stage(stage_.get(), in_ms); }
  void tap(const vesk::platform::display_object& in_obj) { vesk::equipment_screens_test::tap_stage(*stage_, in_obj); }
  void capture(const std::string& in_name) {
    EXPECT_TRUE(vesk::equipment_screens_test::capture_stage(*stage_, in_name));
  }
  // A D weapon with one stat, attack 100, at a level, in the inventory.
  static std::shared_ptr<eq::info::equipment_info> weapon(int in_lv) {
    // Starts from a freshly made item's own save record, so every field the loader expects is
    // there, and then replaces only the stats and the level. With the one stat fixed at 100, the
    // expected numbers can be exact.
    const auto made = inventory().make_info(D_ITEM);
    json record = made->save();
    record["s"] = json{{"0", json{{"i", 0}, {"v", 100}}}};
    record["l"] = in_lv;
    eq::info::equipment_info copy(-1, D_ITEM);
    EXPECT_TRUE(copy.load(&record));
    // copy is a local, so the function returns the entry read back from the inventory. That is the
    // object whose level the tests watch after a step.
    const int index = inventory().add_item(&copy, false, false, false);
    return inventory().get_info_using_inventory_index(index);
  }
  std::shared_ptr<equipment_reinforcement> open(const std::shared_ptr<eq::info::equipment_info>& in_item) {
    // Goes through the equipment manager's own call, which takes the item. The cast gives null
    // when the popup shown is of another class, so callers check the result first.
    EXPECT_TRUE(eq::equipment_manager::getInstance().show_reinforcement_popup(in_item));
    run(700);
    return std::dynamic_pointer_cast<equipment_reinforcement>(
        vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
            vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT));
  }
  static std::string name_at(const eq::info::equipment_info& in_item, int in_lv) {
    // Uses the same formatter for the expected name, so a test checks how the popup puts the line
    // together and not the wording of the name.
    return eq::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(in_item.name(), -1, in_lv, true,
                                                                                     in_item.equipment_index());
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::vector<std::pair<int, std::string>> asked;
  // Empty until a popup has asked for confirmation. Calling an empty std::function throws, so
  // tests check asked first.
  std::function<void()> confirm;
};

TEST_F(reinforcement_popup, level_0_offers_the_step_to_1_with_its_changes_and_price) {
  const auto item = weapon(0);
  ASSERT_TRUE(item);
  const auto w = open(item);
  ASSERT_TRUE(w) << "kind 35 is made as the reinforcement popup";
  ASSERT_TRUE(w->visible());
  EXPECT_EQ(w->txt_name()->text(), name_at(*item, 0) + " -> <font color='#00FF00'>+1</font>");
  // The expected string above comes from the shared formatter and would follow it if level 0 were
  // left out. This check makes sure that "+0" is really written.
  EXPECT_NE(w->txt_name()->text().find(" +0 -> "), std::string::npos);
  EXPECT_EQ(w->lv()->txt_value()->text(), "+0");

  ASSERT_EQ(w->stats()->shown_count(), 1);
  const auto& row = w->stats()->items()[0];
  // The row shows the value after the step, not the present one: attack 100 becomes 107, and the
  // difference stands beside it as +7.
  EXPECT_EQ(row->txt_value()->text(), "107");
  EXPECT_EQ(row->txt_diff()->text(), "(+7)");
  EXPECT_EQ(row->txt_diff()->color(), 0x00FF00u);

  // Short of the one D stone and the 2,000 points: greyed slot, disabled button, help line.
  const auto& slots = w->ingredients()->items();
  // The count is the amount needed, since the text is "1" while none is held. A D weapon's first
  // step needs one kind only, so the second slot stays blank.
  EXPECT_EQ(slots[0]->txt_count()->text(), "1");
  EXPECT_TRUE(slots[0]->is_grey());
  EXPECT_FALSE(slots[1]->txt_count()->visible());
  EXPECT_EQ(w->btn_reinforcement()->txt_cost()->text(), "2,000");
  EXPECT_FALSE(w->btn_reinforcement()->btn()->enabled());
  EXPECT_FLOAT_EQ(w->btn_reinforcement()->alpha(), 0.5f);
  // Both stones and points are short, but the line names the ingredients. The points message
  // appears only once the stone has been given below.
  EXPECT_EQ(w->txt_help()->text(), "*" + text("REINFORCEMENT_INGREDIENT_SHORTAGE"));

  ASSERT_TRUE(vesk::logic::services::ingredients().take_item(0, 1, false));
  // The window is asked to read the holdings again, after which the slot loses its grey and the
  // next reason takes over the help line.
  ASSERT_TRUE(w->refresh());
  EXPECT_FALSE(slots[0]->is_grey());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("NOT_ENOUGH_REBIRTH_POINT"));
  capture("equipment_reinforcement_lv0.png");
}

TEST_F(reinforcement_popup, a_confirmed_step_raises_the_level_and_shows_the_next) {
  const auto item = weapon(0);
  // Enough for this step and the one after. The first takes 1 stone and 2,000 points, leaving 6
  // stones and 18,000 points against a next price of 6 and 14,500.
  ASSERT_TRUE(vesk::logic::services::ingredients().take_item(0, 7, false));
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().rebirth_point_add(20000, "test", false));
  const auto w = open(item);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->btn_reinforcement()->btn()->enabled());
  EXPECT_FALSE(w->txt_help()->visible());
  tap(*w->btn_reinforcement()->btn());
  // Must be fatal: asked[0] is read next, and confirm is set only when a popup was requested.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<int, std::string>{3, "REINFORCEMENT_CONFIRM"}));
  EXPECT_EQ(item->reinforcement_lv(), 0) << "nothing happens before the confirmation";
  // Runs the stored answer. The checks below follow without a refresh() from the test, so the
  // window has to update itself after the step.
  confirm();
  EXPECT_EQ(item->reinforcement_lv(), 1);
  EXPECT_EQ(w->txt_name()->text(), name_at(*item, 1) + " -> <font color='#00FF00'>+2</font>");
  // The popup now looks one level further ahead: 107 at level 1, so 114 is offered for level 2.
  EXPECT_EQ(w->stats()->items()[0]->txt_value()->text(), "114");
  EXPECT_EQ(w->ingredients()->items()[0]->txt_count()->text(), "6");
  EXPECT_EQ(w->btn_reinforcement()->txt_cost()->text(), "14,500");
}

TEST_F(reinforcement_popup, level_30_offers_no_step) {
  // Built straight at the top level, so no steps have to be paid for on the way.
  const auto item = weapon(30);
  const auto w = open(item);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->visible());
  // The name stands alone, without the arrow and the next level that lower levels add.
  EXPECT_EQ(w->txt_name()->text(), name_at(*item, 30));
  EXPECT_FALSE(w->btn_reinforcement()->visible());
  EXPECT_FALSE(w->stats()->visible());
  // Every slot is blank, as there is no next step to need anything.
  for (const auto& slot : w->ingredients()->items()) EXPECT_FALSE(slot->img_icon()->visible());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("REINFORCEMENT_MAX_LV"));
  EXPECT_EQ(w->lv()->txt_value()->text(), "+30");
  capture("equipment_reinforcement_lv30.png");
}

TEST_F(reinforcement_popup, the_tutorial_step_is_free_and_unconfirmed) {
  // The tutorial's item (equipment 26, grade C) with nothing held.
  const int index = inventory().add_item_using_data_index(26, false, false);
  const auto item = inventory().get_info_using_inventory_index(index);
  // Reports two tutorial types as playing, 0 and 13, and no other.
  vesk::test::fake<vesk::test::fake_tutorial>().on_is_playing = [](int in_type) {
    return in_type == 0 || in_type == 13;
  };
  const auto w = open(item);
  ASSERT_TRUE(w);
  // Nothing is held, yet the price is 0 and the button is live. The help line is worked out
  // separately from the real holdings, so it still reports the shortage.
  EXPECT_EQ(w->btn_reinforcement()->txt_cost()->text(), "0");
  EXPECT_TRUE(w->btn_reinforcement()->btn()->enabled());
  EXPECT_EQ(w->txt_help()->text(), "*" + text("REINFORCEMENT_INGREDIENT_SHORTAGE")) << "the real shortage still shows";
  tap(*w->btn_reinforcement()->btn());
  // The tap acts at once: no question is recorded, and the level is already 1 without a call to
  // confirm().
  EXPECT_TRUE(asked.empty()) << "no confirmation during the tutorial";
  EXPECT_EQ(item->reinforcement_lv(), 1);
}

TEST_F(reinforcement_popup, widgets_show_changes_needs_and_costs) {
  namespace ui = vesk::contents::equipment::ui::reinforcement;
  using vesk::obj::unit::stat::stat_data;
  // Only changed stats take rows, in the current list's order; a percent stat falls in red.
  auto stats = ui::stat::stat_group::create();
  // Stat 0 is 100 in both lists and is dropped. Stat 4 goes from 500 to 550, shown as +50. Stat 7
  // goes from 0.05 to 0.035 and is written as a percentage, 3.5% with -1.5%.
  ASSERT_TRUE(stats->set_info(std::vector<stat_data>{{0, 100}, {4, 500}, {7, 0.05}},
                              std::vector<stat_data>{{0, 100}, {4, 550}, {7, 0.035}}));
  ASSERT_EQ(stats->shown_count(), 2);
  // The rows close up: the first row holds the second stat of the list, because the unchanged one
  // takes no row.
  EXPECT_EQ(stats->items()[0]->txt_value()->text(), "550");
  EXPECT_EQ(stats->items()[0]->txt_diff()->text(), "(+50)");
  EXPECT_EQ(stats->items()[1]->txt_value()->text(), "3.5%");
  EXPECT_EQ(stats->items()[1]->txt_diff()->text(), "(-1.5%)");
  EXPECT_EQ(stats->items()[1]->txt_diff()->color(), ui::stat::stat_item::DIFF_COLOR_DOWN);
  // With no list the call returns false before touching the rows, so the two from the last call
  // remain.
  EXPECT_FALSE(stats->set_info(std::nullopt, std::nullopt));
  EXPECT_EQ(stats->shown_count(), 2) << "no current list changes nothing";

  // Needs beyond the last slot are not shown; a need of 0 leaves its slot empty.
  ASSERT_TRUE(vesk::logic::services::ingredients().take_item(0, 5, false));
  // Sets up both sides of the limit: 5 held against a need of 5 is enough, 4 against 5 is not.
  ASSERT_TRUE(vesk::logic::services::ingredients().take_item(1, 4, false));
  auto needs = ui::ingredient::ingredient_group::create(2);
  // Three needs for two slots. The third, one piece of type 2, has nowhere to go, and the call
  // still returns true.
  ASSERT_TRUE(needs->set_info({{0, 5}, {1, 5}, {2, 1}}));
  EXPECT_FALSE(needs->items()[0]->is_grey()) << "owned 5 of 5";
  EXPECT_TRUE(needs->items()[1]->is_grey()) << "owned 4 of 5";
  EXPECT_EQ(needs->items()[1]->type(), 1);
  // Refills the same slots. The first had a count and must now hide it, and the second changes
  // from type 1 to type 3.
  ASSERT_TRUE(needs->set_info({{0, 0}, {3, 1}}));
  EXPECT_FALSE(needs->items()[0]->txt_count()->visible());
  EXPECT_EQ(needs->items()[1]->type(), 3);

  // A negative cost is refused and the old one stays.
  auto cost = ui::buy_btn::create(vesk::ui::util::gpu::util::solid_texture(200, 56, 0x3F7F4F), [] {});
  ASSERT_TRUE(cost->set_info(3, 12345));
  // Refused as a whole, so the text checked next is still the one for 12,345.
  EXPECT_FALSE(cost->set_info(3, -1));
  EXPECT_EQ(cost->txt_cost()->text(), "12,345");
  // One call changes two things, the fading of the whole widget and whether its button takes taps.
  cost->set_enabled(false);
  EXPECT_FLOAT_EQ(cost->alpha(), 0.5f);
  EXPECT_FALSE(cost->btn()->enabled());
  // These widgets were never added to the stage, so the test disposes of them itself.
  stats->dispose();
  needs->dispose();
  cost->dispose();
}

TEST_F(reinforcement_popup, closes_at_once_without_an_item) {
  // Calls the popup manager directly, without an item, which open() can't do because it goes
  // through the equipment manager.
  vesk::ui::popup::gpu::popup_manager::getInstance().show(
      vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT);
  run(700);
  const auto w = vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(
      vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT);
  // Accepts any of three ends: no longer registered, disposed, or merely hidden. The null test
  // comes first so that the other two never read through an empty pointer.
  EXPECT_TRUE(!w || w->is_disposed() || !w->visible());
}

}  // namespace
