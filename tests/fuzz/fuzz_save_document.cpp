// A whole uploaded save document, as another device or a PvP opponent sent it: the
// download acceptance test, the download into every group (forced and unforced, all
// or nothing), and the opponent copy handed to the groups that take one and cleared
// again after the battle.
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "fuzz_support.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/user/user_data.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "save_reset.h"
#include "service_installer.h"
#include "support/test_save_group.h"

using namespace vesk;
using logic::save_data::info::save_obj_info_manager;
using test::test_save_group;

namespace {

std::string last_debug;

// Every group starts from a record of its own, so a failed download has something to
// put back (the features' groups hold their defaults).
void reset_groups() {
  fuzz::reset_save_state();
  for (const auto& item : save_obj_info_manager::getInstance().items())
    if (auto* own = dynamic_cast<test_save_group*>(item.instance())) own->hold({{"i", {{"own", item.key()}}}});
}

std::vector<nlohmann::json> snapshot() {
  std::vector<nlohmann::json> out;
  for (const auto& item : save_obj_info_manager::getInstance().items())
    out.push_back(item.instance() ? item.instance()->make_info() : nullptr);
  return out;
}

void download(const std::string& in_text, bool in_force) {
  reset_groups();
  const auto user_uid = logic::user::user_data::getInstance().uid();
  const auto before = snapshot();
  last_debug.clear();
  logic::save_data::save_data_manager::getInstance().load_data_from_cloud(in_text, in_force);
  if (last_debug == "onLoadResult error" && snapshot() != before)
    fuzz::fail("a failed download left the groups holding a mix of both copies");
  if (logic::user::user_data::getInstance().uid() != user_uid) fuzz::fail("a download changed the account id");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!platform::local_storage::getInstance().open(":memory:")) fuzz::fail("cannot open a store in memory");
  service_installer::install();  // the features bind their own save groups
  // A row no feature of this build binds still takes part, as a group that keeps its record.
  (void)test_save_group::bind_unbound_rows();
  auto& hub = logic::game::game_manager::getInstance();
  hub.hold(platform::listen(hub, logic::game::game_enum::EVENT_DEBUG_TEXT, [](const platform::common_event& in_e) {
    if (const auto* r = in_e.get<common_lib::event::debug_record>()) last_debug = r->msg;
  }));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::as_text(data, size));
  nlohmann::json doc;
  if (platform::parse_json(text, doc)) {
    (void)logic::save_data::util::util_load_from_cloud::is_accept(doc);

    auto& manager = logic::save_data::save_data_manager::getInstance();
    manager.set_enemy_info(doc);
    manager.reset_enemy_info();
    for (const auto& item : save_obj_info_manager::getInstance().items())
      if (auto* own = dynamic_cast<test_save_group*>(item.instance()); own && !own->enemy_info().is_null())
        fuzz::fail("an opponent copy survived the reset in " + item.key());
  }
  download(text, true);
  download(text, false);
  return 0;
}
