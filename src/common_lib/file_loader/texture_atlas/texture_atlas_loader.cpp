/*
 * Runs each atlas load as a chain of file loader callbacks: the description first, then the
 * texture, then the atlas built from both and handed out by deliver(). A name has at most one
 * record in loading_items_, later requests for it wait in ready_items_, and kept atlases live in
 * items_. The callbacks carry only a URL, so each step finds its record again through
 * find_loading() and stops if it is gone. Failures go through on_file_failed() into the same
 * deliver(), so requesters have one path to their answer.
 */
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/log/log.h"
#include "platform/core/reset_registry.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::common_lib::file_loader::texture_atlas {

namespace {
// These select which of a record's three paths find_loading() compares with the URL.
constexpr int WHICH_XML = 0;
constexpr int WHICH_PNG = 1;
constexpr int WHICH_CTEX = 2;

void trace(const std::string& in_text) {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace(texture_atlas_loader::TAG, in_text);
}

// A local file that is not there is art that was not shipped; anything else that fails
// (a file that is there but broken, a remote address) is a failed load.
bool is_absent_local_file(const std::string& in_url) {
  // rfind with position 0 can match only at the start, so this is a prefix test.
  if (in_url.rfind("http://", 0) == 0 || in_url.rfind("https://", 0) == 0) return false;
  // With an error_code, exists() does not throw; if the check itself fails it gives false, and the
  // file then counts as absent.
  std::error_code ec;
  return !std::filesystem::exists(in_url, ec);
}
}  // namespace

texture_atlas_loader& texture_atlas_loader::getInstance() {
  static texture_atlas_loader instance;
  // Initialised once, on the first call, so clear() is handed to the registry a single time
  // however often the instance is fetched.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

texture_atlas_loader::texture_atlas_loader() {
  on_xml_ = make_callback<void(const std::string&, const std::string&)>(
      [](const std::string& in_url, const std::string& in_bytes) { getInstance().on_xml_loaded(in_url, in_bytes); });
  on_ctex_ = make_callback<void(const std::string&, const std::string&)>(
      [](const std::string& in_url, const std::string& in_bytes) {
        // The bytes are turned into a texture here, so the mobile and desktop routes meet in
        // on_texture_loaded(). A null texture is dealt with there as a failed load.
        getInstance().on_texture_loaded(in_url, platform::texture::from_bytes(in_bytes.data(), in_bytes.size()));
      });
  on_png_ = make_callback<void(const std::string&, const bitmap_ptr&)>(
      [](const std::string& in_url, const bitmap_ptr& in_bitmap) {
        // A null bitmap becomes a null texture, which takes the failure route too.
        getInstance().on_texture_loaded(in_url, in_bitmap ? in_bitmap->texture() : nullptr);
      });
  on_fail_ =
      make_callback<void(const std::string&)>([](const std::string& in_url) { getInstance().on_file_failed(in_url); });
}

// Joins folder and name as they stand, so both folders must end with a separator: "hero" with
// "img/" and "ctex/" gives img/hero.xml, img/hero.png and ctex/hero.ctex. Both folders are
// required here, whichever platform runs.
bool texture_atlas_loader::load(const std::string& in_filename, const std::string& in_path,
                                const std::string& in_ctex_path, atlas_callback in_callback, bool in_is_save) {
  if (in_filename.empty() || in_path.empty() || in_ctex_path.empty() || !in_callback) return false;
  return load_using_full_path(in_filename, in_path + in_filename + ".xml", in_path + in_filename + ".png",
                              in_ctex_path + in_filename + ".ctex", std::move(in_callback), in_is_save);
}

// A true result means the request was accepted. For a held atlas the callback has already run by
// the time this returns; otherwise it runs from deliver() later. A false result means the callback
// will not be called.
bool texture_atlas_loader::load_using_full_path(const std::string& in_filename, const std::string& in_path_xml,
                                                const std::string& in_path_png, const std::string& in_path_ctex,
                                                atlas_callback in_callback, bool in_is_save) {
  if (in_filename.empty() || in_path_xml.empty() || !in_callback) return false;
  auto held = items_.find(in_filename);
  if (held != items_.end() && !held->second.empty()) {
    // The use is counted before the callback runs, so a receiver may give the atlas back from
    // inside it.
    held->second.add_use_count();
    // A copy of the pointer, not a reference into items_: the callback may remove the entry, and
    // the atlas must outlive that.
    auto atlas = held->second.atlas();
    (*in_callback)(in_filename, atlas);
    return true;
  }
  if (auto lost = loading_items_.find(in_filename); lost != loading_items_.end()) {
    // A load whose file reads were dropped (with the event loop's timers) never answers:
    // start afresh; the waiting requests are answered by the new load.
    auto& f = file_loader::getInstance();
    // All three paths are checked because the load may be at either step: the description read is
    // over once the texture read has begun.
    if (!f.is_fetching(lost->second.path_xml()) && !f.is_fetching(lost->second.path_png()) &&
        !f.is_fetching(lost->second.path_ctex()))
      loading_items_.erase(lost);
  }
  if (loading_items_.count(in_filename)) {
    // The flag is stored as false because a waiting request has no say in holding: deliver() is
    // told to hold by the request that started the load.
    ready_items_.emplace_back(in_filename, in_path_xml, in_path_png, in_path_ctex, std::move(in_callback), false);
    return true;
  }
  // The record is entered before the read is started, so that the answer finds it through
  // find_loading() however soon it comes.
  loading_items_.emplace(in_filename, texture_atlas_loading_data(in_filename, in_path_xml, in_path_png, in_path_ctex,
                                                                 std::move(in_callback), in_is_save));
  file_loader::getInstance().load_obj(in_path_xml, on_xml_, on_fail_);
  return true;
}

// Searches by path since the map is keyed by atlas name, not by URL. Gives end() when no record
// has that path, which callers take as "no longer wanted".
std::map<std::string, texture_atlas_loading_data>::iterator texture_atlas_loader::find_loading(
    const std::string& in_url, int in_which) {
  return std::find_if(loading_items_.begin(), loading_items_.end(), [&](const auto& kv) {
    const auto& r = kv.second;
    if (in_which == WHICH_XML) return r.path_xml() == in_url;
    if (in_which == WHICH_PNG) return r.path_png() == in_url;
    return r.path_ctex() == in_url;
  });
}

namespace {
// Withdrawn requests stay in the list with a null callback, so a matching name alone does not
// count as a waiter.
bool has_waiter(const std::vector<texture_atlas_loading_data>& in_ready, const std::string& in_name) {
  return std::any_of(in_ready.begin(), in_ready.end(),
                     [&](const texture_atlas_loading_data& r) { return r.filename() == in_name && r.callback(); });
}
}  // namespace

void texture_atlas_loader::on_xml_loaded(const std::string& in_url, const std::string& in_bytes) {
  auto it = find_loading(in_url, WHICH_XML);
  if (it == loading_items_.end()) return;
  auto& request = it->second;
  // A withdrawn starter ends the load only when nobody else waits for it.
  if (!request.callback() && !has_waiter(ready_items_, request.filename())) {
    loading_items_.erase(it);
    return;
  }
  // The description is kept in the record because the atlas can be built only when the texture has
  // arrived as well.
  request.set_xml_data(std::make_shared<std::string>(in_bytes));
  // This choice must agree with the one in on_texture_loaded() and on_file_failed(), which search
  // by the path requested here.
  if (conf::is_mobile())
    file_loader::getInstance().load_obj(request.path_ctex(), on_ctex_, on_fail_);
  else
    file_loader::getInstance().load_img(request.path_png(), on_png_, on_fail_, true);
}

void texture_atlas_loader::on_texture_loaded(const std::string& in_url, std::shared_ptr<platform::texture> in_texture) {
  auto it = find_loading(in_url, conf::is_mobile() ? WHICH_CTEX : WHICH_PNG);
  if (it == loading_items_.end()) return;
  // Checked again because receivers may have withdrawn while the texture was being read.
  if (!it->second.callback() && !has_waiter(ready_items_, it->second.filename())) {
    loading_items_.erase(it);
    return;
  }
  // The record is still in loading_items_ at this point, and has to be, since on_file_failed()
  // looks it up by the same URL.
  if (!in_texture) {
    on_file_failed(in_url);
    return;
  }
  // Taken out of loading_items_ before delivery, so a receiver that asks for the same name from
  // its callback is not queued behind a load that is already finished.
  texture_atlas_loading_data request = std::move(it->second);
  loading_items_.erase(it);
  auto xml = request.xml_data();
  auto atlas =
      platform::texture_atlas::from_xml(std::move(in_texture), xml ? std::string_view(*xml) : std::string_view());
  const bool hold = request.is_save();
  deliver(std::move(request), atlas, hold);
}

// Serves both steps: the URL is tried as a description first, then as the platform's texture path.
// A URL that matches neither belongs to a load that was dropped, and is ignored.
void texture_atlas_loader::on_file_failed(const std::string& in_url) {
  auto it = find_loading(in_url, WHICH_XML);
  if (it == loading_items_.end()) it = find_loading(in_url, conf::is_mobile() ? WHICH_CTEX : WHICH_PNG);
  if (it == loading_items_.end()) return;
  texture_atlas_loading_data request = std::move(it->second);
  loading_items_.erase(it);
  trace("load fail. filename : " + request.filename() + ", url : " + in_url);
  platform::placeholder::report_missing("atlas", in_url);
  // Art that is missing still answers: a placeholder atlas, not held, so a later
  // request tries the files again.
  auto atlas = platform::placeholder::make_atlas(request.filename());
  if (!is_absent_local_file(in_url)) {
    // The marks are weak pointers, so they do not keep a placeholder alive. Dead ones are swept
    // whenever a new one is added, which keeps the list from growing without end.
    std::erase_if(failed_atlases_, [](const auto& w) { return w.expired(); });
    failed_atlases_.push_back(atlas);
  }
  deliver(std::move(request), atlas, false);
}

// Works in a fixed order: store the atlas if it is to be held, take the waiting requests out,
// count the uses, then call the receivers. The callbacks may call back into this loader, so the
// lists must be settled before the first one runs.
void texture_atlas_loader::deliver(texture_atlas_loading_data in_request,
                                   const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_hold) {
  // A copy, because the name is still used after the records it came from are disposed.
  const std::string name = in_request.filename();
  texture_atlas_loaded_data* held = nullptr;
  if (in_hold) {
    auto old = items_.find(name);
    if (old != items_.end()) {
      // An entry being replaced is freed first, unless it holds this very atlas, which is about to
      // be handed out.
      if (old->second.atlas() != in_atlas) old->second.dispose();
      items_.erase(old);
    }
    held = &items_.emplace(name, texture_atlas_loaded_data(in_atlas, name)).first->second;
  }
  std::vector<texture_atlas_loading_data> waiting;
  std::vector<texture_atlas_loading_data> keep;
  // Splits the list in order, so waiters are called in the order they asked and requests for other
  // names stay queued.
  for (auto& r : ready_items_) (r.filename() == name ? waiting : keep).push_back(std::move(r));
  ready_items_ = std::move(keep);

  // Every receiver's use is counted before any of them runs, so that a receiver that
  // gives the atlas back at once cannot free it under the ones still to be called.
  std::vector<atlas_callback> receivers;
  // Withdrawn requests are left out here, so they are neither called nor counted as a use.
  if (auto cb = in_request.callback()) receivers.push_back(cb);
  for (auto& w : waiting) {
    if (auto cb = w.callback()) receivers.push_back(cb);
    w.dispose();
  }
  // One use per receiver: a starter and two waiters bring a new entry to 3. A held atlas is
  // counted in its items_ entry, any other on the atlas itself, where release_atlas() takes it off
  // again.
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    if (held)
      held->add_use_count();
    else
      in_atlas->add_use_count();
  }
  for (auto& cb : receivers) (*cb)(name, in_atlas);
  in_request.dispose();
}

// True means the name is held, not that the count changed, as it stops at 0. With
// in_is_auto_remove the atlas is freed when the last use goes; without it, the atlas stays until
// clear_unused_items() or remove_item().
bool texture_atlas_loader::sub_use_count(const std::string& in_filename, bool in_is_auto_remove) {
  auto it = items_.find(in_filename);
  if (it == items_.end() || it->second.empty()) return false;
  it->second.sub_use_count();
  if (in_is_auto_remove && it->second.use_count() <= 0) remove_item(in_filename);
  return true;
}

// Does not look at the use count: the atlas is freed even if uses are still out.
bool texture_atlas_loader::remove_item(const std::string& in_filename) {
  auto it = items_.find(in_filename);
  if (it == items_.end() || it->second.empty()) return false;
  it->second.dispose();
  items_.erase(it);
  return true;
}

// Only empties the callback in matching records and stops no read. The next step of a load sees
// that nobody is left and drops it. True does not mean that a match was found.
bool texture_atlas_loader::reset_callback(const atlas_callback& in_callback) {
  if (!in_callback) return false;
  for (auto& [name, r] : loading_items_)
    if (r.callback() == in_callback) r.reset_callback();
  for (auto& r : ready_items_)
    if (r.callback() == in_callback) r.reset_callback();
  return true;
}

bool texture_atlas_loader::clear_unused_items() {
  bool freed = false;
  for (auto it = items_.begin(); it != items_.end();) {
    trace("clear unsed items. filename : " + it->first + ", use count : " + std::to_string(it->second.use_count()));
    if (it->second.use_count() <= 0) {
      trace("clear unsed items ok. filename : " + it->first);
      it->second.dispose();
      // erase() invalidates the iterator and returns the next one, so the loop steps forward in
      // only one of its two branches.
      it = items_.erase(it);
      freed = true;
    } else {
      ++it;
    }
  }
  return freed;
}

// Held atlases are freed whatever their use count, and requests still in flight or waiting are
// dropped without an answer.
bool texture_atlas_loader::dispose() {
  auto& loader = file_loader::getInstance();
  loader.reset_callback(on_xml_);
  loader.reset_callback(on_ctex_);
  loader.reset_callback(on_png_);
  for (auto& [name, item] : items_) {
    trace("clear items. filename : " + name);
    item.dispose();
  }
  items_.clear();
  loading_items_.clear();
  ready_items_.clear();
  failed_atlases_.clear();
  return true;
}

bool texture_atlas_loader::release_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return false;
  for (auto& [name, item] : items_)
    if (item.atlas() == in_atlas) return false;
  // An atlas handed to three requesters starts at 3, so the first two calls leave 2 and 1, and the
  // third reaches 0 and frees it.
  in_atlas->sub_use_count();
  if (in_atlas->use_count() <= 0) in_atlas->dispose();
  return true;
}

bool texture_atlas_loader::is_load_failure(const std::shared_ptr<platform::texture_atlas>& in_atlas) const {
  if (!in_atlas) return false;
  // An expired mark locks to null, which cannot equal in_atlas because null was turned away above.
  return std::any_of(failed_atlases_.begin(), failed_atlases_.end(),
                     [&](const auto& w) { return w.lock() == in_atlas; });
}

bool texture_atlas_loader::is_held(const std::string& in_filename) const {
  auto it = items_.find(in_filename);
  return it != items_.end() && !it->second.empty();
}

// Tells "not held" (-1) from "held but unused" (0).
int texture_atlas_loader::get_use_count(const std::string& in_filename) const {
  auto it = items_.find(in_filename);
  return it == items_.end() || it->second.empty() ? -1 : it->second.use_count();
}

}  // namespace vesk::common_lib::file_loader::texture_atlas
