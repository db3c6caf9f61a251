/*
 * Requests for the same path and name share one pending entry, filled in two steps: the XML first,
 * then the picture. load() opens the entry, on_xml() keeps the description and asks for the PNG,
 * on_png() builds the atlas, and finish() removes the entry and answers its requesters. The
 * callbacks carry the key instead of a pointer to the entry, so each step looks the entry up again
 * and stops if it is gone. They also carry the generation they started in, which clear() raises to
 * turn late answers away.
 */
#include "ui/popup/gpu/popup_atlas_loader.h"

#include <filesystem>

#include "common_lib/file_loader/file_loader.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::ui::popup::gpu {

namespace fl = common_lib::file_loader;

namespace {
bool is_remote(const std::string& in_url) { return in_url.rfind("http://", 0) == 0 || in_url.rfind("https://", 0) == 0; }
}  // namespace

popup_atlas_loader& popup_atlas_loader::getInstance() {
  static popup_atlas_loader instance;
  return instance;
}

uint64_t popup_atlas_loader::load(const std::string& in_file_name, const std::string& in_path, done_fn in_done,
                                  fail_fn in_fail) {
  if (in_file_name.empty() || in_path.empty() || !in_done) return 0;
  const std::string key = in_path + in_file_name;
  const uint64_t id = next_id_++;
  auto it = pending_.find(key);
  // Joining a load in flight adds only the callbacks: two requests for one key get two ids but
  // raise load_count_ once.
  if (it != pending_.end()) {
    it->second.requests.push_back({id, std::move(in_done), std::move(in_fail)});
    return id;
  }
  pending_[key].requests.push_back({id, std::move(in_done), std::move(in_fail)});
  ++load_count_;
  const std::string xml_url = key + ".xml";
  const std::string png_url = key + ".png";
  // If clear() raises the generation from 0 to 1, an answer started under 0 is dropped, even when
  // the same key has been requested again since.
  const uint64_t gen = generation_;
  if (!is_remote(xml_url) && !std::filesystem::exists(xml_url)) {
    // No art shipped for this window: it builds over a placeholder atlas.
    platform::placeholder::report_missing("atlas", xml_url);
    // Answering through the event loop lets load() return the id first, so the caller can still
    // cancel the request.
    platform::event_loop::getInstance().set_timeout(
        [this, key, in_file_name, gen] {
          if (gen == generation_) finish(key, platform::placeholder::make_atlas(in_file_name));
        },
        0);
    return id;
  }
  auto fail = fl::make_callback<void(const std::string&)>([this, key, gen](const std::string& in_url) {
    if (gen != generation_) return;
    platform::trace("popup_atlas_loader", "load fail : " + in_url);
    // A null atlas is how finish() is told of a failure.
    finish(key, nullptr);
  });
  auto done = fl::make_callback<void(const std::string&, const std::string&)>(
      [this, key, png_url, gen](const std::string&, const std::string& in_xml) {
        if (gen == generation_) on_xml(key, png_url, in_xml);
      });
  fl::file_loader::getInstance().load_obj(xml_url, done, fail);
  return id;
}

void popup_atlas_loader::on_xml(const std::string& in_key, const std::string& in_png_url, const std::string& in_xml) {
  auto it = pending_.find(in_key);
  if (it == pending_.end()) return;
  it->second.xml = in_xml;
  const uint64_t gen = generation_;
  auto fail = fl::make_callback<void(const std::string&)>([this, in_key, gen](const std::string& in_url) {
    if (gen != generation_) return;
    platform::trace("popup_atlas_loader", "load fail : " + in_url);
    finish(in_key, nullptr);
  });
  auto done = fl::make_callback<void(const std::string&, const std::string&)>(
      [this, in_key, gen](const std::string&, const std::string& in_png) {
        if (gen == generation_) on_png(in_key, in_png);
      });
  fl::file_loader::getInstance().load_obj(in_png_url, done, fail);
}

void popup_atlas_loader::on_png(const std::string& in_key, const std::string& in_png) {
  auto it = pending_.find(in_key);
  if (it == pending_.end()) return;
  auto tex = platform::texture::from_bytes(in_png.data(), in_png.size());
  if (!tex) {
    platform::trace("popup_atlas_loader", "picture does not decode : " + in_key);
    finish(in_key, nullptr);
    return;
  }
  auto atlas = platform::texture_atlas::from_xml(tex, it->second.xml);
  finish(in_key, atlas);
}

void popup_atlas_loader::finish(const std::string& in_key, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto it = pending_.find(in_key);
  if (it == pending_.end()) return;
  // The requests are moved out and the entry erased before any callback runs. A callback may then
  // call load() for the same key, which opens a new entry and leaves the list being walked
  // untouched.
  std::vector<request> requests = std::move(it->second.requests);
  pending_.erase(it);
  if (!in_atlas) {
    for (auto& r : requests)
      if (r.fail) r.fail();
    return;
  }
  // Every receiver counts its use before any of them runs, so that a receiver that
  // lets go at once cannot free the atlas under the others.
  for (std::size_t i = 0; i < requests.size(); ++i) in_atlas->add_use_count();
  // Every requester cancelled, so no use was counted and no release() will come: the atlas is
  // disposed here.
  if (requests.empty()) {
    in_atlas->dispose();
    return;
  }
  for (auto& r : requests) r.done(in_atlas);
}

bool popup_atlas_loader::cancel(uint64_t in_request) {
  for (auto& [key, p] : pending_) {
    for (auto it = p.requests.begin(); it != p.requests.end(); ++it) {
      if (it->id == in_request) {
        // The entry stays even when its last request goes. The load runs on, and a later load() of
        // the same key can still join it.
        p.requests.erase(it);
        return true;
      }
    }
  }
  return false;
}

void popup_atlas_loader::release(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  in_atlas->sub_use_count();
  if (in_atlas->use_count() <= 0) in_atlas->dispose();
}

bool popup_atlas_loader::is_loading(const std::string& in_file_name, const std::string& in_path) const {
  return pending_.count(in_path + in_file_name) > 0;
}

// Drops the pending requests without running their done or fail callbacks. next_id_ is not reset,
// so an id from before the clear cannot match a newer request.
void popup_atlas_loader::clear() {
  pending_.clear();
  load_count_ = 0;
  ++generation_;
}

}  // namespace vesk::ui::popup::gpu
