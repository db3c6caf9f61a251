// The document object with the game's real services: boot to the lobby, the shared
// asset store, the calls other packages make into the shell, and the reset of all
// saved state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/local_obj.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_manage/skill_manage.h"
#include "contents/skill/ui/skill_manage/skill_shop.h"
#include "gpu_main.h"
#include "handler/ane_handler_android.h"
#include "logic/game/boot_loader.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "main_document.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "platform/core/files.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "support/shell_fixture.h"
#include "tutorial/logic/type/type_abstract.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

namespace fs = std::filesystem;
using vesk::common_lib::stage::stage_manager;
using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;

class wiring_test : public shell_test::shell_fixture {
 protected:
  void SetUp() override {
    shell_fixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (auto& c : name)
      if (c == '/') c = '_';
    db_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / "integration" / (name + ".db");
    fs::create_directories(db_.parent_path());
    fs::remove(db_);
    ASSERT_TRUE(vesk::platform::local_storage::getInstance().open(db_.string()));
    stage_ = vesk::platform::display_stage::create(1360, 768);
  }
  void TearDown() override {
    doc_.reset();
    if (stage_) stage_->dispose();
    stage_.reset();
    shell_fixture::TearDown();
    vesk::platform::local_storage::getInstance().clear();
  }
  void start_document() {
    doc_ = std::make_unique<vesk::main_document>(*stage_, 1360, 768, 60, [this] { ++quits_; });
    ASSERT_TRUE(doc_->init());
  }
  // The application's frame; the document's root runs the game's frame clock itself.
  void frame() { vesk::test::frame(stage_.get(), 1000.0 / 60, false); }
  void frames_until(const std::function<bool()>& in_done, int in_max) {
    (void)vesk::test::frames_until(stage_.get(), in_done, in_max, 1000.0 / 60, false);
  }

  fs::path db_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::unique_ptr<vesk::main_document> doc_;
  int quits_ = 0;
};

class document_boot_test : public wiring_test, public ::testing::WithParamInterface<const char*> {};

TEST_P(document_boot_test, boots_offline_to_the_lobby_on_the_real_services) {
  ASSERT_TRUE(vesk::conf::select_mode(GetParam()));
  start_document();
  auto& hub = game_manager::getInstance();
  // The hub starts only once the font service answered; its package is missing here,
  // so it answers on the next loop pass with the fallback font.
  EXPECT_FALSE(hub.did_init());
  frame();
  ASSERT_TRUE(hub.did_init());
  // The image manager draws from the game's own asset store.
  ASSERT_TRUE(hub.asset_manager());
  EXPECT_EQ(hub.asset_manager().get(), &vesk::common_lib::image::image_manager::getInstance().asset_store());

  auto& stages = stage_manager::getInstance();
  // A new player: the remembered opening and then the opening in the lobby, each ended
  // by its idle skip after 60 s without a touch.
  auto& tutorial = vesk::logic::services::tutorial();
  auto& done = vesk::tutorial::tutorial_data_manager::getInstance();
  frames_until(
      [&] {
        return stages.current_stage_id() == 1 && done.is_exist(vesk::tutorial::tutorial_enum::TYPE_INTRO) &&
               !tutorial.is_playing(0);
      },
      60 * 200);
  EXPECT_TRUE(done.is_exist(vesk::tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE));
  EXPECT_TRUE(done.is_exist(vesk::tutorial::tutorial_enum::TYPE_INTRO));
  EXPECT_EQ(stages.current_stage_id(), 1u);
  EXPECT_FALSE(tutorial.is_playing(0));
  // The lobby's own atlas arrives a frame after the lobby asked for it.
  frames_until([] { return vesk::common_lib::image::image_manager::getInstance().loading_count() == 0; }, 60);
  EXPECT_EQ(vesk::logic::game::boot_loader::getInstance().loaded_tables().size(), 49u);
  // The boot's atlas step waited for the real common groups: with no files each one
  // arrived as a placeholder, in the game's store.
  for (const char* name : {"common", "pet", "equipment"}) EXPECT_TRUE(hub.asset_manager()->has_atlas(name)) << name;
  EXPECT_EQ(vesk::common_lib::image::image_manager::getInstance().loading_count(), 0);
  auto* handler = dynamic_cast<vesk::handler::ane_handler_android*>(doc_->platform_handler());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->display_state(), vesk::handler::ane_handler_android::DISPLAY_STATE_PLAIN);
  // A mobile row initialises the native extensions through the real handler.
  EXPECT_EQ(handler->game_service_handler() != nullptr, vesk::conf::is_mobile());
  EXPECT_EQ(quits_, 0);
}

INSTANTIATE_TEST_SUITE_P(modes, document_boot_test, ::testing::Values("local", "release_mobile_one_store"));

// The skill shop of a new player after the real boot: the boot loads the skill tables, so
// the 스킬 상점 tab, opened by a tap, lists every row of the shipped table but the hidden one
// and those of the skills she starts with.
TEST_F(wiring_test, the_skill_shop_tab_lists_the_shipped_rows_after_the_real_boot) {
  ASSERT_TRUE(vesk::conf::select_mode("release_mobile_one_store"));
  start_document();
  auto& stages = stage_manager::getInstance();
  auto& tutorial = vesk::logic::services::tutorial();
  frames_until([&] { return stages.current_stage_id() == 1; }, 60 * 200);
  ASSERT_EQ(stages.current_stage_id(), 1u);
  // The lobby's tutorials are ended at once rather than left to their idle skips.
  for (int i = 0; i < 600; ++i) {
    if (tutorial.is_playing(0)) (void)tutorial.end();
    frame();
  }
  ASSERT_FALSE(tutorial.is_playing(0));
  namespace sk = vesk::contents::skill;
  auto& table = ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance();
  std::set<int32_t> offered;
  for (int32_t i : table.index_vec())
    if (auto row = table.get_data_using_index(i);
        row && row->skill_index() != sk::ui::skill_manage::skill_shop::list::SKILL_HIDDEN &&
        !sk::logic::info::skill_info_manager::getInstance().get_info(row->skill_index()))
      offered.insert(row->skill_index());
  ASSERT_GT(offered.size(), 10u) << "the shipped shop rows were loaded by the boot";

  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show(vesk::common_lib::popup::popup_enums::POPUP_SKILL_HOME, {}));
  frames_until([&] { return popups.is_show(vesk::common_lib::popup::popup_enums::POPUP_SKILL_HOME); }, 120);
  for (int i = 0; i < 60; ++i) frame();
  auto home = std::dynamic_pointer_cast<sk::ui::skill_home::skill_home>(
      popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_SKILL_HOME));
  ASSERT_TRUE(home && home->manage());
  const auto* tab = dynamic_cast<const vesk::platform::display_object*>(
      home->manage()->tabs()->get_item(sk::ui::skill_manage::tab_list::TAB_SHOP));
  ASSERT_NE(tab, nullptr);
  const auto b = tab->get_bounds(stage_.get());
  stage_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  stage_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  for (int i = 0; i < 30; ++i) frame();
  auto* shop = dynamic_cast<sk::ui::skill_manage::skill_shop_page*>(home->manage()->current_page());
  ASSERT_NE(shop, nullptr) << "the tap opened the shop tab";
  ASSERT_NE(shop->shop_list(), nullptr);
  std::set<int32_t> listed;
  for (unsigned i = 0; i < shop->shop_list()->info_index(); ++i)
    if (auto* row = dynamic_cast<sk::ui::skill_manage::skill_shop::item*>(shop->shop_list()->get_item(i).get()))
      listed.insert(row->skill_index());
  EXPECT_EQ(listed, offered);
  EXPECT_GT(shop->shop_list()->visible_item_sprite_count(), 0);
  fs::create_directories(fs::path(VESK_BINARY_DIR) / "screens");
  EXPECT_TRUE(
      vesk::platform::capture_png(*stage_, (fs::path(VESK_BINARY_DIR) / "screens" / "boot_skill_shop.png").string()));
}

TEST_F(wiring_test, ane_init_is_answered_by_the_platform_handler) {
  start_document();
  int completes = 0;
  auto h = vesk::platform::listen(game_manager::getInstance(), game_enum::EVENT_ANE_INIT_COMPLETE,
                                  [&](const auto&) { ++completes; });
  game_manager::getInstance().dispatch_event(game_enum::EVENT_ANE_INIT);
  vesk::test::frame(stage_.get(), 49, false);
  EXPECT_EQ(completes, 0);
  vesk::test::frame(stage_.get(), 1, false);
  EXPECT_EQ(completes, 1);
}

TEST_F(wiring_test, services_of_the_shell_are_installed) {
  start_document();
  frame();
  auto& tutorial = vesk::logic::services::tutorial();
  EXPECT_FALSE(tutorial.is_playing(0));
  // A one-step kind, so that the pet-draw tutorial can start.
  struct one_step : vesk::tutorial::logic::type::type_abstract {
    explicit one_step(vesk::tutorial::ui::tutorial* in_overlay) : type_abstract(4, in_overlay, true, true) {
      step_end_ = 1;
    }
    bool set_step(int in_step, const std::any&) override { return in_step == 0; }
    std::string name() const override { return "one_step"; }
  };
  vesk::tutorial::logic::type::type_factory::getInstance().add_kind(
      4, [](vesk::tutorial::ui::tutorial* in_overlay) { return std::make_unique<one_step>(in_overlay); });
  EXPECT_TRUE(tutorial.start(4));
  EXPECT_TRUE(tutorial.is_playing(0));
  EXPECT_EQ(tutorial.current_type(), 4);
  EXPECT_TRUE(tutorial.end());
  EXPECT_FALSE(tutorial.is_playing(0));
  EXPECT_EQ(vesk::logic::services::stages().current_stage_id(), 2);
  // The player's own save document is asked for by the account requests, which refuse
  // without a uid instead of sending an empty one.
  ASSERT_TRUE(vesk::logic::user::user_data::getInstance().uid().empty());
  EXPECT_FALSE(vesk::logic::user::user_connect_manager::getInstance().save_data_get());
}

TEST_F(wiring_test, a_full_reset_writes_defaults_over_an_unreadable_group) {
  start_document();
  frame();
  auto& boot = vesk::logic::game::boot_loader::getInstance();
  // A stored player record that cannot be read.
  const std::string bad = "@@not-base64@@";
  ASSERT_TRUE(vesk::common_lib::save_data::local_obj().save(vesk::logic::user::save_data::DATA_NAME, "/", "e", bad));
  boot.set_state_data_load_complete();
  ASSERT_TRUE(boot.load_saved_data());
  frames_until([&] { return boot.did_load_saved_data(); }, 120);
  ASSERT_TRUE(boot.did_load_saved_data());
  ASSERT_TRUE(vesk::logic::user::save_data::getInstance().is_unreadable());
  auto stored = [] {
    return vesk::common_lib::save_data::local_obj().load(vesk::logic::user::save_data::DATA_NAME, "/", "e");
  };
  // Other state the reset must clear.
  vesk::logic::user::user_data::getInstance().set_uid("u123");
  vesk::logic::ad::ad_cooltime_info_manager::getInstance().add_item(1);
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(51, true);
  EXPECT_EQ(stored(), bad) << "an unreadable record is never overwritten by ordinary saves";

  ASSERT_TRUE(boot.reset_saved_data(false, false));
  EXPECT_FALSE(vesk::logic::user::save_data::getInstance().is_unreadable());
  EXPECT_NE(stored(), bad) << "the reset on purpose writes the new player's record";
  EXPECT_FALSE(stored().empty());
  EXPECT_TRUE(vesk::logic::user::user_data::getInstance().uid().empty());
  EXPECT_FALSE(vesk::logic::ad::ad_cooltime_info_manager::getInstance().get_item(1).has_value());
  EXPECT_FALSE(vesk::tutorial::tutorial_data_manager::getInstance().is_exist(51));
  EXPECT_TRUE(boot.unreadable_save_groups().empty());
  // (false, false) keeps the stage and the init state.
  EXPECT_EQ(stage_manager::getInstance().current_stage_id(), 2u);
  EXPECT_TRUE(boot.did_load_saved_data());
}

// The real binary, headless, in a folder with an empty assets/: the desktop default row
// and a local row whose server does not answer both start and end cleanly.
struct binary_case {
  const char* name;
  const char* args;
  const char* lobby_trace;  // empty: a release row traces nothing
  bool damaged_store = false;
};

class binary_boot_test : public ::testing::TestWithParam<binary_case> {};

TEST_P(binary_boot_test, boots_headless_and_exits_cleanly) {
  const auto& c = GetParam();
  fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / (std::string("integration-") + c.name);
  fs::remove_all(dir);
  fs::create_directories(dir / "assets");
  fs::create_directories(dir / "data");
  fs::create_directories(fs::path(VESK_BINARY_DIR) / "screens");
  const fs::path shot = fs::path(VESK_BINARY_DIR) / "screens" / (std::string("integration_") + c.name + ".png");
  fs::remove(shot);
  if (c.damaged_store) {
    ASSERT_TRUE(vesk::platform::write_file(dir / "data" / "storage.db", "not a database"));
  }
  std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 90 '" +
                    std::string(VESK_GAME_BINARY) + "' --headless --fast " + c.args + " --assets-dir '" +
                    (dir / "assets").string() + "' --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                    shot.string() + "' 2> stderr.txt > stdout.txt";
  int rc = std::system(cmd.c_str());
  std::ifstream in(dir / "stderr.txt");
  std::stringstream err;
  err << in.rdbuf();
  EXPECT_EQ(rc, 0) << err.str();
  if (*c.lobby_trace) {
    EXPECT_NE(err.str().find(c.lobby_trace), std::string::npos) << err.str();
  }
  EXPECT_TRUE(fs::exists(shot));
  if (c.damaged_store) {
    // Even a release row, which traces nothing, keeps a record of what went wrong.
    const std::string log = vesk::platform::read_file(dir / "data" / vesk::platform::LOG_FILE_NAME).value_or("");
    EXPECT_NE(log.find(" W [storage] "), std::string::npos) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(
    rows, binary_boot_test,
    ::testing::Values(binary_case{"desktop_default", "--frames 10000 --mode release_mobile_one_store", ""},
                      binary_case{"dead_server", "--frames 10000 --mode local --server http://127.0.0.1:9",
                                  "[stage_world] show"},
                      binary_case{"damaged_store", "--frames 300 --mode release_mobile_one_store", "", true}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

}  // namespace
