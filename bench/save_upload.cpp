// Cost of the save upload with a full-size player (every group filled) and of one
// group's local save. In game the document is built one group per 1 ms step (each step
// writes one group's JSON text), and only the last step closes the text and turns it
// into the upload body (form text, Base64, prefix, form text): those two are measured
// apart, beside the whole document at once and the packet cipher of it.
// The program installs no feature: every row but the core's own holds a test group, and
// a full-size player here is 150 records of eight fields under every member of the info
// object of each of those groups (a 1.7 MB body), well above the design's own counts (65
// pets, the item inventories, the dungeons); 50 records is a late-game inventory in every
// group.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/game/game_manager.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "platform/core/cipher.h"
#include "platform/core/http.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "support/test_save_group.h"

namespace {

using vesk::logic::save_data::info::save_obj_info_manager;
using vesk::test::test_save_group;

// The members under which a group's info object keeps its records: "i", except these.
const std::map<std::string, std::vector<std::string>> members_of = {
    {"equip_card", {"c_i"}}, {"equip_etc", {"m_c"}},      {"equip_set", {"i", "e_i"}},
    {"skill_etc", {"h_ps"}}, {"skill_set", {"i", "e_i"}}, {"pet_party", {"i", "e_i"}},
    {"reward_box", {"m_c"}}, {"ring_pet_etc", {"m_c"}},   {"ring_pet_card", {"c_i"}},
};

// Every test group gets in_entries records of eight fields under each of its members (50:
// a late-game inventory in every group; 150: three times that); the wallet is filled too.
void fill_player(int in_entries) {
  static int done = -1;
  if (done == in_entries) return;
  if (done < 0) (void)test_save_group::bind_unbound_rows();
  done = in_entries;
  auto& user = vesk::logic::user::user_data::getInstance();
  user.clear();
  user.set_uid("t1234567890123456");
  (void)user.gold_add(1.5e15, "bench", false);
  (void)user.star_stone_add(123456, "bench", false);
  for (const auto& item : save_obj_info_manager::getInstance().items()) {
    auto* group = dynamic_cast<test_save_group*>(item.instance());
    if (!group) continue;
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
    const auto members = members_of.find(item.key());
    for (const auto& member : members == members_of.end() ? std::vector<std::string>{"i"} : members->second)
      info[member] = records;
    group->hold(std::move(info));
  }
}

vesk::logic::network::form_fields upload_fields(std::string in_text) {
  return {{"uid", "t1234567890123456"}, {"data", std::move(in_text)}, {"db_idx", "1"}};
}

std::string upload_body(const std::string& in_text) {
  return vesk::logic::network::http_connect::getInstance().soft_encrypt2_body(upload_fields(in_text));
}

// Everything at once: every group's JSON text, the join and the body.
void BM_upload_document_all_groups(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string body = upload_body(vesk::logic::save_data::util::util_save::build_document_text());
    bytes = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_upload_document_all_groups)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The last build step, the one that lands in a single frame: the joined text handed on
// (the session copies it into its form fields) and turned into the upload body.
void BM_upload_final_step(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  const std::string text = vesk::logic::save_data::util::util_save::build_document_text();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string body = upload_body(text);
    bytes = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_upload_final_step)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The heaviest of the per-group steps: the largest group's JSON text.
void BM_upload_largest_group_step(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  const vesk::common_lib::save_data::save_data_abstract* largest = nullptr;
  std::size_t largest_size = 0;
  for (const auto& item : save_obj_info_manager::getInstance().items()) {
    if (!item.instance()) continue;
    const std::size_t n = item.instance()->make_info_text().size();
    if (n > largest_size) largest_size = n, largest = item.instance();
  }
  for (auto _ : state) {
    std::string text = largest->make_info_text();
    benchmark::DoNotOptimize(text);
  }
  state.counters["group_bytes"] = static_cast<double>(largest_size);
}
BENCHMARK(BM_upload_largest_group_step)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The whole document at once, ciphered with the packet cipher as a local record would be.
void BM_upload_document_ciphered(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string text = vesk::logic::save_data::util::util_save::build_document_text();
    std::string c = vesk::logic::util::util_crypt::getInstance().encrypt(text);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_upload_document_ciphered)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The packet cipher alone (AES-128-CBC and Base64) of the finished document text.
void BM_packet_cipher_of_document(benchmark::State& state) {
  fill_player(static_cast<int>(state.range(0)));
  const std::string text = vesk::logic::save_data::util::util_save::build_document_text();
  for (auto _ : state) {
    std::string c = vesk::logic::util::util_crypt::getInstance().encrypt(text);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_packet_cipher_of_document)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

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
