/*
 * Loads a particle effect in two stages and hands each requester a particle system of its own.
 * load() fetches the description, on_pex() parses it and, unless it carries a usable picture,
 * fetches the texture, and on_png() joins the two. The finished effect goes into items_ and
 * serve() answers the first requester, then those waiting in ready_items_. Failures take the same
 * way out: fail() stores a placeholder effect and calls serve(). The png path is the key
 * throughout.
 */
#include "common_lib/file_loader/particle/particle_loader.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/log/log.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"

namespace vesk::common_lib::file_loader::particle {

namespace {
void trace(const std::string& in_text) {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace(particle_loader::TAG, in_text);
}
}  // namespace

particle_loader& particle_loader::getInstance() {
  static particle_loader instance;
  return instance;
}

particle_loader::particle_loader() {
  on_pex_cb_ = make_callback<void(const std::string&, const std::string&)>(
      [](const std::string& in_url, const std::string& in_bytes) { getInstance().on_pex(in_url, in_bytes); });
  on_pex_fail_cb_ =
      make_callback<void(const std::string&)>([](const std::string& in_url) { getInstance().on_pex_failed(in_url); });
  on_png_cb_ = make_callback<void(const std::string&, const bitmap_ptr&)>(
      [](const std::string& in_url, const bitmap_ptr& in_bitmap) { getInstance().on_png(in_url, in_bitmap); });
  on_png_fail_cb_ =
      make_callback<void(const std::string&)>([](const std::string& in_url) { getInstance().on_png_failed(in_url); });
}

bool particle_loader::load(const std::string& in_path_pex, const std::string& in_path_png,
                           particle_callback in_callback) {
  if (in_path_pex.empty() || in_path_png.empty() || !in_callback) return false;
  // A finished effect is answered at once, so the callback can run before load() returns. The
  // lookup uses the png path alone; in_path_pex plays no part in it.
  auto item = items_.find(in_path_png);
  if (item != items_.end()) {
    (*in_callback)(in_path_png, item->second.make_particle());
    return true;
  }
  if (loading_items_.count(in_path_png)) {
    ready_items_.emplace_back(in_path_pex, in_path_png, std::move(in_callback));
    return true;
  }
  // Recorded before the fetch starts, so that on_pex() finds its record whenever the answer comes.
  loading_items_.emplace(in_path_png, particle_loading_data(in_path_pex, in_path_png, std::move(in_callback)));
  file_loader::getInstance().load_obj(in_path_pex, on_pex_cb_, on_pex_fail_cb_);
  return true;
}

// True when nobody is left to answer. If the first requester withdrew but another still waits for
// the same png, this is false and the load goes on for the one waiting.
bool particle_loader::abandoned(const particle_loading_data& in_record) const {
  if (in_record.callback()) return false;
  return std::none_of(ready_items_.begin(), ready_items_.end(), [&](const particle_loading_data& r) {
    return r.path_png() == in_record.path_png() && r.callback();
  });
}

void particle_loader::on_pex(const std::string& in_url, const std::string& in_bytes) {
  // Two effects may share a description: with x.pex under way for a.png and b.png, the first
  // answer fills one record and the second finds the other, because a record that already has its
  // description is skipped.
  auto it = std::find_if(loading_items_.begin(), loading_items_.end(),
                         [&](const auto& kv) { return kv.second.path_pex() == in_url && !kv.second.xml_data(); });
  if (it == loading_items_.end()) return;
  // A withdrawn first request ends the load, unless others wait for the same effect.
  if (abandoned(it->second)) {
    loading_items_.erase(it);
    return;
  }
  std::string error;
  auto config = platform::particle_config::parse(in_bytes, &error);
  // A copy of the key, since serve() erases the map entry that holds it.
  const std::string png = it->first;
  if (!config) {
    fail(png, "bad description " + in_url + " : " + error);
    return;
  }
  // A picture carried in the description is the effect's texture; one that does not
  // decode leaves the file beside the description to be loaded as usual.
  if (auto embedded = std::move(config->embedded_texture)) {
    if (auto tex = platform::texture::from_bytes(embedded->data(), embedded->size())) {
      items_.insert_or_assign(png, particle_data(std::move(*config), tex));
      serve(png);
      return;
    }
    trace("embedded texture of " + in_url + " does not decode, loading " + png);
  }
  // From here on the record counts as being in its second stage: on_png() ignores records without
  // a description, and on_pex() those that have one.
  it->second.set_xml_data(std::move(config));
  file_loader::getInstance().load_img(png, on_png_cb_, on_png_fail_cb_, true);
}

void particle_loader::on_png(const std::string& in_url, const bitmap_ptr& in_bitmap) {
  auto it = loading_items_.find(in_url);
  if (it == loading_items_.end() || !it->second.xml_data()) return;
  if (abandoned(it->second)) {
    loading_items_.erase(it);
    return;
  }
  auto tex = in_bitmap ? in_bitmap->texture() : nullptr;
  if (!tex) {
    fail(in_url, "no texture " + in_url);
    return;
  }
  // The description is copied, as the record stays in loading_items_ until serve() takes it out.
  items_.insert_or_assign(in_url, particle_data(*it->second.xml_data(), tex));
  serve(in_url);
}

void particle_loader::on_pex_failed(const std::string& in_url) {
  auto it = std::find_if(loading_items_.begin(), loading_items_.end(),
                         [&](const auto& kv) { return kv.second.path_pex() == in_url && !kv.second.xml_data(); });
  if (it != loading_items_.end()) fail(it->first, "cannot load " + in_url);
}

void particle_loader::on_png_failed(const std::string& in_url) {
  if (loading_items_.count(in_url)) fail(in_url, "cannot load " + in_url);
}

namespace {
// A missing description emits faint small dots that fade, so that weather and effects
// without their files stay quiet on screen.
platform::particle_config missing_description() {
  platform::particle_config c;
  c.start_color = {1, 1, 1, 0.3f};
  c.finish_color = {1, 1, 1, 0};
  c.start_size = c.finish_size = 6;
  return c;
}
}  // namespace

// The path is taken by value because on_pex_failed() passes the map entry's own key, which serve()
// destroys. Requesters are answered with a placeholder system, not with null.
void particle_loader::fail(std::string in_path_png, const std::string& in_reason) {
  auto it = loading_items_.find(in_path_png);
  if (it == loading_items_.end()) return;
  trace("load fail : " + in_reason);
  platform::placeholder::report_missing("particle", in_path_png);
  // When only the picture failed, the parsed description is kept, so the placeholder still follows
  // the effect's own settings.
  platform::particle_config config = it->second.xml_data() ? *it->second.xml_data() : missing_description();
  // Kept until dispose(), like a loaded effect: the art is missing for this stay.
  items_.insert_or_assign(in_path_png, particle_data(std::move(config), nullptr, true));
  serve(in_path_png);
}

// Call only once items_ holds the effect. The record and its waiters leave the shared lists before
// any callback runs, so a callback may call load() again; for the same png it is then answered
// from items_.
void particle_loader::serve(std::string in_path_png) {
  auto it = loading_items_.find(in_path_png);
  if (it == loading_items_.end()) return;
  particle_loading_data record = std::move(it->second);
  loading_items_.erase(it);
  std::vector<particle_loading_data> waiting;
  std::vector<particle_loading_data> keep;
  // Splits the waiters without changing their order: from a, b, a, serving a moves the first and
  // third to waiting and keeps b.
  for (auto& r : ready_items_) (r.path_png() == in_path_png ? waiting : keep).push_back(std::move(r));
  ready_items_ = std::move(keep);
  // Looked up afresh for each requester, because a callback may call dispose() and empty items_;
  // those still to be answered then get null.
  auto make = [&]() -> std::shared_ptr<platform::particle_system> {
    auto item = items_.find(in_path_png);
    return item == items_.end() ? nullptr : item->second.make_particle();
  };
  if (auto cb = record.callback()) (*cb)(in_path_png, make());
  for (auto& w : waiting) {
    if (auto cb = w.callback()) (*cb)(in_path_png, make());
    w.dispose();
  }
}

// Clears the callback but leaves the record in place, so the load runs on until on_pex() or
// on_png() finds it abandoned. Returns true even when nothing matched.
bool particle_loader::reset_callback(const particle_callback& in_callback) {
  if (!in_callback) return false;
  for (auto& [png, r] : loading_items_)
    if (r.callback() == in_callback) r.reset_callback();
  for (auto& r : ready_items_)
    if (r.callback() == in_callback) r.reset_callback();
  return true;
}

bool particle_loader::dispose() {
  auto& loader = file_loader::getInstance();
  // Passing the success callbacks is enough, since the file loader finds requests by them.
  // Detaching comes first, so answers to these loads cannot reach records made after the dispose.
  loader.reset_callback(on_pex_cb_);
  loader.reset_callback(on_png_cb_);
  // Disposes the shared textures themselves, which also affects systems already made from them.
  // Requesters still waiting are dropped without an answer.
  for (auto& [png, item] : items_) item.dispose();
  items_.clear();
  for (auto& [png, r] : loading_items_) r.dispose();
  loading_items_.clear();
  for (auto& r : ready_items_) r.dispose();
  ready_items_.clear();
  return true;
}

}  // namespace vesk::common_lib::file_loader::particle
