#include "platform/core/event_dispatcher.h"

#include <algorithm>

namespace vesk::platform {

namespace {
listener_id next_listener_id() {
  static listener_id next = 1;
  return next++;
}
}  // namespace

event_dispatcher::event_dispatcher() : state_(std::make_shared<state>()) {}

event_dispatcher::~event_dispatcher() {
  held_.clear();
  // A dispatch still walking its snapshot sees every listener as removed.
  for (auto& e : state_->entries) e->removed = true;
  state_->entries.clear();
}

listener_id event_dispatcher::add_event_listener(const std::string& in_type, listener_fn in_fn, const void* in_owner) {
  auto e = std::make_shared<entry>(entry{next_listener_id(), in_type, std::move(in_fn), in_owner});
  state_->entries.push_back(e);
  return e->id;
}

void event_dispatcher::hold(listener_handle in_handle) {
  std::erase_if(held_, [](const listener_handle& in_h) { return !in_h.active(); });
  held_.push_back(std::move(in_handle));
}

bool event_dispatcher::remove_event_listener(listener_id in_id) { return state_->remove(in_id); }

bool event_dispatcher::state::remove(listener_id in_id) {
  auto& v = entries;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& e) { return e->id == in_id; });
  if (it == v.end()) return false;
  (*it)->removed = true;
  v.erase(it);
  return true;
}

void event_dispatcher::remove_event_listeners_of(const void* in_owner) {
  auto& v = state_->entries;
  std::erase_if(v, [&](auto& e) {
    if (e->owner != in_owner) return false;
    e->removed = true;
    return true;
  });
}

void event_dispatcher::remove_event_listeners(const std::string& in_type) {
  auto& v = state_->entries;
  std::erase_if(v, [&](auto& e) {
    if (!in_type.empty() && e->type != in_type) return false;
    e->removed = true;
    return true;
  });
}

bool event_dispatcher::has_event_listener(const std::string& in_type) const {
  return std::any_of(state_->entries.begin(), state_->entries.end(), [&](auto& e) { return e->type == in_type; });
}

bool event_dispatcher::invoke_listeners(common_event& in_event) {
  // Hold the state and a snapshot: listeners may dispose this dispatcher.
  std::shared_ptr<state> keep = state_;
  std::vector<std::shared_ptr<entry>> snapshot;
  for (auto& e : keep->entries)
    if (e->type == in_event.name_) snapshot.push_back(e);
  bool heard = false;
  for (auto& e : snapshot) {
    if (e->removed) continue;
    heard = true;
    auto fn = e->fn;  // the listener may remove itself while it runs
    fn(in_event);
  }
  return heard;
}

bool event_dispatcher::dispatch_event(common_event in_event) {
  in_event.target_ = this;
  in_event.current_target_ = this;
  return invoke_listeners(in_event);
}

bool event_dispatcher::dispatch_event_with(const std::string& in_type, std::any in_object) {
  return dispatch_event(common_event(in_type, std::move(in_object)));
}

listener_handle::listener_handle(event_dispatcher& in_dispatcher, listener_id in_id)
    : state_(in_dispatcher.state_), id_(in_id) {}

listener_handle::listener_handle(listener_handle&& in_other) noexcept
    : state_(std::move(in_other.state_)), id_(in_other.id_) {
  in_other.id_ = 0;
}

listener_handle& listener_handle::operator=(listener_handle&& in_other) noexcept {
  if (this != &in_other) {
    reset();
    state_ = std::move(in_other.state_);
    id_ = in_other.id_;
    in_other.id_ = 0;
  }
  return *this;
}

void listener_handle::reset() {
  if (auto s = state_.lock()) s->remove(id_);
  state_.reset();
  id_ = 0;
}

bool listener_handle::active() const {
  auto s = state_.lock();
  return s && std::any_of(s->entries.begin(), s->entries.end(), [&](auto& e) { return e->id == id_; });
}

listener_handle listen(event_dispatcher& in_dispatcher, const std::string& in_type, listener_fn in_fn) {
  return listener_handle(in_dispatcher, in_dispatcher.add_event_listener(in_type, std::move(in_fn)));
}

}  // namespace vesk::platform
