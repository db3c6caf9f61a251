#include "logic/save_data/util/util_load_from_cloud.h"

#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/util/util_parse.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/pet_sync_service.h"
#include "logic/services/registry.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

namespace {

// The stored mark of the account copy the login rule chose and no download has read yet.
constexpr const char* AWAITED_COPY = "save_copy_awaited";

const nlohmann::json* member(const nlohmann::json& in_obj, const std::string& in_key) {
  if (!in_obj.is_object()) return nullptr;
  auto it = in_obj.find(in_key);
  return it == in_obj.end() ? nullptr : &*it;
}

const nlohmann::json* group_member(const nlohmann::json& in_doc, const std::string& in_key) {
  const nlohmann::json* m = member(in_doc, in_key);
  if (!m && in_key == info::save_obj_info_manager::KEY_PET) m = member(in_doc, "pet");
  return m;
}

double number_or(const nlohmann::json* in_v, double in_default) {
  return in_v && in_v->is_number() ? in_v->get<double>() : in_default;
}

// What a group held before the download: its info object and, for a group whose
// stored record could not be read, that state and the record's text.
struct group_state {
  nlohmann::json info;
  bool unreadable = false;
  std::string unreadable_text;
};

group_state state_of(const common_lib::save_data::save_data_abstract* in_group) {
  if (!in_group) return {};
  return {in_group->make_info(), in_group->is_unreadable(), in_group->unreadable_text()};
}

// Puts a group back exactly as it was before the download. An unreadable group stays
// unreadable: loading its defaults back would clear the mark and let them overwrite
// and upload over the record kept aside.
void restore(common_lib::save_data::save_data_abstract& in_group, const group_state& in_before) {
  try {
    if (in_before.info.is_null()) {
      in_group.clear_info();
    } else {
      (void)in_group.load_using_obj(&in_before.info);
    }
  } catch (const std::exception& e) {
    platform::trace_warning("util_load_from_cloud", "restore error : " + in_group.data_name() + " " + e.what());
  }
  if (in_before.unreadable) {
    in_group.restore_unreadable(in_before.unreadable_text);
  } else if (in_group.is_unreadable()) {
    in_group.clear_unreadable();
  }
}

const char* not_read_what(bool in_unreadable) {
  return in_unreadable ? "a save document that does not read" : "a save document whose records do not load";
}

// A digest of a document's text (64-bit FNV-1a, in hex): whether a later start was answered
// the very same broken document.
std::string digest_of(std::string_view in_text) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : in_text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char out[17];
  (void)std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// Whether in_doc holds records to load: the user record for an account's copy (every upload
// carries it), else any group's.
bool holds_records(const nlohmann::json& in_doc, bool in_account_copy) {
  if (in_account_copy) {
    const nlohmann::json* user = member(in_doc, info::save_obj_info_manager::KEY_USER);
    return user && user->is_object();
  }
  for (const auto& item : info::save_obj_info_manager::getInstance().items())
    if (const nlohmann::json* part = group_member(in_doc, item.key()); part && !part->is_null()) return true;
  return false;
}

}  // namespace

bool util_load_from_cloud::is_accept(const nlohmann::json& in_document) {
  const nlohmann::json* dungeons = member(in_document, info::save_obj_info_manager::KEY_DUNGEON);
  const nlohmann::json* d_i = dungeons ? member(*dungeons, "i") : nullptr;
  const nlohmann::json* tower =
      d_i ? member(*d_i, std::to_string(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER)) : nullptr;
  const double tower_stage = number_or(tower ? member(*tower, "c_s") : nullptr, 0);
  if (tower_stage > services::dungeons().get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))
    return true;

  const nlohmann::json* pets = member(in_document, info::save_obj_info_manager::KEY_PET);
  const nlohmann::json* p_i = pets ? member(*pets, "i") : nullptr;
  const std::size_t pet_count = p_i && (p_i->is_object() || p_i->is_array()) ? p_i->size() : 0;
  if (static_cast<double>(pet_count) > services::pet_sync().data_length()) return true;

  const nlohmann::json* user = member(in_document, info::save_obj_info_manager::KEY_USER);
  const nlohmann::json* u_i = user ? member(*user, "i") : nullptr;
  const nlohmann::json* lst = u_i ? member(*u_i, "l_s_t") : nullptr;
  if (!lst || !lst->is_number()) return true;
  const double time = lst->get<double>();
  if (time == -9999) return true;
  return time > user::user_data::getInstance().last_save_time();
}

util_load_from_cloud::outcome util_load_from_cloud::apply(const std::string& in_text, bool in_force,
                                                          bool in_account_copy) {
  auto& gm = game::game_manager::getInstance();
  auto& user = user::user_data::getInstance();
  const std::string uid = user.uid();
  const int32_t version = user.save_version();
  const bool recent_offline = user.is_recent_login_offline();

  // A save document is a JSON object: a bare value (a number, a word, a list) is none, and an
  // object's text that does not parse is one that broke (cut short, garbled).
  nlohmann::json doc;
  const std::size_t opens = in_text.find_first_not_of(" \t\r\n");
  const bool object_text = opens != std::string::npos && in_text[opens] == '{';
  if (!object_text || !platform::parse_json(in_text, doc) || !doc.is_object()) {
    gm.dispatch_debug_msg("onLoadResult3");
    return object_text ? outcome::unreadable : outcome::not_a_document;
  }
  if (!holds_records(doc, in_account_copy)) {
    gm.dispatch_debug_msg("onLoadResult3");
    return outcome::not_a_document;
  }
  if (!in_force && !is_accept(doc)) return outcome::refused;

  const auto& items = info::save_obj_info_manager::getInstance().items();
  std::vector<group_state> before;
  before.reserve(items.size());
  for (const auto& item : items) before.push_back(state_of(item.instance()));

  bool failed = false;
  std::size_t applied = 0;
  for (; applied < items.size(); ++applied) {
    auto* group = items[applied].instance();
    const nlohmann::json* part = group_member(doc, items[applied].key());
    // A null member is what a group with nothing to save uploads: nothing to load.
    if (!group || !part || part->is_null()) continue;
    try {
      if (!group->load_using_obj(part)) failed = true;
    } catch (const std::exception& e) {
      // The caller's warning says the document did not apply; the group is traced here.
      platform::trace("util_load_from_cloud", "load error : " + items[applied].key() + " " + e.what());
      failed = true;
    }
    if (failed) break;
  }

  if (failed) {
    // All or nothing: every group touched so far (and the failing one) gets its own
    // records back; the account id, version and mark were never changed for good.
    for (std::size_t i = 0; i <= applied && i < items.size(); ++i)
      if (items[i].instance()) restore(*items[i].instance(), before[i]);
    if (user.uid() != uid) user.set_uid(uid);
    user.set_save_version(version);
    user.set_is_recent_login_offline(recent_offline);
    gm.dispatch_debug_msg("onLoadResult error");
    return outcome::failed;
  }
  user.set_uid(uid);
  user.set_save_version(version);
  user.set_is_recent_login_offline(recent_offline);
  // One transaction: a crash while the groups are written leaves the device's own
  // records, not half of them replaced by the download.
  common_lib::save_data::save_transaction transaction;
  for (const auto& item : items)
    if (item.instance()) item.instance()->save(true);
  // The account's records are its copy now: the grants the copy names reached it, and those
  // of the replaced records that never did are void.
  if (const nlohmann::json* part = member(doc, info::save_obj_info_manager::KEY_USER); part && !part->is_null()) {
    user::user_connect_manager::getInstance().on_copy_loaded(uid, member(*part, "i"));
    // So do the goods handed out once: those the copy does not hold are given into it.
    user::handed_once::copy_loaded(uid, member(*part, "i"));
  }
  gm.dispatch_debug_msg("onLoadResult ok");
  return outcome::applied;
}

bool util_load_from_cloud::load(const std::string& in_text, bool in_force) {
  const outcome result = apply(in_text, in_force, false);
  // Its caller (the reserved save's restore) uploads the records it loaded, goods given into
  // them included.
  if (result == outcome::applied) (void)user::handed_once::copy_settled();
  // A document that did not apply is a failure: callers that upload after a successful
  // load (the operator-reserved save) must not upload what is held now.
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  return result == outcome::refused || result == outcome::applied;
}

bool util_load_from_cloud::load_account_copy(std::string_view in_request, const std::string& in_text) {
  const outcome result = apply(in_text, false, true);
  const bool read = result == outcome::refused || result == outcome::applied;
  auto& user = user::user_data::getInstance();
  const auto mark = awaited_mark(user.uid());
  if (read) {
    // The copy read: the device takes the server's version of it, as the login rule has
    // it whether or not the document was accepted.
    take_awaited_version();
    // Goods handed out once that were given into it go up with it now.
    user::handed_once::copy_read();
  } else if (result == outcome::not_a_document) {
    // No save document at all says nothing of the copy: it stays awaited as it was.
    warn_not_applied(in_request, "no save document");
  } else if (mark && mark->failed_reads > 0 && !failed_read_counted_ && mark->length == in_text.size() &&
             mark->digest == digest_of(in_text)) {
    // The same broken document as at an earlier start's sign-in: the copy is broken on the
    // server (a cut in transit would not answer the same bytes twice), and waiting longer
    // would keep this device from the server for good. Its records go up over the copy under
    // the copy's version, as a login upload.
    platform::trace_warning(
        "save_data", std::string(in_request) + " answered " + not_read_what(result == outcome::unreadable) + " (" +
                         network::util::util_parse::quoted_answer() +
                         ") at a later start's sign-in too, the very same: the device's records are uploaded over "
                         "the account's copy on the server");
    (void)platform::local_storage::getInstance().remove(AWAITED_COPY);
    // The sign-in goes on while the upload is built, as after the first user's login upload.
    (void)save_data_manager::getInstance().login_upload(mark->version);
    game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
    return false;
  } else {
    // One count a run: a grant at the login syncs again while the login stage stands, and
    // that second download is not a later sign-in. Another broken document than the one
    // counted before (a cut at another length) counts as the first.
    if (mark && !failed_read_counted_) store_mark(user.uid(), {mark->version, 1, in_text.size(), digest_of(in_text)});
    failed_read_counted_ = true;
    warn_not_applied(in_request, not_read_what(result == outcome::unreadable));
  }
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
  return read;
}

void util_load_from_cloud::no_copy_kept(std::string_view in_request) {
  // The server keeps a version and no document: nothing there to protect or to load. The
  // device takes the version, as the login rule has it for a download, and uploads on.
  platform::trace("save_data", std::string(in_request) +
                                   " answered no save document: the account's version is taken "
                                   "and the device's records are uploaded from now on");
  take_awaited_version();
  game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_SYNC_COMPLETE);
}

void util_load_from_cloud::take_awaited_version() {
  auto& user = user::user_data::getInstance();
  if (const auto mark = awaited_mark(user.uid())) user.set_save_version(mark->version);
  (void)platform::local_storage::getInstance().remove(AWAITED_COPY);
}

void util_load_from_cloud::await_copy(const std::string& in_uid, int32_t in_version) {
  // The same copy asked again keeps the count of the sign-ins at which it did not read.
  const auto mark = awaited_mark(in_uid);
  awaited fresh;
  fresh.version = in_version;
  store_mark(in_uid, mark && mark->version == in_version ? *mark : fresh);
}

void util_load_from_cloud::store_mark(const std::string& in_uid, const awaited& in_mark) {
  nlohmann::json mark{{"u", in_uid}, {"v", in_mark.version}};
  if (in_mark.failed_reads > 0) {
    mark["f"] = in_mark.failed_reads;
    mark["l"] = in_mark.length;
    mark["d"] = in_mark.digest;
  }
  (void)platform::local_storage::getInstance().set(AWAITED_COPY, platform::dump_json(mark));
}

std::optional<util_load_from_cloud::awaited> util_load_from_cloud::awaited_mark(const std::string& in_uid) {
  const auto text = platform::local_storage::getInstance().get(AWAITED_COPY);
  nlohmann::json mark;
  if (!text || !platform::parse_json(*text, mark) || !mark.is_object()) return std::nullopt;
  const nlohmann::json* u = member(mark, "u");
  const nlohmann::json* v = member(mark, "v");
  if (!u || !u->is_string() || u->get<std::string>() != in_uid || !v || !v->is_number_integer()) return std::nullopt;
  const nlohmann::json* f = member(mark, "f");
  const nlohmann::json* l = member(mark, "l");
  const nlohmann::json* d = member(mark, "d");
  return awaited{v->get<int32_t>(), f && f->is_number_integer() ? f->get<int>() : 0,
                 l && l->is_number_unsigned() ? l->get<std::size_t>() : 0,
                 d && d->is_string() ? d->get<std::string>() : std::string()};
}

std::optional<int32_t> util_load_from_cloud::awaited_version(const std::string& in_uid) {
  const auto mark = awaited_mark(in_uid);
  if (!mark) return std::nullopt;
  return mark->version;
}

void util_load_from_cloud::warn_not_applied(std::string_view in_request, std::string_view in_what) {
  warn_not_applied(in_request, in_what, network::util::util_parse::quoted_answer());
}

void util_load_from_cloud::warn_not_applied(std::string_view in_request, std::string_view in_what,
                                            std::string_view in_answer) {
  platform::trace_warning("save_data", std::string(in_request) + " answered " + std::string(in_what) + " (" +
                                           std::string(in_answer) +
                                           "): the account's copy on the server was left alone, and nothing is "
                                           "uploaded over it until a download of it reads");
}

void util_load_from_cloud::account_changed(const std::string& in_uid) {
  auto& store = platform::local_storage::getInstance();
  if (store.get(AWAITED_COPY) && !awaited_mark(in_uid)) (void)store.remove(AWAITED_COPY);
}

}  // namespace vesk::logic::save_data::util
