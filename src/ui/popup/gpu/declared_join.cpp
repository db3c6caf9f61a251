/*
 * Records which join names display nodes declare and answers questions about them by walking the
 * display tree. Declarations go into one process-wide table through entry_of, which creates or
 * renews an entry, while find only reads and rejects stale ones. declared_joins collects a whole
 * subtree, and is_declared looks below a node and then up through its parents. The table has no
 * lock, so its callers have to share one thread.
 */
#include "ui/popup/gpu/declared_join.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/display/display_object.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::popup::gpu {

namespace {

// What a node declared. Kept beside the display tree rather than in its nodes, keyed by the node's
// address and checked against a weak handle, so a node gone and an address reused by another node
// answer nothing.
struct entry {
  std::weak_ptr<platform::display_object> node;
  std::vector<std::string> names;
  std::string unshowable;
};

std::unordered_map<const platform::display_object*, entry>& table() {
  static std::unordered_map<const platform::display_object*, entry> instance;
  return instance;
}

// Drops the entries of nodes that are gone, once the table has doubled since the last sweep.
void sweep() {
  // The threshold never falls below 64. If 50 entries survive a sweep the next one waits for 100;
  // if 10 survive it waits for 64.
  static std::size_t swept_at = 64;
  auto& t = table();
  if (t.size() < swept_at) return;
  std::erase_if(t, [](const auto& in_pair) { return in_pair.second.node.expired(); });
  swept_at = std::max<std::size_t>(64, t.size() * 2);
}

entry& entry_of(platform::display_object& in_node) {
  // Sweeping comes before the lookup, because erasing afterwards could remove the very entry whose
  // reference is returned.
  sweep();
  auto& e = table()[&in_node];
  auto held = e.node.lock();
  // True for a brand-new entry, whose handle is empty, and for one left by a dead node at the same
  // address; both start blank, so old names never pass to the new node.
  if (held.get() != &in_node) {
    e = entry{};
    // The node must already be owned by a shared_ptr. Otherwise the handle is empty and find never
    // matches the entry, as would happen in a node's own constructor.
    e.node = in_node.weak_from_this();
  }
  return e;
}

const entry* find(const platform::display_object& in_node) {
  auto it = table().find(&in_node);
  if (it == table().end()) return nullptr;
  auto held = it->second.node.lock();
  return held.get() == &in_node ? &it->second : nullptr;
}

bool declares(const platform::display_object& in_node, const std::string& in_name) {
  const entry* e = find(in_node);
  return e && std::find(e->names.begin(), e->names.end(), in_name) != e->names.end();
}

bool declared_below(const platform::display_object& in_node, const std::string& in_name) {
  if (declares(in_node, in_name)) return true;
  const auto* container = dynamic_cast<const platform::display_object_container*>(&in_node);
  if (!container) return false;
  return std::any_of(container->children().begin(), container->children().end(),
                     [&](const auto& in_child) { return in_child && declared_below(*in_child, in_name); });
}

void collect(const platform::display_object& in_node, const std::string& in_unshowable,
             std::vector<declared_join>& out_found) {
  const entry* e = find(in_node);
  // The nearest mark wins and covers the marked node itself: a button under a part marked "b"
  // inside a panel marked "a" is reported with "b".
  const std::string& unshowable = e && !e->unshowable.empty() ? e->unshowable : in_unshowable;
  if (e) {
    auto node = e->node.lock();
    for (const auto& name : e->names) out_found.push_back({name, node, unshowable});
  }
  const auto* container = dynamic_cast<const platform::display_object_container*>(&in_node);
  if (!container) return;
  for (const auto& child : container->children())
    if (child) collect(*child, unshowable, out_found);
}

}  // namespace

void declare_join(platform::display_object& in_button, const std::string& in_name) {
  auto& names = entry_of(in_button).names;
  if (std::find(names.begin(), names.end(), in_name) == names.end()) names.push_back(in_name);
}

void mark_unshowable(platform::display_object& in_part, const std::string& in_reason) {
  entry_of(in_part).unshowable = in_reason;
}

std::vector<declared_join> declared_joins(const platform::display_object& in_root) {
  std::vector<declared_join> found;
  collect(in_root, {}, found);
  return found;
}

bool is_declared(const platform::display_object& in_from, const std::string& in_name,
                 const platform::display_object* in_top) {
  // This covers in_from itself and everything under it, so the loop can start at the parent.
  if (declared_below(in_from, in_name)) return true;
  for (const platform::display_object* node = in_from.parent(); node; node = node->parent()) {
    if (declares(*node, in_name)) return true;
    // Tested after the declaration check, so in_top itself counts. If in_top is not an ancestor,
    // the walk runs to the root.
    if (node == in_top) break;
  }
  return false;
}

}  // namespace vesk::ui::popup::gpu
