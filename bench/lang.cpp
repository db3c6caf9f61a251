// Text lookups: by key (a hash lookup plus the indexed read), by id, and the
// one-off load of the carried table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace {

using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

// The names are copied into strings up front, so the lookup loop pays for no string building.
std::vector<std::string> all_keys() {
  std::vector<std::string> keys;
  for (const auto& named : lang_enum::named_ids()) keys.emplace_back(named.name_);
  return keys;
}

void BM_get_text_using_str(benchmark::State& state) {
  auto& texts = lang_manager::getInstance();
  texts.clear();
  texts.set_lang(lang_enum::LANG_KOR);
  const auto keys = all_keys();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(texts.get_text_using_str(keys[i]).size());
    // The index steps through the keys in order and returns to 0 after the last, so the lookups
    // cover the whole table rather than one favoured key. The list must not be empty, because
    // keys[i] is read before this check.
    if (++i == keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_get_text_using_str);

void BM_get_text_by_id(benchmark::State& state) {
  auto& texts = lang_manager::getInstance();
  texts.clear();
  texts.set_lang(lang_enum::LANG_KOR);
  for (auto _ : state) benchmark::DoNotOptimize(texts.get_text(lang_enum::CONFIRM).size());
}
BENCHMARK(BM_get_text_by_id);

void BM_load_table(benchmark::State& state) {
  auto& texts = lang_manager::getInstance();
  for (auto _ : state) {
    // Emptying the manager is inside the timed loop, so the figure covers the clear as well as the
    // load.
    texts.clear();
    texts.set_lang(lang_enum::LANG_KOR);
  }
}
BENCHMARK(BM_load_table)->Unit(benchmark::kMillisecond);

}  // namespace
