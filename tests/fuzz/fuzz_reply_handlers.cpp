// Server answers through every request that reads one: the first byte picks the request
// (low 7 bits) and whether its answer comes ciphered as the server sends answers
// without a bar (high bit); the rest is the answer text. Each input starts from a fresh,
// logged-in session whose HTTP client is answered by a test transport: the probe of the
// server host is answered "ok", the picked request and the requests its handler sends in
// turn get the input text (a few of them; later ones get an empty answer, as a server
// that has nothing more to say). The loop then runs until the queue is idle.
// Checked: no crash, no input running over the fuzzer's time limit, the request sent,
// and the queue and the HTTP client empty at the end.
#include <any>
#include <string>
#include <vector>

#include "com/quill/googleiap/extensiongoogleiap.h"
#include "conf.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "fuzz_support.h"
#include "handler/iap/iap_handler_android.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/server_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "logic/util/util_crypt.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/http.h"
#include "platform/core/native_extension.h"
#include "platform/core/reachability.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "save_reset.h"
#include "support/fake_services.h"

using namespace vesk;
using logic::network::Session;
using logic::user::user_connect_manager;
using logic::user::user_data;

namespace {

constexpr const char* SERVER = "fuzz.invalid";
// Answers with the input text per input; the rest are answered empty. Handlers that ask
// again on a refusal (a taken account number, an unknown login) stop there.
constexpr int kFuzzedAnswers = 6;
constexpr int kMaxFrames = 2000;

struct state {
  std::string body;
  int answered = 0;
};
state g_state;

void reset_all() {
  platform::http_client::getInstance().clear();
  platform::event_loop::getInstance().clear();
  platform::reachability_monitor::getInstance().clear();
  logic::network::http_connect::getInstance().clear();
  Session::getInstance().clear();
  logic::network::server_info_manager::getInstance().clear();
  vesk::logic::services::registry::reset();
  logic::save_data::save_data_manager::getInstance().clear();
  logic::game::game_manager::getInstance().clear();
  logic::user::util::reserve_ledger::getInstance().clear();
  logic::game::game_connect_manager::getInstance().clear();
  user_connect_manager::getInstance().clear();
  contents::offline_mode::logic::offline_mode_manager::getInstance().clear();
  fuzz::reset_save_state();
  logic::util::util_crypt::getInstance().clear();
  logic::enums::PAY_HOST.clear();
  conf::clear();
  auto& store = platform::local_storage::getInstance();
  for (const auto& name : store.names()) store.remove(name);
}

void answer(const std::string& in_url, const std::string&, std::function<void(const platform::http_result&)> in_done) {
  if (in_url.find("state_check") != std::string::npos) {
    in_done({true, 200, "ok", ""});
    return;
  }
  const bool fuzzed = g_state.answered++ < kFuzzedAnswers;
  in_done({true, 200, fuzzed ? g_state.body : std::string(), ""});
}

// Runs the loop until nothing is queued or in flight; true when that happened in time.
bool run_until_idle() {
  auto& loop = platform::event_loop::getInstance();
  auto& http = platform::http_client::getInstance();
  auto& queue = logic::network::http_connect::getInstance();
  for (int i = 0; i < kMaxFrames; ++i) {
    loop.step_frame();
    if (http.in_flight() == 0 && queue.queue_size() == 0) return true;
  }
  return false;
}

// A logged-in session on the fuzz server, as after a normal start.
void go_online() {
  conf::select_mode(conf::MODE_RELEASE);
  conf::set_server_base(std::string("http://") + SERVER);
  auto& list = logic::network::server_info_manager::getInstance();
  list.push_ip(SERVER);
  list.set_pay_url();
  logic::enums::PAY_HOST = std::string("http://") + SERVER;
  platform::http_client::getInstance().set_test_transport(answer);
  auto& session = Session::getInstance();
  session.network_check_start();
  for (int i = 0; i < 10 && !session.is_network_available(); ++i) platform::event_loop::getInstance().step_frame();
  if (!session.is_network_available()) fuzz::fail("the fuzz server never became reachable");
  session.set_did_login(true);
  session.set_db_idx(7);
  user_data::getInstance().set_uid("u42");
  user_data::getInstance().set_platform_user_id("pid");
  vesk::test::fake<vesk::test::fake_shop>().on_cash_goods_product_id = [](int32_t) { return std::string("gem_pack"); };
}

using starter = void (*)();
// Every request with an answer handler, started through its public call.
const std::vector<starter>& requests() {
  using logic::game::game_connect_manager;
  static const std::vector<starter> all = {
      [] {
        Session::getInstance().set_did_login(false);
        Session::getInstance().connect();
      },
      [] {
        user_data::getInstance().set_uid("t1234");
        Session::getInstance().account_register_req();
      },
      [] {
        logic::network::server_info_manager::getInstance().clear();
        Session::getInstance().send_server_ip_get_req();
      },
      [] { Session::getInstance().send_current_version_req(); },
      [] { Session::getInstance().send_maintenance_req(); },
      [] { Session::getInstance().platform_get_req(1, "pid"); },
      [] { Session::getInstance().platform_add_req(1, "pid", "u42", 3); },
      [] { Session::getInstance().platform_version_set_req(1, "pid", 3); },
      [] { Session::getInstance().platform_version_get_req(); },
      [] { Session::getInstance().platform_remove_req(1, "pid"); },
      [] { Session::getInstance().platform_remove_req(1, "pid", [](bool) {}); },
      [] { Session::getInstance().save_data_req("{\"a\":1}"); },
      [] { user_connect_manager::getInstance().send_my_info_req(); },
      [] { user_connect_manager::getInstance().ban_get_req(); },
      [] { game_connect_manager::getInstance().send_basic_info_req(); },
      [] { user_connect_manager::getInstance().reward_reserve_get(); },
      [] { user_connect_manager::getInstance().save_data_get(); },
      [] { user_connect_manager::getInstance().purchase_reserve_remove("gem_pack", 1); },
      [] { game_connect_manager::getInstance().rebirth_buff_enable(); },
      [] { game_connect_manager::getInstance().hero_rebirth_point_reset(); },
      [] { game_connect_manager::getInstance().infinity_tower_restore(); },
      [] { game_connect_manager::getInstance().pet_deck_refund(); },
      [] { logic::ad::ad_connect_manager::getInstance().tnkad_get(); },
      [] { contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_get(); },
      [] {
        // The purchase payload, with a store to hand the purchase to; the handler must
        // outlive its answer.
        platform::extension_registry::getInstance().set_handler(
            com::quill::googleiap::extensiongoogleiap::ID,
            [](platform::extension_context&, const std::string&, const std::vector<std::any>&) { return std::any{}; });
        auto iap = std::make_unique<handler::iap::iap_handler_android>(nullptr);
        iap->buy(1);
        if (!run_until_idle()) fuzz::fail("the purchase payload request left the queue busy");
      },
  };
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::install_fake_clock();
  if (!platform::local_storage::getInstance().open(":memory:")) fuzz::fail("cannot open a store in memory");
  // The handlers' debug lines would cost more than the handlers.
  logic::log::log::getInstance().set_print_sink([](const std::string&) {});
  platform::set_trace_enabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& table = requests();
  const std::size_t kind = (data[0] & 0x7f) % table.size();
  const bool ciphered = (data[0] & 0x80) != 0;
  const std::string text(fuzz::as_text(data + 1, size - 1));

  reset_all();
  go_online();
  g_state.answered = 0;
  g_state.body = ciphered ? logic::util::util_crypt::getInstance().encrypt(text) : text;
  table[kind]();
  if (!run_until_idle()) fuzz::fail("request " + std::to_string(kind) + " left the queue busy");
  // Every entry sends its request in this setting; one that did not tests nothing.
  if (g_state.answered == 0) fuzz::fail("request " + std::to_string(kind) + " was never sent");
  reset_all();
  return 0;
}
