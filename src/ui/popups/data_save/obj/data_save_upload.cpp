#include "ui/popups/data_save/obj/data_save_upload.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/network_hooks.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_data.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "platform/core/trace.h"

namespace vesk::ui::popups::data_save::obj {

namespace {
constexpr const char* TAG = "data_save";
}

bool data_save_upload::start(done_fn in_done) {
  namespace net = logic::network;
  namespace sd = logic::save_data;
  auto& session = net::Session::getInstance();
  if (!session.check_version()) {
    platform::trace(TAG, "upload refused: the local save is newer than this client");
    return false;
  }
  auto& infos = sd::info::save_obj_info_manager::getInstance();
  if (!infos.unreadable_keys().empty()) {
    platform::trace(TAG, "upload refused: a save group could not be read");
    return false;
  }
  auto& user = logic::user::user_data::getInstance();
  if (user.uid().empty()) return false;

  if (const auto* pet_group = infos.get_item(sd::info::save_obj_info_manager::KEY_PET);
      pet_group && pet_group->instance()) {
    const nlohmann::json pets = pet_group->instance()->make_info();
    auto it = pets.is_object() ? pets.find("i") : pets.end();
    auto& hooks = net::util::network_hooks::getInstance();
    if (pets.is_object() && it != pets.end() && hooks.pet_check_exception_save &&
        hooks.pet_check_exception_save(&*it)) {
      platform::trace(TAG, "upload refused: pet records");
      return false;
    }
  }
  const std::string text = sd::util::util_save::build_document_text();
  if (text.empty()) return false;

  const bool sent = net::http_connect::getInstance().send_using_soft_encrypt2(
      net::PacketIDManager::PACKET_SAVE_DATA_SAVE_REQ,
      net::form_fields{{"uid", user.uid()}, {"data", text}, {"db_idx", std::to_string(session.db_idx())}},
      [done = std::move(in_done)](const std::vector<std::string>&) {
        if (done) done(true);
      });
  if (sent) user.set_last_save_time(logic::game::game_manager::getInstance().current_date_time());
  return sent;
}

}  // namespace vesk::ui::popups::data_save::obj
