/*
 * Keeps listeners in a shared state block, apart from the dispatcher, so that handles and running
 * dispatches can outlast it. Adding a listener interns the event name and appends an entry;
 * dispatch finds the key, copies the matching entries and calls them in the order they were added.
 * Removal by id, owner or type marks the entry before dropping it, and that mark is what a running
 * dispatch checks. Neither the name table nor the listener lists are locked.
 */
#include "platform/core/event_dispatcher.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/core/never_destroyed.h"

namespace vesk::platform {

namespace {
// Ids start at 1, so the 0 of an empty handle matches no listener.
listener_id next_listener_id() {
  static listener_id next = 1;
  return next++;
}

// The transparent tag, together with std::equal_to<>, lets find() take a string_view without
// building a string.
struct name_hash {
  using is_transparent = void;
  size_t operator()(std::string_view in_name) const { return std::hash<std::string_view>{}(in_name); }
};

// Every interned name. The set's nodes never move, so a key can point at its string.
// Never destroyed: dispatchers held by static objects still look names up at exit.
std::unordered_set<std::string, name_hash, std::equal_to<>>& interned_names() {
  static never_destroyed<std::unordered_set<std::string, name_hash, std::equal_to<>>> names;
  return names.get();
}
}  // namespace

// emplace returns the existing node when the name is already there, so equal names end up with the
// same pointer.
event_key::event_key(std::string_view in_name) : name_(&*interned_names().emplace(in_name).first) {}

event_key event_key::find(std::string_view in_name) {
  auto& names = interned_names();
  auto it = names.find(in_name);
  return it == names.end() ? event_key() : event_key(&*it);
}

const std::string& event_key::name() const {
  static const std::string none;
  return name_ ? *name_ : none;
}

event_dispatcher::event_dispatcher() : state_(std::make_shared<state>()) { state_->dispatcher = this; }

event_dispatcher::~event_dispatcher() {
  // Cleared first: the held handles remove their listeners next, and remove() must not call
  // listeners_changed() on an object being destroyed.
  state_->dispatcher = nullptr;
  held_.clear();
  // A dispatch still walking its snapshot sees every listener as removed.
  for (auto& e : state_->entries) e->removed = true;
  state_->entries.clear();
}

listener_id event_dispatcher::add_event_listener(const std::string& in_type, listener_fn in_fn, const void* in_owner) {
  auto e = std::make_shared<entry>(entry{next_listener_id(), event_key(in_type), std::move(in_fn), in_owner});
  state_->entries.push_back(e);
  // Told after the entry is in the list, so an override that asks has_event_listener() sees it.
  // The local pointer keeps the entry readable even if the override removes it.
  listeners_changed(e->type);
  return e->id;
}

void event_dispatcher::hold(listener_handle in_handle) {
  // Drops handles whose listener is already gone, so repeated hold() calls do not pile up dead
  // ones.
  std::erase_if(held_, [](const listener_handle& in_h) { return !in_h.active(); });
  held_.push_back(std::move(in_handle));
}

bool event_dispatcher::remove_event_listener(listener_id in_id) { return state_->remove(in_id); }

bool event_dispatcher::state::remove(listener_id in_id) {
  auto& v = entries;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& e) { return e->id == in_id; });
  if (it == v.end()) return false;
  (*it)->removed = true;
  // Copied before the erase, which may free the entry.
  event_key type = (*it)->type;
  v.erase(it);
  if (dispatcher) dispatcher->listeners_changed(type);
  return true;
}

template <class P>
void event_dispatcher::remove_if(P in_pred) {
  auto& v = state_->entries;
  std::vector<event_key> types;
  // Types are only collected here, once each, and reported after the erase, because an override of
  // listeners_changed() may change the same list.
  std::erase_if(v, [&](auto& e) {
    if (!in_pred(*e)) return false;
    e->removed = true;
    if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
    return true;
  });
  for (event_key t : types) listeners_changed(t);
}

void event_dispatcher::remove_event_listeners_of(const void* in_owner) {
  remove_if([&](const entry& in_e) { return in_e.owner == in_owner; });
}

void event_dispatcher::remove_event_listeners(const std::string& in_type) {
  if (in_type.empty()) {
    if (!state_->entries.empty()) remove_if([](const entry&) { return true; });
    return;
  }
  // A name that was never interned has no listeners, so there is nothing to remove.
  event_key key = event_key::find(in_type);
  if (key) remove_if([&](const entry& in_e) { return in_e.type == key; });
}

bool event_dispatcher::has_event_listener(const std::string& in_type) const {
  event_key key = event_key::find(in_type);
  return key && has_event_listener(key);
}

bool event_dispatcher::has_event_listener(event_key in_type) const {
  return std::any_of(state_->entries.begin(), state_->entries.end(), [&](auto& e) { return e->type == in_type; });
}

bool event_dispatcher::invoke_listeners(common_event& in_event) {
  const event_key key = in_event.key();
  if (!key) return false;
  // Hold the state and a snapshot: listeners may dispose this dispatcher. Most events
  // have one or two listeners here, so the snapshot starts on the stack.
  std::shared_ptr<state> keep = state_;
  std::array<std::shared_ptr<entry>, 4> few;
  std::vector<std::shared_ptr<entry>> many;
  size_t count = 0;
  for (auto& e : keep->entries) {
    if (e->type != key) continue;
    if (count < few.size())
      few[count] = e;
    else {
      // The fifth match moves the snapshot to the vector: the four on the stack are copied first,
      // which keeps the order.
      if (many.empty()) many.assign(few.begin(), few.end());
      many.push_back(e);
    }
    ++count;
  }
  if (count == 0) return false;
  std::shared_ptr<entry>* snapshot = many.empty() ? few.data() : many.data();
  bool heard = false;
  for (size_t i = 0; i < count; ++i) {
    // The snapshot keeps the entry, and with it the function, alive while it runs,
    // even when the listener removes itself.
    entry& e = *snapshot[i];
    // Set when an earlier listener in this walk removed this one or destroyed the dispatcher.
    if (e.removed) continue;
    heard = true;
    e.fn(in_event);
  }
  // Stays false when the listeners were all removed before their turn.
  return heard;
}

bool event_dispatcher::dispatch_event(common_event in_event) {
  // The event was taken by value, so the targets are set on this call's own copy.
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
  // With id 0 the moved-from handle removes nothing when it is destroyed.
  in_other.id_ = 0;
}

listener_handle& listener_handle::operator=(listener_handle&& in_other) noexcept {
  if (this != &in_other) {
    // Removes the listener this handle already had before taking the other; without the self
    // check, a self-move would remove its own listener.
    reset();
    state_ = std::move(in_other.state_);
    id_ = in_other.id_;
    in_other.id_ = 0;
  }
  return *this;
}

void listener_handle::reset() {
  // The lock fails once the state is gone. If a running dispatch still holds the state of a
  // destroyed dispatcher, its list is empty and remove() finds nothing.
  if (auto s = state_.lock()) s->remove(id_);
  state_.reset();
  id_ = 0;
}

// Searches the list rather than trusting id_, since the listener may have been removed by type or
// owner without the handle knowing.
bool listener_handle::active() const {
  auto s = state_.lock();
  return s && std::any_of(s->entries.begin(), s->entries.end(), [&](auto& e) { return e->id == id_; });
}

listener_handle listen(event_dispatcher& in_dispatcher, const std::string& in_type, listener_fn in_fn) {
  return listener_handle(in_dispatcher, in_dispatcher.add_event_listener(in_type, std::move(in_fn)));
}

}  // namespace vesk::platform
