// Loading the boot tables: all 49 from the embedded set through the record store, and
// a synthetic table of about 5 MB of flat records (the size the filled tables reach).
#include <benchmark/benchmark.h>

#include <string>

#include "common_lib/data/embed_data.h"
#include "common_lib/data/local_data_abstract.h"
#include "logic/game/boot_loader.h"

namespace {

using vesk::common_lib::data::embed_data;
using vesk::common_lib::data::local_data_abstract;

void BM_load_boot_tables(benchmark::State& state) {
  const auto& order = vesk::logic::game::boot_loader::table_load_order();
  std::size_t bytes = 0;
  for (const auto& name : order) bytes += embed_data::get(name).size();
  for (auto _ : state) {
    int records = 0;
    for (const auto& name : order) {
      local_data_abstract table(name, name);
      table.load_data();
      records += table.item_size();
    }
    benchmark::DoNotOptimize(records);
  }
  state.counters["tables"] = static_cast<double>(order.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_load_boot_tables)->Unit(benchmark::kMillisecond);

// Flat records of numbers and short text keys, as the tables carry them.
std::string synthetic_table(std::size_t in_bytes) {
  std::string out = "\xEF\xBB\xBF[";
  for (int i = 0; out.size() < in_bytes; ++i) {
    if (i) out += ',';
    out += "{\"i\":" + std::to_string(i) + ",\"n\":\"NAME_" + std::to_string(i) + "\",\"d\":\"DESC_" +
           std::to_string(i) + "\",\"t\":" + std::to_string(i % 7) + ",\"v\":" + std::to_string(i * 3) +
           ".5,\"r_t\":1,\"r_i\":-1,\"r_v\":100,\"f\":\"-\",\"ab1_i\":" + std::to_string(i % 13) + "}";
  }
  return out + "]";
}

void BM_load_synthetic_5mb(benchmark::State& state) {
  const std::string text = synthetic_table(5 * 1024 * 1024);
  for (auto _ : state) {
    local_data_abstract table("synthetic", "synthetic");
    table.load_text(text);
    benchmark::DoNotOptimize(table.item_size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_load_synthetic_5mb)->Unit(benchmark::kMillisecond);

}  // namespace
