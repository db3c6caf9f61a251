#pragma once
// An arena battle stage headless on the fake clock against the tests' loopback game
// server: the real game booted on a fresh save, the one stage under test with the lobby,
// the server answering the arena's requests. The opponent is the player's own save
// document as the server hands it out (or a document a case writes), loaded through the
// real matching chain or straight into the opponent copies.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"
#include "stages/battle_stage_fixture.h"
#include "support/harness.h"
#include "support/server/fake_game_server.h"

namespace pvp_stage_test {

using json = nlohmann::json;

// The save groups whose opponent copies a fight reads.
inline const std::vector<std::string> OPPONENT_GROUPS = {
    "hero",         "pet_v2",       "skill",       "skill_set", "dungeon",  "equip_set", "equip_ring", "equip_armor",
    "equip_shield", "equip_weapon", "equip_album", "artifact",  "pet_deck", "animal",    "ring_pet"};

class pvp_stage_fixture : public dungeon_battle_test::battle_stage_fixture {
 protected:
  static constexpr double STAR_STONES = 1000;
  // The price of an entry without a free one (shop product 28).
  static constexpr double ENTRY_PRICE = 200;

  using battle_stage_fixture::battle_stage_fixture;

  void SetUp() override {
    battle_stage_fixture::SetUp();
    auto& user = vesk::logic::user::user_data::getInstance();
    user.set_uid("u42");
    user.set_platform_user_id("local-1");
    // Enough for a paid entry (no free entries are held).
    (void)user.star_stone_add(STAR_STONES, "test", false);
    server_ = std::make_unique<vesk::test::fake_game_server>();
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::conf::set_server_base("http://" + server_->address());
    vesk::logic::network::server_info_manager::getInstance().push_ip(server_->address());
    auto& session = vesk::logic::network::Session::getInstance();
    ASSERT_TRUE(session.network_check_start());
    ASSERT_TRUE(net_until([&] { return session.is_network_available(); }));
    session.set_did_login(true);
    session.set_db_idx(7);
    // What the game asks besides the arena, answered so that no failed request drops
    // the queued ones behind it: the save version and upload, the season reward (none).
    server_->on_reply("platform_version_get_req", {"-1"});
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
    server_->on_reply("pvp_reward_take_req", {"0"});
    server_->on_reply("rebirth_buff_enable2_req", {"0"});
    // The lobby's own timed requests (the time-away report, the daily mission and time
    // attack resets) get an empty answer, as the program form of this server gives them:
    // a refused one would put the game offline before the next entry.
    server_->on_any([](const vesk::test::fake_request&) { return std::string("h"); });
  }
  void TearDown() override {
    if (server_) server_->stop();
    battle_stage_fixture::TearDown();
    server_.reset();
  }

  // The player's own document, as an upload would carry it.
  static json own_document() { return json::parse(vesk::logic::save_data::util::util_save::build_document_text()); }
  // The text of each of the player's groups the opponent copies mirror.
  static std::map<std::string, std::string> own_groups() {
    std::map<std::string, std::string> out;
    for (const auto& item : vesk::logic::save_data::info::save_obj_info_manager::getInstance().items())
      if (item.instance()) out[item.key()] = item.instance()->make_info_text();
    return out;
  }
  // The matching chain's answers and those of the start and the end.
  void answer_arena(const json& in_document, std::vector<std::string> in_end = {"1021", "1000", "0", "0", "57"}) {
    server_->on_reply("pvp_enable_req", {"1", "1.7.18"});
    server_->on_reply("pvp_find_enemy_req", {"u9", "3"});
    server_->on_reply("user_name_get_req", {"Bob"});
    server_->on_reply("pvp_ranking_record_get2_req", {"u9", "1100", "3", "2", "5", "1234"});
    server_->on_reply("save_data_get2_req", {in_document.dump()});
    server_->on_reply("pvp_start_req", {"1"});
    server_->on_reply("pvp_end_req", std::move(in_end));
  }
  // Loads the opponent without the server: its record and its copies.
  static bool hold_opponent(const json& in_document) {
    auto& enemy = vesk::contents::pvp::logic::pvp_manager::getInstance().enemy_info();
    enemy.set_uid("u9");
    enemy.set_name("Bob");
    enemy.set_score(1100);
    enemy.set_rank(1234);
    return vesk::logic::save_data::save_data_manager::getInstance().set_enemy_info(in_document);
  }
  // Frames of the fake clock; the server's answers arrive between them (game time waits
  // for them), so the bound is in frames.
  bool net_until(const std::function<bool()>& in_done, int in_max_frames = 20000) {
    return vesk::test::steps_until(
        [&] {
          if (const int now = state(); visited_.empty() || visited_.back() != now) visited_.push_back(now);
          return in_done();
        },
        in_max_frames, [this] { vesk::test::frame(display_.get(), FRAME_MS); });
  }
  static unsigned current_stage() { return vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(); }

  std::unique_ptr<vesk::test::fake_game_server> server_;
};

}  // namespace pvp_stage_test
