#pragma once
// A button's declaration of the join its tap runs. Code that makes a button inside a window whose
// tap opens another window through the holding window's join (popup::join_opener) declares the
// join's name on the button where it makes it (declare_join); the tap then runs that join by the
// same name (ui::popup::gpu::open_joined), which refuses a name that neither the tapped node, a
// node above it inside the window, nor a node below it declared. The window walk reads every
// declaration off a window's display tree, shown and hidden parts alike (declared_joins), and
// fails each name the window does not join, so a window that places a part and leaves one of its
// joins out is named before a player finds the tap that opens nothing.
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {
class display_object;
}

namespace vesk::ui::popup::gpu {

// Declares on in_button that its tap runs the join in_name of the window holding it. A button may
// declare several names (a picture that opens a card or a brief by what it shows); declaring a name
// twice keeps one.
void declare_join(platform::display_object& in_button, const std::string& in_name);

// Marks a part that the window places where no player can show it, by design (no tab or button
// brings it up), with the reason: the names declared inside it are reported by the walk, not
// failed. The mark goes once the part can show.
void mark_unshowable(platform::display_object& in_part, const std::string& in_reason);

// One declaration found under a node: the declared name, the node that declared it, and the reason
// of the nearest part above it marked unshowable (empty: none, it can show).
struct declared_join {
  std::string name;
  std::shared_ptr<platform::display_object> node;
  std::string unshowable;
};

// Every declaration in the subtree of in_root (in_root included), in tree order, hidden nodes
// alike.
std::vector<declared_join> declared_joins(const platform::display_object& in_root);

// Whether in_name is declared on in_from, on a node above it up to and including in_top (null: up
// to the root), or on a node below it.
bool is_declared(const platform::display_object& in_from, const std::string& in_name,
                 const platform::display_object* in_top = nullptr);

}  // namespace vesk::ui::popup::gpu
