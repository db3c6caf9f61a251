// Cost of the save upload with a full-size player (every group filled) and of one
// group's local save. The upload document is built from all 49 groups, written as JSON
// text once and turned into the upload body (form text, Base64, prefix); the local
// save ciphers one group and writes it to the SQLite store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/game/game_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/raw_save_data.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "platform/core/cipher.h"
#include "platform/core/http.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"

namespace {

using vesk::logic::save_data::raw_save_data;
using vesk::logic::save_data::info::save_obj_info_manager;

// Every stand-in group gets in_entries records of eight fields (50: a late-game
// inventory in every group; 150: three times that); the wallet is filled too.
void fill_player(int in_entries) {
  static int done = -1;
  if (done == in_entries) return;
  done = in_entries;
  auto& user = vesk::logic::user::user_data::getInstance();
  user.clear();
  user.set_uid("t1234567890123456");
  (void)user.gold_add(1.5e15, "bench", false);
  (void)user.star_stone_add(123456, "bench", false);
  for (const auto& item : save_obj_info_manager::getInstance().items()) {
    auto* raw = dynamic_cast<raw_save_data*>(item.instance());
    if (!raw) continue;
    nlohmann::json records = nlohmann::json::object();
    for (int i = 0; i < in_entries; ++i)
      records[std::to_string(i)] = {{"idx", i},
                                    {"l", i % 200},
                                    {"g", i % 7},
                                    {"c", 12345678 + i},
                                    {"e", i * 3.5},
                                    {"t", 1767225600 + i},
                                    {"o", {i % 5, i % 9, i % 11}},
                                    {"s", "opt"}};
    nlohmann::json info = nlohmann::json::object();
    for (const auto& top : raw->top_keys()) info[top] = records;
    raw->set_raw(std::move(info));
  }
}

std::string upload_body() {
  const std::string text = vesk::logic::save_data::util::util_save::build_document_text();
  const std::string form = vesk::platform::form_encode({{"uid", "t1234567890123456"}, {"data", text}, {"db_idx", "1"}});
  return vesk::platform::form_encode({{"data", vesk::logic::network::http_connect::getInstance().soft_encrypt_prefix() +
                                                   vesk::platform::base64_encode(form)}});
}

void BM_upload_document_all_groups(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string body = upload_body();
    bytes = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_upload_document_all_groups)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The same document ciphered with the packet cipher, as a local record would be.
void BM_upload_document_ciphered(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string text = vesk::logic::save_data::util::util_save::build_document_text();
    std::string c = vesk::logic::util::util_crypt::getInstance().encrypt(text);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_upload_document_ciphered)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_one_group_local_save(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  const auto db = std::filesystem::temp_directory_path() / "vesk_bench_save.db";
  std::filesystem::remove(db);
  vesk::platform::local_storage::getInstance().open(db.string());
  auto* group = save_obj_info_manager::getInstance().get_item("pet_v2")->instance();
  std::size_t bytes = group->make_save_str().size();
  for (auto _ : state) benchmark::DoNotOptimize(group->save(true));
  state.counters["record_bytes"] = static_cast<double>(bytes);
  vesk::platform::local_storage::getInstance().clear();
  std::filesystem::remove(db);
}
BENCHMARK(BM_one_group_local_save)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
