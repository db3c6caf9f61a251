#include "logic/save_data/util/util_login_stage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/util/util_parse.h"
#include "logic/network/util/util_platform.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

bool util_login_stage::check_version(int32_t in_server_version) {
  auto& user = user::user_data::getInstance();
  const int32_t v = in_server_version;
  const std::string platform_uid = user.platform_user_uid();
  // A local platform uid beside a server uid is the link made before this player's account
  // was registered: the same player, whose server uid stays.
  const bool adopt = user.may_adopt_platform_uid();
  const bool stale_local = !platform_uid.empty() && !adopt;
  // An empty platform uid is a lookup that gave the device nothing (it did not read, or
  // its limit passed): the device's own account stays in force and its own version is
  // compared, as when the lookup names it. Counted as a change of user, the server's copy
  // would be loaded over records this device never uploaded.
  const bool same_user = platform_uid.empty() || stale_local || platform_uid == user.uid();
  const int32_t c = same_user ? user.save_version() : 0;
  // The save version the sign-in's lookup gave for the account it named; none when it named
  // none (the sign-in is linked to no account yet) or that account is not the one taken.
  const auto looked_up = adopt ? user.platform_uid_lookup_version() : std::nullopt;
  if (adopt) user.set_uid(platform_uid);
  ran_for_local_account_ = !user.is_online_uid();
  // A copy of this account that an earlier download could not read is still the one to
  // take: it is asked again, and nothing is uploaded over it meanwhile.
  if (v >= 0 && util_load_from_cloud::awaited_version(user.uid())) return load_from_cloud(v);
  if (v < 0 && looked_up && *looked_up >= 0) return version_contradicts_lookup(*looked_up, c);

  if (v <= 1 && c < 1) {
    // A device that holds no version of the account its lookup named (a new phone, the
    // game's data cleared) reads that account's copy first: an account at version 1, the one
    // its first start links, keeps its progress there as much as a later one. Only when both
    // downloads answer that the account keeps no copy do this device's records go up.
    if (looked_up) return load_from_cloud(std::max(v, 0));
    save_to_cloud(v);
    return false;
  }
  if (v > c && user.is_save_force_when_login()) return save_to_cloud(v);
  if (v > c) return load_from_cloud(v);
  return save_to_cloud(c);
}

bool util_login_stage::version_contradicts_lookup(int32_t in_looked_up, int32_t in_compared) {
  // The server's none for an account its own lookup has just named at a version is no word on
  // that account: taken, it would upload this device's records over the copy and set the
  // link's version to theirs. A device behind the lookup's version reads the copy at that
  // version, as it would for a newer version; any other uploads nothing until a later answer.
  const bool read = in_looked_up > in_compared;
  // One warning a run: a grant at the login syncs again while the login stage stands.
  if (!warned_contradiction_)
    platform::trace_warning(
        "save_data", std::string(network::PacketIDManager::PACKET_PLATFORM_VERSION_GET_REQ) +
                         " answered no save version (" + network::util::util_parse::quoted_answer() +
                         ") after the sign-in's lookup named " + user::user_data::getInstance().uid() + " at version " +
                         std::to_string(in_looked_up) + ": nothing is uploaded and no version is set on that answer" +
                         (read ? "; the account's copy is read at the lookup's version" : ""));
  warned_contradiction_ = true;
  return read && load_from_cloud(in_looked_up);
}

bool util_login_stage::save_to_cloud(int32_t in_version) {
  if (!network::Session::getInstance().check_version()) return false;
  auto& user = user::user_data::getInstance();
  // A server version below 0 (its "-1": none kept) is stored as 0: below 0, every later
  // link of the sign-in would be refused for its version.
  user.set_save_version(std::max(in_version, 0));
  network::Session::getInstance().platform_version_set_req(network::util::util_platform::platform_type(),
                                                           user.platform_user_id(), in_version);
  save_data_manager::getInstance().save_data_in_login();
  return true;
}

bool util_login_stage::load_from_cloud(int32_t in_version) {
  if (in_version < 0) return false;
  // The device takes the version when the copy reads (util_load_from_cloud); until then it
  // keeps its own, and the copy is awaited: a copy that never read must not leave the
  // device's records under the server's version, to be uploaded over it at the next start.
  util_load_from_cloud::await_copy(user::user_data::getInstance().uid(), in_version);
  auto& gm = game::game_manager::getInstance();
  if (conf::is_mobile()) {
    gm.dispatch_event(game::game_enum::EVENT_LOAD_DATA);
    return true;
  }
  if (services::stages().current_stage_id() == common_lib::stage::stage_enum::ID_LOGIN) {
    if (!user::user_connect_manager::getInstance().save_data_get())
      gm.dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  } else {
    gm.dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  }
  return true;
}

}  // namespace vesk::logic::save_data::util
