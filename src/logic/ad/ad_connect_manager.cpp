/*
 * Sends two requests and handles their answers: one collects star stones earned on the offer wall,
 * the other asks whether reward ads are enabled for this client. Each send registers a callback
 * that returns to the singleton's matching handler, so the outcome arrives there and not in the
 * bool of the request.
 */
#include "logic/ad/ad_connect_manager.h"

#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "logic/ad/ad_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"

namespace vesk::logic::ad {

using user::util::answer_reader;

namespace {
using common_lib::popup::popup_enums;
}

ad_connect_manager& ad_connect_manager::getInstance() {
  static ad_connect_manager instance;
  return instance;
}

bool ad_connect_manager::tnkad_get() {
  // The offer wall's star stones are handed out once: taken into records that the account's
  // awaited copy then replaces, they would be lost. They wait for a login whose copy has loaded.
  if (user::handed_once::waits()) return false;
  network::form_fields fields{{"uid", user::user_data::getInstance().uid()},
                              {"db_idx", std::to_string(network::Session::getInstance().db_idx())}};
  return network::http_connect::getInstance().send(
      network::PacketIDManager::PACKET_TNKAD_GET_REQ, fields,
      [](const std::vector<std::string>& in_answer) { getInstance().on_tnkad_get(in_answer); }, true);
}

void ad_connect_manager::on_tnkad_get(const std::vector<std::string>& in_answer) {
  auto stones = answer_reader::num_at(in_answer, 1);
  // An unreadable amount, zero or a negative one ends here, with no grant and no popup.
  if (!stones || *stones < 1) return;
  {
    // The grant and its handed_once entry share one transaction, so they belong together; the
    // block closes it before the popup is shown.
    common_lib::save_data::save_transaction transaction;
    (void)user::user_data::getInstance().star_stone_add(*stones, "tnk", true);
    // The entry must name the same amount that was added above, since it is the record of what was
    // handed out.
    user::handed_once::taken(
        user::handed_once::good{"offer wall", "stones", {{user::goods::goods_enum::TYPE_STAR_STONE, *stones}}, {}});
  }
  std::string text = lang::lang_manager::fill(lang::lang_manager::getInstance().get_text_using_str("TNK_REWARD"),
                                              {game::UserCurrency::number_text(*stones)});
  services::popups().show_popup(popup_enums::POPUP_COMMON, "TNK_REWARD", text, nullptr);
}

bool ad_connect_manager::reward_ad_version_get() {
  // Other platforms send nothing, and their reward-ad switch is not touched from here.
  if (!enums::is_ios()) return false;
  return network::http_connect::getInstance().send_with_url(
      conf::server_info_ip() + "reward_ad_ver_get_req.php", network::form_fields{},
      [](const std::vector<std::string>& in_answer) { getInstance().on_reward_ad_version(in_answer); }, true);
}

void ad_connect_manager::on_reward_ad_version(const std::vector<std::string>& in_answer) {
  // An answer without a second field leaves the switch as it was.
  if (in_answer.size() < 2) return;
  // A field that does not read as a number counts as version 0. The switch goes on when the
  // server's number is at least the client's: with a client at 3, answers 3 and 4 enable reward
  // ads and 2 disables them.
  int32_t version = answer_reader::int_at(in_answer, 1).value_or(0);
  ad_manager::getInstance().set_is_enable_reward_ad(version >= conf::AD_VERSION_CLIENT);
}

}  // namespace vesk::logic::ad
