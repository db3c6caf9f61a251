/*
 * Boots the game on a fake clock for each test, with its own save file and a stage no window
 * shows, then offers ways to drive and inspect that stage. SetUp goes from clock and services to
 * static tables, local saves, emptied equipment state and finally the stage with its layers and
 * atlases, each step relying on the ones before it. The helpers work on the stage kept in stage_
 * or on the game's singletons, so they need a SetUp that ran to its end. The event counter stands
 * apart and needs just a dispatcher.
 */
#include "collection_fixture.h"

#include <filesystem>

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/placeholder.h"
#include "screen_stage.h"
#include "service_installer.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::equipment_screens_test {

namespace eq = contents::equipment::logic;

void collection_fixture::SetUp() {
  clock_ = platform::install_fake_clock();
  test::reset_all();
  logic::enums::set_screen_metrics(1360, 768, 768, 60);
  service_installer::install();
  logic::lang::lang_manager::getInstance().set_lang(0);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The file is named after suite and test, so a test "opens" in suite "album" gets album.opens.db
  // and shares no saves with another test.
  const auto db = std::filesystem::path(VESK_BINARY_DIR) / "test-equipment-screens" /
                  (std::string(info->test_suite_name()) + "." + info->name() + ".db");
  std::filesystem::create_directories(db.parent_path());
  // Drops the file a previous run left behind, since load_saved_data below would otherwise bring
  // its contents into this run; a missing file is no error here.
  std::filesystem::remove(db);
  ASSERT_TRUE(platform::local_storage::getInstance().open(db.string()));
  auto& boot = logic::game::boot_loader::getInstance();
  ASSERT_TRUE(boot.load_data());
  // Leaves as soon as the state reaches the complete value or passes it, and runs no frame if it
  // is already there. The cap of 200 frames keeps a stalled load from hanging the run.
  for (int i = 0; i < 200 && boot.state_init_etc() < logic::game::boot_loader::STATE_INIT_ETC_DATA_LOAD_COMPLETE; ++i)
    test::frame(nullptr, 1);
  logic::save_data::save_data_manager::install_boot_loader();
  // The state is set by hand, and before load_saved_data, the same order the equipment fixture
  // uses.
  boot.set_state_data_load_complete();
  ASSERT_TRUE(boot.load_saved_data());
  // The load finishes over several frames, so the loop pumps them, 80 at most, and the assertion
  // after it turns a load that never ends into a test failure.
  for (int i = 0; i < 80 && !boot.did_load_saved_data(); ++i) test::frame(nullptr, 1);
  ASSERT_TRUE(boot.did_load_saved_data());
  // Owned items, loadouts, cards and album entries start empty in every test.
  eq::info::equipment_info_manager::getInstance().reset(false);
  // These resets come after the saves are loaded, so nothing the load put into the managers
  // survives them.
  eq::set_info::equipment_set_info_manager::getInstance().reset();
  eq::equipment_card::equipment_card_info_manager::getInstance().reset();
  eq::equipment_album_info::equipment_album_info_manager::getInstance().reset(false);
  // The size matches the 1360 x 768 given to set_screen_metrics above; change both together.
  stage_ = platform::display_stage::create(1360, 768);
  stage_->set_color(0x305060);
  common_lib::layer::gpu::layer_manager::getInstance().init_layer();
  stage_->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
  auto& images = common_lib::image::image_manager::getInstance();
  images.asset_store().add_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON,
                                 platform::placeholder::make_atlas("common"));
  images.asset_store().add_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT,
                                 platform::placeholder::make_atlas("equipment"));
  test::frame(nullptr, 0);
}

// Also runs when an assertion ended SetUp early, in which case stage_ is still null and resetting
// it does nothing. The stage goes last, so it still exists while reset_all runs.
void collection_fixture::TearDown() {
  test::reset_all();
  platform::local_storage::getInstance().clear();
  stage_.reset();
}

void collection_fixture::run(double in_ms, double in_step_ms) { run_stage(stage_.get(), in_ms, in_step_ms); }

void collection_fixture::tap(const platform::display_object& in_obj) { tap_stage(*stage_, in_obj); }

bool collection_fixture::capture(const std::string& in_name) { return capture_stage(*stage_, in_name); }

std::shared_ptr<platform::display_object> collection_fixture::registered(unsigned in_kind) const {
  return ui::popup::gpu::popup_manager::getInstance().get_popup(in_kind);
}

// A kind counts as open only if the manager has a window for it that is neither disposed nor
// hidden; an unregistered kind gives false.
bool collection_fixture::is_open(unsigned in_kind) const {
  auto w = registered(in_kind);
  return w && !w->is_disposed() && w->visible();
}

// Runs no frames itself, unlike open(), which adds 700 ms after it.
void collection_fixture::show(unsigned in_kind, const std::any& in_arg) {
  ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
}

int collection_fixture::add_item(int in_equipment_index) {
  return eq::info::equipment_info_manager::getInstance().add_item_using_data_index(in_equipment_index, true, false);
}

// Gives -1 and leaves the album alone when no info can be made for the index. The level is set
// before the item is handed over, so the album receives it already reinforced.
int collection_fixture::add_album_item(int in_equipment_index, int in_lv) {
  auto item = eq::info::equipment_info_manager::getInstance().make_info(in_equipment_index);
  if (!item) return -1;
  item->set_reinforcement_lv(in_lv);
  return eq::equipment_album_info::equipment_album_info_manager::getInstance().add_item(item.get(), false, false);
}

// The listener captures this object's address, so the counter must stay where it was built; a copy
// would not be updated.
event_counter::event_counter(platform::event_dispatcher& in_source, const std::string& in_name) {
  handle = platform::listen(in_source, in_name, [this](const platform::common_event& in_event) {
    ++count;
    // The int may be the payload itself or sit inside an event_record. Other payloads still count
    // but leave last unchanged: a 7 followed by an event without an int gives count 2 and last 7.
    if (const int* v = in_event.get<int>()) last = *v;
    if (const auto* r = in_event.get<common_lib::event::event_record>())
      if (const int* v = std::any_cast<int>(&r->data)) last = *v;
  });
}

}  // namespace vesk::equipment_screens_test
