/*
 * Runs the content update as a chain of callbacks: read the stored version, ask the server for its
 * own, pick a full archive or a row of parts, unpack, check, then announce completion and save the
 * number. Each step starts the next from its success or failure handler, and current_version_ and
 * server_version_ carry the decision between them. The handlers of a run are wrapped by guard, so
 * a new update() silences those left from the run before. Failures lead to another download, a
 * popup whose confirmation goes on, or completion with the content already stored.
 */
#include "update/data_update.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "platform/core/files.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"
#include "update/util_unzip.h"

namespace vesk::update {

namespace fl = common_lib::file_loader;

namespace {

// The message box with one confirm button.
using common_lib::popup::popup_enums;

// Built on first use from CDN_SERVER_URL and shared by every updater; a new address applies to
// archive addresses made after the change.
std::string& server_url_slot() {
  static std::string url = logic::enums::CDN_SERVER_URL;
  return url;
}

// A whole decimal number; anything else (signs, fractions, text, overflow) reads as 0.
uint32_t to_version(const std::string& in_text) {
  uint32_t v = 0;
  auto [p, ec] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), v);
  // Both tests are needed: overflow sets ec, while "12a" parses as 12 without an error and is
  // caught only because p stops before the end.
  if (ec != std::errc() || p != in_text.data() + in_text.size()) return 0;
  return v;
}

// Accepts the number in any JSON form and answers 0, meaning nothing stored, for the rest. The
// unsigned test comes first because is_number_integer also holds for unsigned values; its range
// check keeps 4294967297 from wrapping to 1.
uint32_t version_of(const nlohmann::json& in_doc) {
  if (!in_doc.is_object()) return 0;
  auto it = in_doc.find("version");
  if (it == in_doc.end()) return 0;
  if (it->is_number_unsigned())
    return it->get<uint64_t>() > UINT32_MAX ? 0 : static_cast<uint32_t>(it->get<uint64_t>());
  if (it->is_number_integer()) return it->get<int64_t>() < 0 ? 0 : static_cast<uint32_t>(it->get<int64_t>());
  if (it->is_number_float()) {
    // The range is tested before the cast because converting a double that does not fit is
    // undefined. A number 7.9 gives 7, whereas the string "7.9" gives 0.
    double d = it->get<double>();
    return d >= 0 && d < 4294967296.0 ? static_cast<uint32_t>(d) : 0;
  }
  if (it->is_string()) return to_version(it->get<std::string>());
  return 0;
}

std::string text(uint32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }

}  // namespace

void data_update::set_server_url(const std::string& in_url) { server_url_slot() = in_url; }
std::string data_update::server_url() { return server_url_slot(); }

// With debug and iOS both on, part 12 becomes the server address followed by
// "dev_part_ios/12.zip".
std::string data_update::archive_url(bool in_full, uint32_t in_version) {
  std::string folder = in_full ? "all" : "part";
  if (logic::enums::is_ios()) folder += "_ios";
  if (conf::is_debug()) folder = "dev_" + folder;
  return server_url() + folder + "/" + std::to_string(in_version) + ".zip";
}

std::string data_update::check_file_url() { return conf::cdnurl() + logic::enums::IMG_BASE_PATH + "atlas/common.xml"; }

data_update::data_update() : unzip_(std::make_unique<util_unzip>()) {}

// Defined here because destroying the unique_ptr needs the complete util_unzip, which the header
// only declares.
data_update::~data_update() = default;

void data_update::trace(const std::string& in_text) const {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace(TAG, in_text);
}

// The return type is deduced from the body, so this definition has to stay above the first use of
// guard.
template <class F>
auto data_update::guard(F&& in_fn) {
  return run_.guard(std::forward<F>(in_fn));
}

// Starts a run from the beginning, also while another is under way. Renewing run_ comes first, so
// late answers to the old run's loads, requests and popups no longer reach the fields reset below.
// save_timer_ is left alone on purpose.
bool data_update::update() {
  run_.renew();
  timeout_obj_.clear_timeout();
  reply_timer_.clear_timeout();
  waiting_reply_ = false;
  current_version_ = 0;
  server_version_ = 0;
  loaded_all_files_fail_count_ = 0;
  const std::string path = platform::storage_files::getInstance().root().string() + "/" + VERSION_FILENAME;
  auto on_read = guard([this](const std::string&, const std::string& in_text) {
    nlohmann::json doc;
    std::string error;
    // A version file that does not parse counts as no content: version 0.
    if (platform::parse_json(in_text, doc, &error))
      current_version_ = version_of(doc);
    else
      platform::trace_warning(TAG, "version file unreadable : " + error);
    trace("cur version  : " + std::to_string(current_version_));
    load_server_version();
  });
  auto on_fail = guard([this](const std::string&) {
    current_version_ = 0;
    load_server_version();
  });
  fl::file_loader::getInstance().load_json(
      path, fl::make_callback<void(const std::string&, const std::string&)>(std::move(on_read)),
      fl::make_callback<void(const std::string&)>(std::move(on_fail)));
  return true;
}

// Also the entry point for retries from the network popup. waiting_reply_ is raised before the
// send, so that an answer delivered inside that call would still be accepted.
void data_update::load_server_version() {
  auto& session = logic::network::Session::getInstance();
  bool sent = false;
  if (session.is_network_available()) {
    waiting_reply_ = true;
    sent = logic::network::http_connect::getInstance().send_with_url(
        conf::server_info_ip() + VERSION_REQUEST, std::nullopt,
        guard([this](const std::vector<std::string>& in_fields) { on_server_version(in_fields); }), true);
  }
  if (sent) {
    // The reply and this timer compete: whichever comes first lowers waiting_reply_, and the other
    // then returns without effect.
    reply_timer_.set_timeout(guard([this] { on_version_request_lost(); }), VERSION_REPLY_LIMIT_MS);
    return;
  }
  // No network, or the request was refused (the server switched off): stored content
  // serves; without any, the player is held at the error popup until it works.
  waiting_reply_ = false;
  if (current_version_ > 0) {
    complete();
    return;
  }
  show_network_error([this] { load_server_version(); });
}

void data_update::on_version_request_lost() {
  if (!waiting_reply_) return;
  waiting_reply_ = false;
  platform::trace_warning(TAG, "version request lost");
  if (current_version_ > 0) {
    complete();
    return;
  }
  show_network_error([this] { load_server_version(); });
}

// The version is the second field. A reply with fewer than two fields goes to the retry popup even
// if content is stored, unlike a lost request, which falls back on that content.
void data_update::on_server_version(const std::vector<std::string>& in_fields) {
  if (!waiting_reply_) return;
  waiting_reply_ = false;
  reply_timer_.clear_timeout();
  if (in_fields.size() < 2) {
    show_network_error([this] { load_server_version(); });
    return;
  }
  server_version_ = to_version(in_fields[1]);
  trace("current version : " + std::to_string(current_version_) +
        ", server version : " + std::to_string(server_version_) + ", diff version : " +
        std::to_string(static_cast<int64_t>(server_version_) - static_cast<int64_t>(current_version_)));
  // A matching number is not enough to finish: the check file must load too, since the number says
  // nothing about whether the files are still there.
  if (current_version_ >= server_version_) {
    check_complete_load(false);
    return;
  }
  show_resource_load_confirm();
}

void data_update::check_complete_load(bool in_from_part) {
  auto on_ok = guard([this](const std::string&, const std::string&) { complete_update_resource_file(); });
  auto on_fail = guard([this, in_from_part](const std::string&) {
    // Zero makes start_load_file choose the full archive once the player confirms, because its
    // first test is current_version_ < 1.
    current_version_ = 0;
    // During the parts the player already agreed: go on with the full archive.
    if (in_from_part)
      load_all_files();
    else
      show_resource_load_confirm();
  });
  fl::file_loader::getInstance().load_obj(
      check_file_url(), fl::make_callback<void(const std::string&, const std::string&)>(std::move(on_ok)),
      fl::make_callback<void(const std::string&)>(std::move(on_fail)));
}

void data_update::show_resource_load_confirm() {
  // The common popup: an empty title, the text and one confirm button whose action also
  // runs when the popup closes another way.
  (void)logic::services::popups().show_popup(popup_enums::POPUP_COMMON, "",
                                             text(logic::lang::lang_enum::RESOURCE_LOAD_CONFIRM),
                                             guard([this] { start_load_file(); }));
}

// Parts are used only for a short gap over existing content. Stored 5 and server 15 differ by 10,
// so parts 6 to 15 are fetched; server 16 makes it 11 and the full archive is taken. The
// subtraction is done in 64 bits so that it cannot wrap.
void data_update::start_load_file() {
  const int64_t diff = static_cast<int64_t>(server_version_) - static_cast<int64_t>(current_version_);
  if (current_version_ < 1 || diff > PART_LIMIT)
    load_all_files();
  else
    check_load_part_file();
}

// Fetches the archive of server_version_ whatever is stored, which makes it the fallback for every
// failed part as well. A failed download and a failed unpacking both end in on_all_files_failed
// and differ only in last_archive_damaged_.
void data_update::load_all_files() {
  const std::string url = archive_url(true, server_version_);
  trace("load all files start : " + url);
  auto on_ok = guard([this](const std::string&, const std::string& in_bytes) {
    trace("complete loaded all files!");
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESOURCE_UNZIPING);
    // The unpacking starts after this handler has returned, so the timer needs its own copy of the
    // bytes; sharing it spares further copies when the callback is copied.
    auto bytes = std::make_shared<std::string>(in_bytes);
    // The pause gives the event loop a chance to run between the unzip event and the first
    // unpacking work.
    timeout_obj_.set_timeout(
        guard([this, bytes] {
          bool started = unzip_ && unzip_->uncompress(*bytes, guard([this](bool in_ok, const std::string& in_error) {
            if (in_ok) {
              complete_update_resource_file();
              return;
            }
            platform::trace_warning(TAG, "bad archive : " + in_error);
            last_archive_damaged_ = true;
            on_all_files_failed();
          }));
          // When uncompress answers false it has not taken the callback, so the failure must be
          // counted here; otherwise the callback counts it. One attempt is therefore never counted
          // twice.
          if (!started) {
            last_archive_damaged_ = true;
            on_all_files_failed();
          }
        }),
        10);
  });
  auto on_fail = guard([this](const std::string&) {
    platform::trace_warning(TAG, "failed loaded all files!");
    last_archive_damaged_ = false;
    on_all_files_failed();
  });
  fl::file_loader::getInstance().load_obj(
      url, fl::make_callback<void(const std::string&, const std::string&)>(std::move(on_ok)),
      fl::make_callback<void(const std::string&)>(std::move(on_fail)));
}

// Failures 1 to 3 each lead to a new download after 100 ms; the fourth shows a popup. Network
// faults and damaged archives share the count, and the kind of the last failure picks the popup.
void data_update::on_all_files_failed() {
  ++loaded_all_files_fail_count_;
  if (loaded_all_files_fail_count_ <= FULL_RETRIES) {
    timeout_obj_.set_timeout(guard([this] { load_all_files(); }), 100);
    return;
  }
  // Confirming starts the count afresh, so the player gets another full set of automatic attempts.
  auto again = [this] {
    loaded_all_files_fail_count_ = 0;
    load_all_files();
  };
  // An archive that arrived but was refused is no network fault: the player is told
  // that the content was damaged and will be fetched again.
  if (last_archive_damaged_) {
    logic::network::Session::getInstance().show_error_popup(
        logic::lang::lang_manager::getInstance().get_text_using_str("CONTENT_DAMAGED"), guard(std::move(again)));
    return;
  }
  show_network_error(std::move(again));
}

// Fetches one part per call and is called again when that part is installed. With 5 stored and 7
// on the server it fetches 6, then 7, and the third call goes on to the check file. The order
// matters, as each part is laid over the ones before it.
void data_update::check_load_part_file() {
  if (current_version_ >= server_version_) {
    check_complete_load(true);
    return;
  }
  // Raised in memory before the download. The stored number changes only after the whole row and
  // the check succeed, so an interrupted run starts again from the old one.
  ++current_version_;
  const std::string url = archive_url(false, current_version_);
  trace("load part file : " + url);
  auto on_ok = guard([this, url](const std::string&, const std::string& in_bytes) {
    trace("loaded part file : " + url);
    bool started = unzip_ && unzip_->uncompress(in_bytes, guard([this](bool in_ok, const std::string& in_error) {
                                                  if (in_ok) {
                                                    check_load_part_file();
                                                    return;
                                                  }
                                                  // A part that cannot be unpacked: the full archive replaces the lot.
                                                  platform::trace_warning(TAG, "bad part archive : " + in_error);
                                                  load_all_files();
                                                }));
    if (!started) load_all_files();
  });
  auto on_fail = guard([this](const std::string&) {
    platform::trace_warning(TAG, "fail load part file!");
    load_all_files();
  });
  fl::file_loader::getInstance().load_obj(
      url, fl::make_callback<void(const std::string&, const std::string&)>(std::move(on_ok)),
      fl::make_callback<void(const std::string&)>(std::move(on_fail)));
}

// Reached when a full archive is installed or the check file has loaded. The number saved is the
// server's, even if the stored one was higher.
void data_update::complete_update_resource_file() {
  // Copied now because a new update() sets server_version_ back to 0 before the delayed write may
  // have run.
  const uint32_t version = server_version_;
  // Not tied to the run: a new run right after must not lose the write.
  save_timer_.set_timeout(life_.guard([this, version] { save_version(version); }), 100);
  complete();
}

// Ends the run for listeners without saving anything itself; it is also reached directly when the
// server cannot be asked but content is stored.
void data_update::complete() {
  trace("complete");
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESOURCE_LOAD_COMPLETE);
}

// Writes the form that version_of reads back. A failure is only traced, since completion has
// already been announced by then.
bool data_update::save_version(uint32_t in_version) {
  const std::string body = "{\"version\":" + std::to_string(in_version) + "}";
  if (!platform::storage_files::getInstance().write(VERSION_FILENAME, body)) {
    platform::trace_warning(TAG, "save_version error : cannot write " + std::string(VERSION_FILENAME));
    return false;
  }
  trace("save_version ok! : " + std::to_string(in_version));
  return true;
}

// The confirmation is tied to the run, so a popup left open across a new update() does nothing
// when it is confirmed.
void data_update::show_network_error(std::function<void()> in_on_confirm) {
  logic::network::Session::getInstance().show_error_popup(text(logic::lang::lang_enum::NETWORK_ERROR),
                                                          guard(std::move(in_on_confirm)));
}

// unzip_ stays null afterwards, which is why the download handlers test it before use. A second
// call is harmless.
bool data_update::clear() {
  if (unzip_) unzip_->clear();
  unzip_.reset();
  return true;
}

}  // namespace vesk::update
