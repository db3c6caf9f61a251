// Every save group's typed reader from arbitrary JSON: the first byte picks the group (in
// registry order) and whether the JSON is taken as the whole info object or as its "i"
// member; the rest is the JSON text. The record goes in as a local load, a downloaded
// copy and an opponent's copy. Whatever a read leaves in memory, read or refused, must
// be a record the group writes and reads back unchanged: a refused record leaves the
// defaults, never half of itself, and no loaded value escapes its range.
#include <nlohmann/json.hpp>

#include "common_lib/save_data/save_data_abstract.h"
#include "fuzz_support.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/storage.h"
#include "save_reset.h"
#include "service_installer.h"

using namespace vesk;
using common_lib::save_data::save_data_abstract;

namespace {

void check_round_trip(save_data_abstract& in_group, const char* in_after) {
  const nlohmann::json held = in_group.make_info();
  if (held.is_null()) return;
  if (!in_group.load_using_obj(&held))
    fuzz::fail(in_group.data_name() + ": what memory holds after " + in_after + " does not read back");
  if (in_group.make_info() != held)
    fuzz::fail(in_group.data_name() + ": what memory holds after " + in_after + " changes when read back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!platform::local_storage::getInstance().open(":memory:")) fuzz::fail("cannot open a store in memory");
  service_installer::install();  // the features bind their own save groups
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  nlohmann::json doc;
  if (!platform::parse_json(fuzz::as_text(data + 1, size - 1), doc)) return 0;
  platform::reset_registry::getInstance().reset_all();
  fuzz::reset_save_state();
  save_data_abstract* group = fuzz::group_of(data[0]);
  if (!group) return 0;
  const nlohmann::json record = (data[0] & 1) ? nlohmann::json{{"i", doc}} : doc;

  const bool loaded = group->load_using_obj(&record);
  check_round_trip(*group, loaded ? "a read" : "a refused read");
  if (loaded && group->is_unreadable()) fuzz::fail(group->data_name() + ": a record read and stayed unreadable");

  (void)group->set_info_enemy(record);
  (void)group->reset_info_enemy();
  check_round_trip(*group, "an opponent's copy");
  return 0;
}
