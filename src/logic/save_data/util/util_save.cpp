#include "logic/save_data/util/util_save.h"

#include <string>
#include <string_view>
#include <utility>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/services/pet_sync_service.h"
#include "logic/services/registry.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/reserve_ledger.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

namespace {
constexpr const char* SAVE_REQUEST = network::PacketIDManager::PACKET_SAVE_DATA_SAVE_REQ;
// The JSON escape of the answers' field separator.
constexpr std::string_view WIRE_BAR = "\\u007c";

}  // namespace

std::string util_save::answer_text(const std::vector<std::string>& in_answer) {
  // An answer in the servers' form is quoted; any other body is named for what came (an error
  // page, an empty body, garbage), as the server sent it.
  return network::http_connect::getInstance().describe_answer(in_answer);
}

void util_save::warn_failed(const std::vector<std::string>& in_occasions, std::string_view in_why) {
  std::string names;
  for (const auto& o : in_occasions) names += (names.empty() ? "" : " and ") + o;
  if (names.empty()) names = UNNAMED_OCCASION;
  platform::trace_warning(TAG, "save upload failed (" + names + "): " + std::string(in_why));
}

std::string util_save::dropped_why(std::string_view in_request, bool in_first) {
  const auto& session = network::Session::getInstance();
  const std::string request(in_request);
  const std::string& cause = session.offline_cause();
  // The request's own failure reads as the offline switch wrote it.
  if (in_first && cause.starts_with(request + " ")) return cause;
  if (!cause.empty()) return request + " was dropped unanswered when " + cause;
  const std::string& reason = session.offline_reason();
  return request + " was dropped unanswered when the game went offline" + (reason.empty() ? "" : " (" + reason + ")");
}

void util_save::add_occasion(std::vector<std::string>& io_occasions, std::string in_occasion) {
  if (in_occasion.empty()) in_occasion = UNNAMED_OCCASION;
  for (const auto& o : io_occasions)
    if (o == in_occasion) return;
  io_occasions.push_back(std::move(in_occasion));
}

util_save::util_save() : timer_(std::make_unique<logic::util::timeout_obj>()) {}
util_save::~util_save() = default;

void util_save::append_part(std::string& io_doc, const std::string& in_key, const std::string& in_text) {
  io_doc += io_doc.empty() ? "{" : ",";
  io_doc += platform::dump_json(nlohmann::json(in_key));
  io_doc += ':';
  // The download hands the document back as one field of an answer the transport splits at
  // every bar: a bar in a text value (a reward's ledger key "1|0|500", a name) would cut it.
  // A bar can stand only inside a JSON string, where its escape reads back as the same text.
  for (std::size_t from = 0;;) {
    const std::size_t bar = in_text.find('|', from);
    io_doc.append(in_text, from, bar == std::string::npos ? std::string::npos : bar - from);
    if (bar == std::string::npos) break;
    io_doc += WIRE_BAR;
    from = bar + 1;
  }
}

std::string util_save::build_document_text() {
  std::string doc;
  for (const auto& item : info::save_obj_info_manager::getInstance().items())
    if (item.instance()) append_part(doc, item.key(), item.instance()->make_info_text());
  if (doc.empty()) return "{}";
  doc += '}';
  return doc;
}

bool util_save::save(bool in_force, std::vector<std::string> in_occasions) {
  return start(in_force, nullptr, std::move(in_occasions)) != 0;
}

util_save::upload_id util_save::save_tracked(bool in_force, result_fn in_done, std::vector<std::string> in_occasions) {
  // Nothing could reach the server: say so now rather than after a build.
  if (user::user_data::getInstance().uid().empty()) return 0;
  if (!network::http_connect::getInstance().can_send()) return 0;
  return start(in_force, std::move(in_done), std::move(in_occasions));
}

util_save::upload_id util_save::start(bool in_force, result_fn in_done, std::vector<std::string> in_occasions) {
  if (!network::Session::getInstance().check_version()) return 0;
  const auto unreadable = info::save_obj_info_manager::getInstance().unreadable_keys();
  if (!unreadable.empty()) {
    // The server copy may be the only good one of that group: an upload would replace
    // it with defaults (or drop it), so nothing is uploaded until the group is read.
    platform::trace_warning("save_data_manager", "upload refused: unreadable group " + unreadable.front());
    return 0;
  }
  if (util_load_from_cloud::awaited_version(user::user_data::getInstance().uid())) {
    // The server's copy of this account was chosen at login and no download of it has read
    // yet: the device's records would replace it unseen. The next sign-in asks it again.
    if (!warned_awaited_copy_) {
      warned_awaited_copy_ = true;
      std::vector<std::string> occasions;
      for (auto& o : in_occasions) add_occasion(occasions, std::move(o));
      if (occasions.empty()) add_occasion(occasions, {});
      warn_failed(occasions,
                  "the account's copy on the server has not been read since it was chosen at sign-in, so it was "
                  "left alone and nothing was uploaded over it");
    }
    return 0;
  }
  timer_->clear_timeout();
  // A build (or a built text waiting for its send step) is replaced by this one, which
  // carries newer records. A forced one must not become an unforced one that the
  // 60-second rule then skips: the records it was forced for would not reach the server.
  const bool replaces = index_ >= 0 || pending_send_;
  force_ = in_force || (replaces && force_);
  // The replaced build's occasions stay with the new one, as its callers do.
  if (!replaces) building_occasions_.clear();
  if (in_occasions.empty()) in_occasions.emplace_back();
  for (auto& o : in_occasions) add_occasion(building_occasions_, std::move(o));
  const upload_id id = ++next_id_;
  if (in_done) building_.push_back({id, std::move(in_done)});
  document_.clear();
  document_.reserve(last_document_size_ + last_document_size_ / 8 + 64);
  pending_text_.clear();
  pending_send_ = false;
  pets_ = nullptr;
  has_pets_ = false;
  building_grants_.clear();
  building_account_.clear();
  building_ended_stamp_ = 0;
  building_held_.clear();
  index_ = 0;
  user::user_data::getInstance().set_last_save_time(game::game_manager::getInstance().current_date_time());
  step();
  return id;
}

void util_save::step() {
  const auto& items = info::save_obj_info_manager::getInstance().items();
  if (index_ < 0) return;
  if (static_cast<std::size_t>(index_) >= items.size()) {
    finish_build();
    return;
  }
  const auto& item = items[static_cast<std::size_t>(index_)];
  if (item.instance()) {
    append_part(document_, item.key(), item.instance()->make_info_text());
    // The grants the user record names now are those this document carries.
    if (item.key() == info::save_obj_info_manager::KEY_USER) {
      building_account_ = user::user_data::getInstance().uid();
      building_grants_ = user::util::reserve_ledger::getInstance().outside_copy(building_account_);
      building_ended_stamp_ = user::user_connect_manager::getInstance().upload_stamp();
      building_held_ = user::handed_once::named_held(building_account_);
    }
    if (item.key() == info::save_obj_info_manager::KEY_PET) {
      pets_ = item.instance()->make_info();
      has_pets_ = true;
    }
  }
  ++index_;
  timer_->set_timeout([this] { step(); }, 1);
}

void util_save::finish_build() {
  index_ = -1;
  const nlohmann::json* pets = nullptr;
  if (has_pets_ && pets_.is_object()) {
    auto it = pets_.find("i");
    if (it != pets_.end()) pets = &*it;
  }
  if (pets && services::pet_sync().check_exception_save(pets)) {
    // The pets changed while the document was built: nothing is sent, no event follows.
    document_.clear();
    pets_ = nullptr;
    warn_failed(std::exchange(building_occasions_, {}),
                "the pets changed while the document was built, so nothing was sent");
    report(std::move(building_), upload_result::refused);
    return;
  }
  pets_ = nullptr;
  if (document_.empty()) {
    complete();
    report(std::move(building_), upload_result::skipped);
    return;
  }
  document_ += '}';
  last_document_size_ = document_.size();
  pending_text_ = std::move(document_);
  document_ = std::string();
  pending_send_ = true;
  timer_->set_timeout([this] { send_step(); }, 1);
}

void util_save::send_step() {
  pending_send_ = false;
  const std::string text = std::move(pending_text_);
  pending_text_.clear();
  std::vector<tracker> callers = std::move(building_);
  building_.clear();
  std::vector<std::string> occasions = std::exchange(building_occasions_, {});
  bool send = force_;
  if (!send) {
    const double now = game::game_manager::getInstance().current_date_time();
    if (now - last_upload_time_ >= UNFORCED_INTERVAL_MS) {
      last_upload_time_ = now;
      send = true;
    }
  }
  if (!send) {
    complete();
    report(std::move(callers), upload_result::skipped);
    return;
  }
  auto& net = network::http_connect::getInstance();
  const std::uint64_t before = net.last_accepted_id();
  if (!network::Session::getInstance().save_data_req(text) || net.last_accepted_id() == before) {
    // No account or the transport refused: no completion event, as no answer will come.
    // Offline the offline period's own warning says why; no line per refused upload.
    report(std::move(callers), upload_result::refused);
    return;
  }
  const std::uint64_t request = net.last_accepted_id();
  sent_as_.insert(user::user_data::getInstance().uid());
  sent_[request] = {std::move(callers),
                    std::move(occasions),
                    false,
                    std::exchange(building_grants_, {}),
                    std::exchange(building_account_, {}),
                    std::exchange(building_ended_stamp_, 0),
                    std::exchange(building_held_, {})};
  dropped_since_send_ = false;
  // The handler reaches the saver through the manager: a test's clear() replaces it.
  net.set_on_drop(request, [request] { save_data_manager::getInstance().saver().on_request_dropped(request); });
}

bool util_save::uploading_as(const std::string& in_uid) const {
  return index_ >= 0 || pending_send_ || sent_as_.contains(in_uid);
}

void util_save::complete() { save_data_manager::getInstance().do_after_save(); }

void util_save::report(std::vector<tracker> in_trackers, upload_result in_result) {
  for (auto& t : in_trackers)
    if (t.done) t.done(in_result);
}

void util_save::on_request_dropped(std::uint64_t in_request) {
  auto it = sent_.find(in_request);
  if (it == sent_.end()) return;
  // The transport drops in queue order, and only the head of the queue can have failed:
  // an upload dropped after another one of the same switch was queued behind it.
  const bool first = !dropped_since_send_;
  dropped_since_send_ = true;
  sent_upload upload = std::move(it->second);
  sent_.erase(it);
  if (!upload.warned) warn_failed(upload.occasions, dropped_why(SAVE_REQUEST, first));
  report(std::move(upload.callers), upload_result::dropped);
}

void util_save::stop_waiting(std::string_view in_occasion, double in_ms) {
  for (auto& [request, upload] : sent_) {
    if (upload.warned) continue;
    bool named = false;
    for (const auto& o : upload.occasions) named = named || o == in_occasion;
    if (!named) continue;
    upload.warned = true;
    warn_failed(upload.occasions, std::string(SAVE_REQUEST) + " had no answer within " +
                                      std::to_string(static_cast<int>(in_ms / 1000)) + " s");
  }
}

bool util_save::do_after_save(const std::vector<std::string>* in_answer) {
  // Inside the answer of a sent upload the transport names the request: its callers
  // learn that their own upload was answered. Any answer completes the upload; only one that
  // says the records were stored reports them stored.
  std::vector<tracker> callers;
  std::vector<std::string> occasions;
  bool warned = false;
  std::vector<std::uint64_t> grants;
  std::string account;
  std::uint64_t ended_stamp = 0;
  std::vector<std::uint64_t> held;
  bool sent = false;
  if (const auto request = network::http_connect::getInstance().answering_id(); request != 0) {
    if (auto it = sent_.find(request); it != sent_.end()) {
      callers = std::move(it->second.callers);
      occasions = std::move(it->second.occasions);
      warned = it->second.warned;
      grants = std::move(it->second.grants);
      account = std::move(it->second.account);
      ended_stamp = it->second.ended_stamp;
      held = std::move(it->second.held);
      sent_.erase(it);
      sent = true;
    }
  }
  const bool stored = sent && in_answer != nullptr && !in_answer->empty() &&
                      (*in_answer)[0] == network::http_connect::ANSWER_HEADER &&
                      user::util::answer_reader::int_at(*in_answer, 1).value_or(0) == 1;
  // The copy holds these records now: it no longer names the grants that had ended by then.
  if (stored) user::user_connect_manager::getInstance().on_upload_stored(account, ended_stamp);
  // The goods handed out once that these records held are in the account's copy now.
  if (stored && !held.empty()) user::handed_once::upload_stored(account, held);
  // The records this upload carried are the account's copy now, with the grants they held,
  // whatever became of the records here since, once the server says it stored them: their
  // removals and list resets may go out. After any other answer the server may keep nothing
  // of them, and those grants wait for the next upload that holds them.
  const std::string what = answer_text(in_answer != nullptr ? *in_answer : std::vector<std::string>{});
  if (!grants.empty()) {
    if (stored)
      user::user_connect_manager::getInstance().on_grants_in_copy(grants);
    else
      platform::trace_warning(TAG, std::string(SAVE_REQUEST) + " answered without saying it stored the records (" +
                                       what + "): the " + std::to_string(grants.size()) +
                                       " held grants they carry wait for an upload the server stores");
  } else if (sent && !stored && !warned) {
    // Every upload the server did not store leaves its line, naming the save and what came.
    warn_failed(occasions, std::string(SAVE_REQUEST) + " answered without saying it stored the records (" + what + ")");
  }
  auto& mgr = save_data_manager::getInstance();
  const int state = mgr.state_version_load();
  mgr.reset_state_version_load();
  auto& gm = game::game_manager::getInstance();
  if (state == save_data_manager::STATE_SAVE_DATA_IN_LOGIN) {
    user::user_data::getInstance().set_is_save_force_when_login(false);
    gm.dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  } else {
    gm.dispatch_event(game::game_enum::EVENT_SAVE_CLOUD_COMPLETE);
  }
  report(std::move(callers), stored ? upload_result::done : upload_result::unstored);
  return true;
}

void util_save::clear() {
  timer_->clear_timeout();
  last_upload_time_ = 0;
  warned_awaited_copy_ = false;
  force_ = false;
  document_.clear();
  last_document_size_ = 0;
  pets_ = nullptr;
  has_pets_ = false;
  index_ = -1;
  pending_text_.clear();
  pending_send_ = false;
  building_.clear();
  building_occasions_.clear();
  building_grants_.clear();
  building_account_.clear();
  building_ended_stamp_ = 0;
  building_held_.clear();
  sent_.clear();
  sent_as_.clear();
  dropped_since_send_ = false;
}

}  // namespace vesk::logic::save_data::util
